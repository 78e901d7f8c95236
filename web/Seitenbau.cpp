// Writes the page's index.html at build time: every control of the three windows as markup,
// from the window tables, the page's arrangement and the texts, with the main window's state
// as it stands after Load. So the form is on screen before the core has arrived (and without
// any script), and seite.js only finds these controls and binds them. Run once under node; the
// output depends on nothing but the tables, so every build writes the same bytes.
// The style sheet is split where the sample sheet's own style begins: the form's part goes into the
// page's <style>, so that the form paints from the HTML alone, with its hash in the page's
// Content-Security-Policy; the sheet's part becomes the site's stil.css, which the page loads when
// the sheet first opens. Both without their comments.
// Usage: taxelwert_seitenbau <template> <index.html> <stil.css> <the site's stil.css> <core's .js>
// <core's .wasm> <sheet's .js> <sheet's .wasm>; the template's @BESCHREIBUNG@, @TITEL@, @STIL@,
// @STILHASH@, @KERNJS@, @KERNWASM@, @BLATTJS@, @BLATTWASM@ and @KOERPER@ are filled in, each
// exactly once.
#include "Texte.h"
#include "fenster/Fenstertabelle.h"
#include "fenster/HauptFormZustand.h"
#include "fenster/Seitenlage.h"
#include "fisch/Fischarten.h"
#include "fisch/LageImBand.h"
#include "stichprobe/Stichprobentabelle.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace taxelwert;

// For text and for attribute values in double quotes alike.
std::string Html(std::string_view text) {
    std::string aus;
    for (const char c : text) {
        switch (c) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        default:
            aus += c;
        }
    }
    return aus;
}

std::string Attribut(std::string_view name, std::string_view wert) {
    return " " + std::string(name) + "=\"" + Html(wert) + "\"";
}

// The page's regions in the order of Bereich, up to the controls that are not on it.
constexpr std::size_t Bereiche = static_cast<std::size_t>(Bereich::Keiner);

// The sentence on a marker's place, under the scale.
std::string SatzId(const Steuerelement& marke) {
    return std::string(marke.name) + "Satz";
}

std::string Klassen(const Steuerelement& e, const Platz* platz) {
    std::string k(Seitenname(e.art));
    if (e.vorne == Ergebnisfarbe) {
        k += " ergebnis";
    }
    if (e.schrift == Schrift::Gross) {
        k += " gross";
    }
    if (platz != nullptr && platz->bereich == Bereich::Zeilen) {
        k += " spalte" + std::to_string(platz->spalte) + " reihe" + std::to_string(platz->reihe);
    }
    return Attribut("class", k);
}

// What the main window's controls, the text windows' labels and buttons have in common: id,
// classes and the role a label plays.
std::string Gemeinsam(std::string_view id, const Steuerelement& e, const Platz* platz) {
    std::string a = Attribut("id", id) + Klassen(e, platz);
    if (!e.beschreibung.empty()) {
        a += Attribut("data-rolle", e.beschreibung);
    }
    return a;
}

std::string Knopf(std::string_view id, const Steuerelement& e, const Platz* platz) {
    std::string a = "<button type=\"button\"" + Gemeinsam(id, e, platz);
    if (!e.zugaenglicherName.empty() && e.zugaenglicherName != e.text) {
        a += Attribut("aria-label", e.zugaenglicherName);
    }
    a += Attribut("data-handlung", Seitenname(e.handlung));
    if (e.zeile != 0) {
        a += Attribut("data-zeile", std::to_string(e.zeile));
    }
    if (e.handlung == Handlung::Info) {
        a += Attribut("data-fenster", InfoFenster.name);
    } else if (e.handlung == Handlung::Bedingungen) {
        a += Attribut("data-fenster", BedingungenFenster.name);
    }
    return a + ">" + Html(e.text) + "</button>";
}

