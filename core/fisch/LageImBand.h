// Where a fish's K lies on its species' band of ±BandProzent: the signed deviation from the
// reference K in percent, whether it lies inside the band, where the marker under the colour scale
// stands, and a German sentence that says so. The front ends only draw the marker.
#pragma once

#include "fisch/Konditionsfaktor.h"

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
    // "2,27 liegt 3 % über dem Mittelwert für Karpfen (2,2), innerhalb von ±15 %."
    std::string satz;
    bool operator==(const LageImBand&) const = default;
};

// k and referenz as the window shows them; referenz > 0. The numbers of the sentence are written
// like the fields' numbers, with dezimaltrenner.
LageImBand BestimmeLage(double k, double referenz, std::string_view fischart,
                        std::string_view dezimaltrenner);

} // namespace taxelwert
