// Where a fish's K lies on its species' band of ±BandProzent: the signed deviation from the
// reference K in percent, whether it lies inside the band, and a German sentence that says so.
#pragma once

#include "Konditionsfaktor.h"

#include <string>
#include <string_view>

namespace taxelwert {

struct LageImBand {
    // (K − reference) ÷ reference × 100; ±infinity where that is beyond the range of double.
    double prozent;
    // Within the band, both edges included.
    bool imBand;
    // "2,27 liegt 3 % über dem Mittelwert für Karpfen (2,2), innerhalb von ±15 %."
    std::string satz;
    bool operator==(const LageImBand&) const = default;
};

// k and referenz as the window shows them; referenz > 0. The numbers of the sentence are written
// like the fields' numbers, with dezimaltrenner.
LageImBand BestimmeLage(double k, double referenz, std::string_view fischart,
                        std::string_view dezimaltrenner);

} // namespace taxelwert
