// Where a K lies on a species' ±15 % band, in a ',' locale, a '.' locale and one with the
// two-byte separator U+066B. Expected sentences are written with ',' as the decimal separator.
#include "fisch/LageImBand.h"
#include "Dezimaltrenner.h"
#include "Lokal.h"
#include "fisch/Fischarten.h"
#include "zahlen/Zahlentext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace taxelwert {
namespace {

constexpr double Unendlich = std::numeric_limits<double>::infinity();

TEST(LageImBand, SentenceAndBandAtTheEdges) {
    struct Fall {
        double k;
        const char* art;
        double referenz;
        double prozent;
        bool imBand;
        const char* satz;
    };
    const Fall faelle[] = {
        {2.27, "Karpfen", 2.2, 3.18181818181818, true,
         "2,27 liegt 3\u00A0% über dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        {1.2, "Karpfen", 2.2, -45.4545454545455, false,
         "1,2 liegt 45\u00A0% unter dem Mittelwert für Karpfen (2,2), außerhalb von ±15\u00A0%."},
        // The band's ends as the window shows them are inside, though not exactly 15 % in
        // double; the next hundredth is outside, and no "15 %" then.
        {2.53, "Karpfen", 2.2, 15, true,
         "2,53 liegt 15\u00A0% über dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        {2.52, "Karpfen", 2.2, 14.5454545454545, true,
         "2,52 liegt 15\u00A0% über dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        {2.54, "Karpfen", 2.2, 15.4545454545455, false,
         "2,54 liegt mehr als 15\u00A0% über dem Mittelwert für Karpfen (2,2), außerhalb von "
         "±15\u00A0%."},
        {1.87, "Karpfen", 2.2, -15, true,
         "1,87 liegt 15\u00A0% unter dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        {1.88, "Karpfen", 2.2, -14.5454545454545, true,
         "1,88 liegt 15\u00A0% unter dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        {1.86, "Karpfen", 2.2, -15.4545454545455, false,
         "1,86 liegt mehr als 15\u00A0% unter dem Mittelwert für Karpfen (2,2), außerhalb von "
         "±15\u00A0%."},
        {1.15, "Dorsch", 1, 15, true,
         "1,15 liegt 15\u00A0% über dem Mittelwert für Dorsch (1), innerhalb von ±15\u00A0%."},
        {1.16, "Dorsch", 1, 16, false,
         "1,16 liegt 16\u00A0% über dem Mittelwert für Dorsch (1), außerhalb von ±15\u00A0%."},
        {0.85, "Dorsch", 1, -15, true,
         "0,85 liegt 15\u00A0% unter dem Mittelwert für Dorsch (1), innerhalb von ±15\u00A0%."},
        {0.84, "Dorsch", 1, -16, false,
         "0,84 liegt 16\u00A0% unter dem Mittelwert für Dorsch (1), außerhalb von ±15\u00A0%."},
        {0.2415, "Aal", 0.21, 15, true,
         "0,2415 liegt 15\u00A0% über dem Mittelwert für Aal (0,21), innerhalb von ±15\u00A0%."},
        {0.1785, "Aal", 0.21, -15, true,
         "0,1785 liegt 15\u00A0% unter dem Mittelwert für Aal (0,21), innerhalb von ±15\u00A0%."},
        {0.25, "Aal", 0.21, 19.047619047619, false,
         "0,25 liegt 19\u00A0% über dem Mittelwert für Aal (0,21), außerhalb von ±15\u00A0%."},
        // An exact K is written with five significant digits, and more where those would lie
        // elsewhere on the band: 2,53 is inside, 2,530001 is not.
        {23400 / (26.5 * 26.5 * 26.5), "Bachforelle", 1.09, 15.359067731117, false,
         "1,2574 liegt mehr als 15\u00A0% über dem Mittelwert für Bachforelle (1,09), außerhalb "
         "von ±15\u00A0%."},
        {2.530001, "Karpfen", 2.2, 15.0000454545455, false,
         "2,530001 liegt mehr als 15\u00A0% über dem Mittelwert für Karpfen (2,2), außerhalb von "
         "±15\u00A0%."},
        {2.5299999, "Karpfen", 2.2, 14.9999954545455, true,
         "2,53 liegt 15\u00A0% über dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        // Halves round away from zero, on the decimal numbers: 2,01 − 2 is 0,01.
        {2.01, "Giebel", 2, 0.5, true,
         "2,01 liegt 1\u00A0% über dem Mittelwert für Giebel (2), innerhalb von ±15\u00A0%."},
        {1.99, "Giebel", 2, -0.5, true,
         "1,99 liegt 1\u00A0% unter dem Mittelwert für Giebel (2), innerhalb von ±15\u00A0%."},
        {2.05, "Giebel", 2, 2.5, true,
         "2,05 liegt 3\u00A0% über dem Mittelwert für Giebel (2), innerhalb von ±15\u00A0%."},
        {2.31, "Giebel", 2, 15.5, false,
         "2,31 liegt 16\u00A0% über dem Mittelwert für Giebel (2), außerhalb von ±15\u00A0%."},
        {1.69, "Giebel", 2, -15.5, false,
         "1,69 liegt 16\u00A0% unter dem Mittelwert für Giebel (2), außerhalb von ±15\u00A0%."},
        // On the mean, and less than half a percent away from it.
        {2.2, "Karpfen", 2.2, 0, true,
         "2,2 liegt genau auf dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        {2.21, "Karpfen", 2.2, 0.454545454545455, true,
         "2,21 liegt weniger als 1\u00A0% über dem Mittelwert für Karpfen (2,2), innerhalb von "
         "±15\u00A0%."},
        {2.19, "Karpfen", 2.2, -0.454545454545455, true,
         "2,19 liegt weniger als 1\u00A0% unter dem Mittelwert für Karpfen (2,2), innerhalb von "
         "±15\u00A0%."},
        // Nothing, less than nothing and next to nothing.
        {0, "Karpfen", 2.2, -100, false,
         "0 liegt 100\u00A0% unter dem Mittelwert für Karpfen (2,2), außerhalb von ±15\u00A0%."},
        {-10, "Karpfen", 2.2, -554.545454545455, false,
         "\u221210 liegt 555\u00A0% unter dem Mittelwert für Karpfen (2,2), außerhalb von "
         "±15\u00A0%."},
        {1e-200, "Karpfen", 2.2, -100, false,
         "1E-200 liegt 100\u00A0% unter dem Mittelwert für Karpfen (2,2), außerhalb von "
         "±15\u00A0%."},
        // Up to 1000 % as a figure; a whole number beyond it only as "more than 1000 %", on
        // both sides, however far beyond the range of double.
        {11, "Dorsch", 1, 1000, false,
         "11 liegt 1000\u00A0% über dem Mittelwert für Dorsch (1), außerhalb von ±15\u00A0%."},
        {11.0049, "Dorsch", 1, 1000.49, false,
         "11,0049 liegt 1000\u00A0% über dem Mittelwert für Dorsch (1), außerhalb von "
         "±15\u00A0%."},
        {11.005, "Dorsch", 1, 1000.5, false,
         "11,005 liegt mehr als 1000\u00A0% über dem Mittelwert für Dorsch (1), außerhalb von "
         "±15\u00A0%."},
        {-9, "Dorsch", 1, -1000, false,
         "\u22129 liegt 1000\u00A0% unter dem Mittelwert für Dorsch (1), außerhalb von "
         "±15\u00A0%."},
        {-100, "Karpfen", 2.2, -4645.45454545455, false,
         "\u2212100 liegt mehr als 1000\u00A0% unter dem Mittelwert für Karpfen (2,2), außerhalb "
         "von "
         "±15\u00A0%."},
        {1234567.89, "Wels", 0.7, 176366741.428571, false,
         "1234568 liegt mehr als 1000\u00A0% über dem Mittelwert für Wels (0,7), außerhalb "
         "von ±15\u00A0%."},
        {1e302, "Karpfen", 2.2, 4.54545454545455e303, false,
         "1E+302 liegt mehr als 1000\u00A0% über dem Mittelwert für Karpfen (2,2), außerhalb von "
         "±15\u00A0%."},
        {1e307, "Aal", 0.21, Unendlich, false,
         "1E+307 liegt mehr als 1000\u00A0% über dem Mittelwert für Aal (0,21), außerhalb von "
         "±15\u00A0%."},
        {DBL_MAX, "Aal", 0.21, Unendlich, false,
         "1,79769313486232E+308 liegt mehr als 1000\u00A0% über dem Mittelwert für Aal (0,21), "
         "außerhalb von ±15\u00A0%."},
        {-DBL_MAX, "Hecht", 0.8, -Unendlich, false,
         "\u22121,79769313486232E+308 liegt mehr als 1000\u00A0% unter dem Mittelwert für Hecht "
         "(0,8), außerhalb von ±15\u00A0%."},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(LokalImSatz(f.satz, trenner));
            const LageImBand lage = BestimmeLage(f.k, f.referenz, f.art, trenner);
            EXPECT_EQ(lage.satz, LokalImSatz(f.satz, trenner));
            EXPECT_EQ(lage.imBand, f.imBand);
            if (std::isinf(f.prozent)) {
                EXPECT_EQ(lage.prozent, f.prozent);
            } else {
                EXPECT_NEAR(lage.prozent, f.prozent, 1e-13 * (1 + std::fabs(f.prozent)));
            }
        }
    }
}

// Where the marker stands along the colour scale: the band's ends as the window shows them at the
// scale's ends though a hair beyond ±15 % in double, and outside the band at the end it points
// past, however far beyond.
TEST(LageImBand, MarkerPlaceAlongTheScale) {
    struct Fall {
        double k;
        double referenz;
        double anteil;
        Skalenende jenseits;
    };
    const Fall faelle[] = {
        {2.2, 2.2, 0.5, Skalenende::Keines},
        {2.27, 2.2, (1 - 0.07 / 2.2 * 100 / 15) / 2, Skalenende::Keines},
        {2.13, 2.2, (1 + 0.07 / 2.2 * 100 / 15) / 2, Skalenende::Keines},
        {2.53, 2.2, 0, Skalenende::Keines},
        {1.87, 2.2, 1, Skalenende::Keines},
        {0.2415, 0.21, 0, Skalenende::Keines},
        {0.1785, 0.21, 1, Skalenende::Keines},
        {2.54, 2.2, 0, Skalenende::Plus},
        {1.86, 2.2, 1, Skalenende::Minus},
        {0, 2.2, 1, Skalenende::Minus},
        {-1, 2.2, 1, Skalenende::Minus},
        {DBL_MAX, 0.21, 0, Skalenende::Plus},
        {-DBL_MAX, 0.8, 1, Skalenende::Minus},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.k);
        const LageImBand lage = BestimmeLage(f.k, f.referenz, "Karpfen", ",");
        EXPECT_EQ(lage.jenseits, f.jenseits);
        EXPECT_EQ(lage.imBand, f.jenseits == Skalenende::Keines);
        EXPECT_NEAR(lage.anteil, f.anteil, 1e-12);
        EXPECT_GE(lage.anteil, 0);
        EXPECT_LE(lage.anteil, 1);
    }
}

