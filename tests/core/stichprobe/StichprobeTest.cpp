// The sheet's operations: a table of steps, each with the rows they leave, undone to nothing and
// redone to the same rows; typing as one step per cell; the history's bound; each column's text for
// a pasted sample in every locale; a block read the other way and back; a fish far off the sample's
// line; a row's sentence and Kn written when asked for; and the sheet kept as text and back,
// with the texts it must refuse.
#include "stichprobe/Stichprobe.h"
#include "Dezimaltrenner.h"
#include "Lokal.h"
#include "stichprobe/Stichprobenkopie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace taxelwert {
namespace {

using M = Messgroesse;
using Zeilentexte = std::vector<std::pair<std::string, std::string>>;

// Collects the shown length and weight text of each row, from row 0 up to Zeilen(). The tests
// compare sheets by this list, so two states count as equal when all their typed and pasted texts
// are.
Zeilentexte Texte(const Stichprobe& s) {
    Zeilentexte t;
    for (std::size_t i = 0; i < s.Zeilen(); ++i) {
        t.emplace_back(s.Zelltext(i, Spalte::Laenge), s.Zelltext(i, Spalte::Gewicht));
    }
    return t;
}

// Each case runs its steps on a new comma sheet with a species, then checks the texts and the
// count n of fish in the figures. It undoes every step down to no rows and redoes them all back to
// the same texts and n. So every operation used here must form one or more complete undo steps.
TEST(Stichprobe, EachOperationLeavesItsRowsAndUndoesToNothing) {
    struct Fall {
        const char* name;
        std::function<void(Stichprobe&)> schritte;
        Zeilentexte soll; // with ',' as the separator
        std::size_t n;    // fish in the figures
    };
    // A row with only one value counts as no fish, which is why n stays 0 where no row holds both
    // numbers. A block that starts with a running number, pasted into the weight column, fills
    // lengths and weights from row 0 without that number.
    const Fall faelle[] = {
        {"typing past the end adds rows up to the cell",
         [](Stichprobe& s) { s.SetzeZelle(2, M::Gewicht, "500"); },
         {{"", ""}, {"", ""}, {"", "500"}},
         0},
        {"typing both cells makes a fish",
         [](Stichprobe& s) {
             s.SetzeZelle(0, M::Laenge, "40");
             s.SetzeZelle(0, M::Gewicht, "1408");
         },
         {{"40", "1408"}},
         1},
        {"a block pasted into the weight column fills both from that row",
         [](Stichprobe& s) {
             s.SetzeZelle(0, M::Laenge, "40");
             // The header is skipped, and both value columns fill from row 1 even though the block
             // went into the weight column, so row 0 keeps its lone length.
             s.FuegeEin(1, M::Gewicht, "Länge\tGewicht\n30\t675\n50\t2000\n");
         },
         {{"40", ""}, {"30", "675"}, {"50", "2000"}},
         2},
        {"a block of one column fills the column pasted into",
         [](Stichprobe& s) {
             s.FuegeEin(0, M::Laenge, "40\n30\n50");
             // A one-column block fills only the column it was pasted into, from the target row
             // down, so row 2 gets no weight.
             s.FuegeEin(0, M::Gewicht, "1408\n675\n");
         },
         {{"40", "1408"}, {"30", "675"}, {"50", ""}},
         2},
        {"a paste past the end starts at the end",
         [](Stichprobe& s) {
             s.FuegeEin(0, M::Laenge, "40;1408");
             // Row 7 lies past the single row, so the block is appended at row 1 rather than
             // leaving empty rows in between.
             s.FuegeEin(7, M::Laenge, "30;675");
         },
         {{"40", "1408"}, {"30", "675"}},
         2},
        {"deleting empties the typed cells of the range",
         [](Stichprobe& s) {
             s.FuegeEin(0, M::Laenge, "40\t1408\n30\t675\n50\t2000");
             // Rows run from the first number up to before the second, and columns from the first
             // named to the last named. Here rows 1 and 2 of the weight column lose their text,
             // and the next call empties only row 0's length.
             s.Loesche(1, 9, Spalte::Gewicht, Spalte::Hinweis);
             s.Loesche(0, 1, Spalte::Laenge, Spalte::Laenge);
         },
         {{"", "1408"}, {"30", ""}, {"50", ""}},
         0},
        {"a column in mm converted to cm",
         [](Stichprobe& s) {
             s.FuegeEin(0, M::Laenge, "400\t1408\n305\t675");
             // Converting from mm divides each length by ten and writes it with the cell's own
             // mark, so 305 becomes "30,5".
             s.RechneUm(Umrechnungsart::Millimeter);
         },
         {{"40", "1408"}, {"30,5", "675"}},
         2},
        {"a column converted after pastes read with different marks, each cell by its own",
         [](Stichprobe& s) {
             // This block shows a decimal point, so 460.5 becomes "46.05" in the comma sheet,
             // while the comma block and the typed cell are written with the comma.
             s.FuegeEin(0, M::Laenge, "460.5\t1000");
             s.FuegeEin(1, M::Laenge, "450,5\t900");
             s.SetzeZelle(2, M::Laenge, "300");
             s.SetzeZelle(2, M::Gewicht, "300");
             s.RechneUm(Umrechnungsart::Millimeter);
         },
         {{"46.05", "1000"}, {"45,05", "900"}, {"30", "300"}},
         3},
        {"lengths and weights swapped back",
         [](Stichprobe& s) {
             s.FuegeEin(0, M::Laenge, "1408\t40\n675\t30,5");
             // Swapping exchanges each row's length and weight cells, text included, so "30,5"
             // moves back into the length column.
             s.RechneUm(Umrechnungsart::Tauschen);
         },
         {{"40", "1408"}, {"30,5", "675"}},
         2},
        {"a block of a running number, lengths and weights",
         [](Stichprobe& s) { s.FuegeEin(0, M::Gewicht, "1\t40\t1408\n2\t30\t675"); },
         {{"40", "1408"}, {"30", "675"}},
         2},
        {"cleared",
         [](Stichprobe& s) {
             s.FuegeEin(0, M::Laenge, "40\t1408\n30\t675");
             // Clearing is a step of its own: undoing it brings back the pasted rows, and only
             // then is the paste undone.
             s.Leere();
         },
         {},
         0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Stichprobe s(",");
        s.WaehleFischart("Karpfen");
        fall.schritte(s);
        EXPECT_EQ(Texte(s), fall.soll);
        EXPECT_EQ(s.Summe().n, fall.n);
        const Zeilentexte vorher = Texte(s);
        // Undo runs until it reports nothing left; the sheet must then be as new, with no rows, no
        // fish and no figures.
        while (s.Rueckgaengig()) {
        }
        EXPECT_EQ(s.Zeilen(), 0u);
        EXPECT_EQ(s.Summe().n, 0u);
        EXPECT_FALSE(s.HatFische());
        while (s.Wiederholen()) {
        }
        EXPECT_EQ(Texte(s), vorher);
        EXPECT_EQ(s.Summe().n, fall.n);
    }
}

// Once a step is undone, any new change drops the redo. After the weight is typed, the undone "41"
// cannot come back, and row 0 keeps "40".
TEST(Stichprobe, ANewChangeDropsWhatCouldBeRedone) {
    Stichprobe s(",");
    s.SetzeZelle(0, M::Laenge, "40");
    // Leaving the cell closes the typing step, so "41" becomes a separate step, and one undo
    // brings back "40" rather than an empty cell.
    s.SchliesseEingabe();
    s.SetzeZelle(0, M::Laenge, "41");
    ASSERT_TRUE(s.Rueckgaengig());
    EXPECT_TRUE(s.KannWiederholen());
    s.SetzeZelle(0, M::Gewicht, "1408");
    EXPECT_FALSE(s.KannWiederholen());
    EXPECT_EQ(Texte(s), (Zeilentexte{{"40", "1408"}}));
}

// Typing into one cell, key by key as the page reports it, is one step until the cell is left
// or another operation comes: {operations → the rows after each undo, until nothing is left}.
TEST(Stichprobe, TypingIntoOneCellIsOneStepUntilTheCellIsLeft) {
    struct Fall {
        const char* name;
        std::function<void(Stichprobe&)> schritte;
        std::vector<Zeilentexte> nachJedemRueckgaengig;
    };
    // Sets the cell to each prefix in turn, "1", "15", "150", as a page reports typing key by key;
    // all of these must merge into one step.
    const auto tippe = [](Stichprobe& s, std::size_t zeile, M groesse, std::string_view text) {
        for (std::size_t i = 1; i <= text.size(); ++i) {
            s.SetzeZelle(zeile, groesse, text.substr(0, i));
        }
    };
    // These actions each close the typing step: leaving the cell, typing into another cell, a
    // redo, or an operation such as Loesche, even one that changes nothing. Typing that ends on
    // the cell's old text leaves no step at all, so the last case has only the "45" and the paste
    // to undo.
    const Fall faelle[] = {
        {"33 typed into a new row", [&](Stichprobe& s) { tippe(s, 0, M::Gewicht, "33"); }, {{}}},
        {"typed into a pasted fish",
         [&](Stichprobe& s) {
             s.FuegeEin(0, M::Laenge, "40\t1408");
             tippe(s, 0, M::Gewicht, "150");
         },
         {{{"40", "1408"}}, {}}},
        {"the cell left and typed into again",
         [&](Stichprobe& s) {
             tippe(s, 0, M::Gewicht, "33");
             s.SchliesseEingabe();
             tippe(s, 0, M::Gewicht, "335");
         },
         {{{"", "33"}}, {}}},
        {"another cell",
         [&](Stichprobe& s) {
             tippe(s, 0, M::Laenge, "40");
             tippe(s, 0, M::Gewicht, "14");
             tippe(s, 0, M::Laenge, "41");
         },
         {{{"40", "14"}}, {{"40", ""}}, {}}},
        {"an operation that changes nothing",
         [&](Stichprobe& s) {
             tippe(s, 0, M::Laenge, "40");
             s.Loesche(0, 1, Spalte::Gewicht, Spalte::Gewicht);
             tippe(s, 0, M::Laenge, "45");
         },
         {{{"40", ""}}, {}}},
        {"undone and redone in between",
         [&](Stichprobe& s) {
             tippe(s, 0, M::Laenge, "40");
             s.SchliesseEingabe();
             tippe(s, 0, M::Gewicht, "14");
             s.Rueckgaengig();
             s.Wiederholen();
             // The redo closed the typing, so this single call starts a step of its own, and
             // undoing it gives back "14".
             s.SetzeZelle(0, M::Gewicht, "140");
         },
         {{{"40", "14"}}, {{"40", ""}}, {}}},
        {"typed back to what it was",
         [&](Stichprobe& s) {
             s.FuegeEin(0, M::Laenge, "40\t1408");
             s.SetzeZelle(0, M::Gewicht, "140");
             s.SetzeZelle(0, M::Gewicht, "1408");
             tippe(s, 0, M::Laenge, "45");
         },
         {{{"40", "1408"}}, {}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Stichprobe s(",");
        fall.schritte(s);
        // Each expected state follows one more undo; after the last, no step may remain.
        for (const Zeilentexte& soll : fall.nachJedemRueckgaengig) {
            ASSERT_TRUE(s.Rueckgaengig());
            EXPECT_EQ(Texte(s), soll);
        }
        EXPECT_FALSE(s.Rueckgaengig());
    }
}

// Rows of the same texts' lengths, so that each step replacing them holds as many bytes.
std::string Block(int nummer) {
    std::string block;
    for (int zeile = 0; zeile < 10; ++zeile) {
        // For block 3, row 2 is 22, a tab, then 1302. With nummer up to 8 the weights stay at four
        // digits, so every block's rows have the same byte length.
        block +=
            std::to_string(20 + zeile) + "\t" + std::to_string(1000 + 100 * nummer + zeile) + "\n";
    }
    return block;
}

// Bounds a sheet to three and a half times the measured history size, then pastes eight ten-row
// blocks over the same rows. The history may never exceed the bound, and only the newest three
// steps survive.
TEST(Stichprobe, TheHistoryKeepsItsBoundByDroppingTheOldestSteps) {
    // The bytes of a step that replaced ten rows.
    Stichprobe probe(",");
    probe.FuegeEin(0, M::Laenge, Block(0));
    probe.FuegeEin(0, M::Laenge, Block(1));
    const std::size_t schritt = probe.VerlaufBytes();
    ASSERT_GT(schritt, 0u);

    // Room for three steps of that size but not a fourth, so the oldest steps are dropped as new
    // ones arrive.
    const std::size_t grenze = 3 * schritt + schritt / 2;
    Stichprobe s(",", grenze);
    std::vector<Zeilentexte> bloecke;
    for (int i = 0; i < 8; ++i) {
        s.FuegeEin(0, M::Laenge, Block(i));
        bloecke.push_back(Texte(s));
        EXPECT_LE(s.VerlaufBytes(), grenze) << i;
    }
    // Three steps are left: back to block 4, not further; and forward again to block 7.
    for (int i = 6; i >= 4; --i) {
        ASSERT_TRUE(s.Rueckgaengig());
        EXPECT_EQ(Texte(s), bloecke[static_cast<std::size_t>(i)]);
        EXPECT_LE(s.VerlaufBytes(), grenze);
    }
    EXPECT_FALSE(s.Rueckgaengig());
    while (s.Wiederholen()) {
    }
    EXPECT_EQ(Texte(s), bloecke.back());
    EXPECT_EQ(s.Summe().n, 10u);

    // A step larger than the bound alone is kept, so that clearing the sheet can be undone.
    Stichprobe klein(",", schritt / 2);
    klein.FuegeEin(0, M::Laenge, Block(0));
    klein.Leere();
    EXPECT_GT(klein.VerlaufBytes(), schritt / 2);
    ASSERT_TRUE(klein.Rueckgaengig());
    EXPECT_EQ(Texte(klein), bloecke.front());
    EXPECT_FALSE(klein.Rueckgaengig());
}

// A step keeps the results of its rows; after another species they are computed again.
TEST(Stichprobe, AStepUndoneAfterAnotherSpeciesIsPlacedOnItsBand) {
    Stichprobe s(",");
    s.FuegeEin(0, M::Laenge, "40\t1408\n50\t2000");
    s.SetzeZelle(1, M::Gewicht, "2600");
    s.WaehleFischart("Karpfen");
    ASSERT_TRUE(s.Rueckgaengig());
    // 50 cm and 2000 g give K = 100 · 2000 / 125000 = 1.6, which the sheet places as unterhalb.
    EXPECT_EQ(s.Zelltext(1, Spalte::Lage), "unterhalb");
    ASSERT_TRUE(s.Rueckgaengig());
    // Redoing the paste must also place its fish against the species; one of them falls below.
    ASSERT_TRUE(s.Wiederholen());
    EXPECT_EQ(s.Zelltext(0, Spalte::Lage), "innerhalb");
    EXPECT_EQ(s.Summe().lagen[Lagenindex(Skalenende::Minus)], 1u);
}

// Pastes five rows into a sheet of each separator: four fish and one with the length "x". It then
// checks each column's shown and copied text, row by row.
TEST(Stichprobe, WritesEachColumnInTheLocalesForm) {
    struct Fall {
        Spalte spalte;
        std::vector<const char*> anzeige, kopie; // with ',' as the separator, but what was typed
    };
    // K is 100·W/L³: 100 · 1408 / 40³ = 2.2, 100 · 2000 / 50³ = 1.6 and 100 · 240 / 20³ = 3. The
    // deviations are relative to 2.2, so (1.6 − 2.2) / 2.2 gives −27.3 %. The third fish's 8.1 %
    // comes from its exact K; the shown 2.38 would give 8.2 %.
    const Fall faelle[] = {
        {Spalte::Laenge, {"40", "50", "30.5", "20", "x"}, {"40", "50", "30,5", "20", "„x“"}},
        {Spalte::Gewicht,
         {"1408", "2000", "675", "240", "100"},
         {"1408", "2000", "675", "240", "100"}},
        // K rounded to two fixed decimals; the deviation from the exact K (2,37904…), with the
        // typographic minus where it is shown and the ASCII one in the copy-out.
        {Spalte::K, {"2,20", "1,60", "2,38", "3,00", ""}, {"2,20", "1,60", "2,38", "3,00", ""}},
        {Spalte::Abweichung,
         {"0,0\u00A0%", "\u221227,3\u00A0%", "8,1\u00A0%", "36,4\u00A0%", ""},
         {"0,0", "-27,3", "8,1", "36,4", ""}},
        {Spalte::Lage,
         {"innerhalb", "unterhalb", "innerhalb", "oberhalb", ""},
         {"innerhalb", "unterhalb", "innerhalb", "oberhalb", ""}},
        {Spalte::Hinweis,
         {"", "", "", "", "Länge ist keine Zahl"},
         {"", "", "", "", "Länge ist keine Zahl"}},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        SCOPED_TRACE("separator " + trenner);
        Stichprobe s(trenner);
        s.WaehleFischart("Karpfen");
        // The block shows a decimal point, whatever the locale.
        s.FuegeEin(0, M::Laenge, "40\t1408\n50\t2000\n30.5\t675\n20\t240\nx\t100");
        EXPECT_EQ(s.Summe().n, 4u);
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(SpalteZu(fall.spalte).kopf));
            for (std::size_t i = 0; i < fall.anzeige.size(); ++i) {
                // Lengths are shown as they were typed in every locale, so only the expected texts
                // of the other columns pass through Lokal.
                const std::string anzeige = fall.spalte == Spalte::Laenge
                                                ? fall.anzeige[i]
                                                : Lokal(fall.anzeige[i], trenner);
                EXPECT_EQ(s.Zelltext(i, fall.spalte), anzeige) << i;
                // Unlike the shown length, the copied text of every column, lengths included, is
                // compared after Lokal.
                EXPECT_EQ(s.Zelltext(i, fall.spalte, Zweck::Kopie), Lokal(fall.kopie[i], trenner))
                    << i;
            }
        }
    }
}

// Pastes "1.408" and "1.250" as weights into a comma sheet, where the dot is guessed to group
// thousands, then toggles the reading: 1408 becomes 1.408 and back again. The other reading is
// offered only for the last pasted block, and typing a cell ends that offer.
TEST(Stichprobe, ReadsTheLastBlockTheOtherWayAndBack) {
    Stichprobe s(",");
    s.SetzeZelle(0, M::Laenge, "40");
    EXPECT_FALSE(s.KannAndersHerum());
    s.FuegeEin(0, M::Gewicht, "1.408\n1.250");
    EXPECT_TRUE(s.KannAndersHerum());
    ASSERT_EQ(s.Zeilen(), 2u);
    EXPECT_EQ(s.Fisch(0).gewicht.wert, 1408);
    EXPECT_EQ(s.Fisch(0).gewicht.befund, Zellbefund::Geraten);
    // Each change of reading is an undoable step, as the two undos at the end show.
    ASSERT_TRUE(s.LiesAndersHerum());
    EXPECT_EQ(s.Fisch(0).gewicht.wert, 1.408);
    EXPECT_EQ(s.Fisch(1).gewicht.wert, 1.25);
    EXPECT_EQ(s.Fisch(0).laenge.text, "40"); // the column not pasted into stays
    ASSERT_TRUE(s.LiesAndersHerum());
    EXPECT_EQ(s.Fisch(1).gewicht.wert, 1250);
    // Typed cells are read as the pasted block was: a decimal comma.
    s.SetzeZelle(1, M::Laenge, "35,5");
    EXPECT_EQ(s.Fisch(1).laenge.wert, 35.5);
    EXPECT_FALSE(s.KannAndersHerum());
    EXPECT_FALSE(s.LiesAndersHerum());
    // The first undo takes back the typed length and the second takes back the return to the comma
    // reading, which leaves 1.25 from the point reading.
    ASSERT_TRUE(s.Rueckgaengig());
    ASSERT_TRUE(s.Rueckgaengig());
    EXPECT_EQ(s.Fisch(1).gewicht.wert, 1.25);
}

// The line on the last reading, the mark a typed cell is read with, whether the other way is
// offered, and each typed cell's note, after each step.
TEST(Stichprobe, SaysHowItReadAndMarksTypedCells) {
    struct Schritt {
        const char* name;
        std::function<void(Stichprobe&)> tue;
        const char* lesezeile;
        const char* getippt;
        bool andersHerum;
        std::vector<std::pair<std::string, std::string>> hinweise; // each row's two notes
    };
    const char* komma = "Getippte Zahlen: Dezimalkomma";
    const char* punkt = "Getippte Zahlen: Dezimalpunkt";
    const char* deutsch = "Gelesen: 2 Fische, Spalte 1 als Länge in cm, Spalte 2 als Gewicht in g, "
                          "Spalten durch Tabulator getrennt, Dezimalkomma wie in „45,5“";
    const char* geraten = "Gelesen: 2 Werte, Spalte 1 als Gewicht in g, Dezimalkomma nach der "
                          "Spracheinstellung geraten";
    // The steps run in order on one sheet, so each expects the state left by the ones before.
    // Typed cells keep the notes from how they were read, even after the last block is read the
    // other way.
    const Schritt schritte[] = {
        {"a new sheet reads with the locale's mark", [](Stichprobe&) {}, "", komma, false, {}},
        {"a block that shows its decimal comma offers nothing to read the other way",
         [](Stichprobe& s) { s.FuegeEin(0, M::Laenge, "45,5\t1250\n40\t1408"); },
         deutsch,
         komma,
         false,
         {{"", ""}, {"", ""}}},
        {"a typed point is marked at once, and so is a typed group",
         [](Stichprobe& s) {
             // In the comma sheet, a typed 28.4 is readable only with a point and gets its note at
             // once. A typed 1.250 is read as 1250 g, with the other reading named.
             s.SetzeZelle(0, M::Laenge, "28.4");
             s.SetzeZelle(1, M::Gewicht, "1.250");
         },
         deutsch,
         komma,
         false,
         {{"Länge nur mit Dezimalpunkt lesbar", ""}, {"", "gelesen als 1250 g – oder 1,25?"}}},
        {"a guessed block offers the other way",
         [](Stichprobe& s) { s.FuegeEin(2, M::Gewicht, "1.408\n2.000"); },
         geraten,
         komma,
         true,
         {{"Länge nur mit Dezimalpunkt lesbar", ""},
          {"", "gelesen als 1250 g – oder 1,25?"},
          {"Länge fehlt", "gelesen als 1408 g – oder 1,408?"},
          {"Länge fehlt", "gelesen als 2000 g – oder 2?"}}},
        {"read the other way",
         [](Stichprobe& s) { s.LiesAndersHerum(); },
         "Gelesen: 2 Werte, Spalte 1 als Gewicht in g, Dezimalpunkt wie gewählt",
         punkt,
         true,
         {{"Länge nur mit Dezimalpunkt lesbar", ""},
          {"", "gelesen als 1250 g – oder 1,25?"},
          {"Länge fehlt", ""},
          {"Länge fehlt", ""}}},
        {"undone, the reading before comes back",
         [](Stichprobe& s) {
             // Two undos take back the other reading and then the guessed block, which restores
             // the first reading line and the two rows.
             s.Rueckgaengig();
             s.Rueckgaengig();
         },
         deutsch,
         komma,
         false,
         {{"Länge nur mit Dezimalpunkt lesbar", ""}, {"", "gelesen als 1250 g – oder 1,25?"}}},
        {"a block of nothing to read changes no fish but says so",
         [](Stichprobe& s) { s.FuegeEin(0, M::Laenge, "12.05.2024\n13.05.2024"); },
         "Gelesen: 0 Fische, Spalte 1 übergangen (Datum), Kopfzeile übersprungen",
         komma,
         false,
         {{"Länge nur mit Dezimalpunkt lesbar", ""}, {"", "gelesen als 1250 g – oder 1,25?"}}},
        {"cleared", [](Stichprobe& s) { s.Leere(); }, "", komma, false, {}},
    };
    Stichprobe s(",");
    for (const Schritt& schritt : schritte) {
        SCOPED_TRACE(schritt.name);
        schritt.tue(s);
        EXPECT_EQ(s.Lesezeile(), schritt.lesezeile);
        EXPECT_EQ(s.Zeichenzeile(), schritt.getippt);
        EXPECT_EQ(s.KannAndersHerum(), schritt.andersHerum);
        std::vector<std::pair<std::string, std::string>> hinweise;
        for (std::size_t i = 0; i < s.Zeilen(); ++i) {
            hinweise.emplace_back(s.Zellhinweis(i, M::Laenge), s.Zellhinweis(i, M::Gewicht));
        }
        EXPECT_EQ(hinweise, schritt.hinweise);
    }
}

TEST(Stichprobe, MarksAFishFarOffTheSamplesLine) {
    // Nine fish on W = 0.012 · L^3.1, and one whose weight lost a digit.
    Stichprobe s(".");
    s.WaehleFischart("Karpfen");
    std::string block;
    for (double laenge : {20, 25, 30, 35, 40, 45, 50, 55, 60, 42}) {
        // For the odd fish, 0.012 · 42^3.1 ≈ 1292 g, which is pasted as about 129.2 g.
        double gewicht = 0.012 * std::pow(laenge, 3.1);
        if (laenge == 42) {
            gewicht /= 10;
        }
        // std::to_string writes six decimals with a point, such as 20.000000, so the sheet is made
        // with ".".
        block += std::to_string(laenge) + "\t" + std::to_string(gewicht) + "\n";
    }
    s.FuegeEin(0, M::Laenge, block);
    ASSERT_TRUE(s.Summe().linie);
    for (std::size_t i = 0; i < s.Zeilen(); ++i) {
        const bool fern = i == 9;
        EXPECT_EQ(s.Zelltext(i, Spalte::Hinweis),
                  fern ? "weit neben der Längen-Gewichts-Linie – Tippfehler?" : "")
            << i;
        ASSERT_TRUE(s.KnDes(i));
        // Only the fish whose weight lost a digit may have a Kn below 0.5, and only that fish gets
        // the typo note.
        EXPECT_EQ(*s.KnDes(i) < 0.5, fern) << i;
    }
    // 0 is no positive weight, which leaves row 9 without a Kn and with an empty Kn cell.
    s.SetzeZelle(9, M::Gewicht, "0");
    EXPECT_FALSE(s.KnDes(9));
    EXPECT_EQ(s.Zelltext(9, Spalte::Kn), "");
}

// Records what a table over the sheet is told after each change.
struct Mitschrift : Zeilenbeobachter {
    // Each notification after a change is appended in order, so a step's last notification can be
    // inspected; the calls made before a change are ignored.
    std::vector<Zeilenwechsel> nachher;
    void VorWechsel(const Zeilenwechsel&) override {}
    void NachWechsel(const Zeilenwechsel& wechsel) override { nachher.push_back(wechsel); }
};

// The sentence of a row's place and its Kn are written when asked for: after each kind of change
// they are what the fish alone gives, and the table is told of every row's Kn only when the line
// moved.
TEST(Stichprobe, ARowsSentenceAndKnAreThoseOfItsFishWhenAskedFor) {
    struct Fall {
        const char* name;
        std::function<void(Stichprobe&)> schritt;
        bool jedeZeile; // the table told of every row: the line moved, or all rows are new
    };
    // The cases run in order on one sheet per separator, which starts with five fish. A row whose
    // length is no number must leave the line where it was, so that case alone expects no
    // jedeZeileAb in its last notification.
    const std::vector<Fall> faelle = {
        {"a weight typed", [](Stichprobe& s) { s.TrageEin(1, M::Gewicht, "1500"); }, true},
        {"a row with no number added",
         [](Stichprobe& s) { s.TrageEin(s.Zeilen(), M::Laenge, "abc"); }, false},
        {"a block pasted over two rows",
         [](Stichprobe& s) { s.FuegeEin(2, M::Laenge, "33\t444\n36\t640"); }, true},
        {"undone", [](Stichprobe& s) { s.Rueckgaengig(); }, true},
        {"another species", [](Stichprobe& s) { s.WaehleFischart("Hecht"); }, true},
        {"kept and read back", [](Stichprobe& s) { ASSERT_TRUE(s.StelleWieder(s.Sichere())); },
         true},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        Stichprobe s(trenner);
        s.WaehleFischart("Karpfen");
        s.FuegeEin(0, M::Laenge, "30\t500\n35\t800\n40\t1408\n45\t1900\n50\t2000\n");
        Mitschrift mitschrift;
        s.Beobachte(&mitschrift);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + ", separator " + trenner);
            mitschrift.nachher.clear();
            f.schritt(s);
            // Each step must notify at least once, and only its last notification is checked.
            ASSERT_FALSE(mitschrift.nachher.empty());
            EXPECT_EQ(mitschrift.nachher.back().jedeZeileAb.has_value(), f.jedeZeile);
            ASSERT_TRUE(s.Summe().linie);
            for (std::size_t i = 0; i < s.Zeilen(); ++i) {
                // The expected result is computed from the fish alone, with the sheet's species
                // and separator, so the stored results may keep nothing over from an earlier
                // state.
                const Fischergebnis erwartet = WerteFischAus(s.Fisch(i), s.Fischart(), trenner);
                const Fischergebnis& e = s.Ergebnis(i);
                EXPECT_EQ(e.lage, erwartet.lage) << i;
                EXPECT_EQ(e.k, erwartet.k) << i;
                if (erwartet.ausgelassen) {
                    EXPECT_FALSE(s.KnDes(i)) << i;
                } else {
                    // Kn is checked against the line as it stands now, so after a step that moved
                    // the line, every row's Kn must follow it.
                    EXPECT_EQ(s.KnDes(i), Kn(e.laenge, e.gewicht, *s.Summe().linie)) << i;
                }
            }
        }
    }
}

