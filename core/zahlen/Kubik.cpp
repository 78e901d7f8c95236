// Both functions work on the significand as a whole number. The cube of a 53-bit significand has
// at most 159 bits; it is formed exactly in 32-bit pieces and rounded once, by its own bits. The
// cube root starts from a guess in double arithmetic and settles the last bit by cubing the
// midpoints on either side of the guess exactly, in whole numbers again. So no result depends on
// the maths library, on FMA or contraction, or on the precision of intermediate floating-point
// values: a guess a few units further off only costs as many more steps.
#include "zahlen/Kubik.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace taxelwert {
namespace {

constexpr std::uint64_t Vorzeichen = std::uint64_t{1} << 63;
constexpr std::uint64_t Unendlich = std::uint64_t{0x7FF} << 52; // the bits of +inf
constexpr std::uint64_t Eins52 = std::uint64_t{1} << 52;
constexpr std::uint64_t Eins53 = std::uint64_t{1} << 53;

// A whole number in N pieces of 32 bits, the least significant first.
template <std::size_t N> using Stellen = std::array<std::uint32_t, N>;

template <std::size_t N, std::size_t M>
Stellen<N + M> Mal(const Stellen<N>& a, const Stellen<M>& b) {
    Stellen<N + M> p{};
    for (std::size_t i = 0; i < N; ++i) {
        std::uint64_t uebertrag = 0;
        for (std::size_t j = 0; j < M; ++j) {
            // At most (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1: no piece is lost.
            const std::uint64_t t = std::uint64_t{a[i]} * b[j] + p[i + j] + uebertrag;
            p[i + j] = static_cast<std::uint32_t>(t);
            uebertrag = t >> 32;
        }
        p[i + M] = static_cast<std::uint32_t>(uebertrag);
    }
    return p;
}

// z³ for z < 2^54, which has at most 162 bits.
Stellen<6> HochDrei(std::uint64_t z) {
    const Stellen<2> a = {static_cast<std::uint32_t>(z), static_cast<std::uint32_t>(z >> 32)};
    return Mal(Mal(a, a), a);
}

std::uint64_t Stelle(const Stellen<6>& n, std::size_t i) {
    return i < n.size() ? n[i] : 0;
}

// The 64 bits of n from bit `ab` upwards; bits beyond its end count as 0.
std::uint64_t Bits(const Stellen<6>& n, int ab) {
    const auto i = static_cast<std::size_t>(ab / 32);
    const int versatz = ab % 32;
    const std::uint64_t unten = Stelle(n, i) | Stelle(n, i + 1) << 32;
    if (versatz == 0) {
        return unten;
    }
    return unten >> versatz | Stelle(n, i + 2) << (64 - versatz);
}

bool Bit(const Stellen<6>& n, int stelle) {
    return (n[static_cast<std::size_t>(stelle / 32)] >> (stelle % 32) & 1) != 0;
}

bool EinBitUnter(const Stellen<6>& n, int stelle) {
    const auto ganz = static_cast<std::size_t>(stelle / 32);
    for (std::size_t i = 0; i < ganz; ++i) {
        if (n[i] != 0) {
            return true;
        }
    }
    const int rest = stelle % 32;
    return rest != 0 && (n[ganz] & ((std::uint32_t{1} << rest) - 1)) != 0;
}

int Bitlaenge(const Stellen<6>& n) {
    for (std::size_t i = n.size(); i-- > 0;) {
        if (n[i] != 0) {
            return static_cast<int>(32 * i) + std::bit_width(n[i]);
        }
    }
    return 0;
}

bool Kleiner(const Stellen<6>& a, const Stellen<6>& b) {
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

// m · 2^schub for m < 2^53 and schub ≤ 109.
Stellen<6> Verschoben(std::uint64_t m, int schub) {
    Stellen<6> n{};
    const auto i = static_cast<std::size_t>(schub / 32);
    const int versatz = schub % 32;
    n[i] = static_cast<std::uint32_t>(m << versatz);
    n[i + 1] = static_cast<std::uint32_t>(m >> (32 - versatz));
    if (versatz != 0) {
        n[i + 2] = static_cast<std::uint32_t>(m >> (64 - versatz));
    }
    return n;
}

// A finite, non-zero magnitude as significand · 2^exponent with the significand in
// [2^52, 2^53); subnormals are brought to that form too.
struct Zerlegt {
    std::uint64_t signifikand;
    int exponent;
};

Zerlegt Zerlege(std::uint64_t betrag) {
    const auto feld = static_cast<int>(betrag >> 52);
    const std::uint64_t bruch = betrag & (Eins52 - 1);
    if (feld == 0) {
        const int schub = std::countl_zero(bruch) - 11;
        return {bruch << schub, -1074 - schub};
    }
    return {bruch | Eins52, feld - 1075};
}

double AlsDouble(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

} // namespace

double Kubik(double l) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(l);
    const std::uint64_t vorzeichen = bits & Vorzeichen;
    const std::uint64_t betrag = bits & ~Vorzeichen;
    if (betrag == 0 || betrag >= Unendlich) {
        return l + l; // keeps ±0 and ±inf, quiets a NaN
    }
    const auto [m, e] = Zerlege(betrag);
    const Stellen<6> p = HochDrei(m); // l³ = p · 2^(3e) exactly
    const int laenge = Bitlaenge(p);
    const int oben = laenge - 1 + 3 * e; // the exponent of l³'s leading bit
    if (oben > 1023) {
        return AlsDouble(vorzeichen | Unendlich);
    }
    // The unit in the last place of the result; below the normal range it stays at the
    // smallest subnormal, so fewer of p's bits are kept.
    const int ulp = std::max(oben - 52, -1074);
    const int schnitt = ulp - 3 * e; // p's bits below this one are rounded away
    if (schnitt > laenge) {
        return AlsDouble(vorzeichen); // less than half the smallest subnormal
    }
    std::uint64_t q = Bits(p, schnitt);
    if (Bit(p, schnitt - 1) && ((q & 1) != 0 || EinBitUnter(p, schnitt - 1))) {
        ++q;
    }
    // A q rounded up to 2^53 carries into the exponent: the next binade, or +inf past the largest
    // double. Below the normal range q is the whole pattern, and a carry to 2^52 there is the
    // smallest normal.
    const std::uint64_t ergebnis =
        oben >= -1022 ? (static_cast<std::uint64_t>(oben + 1022) << 52) + q : q;
    return AlsDouble(vorzeichen | ergebnis);
}

double Kubikwurzel(double x) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t vorzeichen = bits & Vorzeichen;
    const std::uint64_t betrag = bits & ~Vorzeichen;
    if (betrag == 0 || betrag >= Unendlich) {
        return x + x;
    }
    const auto [m, e] = Zerlege(betrag);
    // x = a · 2^(3k) with a = m · 2^(r - 52) in [1, 8) and r in {0, 1, 2}, so ∛x = ∛a · 2^k with
    // ∛a in [1, 2): the rounded root is Y · 2^(k - 52) for a whole Y in [2^52, 2^53], the upper
    // end where ∛a rounds up to 2. Every root of a double is a normal double.
    const int fuehrend = e + 52;
    const int r = ((fuehrend % 3) + 3) % 3;
    const int k = (fuehrend - r) / 3;