// One control of the main window, showing the state z.
std::string Hauptelement(const Steuerelement& e, const Platz& platz, const HauptFormZustand& z,
                         std::string_view listenName) {
    const std::string gemeinsam = Gemeinsam(e.name, e, &platz);
    switch (e.art) {
    case Art::Beschriftung:
        if (e.schrift == Schrift::Titel) {
            return "<h1" + gemeinsam + ">" + Html(e.text) + "</h1>";
        }
        if (e.fragezeichen != nullptr) {
            return "<span" + gemeinsam + " role=\"img\"" +
                   Attribut("aria-label", e.zugaenglicherName) + " data-fragezeichen" +
                   (z.*e.fragezeichen ? "" : " hidden") + ">" + Html(e.text) + "</span>";
        }
        // The label beside the list names it.
        if (platz.bereich == Bereich::Art) {
            return "<label" + gemeinsam + Attribut("for", listenName) + ">" + Html(e.text) +
                   "</label>";
        }
        return "<p" + gemeinsam + ">" + Html(e.text) + "</p>";
    case Art::Textfeld: {
        const Textfeld& f = z.*e.feld;
        // The decimal keypad: it shows the separator of the phone's language, which the fields
        // read, and where that is the dot, the dot, which they read in every language.
        std::string a = "<input type=\"text\"" + gemeinsam +
                        " inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\" "
                        "autocapitalize=\"off\"" +
                        Attribut("aria-label", e.zugaenglicherName) + Attribut("value", f.text);
        // As on the desktop, the sentence on row 1's K also describes the K itself.
        if (const Steuerelement* marke = fenstertabelle::MarkeZu(e.feld)) {
            a += Attribut("aria-describedby", SatzId(*marke));
        }
        return a + (f.sichtbar ? "" : " hidden") + ">";
    }
    case Art::Liste: {
        // Not restored by the browser on a reload: the choice is the core's. A list shows its
        // first entry as chosen, so that one is empty and cannot be chosen: as on the desktop, no
        // species looks chosen until the user chooses one, before the script runs as after.
        std::string a = "<select" + gemeinsam + " autocomplete=\"off\"" +
                        Attribut("aria-label", e.zugaenglicherName) +
                        "><option value=\"\" selected disabled hidden></option>";
        for (const std::string& art : z.Kfaktor) {
            a += "<option>" + Html(art) + "</option>";
        }
        return a + "</select>";
    }
    case Art::Knopf:
        return Knopf(e.name, e, &platz);
    case Art::Bild:
        // Stretched to the band's width: the style sheet draws it as a background, so that the
        // browser does not judge it as a photo shown at the wrong size.
        if (platz.bereich == Bereich::Skala) {
            return "<div" + gemeinsam + " role=\"img\"" +
                   Attribut("aria-label", e.zugaenglicherName) + "></div>";
        }
        return "<img" + gemeinsam + Attribut("src", e.text) + Attribut("alt", e.zugaenglicherName) +
               Attribut("width", std::to_string(e.twips.breite / TwipsJePixel)) +
               Attribut("height", std::to_string(e.twips.hoehe / TwipsJePixel)) + ">";
    case Art::Marke:
        return "<div" + gemeinsam + " role=\"img\"" + Attribut("aria-label", e.zugaenglicherName) +
               (z.*e.lage ? "" : " hidden") + "></div>";
    }
    return {};
}

// The longest sentence on row 1's K there can be: any species, a K of 15 digits with a sign and
// a three-digit exponent, or anything between. Its place under the scale is kept for it, so that
// no sentence moves the rows.
std::string LaengsterSatz() {
    std::string laengster;
    std::size_t zeichen = 0;
    for (const Fischart& art : Fischarten) {
        for (int exponent = -310; exponent <= 308; ++exponent) {
            for (const double vorzeichen : {1.0, -1.0}) {
                const double k = vorzeichen * 1.23456789012346 * std::pow(10.0, exponent);
                if (!std::isfinite(k) || k == 0) {
                    continue;
                }
                std::string satz = BestimmeLage(k, art.referenzK, art.name, ",").satz;
                std::size_t n = 0; // characters, not bytes: UTF-8's continuation bytes skipped
                for (const char c : satz) {
                    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
                }
                if (n > zeichen) {
                    zeichen = n;
                    laengster = std::move(satz);
                }
            }
        }
    }
    return laengster;
}

// The text of the column heading above each column of the rows' grid.
std::string Spaltenkopf(int spalte) {
    for (std::size_t i = 0; i < HauptFormElemente.size(); ++i) {
        const Platz& p = HauptFormPlaetze[i];
        if (p.bereich == Bereich::Zeilen && p.reihe == 1 && p.spalte == spalte) {
            return std::string(HauptFormElemente[i].text);
        }
    }
    return {};
}

