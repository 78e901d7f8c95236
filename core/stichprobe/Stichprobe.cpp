// The sheet keeps its changes as rows replaced: each operation replaces a run of rows by new
// ones, and undo puts the old ones back. A typed cell replaces one row, a paste the rows it
// covers, a cleared sheet all of them; no operation copies the rows it does not touch.
#include "stichprobe/Stichprobe.h"

#include "fisch/Fischarten.h"
#include "stichprobe/Stichprobentext.h"
#include "zahlen/Zahlentext.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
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

Stichprobe::Stichprobe(std::string dezimaltrenner)
    : dezimaltrenner_(std::move(dezimaltrenner)), lesart_{ZeichenDesGebietsschemas(dezimaltrenner_),
                                                          true} {}

void Stichprobe::WaehleFischart(std::string_view fischart) {
    fischart_ = ReferenzK(fischart) ? std::string(fischart) : std::string();
    RechneNeu(0, fische_.size());
}

void Stichprobe::SetzeZelle(std::size_t zeile, Messgroesse groesse, std::string_view text) {
    Zelle zelle = LiesZelle(text, groesse, lesart_.zeichen, lesart_.geraten, dezimaltrenner_);
    if (zeile < fische_.size()) {
        if (ZelleDer(fische_[zeile], groesse) == zelle) {
            return;
        }
        Fischzeile fisch = fische_[zeile];
        ZelleDer(fisch, groesse) = std::move(zelle);
        Aendere(zeile, 1, {std::move(fisch)}, lesart_);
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
}

void Stichprobe::FuegeEin(std::size_t zeile, Messgroesse groesse, std::string_view text) {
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
    std::vector<Fischzeile> neu = fische_;
    for (Fischzeile& fisch : neu) {
        Zelle& zelle = ZelleDer(fisch, groesse);
        zelle = taxelwert::RechneUm(zelle, groesse, lesart_.zeichen, dezimaltrenner_);
    }
    Aendere(0, fische_.size(), std::move(neu), lesart_);
}

void Stichprobe::Loesche(std::size_t vonZeile, std::size_t bisZeile, Spalte vonSpalte,
                         Spalte bisSpalte) {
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
    if (!fische_.empty()) {
        Aendere(0, fische_.size(), {}, {ZeichenDesGebietsschemas(dezimaltrenner_), true});
    }
}

bool Stichprobe::Rueckgaengig() {
    return Verschiebe(rueckgaengig_, wiederholen_, false);
}

bool Stichprobe::Wiederholen() {
    return Verschiebe(wiederholen_, rueckgaengig_, true);
}

bool Stichprobe::Verschiebe(std::vector<Aenderung>& von, std::vector<Aenderung>& nach,
                            bool vorwaerts) {
    if (von.empty()) {
        return false;
    }
    Aenderung a = std::move(von.back());
    von.pop_back();
    Ersetze(a.von, (vorwaerts ? a.alt : a.neu).size(), vorwaerts ? a.neu : a.alt);
    lesart_ = vorwaerts ? a.lesartNeu : a.lesartAlt;
    letzterBlock_.reset();
    nach.push_back(std::move(a));
    return true;
}

void Stichprobe::Aendere(std::size_t von, std::size_t alt, std::vector<Fischzeile> neu,
                         Lesart lesart) {
    Aenderung a{von,
                {fische_.begin() + Stelle(von), fische_.begin() + Stelle(von + alt)},
                std::move(neu),
                lesart_,
                lesart};
    Ersetze(von, alt, a.neu);
    lesart_ = lesart;
    letzterBlock_.reset();
    rueckgaengig_.push_back(std::move(a));
    wiederholen_.clear();
}

void Stichprobe::Ersetze(std::size_t von, std::size_t alt, const std::vector<Fischzeile>& neu) {
    if (alt == neu.size()) {
        std::copy(neu.begin(), neu.end(), fische_.begin() + Stelle(von));
    } else {
        fische_.erase(fische_.begin() + Stelle(von), fische_.begin() + Stelle(von + alt));
        fische_.insert(fische_.begin() + Stelle(von), neu.begin(), neu.end());
        ergebnisse_.erase(ergebnisse_.begin() + Stelle(von),
                          ergebnisse_.begin() + Stelle(von + alt));
        ergebnisse_.insert(ergebnisse_.begin() + Stelle(von), neu.size(), Fischergebnis{});
    }
    RechneNeu(von, von + neu.size());
}

void Stichprobe::RechneNeu(std::size_t von, std::size_t bis) {
    for (std::size_t i = von; i < bis; ++i) {
        ergebnisse_[i] = WerteFischAus(fische_[i], fischart_, dezimaltrenner_);
    }
    RechneSummeNeu();
}

void Stichprobe::RechneSummeNeu() {
    zusammenfassung_ = FasseZusammen(fische_, ergebnisse_);
    kn_.assign(fische_.size(), std::numeric_limits<double>::quiet_NaN());
    if (const auto& linie = zusammenfassung_.linie) {
        for (std::size_t i = 0; i < fische_.size(); ++i) {
            const Fischergebnis& e = ergebnisse_[i];
            if (!e.ausgelassen) {
                kn_[i] = Kn(e.laenge, e.gewicht, *linie);
            }
        }
    }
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
