// The sample sheet's state and the operations a front end calls, one per event: a cell typed, a
// block pasted at a cell, the last block read the other way, a column converted to cm or g, a
// range emptied, a species chosen, the sheet cleared, and the undo and redo of every change to
// the fish. After each, the results of the rows it touched are computed again, then the summary
// and every fish's Kn against the sample's new line; nothing else is, so that one typed cell
// among ten thousand fish costs a summary, not a sheet.
//
// A typed cell is read with the sheet's decimal mark: that of its last pasted block, or before
// any, the locale's; a typed cell the other mark would read differently is marked all the same.
// The sheet says how its last block was read, and which mark a typed cell is read with.
#pragma once

#include "stichprobe/Einfuegen.h"
#include "stichprobe/Einheiten.h"
#include "stichprobe/Stichprobenstatistik.h"
#include "stichprobe/Stichprobentabelle.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taxelwert {

// A cell's text for the table, or for the copy-out, where every figure is a plain number a
// spreadsheet reads as one: no unit, no sign before a positive number, empty where there is none;
// a typed cell that was not read goes out as its text in quotation marks.
enum class Zweck { Anzeige, Kopie };

// Kn outside [1 ÷ KnFern, KnFern]: the fish lies far off the sample's line, likely a typing error.
// Only from KnFernAb fish in the figures on: in a smaller sample one such fish pulls the line so
// far that the others seem to lie off it.
inline constexpr double KnFern = 2;
inline constexpr std::size_t KnFernAb = 10;

class Stichprobe {
  public:
    explicit Stichprobe(std::string dezimaltrenner);

    // A name that is no species gives none: no place on the band and no units note.
    void WaehleFischart(std::string_view fischart);
    // The cell of a typed column; a row at or past the end adds rows up to it.
    void SetzeZelle(std::size_t zeile, Messgroesse groesse, std::string_view text);
    // A block pasted at a cell, over the rows from zeile on, adding rows as needed. A block of one
    // column fills the column pasted into; a block of two fills both, whichever was pasted into.
    void FuegeEin(std::size_t zeile, Messgroesse groesse, std::string_view text);
    // The last pasted block again with the other decimal mark, as long as nothing else changed
    // the fish since and its mark was a guess that left cells in doubt; false otherwise. Again
    // reads it the first way.
    bool LiesAndersHerum();
    // Whether LiesAndersHerum has a block to read: what a front end asks before it offers it.
    bool KannAndersHerum() const { return letzterBlock_ && letzterBlock_->zweifelhaft; }
    // A units note's mend: every cell of a column from mm to cm or from kg or mg to g, each by
    // the decimal mark it was read with, or the two columns swapped in every row.
    void RechneUm(Umrechnungsart art);
    // Empties the typed cells of rows [vonZeile, bisZeile) and columns [vonSpalte, bisSpalte].
    void Loesche(std::size_t vonZeile, std::size_t bisZeile, Spalte vonSpalte, Spalte bisSpalte);
    // No fish; the species stays.
    void Leere();
    // false when there is nothing to undo or redo.
    bool Rueckgaengig();
    bool Wiederholen();
    bool KannRueckgaengig() const { return !rueckgaengig_.empty(); }
    bool KannWiederholen() const { return !wiederholen_.empty(); }

    // How the last pasted block was read ("Gelesen: 50 Fische, …"); empty before any, or once
    // the sheet is cleared.
    const std::string& Lesezeile() const;
    // The decimal mark a typed cell is read with: "Getippte Zahlen: Dezimalkomma".
    std::string Zeichenzeile() const;
    // A typed cell's note, written now with the sheet's separator; empty for a plain number.
    std::string Zellhinweis(std::size_t zeile, Messgroesse groesse) const;

    const std::string& Fischart() const { return fischart_; }
    std::size_t Zeilen() const { return fische_.size(); }
    const Fischzeile& Fisch(std::size_t zeile) const { return fische_[zeile]; }
    const Fischergebnis& Ergebnis(std::size_t zeile) const { return ergebnisse_[zeile]; }
    // The fish's Kn against the sample's line; none without a line or for a fish left out.
    std::optional<double> KnDes(std::size_t zeile) const;
    const Zusammenfassung& Summe() const { return zusammenfassung_; }
    Einheitenhinweis Einheiten() const;
    // Whether any row holds a cell with text: what a front end asks before the sheet is closed.
    bool HatFische() const;
    const std::string& Dezimaltrenner() const { return dezimaltrenner_; }

    std::string Zelltext(std::size_t zeile, Spalte spalte, Zweck zweck = Zweck::Anzeige) const;

    // The sheet as a text to keep (Stichprobensicherung.cpp): its species, its reading and each
    // row's typed texts, each with the decimal mark it was read with; not its undo history.
    std::string Sichere() const;
    // A sheet from the text Sichere wrote, its notes written with this sheet's decimal separator,
    // without undo history. false, the sheet unchanged, for any text Sichere would not write.
    bool StelleWieder(std::string_view text);

  private:
    // How the sheet reads a typed cell, and what it says of its last block.
    struct Lesart {
        Dezimalzeichen zeichen;
        bool geraten;
        std::shared_ptr<const std::string> bericht = nullptr;
    };
    // Rows [von, von + alt.size()) became neu; and the sheet's reading before and after.
    struct Aenderung {
        std::size_t von;
        std::vector<Fischzeile> alt, neu;
        Lesart lesartAlt, lesartNeu;
    };
    struct LetzterBlock {
        std::size_t zeile;
        Messgroesse groesse; // the column pasted into
        std::string text;    // as pasted, to be read again the other way
        EingefuegterBlock block;
        bool zweifelhaft; // its mark was the locale's guess, and a cell reads otherwise with the
                          // other
    };

    // Replaces rows [von, von + alt) by neu as a change that can be undone.
    void Aendere(std::size_t von, std::size_t alt, std::vector<Fischzeile> neu, Lesart lesart);
    void Ersetze(std::size_t von, std::size_t alt, const std::vector<Fischzeile>& neu);
    // Takes the last change from one stack, puts it on the other and undoes or redoes it.
    bool Verschiebe(std::vector<Aenderung>& von, std::vector<Aenderung>& nach, bool vorwaerts);
    std::vector<Fischzeile> ZeilenAus(std::size_t zeile, const EingefuegterBlock& block) const;
    void RechneNeu(std::size_t von, std::size_t bis);
    void RechneSummeNeu();

    std::string dezimaltrenner_;
    std::string fischart_;
    Lesart lesart_;
    std::vector<Fischzeile> fische_;
    std::vector<Fischergebnis> ergebnisse_;
    std::vector<double> kn_; // NaN where there is none
    Zusammenfassung zusammenfassung_;
    std::vector<Aenderung> rueckgaengig_, wiederholen_;
    std::optional<LetzterBlock> letzterBlock_;
};

// Whether text is well-formed UTF-8, as every text the sheet keeps is: no stray or missing
// continuation byte, no overlong form, no surrogate and nothing beyond U+10FFFF.
bool IstUtf8(std::string_view text);

} // namespace taxelwert
