// The main window's operations. Each one runs a fixed sequence of tests; the first that fails
// ends it with one message and leaves the cleaned-up inputs in place. A row is only answered when
// its whole result has been computed and is finite, so a failure never half-changes the display.
#include "fenster/HauptFormZustand.h"

#include "Texte.h"
#include "fenster/Zeilentabelle.h"
#include "fisch/Fischarten.h"
#include "fisch/Konditionsfaktor.h"
#include "zahlen/Zahlentext.h"

#include <cmath>
#include <utility>

namespace taxelwert {
namespace {

Meldung Melde(std::string_view text) {
    return Meldung{std::string(text)};
}

} // namespace

HauptFormZustand::HauptFormZustand(std::function<std::string()> dezimaltrenner)
    : dezimaltrenner_(std::move(dezimaltrenner)) {}

std::string HauptFormZustand::Trenner() const {
    return dezimaltrenner_ ? dezimaltrenner_() : std::string(".");
}

double HauptFormZustand::Wert(const Textfeld& feld) const {
    return TextAlsZahl(feld.text, Trenner()).value_or(0.0);
}

void HauptFormZustand::Normalisiere(Textfeld& feld) const {
    NormalisiereFeld(feld.text, Trenner());
}

std::string HauptFormZustand::AlsText(double zahl) const {
    return ZahlAlsText(zahl, Trenner());
}

void HauptFormZustand::Load() {
    Kfaktor.clear();
    for (const Fischart& art : Fischarten) {
        Kfaktor.emplace_back(art.name);
    }
    KfaktorAuswahl.reset();
}

void HauptFormZustand::WaehleFischart(std::string_view name) {
    const std::optional<double> referenz = ReferenzK(name);
    if (!referenz) {
        return;
    }
    for (std::size_t i = 0; i < Kfaktor.size(); ++i) {
        if (Kfaktor[i] == name) {
            KfaktorAuswahl = i;
            break;
        }
    }
    NormalWert = *referenz;
    txtNormalWert.sichtbar = txtPlus15.sichtbar = txtMinus15.sichtbar = true;
    txtNormalWert.text = AlsText(NormalWert);
    Plus15 = BandOben(NormalWert);
    Minus15 = BandUnten(NormalWert);
    txtPlus15.text = AlsText(Plus15);
    txtMinus15.text = AlsText(Minus15);
    for (const Zeile& z : Zeilen) {
        for (const Zeilenfeld& f : z.Felder()) {
            if (f.rolle == Rolle::Vorgabe) {
                Textfeld& feld = this->*f.glied;
                feld.sichtbar = true;
                feld.text = AlsText(NormalWert);
            }
        }
    }
    fischart_ = name;
    for (const Zeile& z : Zeilen) {
        if (z.lage != nullptr && this->*z.lage) {
            Verorte(z);
        }
    }
}

void HauptFormZustand::LeereZeile(int zeile) {
    if (zeile < 1 || zeile > static_cast<int>(Zeilen.size())) {
        return;
    }
    const Zeile& z = Zeilen[static_cast<std::size_t>(zeile - 1)];
    for (const Zeilenfeld& f : z.Felder()) {
        if (f.rolle != Rolle::Vorgabe) {
            (this->*f.glied).text.clear();
        }
        if (f.rolle == Rolle::Ergebnis) {
            (this->*f.glied).sichtbar = false;
        }
    }
    this->*z.fragezeichen = true;
    if (z.lage != nullptr) {
        (this->*z.lage).reset();
    }
}

std::optional<Meldung> HauptFormZustand::RechneZeile(int zeile) {
    if (zeile < 1 || zeile > static_cast<int>(Zeilen.size())) {
        return std::nullopt;
    }
    const Zeile& z = Zeilen[static_cast<std::size_t>(zeile - 1)];
    Zeilenwerte werte;
    std::optional<Meldung> meldung = PruefeFelder(z, werte);
    if (!meldung) {
        meldung = zeile == 1   ? RechneZeile1(werte)
                  : zeile == 2 ? RechneZeile2(werte)
                               : RechneZeile3(werte);
    }
    if (z.lage != nullptr) {
        if (meldung) {
            (this->*z.lage).reset();
        } else {
            Verorte(z);
        }
    }
    return meldung;
}

// What every row asks first: its inputs cleaned up, a species chosen, and then, in the window's
// order, a number other than 0 in each of its inputs and in the species' K it reads.
std::optional<Meldung> HauptFormZustand::PruefeFelder(const Zeile& zeile, Zeilenwerte& werte) {
    const std::pair<Zeilenfeld, double*> spalten[] = {
        {zeile.laenge, &werte.laenge},
        {zeile.gewicht, &werte.gewicht},
        {zeile.kfaktor, &werte.kfaktor},
    };
    for (const auto& [feld, _] : spalten) {
        if (feld.rolle == Rolle::Eingabe) {
            Normalisiere(this->*feld.glied);
        }
    }
    if (NormalWert == 0) {
        return Melde(texte::MeldungFischart);
    }
    for (const auto& [feld, wert] : spalten) {
        if (feld.rolle == Rolle::Ergebnis) {
            continue;
        }
        // The displayed K is only a guard; the rows compute with NormalWert.
        *wert = Wert(this->*feld.glied);
        if (*wert == 0) {
            return Melde(feld.fehlt);
        }
    }
    return std::nullopt;
}

std::optional<Meldung> HauptFormZustand::RechneZeile1(const Zeilenwerte& werte) {
    const double k = KAus(werte.gewicht, werte.laenge);
    if (!std::isfinite(k)) {
        return Melde(texte::MeldungKeineBerechnung);
    }
    Beantworte(Zeilen[0], AngezeigtesK(k));
    exakt01_ = ExaktesK{Kfaktor01.text, k};
    return std::nullopt;
}

std::optional<Meldung> HauptFormZustand::RechneZeile2(const Zeilenwerte& werte) {
    const double r = GewichtAus(NormalWert, werte.laenge);
    if (!std::isfinite(r)) {
        return Melde(texte::MeldungKeineBerechnung);
    }
    Beantworte(Zeilen[1], Ganzteil(AufFuenfzehnStellen(r)));
    return std::nullopt;
}

std::optional<Meldung> HauptFormZustand::RechneZeile3(const Zeilenwerte& werte) {
    // A negative weight has a real cube root, but no fish has a negative length.
    const double radikand = LaengeHoch3(werte.gewicht, NormalWert);
    if (werte.gewicht < 0 || !std::isfinite(radikand)) {
        return Melde(texte::MeldungKeineBerechnung);
    }
    Radikand = radikand;
    Wurzel = Kubikwurzel(Radikand);
    Beantworte(Zeilen[2], Ganzteil(AufFuenfzehnStellen(Wurzel)));
    return std::nullopt;
}

void HauptFormZustand::Beantworte(const Zeile& zeile, double ergebnis) {
    this->*zeile.fragezeichen = false;
    Textfeld& feld = this->*zeile.Ergebnis();
    feld.sichtbar = true;
    feld.text = AlsText(ergebnis);
}

// From the exact K of the row's answer while its field shows that answer. After a new species the
// field may hold a text the user typed over the result: that is read like every field, and one
// that does not read as a number has no position.
void HauptFormZustand::Verorte(const Zeile& zeile) {
    std::optional<LageImBand>& lage = this->*zeile.lage;
    const Textfeld& kfaktor = this->*zeile.kfaktor.glied;
    lage.reset();
    if (!kfaktor.sichtbar || NormalWert <= 0) {
        return;
    }
    const std::string trenner = Trenner();
    const std::optional<double> k =
        &kfaktor == &Kfaktor01 && exakt01_ && exakt01_->text == kfaktor.text
            ? std::optional(exakt01_->k)
            : TextAlsZahl(kfaktor.text, trenner);
    if (k) {
        lage = BestimmeLage(*k, NormalWert, fischart_, trenner);
    }
}

} // namespace taxelwert
