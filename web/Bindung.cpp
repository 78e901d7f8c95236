// The browser page's view of the core: HauptFormZustand's operations as plain C functions, texts
// in UTF-8 both ways, and the state the page draws as one JSON text. The page's controls and
// texts are already in its HTML, written from the window tables at build time (Seitenbau.cpp);
// the page calls one operation per event and then draws what Zustand returns. A plain interface
// rather than embind: the page needs eight calls, and embind's machinery for them weighed more
// than the core itself.
#include "Json.h"
#include "fenster/Fenstertabelle.h"
#include "fenster/HauptFormZustand.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace taxelwert;

// The page has one window, and so one state, with the decimal separator the page has chosen
// from the browser's language.
std::string trenner = ".";
HauptFormZustand zustand([] { return trenner; });

// What a function hands back to the page stays valid until the next call.
std::string antwort;

// The page has one marker, which its script finds by its class.
constexpr bool IstMarke(const Steuerelement& e) {
    return e.lage != nullptr;
}
static_assert(std::count_if(HauptFormElemente.begin(), HauptFormElemente.end(), IstMarke) == 1);
constexpr const Steuerelement& Marke() {
    return HauptFormElemente[fenstertabelle::StelleWo(HauptFormElemente, IstMarke)];
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void SetzeTrenner(const char* text) {
    trenner = text;
}

EMSCRIPTEN_KEEPALIVE void Load() {
    zustand.Load();
}

// The name of the text box the caret goes to.
EMSCRIPTEN_KEEPALIVE const char* Activate() {
    antwort = HauptFormZustand::Activate();
    return antwort.c_str();
}

EMSCRIPTEN_KEEPALIVE void WaehleFischart(const char* name) {
    zustand.WaehleFischart(name);
}

EMSCRIPTEN_KEEPALIVE void LeereZeile(int zeile) {
    zustand.LeereZeile(zeile);
}

// The message's text, or "" when there is none (no message is empty).
EMSCRIPTEN_KEEPALIVE const char* RechneZeile(int zeile) {
    const std::optional<Meldung> meldung = zustand.RechneZeile(zeile);
    antwort = meldung ? meldung->text : std::string();
    return antwort.c_str();
}

// What the user typed into a text box, as the desktop's text boxes write it on every edit.
EMSCRIPTEN_KEEPALIVE void SetzeText(const char* name, const char* text) {
    if (const Steuerelement* e = fenstertabelle::Finde(HauptFormElemente, name);
        e != nullptr && e->feld != nullptr) {
        (zustand.*e->feld).text = text;
    }
}

// {"felder": {name: {"text", "sichtbar"}}, "fragezeichen": {name: bool}, "auswahl": index or
// null, "lage": {"anteil", "form", "satz"} or null}
EMSCRIPTEN_KEEPALIVE const char* Zustand() {
    std::string felder;
    std::string fragezeichen;
    for (const Steuerelement& e : HauptFormElemente) {
        if (e.feld != nullptr) {
            const Textfeld& f = zustand.*e.feld;
            felder += felder.empty() ? "{" : ",";
            Json(felder, e.name);
            felder += ":{\"text\":";
            Json(felder, f.text);
            felder += ",\"sichtbar\":";
            Json(felder, f.sichtbar);
            felder += '}';
        }
        if (e.fragezeichen != nullptr) {
            fragezeichen += fragezeichen.empty() ? "{" : ",";
            Json(fragezeichen, e.name);
            fragezeichen += ':';
            Json(fragezeichen, zustand.*e.fragezeichen);
        }
    }
    antwort = "{\"felder\":" + felder + "},\"fragezeichen\":" + fragezeichen + "},\"auswahl\":";
    antwort += zustand.KfaktorAuswahl ? std::to_string(*zustand.KfaktorAuswahl) : "null";
    antwort += ",\"lage\":";
    const std::optional<LageImBand>& lage = zustand.*Marke().lage;
    if (lage) {
        antwort += "{\"anteil\":";
        Json(antwort, lage->anteil);
        antwort += ",\"form\":";
        Json(antwort, Markenform(lage->jenseits));
        antwort += ",\"satz\":";
        Json(antwort, lage->satz);
        antwort += '}';
    } else {
        antwort += "null";
    }
    antwort += '}';
    return antwort.c_str();
}

} // extern "C"