// The rows' grid: the column headings, then each row in a box of its own. Where the page is too
// narrow for the columns, the style sheet turns each row's box into a card that names every box
// beside it; those names repeat the headings for the eye only, as every box carries its own
// accessible name.
std::string Zeilen(const HauptFormZustand& z, std::string_view listenName) {
    std::string reihen[SeitenReihen + 1];
    for (std::size_t i = 0; i < HauptFormElemente.size(); ++i) {
        const Platz& platz = HauptFormPlaetze[i];
        const Steuerelement& e = HauptFormElemente[i];
        if (platz.bereich != Bereich::Zeilen) {
            continue;
        }
        std::string& reihe = reihen[platz.reihe];
        if (platz.reihe > 1 && e.art == Art::Textfeld) {
            reihe += "<span class=\"zeilenkopf spalte" + std::to_string(platz.spalte) +
                     "\" aria-hidden=\"true\">" + Html(Spaltenkopf(platz.spalte)) + "</span>\n";
        }
        reihe += Hauptelement(e, platz, z, listenName) + "\n";
    }
    std::string aus = reihen[1];
    for (int r = 2; r <= SeitenReihen; ++r) {
        aus += "<div class=\"zeile\">\n" + reihen[r] + "</div>\n";
    }
    return aus;
}

// The way into the sample sheet, first among the form's buttons. Hidden as served: the script
// shows it, and without a script the sentence beside it says why there is none.
std::string StichprobeKnopf() {
    return "<button type=\"button\" id=\"StichprobeOeffnen\" class=\"knopf\" "
           "data-handlung=\"Stichprobe\"" +
           Attribut("aria-label", texte::StichprobeName) + " hidden>" +
           Html(texte::StichprobeKnopf) + "</button>\n<noscript><p class=\"ohneskript\">" +
           Html(texte::StichprobeOhneSkript) + "</p></noscript>\n";
}

std::string HauptForm(const HauptFormZustand& z) {
    std::string listenName;
    for (const Steuerelement& e : HauptFormElemente) {
        if (e.art == Art::Liste) {
            listenName = e.name;
        }
    }
    std::string bereiche[Bereiche];
    for (std::size_t i = 0; i < HauptFormElemente.size(); ++i) {
        const Platz& platz = HauptFormPlaetze[i];
        if (platz.bereich != Bereich::Keiner && platz.bereich != Bereich::Zeilen) {
            bereiche[static_cast<std::size_t>(platz.bereich)] +=
                Hauptelement(HauptFormElemente[i], platz, z, listenName) + "\n";
        }
    }
    bereiche[static_cast<std::size_t>(Bereich::Zeilen)] = Zeilen(z, listenName);
    bereiche[static_cast<std::size_t>(Bereich::Fuss)].insert(0, StichprobeKnopf());
    std::string aus = "<main id=\"" + std::string(HauptFormFenster.name) + "\">\n";
    for (std::size_t b = 0; b < Bereiche; ++b) {
        aus += "<div class=\"" + std::string(Seitenname(static_cast<Bereich>(b))) + "\">\n" +
               bereiche[b] + "</div>\n";
        // Room for the sentence on row 1's K, under the scale, from the start: as much as its
        // longest form takes at the page's width, which stands unseen in the same place.
        if (static_cast<Bereich>(b) == Bereich::Skala) {
            for (const Steuerelement& e : HauptFormElemente) {
                if (e.lage != nullptr) {
                    aus += "<div class=\"satzplatz\">\n<p" + Attribut("id", SatzId(e)) +
                           " aria-live=\"polite\"></p>\n<p class=\"satzmass\" "
                           "aria-hidden=\"true\">" +
                           Html(LaengsterSatz()) + "</p>\n</div>\n";
                }
            }
        }
    }
    return aus + "</main>\n";
}

std::string Einfacher(std::string_view id, std::string_view text, std::string_view mehr = {}) {
    return "<button type=\"button\"" + Attribut("id", id) + std::string(mehr) + ">" + Html(text) +
           "</button>";
}

