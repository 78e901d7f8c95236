// What the sample sheet costs with 10,000 fish: a block of them pasted into an empty sheet, read
// and computed with the summary; and one cell typed among them, with the summary and every
// fish's Kn again. The fish are drawn from a fixed sequence, so every run pastes the same block.
#include "stichprobe/Stichprobe.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using taxelwert::Messgroesse;
using taxelwert::Stichprobe;

// Carp of 20 to 70 cm with a K around 2.2, written in a German sheet's form.
std::string Block(int fische) {
    std::string block = "Länge\tGewicht\n";
    std::uint32_t zustand = 12345;
    const auto naechste = [&] {
        zustand = zustand * 1664525u + 1013904223u;
        return static_cast<double>(zustand >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 0; i < fische; ++i) {
        const int millimeter = 200 + static_cast<int>(naechste() * 500);
        const double laenge = millimeter / 10.0;
        const int gewicht =
            static_cast<int>(0.022 * laenge * laenge * laenge * (0.8 + 0.4 * naechste()));
        block += std::to_string(millimeter / 10) + "," + std::to_string(millimeter % 10) + "\t" +
                 std::to_string(gewicht) + "\n";
    }
    return block;
}

void FuegeEin(benchmark::State& state) {
    const std::string block = Block(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Stichprobe s(",");
        s.WaehleFischart("Karpfen");
        s.FuegeEin(0, Messgroesse::Laenge, block);
        benchmark::DoNotOptimize(s.Summe().linie);
    }
}

void SetzeZelle(benchmark::State& state) {
    Stichprobe s(",");
    s.WaehleFischart("Karpfen");
    s.FuegeEin(0, Messgroesse::Laenge, Block(static_cast<int>(state.range(0))));
    const std::size_t mitte = s.Zeilen() / 2;
    bool umschalten = false;
    for (auto _ : state) {
        s.SetzeZelle(mitte, Messgroesse::Gewicht, (umschalten = !umschalten) ? "1500" : "1400");
        benchmark::DoNotOptimize(s.Summe().linie);
    }
}

} // namespace

BENCHMARK(FuegeEin)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SetzeZelle)->Arg(10000)->Unit(benchmark::kMillisecond);
