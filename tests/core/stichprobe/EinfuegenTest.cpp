// Reading pasted blocks: one table of locale × block → the decimal mark and why, the header, and
// each fish's two cells as value, finding and note; and the block read the other way.
#include "stichprobe/Einfuegen.h"
#include "Dezimaltrenner.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace taxelwert {
namespace {

using B = Zellbefund;

struct Soll {
    double wert;
    Zellbefund befund;
    const char* hinweis;
};

struct Fisch {
    Soll laenge, gewicht;
};

Soll Ok(double wert) {
    return {wert, B::Gelesen, ""};
}

struct Fall {
    std::string_view trenner;
    const char* block;
    Zeichengrund grund;
    Dezimalzeichen zeichen;
    bool kopfzeile;
    std::vector<Fisch> fische;
    const char* bericht = nullptr; // the line on the reading, where the case is about it
};

void Vergleiche(const EingefuegterBlock& block, const Fall& fall) {
    const std::string trenner(fall.trenner);
    EXPECT_EQ(block.grund, fall.grund);
    EXPECT_EQ(block.zeichen, fall.zeichen);
    EXPECT_EQ(block.kopfzeile, fall.kopfzeile);
    if (fall.bericht) {
        EXPECT_EQ(Lesebericht(block), fall.bericht);
    }
    ASSERT_EQ(block.fische.size(), fall.fische.size());
    for (std::size_t i = 0; i < fall.fische.size(); ++i) {
        const std::tuple<const Zelle&, const Soll&, Messgroesse> zellen[] = {
            {block.fische[i].laenge, fall.fische[i].laenge, Messgroesse::Laenge},
            {block.fische[i].gewicht, fall.fische[i].gewicht, Messgroesse::Gewicht}};
        for (const auto& [ist, soll, groesse] : zellen) {
            SCOPED_TRACE("fish " + std::to_string(i + 1) + ", cell \"" + ist.text + "\"");
            EXPECT_EQ(ist.wert, soll.wert);
            EXPECT_EQ(ist.befund, soll.befund);
            EXPECT_EQ(Zellhinweis(ist, groesse, trenner), soll.hinweis);
        }
    }
}

TEST(Einfuegen, ReadsEachCellByTheBlocksDecimalMark) {
    using Z = Zeichengrund;
    constexpr auto K = Dezimalzeichen::Komma;
    constexpr auto P = Dezimalzeichen::Punkt;
    const Fall faelle[] = {
        // A German sheet, in either locale: "45,5" proves the comma, so "1.250" groups.
        {",",
         "Länge\tGewicht\n45,5\t1.250\n30\t400\n",
         Z::KommaBelegt,
         K,
         true,
         {{Ok(45.5), Ok(1250)}, {Ok(30), Ok(400)}}},
        {".",
         "Länge\tGewicht\n45,5\t1.250\n30\t400\n",
         Z::KommaBelegt,
         K,
         true,
         {{Ok(45.5), Ok(1250)}, {Ok(30), Ok(400)}}},
        // An English one, with CRLF: "12.5" proves the point, so "1,250" groups.
        {",", "Length\tWeight\r\n12.5\t1,250\r\n", Z::PunktBelegt, P, true, {{Ok(12.5), Ok(1250)}}},
        {".", "12.5\t1,250\r\n", Z::PunktBelegt, P, false, {{Ok(12.5), Ok(1250)}}},
        // Nothing proves either mark: the locale decides, and each cell it decides is marked.
        {",",
         "30\t1.250\n40\t1,250\n50\t1.250.000",
         Z::Gebietsschema,
         K,
         false,
         {{Ok(30), {1250, B::Geraten, "gelesen als 1250 g – oder 1,25?"}},
          {Ok(40), {1.25, B::Geraten, "gelesen als 1,25 g – oder 1250?"}},
          {Ok(50), Ok(1250000)}}},
        {".",
         "30\t1.250\n40\t1,250\n50\t1.250.000",
         Z::Gebietsschema,
         P,
         false,
         {{Ok(30), {1.25, B::Geraten, "gelesen als 1.25 g – oder 1250?"}},
          {Ok(40), {1250, B::Geraten, "gelesen als 1250 g – oder 1.25?"}},
          {Ok(50), {0, B::AnderesZeichen, "Gewicht nur mit Dezimalkomma lesbar"}}}},
        // A separator that is neither mark guesses the point, and writes the notes with itself.
        {Arabisch,
         "30\t1.250",
         Z::Gebietsschema,
         P,
         false,
         {{Ok(30),
           {1.25, B::Geraten,
            "gelesen als 1\xD9\xAB"
            "25 g – oder 1250?"}}}},
        // Both marks in one cell: the last one is the decimal mark.
        {".", "20;1.250,5", Z::KommaBelegt, K, false, {{Ok(20), Ok(1250.5)}}},
        {",", "20;1,250.5", Z::PunktBelegt, P, false, {{Ok(20), Ok(1250.5)}}},
        // A comma anywhere wins; a cell that shows the point then reads only the other way.
        {".",
         "12.5\t400\n45,5\t1000",
         Z::KommaBelegt,
         K,
         false,
         {{{0, B::AnderesZeichen, "Länge nur mit Dezimalpunkt lesbar"}, Ok(400)},
          {Ok(45.5), Ok(1000)}}},
        // Semicolons and quoted cells, as a German CSV file has them, and an exponent.
        {".",
         "\"Länge\";\"Gewicht\"\n\"45,5\";\"1.250\"\n50;1,5E3\n",
         Z::KommaBelegt,
         K,
         true,
         {{Ok(45.5), Ok(1250)}, {Ok(50), Ok(1500)}}},
        // Runs of spaces, lines ending in CR alone.
        {",",
         "  45.5   1250\r50  1300\r",
         Z::PunktBelegt,
         P,
         false,
         {{Ok(45.5), Ok(1250)}, {Ok(50), Ok(1300)}}},
        // An empty line is no fish; a lone '-', a word, 0, a negative weight and a missing one
        // are each marked, with their fish kept in the sheet.
        {",",
         "45\t1000\n\n-\t500\n50\t0\n55\tabc\n60\t-3\n65\n",
         Z::Gebietsschema,
         K,
         false,
         {{Ok(45), Ok(1000)},
          {{0, B::KeineZahl, "Länge ist keine Zahl"}, Ok(500)},
          {Ok(50), {0, B::NichtPositiv, "Gewicht ist nicht größer als 0"}},
          {Ok(55), {0, B::KeineZahl, "Gewicht ist keine Zahl"}},
          {Ok(60), {-3, B::NichtPositiv, "Gewicht ist nicht größer als 0"}},
          {Ok(65), {0, B::Leer, "Gewicht fehlt"}}}},
        // More columns: the header names the two to read. A date elsewhere proves nothing, and
        // a line with neither length nor weight is no fish.
        {",",
         "Nr\tDatum\tTL (cm)\tMasse [g]\n1\t12.05.2024\t45,5\t1.250\n2\t13.05.2024\n",
         Z::KommaBelegt,
         K,
         true,
         {{Ok(45.5), Ok(1250)}}},
        {",", "GEWICHT;LÄNGE\n1250;45\n", Z::Gebietsschema, K, true, {{Ok(45), Ok(1250)}}},
        // A header that names neither: the first two columns.
        {",", "Fisch Art\n30 400 7\n", Z::Gebietsschema, K, true, {{Ok(30), Ok(400)}}},
        {",", "", Z::Gebietsschema, K, false, {}},
        // A Calc block without its header: the running number and the date are passed over, and
        // "k.A." leaves its fish out with a note.
        {".",
         "1\t45,5\t1.250\t12.05.2024\n2\t38\tk.A.\t12.05.2024\n3\t52,5\t2.100\t13.05.2024\n",
         Z::KommaBelegt,
         K,
         false,
         {{Ok(45.5), Ok(1250)},
          {Ok(38), {0, B::KeineZahl, "Gewicht ist keine Zahl"}},
          {Ok(52.5), Ok(2100)}},
         "Gelesen: 2 Fische, 1 ausgelassen, Spalte 1 übergangen (laufende Nummer), Spalte 2 als "
         "Länge in cm, Spalte 3 als Gewicht in g, Spalte 4 übergangen (Datum), Spalten durch "
         "Tabulator getrennt, Dezimalkomma wie in „45,5“"},
        // Header words beyond the plain ones: the first two columns are not read.
        {",",
         "Nr\tTotallänge\tGewicht\n7\t45\t1200\n9\t50\t1500\n",
         Z::Gebietsschema,
         K,
         true,
         {{Ok(45), Ok(1200)}, {Ok(50), Ok(1500)}},
         "Gelesen: 2 Fische, Spalte 1 übergangen (laut Kopfzeile), Spalte 2 als Länge in cm, "
         "Spalte 3 als Gewicht in g, Kopfzeile übersprungen, Spalten durch Tabulator getrennt"},
        // An English CSV file: commas separate, the point is the decimal mark.
        {",",
         "length,weight\r\n24.5,168\r\n30.1,290\r\n",
         Z::PunktBelegt,
         P,
         true,
         {{Ok(24.5), Ok(168)}, {Ok(30.1), Ok(290)}},
         "Gelesen: 2 Fische, Spalte 1 als Länge in cm, Spalte 2 als Gewicht in g, Kopfzeile "
         "übersprungen, Spalten durch Komma getrennt, Dezimalpunkt wie in „24.5“"},
        // Whole numbers counting up by one are measures where they cannot be a running number:
        // with one other column, or not first.
        {",",
         "30\t800\n31\t801\n",
         Z::Gebietsschema,
         K,
         false,
         {{Ok(30), Ok(800)}, {Ok(31), Ok(801)}}},
        {",",
         "40\t800\t7\n41,5\t801\t8\n",
         Z::KommaBelegt,
         K,
         false,
         {{Ok(40), Ok(800)}, {Ok(41.5), Ok(801)}}},
        // Without a header, with an ISO date and a running number.
        {",",
         "1,24.5,168,2024-05-12\n2,30.1,290,2024-05-13\n",
         Z::PunktBelegt,
         P,
         false,
         {{Ok(24.5), Ok(168)}, {Ok(30.1), Ok(290)}}},
        // RFC 4180: quoted cells with commas and doubled quotes; a unit after the header word.
        {".",
         "\"Länge, cm\",\"Gewicht \"\"g\"\"\"\n\"45,5\",\"1.250\"\n\"30,5\",400\n",
         Z::KommaBelegt,
         K,
         true,
         {{Ok(45.5), Ok(1250)}, {Ok(30.5), Ok(400)}},
         "Gelesen: 2 Fische, Spalte 1 als Länge in cm, Spalte 2 als Gewicht in g, Kopfzeile "
         "übersprungen, Spalten durch Komma getrennt, Dezimalkomma wie in „45,5“"},
        // German decimals alone are one cell each: a comma in every line does not separate.
        {".",
         "24,5\n30,25\n",
         Z::KommaBelegt,
         K,
         false,
         {{Ok(24.5), {0, B::Leer, "Gewicht fehlt"}}, {Ok(30.25), {0, B::Leer, "Gewicht fehlt"}}}},
        // Units in the header: the column is converted into cm and g, and the line says so.
        {",",
         "Länge (mm);Gewicht [kg]\n455;1,25\n",
         Z::KommaBelegt,
         K,
         true,
         {{Ok(45.5), Ok(1250)}},
         "Gelesen: 1 Fisch, Spalte 1 als Länge in mm, umgerechnet in cm, Spalte 2 als Gewicht in "
         "kg, umgerechnet in g, Kopfzeile übersprungen, Spalten durch Semikolon getrennt, "
         "Dezimalkomma wie in „1,25“"},
        // A unit in a cell is read with it: such a line is a fish, not a header; a unit of the
        // other measure is marked.
        {",",
         "45 cm\t1200 g\n450 mm\t1,2 kg\n45 g\t1200\n",
         Z::KommaBelegt,
         K,
         false,
         {{Ok(45), Ok(1200)},
          {Ok(45), Ok(1200)},
          {{0, B::KeineZahl, "Länge mit der Einheit „g“"}, Ok(1200)}}},
        {".",
         "45 cm 1200 g\n50 cm   1.5 kg\n",
         Z::PunktBelegt,
         P,
         false,
         {{Ok(45), Ok(1200)}, {Ok(50), Ok(1500)}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE("separator \"" + std::string(fall.trenner) + "\", block \"" + fall.block +
                     "\"");
        Vergleiche(LiesBlock(fall.block, fall.trenner), fall);
    }
}

// The other way is the user's choice: nothing is a guess then, and a cell that proved the first
// mark now reads only that way. Twice gives the first reading back, without its guesses.
TEST(Einfuegen, ReadsTheWholeBlockTheOtherWay) {
    using Z = Zeichengrund;
    constexpr auto K = Dezimalzeichen::Komma;
    constexpr auto P = Dezimalzeichen::Punkt;
    for (const std::string& trenner : Dezimaltrenner) {
        SCOPED_TRACE("separator \"" + trenner + "\"");
        const auto anders = [&trenner](std::string_view text, Dezimalzeichen zeichen) {
            return LiesBlock(text, trenner, Messgroesse::Laenge, zeichen);
        };
        const char* deutsch = "45,5\t1.250\n30\t1.250";
        EXPECT_EQ(LiesBlock(deutsch, trenner).zeichen, K);
        Vergleiche(anders(deutsch, P),
                   {trenner,
                    "",
                    Z::Gewaehlt,
                    P,
                    false,
                    {{{0, B::AnderesZeichen, "Länge nur mit Dezimalkomma lesbar"}, Ok(1.25)},
                     {Ok(30), Ok(1.25)}}});
        Vergleiche(
            anders(deutsch, K),
            {trenner, "", Z::Gewaehlt, K, false, {{Ok(45.5), Ok(1250)}, {Ok(30), Ok(1250)}}});

        const char* geraten = "Länge\tGewicht\n30\t1,250";
        const Dezimalzeichen andersrum = Anderes(LiesBlock(geraten, trenner).zeichen);
        Vergleiche(anders(geraten, andersrum), {trenner,
                                                "",
                                                Z::Gewaehlt,
                                                andersrum,
                                                true,
                                                {{Ok(30), Ok(andersrum == P ? 1250 : 1.25)}}});
    }
}

} // namespace
} // namespace taxelwert