// The sample sheet's frame: everything but the fish, the summary's figures and the plot's marks,
// which stichprobe.js draws from the core's state. Its table's heads come from the column table,
// one cell a column after the fish's number; each head names its column for the style sheet,
// which shows the columns a screen has room for. All but the foot scroll in a box of their own
// above it, so that no line of the table can lie under the foot's buttons; the foot says beside
// its buttons what the copy-out did.
std::string Stichprobenblatt(const HauptFormZustand& z) {
    std::string a =
        "<dialog id=\"Stichprobe\" class=\"blatt\" tabindex=\"-1\" "
        "aria-labelledby=\"StichprobeTitel\">\n<div class=\"blattinhalt\">\n<div "
        "class=\"blattkopf\">\n<h2 id=\"StichprobeTitel\">" +
        Html(texte::TitelStichprobe) + "</h2>\n" +
        Einfacher("StichprobeZu", texte::FensterSchliessen) +
        "\n</div>\n<p id=\"StichprobeHinweis\" class=\"blatthinweis\" "
        "role=\"status\"></p>\n<div class=\"blattart\">\n<label for=\"StichprobeArt\">" +
        Html(texte::SummeFischart) +
        "</label>\n<select id=\"StichprobeArt\" autocomplete=\"off\"><option "
        "value=\"\" selected disabled hidden></option>";
    for (const std::string& art : z.Kfaktor) {
        a += "<option>" + Html(art) + "</option>";
    }
    a += "</select>\n</div>\n<div class=\"blattnotizen\">\n<p id=\"StichprobeEinheiten\" "
         "hidden></p>\n<div id=\"StichprobeUmrechnen\" class=\"blattknoepfe\"></div>\n"
         "</div>\n<div class=\"blattknoepfe\">\n" +
         Einfacher("StichprobeSpalten", texte::StichprobeAlleSpalten, " aria-pressed=\"false\"") +
         "\n" + Einfacher("StichprobeZurueck", texte::Rueckgaengig, " disabled") + "\n" +
         Einfacher("StichprobeVor", texte::Wiederholen, " disabled") +
         // How the last block was read, right above the table, with the other way beside it
         // where the reading was a guess, and the mark a typed cell is read with.
         "\n</div>\n<div class=\"blattlesen\">\n<p id=\"StichprobeLesezeile\" "
         "role=\"status\"></p>\n" +
         Einfacher("StichprobeAndersHerum", texte::AndersHerumKnopf, " hidden") +
         "\n<p id=\"StichprobeZeichen\"></p>\n</div>\n<div id=\"StichprobeRollbereich\" "
         "class=\"blatttabelle\" role=\"table\"" +
         Attribut("aria-label", texte::StichprobeTabelleName) +
         " aria-rowcount=\"2\">\n<div role=\"rowgroup\">\n<div role=\"row\" "
         "class=\"fisch koepfe\" aria-rowindex=\"1\">\n<span role=\"columnheader\" "
         "class=\"spalte-Nr\">" +
         Html(texte::StichprobeNummer) + "</span>\n";
    for (const Stichprobenspalte& s : Stichprobenspalten) {
        a += "<span role=\"columnheader\"" +
             Attribut("class", "spalte-" + std::string(Seitenname(s.spalte))) + ">" +
             Html(std::string(s.kopf) + std::string(s.einheit)) + "</span>\n";
    }
    a += "</div>\n</div>\n<div id=\"StichprobeFische\" class=\"fische\" "
         "role=\"rowgroup\"></div>\n</div>\n<section id=\"Zusammenfassung\" "
         "class=\"zusammenfassung\" aria-live=\"polite\"" +
         Attribut("aria-label", texte::ZusammenfassungName) +
         "></section>\n<figure class=\"blattdiagramm\">\n<svg id=\"StichprobeDiagramm\" "
         "xmlns=\"http://www.w3.org/2000/svg\" role=\"img\"" +
         Attribut("aria-label", texte::StichprobeDiagramm) +
         Attribut("data-achse-laenge", texte::DiagrammAchseLaenge) +
         Attribut("data-achse-k", texte::DiagrammAchseK) +
         "></svg>\n</figure>\n</div>\n<div class=\"fensterfuss blattfuss\">\n<textarea "
         "id=\"StichprobeKopie\" readonly hidden" +
         Attribut("aria-label", texte::AllesKopierenKnopf) +
         "></textarea>\n<p id=\"StichprobeKopiert\" role=\"status\"></p>\n" +
         Einfacher("StichprobeKopieren", texte::AllesKopierenKnopf) + "\n" +
         Einfacher("StichprobeLeeren", texte::LeerenKnopf) +
         "\n</div>\n</dialog>\n<dialog id=\"LeerenFrage\" "
         "aria-labelledby=\"LeerenFrageTitel\" aria-describedby=\"LeerenFrageText\">\n<h2 "
         "id=\"LeerenFrageTitel\">" +
         Html(texte::Meldungstitel) + "</h2>\n<p id=\"LeerenFrageText\">" +
         Html(texte::FrageLeeren) + "</p>\n<div class=\"fensterfuss fragefuss\">" +
         Einfacher("LeerenNein", texte::BehaltenKnopf, " autofocus") +
         Einfacher("LeerenJa", texte::LeerenJa) + "</div>\n</dialog>\n";
    // The sheet's notices, as the page's own: templates that its script puts in a live region.
    for (const auto& [id, text] : {std::pair{"StichprobeLaedt", texte::StichprobeLaedt},
                                   std::pair{"StichprobeFehlt", texte::StichprobeFehlt},
                                   std::pair{"Kopiert", texte::Kopiert},
                                   std::pair{"VonHandKopieren", texte::VonHandKopieren},
                                   std::pair{"StichprobeAnderswo", texte::StichprobeAnderswo},
                                   std::pair{"SpeicherFehlt", texte::SpeicherFehlt}}) {
        a += "<template" + Attribut("id", id) + ">" + Html(text) + "</template>\n";
    }
    // A kept text set aside: the notice, and a button that shows the text to copy it.
    a += "<template id=\"StichprobeBeiseite\">" + Html(texte::StichprobeBeiseite) + " " +
         Einfacher("BeiseiteZeigen", texte::BeiseiteZeigenKnopf) + "</template>\n";
    return a;
}

