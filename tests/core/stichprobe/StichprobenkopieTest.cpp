// The copy-out: the whole text for a small sample in every locale, and on seeded samples, every
// cell either a label that begins with a letter or a number the locale reads back as it stands,
// so that a spreadsheet takes it as a number, not as a date or a text. And the summary as the
// text a screen reader reads.
#include "stichprobe/Stichprobenkopie.h"
#include "Dezimaltrenner.h"
#include "Lokal.h"
#include "Texte.h"
#include "Zufall.h"
#include "zahlen/Zahlentext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taxelwert {
namespace {

std::vector<std::string_view> Teile(std::string_view text, char trenner) {
    std::vector<std::string_view> teile;
    for (std::size_t anfang = 0;;) {
        const std::size_t ende = text.find(trenner, anfang);
        teile.push_back(text.substr(anfang, ende - anfang));
        if (ende == std::string_view::npos) {
            return teile;
        }
        anfang = ende + 1;
    }
}

TEST(Stichprobenkopie, WritesTheFishThenTheSummaryAsTabSeparatedText) {
    const std::string soll = // with ',' as the separator
        "Länge in cm\tGewicht in g\tK\tAbweichung in %\tLage\tKn\tHinweis\n"
        "40\t1408\t2,20\t0,0\tinnerhalb\t1,10\t\n"
        "50\t2000\t1,60\t-27,3\tunterhalb\t0,96\t\n"
        "32,5\t775\t2,26\t2,6\tinnerhalb\t0,95\t\n"
        "„x“\t100\t\t\t\t\tLänge ist keine Zahl\n"
        "\n"
        "Fischart\tKarpfen\n"
        "Fische\t3\n"
        "Ausgelassen: keine Zahl\t1\n"
        "Mittelwert K\t2,02\n"
        "Standardabweichung K\t0,36\n"
        "Minimum K\t1,60\n"
        "Unteres Quartil K\t1,90\n"
        "Median K\t2,20\n"
        "Oberes Quartil K\t2,23\n"
        "Maximum K\t2,26\n"
        "Lage\tFische\tAnteil in %\n"
        "Unterhalb von −15\u00A0%\t1\t33,3\n"
        "Innerhalb von ±15\u00A0%\t2\t66,7\n"
        "Oberhalb von +15\u00A0%\t0\t0,0\n"
        "Längen-Gewichts-Linie\tW = a · L^b\n"
        "a\t0,3934\n"
        "a, untere Grenze (95\u00A0%)\t0,000000008594\n"
        "a, obere Grenze (95\u00A0%)\t18009087\n"
        "b\t2,193\n"
        "b, untere Grenze (95\u00A0%)\t-2,577\n"
        "b, obere Grenze (95\u00A0%)\t6,963\n"
        "Standardfehler von b\t0,375\n"
        "Freiheitsgrade\t1\n"
        "Kürzester Fisch in cm\t32,5\n"
        "Längster Fisch in cm\t50\n"
        "R²\t0,972\n"
        "Reststandardfehler (log10)\t0,050\n"
        "Längenklasse\tFische\tMittelwert K\n"
        "30 bis unter 35 cm\t1\t2,26\n"
        "40 bis unter 45 cm\t1\t2,20\n"
        "50 bis unter 55 cm\t1\t1,60\n"
        "\n"
        "b = 2,193 (95\u00A0%: -2,577 bis 6,963) lässt sich nicht beurteilen: Das 95-%-Intervall "
        "ist breiter als der ganze Bereich von 2,5 bis 3,5, in dem b fast aller Fischarten liegt: "
        "Es braucht mehr Fische.\n";
    for (const std::string& trenner : Dezimaltrenner) {
        SCOPED_TRACE("separator " + trenner);
        Stichprobe s(trenner);
        s.WaehleFischart("Karpfen");
        // The block shows a decimal point, whatever the locale; the copy writes the locale's.
        s.FuegeEin(0, Messgroesse::Laenge, "40\t1408\n50\t2000\n32.5\t775\nx\t100\n");
        s.SetzeZelle(5, Messgroesse::Laenge, ""); // empty lines are no fish
        EXPECT_EQ(KopiereAlles(s), LokalImSatz(soll, trenner));
    }
}

// A selection copies its rectangle as the copy-out writes those cells: the empty row past the end
// as empty cells, an unreadable cell as its text in quotation marks.
TEST(Stichprobenkopie, CopiesASelectionAsTabSeparatedCells) {
    struct Fall {
        const char* name;
        std::size_t vonZeile, bisZeile;
        Spalte vonSpalte, bisSpalte;
        std::string_view soll; // with ',' as the separator
    };
    const Fall faelle[] = {
        {"one cell", 0, 1, Spalte::Laenge, Spalte::Laenge, "32,5\n"},
        {"the typed columns", 0, 2, Spalte::Laenge, Spalte::Gewicht, "32,5\t775\n50\t2000\n"},
        {"figures", 1, 2, Spalte::K, Spalte::Lage, "1,60\t-27,3\tunterhalb\n"},
        {"unreadable cell", 2, 3, Spalte::Laenge, Spalte::K, "„x“\t100\t\n"},
        {"past the end", 2, 4, Spalte::Gewicht, Spalte::Gewicht, "100\n\n"},
        {"nothing", 1, 1, Spalte::Laenge, Spalte::Hinweis, ""},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        Stichprobe s(trenner);
        s.WaehleFischart("Karpfen");
        s.FuegeEin(0, Messgroesse::Laenge, "32.5\t775\n50\t2000\nx\t100\n");
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + ", separator " + trenner);
            EXPECT_EQ(KopiereBereich(s, f.vonZeile, f.bisZeile, f.vonSpalte, f.bisSpalte),
                      LokalImSatz(std::string(f.soll), trenner));
        }
    }
}

