// The three windows described as data: each control a row with its place in twips, its colours
// in the classic &H00BBGGRR& notation, its texts and what it is bound to in HauptFormZustand.
// A front end only turns rows into its own controls, so the desktop windows and the browser page
// are laid out, named and bound alike. The bindings are member pointers: a misspelt member does
// not compile, and the checks at the end stop a build that leaves a text box unbound or binds a
// member twice.
#pragma once

#include "Texte.h"
#include "fenster/HauptFormZustand.h"
#include "fenster/Zeilentabelle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace taxelwert {

inline constexpr int TwipsJePixel = 15;

// &H00BBGGRR&; &H800000nn& names desktop colour nn.
using Farbe = std::uint32_t;
inline constexpr Farbe Weiss = 0x00FFFFFF;
inline constexpr Farbe Schwarz = 0x00000000;
inline constexpr Farbe Ergebnisfarbe = 0x000040C0;
// Desktop colour 9, the caption text: white in the usual schemes, and always white here, so that
// it pairs with a fixed text colour like any fixed background.
inline constexpr Farbe Beschriftungstextfarbe = 0x80000009;
// No colour of its own: the control keeps the desktop's.
inline constexpr Farbe Desktopfarbe = 0xFFFFFFFF;

// The least size in points a text box's font shrinks to for a long text, which is shortened with
// "…" beyond it: the window's default font, in which its captions and the band's ends are written.
// Smaller than that a number is no longer read at a glance.
inline constexpr double MindestSchriftPunkte = 7.5;

// Schmal is the default font drawn narrower, for a caption that would fill its button.
enum class Schrift { Standard, Schmal, Gross, Titel };

// Marke: the marker of row 1's K under the colour scale; its row gives the scale's span, along
// which the marker places itself.
enum class Art { Beschriftung, Textfeld, Liste, Knopf, Bild, Marke };

enum Merkmal : unsigned {
    KeinRahmen = 1u << 0,
    Rechtsbuendig = 1u << 1,
    Zentriert = 1u << 2,
    Umbruch = 1u << 3,
    AnfangsVersteckt = 1u << 4,
};

// What pressing a button runs.
enum class Handlung { Keine, Rechne, Leere, Info, Bedingungen, Stichprobe, Beenden, Schliessen };

// The page's names of the kinds of control (its style sheet's classes) and of the buttons'
// actions (which its script reads). A switch without a default for each, so that a kind or an
// action added without its name does not compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr std::string_view Seitenname(Art art) {
    switch (art) {
    case Art::Beschriftung:
        return "beschriftung";
    case Art::Textfeld:
        return "textfeld";
    case Art::Liste:
        return "liste";
    case Art::Knopf:
        return "knopf";
    case Art::Bild:
        return "bild";
    case Art::Marke:
        return "marke";
    }
    return {};
}

constexpr std::string_view Seitenname(Handlung handlung) {
    switch (handlung) {
    case Handlung::Keine:
        return "";
    case Handlung::Rechne:
        return "Rechne";
    case Handlung::Leere:
        return "Leere";
    case Handlung::Info:
        return "Info";
    case Handlung::Bedingungen:
        return "Bedingungen";
    case Handlung::Stichprobe:
        return "Stichprobe";
    case Handlung::Beenden:
        return "Beenden";
    case Handlung::Schliessen:
        return "Schliessen";
    }
    return {};
}
#pragma GCC diagnostic pop

struct Twips {
    int links, oben, breite, hoehe;
};

struct Steuerelement {
    std::string_view name;
    Art art;
    std::string_view text = {}; // caption, or the file name of a picture among the program's own
    Twips twips;
    Schrift schrift = Schrift::Standard;
    Farbe vorne = Desktopfarbe;
    Farbe hinten = Desktopfarbe;
    unsigned merkmale = 0;
    // What a screen reader calls the control. Empty for a label: it reads the text shown, as a
    // sighted user does; only a lone "?" needs a name that says what it stands for.
    std::string_view zugaenglicherName = {};
    // What a screen reader adds on request, such as the role a label plays.
    std::string_view beschreibung = {};
    // The state member a text box shows and edits, or a "?" label shows.
    Textfeld HauptFormZustand::*feld = nullptr;
    bool HauptFormZustand::*fragezeichen = nullptr;
    // The place on the band a marker shows.
    std::optional<LageImBand> HauptFormZustand::*lage = nullptr;
    Handlung handlung = Handlung::Keine;
    int zeile = 0; // the row a Rechne or Leere button works on
};

