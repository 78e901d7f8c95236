// The sample sheet's state as the page reads it, one JSON text: the sheet's head, the rows
// [von, bis) only, so that ten thousand fish stay cheap to scroll through, then the summary and
// the plot, which only a change to the sheet changes and the binding therefore keeps. Each row's
// seven cells as the desktop's table shows them, each fish's place on the band by Lagenname, a
// typed column by Seitenname of its column; a figure that is no number is null (Json.h). The
// differential run writes the same text natively, so the page's state is checked byte for byte.
#pragma once

#include "Json.h"
#include "fisch/LageImBand.h"
#include "stichprobe/Einheiten.h"
#include "stichprobe/Stichprobe.h"
#include "stichprobe/Stichprobendiagramm.h"
#include "stichprobe/Stichprobenkopie.h"
#include "stichprobe/Stichprobentabelle.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taxelwert {

inline void Json(std::string& aus, std::size_t zahl) {
    aus += std::to_string(zahl);
}

inline void Json(std::string& aus, Skalenende jenseits) {
    Json(aus, Lagenname(jenseits));
}

template <typename T> void Json(std::string& aus, const std::optional<T>& wert) {
    if (wert) {
        Json(aus, *wert);
    } else {
        aus += "null";
    }
}

// A JSON array of the elements, each written by schreibe.
template <typename Folge, typename Schreiber>
void JsonListe(std::string& aus, const Folge& folge, Schreiber schreibe) {
    aus += '[';
    bool erste = true;
    for (const auto& element : folge) {
        aus += erste ? "" : ",";
        erste = false;
        schreibe(element);
    }
    aus += ']';
}

inline void Json(std::string& aus, const Diagrammpunkt& p) {
    aus += "{\"x\":";
    Json(aus, p.x);
    aus += ",\"y\":";
    Json(aus, p.y);
    aus += '}';
}

inline void Json(std::string& aus, const Achse& achse) {
    aus += "{\"von\":";
    Json(aus, achse.von);
    aus += ",\"bis\":";
    Json(aus, achse.bis);
    aus += ",\"teilstriche\":";
    JsonListe(aus, achse.teilstriche, [&aus](const Teilstrich& t) {
        aus += "{\"ort\":";
        Json(aus, t.ort);
        aus += ",\"wert\":";
        Json(aus, t.wert);
        aus += ",\"text\":";
        Json(aus, t.text);
        aus += '}';
    });
    aus += '}';
}

// "summe": {"hinweise", "zeilen": [{"bezeichnung", "werte"}], "saetze", "text"}, "diagramm": {...}
inline std::string SummeUndDiagramm(const Stichprobe& s) {
    std::string aus = "\"summe\":{\"hinweise\":";
    JsonListe(aus, Summenhinweise(s), [&aus](const std::string& t) { Json(aus, t); });
    aus += ",\"zeilen\":";
    const auto text = [&aus](const std::string& t) { Json(aus, t); };
    JsonListe(aus, Summenzeilen(s), [&aus, &text](const Summenzeile& z) {
        aus += "{\"bezeichnung\":";
        Json(aus, z.bezeichnung);
        aus += ",\"werte\":";
        JsonListe(aus, z.werte, text);
        aus += '}';
    });
    aus += ",\"saetze\":";
    JsonListe(aus, Summensaetze(s), text);
    aus += ",\"text\":";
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
    aus += ",\"fische\":";
    JsonListe(aus, d.fische, [&aus](const Fischpunkt& f) {
        aus += "{\"x\":";
        Json(aus, f.ort.x);
        aus += ",\"y\":";
        Json(aus, f.ort.y);
        aus += ",\"zeile\":";
        Json(aus, f.zeile);
        aus += ",\"lage\":";
        Json(aus, f.jenseits);
        aus += '}';
    });
    aus += ",\"referenz\":";
    Json(aus, d.referenz);
    aus += ",\"bandOben\":";
    Json(aus, d.bandOben);
    aus += ",\"bandUnten\":";
    Json(aus, d.bandUnten);
    aus += ",\"kurve\":";
    JsonListe(aus, d.kurve, [&aus](const std::vector<Diagrammpunkt>& stueck) {
        JsonListe(aus, stueck, [&aus](const Diagrammpunkt& p) { Json(aus, p); });
    });
    aus += '}';
    return aus;
}