// For every species: the band's ends as the reference displays write them are inside, the next
// hundredth outwards is outside, and the mean itself lies on the mean.
TEST(LageImBand, ShownBandEndsOfEverySpecies) {
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fischart& art : Fischarten) {
            SCOPED_TRACE(std::string(art.name) + " with " + trenner);
            const double r = art.referenzK;
            const auto gezeigt = [&trenner](double x) {
                return *TextAlsZahl(ZahlAlsText(x, trenner), trenner);
            };
            const double plus = gezeigt(r * 1.15), minus = gezeigt(r * 0.85);
            const LageImBand oben = BestimmeLage(plus, r, art.name, trenner);
            const LageImBand unten = BestimmeLage(minus, r, art.name, trenner);
            EXPECT_TRUE(oben.imBand);
            EXPECT_TRUE(unten.imBand);
            EXPECT_NE(oben.satz.find(" 15\u00A0% über "), std::string::npos) << oben.satz;
            EXPECT_NE(unten.satz.find(" 15\u00A0% unter "), std::string::npos) << unten.satz;
            EXPECT_FALSE(BestimmeLage(gezeigt(plus + 0.01), r, art.name, trenner).imBand);
            EXPECT_FALSE(BestimmeLage(gezeigt(minus - 0.01), r, art.name, trenner).imBand);
            const LageImBand mitte = BestimmeLage(r, r, art.name, trenner);
            EXPECT_EQ(mitte.prozent, 0);
            EXPECT_NE(mitte.satz.find(" liegt genau auf dem Mittelwert "), std::string::npos);
        }
    }
}

} // namespace
} // namespace taxelwert