struct Fenster {
    std::string_view name;
    std::string_view titel;
    int breite, hoehe; // client area, twips
    Farbe hinten;
    std::span<const Steuerelement> elemente;
};

inline constexpr unsigned Ergebnis = KeinRahmen | AnfangsVersteckt;

// clang-format off
inline constexpr std::array<Steuerelement, 36> HauptFormElemente = {{
    {.name = "lblRechner", .art = Art::Beschriftung, .text = texte::Rechnertitel, .twips = {480, 240, 7575, 495}, .schrift = Schrift::Titel, .hinten = Weiss, .beschreibung = texte::RechnertitelBeschreibung},
    {.name = "Picture1", .art = Art::Bild, .text = "emblem.gif", .twips = {8520, 240, 1575, 1575}, .hinten = Weiss, .merkmale = KeinRahmen, .zugaenglicherName = texte::EmblemName},
    {.name = "lblFischauswählen", .art = Art::Beschriftung, .text = texte::Fischartauswahl, .twips = {480, 1080, 1695, 735}, .schrift = Schrift::Gross, .hinten = Beschriftungstextfarbe, .merkmale = Rechtsbuendig | Umbruch, .beschreibung = texte::FischartauswahlBeschreibung},
    {.name = "Kfaktor", .art = Art::Liste, .twips = {3120, 960, 1815, 1425}, .zugaenglicherName = texte::FischartenlisteName},
    {.name = "txtPlus15", .art = Art::Textfeld, .twips = {5160, 1560, 495, 285}, .merkmale = Ergebnis, .zugaenglicherName = texte::PlusBandName, .feld = &HauptFormZustand::txtPlus15},
    {.name = "txtNormalWert", .art = Art::Textfeld, .twips = {6000, 1440, 735, 480}, .schrift = Schrift::Gross, .vorne = Schwarz, .merkmale = Ergebnis, .zugaenglicherName = texte::NormalWertName, .feld = &HauptFormZustand::txtNormalWert},
    {.name = "txtMinus15", .art = Art::Textfeld, .twips = {7080, 1560, 495, 285}, .merkmale = Ergebnis, .zugaenglicherName = texte::MinusBandName, .feld = &HauptFormZustand::txtMinus15},
    {.name = "Interbet", .art = Art::Beschriftung, .text = texte::Internet, .twips = {8280, 1920, 1935, 495}, .hinten = Beschriftungstextfarbe, .merkmale = Zentriert | Umbruch, .beschreibung = texte::InternetBeschreibung},
    {.name = "Picture2", .art = Art::Bild, .text = "farbskala.gif", .twips = {5565, 2040, 1575, 300}, .hinten = Beschriftungstextfarbe, .merkmale = KeinRahmen, .zugaenglicherName = texte::FarbskalaName},
    {.name = "Lage01", .art = Art::Marke, .twips = {5565, 2205, 1500, 105}, .vorne = Schwarz, .merkmale = AnfangsVersteckt, .zugaenglicherName = texte::LageName, .lage = &HauptFormZustand::Lage01},
    {.name = "lblLänge", .art = Art::Beschriftung, .text = texte::SpalteLaenge, .twips = {480, 2640, 1695, 375}, .schrift = Schrift::Gross, .hinten = Beschriftungstextfarbe, .beschreibung = texte::SpalteBeschreibung},
    {.name = "lblGewicht", .art = Art::Beschriftung, .text = texte::SpalteGewicht, .twips = {3120, 2640, 1695, 375}, .schrift = Schrift::Gross, .hinten = Beschriftungstextfarbe, .beschreibung = texte::SpalteBeschreibung},
    {.name = "lblKfaktor", .art = Art::Beschriftung, .text = texte::SpalteKfaktor, .twips = {5880, 2640, 1215, 375}, .schrift = Schrift::Gross, .hinten = Weiss, .beschreibung = texte::SpalteBeschreibung},
    {.name = "Länge01", .art = Art::Textfeld, .twips = {480, 3120, 1815, 495}, .schrift = Schrift::Gross, .merkmale = Rechtsbuendig, .zugaenglicherName = texte::LaengeName[0], .feld = &HauptFormZustand::Länge01},
    {.name = "Gewicht01", .art = Art::Textfeld, .twips = {3120, 3120, 1815, 495}, .schrift = Schrift::Gross, .merkmale = Rechtsbuendig, .zugaenglicherName = texte::GewichtName[0], .feld = &HauptFormZustand::Gewicht01},
    {.name = "Kfaktor01", .art = Art::Textfeld, .twips = {6000, 3120, 615, 495}, .schrift = Schrift::Gross, .vorne = Ergebnisfarbe, .merkmale = Ergebnis, .zugaenglicherName = texte::KfaktorName[0], .feld = &HauptFormZustand::Kfaktor01},
    {.name = "Fragezeichen01", .art = Art::Beschriftung, .text = texte::Fragezeichen, .twips = {6240, 3240, 255, 375}, .schrift = Schrift::Gross, .hinten = Beschriftungstextfarbe, .zugaenglicherName = texte::FragezeichenName[0], .fragezeichen = &HauptFormZustand::Fragezeichen01},
    {.name = "Go01", .art = Art::Knopf, .text = texte::GoKnopf, .twips = {7440, 3120, 1215, 495}, .zugaenglicherName = texte::GoName[0], .handlung = Handlung::Rechne, .zeile = 1},
    {.name = "Reset01", .art = Art::Knopf, .text = texte::ResetKnopf, .twips = {8760, 3120, 1215, 495}, .zugaenglicherName = texte::ResetName[0], .handlung = Handlung::Leere, .zeile = 1},
    {.name = "Länge02", .art = Art::Textfeld, .twips = {480, 3840, 1815, 495}, .schrift = Schrift::Gross, .merkmale = Rechtsbuendig, .zugaenglicherName = texte::LaengeName[1], .feld = &HauptFormZustand::Länge02},
    {.name = "Gewicht02", .art = Art::Textfeld, .twips = {3120, 3840, 1815, 495}, .schrift = Schrift::Gross, .vorne = Ergebnisfarbe, .merkmale = Ergebnis | Rechtsbuendig, .zugaenglicherName = texte::GewichtName[1], .feld = &HauptFormZustand::Gewicht02},
    {.name = "Fragezeichen02", .art = Art::Beschriftung, .text = texte::Fragezeichen, .twips = {3960, 3960, 255, 375}, .schrift = Schrift::Gross, .hinten = Beschriftungstextfarbe, .zugaenglicherName = texte::FragezeichenName[1], .fragezeichen = &HauptFormZustand::Fragezeichen02},
    {.name = "Kfaktor02", .art = Art::Textfeld, .twips = {6000, 3840, 615, 495}, .schrift = Schrift::Gross, .merkmale = Ergebnis, .zugaenglicherName = texte::KfaktorName[1], .feld = &HauptFormZustand::Kfaktor02},
    {.name = "Go02", .art = Art::Knopf, .text = texte::GoKnopf, .twips = {7440, 3840, 1215, 495}, .zugaenglicherName = texte::GoName[1], .handlung = Handlung::Rechne, .zeile = 2},
    {.name = "Reset02", .art = Art::Knopf, .text = texte::ResetKnopf, .twips = {8760, 3840, 1215, 495}, .zugaenglicherName = texte::ResetName[1], .handlung = Handlung::Leere, .zeile = 2},
    {.name = "Länge03", .art = Art::Textfeld, .twips = {480, 4560, 1815, 495}, .schrift = Schrift::Gross, .vorne = Ergebnisfarbe, .merkmale = Ergebnis | Rechtsbuendig, .zugaenglicherName = texte::LaengeName[2], .feld = &HauptFormZustand::Länge03},
    {.name = "Fragezeichen03", .art = Art::Beschriftung, .text = texte::Fragezeichen, .twips = {1200, 4680, 255, 375}, .schrift = Schrift::Gross, .hinten = Weiss, .zugaenglicherName = texte::FragezeichenName[2], .fragezeichen = &HauptFormZustand::Fragezeichen03},
    {.name = "Gewicht03", .art = Art::Textfeld, .twips = {3120, 4560, 1815, 495}, .schrift = Schrift::Gross, .merkmale = Rechtsbuendig, .zugaenglicherName = texte::GewichtName[2], .feld = &HauptFormZustand::Gewicht03},
    {.name = "Kfaktor03", .art = Art::Textfeld, .twips = {6000, 4560, 615, 495}, .schrift = Schrift::Gross, .merkmale = Ergebnis, .zugaenglicherName = texte::KfaktorName[2], .feld = &HauptFormZustand::Kfaktor03},
    {.name = "Go03", .art = Art::Knopf, .text = texte::GoKnopf, .twips = {7440, 4560, 1215, 495}, .zugaenglicherName = texte::GoName[2], .handlung = Handlung::Rechne, .zeile = 3},
    {.name = "Reset03", .art = Art::Knopf, .text = texte::ResetKnopf, .twips = {8760, 4560, 1215, 495}, .zugaenglicherName = texte::ResetName[2], .handlung = Handlung::Leere, .zeile = 3},
    {.name = "Info", .art = Art::Knopf, .text = texte::InfoKnopf, .twips = {480, 5520, 2535, 495}, .zugaenglicherName = texte::InfoKnopf, .handlung = Handlung::Info},
    {.name = "Bedingungen", .art = Art::Knopf, .text = texte::BedingungenKnopf, .twips = {3120, 5520, 4215, 495}, .zugaenglicherName = texte::BedingungenKnopf, .handlung = Handlung::Bedingungen},
    {.name = "Beenden", .art = Art::Knopf, .text = texte::BeendenKnopf, .twips = {7440, 5520, 2535, 495}, .zugaenglicherName = texte::BeendenKnopf, .handlung = Handlung::Beenden},
    {.name = "Label1", .art = Art::Beschriftung, .text = texte::Versionshinweis, .twips = {6720, 6120, 3255, 255}, .hinten = Beschriftungstextfarbe, .merkmale = Rechtsbuendig, .beschreibung = texte::VersionshinweisBeschreibung},
    {.name = "Stichprobe", .art = Art::Knopf, .text = texte::StichprobeKnopf, .twips = {7440, 2640, 2535, 375}, .zugaenglicherName = texte::StichprobeName, .handlung = Handlung::Stichprobe},
}};

