// The stand-in conversions (fast_float, fmt, strtod) against the standard library's, on this
// machine where both exist: the WebAssembly page runs on the stand-in, so every text it writes
// and every number it reads must be the standard library's to the last character and bit.
#include "zahlen/Zeichenwandlung.h"
#include "Zufall.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace {

static_assert(taxelwert::zeichen::Ersatz, "this test is built with the stand-in forced");

struct Gelesen {
    std::uint64_t bits;
    std::errc fehler;
    std::ptrdiff_t laenge;
};

Gelesen LiesStd(std::string_view text, std::chars_format format) {
    double wert = -7.5; // stays where the reading fails
    const auto [ende, fehler] =
        std::from_chars(text.data(), text.data() + text.size(), wert, format);
    return {std::bit_cast<std::uint64_t>(wert), fehler, ende - text.data()};
}

Gelesen LiesErsatz(std::string_view text, std::chars_format format) {
    double wert = -7.5;
    const auto [ende, fehler] =
        taxelwert::zeichen::from_chars(text.data(), text.data() + text.size(), wert, format);
    return {std::bit_cast<std::uint64_t>(wert), fehler, ende - text.data()};
}

void VergleicheLesen(std::string_view text, std::chars_format format) {
    const Gelesen s = LiesStd(text, format);
    const Gelesen e = LiesErsatz(text, format);
    EXPECT_EQ(e.bits, s.bits) << text;
    EXPECT_EQ(e.fehler, s.fehler) << text;
    if (s.fehler == std::errc{}) {
        EXPECT_EQ(e.laenge, s.laenge) << text;
    }
}

std::string SchreibeStd(double wert, std::chars_format format, int stellen) {
    std::array<char, 400> puffer{};
    const auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, format, stellen);
    return fehler == std::errc{} ? std::string(puffer.data(), ende) : "<zu lang>";
}

std::string SchreibeErsatz(double wert, std::chars_format format, int stellen) {
    std::array<char, 400> puffer{};
    const auto [ende, fehler] = taxelwert::zeichen::to_chars(
        puffer.data(), puffer.data() + puffer.size(), wert, format, stellen);
    return fehler == std::errc{} ? std::string(puffer.data(), ende) : "<zu lang>";
}

// The texts the core hands to from_chars: "0.<digits>e<exponent>" and to_chars' own output, and
// hexadecimal whole numbers; the edges of the double range in each.
class LesenGrenzen : public testing::TestWithParam<std::pair<const char*, std::chars_format>> {};

TEST_P(LesenGrenzen, WieDieStandardbibliothek) {
    VergleicheLesen(GetParam().first, GetParam().second);
}

constexpr auto G = std::chars_format::general;
constexpr auto H = std::chars_format::hex;

INSTANTIATE_TEST_SUITE_P(
    Zeichenwandlung, LesenGrenzen,
    testing::Values(
        std::pair{"0.22e1", G}, std::pair{"0.1e1", G}, std::pair{"0.15e1", G},
        std::pair{"0.17976931348623157e309", G}, // the largest double
        std::pair{"0.17976931348623158e309", G}, // still rounds down to it
        std::pair{"0.17976931348623159e309", G}, // rounds to infinity: out of range
        std::pair{"0.1e400", G}, std::pair{"0.49406564584124654e-323", G}, // smallest subnormal
        std::pair{"0.24703282292062328e-323", G}, // just above half of it: rounds up
        std::pair{"0.24703282292062327e-323", G}, // just below half: rounds to zero
        std::pair{"0.1e-400", G}, std::pair{"0e0", G}, std::pair{"0.0e5", G},
        std::pair{"0.22250738585072014e-307", G}, // the smallest normal double
        std::pair{"2.20000000000000e+00", G}, std::pair{"1.79769313486232e+308", G},
        std::pair{"-4.94065645841247e-324", G}, std::pair{"0.000000000000000", G},
        std::pair{"9007199254740993", G}, // halfway between two doubles: to even
        std::pair{"9007199254740993.0000000000000000000000000001", G}, std::pair{"1", H},
        std::pair{"ff", H}, std::pair{"FFFFFFFFFFFFFFFF", H}, std::pair{"20000000000001", H},
        std::pair{"40000000000001", H}, // 54 bits, a tie
        std::pair{"40000000000003", H}, std::pair{"0", H},
        std::pair{"fffffffffffffc00000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "00000000000000000000000000",
                  H}, // the largest double
        std::pair{"fffffffffffffe00000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "00000000000000000000000000",
                  H})); // rounds to infinity: out of range

