// Whether a sample was measured in other units than the sheet's centimetres and grams. Lengths
// in millimetres or weights in kilograms make every K about 1000 times too small, both together
// about a million times. The sheet then shows the German note and offers to convert the column
// it names (RechneUm in Einfuegen.h); it never converts on its own.
#pragma once

#include "Texte.h"
#include "stichprobe/Stichprobenstatistik.h"

#include <array>
#include <span>
#include <string_view>

namespace taxelwert {

enum class Einheitenfehler { Keiner, Millimeter, Kilogramm, Beide };

struct Einheitenhinweis {
    Einheitenfehler fehler = Einheitenfehler::Keiner;
    std::string_view text; // the note, empty for Keiner
};

// The conversion offered for each typed column, with its button's text.
struct Umrechnung {
    Messgroesse groesse;
    std::string_view knopf;
};
inline constexpr std::array<Umrechnung, 2> Umrechnungen = {{
    {Messgroesse::Laenge, texte::UmrechnenMillimeter},
    {Messgroesse::Gewicht, texte::UmrechnenKilogramm},
}};

// Whether a note offers the conversion of a column: the one it names, or both.
constexpr bool BietetAn(Einheitenfehler fehler, Messgroesse groesse) {
    return fehler == Einheitenfehler::Beide ||
           fehler == (groesse == Messgroesse::Laenge ? Einheitenfehler::Millimeter
                                                     : Einheitenfehler::Kilogramm);
}

// From the median K of the fish in the figures against the species' reference K: about 1000
// times too small (within a factor of √10) points at mm or kg, about a million times at both.
// Which of the two a thousand means the lengths decide: a median of 100 or more is more likely a
// fish of 10 cm or more in mm than one of a metre or more in cm. Without a species, or without
// a fish, there is no note.
Einheitenhinweis PruefeEinheiten(const Zusammenfassung& zusammenfassung,
                                 std::span<const Fischergebnis> ergebnisse,
                                 std::string_view fischart);

} // namespace taxelwert
