// The sheet keeps its changes as rows replaced: each operation replaces a run of rows by new
// ones, and a step of the history keeps the rows it replaced with their results. Undo exchanges
// them with the sheet's, and the step then keeps the rows to redo; so neither copies a row nor
// computes one again. A typed cell replaces one row, a paste the rows it covers, a converted
// column the run from its first to its last changed cell, a cleared sheet all of them; no
// operation copies the rows it does not touch.
#include "stichprobe/Stichprobe.h"

#include "Texte.h"
#include "fisch/Fischarten.h"
#include "stichprobe/Stichprobentext.h"
#include "zahlen/Zahlentext.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

namespace taxelwert {
namespace {

Zelle& ZelleDer(Fischzeile& fisch, Messgroesse groesse) {
    return groesse == Messgroesse::Laenge ? fisch.laenge : fisch.gewicht;
}

const Zelle& ZelleDer(const Fischzeile& fisch, Messgroesse groesse) {
    return groesse == Messgroesse::Laenge ? fisch.laenge : fisch.gewicht;
}

// The table's K and Kn are the summary's figures, with as many decimals.
static_assert(SpalteZu(Spalte::K).stellen == StellenK && SpalteZu(Spalte::Kn).stellen == StellenK);

std::ptrdiff_t Stelle(std::size_t zeile) {
    return static_cast<std::ptrdiff_t>(zeile);
}

} // namespace

Stichprobe::Stichprobe(std::string dezimaltrenner, std::size_t verlaufGrenze)
    : dezimaltrenner_(std::move(dezimaltrenner)), lesart_{ZeichenDesGebietsschemas(dezimaltrenner_),
                                                          true},
      verlaufGrenze_(verlaufGrenze) {}

void Stichprobe::WaehleFischart(std::string_view fischart) {
    eingabe_.reset();
    fischart_ = ReferenzK(fischart) ? std::string(fischart) : std::string();
    RechneAlleNeu();
}

void Stichprobe::RechneAlleNeu() {
    ++stand_;
    const Zeilenwechsel wechsel{0, 0, 0, Spalte::Abweichung};
    if (beobachter_) {
        beobachter_->VorWechsel(wechsel);
    }
    RechneNeu(0, fische_.size());
    if (beobachter_) {
        beobachter_->NachWechsel(wechsel);
    }
}

void Stichprobe::SetzeZelle(std::size_t zeile, Messgroesse groesse, std::string_view text) {
    // A typed cell is always checked against the other mark: "28.4" typed into a sheet read with
    // the comma is marked, not silently left out or read as 284.
    Zelle zelle = LiesZelle(text, groesse, lesart_.zeichen, true);
    const bool weiter = eingabe_ == std::pair(zeile, groesse) && !rueckgaengig_.empty();
    if (zeile < fische_.size()) {
        if (ZelleDer(fische_[zeile], groesse) == zelle) {
            return;
        }
        Fischzeile fisch = fische_[zeile];
        ZelleDer(fisch, groesse) = std::move(zelle);
        if (!weiter) {
            Aendere(zeile, 1, {std::move(fisch)}, lesart_);
            eingabe_ = {zeile, groesse};
            return;
        }
        // The last step already holds the row as it was before the first key.
        std::vector<Fischzeile> zeilen{std::move(fisch)};
        std::vector<Fischergebnis> ergebnisse;
        Tausche(zeile, 1, zeilen, ergebnisse, false);
        const Aenderung& letzte = rueckgaengig_.back();
        if (letzte.jetzt == 1 && letzte.zeilen.size() == 1 && letzte.zeilen[0] == fische_[zeile]) {
            verlaufBytes_ -= letzte.bytes;
            rueckgaengig_.pop_back();
            eingabe_.reset();
        }
        return;
    }
    std::vector<Fischzeile> neu(zeile + 1 - fische_.size());
    for (Fischzeile& fisch : neu) {
        fisch.laenge = LiesZelle({}, Messgroesse::Laenge, lesart_.zeichen, false);
        fisch.gewicht = LiesZelle({}, Messgroesse::Gewicht, lesart_.zeichen, false);
    }
    ZelleDer(neu.back(), groesse) = std::move(zelle);
    Aendere(fische_.size(), 0, std::move(neu), lesart_);
    eingabe_ = {zeile, groesse};
}

void Stichprobe::FuegeEin(std::size_t zeile, Messgroesse groesse, std::string_view text) {
    eingabe_.reset();
    LetzterBlock letzter{std::min(zeile, fische_.size()), groesse, std::string(text),
                         LiesBlock(text, dezimaltrenner_, groesse), false};
    const EingefuegterBlock& block = letzter.block;
    auto bericht = std::make_shared<const std::string>(Lesebericht(block));
    if (block.fische.empty()) {
        // Nothing to read changes no fish, but the line says why.
        lesart_.bericht = std::move(bericht);
        letzterBlock_.reset();
        return;
    }
    letzter.zweifelhaft =
        block.grund == Zeichengrund::Gebietsschema &&
        std::any_of(block.fische.begin(), block.fische.end(), [](const Fischzeile& f) {
            return f.laenge.befund == Zellbefund::Geraten ||
                   f.gewicht.befund == Zellbefund::Geraten;
        });
    std::vector<Fischzeile> neu = ZeilenAus(letzter.zeile, block);
    const std::size_t alt = std::min(neu.size(), fische_.size() - letzter.zeile);
    Aendere(letzter.zeile, alt, std::move(neu),
            {block.zeichen, block.grund == Zeichengrund::Gebietsschema, std::move(bericht)});
    letzterBlock_ = std::move(letzter);
}

std::vector<Fischzeile> Stichprobe::ZeilenAus(std::size_t zeile,
                                              const EingefuegterBlock& block) const {
    if (!block.einspaltig) {
        return block.fische;
    }
    // A block of one column fills its measure; the other cell of each row stays as it was.
    std::vector<Fischzeile> neu;
    neu.reserve(block.fische.size());
    for (std::size_t i = 0; i < block.fische.size(); ++i) {
        Fischzeile fisch =
            zeile + i < fische_.size()
                ? fische_[zeile + i]
                : Fischzeile{LiesZelle({}, Messgroesse::Laenge, block.zeichen, false),
                             LiesZelle({}, Messgroesse::Gewicht, block.zeichen, false)};
        ZelleDer(fisch, *block.einspaltig) = ZelleDer(block.fische[i], *block.einspaltig);
        neu.push_back(std::move(fisch));
    }
    return neu;
}

bool Stichprobe::LiesAndersHerum() {
    eingabe_.reset();
    if (!KannAndersHerum()) {
        return false;
    }
    LetzterBlock letzter = std::move(*letzterBlock_);
    const std::size_t anzahl = letzter.block.fische.size();
    letzter.block =
        LiesBlock(letzter.text, dezimaltrenner_, letzter.groesse, Anderes(letzter.block.zeichen));
    // The other column of a one-column block is still as it was before the paste.
    std::vector<Fischzeile> neu = ZeilenAus(letzter.zeile, letzter.block);
    Aendere(letzter.zeile, anzahl, std::move(neu),
            {letzter.block.zeichen, false,
             std::make_shared<const std::string>(Lesebericht(letzter.block))});
    letzterBlock_ = std::move(letzter);
    return true;
}

void Stichprobe::RechneUm(Umrechnungsart art) {
    eingabe_.reset();
    // Only the run of rows that changes goes into the step, so that its undo costs those rows.
    std::vector<Fischzeile> geaendert;
    geaendert.reserve(fische_.size());
    std::size_t erste = fische_.size(), letzte = 0;
    for (std::size_t i = 0; i < fische_.size(); ++i) {
        Fischzeile fisch = fische_[i];
        switch (art) {
        case Umrechnungsart::Millimeter:
            fisch.laenge =
                taxelwert::RechneUm(fisch.laenge, Messgroesse::Laenge, Einheit::Millimeter);
            break;
        case Umrechnungsart::Kilogramm:
            fisch.gewicht =
                taxelwert::RechneUm(fisch.gewicht, Messgroesse::Gewicht, Einheit::Kilogramm);
            break;
        case Umrechnungsart::Milligramm:
            fisch.gewicht =
                taxelwert::RechneUm(fisch.gewicht, Messgroesse::Gewicht, Einheit::Milligramm);
            break;
        case Umrechnungsart::Tauschen:
            // Each text read again as the other measure: a unit of its own may now fit.
            fisch = {LiesZelle(fisch.gewicht.text, Messgroesse::Laenge, fisch.gewicht.zeichen,
                               fisch.gewicht.befund == Zellbefund::Geraten),
                     LiesZelle(fisch.laenge.text, Messgroesse::Gewicht, fisch.laenge.zeichen,
                               fisch.laenge.befund == Zellbefund::Geraten)};
            break;
        }
        if (fisch != fische_[i]) {
            erste = std::min(erste, i);
            letzte = i;
        }
        geaendert.push_back(std::move(fisch));
    }
    if (erste == fische_.size()) {
        return;
    }
    std::vector<Fischzeile> neu(std::make_move_iterator(geaendert.begin() + Stelle(erste)),
                                std::make_move_iterator(geaendert.begin() + Stelle(letzte + 1)));
    Aendere(erste, letzte + 1 - erste, std::move(neu), lesart_);
}

void Stichprobe::Loesche(std::size_t vonZeile, std::size_t bisZeile, Spalte vonSpalte,
                         Spalte bisSpalte) {
    eingabe_.reset();
    bisZeile = std::min(bisZeile, fische_.size());
    if (vonZeile >= bisZeile) {
        return;
    }
    std::vector<Fischzeile> neu(fische_.begin() + Stelle(vonZeile),
                                fische_.begin() + Stelle(bisZeile));
    bool geaendert = false;
    for (const Stichprobenspalte& s : Stichprobenspalten) {
        if (!s.groesse || s.spalte < vonSpalte || s.spalte > bisSpalte) {
            continue;
        }
        const Zelle leer = LiesZelle({}, *s.groesse, lesart_.zeichen, false);
        for (Fischzeile& fisch : neu) {
            Zelle& zelle = ZelleDer(fisch, *s.groesse);
            geaendert = geaendert || zelle != leer;
            zelle = leer;
        }
    }
    if (geaendert) {
        Aendere(vonZeile, bisZeile - vonZeile, std::move(neu), lesart_);
    }
}

void Stichprobe::Leere() {
    eingabe_.reset();
    if (!fische_.empty()) {
        Aendere(0, fische_.size(), {}, {ZeichenDesGebietsschemas(dezimaltrenner_), true});
    }
}

bool Stichprobe::Rueckgaengig() {
    return Verschiebe(rueckgaengig_, wiederholen_);
}

bool Stichprobe::Wiederholen() {
    return Verschiebe(wiederholen_, rueckgaengig_);
}

namespace {

// What the notes of a row's two cells and the sentence on its place on the band take on the
// heap, about; their length is not counted row by row, as the texts of a cell are.
constexpr std::size_t Textzuschlag = 128;

std::size_t Bytes(const std::vector<Fischzeile>& zeilen) {
    std::size_t bytes = zeilen.size() * (sizeof(Fischzeile) + sizeof(Fischergebnis) + Textzuschlag);
    for (const Fischzeile& fisch : zeilen) {
        bytes += fisch.laenge.text.size() + fisch.gewicht.text.size();
    }
    return bytes;
}

} // namespace

bool Stichprobe::Verschiebe(std::deque<Aenderung>& von, std::deque<Aenderung>& nach) {
    eingabe_.reset();
    if (von.empty()) {
        return false;
    }
    Aenderung a = std::move(von.back());
    von.pop_back();
    const std::size_t jetzt = a.zeilen.size();
    Tausche(a.von, a.jetzt, a.zeilen, a.ergebnisse, a.stand == stand_);
    a.jetzt = jetzt;
    a.stand = stand_;
    std::swap(a.lesart, lesart_);
    letzterBlock_.reset();
    verlaufBytes_ -= a.bytes;
    a.bytes = Bytes(a.zeilen);
    verlaufBytes_ += a.bytes;
    nach.push_back(std::move(a));
    Begrenze(nach.back());
    return true;
}

void Stichprobe::Aendere(std::size_t von, std::size_t alt, std::vector<Fischzeile> neu,
                         Lesart lesart) {
    const std::size_t jetzt = neu.size();
    std::vector<Fischergebnis> ergebnisse;
    Tausche(von, alt, neu, ergebnisse, false);
    Aenderung a{von, jetzt, std::move(neu), std::move(ergebnisse), stand_, lesart_, 0};
    a.bytes = Bytes(a.zeilen);
    lesart_ = lesart;
    letzterBlock_.reset();
    eingabe_.reset();
    for (const Aenderung& weg : wiederholen_) {
        verlaufBytes_ -= weg.bytes;
    }
    wiederholen_.clear();
    verlaufBytes_ += a.bytes;
    rueckgaengig_.push_back(std::move(a));
    Begrenze(rueckgaengig_.back());
}

void Stichprobe::Begrenze(const Aenderung& neueste) {
    while (verlaufBytes_ > verlaufGrenze_) {
        // The oldest change first, then the redo farthest from the sheet as it is.
        std::deque<Aenderung>* stapel = nullptr;
        if (!rueckgaengig_.empty() && &rueckgaengig_.front() != &neueste) {
            stapel = &rueckgaengig_;
        } else if (!wiederholen_.empty() && &wiederholen_.front() != &neueste) {
            stapel = &wiederholen_;
        } else {
            return;
        }
        verlaufBytes_ -= stapel->front().bytes;
        stapel->pop_front();
    }
}

void Stichprobe::Tausche(std::size_t von, std::size_t alt, std::vector<Fischzeile>& zeilen,
                         std::vector<Fischergebnis>& ergebnisse, bool ergebnisseGelten) {
    const std::size_t neu = zeilen.size();
    Zeilenwechsel wechsel{von, alt, neu, std::nullopt};
    if (beobachter_) {
        beobachter_->VorWechsel(wechsel);
    }
    ergebnisse.resize(neu);
    const auto anfang = [von](auto& v) { return v.begin() + Stelle(von); };
    if (von == 0 && alt == fische_.size()) {
        // The whole sheet, as a cleared sheet or a converted column has it: the vectors change
        // hands.
        fische_.swap(zeilen);
        ergebnisse_.swap(ergebnisse);
    } else if (alt == neu) {
        std::swap_ranges(zeilen.begin(), zeilen.end(), anfang(fische_));
        std::swap_ranges(ergebnisse.begin(), ergebnisse.end(), anfang(ergebnisse_));
    } else {
        const auto tausche = [&](auto& blatt, auto& teil) {
            std::remove_reference_t<decltype(teil)> weg(
                std::make_move_iterator(anfang(blatt)),
                std::make_move_iterator(anfang(blatt) + Stelle(alt)));
            blatt.erase(anfang(blatt), anfang(blatt) + Stelle(alt));
            blatt.insert(anfang(blatt), std::make_move_iterator(teil.begin()),
                         std::make_move_iterator(teil.end()));
            teil = std::move(weg);
        };
        tausche(fische_, zeilen);
        tausche(ergebnisse_, ergebnisse);
    }
    if (!ergebnisseGelten) {
        for (std::size_t i = von; i < von + neu; ++i) {
            ergebnisse_[i] = WerteFischAus(fische_[i], fischart_, dezimaltrenner_, false);
        }
    }
    if (RechneSummeNeu()) {
        wechsel.jedeZeileAb = Spalte::Kn;
    }
    if (beobachter_) {
        beobachter_->NachWechsel(wechsel);
    }
}

void Stichprobe::Uebernimm(Stichprobe&& neu) {
    const Zeilenwechsel wechsel{0, fische_.size(), neu.fische_.size(), Spalte::Laenge};
    Zeilenbeobachter* const beobachter = beobachter_;
    const std::size_t grenze = verlaufGrenze_;
    if (beobachter) {
        beobachter->VorWechsel(wechsel);
    }
    *this = std::move(neu);
    beobachter_ = beobachter;
    verlaufGrenze_ = grenze;
    if (beobachter) {
        beobachter->NachWechsel(wechsel);
    }
}

void Stichprobe::RechneNeu(std::size_t von, std::size_t bis) {
    for (std::size_t i = von; i < bis; ++i) {
        ergebnisse_[i] = WerteFischAus(fische_[i], fischart_, dezimaltrenner_, false);
    }
    RechneSummeNeu();
}

bool Stichprobe::RechneSummeNeu() {
    const bool fernVorher = zusammenfassung_.n >= KnFernAb;
    const std::optional<Laengengewicht> vorher = zusammenfassung_.linie;
    zusammenfassung_ = FasseZusammen(fische_, ergebnisse_);
    // A fish's Kn depends on its own row and the line alone: the rows changed are told anyway,
    // every other one only changed with the line.
    const std::optional<Laengengewicht>& linie = zusammenfassung_.linie;
    const bool linieGleich = vorher.has_value() == linie.has_value() &&
                             (!linie || (vorher->log10a == linie->log10a && vorher->b == linie->b));
    return fernVorher != (zusammenfassung_.n >= KnFernAb) || !linieGleich;
}

const Fischergebnis& Stichprobe::Ergebnis(std::size_t zeile) const {
    Fischergebnis& e = ergebnisse_[zeile];
    if (e.lage && e.lage->satz.empty()) {
        if (const std::optional<double> referenz = ReferenzK(fischart_)) {
            e.lage->satz = BestimmeLage(e.k, *referenz, fischart_, dezimaltrenner_).satz;
        }
    }
    return e;
}

std::optional<double> Stichprobe::KnDes(std::size_t zeile) const {
    const Fischergebnis& e = ergebnisse_[zeile];
    const std::optional<Laengengewicht>& linie = zusammenfassung_.linie;
    if (!linie || e.ausgelassen) {
        return std::nullopt;
    }
    const double kn = Kn(e.laenge, e.gewicht, *linie);
    return std::isnan(kn) ? std::nullopt : std::optional(kn);
}

Einheitenhinweis Stichprobe::Einheiten() const {
    return PruefeEinheiten(zusammenfassung_, ergebnisse_, fischart_);
}

const std::string& Stichprobe::Lesezeile() const {
    static const std::string keine;
    return lesart_.bericht ? *lesart_.bericht : keine;
}

std::string Stichprobe::Zeichenzeile() const {
    return std::string(texte::LeseGetippt) +
           std::string(texte::LeseDezimal[static_cast<std::size_t>(lesart_.zeichen)]);
}

std::string Stichprobe::Zellhinweis(std::size_t zeile, Messgroesse groesse) const {
    return taxelwert::Zellhinweis(ZelleDer(fische_[zeile], groesse), groesse, dezimaltrenner_);
}

bool Stichprobe::HatFische() const {
    return std::any_of(fische_.begin(), fische_.end(), [](const Fischzeile& f) {
        return !f.laenge.text.empty() || !f.gewicht.text.empty();
    });
}

std::string Stichprobe::Zelltext(std::size_t zeile, Spalte spalte, Zweck zweck) const {
    const Fischzeile& fisch = fische_[zeile];
    const Fischergebnis& e = ergebnisse_[zeile];
    const Stichprobenspalte& s = SpalteZu(spalte);
    if (s.groesse) {
        const Zelle& zelle = ZelleDer(fisch, *s.groesse);
        if (zweck == Zweck::Anzeige) {
            return zelle.text;
        }
        if (Zaehlt(zelle.befund)) {
            return ZahlAlsText(AufFuenfzehnStellen(zelle.wert), dezimaltrenner_);
        }
        if (zelle.befund == Zellbefund::Leer) {
            return {};
        }
        // A cell that was not read goes out as the text it is, in marks that keep a spreadsheet
        // from taking "12.5" for a date or "0" for a number, and on one line.
        std::string text(texte::KopieUngelesen);
        for (const char c : zelle.text) {
            text += c == '\t' ? ' ' : c;
        }
        return text + std::string(texte::KopieUngelesenEnde);
    }
    // The copy-out's figures carry the ASCII minus, which a spreadsheet reads a number with.
    const std::string_view minus = zweck == Zweck::Kopie ? AsciiMinus : Minuszeichen;
    switch (spalte) {
    case Spalte::K:
        return e.ausgelassen ? std::string() : GerundetAlsText(e.k, s.stellen, dezimaltrenner_);
    case Spalte::Abweichung:
        if (!e.lage || !std::isfinite(e.lage->prozent)) {
            return {};
        }
        return GerundetAlsText(e.lage->prozent, s.stellen, dezimaltrenner_, minus) +
               (zweck == Zweck::Anzeige ? std::string(texte::StichprobeProzent) : std::string());
    case Spalte::Lage:
        if (!e.lage) {
            return {};
        }
        return std::string(texte::StichprobeLage[Lagenindex(e.lage->jenseits)]);
    case Spalte::Kn: {
        const std::optional<double> kn = KnDes(zeile);
        return kn ? GerundetAlsText(*kn, s.stellen, dezimaltrenner_) : std::string();
    }
    case Spalte::Hinweis: {
        if (IstLeer(fisch)) {
            return {};
        }
        std::string hinweis;
        const auto dazu = [&](std::string_view text) {
            if (!text.empty()) {
                hinweis += hinweis.empty() ? "" : texte::StichprobeHinweisTrenner;
                hinweis += text;
            }
        };
        dazu(Zellhinweis(zeile, Messgroesse::Laenge));
        dazu(Zellhinweis(zeile, Messgroesse::Gewicht));
        if (e.ausgelassen && hinweis.empty()) {
            dazu(texte::StichprobeAusgelassen[static_cast<std::size_t>(*e.ausgelassen)]);
        }
        const std::optional<double> kn = KnDes(zeile);
        if (kn && zusammenfassung_.n >= KnFernAb && (*kn > KnFern || *kn < 1 / KnFern)) {
            dazu(texte::StichprobeFernVonLinie);
        }
        return hinweis;
    }
    default:
        return {};
    }
}

} // namespace taxelwert