TEST(Stichprobenkopie, EveryCellIsALabelOrANumberAsTheLocaleWritesIt) {
    const auto istZiffer = [](char c) { return c >= '0' && c <= '9'; };
    for (const std::string& trenner : Dezimaltrenner) {
        Zufall zufall(30);
        for (int lauf = 0; lauf < 20; ++lauf) {
            Stichprobe s(trenner);
            if (lauf % 4 != 0) {
                s.WaehleFischart("Zander");
            }
            std::string block;
            for (std::uint64_t i = 0, n = 1 + zufall.Unter(40); i < n; ++i) {
                // Lengths and weights with and without decimals, now and then a very large or
                // very small weight, a sample in kg, or a cell that is no number.
                block += std::to_string(5 + zufall.Unter(900) / 10.0) + '\t';
                const std::uint64_t art = zufall.Unter(20);
                block += art == 0   ? std::string("1e30")
                         : art == 1 ? std::string("0.00001")
                         : art == 2 ? std::string("k. A.")
                                    : std::to_string(1 + zufall.Unter(50000) / 10.0);
                block += '\n';
            }
            s.FuegeEin(0, Messgroesse::Laenge, block);
            const std::string text = KopiereAlles(s);
            for (std::string_view zeile : Teile(text, '\n')) {
                for (std::string_view zelle : Teile(zeile, '\t')) {
                    SCOPED_TRACE("cell \"" + std::string(zelle) + "\", separator " + trenner);
                    if (zelle.empty() || !(istZiffer(zelle[0]) || zelle[0] == '-')) {
                        continue; // a label or a note: it begins with a letter
                    }
                    const std::optional<double> zahl = TextAlsZahl(zelle, trenner);
                    EXPECT_TRUE(zahl ||
                                zelle.find(texte::SummeKlasseBis) != std::string_view::npos);
                }
            }
        }
    }
}

TEST(Stichprobenkopie, SaysTheSummaryAsOneText) {
    Stichprobe s(",");
    EXPECT_EQ(Zusammenfassungstext(s), "Fischart: keine gewählt\nFische: 0\n");
    s.WaehleFischart("Karpfen");
    s.FuegeEin(0, Messgroesse::Laenge, "40\t1408\n50\t2000\n");
    EXPECT_EQ(Zusammenfassungstext(s),
              "Fischart: Karpfen\n"
              "Fische: 2\n"
              "Mittelwert K: 1,90\n"
              "Standardabweichung K: 0,42\n"
              "Minimum K: 1,60\n"
              "Unteres Quartil K: 1,75\n"
              "Median K: 1,90\n"
              "Oberes Quartil K: 2,05\n"
              "Maximum K: 2,20\n"
              "Lage: Fische (Anteil in %)\n"
              "Unterhalb von −15\u00A0%: 1 (50,0)\n"
              "Innerhalb von ±15\u00A0%: 1 (50,0)\n"
              "Oberhalb von +15\u00A0%: 0 (0,0)\n"
              "Längenklasse: Fische (Mittelwert K)\n"
              "40 bis unter 45 cm: 1 (2,20)\n"
              "50 bis unter 55 cm: 1 (1,60)\n"
              "Für die Längen-Gewichts-Linie braucht es mindestens drei Fische verschiedener "
              "Länge.\n");
    // The notes first: the units note above every figure, the guessed cells beside the fish
    // left out. "1.408" without a decimal comma in the block is the locale's guess.
    s.Leere();
    s.FuegeEin(0, Messgroesse::Laenge, "400\t1.408\n500\t2.000\nx\t1\n");
    const std::string text = Zusammenfassungstext(s);
    EXPECT_TRUE(text.starts_with("Die K-Faktoren sind etwa 1000-mal zu klein: Die Längen sind "
                                 "wohl in mm gemessen.\nFischart: Karpfen\nFische: 2\n"
                                 "Ausgelassen: keine Zahl: 1\n"
                                 "Mit geratenem Dezimalzeichen gelesen: 2\nMittelwert K: 0,00\n"))
        << text;
}

// A single fish: the table's K, rounded to two fixed decimals, is the summary's minimum and
// maximum, and never a cut or shortened figure beside them.
TEST(Stichprobenkopie, OneFishShowsTheSameKInTheTableAndTheSummary) {
    struct Fall {
        const char *laenge, *gewicht;
        const char* k; // with ',' as the separator
    };
    const Fall faelle[] = {
        {"45.5", "1250", "1,33"}, // 1,32701…: cut, it was 1,32
        {"26.5", "234", "1,26"},  // 1,25741…
        {"10", "12.05", "1,21"},  // exactly 1,205: halves up
        {"10", "12.0449", "1,20"}, {"10", "10", "1,00"}, {"10", "11", "1,10"}, {"100", "1", "0,00"},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.laenge) + " cm, " + f.gewicht + " g, " + trenner);
            Stichprobe s(trenner);
            s.FuegeEin(0, Messgroesse::Laenge, std::string(f.laenge) + "\t" + f.gewicht + "\n");
            const std::string k = Lokal(f.k, trenner);
            EXPECT_EQ(s.Zelltext(0, Spalte::K), k);
            EXPECT_EQ(s.Zelltext(0, Spalte::K, Zweck::Kopie), k);
            int gefunden = 0;
            for (const Summenzeile& zeile : Summenzeilen(s)) {
                if (zeile.bezeichnung == texte::SummeMinimum ||
                    zeile.bezeichnung == texte::SummeMaximum) {
                    EXPECT_EQ(zeile.werte, std::vector<std::string>{k}) << zeile.bezeichnung;
                    ++gefunden;
                }
            }
            EXPECT_EQ(gefunden, 2);
        }
    }
}

} // namespace
} // namespace taxelwert
