// The seeded sweeps that must give the same bits on every platform, and their checked-in digests.
// Inputs are drawn with whole-number operations and exact products only, so the sweep itself is
// the same wherever it runs; the MPFR test verifies every value of the cube sweep and produced its
// digest.
#pragma once

#include "Zufall.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace taxelwert::gleichlauf {

// 64-bit FNV-1a over bytes; numbers go in as their eight bytes, least significant first.
class Pruefsumme {
  public:
    void Dazu(std::uint64_t zahl) {
        for (int i = 0; i < 8; ++i) {
            Byte(static_cast<unsigned char>(zahl >> (8 * i)));
        }
    }
    void Dazu(double zahl) { Dazu(std::bit_cast<std::uint64_t>(zahl)); }
    // With its length first, so that "ab" + "c" and "a" + "bc" differ.
    void Dazu(std::string_view text) {
        Dazu(static_cast<std::uint64_t>(text.size()));
        for (char c : text) {
            Byte(static_cast<unsigned char>(c));
        }
    }
    void Dazu(bool wahr) { Byte(wahr ? 1 : 0); }
    std::uint64_t Wert() const { return wert_; }

  private:
    void Byte(unsigned char b) {
        wert_ ^= b;
        wert_ *= 0x100000001B3;
    }
    std::uint64_t wert_ = 0xCBF29CE484222325;
};

inline double AusBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

// sign, biased exponent (0 to 2046) and 52 fraction bits as a double.
inline double Zusammen(std::uint64_t vorzeichen, std::uint64_t exponent, std::uint64_t bruch) {
    return AusBits(vorzeichen << 63 | exponent << 52 | (bruch & ((std::uint64_t{1} << 52) - 1)));
}

// The inputs of the cube sweep: every finite double alike, subnormals, the lengths and radicands
// the rows meet, values a few units beside exact cubes (the cube root's hardest ground), and the
// edges where a cube overflows or underflows.
inline double KubikEingabe(Zufall& z) {
    const std::uint64_t zufall = z.Naechste();
    const std::uint64_t vorzeichen = zufall >> 63;
    const std::uint64_t bruch = z.Naechste();
    switch (zufall % 8) {
    case 0:
    case 1:
        return Zusammen(vorzeichen, z.Unter(2047), bruch);
    case 2:
        return Zusammen(vorzeichen, 0, bruch);
    case 3: // 1/16 to 1024: lengths in cm
        return Zusammen(0, 1019 + z.Unter(14), bruch);
    case 4: // 2^-10 to 2^30: radicands 100 W / K of real fish and more
        return Zusammen(0, 1013 + z.Unter(40), bruch);
    case 5: {
        // The cube of a double with at most 17 significant bits is exact; its neighbours lie a
        // few units away, closest to a root that is a double.
        const std::uint64_t bits = 1 + z.Unter(17);
        const std::uint64_t kern = (bruch >> (64 - bits)) | 1;
        const double y = Zusammen(vorzeichen, 1023 - 340 + z.Unter(680), kern << (53 - bits));
        const auto kubik = std::bit_cast<std::int64_t>(y * y * y);
        return std::bit_cast<double>(kubik + static_cast<std::int64_t>(z.Unter(7)) - 3);
    }
    case 6: {
        // A few thousand units around the lengths whose cube is about to overflow (∛DBL_MAX),
        // leaves the normal range (∛2^-1022), is the smallest subnormal (∛2^-1074) and rounds to
        // 0 (∛2^-1075).
        constexpr std::uint64_t ecken[] = {0x554428A2F98D728B, 0x2AA428A2F98D728B,
                                           0x2990000000000000, 0x298965FEA53D6E3D};
        const std::uint64_t ecke = ecken[z.Unter(4)];
        return std::bit_cast<double>(vorzeichen << 63 | (ecke + (bruch >> 52) - 2048));
    }
    default: // any exponent from 2^-400 to 2^400
        return Zusammen(vorzeichen, 1023 - 400 + z.Unter(801), bruch);
    }
}

inline constexpr std::uint64_t KubikSaat = 20261213;
inline constexpr std::size_t KubikAnzahl = 4'000'000;

// Over Kubik and Kubikwurzel of every input of the sweep, in that order.
inline constexpr std::uint64_t KubikPruefsumme = 0xCEC9CA3BA0BCA32A;

inline constexpr std::uint64_t SitzungenSaat = 16;
inline constexpr std::size_t SitzungenAnzahl = 50'000;
inline constexpr std::uint64_t SitzungenPruefsumme = 0x27A3DB8F917374E9;

inline constexpr std::uint64_t StichprobenSaat = 29;
inline constexpr std::size_t StichprobenAnzahl = 5'000;
inline constexpr std::uint64_t StichprobenPruefsumme = 0x94D641FE6F48A7D7;

inline constexpr std::uint64_t BlattSaat = 30;
inline constexpr std::size_t BlattAnzahl = 300;
// Over each sheet's copy-out, its summary as one text and its plot, in that order.
inline constexpr std::uint64_t BlattPruefsumme = 0xA8A6F25E6AD08BA3;

} // namespace taxelwert::gleichlauf
