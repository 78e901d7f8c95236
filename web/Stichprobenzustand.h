// The sample sheet's state as the page reads it, in three JSON texts, so that a key press costs a
// row and not the sheet: the sheet's head with the rows [von, bis) only (KopfUndZeilen), the
// summary (Summe) and the plot (Diagramm), which only a change to the sheet changes and which the
// page therefore asks for only then. Each row's seven cells as the desktop's table shows them, each
// fish's place on the band by Lagenname, a typed column by Seitenname of its column; a figure that
// is no number is null (Json.h). The plot's fish come in one flat list of x and y per place on the
// band, its coordinates with the two decimals the core rounds them to: ten thousand fish are then
// about 90 KB, a seventh of what they were as objects with seventeen digits and the row. The
// differential run writes the same texts natively, so the page's state is checked byte for byte.
//
// Every writer is one Json overload; an object is written by JsonObjekt from its names and values,
// a list by the overload for ranges.
#pragma once

#include "Json.h"
#include "fisch/LageImBand.h"
#include "stichprobe/Einheiten.h"
#include "stichprobe/Stichprobe.h"
#include "stichprobe/Stichprobendiagramm.h"
#include "stichprobe/Stichprobenkopie.h"
#include "stichprobe/Stichprobentabelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace taxelwert {

inline void Json(std::string& aus, std::size_t zahl) {
    aus += std::to_string(zahl);
}

inline void Json(std::string& aus, Skalenende jenseits) {
    Json(aus, Lagenname(jenseits));
}

inline void Json(std::string& aus, const std::string& text) {
    Json(aus, std::string_view(text));
}

// A range of anything but text.
template <typename Folge>
concept Liste = requires(const Folge& f) {
    std::begin(f);
}
&&!std::is_convertible_v<const Folge&, std::string_view>;

template <typename T> void Json(std::string& aus, const std::optional<T>& wert);
template <Liste Folge> void Json(std::string& aus, const Folge& folge);

template <typename T> void Json(std::string& aus, const std::optional<T>& wert) {
    if (wert) {
        Json(aus, *wert);
    } else {
        aus += "null";
    }
}

// A JSON array of a range's elements.
template <Liste Folge> void Json(std::string& aus, const Folge& folge) {
    aus += '[';
    bool erste = true;
    for (const auto& element : folge) {
        aus += erste ? "" : ",";
        erste = false;
        Json(aus, element);
    }
    aus += ']';
}

inline void JsonFelder(std::string&) {}

template <typename T, typename... Rest>
void JsonFelder(std::string& aus, std::string_view name, const T& wert, const Rest&... rest) {
    aus += '"';
    aus += name;
    aus += "\":";
    Json(aus, wert);
    if constexpr (sizeof...(rest) > 0) {
        aus += ',';
        JsonFelder(aus, rest...);
    }
}

// A JSON object of names and values by turns: JsonObjekt(aus, "x", 1.5, "y", 2.0).
template <typename... Felder> void JsonObjekt(std::string& aus, const Felder&... felder) {
    aus += '{';
    JsonFelder(aus, felder...);
    aus += '}';
}

// A plot coordinate, which the core has rounded to a hundredth of its box's unit: written with
// at most two decimals, it reads back as the same double.
struct Koordinate {
    double wert;
};

inline void Json(std::string& aus, Koordinate k) {
    if (!std::isfinite(k.wert)) {
        aus += "null";
        return;
    }
    char puffer[32];
    char* ende =
        zeichen::to_chars(puffer, puffer + sizeof puffer, k.wert, std::chars_format::fixed, 2).ptr;
    while (ende[-1] == '0') {
        --ende;
    }
    if (ende[-1] == '.') {
        --ende;
    }
    aus.append(puffer, ende);
}

inline std::optional<Koordinate> Koordinaten(const std::optional<double>& wert) {
    return wert ? std::optional(Koordinate{*wert}) : std::nullopt;
}

// Points as one flat list: x, y, x, y, …
inline std::vector<Koordinate> Koordinaten(const std::vector<Diagrammpunkt>& punkte) {
    std::vector<Koordinate> flach;
    flach.reserve(2 * punkte.size());
    for (const Diagrammpunkt& p : punkte) {
        flach.push_back({p.x});
        flach.push_back({p.y});
    }
    return flach;
}

inline void Json(std::string& aus, const Teilstrich& t) {
    JsonObjekt(aus, "ort", Koordinate{t.ort}, "wert", t.wert, "text", t.text);
}

inline void Json(std::string& aus, const Achse& achse) {
    JsonObjekt(aus, "von", achse.von, "bis", achse.bis, "teilstriche", achse.teilstriche);
}

inline void Json(std::string& aus, const Summenzeile& z) {
    JsonObjekt(aus, "bezeichnung", z.bezeichnung, "werte", z.werte);
}

inline void Json(std::string& aus, const Umrechnung& u) {
    JsonObjekt(aus, "art", u.name, "text", u.knopf);
}

// The fish of one place on the band, null for none (no species), and their points.
struct Fischgruppe {
    std::optional<Skalenende> lage;
    std::vector<Diagrammpunkt> punkte;
};

inline void Json(std::string& aus, const Fischgruppe& g) {
    JsonObjekt(aus, "lage", g.lage, "punkte", Koordinaten(g.punkte));
}

