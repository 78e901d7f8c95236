// The sample sheet's columns as data: each column's head and unit, whether the user types it (and
// which of a fish's two measures it holds) and how its figure is written. The sheet's cells, its
// copy-out and every front end's table are loops over this table; the checks at the end stop a
// build with a column out of order, a head used twice, or a measure held by no column or by two.
#pragma once

#include "Texte.h"
#include "stichprobe/Einfuegen.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace taxelwert {

enum class Spalte { Laenge, Gewicht, K, Abweichung, Lage, Kn, Hinweis };

// How a column's cell is written: what the user typed, a figure rounded to a number of decimals,
// or words.
enum class Zellart { Eingabe, Zahl, Wort };

struct Stichprobenspalte {
    Spalte spalte;
    std::string_view kopf;
    Zellart art;
    std::optional<Messgroesse> groesse = std::nullopt; // the measure a typed column holds
    int stellen = 0;                                   // the decimals of a figure
    // Said after the head where the figures stand without their unit: " in cm".
    std::string_view einheit = {};
};

// clang-format off
inline constexpr std::array<Stichprobenspalte, 7> Stichprobenspalten = {{
    {.spalte = Spalte::Laenge, .kopf = texte::SpalteStichprobeLaenge, .art = Zellart::Eingabe, .groesse = Messgroesse::Laenge, .einheit = texte::EinheitZentimeter},
    {.spalte = Spalte::Gewicht, .kopf = texte::SpalteStichprobeGewicht, .art = Zellart::Eingabe, .groesse = Messgroesse::Gewicht, .einheit = texte::EinheitGramm},
    {.spalte = Spalte::K, .kopf = texte::SpalteStichprobeK, .art = Zellart::Zahl, .stellen = 2},
    {.spalte = Spalte::Abweichung, .kopf = texte::SpalteStichprobeAbweichung, .art = Zellart::Zahl, .stellen = 1, .einheit = texte::EinheitProzent},
    {.spalte = Spalte::Lage, .kopf = texte::SpalteStichprobeLage, .art = Zellart::Wort},
    {.spalte = Spalte::Kn, .kopf = texte::SpalteStichprobeKn, .art = Zellart::Zahl, .stellen = 2},
    {.spalte = Spalte::Hinweis, .kopf = texte::SpalteStichprobeHinweis, .art = Zellart::Wort},
}};
// clang-format on

constexpr const Stichprobenspalte& SpalteZu(Spalte spalte) {
    return Stichprobenspalten[static_cast<std::size_t>(spalte)];
}

// The column a measure is typed into.
constexpr Spalte SpalteDer(Messgroesse groesse) {
    for (const Stichprobenspalte& s : Stichprobenspalten) {
        if (s.groesse == groesse) {
            return s.spalte;
        }
    }
    return Spalte::Hinweis;
}

// The page's name of each column, as its script and the core's interface on the page call it. A
// column added without its name does not compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr std::string_view Seitenname(Spalte spalte) {
    switch (spalte) {
    case Spalte::Laenge:
        return "Laenge";
    case Spalte::Gewicht:
        return "Gewicht";
    case Spalte::K:
        return "K";
    case Spalte::Abweichung:
        return "Abweichung";
    case Spalte::Lage:
        return "Lage";
    case Spalte::Kn:
        return "Kn";
    case Spalte::Hinweis:
        return "Hinweis";
    }
    return {};
}
#pragma GCC diagnostic pop

namespace stichprobentabelle {

constexpr bool Stimmt() {
    int laenge = 0, gewicht = 0;
    for (std::size_t i = 0; i < Stichprobenspalten.size(); ++i) {
        const Stichprobenspalte& s = Stichprobenspalten[i];
        if (static_cast<std::size_t>(s.spalte) != i || s.kopf.empty() ||
            (s.art == Zellart::Eingabe) != s.groesse.has_value()) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (Stichprobenspalten[j].kopf == s.kopf) {
                return false;
            }
        }
        laenge += s.groesse == Messgroesse::Laenge;
        gewicht += s.groesse == Messgroesse::Gewicht;
    }
    return laenge == 1 && gewicht == 1;
}
static_assert(Stimmt(), "each column in its place with a head of its own, each measure in one "
                        "typed column");

} // namespace stichprobentabelle
} // namespace taxelwert
