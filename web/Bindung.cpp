// The browser page's view of the core, through embind: HauptFormZustand's operations and state,
// and the window tables with every text the page shows. The page keeps no logic and no German
// text of its own; it calls one operation per event and then draws what zustand() returns.
#include "Fenstertabelle.h"
#include "HauptFormZustand.h"
#include "Texte.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <span>
#include <string>
#include <string_view>

namespace {

using emscripten::val;
using namespace taxelwert;

val Text(std::string_view text) {
    return val(std::string(text));
}

const char* ArtName(Art art) {
    switch (art) {
    case Art::Beschriftung:
        return "Beschriftung";
    case Art::Textfeld:
        return "Textfeld";
    case Art::Liste:
        return "Liste";
    case Art::Knopf:
        return "Knopf";
    case Art::Bild:
        return "Bild";
    case Art::Marke:
        return "Marke";
    }
    return "";
}

const char* HandlungName(Handlung handlung) {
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
    case Handlung::Beenden:
        return "Beenden";
    case Handlung::Schliessen:
        return "Schliessen";
    }
    return "";
}

const char* SchriftName(Schrift schrift) {
    switch (schrift) {
    case Schrift::Standard:
        return "Standard";
    case Schrift::Schmal:
        return "Schmal";
    case Schrift::Gross:
        return "Gross";
    case Schrift::Titel:
        return "Titel";
    }
    return "";
}

val Element(const Steuerelement& e) {
    val o = val::object();
    o.set("name", Text(e.name));
    o.set("art", val(ArtName(e.art)));
    o.set("text", Text(e.text));
    o.set("links", e.twips.links);
    o.set("oben", e.twips.oben);
    o.set("breite", e.twips.breite);
    o.set("hoehe", e.twips.hoehe);
    o.set("schrift", val(SchriftName(e.schrift)));
    o.set("ergebnisfarbe", e.vorne == Ergebnisfarbe);
    o.set("rechtsbuendig", (e.merkmale & Rechtsbuendig) != 0);
    o.set("zentriert", (e.merkmale & Zentriert) != 0);
    o.set("zugaenglicherName", Text(e.zugaenglicherName));
    o.set("beschreibung", Text(e.beschreibung));
    o.set("handlung", val(HandlungName(e.handlung)));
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
    val elemente = val::array();
    for (const Steuerelement& e : fenster.elemente) {
        elemente.call<void>("push", Element(e));
    }
    o.set("elemente", elemente);
    return o;
}

// The three windows, the main window's tab order and the message box's title.
val Fenstertabelle() {
    val o = val::object();
    o.set("hauptForm", FensterAlsObjekt(HauptFormFenster));
    o.set("info", FensterAlsObjekt(InfoFenster));
    o.set("bedingungen", FensterAlsObjekt(BedingungenFenster));
    val tabfolge = val::array();
    for (std::string_view name : Tabfolge) {
        tabfolge.call<void>("push", Text(name));
    }
    o.set("tabfolge", tabfolge);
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
    std::string Activate() {
        const Textfeld& ziel = zustand_.Activate();
        for (const Steuerelement& e : HauptFormElemente) {
            if (e.feld != nullptr && &(zustand_.*e.feld) == &ziel) {
                return std::string(e.name);
            }
        }
        return {};
    }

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
        val kfaktor = val::array();
        for (const std::string& name : zustand_.Kfaktor) {
            kfaktor.call<void>("push", Text(name));
        }
        val o = val::object();
        o.set("felder", felder);
        o.set("fragezeichen", fragezeichen);
        o.set("kfaktor", kfaktor);
        o.set("auswahl", zustand_.KfaktorAuswahl ? val(static_cast<int>(*zustand_.KfaktorAuswahl))
                                                 : val::null());
        if (zustand_.Lage01) {
            val lage = val::object();
            lage.set("prozent", zustand_.Lage01->prozent);
            lage.set("imBand", zustand_.Lage01->imBand);
            lage.set("satz", Text(zustand_.Lage01->satz));
            lage.set("bandProzent", BandProzent);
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
