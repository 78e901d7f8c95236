// The sample sheet's plot as data, as the marker of row 1 is: K against length, each fish a point
// marked by its place on the band, the species' reference line and its band, the sample's
// length–weight line as the curve K(L) = 100 · a · L^(b − 3), and both axes with round tick
// values written in the locale's form. Everything lies in a fixed box of DiagrammBreite ×
// DiagrammHoehe units, y downwards as on a screen, which a front end scales to its own size and
// draws, the tick labels outside the box.
//
// Every coordinate is rounded to a hundredth of a unit, so that a last bit in which log10 or pow
// differ between the C libraries of Linux, Windows and the page never shows; the tick values are
// whole multiples of a step built from 1, 2 or 5 by multiplying by 10, which every platform
// computes alike.
#pragma once

#include "fisch/LageImBand.h"
#include "stichprobe/Stichprobe.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taxelwert {

inline constexpr double DiagrammBreite = 1000;
inline constexpr double DiagrammHoehe = 600;
// About this many ticks on each axis; the step decides the exact number.
inline constexpr int DiagrammTeilstriche = 6;
// The sample's curve as this many straight pieces over the length axis.
inline constexpr int DiagrammKurvenstuecke = 100;

struct Diagrammpunkt {
    double x, y;
    bool operator==(const Diagrammpunkt&) const = default;
};

struct Fischpunkt {
    Diagrammpunkt ort;
    std::size_t zeile;                  // the fish's row in the sheet
    std::optional<Skalenende> jenseits; // its place on the band; none without a species
    bool operator==(const Fischpunkt&) const = default;
};

struct Teilstrich {
    double ort;       // along its axis: x for the lengths, y for K
    double wert;      // in cm or as K
    std::string text; // the value with the step's decimals
    bool operator==(const Teilstrich&) const = default;
};

struct Achse {
    double von, bis; // the values at the box's edges: left and right, bottom and top
    std::vector<Teilstrich> teilstriche;
    bool operator==(const Achse&) const = default;
};

struct Stichprobendiagramm {
    Achse laenge, k;
    std::vector<Fischpunkt> fische;
    // The species' reference K and the ends of its band, as y; none without a species.
    std::optional<double> referenz, bandOben, bandUnten;
    // The sample's curve, cut where it leaves the box: each piece a polyline.
    std::vector<std::vector<Diagrammpunkt>> kurve;
    bool operator==(const Stichprobendiagramm&) const = default;
};

// The axis from the whole tick step at or below von to the one at or above bis, the step 1, 2 or
// 5 times a power of ten that gives about DiagrammTeilstriche ticks; at least two steps wide. The
// ticks' places are left to the caller, their texts written with the step's decimals.
Achse AchseUeber(double von, double bis, std::string_view dezimaltrenner);

// The axes span every fish in the figures (its K as shown) and the band, widened to whole steps;
// without fish, 0 to 50 cm. The tick texts are written with dezimaltrenner.
Stichprobendiagramm ZeichneDiagramm(const Stichprobe& stichprobe);

} // namespace taxelwert
