// What the sample sheet costs with 10,000 fish: a block of them pasted into an empty sheet, read
// and computed with the summary; and one cell typed among them, with the summary and every
// fish's Kn again. Then the undo of each kind of change among 100,000 fish (a typed cell, the
// paste itself, a column converted, a range emptied, the sheet cleared), each undo timed alone and
// redone untimed, with what the history holds. The fish are drawn from a fixed sequence, so every
// run pastes the same block.
#include "stichprobe/Stichprobe.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using taxelwert::Messgroesse;
using taxelwert::Stichprobe;

// Carp of 20 to 70 cm with a K around 2.2, written in a German sheet's form; with
// tausenderpunkt, weights from 1000 g on carry a thousands point, as the page's spreadsheet copies
// them.
std::string Block(int fische, bool tausenderpunkt = false) {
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
        std::string gramm = std::to_string(gewicht);
        if (tausenderpunkt && gewicht >= 1000) {
            const std::string rest = std::to_string(1000 + gewicht % 1000);
            gramm = std::to_string(gewicht / 1000) + "." + rest.substr(1);
        }
        block += std::to_string(millimeter / 10) + "," + std::to_string(millimeter % 10) + "\t" +
                 gramm + "\n";
    }
    return block;
}

// range(1): weights with a thousands point.
void FuegeEin(benchmark::State& state) {
    const std::string block = Block(static_cast<int>(state.range(0)), state.range(1) != 0);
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

// The kept text of a sheet of range(0) fish read into a new sheet, as the page reopens it.
void StelleWieder(benchmark::State& state) {
    Stichprobe s(",");
    s.WaehleFischart("Karpfen");
    s.FuegeEin(0, Messgroesse::Laenge, Block(static_cast<int>(state.range(0)), true));
    const std::string text = s.Sichere();
    for (auto _ : state) {
        Stichprobe wieder(",");
        benchmark::DoNotOptimize(wieder.StelleWieder(text));
    }
}

// The change Rueckgaengig undoes, made on a sheet of range(0) fish.
enum class Schritt { Zelle, Einfuegen, Umrechnen, Loeschen, Leeren };

void Rueckgaengig(benchmark::State& state, Schritt schritt) {
    const std::string block = Block(static_cast<int>(state.range(0)));
    Stichprobe s(",");
    s.WaehleFischart("Karpfen");
    s.FuegeEin(0, Messgroesse::Laenge, block);
    switch (schritt) {
    case Schritt::Zelle:
        s.SetzeZelle(s.Zeilen() / 2, Messgroesse::Gewicht, "1500");
        break;
    case Schritt::Einfuegen:
        break;
    case Schritt::Umrechnen:
        s.RechneUm(taxelwert::Umrechnungsart::Kilogramm);
        break;
    case Schritt::Loeschen:
        s.Loesche(0, s.Zeilen(), taxelwert::Spalte::Laenge, taxelwert::Spalte::Hinweis);
        break;
    case Schritt::Leeren:
        s.Leere();
        break;
    }
    for (auto _ : state) {
        s.Rueckgaengig();
        benchmark::DoNotOptimize(s.Summe().linie);
        state.PauseTiming();
        s.Wiederholen();
        state.ResumeTiming();
    }
    // What the history holds with the step redone, as it bounds it.
    state.counters["history_MB"] = static_cast<double>(s.VerlaufBytes()) / 1e6;
}

} // namespace

BENCHMARK(FuegeEin)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(SetzeZelle)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StelleWieder)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rueckgaengig, Zelle, Schritt::Zelle)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rueckgaengig, Einfuegen, Schritt::Einfuegen)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rueckgaengig, Umrechnen, Schritt::Umrechnen)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rueckgaengig, Loeschen, Schritt::Loeschen)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rueckgaengig, Leeren, Schritt::Leeren)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
