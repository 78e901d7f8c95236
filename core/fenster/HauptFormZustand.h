// The platform-free state of the main window and the operations its controls trigger. The
// window is a thin adapter: it calls one operation per event, then shows these members.
#pragma once

#include "fisch/LageImBand.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taxelwert {

struct Zeile; // Zeilentabelle.h

struct Textfeld {
    std::string text;
    bool sichtbar;
};

struct Meldung {
    std::string text;
    bool operator==(const Meldung&) const = default;
};

class HauptFormZustand {
  public:
    // dezimaltrenner is asked at every conversion, so a locale change is seen at once.
    explicit HauptFormZustand(std::function<std::string()> dezimaltrenner);

    void Load();
    // Where the caret goes when the window becomes active: the name of that text box in the
    // window table, which the front ends know their controls by (checked in Fenstertabelle.h).
    static constexpr std::string_view Activate() { return "Länge01"; }
    void WaehleFischart(std::string_view name);
    void LeereZeile(int zeile);
    std::optional<Meldung> RechneZeile(int zeile);

    Textfeld Länge01{"", true}, Gewicht01{"", true}, Kfaktor01{"", false};
    Textfeld Länge02{"", true}, Gewicht02{"", false}, Kfaktor02{"", false};
    Textfeld Länge03{"", false}, Gewicht03{"", true}, Kfaktor03{"", false};
    Textfeld txtNormalWert{"", false}, txtPlus15{"", false}, txtMinus15{"", false};
    bool Fragezeichen01 = true, Fragezeichen02 = true, Fragezeichen03 = true;

    std::vector<std::string> Kfaktor;          // the species list's entries
    std::optional<std::size_t> KfaktorAuswahl; // index of the selected entry

    double NormalWert = 0, Plus15 = 0, Minus15 = 0, Radikand = 0, Wurzel = 0;

    // Where row 1's K lies on the chosen species' band, judged on the exact K, not on the K cut
    // for its field. Set by an answering Go01 and moved by a new species; Reset01 and a Go01 with
    // a message remove it, because the K still shown then no longer belongs to the inputs.
    std::optional<LageImBand> Lage01;

  private:
    std::string Trenner() const;
    double Wert(const Textfeld& feld) const; // an unreadable text counts as 0
    void Normalisiere(Textfeld& feld) const;
    std::string AlsText(double zahl) const;
    // The numbers a row's checks have read, in the window's columns; a result's stays 0.
    struct Zeilenwerte {
        double laenge = 0, gewicht = 0, kfaktor = 0;
    };
    std::optional<Meldung> PruefeFelder(const Zeile& zeile, Zeilenwerte& werte);
    // Each row's own computation, once its checks have passed.
    std::optional<Meldung> RechneZeile1(const Zeilenwerte& werte);
    std::optional<Meldung> RechneZeile2(const Zeilenwerte& werte);
    std::optional<Meldung> RechneZeile3(const Zeilenwerte& werte);
    void Beantworte(const Zeile& zeile, double ergebnis);
    // Where the K of a row with a place on the band lies, after its answer or a new species.
    void Verorte(const Zeile& zeile);

    std::function<std::string()> dezimaltrenner_;
    std::string fischart_; // the name of the chosen species, for the sentence of Lage01
    // Row 1's last answer: the exact K and the text its field was given, so that a new species
    // judges that K as long as the field still shows that text.
    struct ExaktesK {
        std::string text;
        double k;
    };
    std::optional<ExaktesK> exakt01_;
};

} // namespace taxelwert
