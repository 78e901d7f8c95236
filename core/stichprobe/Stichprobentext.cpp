// The verdict is drawn from the figures as the summary shows them, so that the sentence never
// contradicts the numbers beside it.
#include "stichprobe/Stichprobentext.h"

#include "Texte.h"
#include "zahlen/Zahlentext.h"

#include <cmath>

namespace taxelwert {

// Builds the sentence in a fixed order: b and its interval, then either the reasons b cannot be
// judged, a note that b lies outside the plausible range, or where b lies against 3.
std::string LinienSatz(const std::optional<Laengengewicht>& linie, std::string_view dezimaltrenner,
                       std::string_view minus) {
    if (!linie) {
        return std::string(texte::LinieFehlt);
    }
    const auto gezeigt = [&](double zahl) {
        return GerundetAlsText(zahl, StellenLinie, dezimaltrenner, minus);
    };
    const auto alsZahl = [&](double zahl) {
        // Reads a figure back as the number it is shown as, written with a dot and ASCII minus so
        // TextAlsZahl can parse it; 3.1234 becomes 3.123.
        return TextAlsZahl(GerundetAlsText(zahl, StellenLinie, ".", AsciiMinus), ".").value_or(3);
    };
    const auto bereich = [&] {
        return ZahlAlsText(BPlausibelVon, dezimaltrenner) + std::string(texte::LinieBis) +
               ZahlAlsText(BPlausibelBis, dezimaltrenner);
    };
    std::string satz(texte::LinieB);
    satz += gezeigt(linie->b);
    satz += texte::LinieIntervall;
    satz += gezeigt(linie->bUnten);
    satz += texte::LinieBis;
    satz += gezeigt(linie->bOben);

    // Example: fish from 12 to 17 cm give 17 < 18, too narrow a span.
    const bool zuKurz = linie->laengeBis < LaengenVerhaeltnisMindestens * linie->laengeVon;
    // In thousandths, as shown: 3,123 − 2,123 is exactly 1.
    const bool zuBreit = std::round((alsZahl(linie->bOben) - alsZahl(linie->bUnten)) * 1000) >
                         std::round((BPlausibelBis - BPlausibelVon) * 1000);
    // Both reasons can be given together, and a b that cannot be judged is never checked against
    // the range.
    if (zuKurz || zuBreit) {
        satz += texte::LinieNichtBeurteilbar;
        if (zuKurz) {
            satz += texte::LinieGrundLaengen;
            satz += ZahlAlsText(linie->laengeVon, dezimaltrenner);
            satz += texte::LinieBis;
            satz += ZahlAlsText(linie->laengeBis, dezimaltrenner);
            satz += texte::LinieGrundLaengenEnde;
        }
        if (zuBreit) {
            satz += texte::LinieGrundIntervall;
            satz += bereich();
            satz += texte::LinieGrundIntervallEnde;
        }
        return satz;
    }
    const double b = alsZahl(linie->b);
    // Tested on the shown value, so 3.5004, shown as 3.500, counts as inside the range.
    if (b < BPlausibelVon || b > BPlausibelBis) {
        satz += texte::LinieAusserhalb;
        satz += bereich();
        satz += texte::LinieAusserhalbEnde;
        return satz;
    }
    // An interval end shown as exactly 3.000 counts as not above or below 3, so the verdict is
    // near 3.
    satz += alsZahl(linie->bUnten) > 3  ? texte::LinieUeber
            : alsZahl(linie->bOben) < 3 ? texte::LinieUnter
                                        : texte::LinieNahe;
    return satz;
}

} // namespace taxelwert
