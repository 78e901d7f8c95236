// Hard inputs of Kubik and Kubikwurzel with the correctly rounded results. The MPFR test checks
// every expected value here; the core tests check the functions against them on every platform.
#pragma once

#include <limits>

namespace taxelwert::kubikfaelle {

struct Fall {
    double ein;
    double aus;
};

inline constexpr double Unendlich = std::numeric_limits<double>::infinity();

inline constexpr Fall Kubik[] = {
    // Exact cubes.
    {1, 1},
    {-3, -27},
    {45, 91125},
    {12.5, 1953.125},
    {0x1p-300, 0x1p-900},
    {0x1.8p+300, 0x1.bp+901},
    // Exactly halfway: an odd k with a 54-bit cube keeps 53 bits and is rounded to even, down
    // for 208065, up for 208067; scaled and negated alike.
    {208065, 0x1.00011add69b2p+53},
    {208067, 0x1.0002feaf4642ep+53},
    {-0x1.96618p-283, -0x1.0002feaf4642ep-847},
    {0x1.96628p+217, 0x1.0004e2838465ep+653},
    // The nearest to halfway that a search of 10^9 random significands found: 27 to 30 bits
    // after the rounding bit are its opposite, so the cube misses the tie by 2^-27 units or less.
    {0x1.dd5d896cc135ap+0, 0x1.9ef75f9f4dfdap+2},
    {-0x1.227e392d0a716p-300, -0x1.760c4aa54aa34p-900},
    {0x1.cff6f833ab54ap+200, 0x1.7cfdc07828cdp+602},
    {0x1.8bd7cc5496c64p+0, 0x1.d93723714c801p+1},
    // The same in the subnormal range, where fewer bits are kept (from 3 * 10^8 significands).
    {0x1.84aef28b3bbe9p-358, 0x0.0000000000004p-1022},
    {0x1.84aef2887d933p-358, 0x0.0000000000003p-1022},
    {-0x1.49ec3bf427526p-348, -0x0.0000088fe1956p-1022},
    {0x1.34889ee5fb74bp-348, 0x0.000007009e3b5p-1022},
    // The edges: the last length with a finite cube and the first whose cube overflows; the
    // last cube below the normal range and the first at its bottom; the last cube that rounds
    // to 0 and the first that is the smallest subnormal.
    {0x1.428a2f98d728ap+341, 0x1.ffffffffffffcp+1023},
    {0x1.428a2f98d728bp+341, Unendlich},
    {-0x1.428a2f98d728bp+341, -Unendlich},
    {0x1.428a2f98d728ap-341, 0x0.ffffffffffffep-1022},
    {0x1.428a2f98d728bp-341, 0x1p-1022},
    {0x1.965fea53d6e3cp-359, 0},
    {-0x1.965fea53d6e3cp-359, -0.0},
    {0x1.965fea53d6e3dp-359, 0x0.0000000000001p-1022},
    {0x1p-358, 0x0.0000000000001p-1022},
    // The smallest and largest finite inputs.
    {0x0.0000000000001p-1022, 0},
    {-0x0.0000000000001p-1022, -0.0},
    {0x1p-1022, 0},
    {0x1.fffffffffffffp+1023, Unendlich},
    {-0x1.fffffffffffffp+1023, -Unendlich},
    // Lengths as the rows meet them. pow(-4.744034e-13, 3.0) of glibc differs with and without
    // FMA; row 1 showed K -1,26594666135486E+54 on one CPU and ...485E+54 on the other.
    {-4.744034e-13, -0x1.22a6d35290b69p-123},
    {0.1, 0x1.0624dd2f1a9fdp-10},
};

inline constexpr Fall Kubikwurzel[] = {
    // Exact roots, in the subnormal range too.
    {1, 1},
    {27000, 30},
    {125000, 50},
    {-27, -3},
    {0x1p-1074, 0x1p-358},
    {-0x1bp-1074, -0x1.8p-357},
    {0x1p+1023, 0x1p+341},
    // Next to 1 and 8: the root 2 - 2^-53.6 of the double below 8 rounds up into the next
    // binade, the roots of 1's neighbours round back to 1.
    {0x1.fffffffffffffp+2, 2},
    {0x1.fffffffffffffp-1, 1},
    {0x1.0000000000001p+0, 1},
    // Roots next to a midpoint between two doubles, the nearest that a search of 10^9 random
    // midpoints found: the cube of each midpoint lies within 2^-27 units of a double.
    {0x1.f69050ba5e3e2p+0, 0x1.408bc67af8c8cp+0},
    {0x1.3d3db0067cd4dp-999, 0x1.12f9094074ap-333},
    {-0x1.d21d1056a74aap+901, -0x1.89da4d9ed3941p+300},
    {0x1.82ebb0b0fab8cp-1, 0x1.d25bf94175dfap-1},
    // The smallest and largest finite inputs and the edges of the subnormal range.
    {0x0.0000000000001p-1022, 0x1p-358},
    {-0x0.0000000000001p-1022, -0x1p-358},
    {0x0.fffffffffffffp-1022, 0x1.428a2f98d728ap-341},
    {0x1p-1022, 0x1.428a2f98d728bp-341},
    {0x1.fffffffffffffp+1023, 0x1.428a2f98d728bp+341},
    {-0x1.fffffffffffffp+1023, -0x1.428a2f98d728bp+341},
    // Radicands 100 W / K as row 3 meets them: "Hecht" (0.8) with 800 g.
    {100000, 0x1.7353bd4393a75p+5},
};

} // namespace taxelwert::kubikfaelle