// A text window: its first label is its heading, which names the dialog.
std::string Textfenster(const Fenster& fenster) {
    const std::string name(fenster.name);
    std::string inhalt;
    std::string ueberschrift;
    for (const Steuerelement& e : fenster.elemente) {
        const std::string id = name + "-" + std::string(e.name);
        if (e.art == Art::Knopf) {
            // In a foot that stays in sight while the text scrolls.
            inhalt += "<div class=\"fensterfuss\">" + Knopf(id, e, nullptr) + "</div>\n";
        } else if (ueberschrift.empty()) {
            ueberschrift = id;
            inhalt += "<h2" + Attribut("id", id) + ">" + Html(e.text) + "</h2>\n";
        } else {
            inhalt += "<p" + Gemeinsam(id, e, nullptr) + ">" + Html(e.text) + "</p>\n";
        }
    }
    return "<dialog" + Attribut("id", name) + " class=\"textfenster\" tabindex=\"-1\"" +
           Attribut("aria-labelledby", ueberschrift) + ">\n" + inhalt + "</dialog>\n";
}

// The message box, empty until a row has something to say; the notices of the page itself, in
// live regions that stand empty until seite.js fills them from their templates (so that a screen
// reader hears them when they appear).
std::string Meldungen() {
    return "<dialog id=\"Meldung\" aria-labelledby=\"MeldungTitel\" "
           "aria-describedby=\"MeldungText\">\n<h2 id=\"MeldungTitel\">" +
           Html(texte::Meldungstitel) +
           "</h2>\n<p id=\"MeldungText\"></p>\n<div class=\"fensterfuss\">"
           "<button type=\"button\" id=\"MeldungOk\">" +
           Html(texte::OkKnopf) +
           "</button></div>\n</dialog>\n"
           "<div class=\"hinweise\">\n<p id=\"Ladefehler\" role=\"alert\"></p>\n"
           "<p id=\"Hinweis\" role=\"status\"></p>\n</div>\n"
           "<template id=\"RechnerFehlt\">" +
           Html(texte::RechnerFehlt) + "</template>\n<template id=\"RechnerLaedt\">" +
           Html(texte::RechnerLaedt) + "</template>\n<template id=\"NeueVersion\">" +
           Html(texte::NeueVersion) + " <button type=\"button\" id=\"NeuLaden\">" +
           Html(texte::NeuLadenKnopf) + "</button></template>\n";
}

std::string Koerper() {
    HauptFormZustand zustand([] { return std::string("."); });
    zustand.Load();
    return "<noscript><p class=\"ohneskript\">" + Html(texte::OhneSkript) + "</p></noscript>\n" +
           HauptForm(zustand) + Meldungen() + Textfenster(InfoFenster) +
           Textfenster(BedingungenFenster) + Stichprobenblatt(zustand);
}

