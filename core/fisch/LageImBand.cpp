// The reference comes from a text with at most 15 significant digits, and K is judged on its own
// 15 digits, as the program writes every number. So the difference is taken back to the decimal
// grid of its operands (2,01 − 2 is 0,01, not 0,00999999999999979), and the deviation is judged
// on its 15-digit value: 2,53 for a carp (2,2) lies exactly 15 % above the mean and inside the
// band that the window shows as 2,53 … 1,87.
#include "fisch/LageImBand.h"

#include "Texte.h"
#include "zahlen/Zahlentext.h"
#include "zahlen/Zeichenwandlung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace taxelwert {
namespace {

// k − referenz rounded to the 15th significant digit of the larger operand. From 1E+14 on that
// grid is coarser than a whole number; such a K lies so far from every reference K (all below 3)
// that the 15-digit rounding of the deviation itself is enough.
double Abstand(double k, double referenz) {
    const double abstand = k - referenz;
    const double groesser = std::max(std::fabs(k), std::fabs(referenz));
    if (abstand == 0 || !std::isfinite(abstand) || groesser >= 1e14) {
        return abstand;
    }
    const int stellen = 14 - static_cast<int>(std::floor(std::log10(groesser)));
    if (stellen > 340) {
        return abstand;
    }
    std::array<char, 400> puffer; // not cleared: only what to_chars writes is read
    const auto geschrieben = zeichen::to_chars(puffer.data(), puffer.data() + puffer.size(),
                                               abstand, std::chars_format::fixed, stellen);
    double gerundet = abstand;
    if (geschrieben.ec == std::errc{}) {
        zeichen::from_chars(puffer.data(), geschrieben.ptr, gerundet);
    }
    return gerundet;
}

// The marker's place for a deviation inside the band: +BandProzent at 0, the mean at ½,
// −BandProzent at 1; a deviation judged inside on its 15 digits may lie a hair beyond the edge.
double Anteil(double prozent) {
    return std::clamp((1 - prozent / BandProzent) / 2, 0.0, 1.0);
}

// The verdict on a K: its deviation, whether it lies in the band, and the words of the sentence
// between the K and the species, which say both.
struct Urteil {
    double prozent;
    bool imBand;
    std::string worte;
};

// Without worte, only the figures: the words are for the sentence alone.
Urteil Beurteile(double k, double referenz, std::string_view dezimaltrenner, bool worteAuch) {
    // A K near the top of the double range is more than DBL_MAX percent away from a reference
    // below 1: prozent is then infinite, and the sentence says no more than for any K beyond
    // LageGrenzeProzent.
    const double prozent = AbweichungProzent(Abstand(k, referenz), referenz);
    const double fuenfzehn = AufFuenfzehnStellen(prozent);
    const bool imBand = ImBand(fuenfzehn);
    if (!worteAuch) {
        return {prozent, imBand, {}};
    }
    const double gerundet = std::round(std::fabs(fuenfzehn)); // halves away from zero

    std::string worte(texte::LageLiegt);
    if (fuenfzehn == 0) {
        worte += texte::LageGenau;
    } else {
        // The whole number must not contradict the verdict: 0,4 % is no "0 %" away, and 15,4 %
        // outside the band is no "15 %".
        if (gerundet == 0) {
            worte += texte::LageWenigerAlsEins;
        } else if (!imBand && gerundet <= BandProzent) {
            worte += texte::LageMehrAlsBand;
        } else if (gerundet > LageGrenzeProzent) {
            worte += texte::LageMehrAlsGrenze;
        } else {
            worte += ZahlAlsText(gerundet, dezimaltrenner);
            worte += texte::LageProzent;
        }
        worte += fuenfzehn > 0 ? texte::LageUeber : texte::LageUnter;
        worte += texte::LageMittelwert;
    }
    return {prozent, imBand, std::move(worte)};
}

std::string MitMinus(std::string text) {
    if (!text.empty() && text.front() == '-') {
        text.replace(0, 1, Minuszeichen);
    }
    return text;
}

// The K as the sentence names it: five significant digits without trailing zeros, and more where
// the number so written would be judged otherwise than K itself (2,530001 for a carp lies
// outside the band, 2,53 inside). Beyond the range that decimals serve, as every field writes it.
std::string KImSatz(double k, double referenz, const Urteil& urteil,
                    std::string_view dezimaltrenner) {
    const double c = AufFuenfzehnStellen(k);
    if (std::fabs(c) >= 1e-4 && std::fabs(c) < 1e15) {
        for (int signifikant = 5; signifikant < 15; ++signifikant) {
            const int stellen = NachkommastellenFuer(c, signifikant);
            const std::optional<double> geschrieben =
                TextAlsZahl(GerundetAlsText(c, stellen, ".", AsciiMinus), ".");
            const Urteil u = Beurteile(geschrieben.value_or(c), referenz, dezimaltrenner, true);
            if (u.imBand != urteil.imBand || u.worte != urteil.worte) {
                continue;
            }
            std::string text = GerundetAlsText(c, stellen, dezimaltrenner);
            if (stellen > 0) {
                text.erase(text.find_last_not_of('0') + 1);
                if (text.ends_with(dezimaltrenner)) {
                    text.erase(text.size() - dezimaltrenner.size());
                }
            }
            return text;
        }
    }
    return MitMinus(ZahlAlsText(c, dezimaltrenner));
}

} // namespace

LageImBand BestimmeLage(double k, double referenz, std::string_view fischart,
                        std::string_view dezimaltrenner, bool mitSatz) {
    const Urteil urteil = Beurteile(k, referenz, dezimaltrenner, mitSatz);
    std::string satz;
    if (mitSatz) {
        satz = KImSatz(k, referenz, urteil, dezimaltrenner);
        satz += urteil.worte;
        satz += texte::LageFuer;
        satz += fischart;
        satz += " (" + ZahlAlsText(referenz, dezimaltrenner) + "), ";
        satz += urteil.imBand ? texte::LageInnerhalb : texte::LageAusserhalb;
        satz += texte::LageVonBand;
    }

    const double prozent = urteil.prozent;
    const Skalenende jenseits = urteil.imBand ? Skalenende::Keines
                                : prozent > 0 ? Skalenende::Plus
                                              : Skalenende::Minus;
    const double anteil = jenseits == Skalenende::Plus    ? 0.0
                          : jenseits == Skalenende::Minus ? 1.0
                                                          : Anteil(prozent);
    return {prozent, urteil.imBand, anteil, jenseits, satz};
}

} // namespace taxelwert
