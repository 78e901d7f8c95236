// The sample's figures: against R on seeded samples (StatistikReferenz.h, written by
// tools/statistics-reference.R), each fish against row 1 of the main window, and which fish are
// left out and how the rest lie on the band.
#include "stichprobe/Stichprobenstatistik.h"
#include "Dezimaltrenner.h"
#include "StatistikReferenz.h"
#include "Zufall.h"
#include "fenster/HauptFormZustand.h"
#include "fisch/Fischarten.h"
#include "zahlen/Zahlentext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace taxelwert {
namespace {

// Builds a cell as if it had been read cleanly from text: the number written with '.', the number
// itself as its value, and the finding Gelesen, so reference and random numbers enter the
// evaluation as counted cells.
Zelle Gelesen(double wert) {
    return {ZahlAlsText(wert, "."), wert, Zellbefund::Gelesen};
}

struct Auswertung {
    std::vector<Fischergebnis> fische;
    Zusammenfassung zusammenfassung;
};

// Evaluates every row on its own with ',' as the separator, then hands the rows and their results,
// one per row in the same order, to the summary.
Auswertung WerteAus(const std::vector<Fischzeile>& fische, std::string_view fischart) {
    Auswertung a;
    for (const Fischzeile& fisch : fische) {
        a.fische.push_back(WerteFischAus(fisch, fischart, ","));
    }
    a.zusammenfassung = FasseZusammen(fische, a.fische);
    return a;
}

// The tolerance is relative, a billionth of the expected value: for an expected 2.2 the gap may be
// 2.2e-9. An expected 0 allows no gap at all.
void Nahe(double ist, double soll, const char* was) {
    EXPECT_NEAR(ist, soll, 1e-9 * std::fabs(soll)) << was;
}

TEST(Stichprobenstatistik, AgreesWithR) {
    for (const RStichprobe& probe : RStichproben) {
        SCOPED_TRACE(probe.name);
        std::vector<Fischzeile> fische;
        for (std::size_t i = 0; i < probe.laengen.size(); ++i) {
            fische.push_back({Gelesen(probe.laengen[i]), Gelesen(probe.gewichte[i])});
        }
        const Auswertung a = WerteAus(fische, "Karpfen");
        const Zusammenfassung& z = a.zusammenfassung;
        // Every R sample is built of readable positive numbers, so each fish must count.
        ASSERT_EQ(z.n, probe.laengen.size());
        // The lines below dereference these optionals, so an empty one stops the test here rather
        // than reading nothing.
        ASSERT_TRUE(z.k && z.k->standardabweichung && z.linie);
        Nahe(z.k->mittel, probe.mittel, "mean");
        Nahe(*z.k->standardabweichung, probe.sd, "sd");
        Nahe(z.k->minimum, probe.minimum, "min");
        Nahe(z.k->unteresQuartil, probe.q1, "first quartile");
        Nahe(z.k->median, probe.median, "median");
        Nahe(z.k->oberesQuartil, probe.q3, "third quartile");
        Nahe(z.k->maximum, probe.maximum, "max");
        Nahe(z.linie->log10a, probe.log10a, "log10 a");
        Nahe(z.linie->b, probe.b, "b");
        Nahe(z.linie->bUnten, probe.bUnten, "b's lower bound");
        Nahe(z.linie->bOben, probe.bOben, "b's upper bound");
        Nahe(z.linie->rQuadrat, probe.rQuadrat, "R²");
        Nahe(z.linie->reststreuung, probe.sigma, "residual standard error");
        Nahe(z.linie->a, probe.a, "a");
        Nahe(z.linie->aUnten, probe.aUnten, "a's lower bound");
        Nahe(z.linie->aOben, probe.aOben, "a's upper bound");
        Nahe(z.linie->bStandardfehler, probe.bStandardfehler, "b's standard error");
        EXPECT_EQ(z.linie->freiheitsgrade, probe.freiheitsgrade);
        EXPECT_EQ(z.linie->n, probe.laengen.size());
        // Lengths pass through unchanged, so the line's range must equal the sample's shortest and
        // longest length exactly.
        EXPECT_EQ(z.linie->laengeVon,
                  *std::min_element(probe.laengen.begin(), probe.laengen.end()));
        EXPECT_EQ(z.linie->laengeBis,
                  *std::max_element(probe.laengen.begin(), probe.laengen.end()));
        for (std::size_t i = 0; i < fische.size(); ++i) {
            // Kn is taken from each fish's own length and weight against the fitted line and
            // checked against R's value for the same fish.
            Nahe(Kn(a.fische[i].laenge, a.fische[i].gewicht, *z.linie), probe.kn[i], "Kn");
        }
        // Asserted first so that the loop below never indexes past the shorter of the two class
        // lists.
        ASSERT_EQ(z.klassen.size(), probe.klassen.size());
        for (std::size_t i = 0; i < z.klassen.size(); ++i) {
            EXPECT_EQ(z.klassen[i].von, probe.klassen[i].von);
            EXPECT_EQ(z.klassen[i].n, probe.klassen[i].n);
            Nahe(z.klassen[i].mittelK, probe.klassen[i].mittelK, "class mean");
        }
    }
}

// Row 1 reads what the user typed with '.' and shows it with the locale's separator; a fish of
// the sheet with the same numbers has the same exact K, which row 1 shows cut, and lies at the
// same place on the band, and where row 1 cannot compute, the fish is left out.
TEST(Stichprobenstatistik, EachFishAgreesWithRowOne) {
    // One generator serves both separators, so the second separator draws different numbers from
    // the first, yet every run repeats the same draws.
    Zufall zufall(29);
    const auto zahl = [&zufall] {
        // A fraction formed from the draw's bits, scaled by a power of ten from 10^-3 upward, so
        // lengths and weights span many magnitudes.
        const double mantisse = static_cast<double>(zufall.Naechste() >> 11) * 0x1p-53;
        return mantisse * std::pow(10.0, static_cast<double>(zufall.Unter(12)) - 3);
    };
    for (const std::string& trenner : Dezimaltrenner) {
        SCOPED_TRACE("separator \"" + trenner + "\"");
        // The window state asks this function for the separator and is loaded once, before any row
        // is set.
        HauptFormZustand zeile([&trenner] { return trenner; });
        zeile.Load();
        for (int i = 0; i < 2000; ++i) {
            const std::string_view art = Fischarten[zufall.Unter(Fischarten.size())].name;
            const double laenge = zahl(), gewicht = zahl();
            zeile.WaehleFischart(art);
            zeile.Länge01.text = ZahlAlsText(laenge, ".");
            zeile.Gewicht01.text = ZahlAlsText(gewicht, ".");
            // A message means row 1 could not compute; the sheet must then leave the fish out for
            // that reason, and nothing else is compared.
            const std::optional<Meldung> meldung = zeile.RechneZeile(1);
            const Fischergebnis fisch =
                WerteFischAus({Gelesen(laenge), Gelesen(gewicht)}, art, trenner);
            SCOPED_TRACE(zeile.Länge01.text + " cm, " + zeile.Gewicht01.text + " g");
            if (meldung) {
                EXPECT_EQ(fisch.ausgelassen, Auslassung::KeineBerechnung);
                continue;
            }
            // Stops before the K of a left-out fish is read.
            ASSERT_FALSE(fisch.ausgelassen);
            // The exact K passes through AngezeigtesK and is written with the locale's separator;
            // it must then equal row 1's text character for character.
            EXPECT_EQ(ZahlAlsText(AngezeigtesK(fisch.k), trenner), zeile.Kfaktor01.text);
            EXPECT_EQ(fisch.lage, zeile.Lage01);
        }
    }
}

TEST(Stichprobenstatistik, LeavesOutWhatCannotCountAndPlacesTheRestOnTheBand) {
    // Unreadable cells carry the value 0 with their finding. The guessed cell holds 1250 and still
    // counts as a fish.
    const Zelle leer{"", 0, Zellbefund::Leer};
    const Zelle wort{"abc", 0, Zellbefund::KeineZahl};
    const Zelle punkt{"12.5", 0, Zellbefund::AnderesZeichen};
    const Zelle null{"0", 0, Zellbefund::NichtPositiv};
    const Zelle geraten{"1.250", 1250, Zellbefund::Geraten};
    // Carp: reference 2.2, band 1.87 … 2.53. 10 cm and 22 g give K 2.2.
    const Fischzeile mitte{Gelesen(10), Gelesen(22)}, oben{Gelesen(10), Gelesen(30)},
        unten{Gelesen(10), Gelesen(10)}, rand{Gelesen(10), Gelesen(25.3)};
    // ausgelassen counts the rows left out per reason in the order of Auslassung; unter, innerhalb
    // and ueber count the fish below, inside and above the band.
    struct Fall {
        const char* name;
        std::vector<Fischzeile> fische;
        const char* fischart;
        std::size_t n;
        std::array<std::size_t, AuslassungAnzahl> ausgelassen;
        std::size_t unter, innerhalb, ueber;
        bool streuung, linie;
    };
    // In the third case each row lands in a different slot: an empty length with a weight counts
    // as left out, unlike a wholly empty row, and where both cells fail, the length's finding is
    // counted. In the fifth case the fish with K exactly 2.53 is inside, while 10 cm at 1250 g
    // gives K 125, above.
    const Fall faelle[] = {
        {"nothing", {}, "Karpfen", 0, {}, 0, 0, 0, false, false},
        {"an empty line is no fish",
         {{leer, leer}, mitte},
         "Karpfen",
         1,
         {},
         0,
         1,
         0,
         false,
         false},
        {"the length's finding before the weight's",
         {{leer, Gelesen(5)}, {wort, null}, {Gelesen(5), punkt}, {null, leer}, mitte},
         "Karpfen",
         1,
         {1, 1, 1, 1, 0},
         0,
         1,
         0,
         false,
         false},
        // 1E+103 cm cubed is beyond double; 1E-110 cm gives an infinite K.
        {"a K beyond double",
         {{Gelesen(1e103), Gelesen(5)}, {Gelesen(1e-110), Gelesen(5)}, mitte, oben},
         "Karpfen",
         2,
         {0, 0, 0, 0, 2},
         0,
         1,
         1,
         true,
         false},
        {"a guess counts, and the band's edge is inside",
         {{Gelesen(10), geraten}, unten, rand, mitte, oben},
         "Karpfen",
         5,
         {},
         1,
         2,
         2,
         true,
         false},
        {"one length only: no line", {mitte, oben, unten}, "Karpfen", 3, {}, 1, 1, 1, true, false},
        {"no species: no place on the band",
         {mitte, oben, {Gelesen(20), Gelesen(100)}},
         "",
         3,
         {},
         0,
         0,
         0,
         true,
         true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Zusammenfassung z = WerteAus(fall.fische, fall.fischart).zusammenfassung;
        EXPECT_EQ(z.n, fall.n);
        EXPECT_EQ(z.ausgelassen, fall.ausgelassen);
        const std::array<std::size_t, LagenAnzahl> lagen = {fall.unter, fall.innerhalb, fall.ueber};
        EXPECT_EQ(z.lagen, lagen);
        for (std::size_t i = 0; i < LagenAnzahl; ++i) {
            // The share is the count divided by the fish that count: in the fifth case 2 of 5
            // inside gives 0.4. With no fish every share is 0 rather than a division by zero.
            EXPECT_EQ(z.anteile[i],
                      fall.n ? static_cast<double>(lagen[i]) / static_cast<double>(fall.n) : 0);
        }
        // The cases show a standard deviation only from two fish onward and a line only where the
        // lengths differ.
        EXPECT_EQ(z.k.has_value(), fall.n > 0);
        EXPECT_EQ(z.k && z.k->standardabweichung, fall.streuung);
        EXPECT_EQ(z.linie.has_value(), fall.linie);
    }
}

} // namespace
} // namespace taxelwert
