// The summary's figures as shown, and its sentence on the length–weight line, judged on the
// figures it shows.
#include "stichprobe/Stichprobentext.h"
#include "Dezimaltrenner.h"
#include "Lokal.h"
#include "zahlen/Zahlentext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace taxelwert {
namespace {

TEST(Stichprobentext, RoundsOnTheFifteenDigitsHalfAwayFromZero) {
    struct Fall {
        double zahl;
        int stellen;
        const char* soll; // with ',' as the separator
    };
    constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double Unendlich = std::numeric_limits<double>::infinity();
    const Fall faelle[] = {
        {1.205, 2, "1,21"}, // the double lies below 1,205, its 15 digits do not
        {1.2, 2, "1,20"},
        {2.27, 2, "2,27"},
        {9.995, 2, "10,00"},
        {0.9996, 3, "1,000"},
        {3.2149999, 3, "3,215"},
        {0.0005, 3, "0,001"},
        {0.0004999, 3, "0,000"},
        {1e-20, 3, "0,000"},
        {0, 2, "0,00"},
        {-0.004, 2, "0,00"},       // no "-0,00"
        {-0.005, 2, "\u22120,01"}, // the typographic minus
        {-2.5, 0, "\u22123"},
        {123456.789, 2, "123456,79"},
        {999999999999999, 2, "999999999999999,00"},
        {1e15, 2, "1E+15"},
        {-1e15, 2, "\u22121E+15"},
        {Nan, 2, "–"},
        {-Unendlich, 3, "–"},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.soll);
            EXPECT_EQ(GerundetAlsText(fall.zahl, fall.stellen, trenner), Lokal(fall.soll, trenner));
        }
        EXPECT_EQ(GerundetAlsText(-2.5, 1, trenner, AsciiMinus), Lokal("-2,5", trenner));
    }
}

// a is shown with four significant digits: the decimals that takes, on the 15-digit value.
TEST(Stichprobentext, DecimalsForSignificantDigits) {
    struct Fall {
        double zahl;
        int nachkommastellen;
    };
    const Fall faelle[] = {{0.011504, 5}, {0.0099999999999999999, 5},
                           {0.01, 5},     {3.041, 3},
                           {-3.041, 3},   {1234.5, 0},
                           {98765, 0},    {0, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zahl);
        EXPECT_EQ(NachkommastellenFuer(f.zahl, SignifikantA), f.nachkommastellen);
    }
}

// A line with the given b and interval over fish of von to bis cm; the rest does not count.
Laengengewicht Linie(double b, double unten, double oben, double von = 10, double bis = 50) {
    Laengengewicht linie{};
    linie.log10a = -1.9;
    linie.b = b;
    linie.bUnten = unten;
    linie.bOben = oben;
    linie.n = 20;
    linie.freiheitsgrade = 18;
    linie.laengeVon = von;
    linie.laengeBis = bis;
    return linie;
}

const std::string Nahe = ") ist von 3 nicht zu unterscheiden: Die K-Faktoren lassen sich über "
                         "alle Längen vergleichen.";
const std::string Ueber = ") liegt über 3: Lange Fische haben bei gleicher Kondition einen "
                          "höheren K-Faktor. Nur Fische ähnlicher Länge vergleichen.";
const std::string Unter = ") liegt unter 3: Lange Fische haben bei gleicher Kondition einen "
                          "niedrigeren K-Faktor. Nur Fische ähnlicher Länge vergleichen.";
const std::string Nicht = ") lässt sich nicht beurteilen:";
const std::string Breit = " Das 95-%-Intervall ist breiter als der ganze Bereich von 2,5 bis 3,5, "
                          "in dem b fast aller Fischarten liegt: Es braucht mehr Fische.";
const std::string Ausserhalb =
    ") liegt außerhalb von 2,5 bis 3,5, wo b fast aller Fischarten liegt: Bitte die Daten prüfen "
    "(Tippfehler, Einheiten, wie die Länge gemessen wurde).";
std::string Kurz(const char* von, const char* bis) {
    return std::string(" Die Längen reichen nur von ") + von + " bis " + bis +
           " cm; für ein b muss der längste Fisch mindestens anderthalbmal so lang sein wie der "
           "kürzeste.";
}

