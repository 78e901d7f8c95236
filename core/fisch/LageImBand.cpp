// K and the reference come from texts with at most 15 significant digits, and the sentence
// speaks of those decimal numbers, not of their nearest doubles. So the difference is taken back
// to the decimal grid of its operands (2,01 − 2 is 0,01, not 0,00999999999999979), and the
// deviation is judged on its 15-digit value: 2,53 for a carp (2,2) lies exactly 15 % above the
// mean and inside the band that the window shows as 2,53 … 1,87.
#include "fisch/LageImBand.h"

#include "Texte.h"
#include "zahlen/Zahlentext.h"
#include "zahlen/Zeichenwandlung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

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
    std::array<char, 400> puffer{};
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

} // namespace

LageImBand BestimmeLage(double k, double referenz, std::string_view fischart,
                        std::string_view dezimaltrenner) {
    // A K near the top of the double range is more than DBL_MAX percent away from a reference
    // below 1: prozent is then infinite, and the sentence says no more than for any K beyond
    // LageGrenzeProzent.
    const double prozent = AbweichungProzent(Abstand(k, referenz), referenz);
    const double fuenfzehn = AufFuenfzehnStellen(prozent);
    const bool imBand = ImBand(fuenfzehn);
    const double gerundet = std::round(std::fabs(fuenfzehn)); // halves away from zero

    std::string satz = ZahlAlsText(k, dezimaltrenner);
    satz += texte::LageLiegt;
    if (fuenfzehn == 0) {
        satz += texte::LageGenau;
    } else {
        // The whole number must not contradict the verdict: 0,4 % is no "0 %" away, and 15,4 %
        // outside the band is no "15 %".
        if (gerundet == 0) {
            satz += texte::LageWenigerAlsEins;
        } else if (!imBand && gerundet <= BandProzent) {
            satz += texte::LageMehrAlsBand;
        } else if (gerundet > LageGrenzeProzent) {
            satz += texte::LageMehrAlsGrenze;
        } else {
            satz += ZahlAlsText(gerundet, dezimaltrenner);
            satz += texte::LageProzent;
        }
        satz += fuenfzehn > 0 ? texte::LageUeber : texte::LageUnter;
        satz += texte::LageMittelwert;
    }
    satz += texte::LageFuer;
    satz += fischart;
    satz += " (" + ZahlAlsText(referenz, dezimaltrenner) + "), ";
    satz += imBand ? texte::LageInnerhalb : texte::LageAusserhalb;
    satz += texte::LageVonBand;

    const Skalenende jenseits = imBand        ? Skalenende::Keines
                                : prozent > 0 ? Skalenende::Plus
                                              : Skalenende::Minus;
    const double anteil = jenseits == Skalenende::Plus    ? 0.0
                          : jenseits == Skalenende::Minus ? 1.0
                                                          : Anteil(prozent);
    return {prozent, imBand, anteil, jenseits, satz};
}

} // namespace taxelwert
