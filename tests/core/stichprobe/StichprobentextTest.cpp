// The summary's figures as shown, and its sentence on the length–weight line, judged on the
// figures it shows.
#include "stichprobe/Stichprobentext.h"
#include "Dezimaltrenner.h"
#include "Lokal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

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
        {-0.004, 2, "0,00"}, // no "-0,00"
        {-0.005, 2, "-0,01"},
        {-2.5, 0, "-3"},
        {123456.789, 2, "123456,79"},
        {999999999999999, 2, "999999999999999,00"},
        {1e15, 2, "1E+15"},
        {Nan, 2, "–"},
        {-Unendlich, 3, "–"},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.soll);
            EXPECT_EQ(GerundetAlsText(fall.zahl, fall.stellen, trenner), Lokal(fall.soll, trenner));
        }
    }
}

TEST(Stichprobentext, JudgesBOnTheIntervalAsShown) {
    struct Fall {
        double b, unten, oben;
        const char* soll;
        const char* urteil;
    };
    const char* nahe = ") ist von 3 nicht zu unterscheiden: Die K-Faktoren lassen sich über alle "
                       "Längen vergleichen.";
    const char* ueber = ") liegt über 3: Lange Fische haben bei gleicher Kondition einen höheren "
                        "K-Faktor. Nur Fische ähnlicher Länge vergleichen.";
    const char* unter = ") liegt unter 3: Lange Fische haben bei gleicher Kondition einen "
                        "niedrigeren K-Faktor. Nur Fische ähnlicher Länge vergleichen.";
    const Fall faelle[] = {
        {3.0412, 2.9123, 3.1701, "b = 3,041 (95\u00A0%: 2,912 bis 3,170", nahe},
        // 3 is judged as the interval's end is shown.
        {3.1, 3.0004, 3.2, "b = 3,100 (95\u00A0%: 3,000 bis 3,200", nahe},
        {3.1, 3.0005, 3.2, "b = 3,100 (95\u00A0%: 3,001 bis 3,200", ueber},
        {2.8, 2.6, 2.9995, "b = 2,800 (95\u00A0%: 2,600 bis 3,000", nahe},
        {2.8, 2.6, 2.99949, "b = 2,800 (95\u00A0%: 2,600 bis 2,999", unter},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.soll);
            const Laengengewicht linie{-1.9, f.b, f.unten, f.oben, 0.98, 0.04};
            EXPECT_EQ(LinienSatz(linie, trenner),
                      LokalImSatz(std::string(f.soll) + f.urteil, trenner));
        }
        EXPECT_EQ(LinienSatz(std::nullopt, trenner),
                  "Für die Längen-Gewichts-Linie braucht es mindestens drei Fische verschiedener "
                  "Länge.");
    }
}

} // namespace
} // namespace taxelwert