// Without a species no row is placed. Under Karpfen, the 50 cm fish at K 1.6 is placed below. A
// name that is no known species leaves the sheet with no species, and the count below drops back
// to 0.
TEST(Stichprobe, ChoosingASpeciesPlacesEveryFish) {
    Stichprobe s(",");
    s.FuegeEin(0, M::Laenge, "40\t1408\n50\t2000");
    EXPECT_EQ(s.Zelltext(1, Spalte::Lage), "");
    s.WaehleFischart("Karpfen");
    EXPECT_EQ(s.Zelltext(1, Spalte::Lage), "unterhalb");
    EXPECT_EQ(s.Summe().lagen[Lagenindex(Skalenende::Minus)], 1u);
    s.WaehleFischart("kein Fisch");
    EXPECT_EQ(s.Fischart(), "");
    EXPECT_EQ(s.Summe().lagen[Lagenindex(Skalenende::Minus)], 0u);
}

// Each case is kept with Sichere and restored into another sheet of the same separator that
// already holds a typed cell. The restored sheet must match in species, fish and copied text, and
// must keep to the same text again. It must also start with no undo history and read the next
// typed cell the same way.
TEST(Stichprobe, KeepsItselfAsTextAndComesBackTheSame) {
    struct Fall {
        const char* name;
        std::function<void(Stichprobe&)> schritte;
    };
    const Fall faelle[] = {
        {"empty", [](Stichprobe&) {}},
        {"a species and a German block",
         [](Stichprobe& s) {
             s.WaehleFischart("Karpfen");
             // A semicolon block with a header, a grouped 1.250, an empty line and a length that
             // is no number.
             s.FuegeEin(0, M::Laenge, "Länge;Gewicht\n45,5;1.250\n40;1408\n\n30;x\n");
         }},
        {"an English block",
         [](Stichprobe& s) {
             s.WaehleFischart("Hecht");
             s.FuegeEin(0, M::Laenge, "L\tW\n12.5\t1,250\n30.5\t675\n");
         }},
        {"guesses, converted from kg while still guesses",
         [](Stichprobe& s) {
             s.FuegeEin(0, M::Laenge, "40\t1.408\n50\t2.000\n");
             s.RechneUm(Umrechnungsart::Kilogramm);
             // The guessed weights are converted twice, so the kept text must carry converted
             // guesses as they stand.
             s.RechneUm(Umrechnungsart::Kilogramm);
         }},
        {"a block read the other way, then a typed cell",
         [](Stichprobe& s) {
             s.FuegeEin(0, M::Gewicht, "1.408\n1.250");
             s.LiesAndersHerum();
             s.SetzeZelle(3, M::Laenge, "35");
         }},
        {"typed texts with tabs, line ends and backslashes",
         [](Stichprobe& s) {
             s.SetzeZelle(0, M::Laenge, "4\t0");
             // Typed texts may hold tabs, line ends, backslashes and non-ASCII bytes, and the kept
             // text must carry all of them through unchanged.
             s.SetzeZelle(1, M::Gewicht, "a\\b\\tc\r\nd\\");
             s.SetzeZelle(2, M::Laenge, "\xC3\xA4 40 \xE2\x80\xAF");
         }},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + ", separator " + trenner);
            Stichprobe s(trenner);
            fall.schritte(s);
            const std::string text = s.Sichere();
            Stichprobe wieder(trenner);
            // The restore must replace this cell, not add to it.
            wieder.SetzeZelle(0, M::Laenge, "1");
            ASSERT_TRUE(wieder.StelleWieder(text)) << text;
            EXPECT_EQ(wieder.Fischart(), s.Fischart());
            ASSERT_EQ(wieder.Zeilen(), s.Zeilen());
            for (std::size_t i = 0; i < s.Zeilen(); ++i) {
                EXPECT_EQ(wieder.Fisch(i), s.Fisch(i)) << i;
            }
            EXPECT_EQ(KopiereAlles(wieder), KopiereAlles(s));
            EXPECT_FALSE(wieder.KannRueckgaengig());
            EXPECT_EQ(wieder.Sichere(), text);
            // The next typed cell is read as the sheet would have read it.
            s.SetzeZelle(s.Zeilen(), M::Laenge, "1.250");
            wieder.SetzeZelle(wieder.Zeilen(), M::Laenge, "1.250");
            EXPECT_EQ(wieder.Fisch(wieder.Zeilen() - 1), s.Fisch(s.Zeilen() - 1));
        }
    }
}

