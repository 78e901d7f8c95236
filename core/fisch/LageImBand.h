// Where a fish's K lies on its species' band of ±BandProzent: the signed deviation from the
// reference K in percent, whether it lies inside the band, where the marker under the colour scale
// stands, and a German sentence that says so. The front ends only draw the marker. The place is
// judged on the fish's exact K, never on the K as a field or the sheet shows it: a K of 1,2574
// for a brown trout (1,09) lies 15,4 % above, outside the band, though its field shows 1,25.
#pragma once

#include "fisch/Konditionsfaktor.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace taxelwert {

// A deviation beyond this many whole percent is only said to be more than that: no fish lies so
// far from its species' mean, and the figure of an absurd input would carry an exponent.
inline constexpr int LageGrenzeProzent = 1000;

// The end of the colour scale that a K outside the band lies beyond.
enum class Skalenende { Keines, Plus, Minus };

// The marker's shape for each end, by the name the page's style sheet gives it: a tip pointing up
// at the scale inside the band, an arrow pointing out at the end the K lies beyond. An end added
// without its shape does not compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr std::string_view Markenform(Skalenende jenseits) {
    switch (jenseits) {
    case Skalenende::Keines:
        return "spitze";
    case Skalenende::Plus:
        return "links";
    case Skalenende::Minus:
        return "rechts";
    }
    return {};
}

// The page's name of a place on the band, by which its sheet styles a fish's point and row.
constexpr std::string_view Lagenname(Skalenende jenseits) {
    switch (jenseits) {
    case Skalenende::Keines:
        return "innerhalb";
    case Skalenende::Plus:
        return "oberhalb";
    case Skalenende::Minus:
        return "unterhalb";
    }
    return {};
}

// The place's index in every list of the three places that runs below, inside, above: the
// sheet's words for them, the summary's lines and its counts.
inline constexpr std::size_t LagenAnzahl = 3;
constexpr std::size_t Lagenindex(Skalenende jenseits) {
    switch (jenseits) {
    case Skalenende::Minus:
        return 0;
    case Skalenende::Keines:
        return 1;
    case Skalenende::Plus:
        return 2;
    }
    return 1;
}
#pragma GCC diagnostic pop

struct LageImBand {
    // (K − reference) ÷ reference × 100; ±infinity where that is beyond the range of double.
    double prozent;
    // Within the band, both edges included.
    bool imBand;
    // The marker's place along the colour scale: 0 at its +BandProzent end, ½ under the mean, 1 at
    // its −BandProzent end. Outside the band it stands at the end it points past.
    double anteil;
    // Outside the band, the end the marker points past; inside, Keines.
    Skalenende jenseits;
    // "2,27 liegt 3 % über dem Mittelwert für Karpfen (2,2), innerhalb von ±15 %.", the K with
    // five significant digits, or more where fewer would lie elsewhere on the band.
    std::string satz;
    bool operator==(const LageImBand&) const = default;
};

// k the exact K, referenz as the window shows it; referenz > 0. The numbers of the sentence are
// written with dezimaltrenner and the typographic minus. Without mitSatz the sentence stays
// empty and the rest is the same: writing it costs several times what the place does, and a
// sheet of many fish shows none of them.
LageImBand BestimmeLage(double k, double referenz, std::string_view fischart,
                        std::string_view dezimaltrenner, bool mitSatz = true);

} // namespace taxelwert
