// The sample sheet as text: the summary line by line, which the copy-out writes as cells and a
// screen reader reads as one text, and the copy-out of the whole sheet as tab-separated text for
// a spreadsheet. Every figure is written in the locale's form without grouping, unit or sign
// before a positive number, so that a spreadsheet in that locale reads it as a number, never as
// a date or a text; labels and notes begin with a letter, so that it reads them as text.
#pragma once

#include "stichprobe/Stichprobe.h"
#include "zahlen/Zahlentext.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace taxelwert {

struct Summenzeile {
    std::string bezeichnung;
    std::vector<std::string> werte; // the first the figure, the rest what it comes with
    bool operator==(const Summenzeile&) const = default;
};

// The species, the fish counted, left out by reason and read on a guess, K's figures, the fish by
// place on the band with their shares in percent, the length–weight line and K by 5-cm class,
// each group only where it has figures; a group of several figures per line after a line that
// heads them. minus: the sign of a negative figure.
std::vector<Summenzeile> Summenzeilen(const Stichprobe& stichprobe,
                                      std::string_view minus = Minuszeichen);

// The notes that stand at the top of the summary, before its figures: the units note if any.
std::vector<std::string> Summenhinweise(const Stichprobe& stichprobe);

// The sentences that say in words what the figures mean, after them: the line's, where there
// are fish.
std::vector<std::string> Summensaetze(const Stichprobe& stichprobe,
                                      std::string_view minus = Minuszeichen);

// The notes, then one line per Summenzeile, "Median K: 2,31", a further figure in brackets,
// "Unterhalb von −15 %: 2 (12,5)", then the sentences: what the summary says to a screen reader.
std::string Zusammenfassungstext(const Stichprobe& stichprobe);

// The columns' heads with their units, each fish that is not an empty line with its cells as
// Zweck::Kopie writes them, an empty line, the notes, the summary's lines as cells, an empty line
// and the sentences, every negative figure with the ASCII minus. Cells are joined by tabs, lines
// end in LF.
std::string KopiereAlles(const Stichprobe& stichprobe);

// A selection of the table as a spreadsheet takes it: the cells of rows [vonZeile, bisZeile) and
// columns [vonSpalte, bisSpalte] as Zweck::Kopie writes them, joined by tabs, each line ending in
// LF. A row past the sheet's end, like the table's empty last row, gives empty cells.
std::string KopiereBereich(const Stichprobe& stichprobe, std::size_t vonZeile, std::size_t bisZeile,
                           Spalte vonSpalte, Spalte bisSpalte);

} // namespace taxelwert
