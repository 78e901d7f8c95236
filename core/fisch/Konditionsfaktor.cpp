// The arithmetic of the condition factor, each step in the order the rows have always taken it,
// so that every result keeps its bits.
#include "fisch/Konditionsfaktor.h"

#include <cmath>

namespace taxelwert {

double KAus(double gewicht, double laenge) {
    const double kubik = Kubik(laenge);
    if (!std::isfinite(kubik)) {
        return std::nan("");
    }
    return (gewicht * 100) / kubik;
}

double GewichtAus(double k, double laenge) {
    return (k * Kubik(laenge)) / 100;
}

double LaengeHoch3(double gewicht, double k) {
    return (gewicht * 100) / k;
}

double LaengeAus(double gewicht, double k) {
    return Kubikwurzel(LaengeHoch3(gewicht, k));
}

// (100 ± 15) / 100 are the doubles nearest to 1.15 and 0.85, as the literals are.
double BandOben(double referenz) {
    return referenz * ((100 + BandProzent) / 100);
}

double BandUnten(double referenz) {
    return referenz * ((100 - BandProzent) / 100);
}

double AbweichungProzent(double abstand, double referenz) {
    return abstand / referenz * 100;
}

bool ImBand(double prozent) {
    return std::fabs(prozent) <= BandProzent;
}

} // namespace taxelwert