inline constexpr std::array<Steuerelement, 6> InfoElemente = {{
    {.name = "Label4", .art = Art::Beschriftung, .text = texte::InfoUeberschrift, .twips = {360, 360, 495, 255}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::UeberschriftBeschreibung},
    {.name = "Label1", .art = Art::Beschriftung, .text = texte::InfoWasErRechnet, .twips = {360, 840, 6255, 855}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::InfoWasErRechnetBeschreibung},
    {.name = "Label2", .art = Art::Beschriftung, .text = texte::InfoWasErAussagt, .twips = {360, 1920, 6255, 1455}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::InfoWasErAussagtBeschreibung},
    {.name = "Label3", .art = Art::Beschriftung, .text = texte::InfoHerkunft, .twips = {360, 3600, 6255, 855}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::InfoHerkunftBeschreibung},
    {.name = "Ende", .art = Art::Knopf, .text = texte::FensterSchliessen, .twips = {5520, 4680, 1215, 495}, .schrift = Schrift::Schmal, .zugaenglicherName = texte::FensterSchliessen, .handlung = Handlung::Schliessen},
    {.name = "Label5", .art = Art::Beschriftung, .text = texte::Versionshinweis, .twips = {3480, 5280, 3255, 255}, .hinten = Beschriftungstextfarbe, .merkmale = Rechtsbuendig | Umbruch, .beschreibung = texte::VersionshinweisBeschreibung},
}};

