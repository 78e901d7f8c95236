// The sample sheet's state and the operations a front end calls, one per event: a cell typed, a
// block pasted at a cell, the last block read the other way, a column converted to cm or g, a
// range emptied, a species chosen, the sheet cleared, and the undo and redo of every change to
// the fish. After each, the results of the rows it touched are computed again, then the summary
// with the sample's new line; nothing else is, so that one typed cell among ten thousand fish
// costs a summary, not a sheet. A fish's Kn is computed when asked for, and so is the sentence of
// its place on the band, which only a row shown needs.
//
// A typed cell is read with the sheet's decimal mark: that of its last pasted block, or before
// any, the locale's; a typed cell the other mark would read differently is marked all the same.
// The sheet says how its last block was read, and which mark a typed cell is read with.
//
// Typing into one cell is one step of the history until the front end says the cell was left, or
// any other operation comes. The history is bounded in memory (VerlaufGrenze), its oldest steps
// dropped first. A table over the sheet can follow its rows through a Zeilenbeobachter.
#pragma once

#include "stichprobe/Einfuegen.h"
#include "stichprobe/Einheiten.h"
#include "stichprobe/Stichprobenstatistik.h"
#include "stichprobe/Stichprobentabelle.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// The bytes of rows the undo history may hold, estimated (Stichprobe::VerlaufBytes). A step that
// replaces the whole sheet holds its rows once, with their results: about 424 bytes a fish on a
// 64-bit desktop, 42 MB at 100,000 fish, less in the page's 32-bit WebAssembly. The bound keeps
// at least two such steps at 100,000 fish (a sheet cleared and a new block pasted, both undone)
// and some thirty at the 10,000 fish of a large real sample, while the sheet and its history stay
// within what a phone's browser gives a page. A typed cell costs a few hundred bytes.
inline constexpr std::size_t VerlaufGrenze = std::size_t{128} << 20;

// A change to the sheet's rows as a table over it sees it: rows [von, von + alt) become neu rows.
// Rows are only ever added or removed at the end, so a change of their number reaches the last
// row.
struct Zeilenwechsel {
    std::size_t von = 0, alt = 0, neu = 0;
    // After the change, every row's cells from this column on may have changed too: from Kn on
    // when the sample's line moved, from Abweichung on for another species.
    std::optional<Spalte> jedeZeileAb;
};

// Told before and after every change to the rows or their figures, so that a table can bracket
// the change: before, the sheet still holds its old rows; after, the new rows and figures.
class Zeilenbeobachter {
  public:
    virtual void VorWechsel(const Zeilenwechsel& wechsel) = 0;
    virtual void NachWechsel(const Zeilenwechsel& wechsel) = 0;

  protected:
    ~Zeilenbeobachter() = default;
};

class Stichprobe {
  public:
    // verlaufGrenze: the bytes of rows the undo history may hold; tests set a small one.
    explicit Stichprobe(std::string dezimaltrenner, std::size_t verlaufGrenze = VerlaufGrenze);

