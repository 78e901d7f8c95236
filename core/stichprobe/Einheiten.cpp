// The units note, from where the sample's K lie on a log scale: against the species' reference,
// or without one against the K any fish may have.
#include "stichprobe/Einheiten.h"

#include "Texte.h"
#include "fisch/Fischarten.h"
#include "fisch/Konditionsfaktor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace taxelwert {
namespace {

double Median(std::vector<double> werte) {
    const auto mitte = werte.begin() + static_cast<std::ptrdiff_t>(werte.size() / 2);
    std::nth_element(werte.begin(), mitte, werte.end());
    return *mitte;
}

bool IstFischK(double k) {
    return k >= KFischUnten && k <= KFischOben;
}

} // namespace

Einheitenhinweis PruefeEinheiten(const Zusammenfassung& zusammenfassung,
                                 std::span<const Fischergebnis> ergebnisse,
                                 std::string_view fischart) {
    if (!zusammenfassung.k || !(zusammenfassung.k->median > 0)) {
        return {};
    }
    const double median = zusammenfassung.k->median;
    const std::optional<double> referenz = ReferenzK(fischart);
    // Decades from the species' K, or without one from the nearer bound a fish's K may reach.
    const double dekaden = referenz               ? std::log10(median / *referenz)
                           : median < KFischUnten ? std::log10(median)
                           : median > KFischOben  ? std::log10(median)
                                                  : 0;
    const double toleranz = referenz ? 0.5 : 1.5;
    if (std::fabs(dekaden) <= (referenz ? 0.5 : 0)) {
        return {};
    }

    std::vector<double> laengen, getauscht;
    for (const Fischergebnis& fisch : ergebnisse) {
        if (!fisch.ausgelassen) {
            laengen.push_back(fisch.laenge);
            // Swapped, a huge length and weight may give no K at all (∞ ÷ ∞): such a fish says
            // nothing of a swap, and a NaN would leave the median's order undefined.
            const double k = KAus(fisch.laenge, fisch.gewicht);
            if (!std::isnan(k)) {
                getauscht.push_back(k);
            }
        }
    }
    if (laengen.empty()) {
        return {};
    }
    // Swapped back, the sample's K would be a fish's (for the species, near its reference).
    const bool getauschtPasst = [&] {
        if (getauscht.empty()) {
            return false;
        }
        const double kGetauscht = Median(getauscht);
        return referenz ? std::fabs(std::log10(kGetauscht / *referenz)) <= 0.5
                        : IstFischK(kGetauscht);
    }();
    // Swapped columns put K some three decades or more off any fish's; a lesser gap that a swap
    // happens to close is no swap.
    if (getauschtPasst && std::fabs(dekaden) >= 2.5) {
        return {Einheitenfehler::Vertauscht, texte::EinheitVertauscht};
    }
    if (std::fabs(dekaden + 6) <= toleranz) {
        return {Einheitenfehler::Beide, texte::EinheitBeide};
    }
    if (std::fabs(dekaden - 3) <= toleranz) {
        return {Einheitenfehler::Milligramm, texte::EinheitMilligramm};
    }
    if (std::fabs(dekaden + 3) > toleranz) {
        return {};
    }
    if (Median(laengen) >= 100) {
        return {Einheitenfehler::Millimeter, texte::EinheitMillimeter};
    }
    return {Einheitenfehler::Kilogramm, texte::EinheitKilogramm};
}

} // namespace taxelwert