inline void Json(std::string& aus, const Stichprobe& s, std::size_t zeile) {
    const Fischzeile& fisch = s.Fisch(zeile);
    const Fischergebnis& e = s.Ergebnis(zeile);
    aus += "{\"zeile\":";
    Json(aus, zeile);
    aus += ",\"zellen\":";
    JsonListe(aus, Stichprobenspalten, [&](const Stichprobenspalte& spalte) {
        Json(aus, s.Zelltext(zeile, spalte.spalte));
    });
    aus += ",\"lage\":";
    Json(aus, e.lage ? std::optional(e.lage->jenseits) : std::nullopt);
    aus += ",\"ausgelassen\":";
    Json(aus, e.ausgelassen.has_value() && !IstLeer(fisch));
    // A typed cell that was not read plainly, with its note for a tap or the focus; an empty
    // one is not marked while its fish is being typed, and the Hinweis column says what is
    // missing.
    const auto markiert = [&](Messgroesse groesse) {
        const Zelle& zelle = groesse == Messgroesse::Laenge ? fisch.laenge : fisch.gewicht;
        return zelle.befund != Zellbefund::Gelesen && zelle.befund != Zellbefund::Leer;
    };
    aus += ",\"markiert\":[";
    Json(aus, markiert(Messgroesse::Laenge));
    aus += ',';
    Json(aus, markiert(Messgroesse::Gewicht));
    aus += "],\"notizen\":[";
    Json(aus,
         markiert(Messgroesse::Laenge) ? s.Zellhinweis(zeile, Messgroesse::Laenge) : std::string());
    aus += ',';
    Json(aus, markiert(Messgroesse::Gewicht) ? s.Zellhinweis(zeile, Messgroesse::Gewicht)
                                             : std::string());
    aus += "]}";
}

// {"fischart", "zeilen", "kannRueckgaengig", "kannWiederholen", "andersLesbar", "lesezeile",
// "zeichenzeile", "einheiten": null or {"satz", "umrechnen": [{"art", "text"}]}, "fische": [the
// rows [von, bis)], and the comma before what SummeUndDiagramm adds; the caller closes the object.
inline std::string KopfUndZeilen(const Stichprobe& s, std::size_t von, std::size_t bis) {
    std::string aus = "{\"fischart\":";
    Json(aus, s.Fischart());
    aus += ",\"zeilen\":";
    Json(aus, s.Zeilen());
    aus += ",\"kannRueckgaengig\":";
    Json(aus, s.KannRueckgaengig());
    aus += ",\"kannWiederholen\":";
    Json(aus, s.KannWiederholen());
    aus += ",\"andersLesbar\":";
    Json(aus, s.KannAndersHerum());
    aus += ",\"lesezeile\":";
    Json(aus, s.Lesezeile());
    aus += ",\"zeichenzeile\":";
    Json(aus, s.Zeichenzeile());
    aus += ",\"einheiten\":";
    const Einheitenhinweis einheiten = s.Einheiten();
    if (einheiten.fehler == Einheitenfehler::Keiner) {
        aus += "null";
    } else {
        aus += "{\"satz\":";
        Json(aus, einheiten.text);
        aus += ",\"umrechnen\":";
        std::vector<Umrechnung> angeboten;
        std::copy_if(Umrechnungen.begin(), Umrechnungen.end(), std::back_inserter(angeboten),
                     [&](const Umrechnung& u) { return BietetAn(einheiten.fehler, u.art); });
        JsonListe(aus, angeboten, [&aus](const Umrechnung& u) {
            aus += "{\"art\":";
            Json(aus, u.name);
            aus += ",\"text\":";
            Json(aus, u.knopf);
            aus += '}';
        });
        aus += '}';
    }
    aus += ",\"fische\":[";
    const std::size_t ende = std::min(bis, s.Zeilen());
    for (std::size_t i = von; i < ende; ++i) {
        aus += i == von ? "" : ",";
        Json(aus, s, i);
    }
    aus += "],";
    return aus;
}

// The whole state, as the page's zustand(von, bis) gives it.
inline std::string Stichprobenzustand(const Stichprobe& s, std::size_t von, std::size_t bis) {
    return KopfUndZeilen(s, von, bis) + SummeUndDiagramm(s) + '}';
}

} // namespace taxelwert
