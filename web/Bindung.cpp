// The browser page's view of the core, through embind: HauptFormZustand's operations and state,
// and the window tables with every text the page shows. The page keeps no logic and no German
// text of its own; it calls one operation per event and then draws what zustand() returns.
#include "Fenstertabelle.h"
#include "HauptFormZustand.h"
#include "Texte.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace {

using emscripten::val;
using namespace taxelwert;

val Text(std::string_view text) {
    return val(std::string(text));
}

// The page's names of the enumerators, in their order: the page reads them as strings. The size
// checks catch an enumerator added to the core without its name here.
constexpr const char* ArtNamen[] = {"Beschriftung", "Textfeld", "Liste", "Knopf", "Bild", "Marke"};
static_assert(std::size(ArtNamen) == static_cast<std::size_t>(Art::Marke) + 1);
constexpr const char* HandlungNamen[] = {"",        "Rechne",    "Leere", "Info", "Bedingungen",
                                         "Beenden", "Schliessen"};
static_assert(std::size(HandlungNamen) == static_cast<std::size_t>(Handlung::Schliessen) + 1);
constexpr const char* SchriftNamen[] = {"Standard", "Schmal", "Gross", "Titel"};
static_assert(std::size(SchriftNamen) == static_cast<std::size_t>(Schrift::Titel) + 1);
constexpr const char* SkalenendeNamen[] = {"Keines", "Plus", "Minus"};
static_assert(std::size(SkalenendeNamen) == static_cast<std::size_t>(Skalenende::Minus) + 1);

template <class Enum, std::size_t N> val Name(const char* const (&namen)[N], Enum wert) {
    return val(namen[static_cast<std::size_t>(wert)]);
}

// A JavaScript array of what wandle makes of each element.
template <class Folge, class Wandlung> val Liste(const Folge& folge, Wandlung wandle) {
    val liste = val::array();
    for (const auto& x : folge) {
        liste.call<void>("push", wandle(x));
    }
    return liste;
}

val Element(const Steuerelement& e) {
    val o = val::object();
    o.set("name", Text(e.name));
    o.set("art", Name(ArtNamen, e.art));
    o.set("text", Text(e.text));
    o.set("links", e.twips.links);
    o.set("oben", e.twips.oben);
    o.set("breite", e.twips.breite);
    o.set("hoehe", e.twips.hoehe);
    o.set("schrift", Name(SchriftNamen, e.schrift));
    o.set("ergebnisfarbe", e.vorne == Ergebnisfarbe);
    o.set("rechtsbuendig", (e.merkmale & Rechtsbuendig) != 0);
    o.set("zentriert", (e.merkmale & Zentriert) != 0);
    o.set("zugaenglicherName", Text(e.zugaenglicherName));
    o.set("beschreibung", Text(e.beschreibung));
    o.set("handlung", Name(HandlungNamen, e.handlung));
    o.set("zeile", e.zeile);
    o.set("fragezeichen", e.fragezeichen != nullptr);
    return o;
}

val FensterAlsObjekt(const Fenster& fenster) {
    val o = val::object();
    o.set("name", Text(fenster.name));
    o.set("titel", Text(fenster.titel));
    o.set("breite", fenster.breite);
    o.set("hoehe", fenster.hoehe);
    o.set("elemente", Liste(fenster.elemente, Element));
    return o;
}

// The three windows, the main window's tab order and the message box's title.
val Fenstertabelle() {
    val o = val::object();
    o.set("hauptForm", FensterAlsObjekt(HauptFormFenster));
    o.set("info", FensterAlsObjekt(InfoFenster));
    o.set("bedingungen", FensterAlsObjekt(BedingungenFenster));
    o.set("tabfolge", Liste(Tabfolge, Text));
    o.set("meldungstitel", Text(texte::Meldungstitel));
    return o;
}

// One page's HauptFormZustand, with the decimal separator the page has chosen from the
// browser's language.
class Seite {
  public:
    Seite() : zustand_([this] { return trenner_; }) {}

    void SetzeTrenner(const std::string& trenner) { trenner_ = trenner; }

    void Load() { zustand_.Load(); }

    // The name of the text box the caret goes to.
    std::string Activate() const { return std::string(zustand_.Activate()); }

    void WaehleFischart(const std::string& name) { zustand_.WaehleFischart(name); }

    void LeereZeile(int zeile) { zustand_.LeereZeile(zeile); }

    // The message's text, or null.
    val RechneZeile(int zeile) {
        const std::optional<Meldung> meldung = zustand_.RechneZeile(zeile);
        return meldung ? Text(meldung->text) : val::null();
    }

    // What the user typed into a text box, as the desktop's text boxes write it on every edit.
    void SetzeText(const std::string& name, const std::string& text) {
        if (const Steuerelement* e = fenstertabelle::Finde(HauptFormElemente, name);
            e != nullptr && e->feld != nullptr) {
            (zustand_.*e->feld).text = text;
        }
    }

    val Zustand() const {
        val felder = val::object();
        val fragezeichen = val::object();
        for (const Steuerelement& e : HauptFormElemente) {
            if (e.feld != nullptr) {
                const Textfeld& f = zustand_.*e.feld;
                val feld = val::object();
                feld.set("text", Text(f.text));
                feld.set("sichtbar", f.sichtbar);
                felder.set(std::string(e.name), feld);
            }
            if (e.fragezeichen != nullptr) {
                fragezeichen.set(std::string(e.name), zustand_.*e.fragezeichen);
            }
        }
        val kfaktor = Liste(zustand_.Kfaktor, Text);
        val o = val::object();
        o.set("felder", felder);
        o.set("fragezeichen", fragezeichen);
        o.set("kfaktor", kfaktor);
        o.set("auswahl", zustand_.KfaktorAuswahl ? val(static_cast<int>(*zustand_.KfaktorAuswahl))
                                                 : val::null());
        if (zustand_.Lage01) {
            val lage = val::object();
            lage.set("anteil", zustand_.Lage01->anteil);
            lage.set("jenseits", Name(SkalenendeNamen, zustand_.Lage01->jenseits));
            lage.set("satz", Text(zustand_.Lage01->satz));
            o.set("lage", lage);
        } else {
            o.set("lage", val::null());
        }
        return o;
    }

  private:
    std::string trenner_ = ".";
    HauptFormZustand zustand_;
};

} // namespace

EMSCRIPTEN_BINDINGS(taxelwert) {
    emscripten::function("Fenstertabelle", &Fenstertabelle);
    emscripten::class_<Seite>("Seite")
        .constructor<>()
        .function("SetzeTrenner", &Seite::SetzeTrenner)
        .function("Load", &Seite::Load)
        .function("Activate", &Seite::Activate)
        .function("WaehleFischart", &Seite::WaehleFischart)
        .function("LeereZeile", &Seite::LeereZeile)
        .function("RechneZeile", &Seite::RechneZeile)
        .function("SetzeText", &Seite::SetzeText)
        .function("Zustand", &Seite::Zustand);
}
