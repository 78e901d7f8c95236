// Reading a block pasted from a spreadsheet into the sample sheet: lines of cells, a header line
// skipped, the length and weight columns picked, and every cell read as a number by the block's
// decimal mark. Nothing is guessed silently: a cell that is not read plainly carries its finding
// and a short German note. Nothing here reads the process locale; the caller hands in the decimal
// separator, as to every conversion of the core.
#pragma once

#include <cstddef>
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
    KeineZahl,      // no number with either mark
    AnderesZeichen, // a number only with the decimal mark the block does not have
    NichtPositiv,   // a number, but not above 0
};

// Whether a cell's value counts; a fish with a cell that does not is left out of every figure.
constexpr bool Zaehlt(Zellbefund befund) {
    return befund == Zellbefund::Gelesen || befund == Zellbefund::Geraten;
}

struct Zelle {
    std::string text; // as pasted, without the blanks and quotes around it
    double wert = 0;  // as read; 0 where no number could be read
    Zellbefund befund = Zellbefund::Leer;
    std::string hinweis; // empty for Gelesen: "gelesen als 1250 g – oder 1,25?"
    double anders = 0;   // for Geraten: the number the other decimal mark stands for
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

struct EingefuegterBlock {
    std::vector<Fischzeile> fische; // one per line with a length or a weight, header aside
    bool kopfzeile = false;         // the first line had no number and was skipped
    std::size_t spalteLaenge = 0, spalteGewicht = 1;
    Dezimalzeichen zeichen = Dezimalzeichen::Punkt;
    Zeichengrund grund = Zeichengrund::Gebietsschema;
};

// Lines end in LF, CRLF or CR. Cells are split by tabs if the block has any, else by semicolons
// if it has any, else by runs of spaces. A first line in which no cell is a number is a header:
// if it names both length and weight (texte::KopfLaenge, texte::KopfGewicht), those columns are
// read, otherwise the first two. dezimaltrenner: the locale's, for the guess and the notes.
EingefuegterBlock LiesBlock(std::string_view text, std::string_view dezimaltrenner);

// The same block with the other decimal mark, as the user chose it: no cell is a guess then.
EingefuegterBlock AndersGelesen(const EingefuegterBlock& block, std::string_view dezimaltrenner);

// One cell with the given decimal mark; geraten when that mark is only the locale's guess, so
// that a cell the other mark reads differently is marked. The numbers in the notes are written
// with dezimaltrenner.
Zelle LiesZelle(std::string_view text, Messgroesse groesse, Dezimalzeichen zeichen, bool geraten,
                std::string_view dezimaltrenner);

// A cell read as a number above 0 that the other decimal mark would read as anders: marked as a
// guess, with its note written with dezimaltrenner.
void MarkiereGeraten(Zelle& zelle, double anders, Messgroesse groesse,
                     std::string_view dezimaltrenner);

// A cell of a column measured in mm (lengths) or kg (weights) in the sheet's cm or g: its number
// converted, written again with the block's decimal mark, and read again. A guess stays one, about
// the converted numbers; a cell without a number stays as it is.
Zelle RechneUm(const Zelle& zelle, Messgroesse groesse, Dezimalzeichen zeichen,
               std::string_view dezimaltrenner);

// The mark the locale's separator stands for: ',' for the comma, anything else for the point.
Dezimalzeichen ZeichenDesGebietsschemas(std::string_view dezimaltrenner);

} // namespace taxelwert
