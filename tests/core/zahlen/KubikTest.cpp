// The correctly rounded cube and cube root on the platform at hand: the hard cases with the
// results MPFR confirmed, the values without a number, and checks that need no reference at all.
#include "zahlen/Kubik.h"
#include "Bitweise.h"
#include "KubikFaelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace taxelwert {
namespace {

// By bits, so that -0 and +0 differ.
#define EXPECT_GLEICH(ist, soll)                                                                   \
    EXPECT_EQ(Bits(ist), Bits(soll)) << Hex(ist) << " instead of " << Hex(soll)

TEST(Kubik, HardCases) {
    for (const auto& [l, kubik] : kubikfaelle::Kubik) {
        SCOPED_TRACE(Hex(l));
        EXPECT_GLEICH(Kubik(l), kubik);
    }
}

TEST(Kubikwurzel, HardCases) {
    for (const auto& [x, wurzel] : kubikfaelle::Kubikwurzel) {
        SCOPED_TRACE(Hex(x));
        EXPECT_GLEICH(Kubikwurzel(x), wurzel);
    }
}

TEST(Kubik, ZerosInfinitiesAndNaN) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const struct {
        double ein, kubik, wurzel;
    } faelle[] = {
        {0.0, 0.0, 0.0},
        {-0.0, -0.0, -0.0},
        {Inf, Inf, Inf},
        {-Inf, -Inf, -Inf},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(Hex(f.ein));
        EXPECT_GLEICH(Kubik(f.ein), f.kubik);
        EXPECT_GLEICH(Kubikwurzel(f.ein), f.wurzel);
    }
    for (double nan :
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::signaling_NaN()}) {
        EXPECT_TRUE(std::isnan(Kubik(nan)));
        EXPECT_TRUE(std::isnan(Kubikwurzel(nan)));
    }
}

// A double with at most 17 significant bits has an exact cube, and the root of that cube is the
// double again: for these significands with every exponent that keeps the cube a normal double,
// in both signs.
TEST(Kubik, ExactCubesAndTheirRoots) {
    const std::uint64_t kerne[] = {1, 3, 5, 0x1FFFF, 0x15555, 0x10001, 0x1E0F1};
    for (std::uint64_t kern : kerne) {
        for (int exponent = -324; exponent <= 340; ++exponent) {
            for (double vorzeichen : {1.0, -1.0}) {
                const double y = vorzeichen * std::ldexp(static_cast<double>(kern), exponent - 16);
                const double kubik = y * y * y; // exact: at most 51 bits
                EXPECT_GLEICH(Kubik(y), kubik);
                EXPECT_GLEICH(Kubikwurzel(kubik), y);
            }
        }
    }
}

// Around every power of two, the places where the exponent's remainder modulo 3 and the
// subnormal and normal ranges change: neither function may step back.
TEST(Kubik, MonotonicAcrossEveryBinade) {
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double x = std::ldexp(1.0, exponent);
        const double davor = std::nextafter(x, 0.0);
        const double danach = std::nextafter(x, 2 * x);
        SCOPED_TRACE(Hex(x));
        EXPECT_LE(Kubikwurzel(davor), Kubikwurzel(x));
        EXPECT_LE(Kubikwurzel(x), Kubikwurzel(danach));
        EXPECT_LE(Kubik(davor), Kubik(x));
        EXPECT_LE(Kubik(x), Kubik(danach));
        if (exponent % 3 == 0) {
            EXPECT_GLEICH(Kubikwurzel(x), std::ldexp(1.0, exponent / 3));
        }
    }
}

} // namespace
} // namespace taxelwert
