// What one "Go" of each row and one species choice cost. Each iteration starts from the texts a
// user would have typed, so the clean-up of the inputs is part of the figure.
#include "HauptFormZustand.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using taxelwert::HauptFormZustand;

HauptFormZustand Bereit() {
    HauptFormZustand z([] { return std::string(","); });
    z.Load();
    z.WaehleFischart("Karpfen");
    return z;
}

void RechneZeile1(benchmark::State& state) {
    HauptFormZustand z = Bereit();
    for (auto _ : state) {
        z.Länge01.text = "45";
        z.Gewicht01.text = "1000";
        auto meldung = z.RechneZeile(1);
        benchmark::DoNotOptimize(meldung);
        benchmark::DoNotOptimize(z.Kfaktor01.text.data());
    }
}

void RechneZeile2(benchmark::State& state) {
    HauptFormZustand z = Bereit();
    for (auto _ : state) {
        z.Länge02.text = "50";
        auto meldung = z.RechneZeile(2);
        benchmark::DoNotOptimize(meldung);
        benchmark::DoNotOptimize(z.Gewicht02.text.data());
    }
}

void RechneZeile3(benchmark::State& state) {
    HauptFormZustand z = Bereit();
    for (auto _ : state) {
        z.Gewicht03.text = "1000";
        auto meldung = z.RechneZeile(3);
        benchmark::DoNotOptimize(meldung);
        benchmark::DoNotOptimize(z.Länge03.text.data());
    }
}

void WaehleFischart(benchmark::State& state) {
    HauptFormZustand z = Bereit();
    // Alternating, so every call really writes new texts; the last species costs the longest
    // search.
    const std::string_view namen[] = {"Karpfen", "Zander"};
    std::size_t i = 0;
    for (auto _ : state) {
        z.WaehleFischart(namen[i ^= 1]);
        benchmark::DoNotOptimize(z.txtMinus15.text.data());
    }
}

BENCHMARK(RechneZeile1);
BENCHMARK(RechneZeile2);
BENCHMARK(RechneZeile3);
BENCHMARK(WaehleFischart);

} // namespace

BENCHMARK_MAIN();