// False when the placeholder is missing or stands more than once: a template that lost one
// would otherwise give a page without it, and without a word.
bool Ersetze(std::string& text, std::string_view platzhalter, const std::string& durch) {
    const std::size_t stelle = text.find(platzhalter);
    if (stelle == std::string::npos ||
        text.find(platzhalter, stelle + platzhalter.size()) != std::string::npos) {
        std::fprintf(stderr, "the template must hold %.*s once\n",
                     static_cast<int>(platzhalter.size()), platzhalter.data());
        return false;
    }
    text.replace(stelle, platzhalter.size(), durch);
    return true;
}

// Where stil.css turns to the sample sheet's own style.
constexpr std::string_view BlattStil = "/* The sample sheet's own style.";

// CSS without its comments, each line without the blanks around it, and no empty line. The style
// sheet has no string that holds a comment's marks.
std::string OhneKommentare(std::string_view css) {
    std::string ohne;
    for (std::size_t i = 0; i < css.size();) {
        if (css.substr(i, 2) == "/*") {
            const std::size_t ende = css.find("*/", i + 2);
            i = ende == std::string_view::npos ? css.size() : ende + 2;
        } else {
            ohne += css[i++];
        }
    }
    std::string aus;
    std::istringstream zeilen(ohne);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        const std::size_t anfang = zeile.find_first_not_of(" \t\r");
        if (anfang != std::string::npos) {
            aus += zeile.substr(anfang, zeile.find_last_not_of(" \t\r") + 1 - anfang);
            aus += '\n';
        }
    }
    return aus;
}

// The SHA-256 of text, in base64: node's own, as a Content-Security-Policy's hash source wants it.
EM_JS(void, Sha256Base64, (const char* text, int laenge, char* aus, int platz), {
    const hash = require('crypto').createHash('sha256');
    stringToUTF8(hash.update(HEAPU8.subarray(text, text + laenge)).digest('base64'), aus, platz);
});

std::string Hash(std::string_view text) {
    std::array<char, 64> aus{};
    Sha256Base64(text.data(), static_cast<int>(text.size()), aus.data(),
                 static_cast<int>(aus.size()));
    return aus.data();
}

bool Lies(const char* datei, std::string& text) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        std::fprintf(stderr, "cannot read %s\n", datei);
        return false;
    }
    std::ostringstream gelesen;
    gelesen << ein.rdbuf();
    text = gelesen.str();
    return true;
}

// Written only when all of it reached the file: a full disk shows at the flush, on closing.
bool Schreibe(const char* datei, const std::string& text) {
    std::ofstream ziel(datei, std::ios::binary);
    ziel << text;
    ziel.close();
    if (!ziel) {
        std::fprintf(stderr, "cannot write %s\n", datei);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 9) {
        std::fputs("usage: taxelwert_seitenbau <template> <index.html> <stil.css> <the site's "
                   "stil.css> <core's .js> <core's .wasm> <sheet's .js> <sheet's .wasm>\n",
                   stderr);
        return 2;
    }
    std::string seite;
    std::string stil;
    if (!Lies(argv[1], seite) || !Lies(argv[3], stil)) {
        return 1;
    }
    const std::size_t blatt = stil.find(BlattStil);
    if (blatt == std::string::npos || stil.find(BlattStil, blatt + 1) != std::string::npos) {
        std::fprintf(stderr, "%s must hold \"%.*s\" once\n", argv[3],
                     static_cast<int>(BlattStil.size()), BlattStil.data());
        return 1;
    }
    const std::string formStil = OhneKommentare(std::string_view(stil).substr(0, blatt));
    // The body last: no placeholder can come out of the texts it carries. The style is no HTML:
    // it holds no "<".
    if (!Ersetze(seite, "@BESCHREIBUNG@", Html(texte::Seitenbeschreibung)) ||
        !Ersetze(seite, "@TITEL@", Html(HauptFormFenster.titel)) ||
        !Ersetze(seite, "@STILHASH@", Hash(formStil)) || !Ersetze(seite, "@STIL@", formStil) ||
        !Ersetze(seite, "@KERNJS@", Html(argv[5])) ||
        !Ersetze(seite, "@KERNWASM@", Html(argv[6])) ||
        !Ersetze(seite, "@BLATTJS@", Html(argv[7])) ||
        !Ersetze(seite, "@BLATTWASM@", Html(argv[8])) || !Ersetze(seite, "@KOERPER@", Koerper())) {
        return 1;
    }
    return Schreibe(argv[2], seite) &&
                   Schreibe(argv[4], OhneKommentare(std::string_view(stil).substr(blatt)))
               ? 0
               : 1;
}