// The verdict is drawn from the figures as shown: b against 3 by the interval's ends, the
// interval's width against the range 2,5 … 3,5 and b against that range, and the lengths' ratio.
TEST(Stichprobentext, JudgesBOnTheFiguresAsShown) {
    struct Fall {
        Laengengewicht linie;
        std::string soll;
    };
    const Fall faelle[] = {
        {Linie(3.0412, 2.9123, 3.1701), "b = 3,041 (95\u00A0%: 2,912 bis 3,170" + Nahe},
        // 3 is judged as the interval's end is shown.
        {Linie(3.1, 3.0004, 3.2), "b = 3,100 (95\u00A0%: 3,000 bis 3,200" + Nahe},
        {Linie(3.1, 3.0005, 3.2), "b = 3,100 (95\u00A0%: 3,001 bis 3,200" + Ueber},
        {Linie(2.8, 2.6, 2.9995), "b = 2,800 (95\u00A0%: 2,600 bis 3,000" + Nahe},
        {Linie(2.8, 2.6, 2.99949), "b = 2,800 (95\u00A0%: 2,600 bis 2,999" + Unter},
        // An interval as wide as the range of nearly all species still counts; a thousandth
        // more, as shown, does not.
        {Linie(3, 2.5, 3.5), "b = 3,000 (95\u00A0%: 2,500 bis 3,500" + Nahe},
        {Linie(3.123, 2.623, 3.6234), "b = 3,123 (95\u00A0%: 2,623 bis 3,623" + Nahe},
        {Linie(3.123, 2.623, 3.6235), "b = 3,123 (95\u00A0%: 2,623 bis 3,624" + Nicht + Breit},
        {Linie(1.524, -9.937, 12.986),
         "b = 1,524 (95\u00A0%: \u22129,937 bis 12,986" + Nicht + Breit},
        // b beside the range with a narrow interval: a word on the data, not on K.
        {Linie(3.5004, 3.4, 3.6), "b = 3,500 (95\u00A0%: 3,400 bis 3,600" + Ueber},
        {Linie(3.5005, 3.4, 3.6), "b = 3,501 (95\u00A0%: 3,400 bis 3,600" + Ausserhalb},
        {Linie(2.4, 2.3, 2.5), "b = 2,400 (95\u00A0%: 2,300 bis 2,500" + Ausserhalb},
        // The longest fish at least 1,5 times as long as the shortest.
        {Linie(3, 2.9, 3.1, 30, 45), "b = 3,000 (95\u00A0%: 2,900 bis 3,100" + Nahe},
        {Linie(3, 2.9, 3.1, 30, 44.9),
         "b = 3,000 (95\u00A0%: 2,900 bis 3,100" + Nicht + Kurz("30", "44,9")},
        {Linie(1.524, -9.937, 12.986, 40, 40.5),
         "b = 1,524 (95\u00A0%: \u22129,937 bis 12,986" + Nicht + Kurz("40", "40,5") + Breit},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.soll);
            EXPECT_EQ(LinienSatz(f.linie, trenner), LokalImSatz(f.soll, trenner));
        }
        EXPECT_EQ(LinienSatz(std::nullopt, trenner),
                  "Für die Längen-Gewichts-Linie braucht es mindestens drei Fische verschiedener "
                  "Länge.");
    }
    // The copy-out's minus.
    EXPECT_TRUE(LinienSatz(Linie(1.524, -9.937, 12.986), ",", AsciiMinus)
                    .starts_with("b = 1,524 (95\u00A0%: -9,937 bis"));
}

// Samples of fish, from the sheet's reading to the sentence: a well-spread sample as a textbook
// works its length–weight line with, and the same lengths growing faster or slower than the
// cube; too narrow a length range, too few fish for the spread, and a b no species has.
TEST(Stichprobentext, JudgesSamples) {
    struct Fall {
        const char* name;
        std::vector<double> laengen, gewichte;
        std::string anfang; // of the sentence, up to the verdict
        std::string urteil;
    };
    const std::vector<double> spanne = {21.5, 24,   26.3, 28.1, 30.4, 32.2, 34,  35.7,
                                        38.1, 40.3, 42.6, 44.9, 47.2, 49,   51.8};
    const Fall faelle[] = {
        {"a well-spread sample",
         spanne,
         {126, 161, 228, 267, 367, 399, 490, 528, 705, 810, 920, 1179, 1293, 1492, 1678},
         "b = 3,012 (95\u00A0%: 2,929 bis 3,094",
         Nahe},
        {"growing faster than the cube",
         spanne,
         {134, 174, 252, 300, 420, 463, 575, 627, 849, 989, 1138, 1476, 1637, 1905, 2170},
         "b = 3,240 (95\u00A0%: 3,156 bis 3,324",
         Ueber},
        {"growing slower than the cube",
         spanne,
         {121, 150, 208, 240, 323, 347, 420, 448, 588, 668, 748, 947, 1025, 1172, 1301},
         "b = 2,771 (95\u00A0%: 2,688 bis 2,854",
         Unter},
        {"20 fish of 40 to 40,5 cm",
         {40,   40,   40.1, 40.1, 40.1, 40.1, 40.2, 40.2, 40.2, 40.2,
          40.3, 40.3, 40.3, 40.3, 40.4, 40.4, 40.4, 40.4, 40.5, 40.5},
         {1010, 980, 1050, 995,  1020, 970,  1040, 1000, 1015, 985,
          1030, 990, 1005, 1060, 975,  1025, 1000, 1045, 990,  1010},
         "b = 0,564 (95\u00A0%: \u22122,711 bis 3,839",
         Nicht + Kurz("40", "40,5") + Breit},
        {"four fish, widely spread",
         {10, 20, 30, 40},
         {12, 80, 400, 650},
         "b = 2,985 (95\u00A0%: 2,059 bis 3,911",
         Nicht + Breit},
        {"weights with the fourth power of the length",
         {10, 15, 20, 25, 30, 35, 40, 45, 50},
         {11, 55, 178, 425, 918, 1601, 2816, 4601, 6738},
         "b = 3,999 (95\u00A0%: 3,967 bis 4,031",
         Ausserhalb},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            std::vector<Fischzeile> fische;
            std::vector<Fischergebnis> ergebnisse;
            for (std::size_t i = 0; i < f.laengen.size(); ++i) {
                const auto zelle = [](double wert) {
                    return Zelle{ZahlAlsText(wert, "."), wert, Zellbefund::Gelesen};
                };
                fische.push_back({zelle(f.laengen[i]), zelle(f.gewichte[i])});
                ergebnisse.push_back(WerteFischAus(fische.back(), "Karpfen", trenner));
            }
            const Zusammenfassung z = FasseZusammen(fische, ergebnisse);
            EXPECT_EQ(LinienSatz(z.linie, trenner), LokalImSatz(f.anfang + f.urteil, trenner));
            // The fish are placed on the band whatever the line says.
            EXPECT_EQ(z.lagen[0] + z.lagen[1] + z.lagen[2], f.laengen.size());
        }
    }
}

} // namespace
} // namespace taxelwert