inline constexpr std::array<Steuerelement, 9> BedingungenElemente = {{
    {.name = "Label1", .art = Art::Beschriftung, .text = texte::BedingungenUeberschrift, .twips = {360, 360, 2415, 255}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::UeberschriftBeschreibung},
    {.name = "Label2", .art = Art::Beschriftung, .text = texte::Einverstaendnis, .twips = {360, 840, 6255, 495}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::EinverstaendnisBeschreibung},
    {.name = "Label3", .art = Art::Beschriftung, .text = texte::FreieNutzung, .twips = {360, 1560, 6255, 495}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::FreieNutzungBeschreibung},
    {.name = "Label4", .art = Art::Beschriftung, .text = texte::AndereNutzung, .twips = {360, 2280, 6255, 615}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::AndereNutzungBeschreibung},
    {.name = "Label5", .art = Art::Beschriftung, .text = texte::Haftung, .twips = {360, 3120, 6255, 1215}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::HaftungBeschreibung},
    {.name = "Label6", .art = Art::Beschriftung, .text = texte::Empfehlung, .twips = {360, 4560, 6255, 495}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::EmpfehlungBeschreibung},
    {.name = "Label7", .art = Art::Beschriftung, .text = texte::Anbieter, .twips = {360, 5280, 6255, 255}, .hinten = Beschriftungstextfarbe, .merkmale = Umbruch, .beschreibung = texte::AnbieterBeschreibung},
    {.name = "Ende", .art = Art::Knopf, .text = texte::FensterSchliessen, .twips = {5520, 5760, 1215, 495}, .schrift = Schrift::Schmal, .zugaenglicherName = texte::FensterSchliessen, .handlung = Handlung::Schliessen},
    {.name = "Label8", .art = Art::Beschriftung, .text = texte::Versionshinweis, .twips = {3480, 6360, 3255, 255}, .hinten = Beschriftungstextfarbe, .merkmale = Rechtsbuendig | Umbruch, .beschreibung = texte::VersionshinweisBeschreibung},
}};
// clang-format on

