// The sheet keeps its changes as rows replaced: each operation replaces a run of rows by new
// ones, and a step of the history keeps the rows it replaced with their results. Undo exchanges
// them with the sheet's, and the step then keeps the rows to redo; so neither copies a row nor
// computes one again. A typed cell replaces one row, a paste the rows it covers, a converted
// column the run from its first to its last changed cell, a cleared sheet all of them; no
// operation copies the rows it does not touch.
#include "stichprobe/Stichprobe.h"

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
    Zelle zelle = LiesZelle(text, groesse, lesart_.zeichen, lesart_.geraten, dezimaltrenner_);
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
        fisch.laenge = LiesZelle({}, Messgroesse::Laenge, lesart_.zeichen, false, dezimaltrenner_);
        fisch.gewicht =
            LiesZelle({}, Messgroesse::Gewicht, lesart_.zeichen, false, dezimaltrenner_);
    }
    ZelleDer(neu.back(), groesse) = std::move(zelle);
    Aendere(fische_.size(), 0, std::move(neu), lesart_);
    eingabe_ = {zeile, groesse};
}

void Stichprobe::FuegeEin(std::size_t zeile, Messgroesse groesse, std::string_view text) {
    eingabe_.reset();
    EingefuegterBlock block = LiesBlock(text, dezimaltrenner_);
    if (block.fische.empty()) {
        return;
    }
    const bool einspaltig =
        std::all_of(block.fische.begin(), block.fische.end(),
                    [](const Fischzeile& f) { return f.gewicht.befund == Zellbefund::Leer; });
    LetzterBlock letzter{zeile, einspaltig ? std::optional(groesse) : std::nullopt,
                         std::move(block)};
    zeile = std::min(zeile, fische_.size());
    letzter.zeile = zeile;
    std::vector<Fischzeile> neu = ZeilenAus(zeile, letzter);
    const std::size_t alt = std::min(neu.size(), fische_.size() - zeile);
    Aendere(zeile, alt, std::move(neu),
            {letzter.block.zeichen, letzter.block.grund == Zeichengrund::Gebietsschema});
    letzterBlock_ = std::move(letzter);
}

std::vector<Fischzeile> Stichprobe::ZeilenAus(std::size_t zeile,
                                              const LetzterBlock& letzter) const {
    const EingefuegterBlock& block = letzter.block;
    std::vector<Fischzeile> neu;
    neu.reserve(block.fische.size());
    for (std::size_t i = 0; i < block.fische.size(); ++i) {
        if (!letzter.nurSpalte) {
            neu.push_back(block.fische[i]);
            continue;
        }
        Fischzeile fisch = zeile + i < fische_.size() ? fische_[zeile + i] : Fischzeile{};
        if (zeile + i >= fische_.size()) {
            fisch.laenge =
                LiesZelle({}, Messgroesse::Laenge, block.zeichen, false, dezimaltrenner_);
            fisch.gewicht =
                LiesZelle({}, Messgroesse::Gewicht, block.zeichen, false, dezimaltrenner_);
        }
        // A lone column was read as lengths; the cells are read again as what they fill.
        ZelleDer(fisch, *letzter.nurSpalte) =
            LiesZelle(block.fische[i].laenge.text, *letzter.nurSpalte, block.zeichen,
                      block.grund == Zeichengrund::Gebietsschema, dezimaltrenner_);
        neu.push_back(std::move(fisch));
    }
    return neu;
}

bool Stichprobe::LiesAndersHerum() {
    eingabe_.reset();
    if (!letzterBlock_) {
        return false;
    }
    LetzterBlock letzter = std::move(*letzterBlock_);
    letzter.block = AndersGelesen(letzter.block, dezimaltrenner_);
    const std::size_t anzahl = letzter.block.fische.size();
    // The other column of a one-column block is still as it was before the paste.
    std::vector<Fischzeile> neu = ZeilenAus(letzter.zeile, letzter);
    Aendere(letzter.zeile, anzahl, std::move(neu), {letzter.block.zeichen, false});
    letzterBlock_ = std::move(letzter);
    return true;
}