    // A name that is no species gives none: no place on the band and no units note.
    void WaehleFischart(std::string_view fischart);
    // The cell of a typed column; a row at or past the end adds rows up to it. Consecutive calls
    // for the same cell change it within one step of the history, until SchliesseEingabe or any
    // other operation; a cell typed back to what it was before leaves no step.
    void SetzeZelle(std::size_t zeile, Messgroesse groesse, std::string_view text);
    // The cell being typed into was left: the next SetzeZelle starts a step of its own.
    void SchliesseEingabe() { eingabe_.reset(); }
    // A cell's whole new text, as a desktop's editor hands it over when it closes: a step of its
    // own, whatever was typed before or comes after.
    void TrageEin(std::size_t zeile, Messgroesse groesse, std::string_view text) {
        SchliesseEingabe();
        SetzeZelle(zeile, groesse, text);
        SchliesseEingabe();
    }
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
    // false when there is nothing to undo or redo. A step holds the rows it replaced and their
    // results, so that neither undo nor redo computes a row again unless the species changed.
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
    // The row's results, the sentence of its place on the band written when first asked for.
    const Fischergebnis& Ergebnis(std::size_t zeile) const;
    // The same without that sentence (an empty satz where it was not yet asked for): what a
    // front end that goes through every row asks, so that it writes no sentence it does not show.
    const Fischergebnis& ErgebnisOhneSatz(std::size_t zeile) const { return ergebnisse_[zeile]; }
    // The fish's Kn against the sample's line; none without a line or for a fish left out.
    // Computed when asked, so that a change costs the summary and not every fish's Kn.
    std::optional<double> KnDes(std::size_t zeile) const;
    const Zusammenfassung& Summe() const { return zusammenfassung_; }
    Einheitenhinweis Einheiten() const;
    // Whether any row holds a cell with text: what a front end asks before the sheet is closed.
    bool HatFische() const;
    const std::string& Dezimaltrenner() const { return dezimaltrenner_; }
    // The estimated bytes of rows the undo and redo steps hold; above verlaufGrenze only while
    // the one step last made, undone or redone holds more alone.
    std::size_t VerlaufBytes() const { return verlaufBytes_; }
    // The table told of every change from now on; nullptr for none.
    void Beobachte(Zeilenbeobachter* beobachter) { beobachter_ = beobachter; }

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
    // One step of the history: the rows that stood at [von, von + jetzt) before the step was
    // made (or after it, while it waits to be redone), their results as computed at stand, and
    // the sheet's reading then. Undo and redo exchange them with the sheet's, copying nothing.
    struct Aenderung {
        std::size_t von, jetzt;
        std::vector<Fischzeile> zeilen;
        std::vector<Fischergebnis> ergebnisse;
        std::uint64_t stand;
        Lesart lesart;
        std::size_t bytes; // as VerlaufBytes counts them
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
    // Exchanges rows [von, von + alt) with zeilen and their results with ergebnisse, which then
    // hold the rows that left; the entering rows are computed unless their results still hold.
    // Then the summary, with the table told before and after.
    void Tausche(std::size_t von, std::size_t alt, std::vector<Fischzeile>& zeilen,
                 std::vector<Fischergebnis>& ergebnisse, bool ergebnisseGelten);
    // Takes the last step from one stack, exchanges its rows with the sheet's and puts it on the
    // other.
    bool Verschiebe(std::deque<Aenderung>& von, std::deque<Aenderung>& nach);
    // Drops the oldest steps while the history holds more than its bound, never neueste.
    void Begrenze(const Aenderung& neueste);
    // Every row's results again, as the species changed: the results the history holds are
    // stale from now on.
    void RechneAlleNeu();
    // The sheet StelleWieder read, with its table and its bound kept.
    void Uebernimm(Stichprobe&& neu);
    std::vector<Fischzeile> ZeilenAus(std::size_t zeile, const EingefuegterBlock& block) const;
    void RechneNeu(std::size_t von, std::size_t bis);
    // true when a fish's Kn or whether far fish are marked changed.
    bool RechneSummeNeu();

    std::string dezimaltrenner_;
    std::string fischart_;
    Lesart lesart_;
    std::vector<Fischzeile> fische_;
    // Mutable for the sentences of the places, written when a row's are first asked for.
    mutable std::vector<Fischergebnis> ergebnisse_;
    Zusammenfassung zusammenfassung_;
    std::deque<Aenderung> rueckgaengig_, wiederholen_;
    std::size_t verlaufGrenze_;
    std::size_t verlaufBytes_ = 0;
    std::uint64_t stand_ = 0; // counts the changes of species: a step's results hold at its own
    // The cell whose typing the last step still takes.
    std::optional<std::pair<std::size_t, Messgroesse>> eingabe_;
    Zeilenbeobachter* beobachter_ = nullptr;
    std::optional<LetzterBlock> letzterBlock_;
};

// Whether text is well-formed UTF-8, as every text the sheet keeps is: no stray or missing
// continuation byte, no overlong form, no surrogate and nothing beyond U+10FFFF.
bool IstUtf8(std::string_view text);

} // namespace taxelwert
