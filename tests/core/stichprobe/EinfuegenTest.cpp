// Reading pasted blocks: one table of locale × block → the decimal mark and why, the header, and
// each fish's two cells as value, finding and note; and the block read the other way.
#include "stichprobe/Einfuegen.h"
#include "Dezimaltrenner.h"

#include <gtest/gtest.h>

#include <string>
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
};

void Vergleiche(const EingefuegterBlock& block, const Fall& fall) {
    EXPECT_EQ(block.grund, fall.grund);
    EXPECT_EQ(block.zeichen, fall.zeichen);
    EXPECT_EQ(block.kopfzeile, fall.kopfzeile);
    ASSERT_EQ(block.fische.size(), fall.fische.size());
    for (std::size_t i = 0; i < fall.fische.size(); ++i) {
        const std::pair<const Zelle&, const Soll&> zellen[] = {
            {block.fische[i].laenge, fall.fische[i].laenge},
            {block.fische[i].gewicht, fall.fische[i].gewicht}};
        for (const auto& [ist, soll] : zellen) {
            SCOPED_TRACE("fish " + std::to_string(i + 1) + ", cell \"" + ist.text + "\"");
            EXPECT_EQ(ist.wert, soll.wert);
            EXPECT_EQ(ist.befund, soll.befund);
            EXPECT_EQ(ist.hinweis, soll.hinweis);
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
        {",", "Fisch Nummer\n30 400 7\n", Z::Gebietsschema, K, true, {{Ok(30), Ok(400)}}},
        {",", "", Z::Gebietsschema, K, false, {}},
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
        const EingefuegterBlock deutsch = LiesBlock("45,5\t1.250\n30\t1.250", trenner);
        Vergleiche(AndersGelesen(deutsch, trenner),
                   {trenner,
                    "",
                    Z::Gewaehlt,
                    P,
                    false,
                    {{{0, B::AnderesZeichen, "Länge nur mit Dezimalkomma lesbar"}, Ok(1.25)},
                     {Ok(30), Ok(1.25)}}});
        Vergleiche(
            AndersGelesen(AndersGelesen(deutsch, trenner), trenner),
            {trenner, "", Z::Gewaehlt, K, false, {{Ok(45.5), Ok(1250)}, {Ok(30), Ok(1250)}}});

        const EingefuegterBlock geraten = LiesBlock("Länge\tGewicht\n30\t1,250", trenner);
        const double anders = trenner == "," ? 1250 : 1.25;
        Vergleiche(
            AndersGelesen(geraten, trenner),
            {trenner, "", Z::Gewaehlt, trenner == "," ? P : K, true, {{Ok(30), Ok(anders)}}});
    }
}

} // namespace
} // namespace taxelwert