void Stichprobe::RechneUm(Messgroesse groesse) {
    eingabe_.reset();
    std::vector<Zelle> zellen;
    zellen.reserve(fische_.size());
    std::size_t erste = fische_.size(), letzte = 0;
    for (std::size_t i = 0; i < fische_.size(); ++i) {
        const Zelle& alt = ZelleDer(fische_[i], groesse);
        zellen.push_back(taxelwert::RechneUm(alt, groesse, lesart_.zeichen, dezimaltrenner_));
        if (zellen.back() != alt) {
            erste = std::min(erste, i);
            letzte = i;
        }
    }
    if (erste == fische_.size()) {
        return;
    }
    std::vector<Fischzeile> neu(fische_.begin() + Stelle(erste),
                                fische_.begin() + Stelle(letzte + 1));
    for (std::size_t i = erste; i <= letzte; ++i) {
        ZelleDer(neu[i - erste], groesse) = std::move(zellen[i]);
    }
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
        const Zelle leer = LiesZelle({}, *s.groesse, lesart_.zeichen, false, dezimaltrenner_);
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
            ergebnisse_[i] = WerteFischAus(fische_[i], fischart_, dezimaltrenner_);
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
        ergebnisse_[i] = WerteFischAus(fische_[i], fischart_, dezimaltrenner_);
    }
    RechneSummeNeu();
}

bool Stichprobe::RechneSummeNeu() {
    const bool fernVorher = zusammenfassung_.n >= KnFernAb;
    zusammenfassung_ = FasseZusammen(fische_, ergebnisse_);
    std::vector<double> vorher(fische_.size(), std::numeric_limits<double>::quiet_NaN());
    vorher.swap(kn_);
    if (const auto& linie = zusammenfassung_.linie) {
        for (std::size_t i = 0; i < fische_.size(); ++i) {
            const Fischergebnis& e = ergebnisse_[i];
            if (!e.ausgelassen) {
                kn_[i] = Kn(e.laenge, e.gewicht, *linie);
            }
        }
    }
    // Rows added or removed at the end count as changed rows of their own.
    const std::size_t gemeinsam = std::min(vorher.size(), kn_.size());
    const auto gleich = [](double a, double b) {
        return a == b || (std::isnan(a) && std::isnan(b));
    };
    return fernVorher != (zusammenfassung_.n >= KnFernAb) ||
           !std::equal(vorher.begin(), vorher.begin() + Stelle(gemeinsam), kn_.begin(), gleich);
}

std::optional<double> Stichprobe::KnDes(std::size_t zeile) const {
    return std::isnan(kn_[zeile]) ? std::nullopt : std::optional(kn_[zeile]);
}

Einheitenhinweis Stichprobe::Einheiten() const {
    return PruefeEinheiten(zusammenfassung_, ergebnisse_, fischart_);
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
        return Zaehlt(zelle.befund) ? ZahlAlsText(AufFuenfzehnStellen(zelle.wert), dezimaltrenner_)
                                    : std::string();
    }
    switch (spalte) {
    case Spalte::K:
        return e.ausgelassen ? std::string() : ZahlAlsText(e.kAngezeigt, dezimaltrenner_);
    case Spalte::Abweichung:
        if (!e.lage || !std::isfinite(e.lage->prozent)) {
            return {};
        }
        return GerundetAlsText(e.lage->prozent, s.stellen, dezimaltrenner_) +
               (zweck == Zweck::Anzeige ? std::string(texte::StichprobeProzent) : std::string());
    case Spalte::Lage:
        if (!e.lage) {
            return {};
        }
        return std::string(texte::StichprobeLage[e.lage->jenseits == Skalenende::Minus  ? 0
                                                 : e.lage->jenseits == Skalenende::Plus ? 2
                                                                                        : 1]);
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
        dazu(fisch.laenge.hinweis);
        dazu(fisch.gewicht.hinweis);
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
