// What one "Go" of each row and one species choice cost. Each iteration starts from the texts a
// user would have typed, so the clean-up of the inputs is part of the figure. Then the cube and
// cube root of the rows against the maths library's pow and cbrt, which they replace.
#include "fenster/HauptFormZustand.h"
#include "zahlen/Kubik.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using taxelwert::HauptFormZustand;
using taxelwert::Textfeld;

HauptFormZustand Bereit() {
    HauptFormZustand z([] { return std::string(","); });
    z.Load();
    z.WaehleFischart("Karpfen");
    return z;
}

// What a user types into each row before its "Go", and the field that then shows the answer.
struct Eingabe {
    Textfeld HauptFormZustand::*feld;
    const char* text;
};
struct Zeile {
    std::vector<Eingabe> eingaben;
    Textfeld HauptFormZustand::*ergebnis;
};
const Zeile Zeilen[] = {
    {{{&HauptFormZustand::Länge01, "45"}, {&HauptFormZustand::Gewicht01, "1000"}},
     &HauptFormZustand::Kfaktor01},
    {{{&HauptFormZustand::Länge02, "50"}}, &HauptFormZustand::Gewicht02},
    {{{&HauptFormZustand::Gewicht03, "1000"}}, &HauptFormZustand::Länge03},
};

template <int N> void RechneZeile(benchmark::State& state) {
    const Zeile& zeile = Zeilen[N - 1];
    HauptFormZustand z = Bereit();
    for (auto _ : state) {
        for (const auto& [feld, text] : zeile.eingaben) {
            (z.*feld).text = text;
        }
        auto meldung = z.RechneZeile(N);
        benchmark::DoNotOptimize(meldung);
        benchmark::DoNotOptimize((z.*zeile.ergebnis).text.data());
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

// 1024 inputs, so that neither the branch predictor nor the compiler learns one value. Argument
// 0: lengths 0.1 to 300 cm and radicands 100 W / K of real fish; 1: any finite double.
std::array<double, 1024> Eingaben(std::int64_t art, bool wurzel) {
    std::array<double, 1024> werte{};
    std::uint64_t zustand = 16;
    for (double& wert : werte) {
        zustand = zustand * 6364136223846793005 + 1442695040888963407;
        const std::uint64_t zufall = zustand >> 11; // 53 bits
        if (art == 0) {
            const double anteil = static_cast<double>(zufall) * 0x1p-53;
            wert = wurzel ? 100 * (1 + anteil * 99999) / 0.8 : 0.1 + anteil * 299.9;
        } else {
            wert = std::bit_cast<double>((zufall % 0x7FE) << 52 | (zustand & 0xFFFFFFFFFFFFF));
        }
    }
    return werte;
}

template <double (*F)(double), bool Wurzel> void Je(benchmark::State& state) {
    const std::array<double, 1024> werte = Eingaben(state.range(0), Wurzel);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(F(werte[i++ % werte.size()]));
    }
}

double Pow3(double l) {
    return std::pow(l, 3.0);
}
double Cbrt(double x) {
    return std::cbrt(x);
}
double KubikF(double l) {
    return taxelwert::Kubik(l);
}
double KubikwurzelF(double x) {
    return taxelwert::Kubikwurzel(x);
}

BENCHMARK(RechneZeile<1>)->Name("RechneZeile1");
BENCHMARK(RechneZeile<2>)->Name("RechneZeile2");
BENCHMARK(RechneZeile<3>)->Name("RechneZeile3");
BENCHMARK(WaehleFischart);
BENCHMARK(Je<KubikF, false>)->Name("Kubik")->ArgName("ganzerBereich")->Arg(0)->Arg(1);
BENCHMARK(Je<Pow3, false>)->Name("pow(l, 3.0)")->ArgName("ganzerBereich")->Arg(0)->Arg(1);
BENCHMARK(Je<KubikwurzelF, true>)->Name("Kubikwurzel")->ArgName("ganzerBereich")->Arg(0)->Arg(1);
BENCHMARK(Je<Cbrt, true>)->Name("cbrt")->ArgName("ganzerBereich")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
