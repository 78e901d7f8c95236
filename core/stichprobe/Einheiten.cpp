// The units note, from where the sample's K lie against the species' reference on a log scale.
#include "stichprobe/Einheiten.h"

#include "Texte.h"
#include "fisch/Fischarten.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace taxelwert {

Einheitenhinweis PruefeEinheiten(const Zusammenfassung& zusammenfassung,
                                 std::span<const Fischergebnis> ergebnisse,
                                 std::string_view fischart) {
    const std::optional<double> referenz = ReferenzK(fischart);
    if (!referenz || !zusammenfassung.k || !(zusammenfassung.k->median > 0)) {
        return {};
    }
    const double dekaden = std::log10(zusammenfassung.k->median / *referenz);
    if (std::fabs(dekaden + 6) <= 0.5) {
        return {Einheitenfehler::Beide, texte::EinheitBeide};
    }
    if (std::fabs(dekaden + 3) > 0.5) {
        return {};
    }
    std::vector<double> laengen;
    for (const Fischergebnis& fisch : ergebnisse) {
        if (!fisch.ausgelassen) {
            laengen.push_back(fisch.laenge);
        }
    }
    if (laengen.empty()) {
        return {};
    }
    const auto mitte = laengen.begin() + static_cast<std::ptrdiff_t>(laengen.size() / 2);
    std::nth_element(laengen.begin(), mitte, laengen.end());
    if (*mitte >= 100) {
        return {Einheitenfehler::Millimeter, texte::EinheitMillimeter};
    }
    return {Einheitenfehler::Kilogramm, texte::EinheitKilogramm};
}

} // namespace taxelwert
