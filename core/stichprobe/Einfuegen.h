// Reading a block pasted from a spreadsheet or a CSV file into the sample sheet: its column
// separator, its lines of cells, a header line skipped, the length and weight columns picked (by
// the header's words, else by what the columns hold), and every cell read as a number by the
// block's decimal mark, with a unit where the cell or its header names one. Nothing is guessed
// silently: a cell that is not read plainly carries its finding, whose German note is written
// when it is shown, and the block says how it was read (Lesebericht). Nothing here reads the
// process locale; the caller hands in the decimal separator, as to every conversion of the core.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taxelwert {

// A fish's two measures, in the order of the sheet's columns (and of texte::ZelleGroesse).
enum class Messgroesse { Laenge, Gewicht };

enum class Dezimalzeichen { Komma, Punkt };

// What decided a block's decimal mark, in the order the rules are tried.
enum class Zeichengrund {
    KommaBelegt,   // a cell shows a decimal comma; '.' may only group thousands
    PunktBelegt,   // none does, but a cell shows a decimal point; ',' may only group
    Gebietsschema, // neither: the locale's separator, a guess the ambiguous cells are marked with
    Gewaehlt,      // the user had the block read the other way
};

enum class Zellbefund {
    Gelesen,        // a number above 0
    Geraten,        // a number above 0 that the other decimal mark would read as another one
    Leer,           // nothing in the cell
    KeineZahl,      // no number with either mark, or one with a unit of the other measure
    AnderesZeichen, // a number only with the decimal mark the block does not have
    NichtPositiv,   // a number, but not above 0
};

// A unit a cell or a header names; the sheet's are cm and g (in the order of texte::Einheiten).
enum class Einheit { Keine, Millimeter, Zentimeter, Milligramm, Gramm, Kilogramm };

// Whether a cell's value counts; a fish with a cell that does not is left out of every figure.
constexpr bool Zaehlt(Zellbefund befund) {
    return befund == Zellbefund::Gelesen || befund == Zellbefund::Geraten;
}

// A cell keeps what its note is written from (Zellhinweis), not the note: the sheet writes it
// only for the cells it shows, in the decimal separator of the moment.
struct Zelle {
    std::string text; // as pasted or typed, without the blanks and quotes around it
    double wert = 0;  // as read, in cm or g; 0 where no number could be read
    Zellbefund befund = Zellbefund::Leer;
    Dezimalzeichen zeichen = Dezimalzeichen::Punkt; // the mark it was read with
    double anders = 0; // for Geraten: the number the other decimal mark stands for
    bool operator==(const Zelle&) const = default;
};

struct Fischzeile {
    Zelle laenge, gewicht;
    bool operator==(const Fischzeile&) const = default;
};

// A line with both cells empty holds no fish: it is neither counted nor left out.
inline bool IstLeer(const Fischzeile& fisch) {
    return fisch.laenge.befund == Zellbefund::Leer && fisch.gewicht.befund == Zellbefund::Leer;
}

// How a block's columns are separated (in the order of texte::LeseTrenner).
enum class Spaltentrenner { Tabulator, Semikolon, Komma, Leerzeichen };

// What each column of a block was taken for (the last four in the order of texte::LeseRolle).
enum class Spaltenrolle { Laenge, Gewicht, LaufendeNummer, Datum, LautKopf, Uebrig };

struct EingefuegterBlock {
    std::vector<Fischzeile> fische; // one per line with a length or a weight, header aside
    bool kopfzeile = false;         // the first line had no number and was skipped
    Spaltentrenner trenner = Spaltentrenner::Tabulator;
    std::vector<Spaltenrolle> spalten; // each column's role, left to right
    // The measure a block with a single column to read fills; none for a block of two.
    std::optional<Messgroesse> einspaltig;
    // The unit the header names for the length and the weight column; mm and kg are converted.
    std::array<Einheit, 2> kopfeinheit{};
    Dezimalzeichen zeichen = Dezimalzeichen::Punkt;
    Zeichengrund grund = Zeichengrund::Gebietsschema;
    std::string beleg; // for KommaBelegt and PunktBelegt: the first cell that shows the mark
};

// Lines end in LF, CRLF or CR. Cells are split by tabs if the block has any, else by semicolons
// if it has any, else by commas where every line has as many and they do not all read as one
// number each, else by runs of spaces; a cell in double quotes is read as RFC 4180 writes it.
// A first line in which no cell is a number is a header: its words (texte::Kopfwoerter) name the
// length and weight columns and those to pass over, with a unit where one follows the word.
// Without a header, or where it names neither, a first column of whole numbers counting up by one
// beside two more columns of numbers, a column of dates and one without any number are passed
// over, and the first two others are read. A
// block with one column to read fills einspaltig, unless its header names the other measure.
// dezimaltrenner: the locale's, for the guess; zeichen: the mark the user chose, if any.
EingefuegterBlock LiesBlock(std::string_view text, std::string_view dezimaltrenner,
                            Messgroesse einspaltig = Messgroesse::Laenge,
                            std::optional<Dezimalzeichen> zeichen = std::nullopt);

// One cell with the given decimal mark; geraten when that mark is only a guess, so that a cell
// the other mark reads differently is marked. A unit after the number (mm, cm, g, kg) is read
// with it (mm, cm, mg, g, kg), into cm or g.
Zelle LiesZelle(std::string_view text, Messgroesse groesse, Dezimalzeichen zeichen, bool geraten);

// A cell read as a number above 0 that the other decimal mark would read as anders.
void MarkiereGeraten(Zelle& zelle, double anders);

// A cell of a column measured in the unit von (mm for lengths, mg or kg for weights) in the
// sheet's cm or g: its number converted, written again with the mark it was read with, and read
// again. A guess stays one, about the converted numbers; a cell without a number, or with a unit
// of its own, stays as it is.
Zelle RechneUm(const Zelle& zelle, Messgroesse groesse, Einheit von);

// A cell's note, its numbers written with dezimaltrenner: empty for Gelesen, "gelesen als 1250 g
// – oder 1,25?" for a guess, "Gewicht fehlt" and the like for a cell that does not count.
std::string Zellhinweis(const Zelle& zelle, Messgroesse groesse, std::string_view dezimaltrenner);

// The line that says how a block was read: "Gelesen: 50 Fische, Spalte 2 als Länge in cm, …,
// Dezimalkomma wie in „45,5“"; a cell it names is quoted as it stands.
std::string Lesebericht(const EingefuegterBlock& block);

// The mark the locale's separator stands for: ',' for the comma, anything else for the point.
Dezimalzeichen ZeichenDesGebietsschemas(std::string_view dezimaltrenner);

constexpr Dezimalzeichen Anderes(Dezimalzeichen zeichen) {
    return zeichen == Dezimalzeichen::Komma ? Dezimalzeichen::Punkt : Dezimalzeichen::Komma;
}

} // namespace taxelwert