// A sheet kept with the point mark and restored into a comma sheet keeps its values as first read
// and shows its computed columns with the comma. It still reads the next typed 20.5 with the
// point.
TEST(Stichprobe, AKeptEnglishBlockReadsTheSameInAGermanSheet) {
    Stichprobe englisch(".");
    englisch.FuegeEin(0, M::Laenge, "12.5\t1,250\n30.5\t675\n");
    Stichprobe deutsch(",");
    ASSERT_TRUE(deutsch.StelleWieder(englisch.Sichere()));
    ASSERT_EQ(deutsch.Zeilen(), 2u);
    EXPECT_EQ(deutsch.Fisch(0).laenge.wert, 12.5);
    EXPECT_EQ(deutsch.Fisch(0).gewicht.wert, 1250);
    EXPECT_EQ(deutsch.Fisch(1).laenge.wert, 30.5);
    // K for 30.5 cm and 675 g is 67500 / 28372.625 ≈ 2.379, shown rounded in the comma form.
    EXPECT_EQ(deutsch.Zelltext(1, Spalte::K), "2,38");
    deutsch.SetzeZelle(2, M::Laenge, "20.5");
    EXPECT_EQ(deutsch.Fisch(2).laenge.wert, 20.5);
}

// Builds a kept text from a comma sheet with a species, a pasted block holding a guessed weight,
// and a typed cell, then damages it in one way per case. Each damaged text must be refused,
// leaving the target sheet's text, fish count and undo history as they were.
TEST(Stichprobe, RefusesATextItDidNotWriteAndStaysAsItWas) {
    Stichprobe quelle(",");
    quelle.WaehleFischart("Karpfen");
    quelle.FuegeEin(0, M::Laenge, "40\t1.408\n30,5\t675\n");
    quelle.SetzeZelle(2, M::Gewicht, "500");
    const std::string gut = quelle.Sichere();
    // Replaces the first occurrence of alt; the check catches any case whose piece no longer
    // occurs in the kept text.
    const auto ersetzt = [&gut](std::string_view alt, std::string_view neu) {
        std::string t = gut;
        const std::size_t stelle = t.find(alt);
        EXPECT_NE(stelle, std::string::npos) << alt;
        return t.replace(stelle, alt.size(), neu);
    };
    struct Fall {
        const char* name;
        std::string text;
    };
    // The cut after a whole row searches back from before the final line end and keeps everything
    // up to the line end before it, which drops the last row. The count 99999999999999999999999
    // exceeds what 64 bits can hold.
    const Fall faelle[] = {
        {"empty", ""},
        {"without its last line end", gut.substr(0, gut.size() - 1)},
        {"cut in the middle", gut.substr(0, gut.size() / 2)},
        {"cut after a whole row", gut.substr(0, gut.rfind('\n', gut.size() - 2) + 1)},
        {"another version", ersetzt("Stichprobe 1", "Stichprobe 2")},
        {"a count beyond every size", ersetzt("Zeilen 3", "Zeilen 99999999999999999999999")},
        {"a count of more rows than it has", ersetzt("Zeilen 3", "Zeilen 4")},
        {"a count with a leading zero", ersetzt("Zeilen 3", "Zeilen 03")},
        {"a count with a sign", ersetzt("Zeilen 3", "Zeilen +3")},
        {"a species that is none", ersetzt("Karpfen", "Karpfenx")},
        {"an unknown reading", ersetzt("Lesart k", "Lesart x")},
        {"a cell of an unknown mark", ersetzt("k\t40", "x\t40")},
        {"a cell marked as a guess that is no number", ersetzt("k\t40", "k?1\tx")},
        {"a guess without its other number", ersetzt("k\t40", "k?\t40")},
        {"an unknown escape", ersetzt("\t500", "\t5\\q")},
        {"a row of three fields", ersetzt("\t500", "")},
        {"a raw carriage return", ersetzt("\t500", "\t500\r")},
        {"a cut UTF-8 sequence", ersetzt("\t500", "\t500\xC3")},
        {"a stray continuation byte", ersetzt("\t500", "\t\x80")},
        {"an overlong form", ersetzt("\t500", "\t\xC0\xAF")},
        {"a surrogate", ersetzt("\t500", "\t\xED\xA0\x80")},
        {"beyond U+10FFFF", ersetzt("\t500", "\t\xF4\x90\x80\x80")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The target sheet has one fish, a row with only a length, and undo steps, all of which
        // must survive a refused text.
        Stichprobe s(",");
        s.FuegeEin(0, M::Laenge, "40\t1408");
        s.SetzeZelle(1, M::Laenge, "30");
        const std::string vorher = s.Sichere();
        EXPECT_FALSE(s.StelleWieder(fall.text));
        EXPECT_EQ(s.Sichere(), vorher);
        EXPECT_EQ(s.Summe().n, 1u);
        EXPECT_TRUE(s.KannRueckgaengig());
    }
}

} // namespace
} // namespace taxelwert