// The fish grouped by place, in the order inside, above, below, none; groups without fish left
// out. The page draws a group as one path, the later over the earlier.
inline std::vector<Fischgruppe> Fischgruppen(const std::vector<Fischpunkt>& fische) {
    std::vector<Fischgruppe> gruppen;
    for (const std::optional<Skalenende> lage :
         {std::optional(Skalenende::Keines), std::optional(Skalenende::Plus),
          std::optional(Skalenende::Minus), std::optional<Skalenende>()}) {
        Fischgruppe g{lage, {}};
        for (const Fischpunkt& f : fische) {
            if (f.jenseits == lage) {
                g.punkte.push_back(f.ort);
            }
        }
        if (!g.punkte.empty()) {
            gruppen.push_back(std::move(g));
        }
    }
    return gruppen;
}

// {"hinweise", "zeilen": [{"bezeichnung", "werte"}], "saetze", "text"}
inline std::string Summe(const Stichprobe& s) {
    std::string aus;
    JsonObjekt(aus, "hinweise", Summenhinweise(s), "zeilen", Summenzeilen(s), "saetze",
               Summensaetze(s), "text", Zusammenfassungstext(s));
    return aus;
}

// {"breite", "hoehe", "laenge", "k", "fische": [{"lage", "punkte": [x, y, …]}], "referenz",
// "bandOben", "bandUnten", "kurve": [[x, y, …]]}
inline std::string Diagramm(const Stichprobe& s) {
    const Stichprobendiagramm d = ZeichneDiagramm(s);
    std::vector<std::vector<Koordinate>> kurve;
    for (const std::vector<Diagrammpunkt>& stueck : d.kurve) {
        kurve.push_back(Koordinaten(stueck));
    }
    std::string aus;
    JsonObjekt(aus, "breite", DiagrammBreite, "hoehe", DiagrammHoehe, "laenge", d.laenge, "k", d.k,
               "fische", Fischgruppen(d.fische), "referenz", Koordinaten(d.referenz), "bandOben",
               Koordinaten(d.bandOben), "bandUnten", Koordinaten(d.bandUnten), "kurve", kurve);
    return aus;
}

// One row of the sheet as the page draws it.
struct Fischansicht {
    const Stichprobe& s;
    std::size_t zeile;
};

inline void Json(std::string& aus, const Fischansicht& a) {
    const Fischzeile& fisch = a.s.Fisch(a.zeile);
    const Fischergebnis& e = a.s.ErgebnisOhneSatz(a.zeile);
    std::vector<std::string> zellen;
    for (const Stichprobenspalte& spalte : Stichprobenspalten) {
        zellen.push_back(a.s.Zelltext(a.zeile, spalte.spalte));
    }
    // A typed cell that was not read plainly, with its note for a tap or the focus; an empty one
    // is not marked while its fish is being typed, and the Hinweis column says what is missing.
    const auto markiert = [&](Messgroesse groesse) {
        const Zelle& zelle = groesse == Messgroesse::Laenge ? fisch.laenge : fisch.gewicht;
        return zelle.befund != Zellbefund::Gelesen && zelle.befund != Zellbefund::Leer;
    };
    const auto notiz = [&](Messgroesse groesse) {
        return markiert(groesse) ? a.s.Zellhinweis(a.zeile, groesse) : std::string();
    };
    const std::array<bool, 2> marken = {markiert(Messgroesse::Laenge),
                                        markiert(Messgroesse::Gewicht)};
    const std::array<std::string, 2> notizen = {notiz(Messgroesse::Laenge),
                                                notiz(Messgroesse::Gewicht)};
    JsonObjekt(aus, "zeile", a.zeile, "zellen", zellen, "lage",
               e.lage ? std::optional(e.lage->jenseits) : std::nullopt, "ausgelassen",
               e.ausgelassen.has_value() && !IstLeer(fisch), "markiert", marken, "notizen",
               notizen);
}

// The conversions the units note offers, none without a note; null for no note.
struct Einheitenansicht {
    Einheitenhinweis hinweis;
};

inline void Json(std::string& aus, const Einheitenansicht& a) {
    if (a.hinweis.fehler == Einheitenfehler::Keiner) {
        aus += "null";
        return;
    }
    std::vector<Umrechnung> angeboten;
    std::copy_if(Umrechnungen.begin(), Umrechnungen.end(), std::back_inserter(angeboten),
                 [&](const Umrechnung& u) { return BietetAn(a.hinweis.fehler, u.art); });
    JsonObjekt(aus, "satz", a.hinweis.text, "umrechnen", angeboten);
}

// {"fischart", "zeilen", "kannRueckgaengig", "kannWiederholen", "andersLesbar", "lesezeile",
// "zeichenzeile", "einheiten": null or {"satz", "umrechnen": [{"art", "text"}]}, "fische": [the
// rows [von, bis)]}
inline std::string KopfUndZeilen(const Stichprobe& s, std::size_t von, std::size_t bis) {
    std::vector<Fischansicht> fische;
    for (std::size_t i = von; i < std::min(bis, s.Zeilen()); ++i) {
        fische.push_back({s, i});
    }
    std::string aus;
    JsonObjekt(aus, "fischart", s.Fischart(), "zeilen", s.Zeilen(), "kannRueckgaengig",
               s.KannRueckgaengig(), "kannWiederholen", s.KannWiederholen(), "andersLesbar",
               s.KannAndersHerum(), "lesezeile", s.Lesezeile(), "zeichenzeile", s.Zeichenzeile(),
               "einheiten", Einheitenansicht{s.Einheiten()}, "fische", fische);
    return aus;
}

// The three texts of the page's state, as the differential run writes them.
inline std::string Stichprobenzustand(const Stichprobe& s, std::size_t von, std::size_t bis) {
    return KopfUndZeilen(s, von, bis) + '\n' + Summe(s) + '\n' + Diagramm(s);
}

} // namespace taxelwert
