// The one seeded random generator of the core tests, the platform check and the differential run:
// SplitMix64, fixed by its few lines, unlike the engines and distributions of <random>, so that a
// seed draws the same numbers natively, under Wine and in WebAssembly. It is a uniform random bit
// generator, so <random>'s distributions take it too.
#pragma once

#include <cstdint>
#include <limits>

class Zufall {
  public:
    using result_type = std::uint64_t;

    explicit Zufall(std::uint64_t saat) : zustand_(saat) {}

    std::uint64_t Naechste() {
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    // Uniform enough in [0, n) for the small n used here.
    std::uint64_t Unter(std::uint64_t n) { return Naechste() % n; }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return Naechste(); }

  private:
    std::uint64_t zustand_;
};