inline constexpr Fenster HauptFormFenster = {.name = "frmHauptForm",
                                             .titel = texte::TitelHauptForm,
                                             .breite = 10500,
                                             .hoehe = 6465,
                                             .hinten = Weiss,
                                             .elemente = HauptFormElemente};
inline constexpr Fenster InfoFenster = {.name = "frmInfo",
                                        .titel = texte::TitelInfo,
                                        .breite = 7065,
                                        .hoehe = 5565,
                                        .hinten = Beschriftungstextfarbe,
                                        .elemente = InfoElemente};
inline constexpr Fenster BedingungenFenster = {.name = "frmBedingungen",
                                               .titel = texte::TitelBedingungen,
                                               .breite = 7065,
                                               .hoehe = 6675,
                                               .hinten = Beschriftungstextfarbe,
                                               .elemente = BedingungenElemente};

// The main window's order of the Tab key. The pictures stand in it too, so that a keyboard user
// hears what they show. The sample sheet's button comes with the other buttons that open a
// window.
inline constexpr std::array<std::string_view, 25> Tabfolge = {
    "Länge01",    "Gewicht01", "Kfaktor01",     "Go01",      "Picture1",   "Länge02",   "Gewicht02",
    "Go02",       "Reset02",   "Kfaktor",       "Länge03",   "Gewicht03",  "Go03",      "Reset03",
    "Reset01",    "Picture2",  "txtNormalWert", "txtPlus15", "txtMinus15", "Kfaktor02", "Kfaktor03",
    "Stichprobe", "Info",      "Bedingungen",   "Beenden"};

namespace fenstertabelle {

// The compile-time checks below ask where a control stands rather than for a pointer to it: with
// the sanitizers' null checks on, GCC no longer folds a global's address compared with nullptr.
// Where the first control that passt accepts stands; elemente.size() where none does.
template <class Passt>
constexpr std::size_t StelleWo(std::span<const Steuerelement> elemente, Passt passt) {
    std::size_t i = 0;
    while (i < elemente.size() && !passt(elemente[i])) {
        ++i;
    }
    return i;
}

constexpr std::size_t Stelle(std::span<const Steuerelement> elemente, std::string_view name) {
    return StelleWo(elemente, [name](const Steuerelement& e) { return e.name == name; });
}

// The main window's control that shows a member: its text box or "?" label.
constexpr std::size_t StelleVon(Textfeld HauptFormZustand::*glied) {
    return StelleWo(HauptFormElemente, [glied](const Steuerelement& e) { return e.feld == glied; });
}
constexpr std::size_t StelleVon(bool HauptFormZustand::*glied) {
    return StelleWo(HauptFormElemente,
                    [glied](const Steuerelement& e) { return e.fragezeichen == glied; });
}
constexpr std::size_t StelleVon(std::optional<LageImBand> HauptFormZustand::*glied) {
    return StelleWo(HauptFormElemente, [glied](const Steuerelement& e) { return e.lage == glied; });
}

// The main window's button that runs handlung on row zeile.
constexpr std::size_t StelleDesKnopfs(Handlung handlung, int zeile) {
    return StelleWo(HauptFormElemente, [handlung, zeile](const Steuerelement& e) {
        return e.handlung == handlung && e.zeile == zeile;
    });
}

// The same as pointers, null where there is none.
constexpr const Steuerelement* Zeiger(std::span<const Steuerelement> elemente, std::size_t i) {
    return i < elemente.size() ? &elemente[i] : nullptr;
}
constexpr const Steuerelement* Finde(std::span<const Steuerelement> elemente,
                                     std::string_view name) {
    return Zeiger(elemente, Stelle(elemente, name));
}
constexpr const Steuerelement* GebundenAn(Textfeld HauptFormZustand::*glied) {
    return Zeiger(HauptFormElemente, StelleVon(glied));
}
constexpr const Steuerelement* GebundenAn(bool HauptFormZustand::*glied) {
    return Zeiger(HauptFormElemente, StelleVon(glied));
}
constexpr const Steuerelement* GebundenAn(std::optional<LageImBand> HauptFormZustand::*glied) {
    return Zeiger(HauptFormElemente, StelleVon(glied));
}
// The marker whose place on the band belongs to the K that glied holds, or null.
constexpr const Steuerelement* MarkeZu(Textfeld HauptFormZustand::*glied) {
    for (const Zeile& z : Zeilen) {
        if (z.lage != nullptr && z.kfaktor.glied == glied) {
            return GebundenAn(z.lage);
        }
    }
    return nullptr;
}
constexpr const Steuerelement* Knopf(Handlung handlung, int zeile) {
    return Zeiger(HauptFormElemente, StelleDesKnopfs(handlung, zeile));
}

// Each text box shows one member and each member at most one text box; the same for the "?"
// labels and the markers; a binding sits only on the kind of control that can show it.
constexpr bool BindungenStimmen(std::span<const Steuerelement> elemente) {
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        const Steuerelement& e = elemente[i];
        if ((e.art == Art::Textfeld) != (e.feld != nullptr)) {
            return false;
        }
        if (e.fragezeichen != nullptr && e.art != Art::Beschriftung) {
            return false;
        }
        if ((e.art == Art::Marke) != (e.lage != nullptr)) {
            return false;
        }
        if ((e.art == Art::Knopf) != (e.handlung != Handlung::Keine)) {
            return false;
        }
        const bool zeilenhandlung = e.handlung == Handlung::Rechne || e.handlung == Handlung::Leere;
        if (zeilenhandlung != (e.zeile >= 1 && e.zeile <= 3)) {
            return false;
        }
        for (std::size_t j = i + 1; j < elemente.size(); ++j) {
            const Steuerelement& f = elemente[j];
            if (e.name == f.name || (e.feld != nullptr && e.feld == f.feld) ||
                (e.fragezeichen != nullptr && e.fragezeichen == f.fragezeichen) ||
                (e.lage != nullptr && e.lage == f.lage) ||
                (e.zeile != 0 && e.handlung == f.handlung && e.zeile == f.zeile)) {
                return false;
            }
        }
    }
    return true;
}

