// The sample sheet's view of the core for the page, a module of its own beside the form's
// (Bindung.cpp), so that the page's first visit carries none of it and the sheet's code comes
// when the sheet is first opened. One Stichprobe, its operations as plain C functions, one per
// event, texts in UTF-8 both ways, and what the page draws as one JSON text: the rows it shows,
// the summary and the plot. The page names a typed column by Seitenname of its measure.
#include "Einheiten.h"
#include "Json.h"
#include "LageImBand.h"
#include "Stichprobe.h"
#include "Stichprobendiagramm.h"
#include "Stichprobenkopie.h"
#include "Stichprobentabelle.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace taxelwert;

// Made by SetzeTrenner, with the decimal separator of the browser's language.
std::optional<Stichprobe> blatt;

// What a function hands back to the page stays valid until the next call.
std::string antwort;

// The summary and the plot as JSON, which only a change to the sheet changes: a page that
// scrolls through ten thousand fish asks for rows, not for these again.
std::optional<std::string> ganzes;

Messgroesse GroesseZu(std::string_view name) {
    return name == Seitenname(Messgroesse::Gewicht) ? Messgroesse::Gewicht : Messgroesse::Laenge;
}

Spalte SpalteZuIndex(int index) {
    return static_cast<Spalte>(
        std::clamp(index, 0, static_cast<int>(Stichprobenspalten.size()) - 1));
}

std::size_t Zeile(int zeile) {
    return static_cast<std::size_t>(std::max(zeile, 0));
}

void Json(std::string& aus, std::size_t zahl) {
    aus += std::to_string(zahl);
}

using taxelwert::Json;

void Json(std::string& aus, const std::optional<double>& zahl) {
    if (zahl) {
        Json(aus, *zahl);
    } else {
        aus += "null";
    }
}

void Json(std::string& aus, const std::optional<Skalenende>& jenseits) {
    if (jenseits) {
        Json(aus, Lagenname(*jenseits));
    } else {
        aus += "null";
    }
}

void Json(std::string& aus, const Achse& achse) {
    aus += "{\"von\":";
    Json(aus, achse.von);
    aus += ",\"bis\":";
    Json(aus, achse.bis);
    aus += ",\"teilstriche\":[";
    for (const Teilstrich& t : achse.teilstriche) {
        aus += &t == achse.teilstriche.data() ? "{\"ort\":" : ",{\"ort\":";
        Json(aus, t.ort);
        aus += ",\"wert\":";
        Json(aus, t.wert);
        aus += ",\"text\":";
        Json(aus, t.text);
        aus += '}';
    }
    aus += "]}";
}

void Json(std::string& aus, const Diagrammpunkt& p) {
    aus += "{\"x\":";
    Json(aus, p.x);
    aus += ",\"y\":";
    Json(aus, p.y);
    aus += '}';
}

// "summe": {"zeilen": [{"bezeichnung", "werte"}], "saetze", "text"}, "diagramm": {...}
std::string Ganzes(const Stichprobe& s) {
    std::string aus = "\"summe\":{\"zeilen\":[";
    bool erste = true;
    for (const Summenzeile& z : Summenzeilen(s)) {
        aus += erste ? "{\"bezeichnung\":" : ",{\"bezeichnung\":";
        erste = false;
        Json(aus, z.bezeichnung);
        aus += ",\"werte\":[";
        for (std::size_t i = 0; i < z.werte.size(); ++i) {
            aus += i == 0 ? "" : ",";
            Json(aus, z.werte[i]);
        }
        aus += "]}";
    }
    aus += "],\"saetze\":[";
    erste = true;
    for (const std::string& satz : Summensaetze(s)) {
        aus += erste ? "" : ",";
        erste = false;
        Json(aus, satz);
    }
    aus += "],\"text\":";
    Json(aus, Zusammenfassungstext(s));

    const Stichprobendiagramm d = ZeichneDiagramm(s);
    aus += "},\"diagramm\":{\"breite\":";
    Json(aus, DiagrammBreite);
    aus += ",\"hoehe\":";
    Json(aus, DiagrammHoehe);
    aus += ",\"laenge\":";
    Json(aus, d.laenge);
    aus += ",\"k\":";
    Json(aus, d.k);
    aus += ",\"fische\":[";
    for (const Fischpunkt& f : d.fische) {
        aus += &f == d.fische.data() ? "{\"x\":" : ",{\"x\":";
        Json(aus, f.ort.x);
        aus += ",\"y\":";
        Json(aus, f.ort.y);
        aus += ",\"zeile\":";
        Json(aus, f.zeile);
        aus += ",\"lage\":";
        Json(aus, f.jenseits);
        aus += '}';
    }
    aus += "],\"referenz\":";
    Json(aus, d.referenz);
    aus += ",\"bandOben\":";
    Json(aus, d.bandOben);
    aus += ",\"bandUnten\":";
    Json(aus, d.bandUnten);
    aus += ",\"kurve\":[";
    for (const auto& stueck : d.kurve) {
        aus += &stueck == d.kurve.data() ? "[" : ",[";
        for (const Diagrammpunkt& p : stueck) {
            aus += &p == stueck.data() ? "" : ",";
            Json(aus, p);
        }
        aus += ']';
    }
    aus += "]}";
    return aus;
}

