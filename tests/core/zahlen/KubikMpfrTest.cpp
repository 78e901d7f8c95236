// Kubik and Kubikwurzel against MPFR: the table of hard cases, every power of two with its
// neighbours, and the seeded sweep of the platform check, whose digest is computed here from
// MPFR's results alone. MPFR exists only for the native build; the other platforms compare their
// own sweep with that digest.
#include "Bitweise.h"
#include "Gleichlauf.h"
#include "KubikFaelle.h"
#include "zahlen/Kubik.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>

namespace taxelwert {
namespace {

// The exact cube in 200 bits (it has at most 159), rounded once to a double, the subnormal range
// included; the cube root rounded to 53 bits.
class Referenz {
  public:
    Referenz() {
        mpfr_init2(genau_, 200);
        mpfr_init2(wurzel_, 53);
    }
    ~Referenz() {
        mpfr_clear(genau_);
        mpfr_clear(wurzel_);
    }
    Referenz(const Referenz&) = delete;
    Referenz& operator=(const Referenz&) = delete;

    double Kubik(double l) {
        mpfr_set_d(genau_, l, MPFR_RNDN);
        mpfr_mul_d(genau_, genau_, l, MPFR_RNDN);
        mpfr_mul_d(genau_, genau_, l, MPFR_RNDN);
        return mpfr_get_d(genau_, MPFR_RNDN);
    }
    // Every cube root of a double is a normal double, so 53 bits are all it takes.
    double Kubikwurzel(double x) {
        mpfr_set_d(wurzel_, x, MPFR_RNDN);
        mpfr_cbrt(wurzel_, wurzel_, MPFR_RNDN);
        return mpfr_get_d(wurzel_, MPFR_RNDN);
    }

  private:
    mpfr_t genau_, wurzel_;
};

TEST(KubikMpfr, TableOfHardCases) {
    Referenz referenz;
    for (const auto& [l, kubik] : kubikfaelle::Kubik) {
        EXPECT_EQ(Bits(referenz.Kubik(l)), Bits(kubik)) << "cube of " << Hex(l);
    }
    for (const auto& [x, wurzel] : kubikfaelle::Kubikwurzel) {
        EXPECT_EQ(Bits(referenz.Kubikwurzel(x)), Bits(wurzel)) << "root of " << Hex(x);
    }
}

TEST(KubikMpfr, EveryPowerOfTwoAndItsNeighbours) {
    Referenz referenz;
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double x = std::ldexp(1.0, exponent);
        for (double y : {std::nextafter(x, 0.0), x, std::nextafter(x, 2 * x)}) {
            for (double v : {y, -y}) {
                EXPECT_EQ(Bits(Kubik(v)), Bits(referenz.Kubik(v))) << "cube of " << Hex(v);
                EXPECT_EQ(Bits(Kubikwurzel(v)), Bits(referenz.Kubikwurzel(v)))
                    << "root of " << Hex(v);
            }
        }
    }
}

// Each value of the platform check's sweep; the digest over MPFR's results must be the one
// checked in, so a platform that matches it matches MPFR.
TEST(KubikMpfr, SweepAndItsDigest) {
    Referenz referenz;
    Zufall zufall(gleichlauf::KubikSaat);
    gleichlauf::Pruefsumme summe;
    int fehler = 0;
    for (std::size_t i = 0; i < gleichlauf::KubikAnzahl; ++i) {
        const double x = gleichlauf::KubikEingabe(zufall);
        const double kubik = referenz.Kubik(x);
        const double wurzel = referenz.Kubikwurzel(x);
        summe.Dazu(kubik);
        summe.Dazu(wurzel);
        if ((Bits(Kubik(x)) != Bits(kubik) || Bits(Kubikwurzel(x)) != Bits(wurzel)) &&
            fehler++ < 10) {
            ADD_FAILURE() << "value " << i << ": " << Hex(x) << " cubed " << Hex(Kubik(x))
                          << " instead of " << Hex(kubik) << ", root " << Hex(Kubikwurzel(x))
                          << " instead of " << Hex(wurzel);
        }
    }
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(summe.Wert(), gleichlauf::KubikPruefsumme)
        << std::hex << "digest 0x" << summe.Wert() << " of MPFR's results";
}

} // namespace
} // namespace taxelwert