    // The guess: a cube root from the bits of a (its logarithm divided by 3), off by up to 6 %,
    // then three Halley steps, each of which roughly cubes the relative error. Written as a
    // small correction to y, the last step's rounding leaves the guess within one unit of the
    // root nearly always.
    const double a = AlsDouble((static_cast<std::uint64_t>(1023 + r) << 52) | (m - Eins52));
    double y = AlsDouble((std::bit_cast<std::uint64_t>(a) - (std::uint64_t{1023} << 52)) / 3 +
                         (std::uint64_t{1023} << 52));
    for (int schritt = 0; schritt < 3; ++schritt) {
        const double y3 = y * y * y;
        y += y * (a - y3) / (2 * y3 + a);
    }
    const double skaliert = std::clamp(y, 1.0, 2.0) * 0x1p52;
    auto wurzel = static_cast<std::uint64_t>(skaliert);

    // Y is right when ∛x lies between the midpoints (Y - 1/2) · 2^(k - 52) and (Y + 1/2) ·
    // 2^(k - 52). Cubed, in units of 2^(3k - 159): (2Y - 1)³ < t < (2Y + 1)³ with x as
    // t = m · 2^(r + 107). A midpoint's cube is odd and t is even, so a root is never a tie.
    const Stellen<6> t = Verschoben(m, r + 107);
    while (wurzel < Eins53 && Kleiner(HochDrei(2 * wurzel + 1), t)) {
        ++wurzel;
    }
    while (wurzel > Eins52 && Kleiner(t, HochDrei(2 * wurzel - 1))) {
        --wurzel;
    }
    // A root of 2^53 carries into the exponent.
    return AlsDouble(vorzeichen | ((static_cast<std::uint64_t>(k + 1022) << 52) + wurzel));
}

} // namespace taxelwert