void Json(std::string& aus, const Stichprobe& s, std::size_t zeile) {
    const Fischzeile& fisch = s.Fisch(zeile);
    const Fischergebnis& e = s.Ergebnis(zeile);
    aus += "{\"zeile\":";
    Json(aus, zeile);
    aus += ",\"zellen\":[";
    for (const Stichprobenspalte& spalte : Stichprobenspalten) {
        aus += spalte.spalte == Spalte::Laenge ? "" : ",";
        Json(aus, s.Zelltext(zeile, spalte.spalte));
    }
    aus += "],\"lage\":";
    Json(aus, e.lage ? std::optional(e.lage->jenseits) : std::nullopt);
    aus += ",\"ausgelassen\":";
    Json(aus, e.ausgelassen.has_value() && !IstLeer(fisch));
    aus += ",\"markiert\":[";
    Json(aus, !fisch.laenge.hinweis.empty() && fisch.laenge.befund != Zellbefund::Leer);
    aus += ',';
    Json(aus, !fisch.gewicht.hinweis.empty() && fisch.gewicht.befund != Zellbefund::Leer);
    aus += "]}";
}

// Every operation that may change the sheet ends here.
void Geaendert() {
    ganzes.reset();
}

} // namespace

extern "C" {

// Starts an empty sheet that writes its figures with this separator.
EMSCRIPTEN_KEEPALIVE void SetzeTrenner(const char* trenner) {
    blatt.emplace(trenner);
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE void WaehleFischart(const char* name) {
    blatt->WaehleFischart(name);
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE void SetzeZelle(int zeile, const char* spalte, const char* text) {
    blatt->SetzeZelle(Zeile(zeile), GroesseZu(spalte), text);
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE void FuegeEin(int zeile, const char* spalte, const char* text) {
    blatt->FuegeEin(Zeile(zeile), GroesseZu(spalte), text);
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE bool LiesAndersHerum() {
    Geaendert();
    return blatt->LiesAndersHerum();
}

EMSCRIPTEN_KEEPALIVE void RechneUm(const char* spalte) {
    blatt->RechneUm(GroesseZu(spalte));
    Geaendert();
}

// Rows [vonZeile, bisZeile), columns vonSpalte to bisSpalte by their index in the table.
EMSCRIPTEN_KEEPALIVE void Loesche(int vonZeile, int bisZeile, int vonSpalte, int bisSpalte) {
    blatt->Loesche(Zeile(vonZeile), Zeile(bisZeile), SpalteZuIndex(vonSpalte),
                   SpalteZuIndex(bisSpalte));
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE void Leere() {
    blatt->Leere();
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE bool Rueckgaengig() {
    Geaendert();
    return blatt->Rueckgaengig();
}

EMSCRIPTEN_KEEPALIVE bool Wiederholen() {
    Geaendert();
    return blatt->Wiederholen();
}

EMSCRIPTEN_KEEPALIVE const char* Sichere() {
    antwort = blatt->Sichere();
    return antwort.c_str();
}

EMSCRIPTEN_KEEPALIVE bool StelleWieder(const char* text) {
    Geaendert();
    return blatt->StelleWieder(text);
}

EMSCRIPTEN_KEEPALIVE const char* KopiereAlles() {
    antwort = KopiereAlles(*blatt);
    return antwort.c_str();
}

// {"fischart", "zeilen", "kannRueckgaengig", "kannWiederholen", "andersLesbar", "einheiten":
// null or {"satz", "umrechnen": [{"spalte", "text"}]}, "fische": [the rows [von, bis)],
// "summe", "diagramm"}
EMSCRIPTEN_KEEPALIVE const char* Zustand(int von, int bis) {
    const Stichprobe& s = *blatt;
    antwort = "{\"fischart\":";
    Json(antwort, s.Fischart());
    antwort += ",\"zeilen\":";
    Json(antwort, s.Zeilen());
    antwort += ",\"kannRueckgaengig\":";
    Json(antwort, s.KannRueckgaengig());
    antwort += ",\"kannWiederholen\":";
    Json(antwort, s.KannWiederholen());
    antwort += ",\"andersLesbar\":";
    Json(antwort, s.KannAndersLesen());
    antwort += ",\"einheiten\":";
    const Einheitenhinweis einheiten = s.Einheiten();
    if (einheiten.fehler == Einheitenfehler::Keiner) {
        antwort += "null";
    } else {
        antwort += "{\"satz\":";
        Json(antwort, einheiten.text);
        antwort += ",\"umrechnen\":[";
        bool erste = true;
        for (const Umrechnung& u : Umrechnungen) {
            if (BietetAn(einheiten.fehler, u.groesse)) {
                antwort += erste ? "{\"spalte\":" : ",{\"spalte\":";
                erste = false;
                Json(antwort, Seitenname(u.groesse));
                antwort += ",\"text\":";
                Json(antwort, u.knopf);
                antwort += '}';
            }
        }
        antwort += "]}";
    }
    antwort += ",\"fische\":[";
    const std::size_t ende = std::min(Zeile(bis), s.Zeilen());
    for (std::size_t i = Zeile(von); i < ende; ++i) {
        antwort += i == Zeile(von) ? "" : ",";
        Json(antwort, s, i);
    }
    antwort += "],";
    if (!ganzes) {
        ganzes = Ganzes(s);
    }
    antwort += *ganzes;
    antwort += '}';
    return antwort.c_str();
}

} // extern "C"