TEST(Zeichenwandlung, LesenZufaelligerTexte) {
    Zufall zufall(20260101);
    std::uniform_int_distribution<int> ziffer(0, 9), laenge(1, 40), exponent(-360, 340);
    for (int i = 0; i < 200000; ++i) {
        std::string text = "0.";
        const int n = laenge(zufall);
        for (int j = 0; j < n; ++j) {
            text += static_cast<char>('0' + ziffer(zufall));
        }
        text += 'e' + std::to_string(exponent(zufall));
        VergleicheLesen(text, G);
        if (HasFailure()) {
            return;
        }
    }
}

// Hexadecimal whole numbers of every length up to past the double range, with long runs of 0, 8
// and f, so that ties, the bits below a tie and the carry into the next power of two come up often.
TEST(Zeichenwandlung, LesenZufaelligerHexzahlen) {
    Zufall zufall(20260103);
    std::uniform_int_distribution<int> laenge(1, 260), art(0, 3), ziffer(0, 15);
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        const int n = laenge(zufall);
        for (int j = 0; j < n; ++j) {
            const int a = art(zufall);
            text += "0123456789abcdef"[a == 0 ? 0 : a == 1 ? 15 : a == 2 ? 8 : ziffer(zufall)];
        }
        VergleicheLesen(text, H);
        if (HasFailure()) {
            return;
        }
    }
}

// Every double, by random bit pattern, written as the core writes it and read back.
TEST(Zeichenwandlung, SchreibenUndLesenZufaelligerZahlen) {
    Zufall zufall(20260102);
    std::uniform_int_distribution<int> festStellen(0, 340);
    for (int i = 0; i < 200000; ++i) {
        double zahl = std::bit_cast<double>(zufall());
        if (!std::isfinite(zahl)) {
            continue;
        }
        // Half of them from the range the program's quantities usually have.
        if (i % 2 == 0) {
            int exponent = 0;
            zahl = std::ldexp(std::fabs(std::frexp(zahl, &exponent)), (i / 2) % 40 - 20);
        }
        const std::string allgemein = SchreibeStd(zahl, std::chars_format::general, 15);
        ASSERT_EQ(SchreibeErsatz(zahl, std::chars_format::general, 15), allgemein);
        const std::string wissenschaftlich = SchreibeStd(zahl, std::chars_format::scientific, 14);
        ASSERT_EQ(SchreibeErsatz(zahl, std::chars_format::scientific, 14), wissenschaftlich);
        const int stellen = festStellen(zufall);
        ASSERT_EQ(SchreibeErsatz(zahl, std::chars_format::fixed, stellen),
                  SchreibeStd(zahl, std::chars_format::fixed, stellen))
            << zahl << " " << stellen;
        VergleicheLesen(allgemein, G);
        VergleicheLesen(wissenschaftlich, G);
        if (HasFailure()) {
            return;
        }
    }
}

// Written texts at the edges: exponent digits, switch between plain and exponent form, a result
// that does not fit.
class SchreibenGrenzen : public testing::TestWithParam<std::tuple<double, std::chars_format, int>> {
};

TEST_P(SchreibenGrenzen, WieDieStandardbibliothek) {
    const auto [zahl, format, stellen] = GetParam();
    EXPECT_EQ(SchreibeErsatz(zahl, format, stellen), SchreibeStd(zahl, format, stellen));
}

constexpr auto Gen = std::chars_format::general;
constexpr auto Wis = std::chars_format::scientific;
constexpr auto Fix = std::chars_format::fixed;

INSTANTIATE_TEST_SUITE_P(
    Zeichenwandlung, SchreibenGrenzen,
    testing::Values(std::tuple{2.2, Gen, 15}, std::tuple{1e15, Gen, 15},
                    std::tuple{999999999999999.0, Gen, 15}, std::tuple{9999999999999995.0, Gen, 15},
                    std::tuple{1e-5, Gen, 15}, std::tuple{0.0001, Gen, 15},
                    std::tuple{0.1 + 0.2, Gen, 15}, std::tuple{-1.5e-300, Gen, 15},
                    std::tuple{std::numeric_limits<double>::max(), Gen, 15},
                    std::tuple{std::numeric_limits<double>::denorm_min(), Gen, 15},
                    std::tuple{std::numeric_limits<double>::max(), Wis, 14},
                    std::tuple{1e100, Wis, 14}, std::tuple{-0.0, Wis, 14},
                    std::tuple{0.01 - 1e-17, Fix, 16}, std::tuple{2.675, Fix, 2},
                    std::tuple{0.5, Fix, 0}, std::tuple{1.5, Fix, 0}, std::tuple{2.5, Fix, 0},
                    std::tuple{1e-300, Fix, 340},
                    std::tuple{1e100, Fix, 340})); // does not fit in 400 characters

} // namespace
