// The condition factor's arithmetic, bit for bit: each case names the call and the double it must
// give. The roots chosen are exact, so a correctly rounded cube root gives the same bits.
#include "fisch/Konditionsfaktor.h"
#include "fisch/Fischarten.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace taxelwert {
namespace {

constexpr double Unendlich = std::numeric_limits<double>::infinity();
const double KeineZahl = std::numeric_limits<double>::quiet_NaN();

// Equal to the bit, -0 apart from 0; any NaN matches a NaN.
bool Gleich(double ist, double soll) {
    if (std::isnan(soll)) {
        return std::isnan(ist);
    }
    return std::bit_cast<std::uint64_t>(ist) == std::bit_cast<std::uint64_t>(soll);
}

TEST(Konditionsfaktor, EachQuantityFromTheOthers) {
    struct Fall {
        const char* aufruf;
        double ist, soll;
    };
    const Fall faelle[] = {
        {"Kubik(3)", Kubik(3), 27},
        {"Kubik(-3)", Kubik(-3), -27},
        {"Kubik(1.1)", Kubik(1.1), 1.3310000000000004},
        {"Kubik(0.5)", Kubik(0.5), 0.125},
        {"Kubik(1e103)", Kubik(1e103), Unendlich},
        {"Kubik(-1e103)", Kubik(-1e103), -Unendlich},
        {"Kubik(1e-110)", Kubik(1e-110), 0},
        {"Kubikwurzel(1000)", Kubikwurzel(1000), 10},
        {"Kubikwurzel(8)", Kubikwurzel(8), 2},
        {"Kubikwurzel(125000)", Kubikwurzel(125000), 50},
        {"Kubikwurzel(0)", Kubikwurzel(0), 0},
        {"Kubikwurzel(-0)", Kubikwurzel(-0.0), -0.0},
        {"Kubikwurzel(inf)", Kubikwurzel(Unendlich), Unendlich},
        // K from weight and length.
        {"KAus(1000, 45)", KAus(1000, 45), 1.0973936899862826},
        {"KAus(2.3, 1)", KAus(2.3, 1), 229.99999999999997},
        {"KAus(1, -2)", KAus(1, -2), -12.5},
        {"KAus(1, 0)", KAus(1, 0), Unendlich},
        {"KAus(-1, 0)", KAus(-1, 0), -Unendlich},
        {"KAus(1, 1e-110)", KAus(1, 1e-110), Unendlich},
        {"KAus(1e307, 1)", KAus(1e307, 1), Unendlich},
        // L³ overflows: the quotient 0 would be no rounding of the true K.
        {"KAus(1, 1e103)", KAus(1, 1e103), KeineZahl},
        {"KAus(1e300, -1e103)", KAus(1e300, -1e103), KeineZahl},
        // Weight from K and length.
        {"GewichtAus(2.2, 50)", GewichtAus(2.2, 50), 2750},
        {"GewichtAus(2.2, -10)", GewichtAus(2.2, -10), -22},
        {"GewichtAus(2.2, 1e102)", GewichtAus(2.2, 1e102), 2.2000000000000001e+304},
        {"GewichtAus(2.2, 6e102)", GewichtAus(2.2, 6e102), Unendlich},
        {"GewichtAus(2.2, 1e103)", GewichtAus(2.2, 1e103), Unendlich},
        // Length from weight and K, and its radicand.
        {"LaengeHoch3(10, 1)", LaengeHoch3(10, 1), 1000},
        {"LaengeHoch3(1000, 0.8)", LaengeHoch3(1000, 0.8), 125000},
        {"LaengeHoch3(1e307, 0.8)", LaengeHoch3(1e307, 0.8), Unendlich},
        {"LaengeAus(10, 1)", LaengeAus(10, 1), 10},
        {"LaengeAus(1000, 0.8)", LaengeAus(1000, 0.8), 50},
        // The band and the deviation from the reference.
        {"BandOben(2.2)", BandOben(2.2), 2.5299999999999998},
        {"BandUnten(2.2)", BandUnten(2.2), 1.8700000000000001},
        {"BandOben(0.8)", BandOben(0.8), 0.91999999999999993},
        {"BandUnten(0.8)", BandUnten(0.8), 0.68000000000000005},
        {"AbweichungProzent(0.07, 2.2)", AbweichungProzent(0.07, 2.2), 3.1818181818181821},
        {"AbweichungProzent(-0.33, 2.2)", AbweichungProzent(-0.33, 2.2), -15},
        {"AbweichungProzent(0, 2.2)", AbweichungProzent(0, 2.2), 0},
        {"AbweichungProzent(1e308, 0.5)", AbweichungProzent(1e308, 0.5), Unendlich},
    };
    for (const Fall& f : faelle) {
        EXPECT_TRUE(Gleich(f.ist, f.soll))
            << f.aufruf << " gives " << std::hexfloat << f.ist << ", not " << f.soll;
    }
}

// The band's ends were written 1.15 and 0.85 before they came from BandProzent; every species
// keeps the very same doubles.
TEST(Konditionsfaktor, BandEndsAsBeforeForEverySpecies) {
    for (const Fischart& art : Fischarten) {
        SCOPED_TRACE(std::string(art.name));
        EXPECT_TRUE(Gleich(BandOben(art.referenzK), art.referenzK * 1.15));
        EXPECT_TRUE(Gleich(BandUnten(art.referenzK), art.referenzK * 0.85));
    }
}

TEST(Konditionsfaktor, InsideTheBand) {
    const std::pair<double, bool> faelle[] = {
        {0, true},
        {15, true},
        {-15, true},
        {14.999999999999982, true},
        {15.000000000000002, false},
        {-15.000000000000002, false},
        {Unendlich, false},
        {-Unendlich, false},
        {KeineZahl, false},
    };
    for (const auto& [prozent, drin] : faelle) {
        EXPECT_EQ(ImBand(prozent), drin) << prozent;
    }
}

} // namespace
} // namespace taxelwert
