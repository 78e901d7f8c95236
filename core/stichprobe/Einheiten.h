// Whether a sample was measured in other units than the sheet's centimetres and grams, or its
// lengths and weights stand in each other's column. Lengths in millimetres or weights in
// kilograms make every K about 1000 times too small, both together about a million times,
// weights in milligrams 1000 times too large; swapped columns give a K no fish has. The sheet
// then shows the German note and offers the conversion that mends it; it never converts on its
// own.
#pragma once

#include "Texte.h"
#include "stichprobe/Stichprobenstatistik.h"

#include <array>
#include <span>
#include <string_view>

namespace taxelwert {

enum class Einheitenfehler { Keiner, Millimeter, Kilogramm, Beide, Milligramm, Vertauscht };

struct Einheitenhinweis {
    Einheitenfehler fehler = Einheitenfehler::Keiner;
    std::string_view text; // the note, empty for Keiner
};

// The one-click mends a note may offer: a column from mm to cm, from kg or mg to g, or the two
// columns swapped.
enum class Umrechnungsart { Millimeter, Kilogramm, Milligramm, Tauschen };

// Each mend with its button's text, and its name on the page.
struct Umrechnung {
    Umrechnungsart art;
    std::string_view knopf;
    std::string_view name;
};
inline constexpr std::array<Umrechnung, 4> Umrechnungen = {{
    {Umrechnungsart::Millimeter, texte::UmrechnenMillimeter, "Millimeter"},
    {Umrechnungsart::Kilogramm, texte::UmrechnenKilogramm, "Kilogramm"},
    {Umrechnungsart::Milligramm, texte::UmrechnenMilligramm, "Milligramm"},
    {Umrechnungsart::Tauschen, texte::UmrechnenTauschen, "Tauschen"},
}};

// Whether a note offers a mend.
constexpr bool BietetAn(Einheitenfehler fehler, Umrechnungsart art) {
    switch (art) {
    case Umrechnungsart::Millimeter:
        return fehler == Einheitenfehler::Millimeter || fehler == Einheitenfehler::Beide;
    case Umrechnungsart::Kilogramm:
        return fehler == Einheitenfehler::Kilogramm || fehler == Einheitenfehler::Beide;
    case Umrechnungsart::Milligramm:
        return fehler == Einheitenfehler::Milligramm;
    case Umrechnungsart::Tauschen:
        return fehler == Einheitenfehler::Vertauscht;
    }
    return false;
}

// A typical K no fish's sample leaves, with or without a species: Fulton's K (g, cm) of the most
// slender fish sampled, eels and garfish, lies near 0.15 to 0.3, that of the most deep-bodied,
// crucian carp, bream or sunfish, near 2 to 4. A median K below KFischUnten or above KFischOben
// is therefore some 3 times beyond any of them: no fish, but a unit or a column gone wrong.
inline constexpr double KFischUnten = 0.05;
inline constexpr double KFischOben = 10;

// From the median K of the fish in the figures: against the species' reference K where one is
// chosen (about 1000 times too small or large, within a factor of √10, or a million times too
// small), else against the bounds above, with the factor read from the median itself. Which of
// the two a thousand too small means the lengths decide: a median of 100 or more is more likely a
// fish of 10 cm or more in mm than one of a metre or more in cm. Lengths and weights swapped are
// named where the K they would give is a fish's and the K as read is not. Without a fish there is
// no note.
Einheitenhinweis PruefeEinheiten(const Zusammenfassung& zusammenfassung,
                                 std::span<const Fischergebnis> ergebnisse,
                                 std::string_view fischart);

} // namespace taxelwert