// Each row's boxes and "?" are on the main window, its result in the result colour and nothing
// else of the row in it, what the user does not type hidden until the program fills it, a place
// on the band its marker, and the row has its Go and Reset.
constexpr bool ZeilenStimmen() {
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        const Zeile& z = Zeilen[i];
        for (const Zeilenfeld& f : z.Felder()) {
            const std::size_t stelle = StelleVon(f.glied);
            if (stelle == HauptFormElemente.size()) {
                return false;
            }
            const Steuerelement& e = HauptFormElemente[stelle];
            if ((e.vorne == Ergebnisfarbe) != (f.rolle == Rolle::Ergebnis) ||
                ((e.merkmale & AnfangsVersteckt) != 0) != (f.rolle != Rolle::Eingabe)) {
                return false;
            }
        }
        const int nummer = static_cast<int>(i) + 1;
        constexpr std::size_t Keine = HauptFormElemente.size();
        if (StelleVon(z.fragezeichen) == Keine ||
            (z.lage != nullptr && StelleVon(z.lage) == Keine) ||
            StelleDesKnopfs(Handlung::Rechne, nummer) == Keine ||
            StelleDesKnopfs(Handlung::Leere, nummer) == Keine) {
            return false;
        }
    }
    return true;
}

} // namespace fenstertabelle

static_assert(fenstertabelle::BindungenStimmen(HauptFormElemente));
static_assert(fenstertabelle::ZeilenStimmen());
static_assert(
    fenstertabelle::Stelle(HauptFormElemente, HauptFormZustand::Activate()) <
        HauptFormElemente.size() &&
    HauptFormElemente[fenstertabelle::Stelle(HauptFormElemente, HauptFormZustand::Activate())]
            .art == Art::Textfeld);
static_assert(fenstertabelle::BindungenStimmen(InfoElemente));
static_assert(fenstertabelle::BindungenStimmen(BedingungenElemente));
static_assert(std::all_of(Tabfolge.begin(), Tabfolge.end(), [](std::string_view name) {
    return std::any_of(HauptFormElemente.begin(), HauptFormElemente.end(),
                       [name](const Steuerelement& e) { return e.name == name; });
}));

} // namespace taxelwert
