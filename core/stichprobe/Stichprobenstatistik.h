// The sample sheet's figures as pure functions: each fish's K and where it lies on the band, and
// the summary of the sample: K's mean, spread and quartiles, how the fish lie on the band, the
// sample's length–weight line W = a · L^b, fitted as log10 W = log10 a + b · log10 L, with the 95 %
// confidence intervals of a and b, each fish's relative condition Kn against that line, and K by
// 5-cm length class. The figures and the place on the band use the exact K, summed in the order
// of the rows; only what is shown is rounded, so that a fish and row 1 always lie alike.
#pragma once

#include "fisch/LageImBand.h"
#include "stichprobe/Einfuegen.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace taxelwert {

// Why a fish is left out of every figure: the finding of its first cell that does not count,
// length before weight, or a K beyond the range of double.
enum class Auslassung { Leer, KeineZahl, AnderesZeichen, NichtPositiv, KeineBerechnung };
inline constexpr std::size_t AuslassungAnzahl = 5;

struct Fischergebnis {
    std::optional<Auslassung> ausgelassen;
    double laenge = 0, gewicht = 0; // as row 1 reads them: rounded to 15 significant digits
    double k = 0;                   // 100 · W ÷ L³, unrounded
    double kAngezeigt = 0;          // as the sheet shows it: rounded to StellenK decimals
    std::optional<LageImBand> lage; // of k, where a species is chosen
};

// One fish. fischart: the sheet's species, whose reference K the place on the band is measured
// against; a name that is no species gives no place. The sentence of the place is written with
// dezimaltrenner, unless mitSatz is false: then it is left empty, for the sheet to write when a
// row is asked for it.
Fischergebnis WerteFischAus(const Fischzeile& fisch, std::string_view fischart,
                            std::string_view dezimaltrenner, bool mitSatz = true);

struct Kennzahlen {
    double mittel;
    std::optional<double> standardabweichung; // from two fish on (n − 1 in the denominator)
    double minimum, unteresQuartil, median, oberesQuartil, maximum; // quartiles as R's type 7
};

// log10 W = log10a + b · log10 L by least squares, with what a report of the line gives as R's
// summary.lm and confint do: W = a · L^b with the 95 % intervals of a and b (Student's t with
// n − 2 degrees of freedom; a's is 10^(log10 a ± t · SE(log10 a))), b's standard error, n, the
// lengths it spans and r².
struct Laengengewicht {
    double log10a, b;
    double bUnten, bOben; // b's 95 % confidence interval
    double rQuadrat;      // NaN where every weight is the same, as in R
    double reststreuung;  // the residual standard error, on the log10 scale
    double a, aUnten, aOben;
    double bStandardfehler;
    std::size_t n, freiheitsgrade;
    double laengeVon, laengeBis; // the shortest and the longest fish, in cm
};

// The length classes are KlassenBreite cm wide and start at whole multiples of it.
inline constexpr double KlassenBreite = 5;
// The start of the class a length lies in.
double KlasseVon(double laenge);

// The fish from von (inclusive) to von + KlassenBreite (exclusive).
struct Laengenklasse {
    double von;
    std::size_t n;
    double mittelK;
};

struct Zusammenfassung {
    std::size_t n = 0;                                       // the fish in the figures
    std::array<std::size_t, AuslassungAnzahl> ausgelassen{}; // by Auslassung
    std::optional<Kennzahlen> k;                             // from one fish on
    // Where the fish lie on the band (none without a species), and their shares of n, by
    // Lagenindex: below, inside, above.
    std::array<std::size_t, LagenAnzahl> lagen{};
    std::array<double, LagenAnzahl> anteile{};
    std::size_t geraten = 0;             // cells read on a guess of the decimal mark
    std::optional<Laengengewicht> linie; // from three fish on, with more than one length
    std::vector<Laengenklasse> klassen;  // the classes that hold fish, shortest first
};

// A line with both cells empty is no fish, and is neither counted nor left out.
Zusammenfassung FasseZusammen(std::span<const Fischzeile> fische,
                              std::span<const Fischergebnis> ergebnisse);

// W ÷ (a · L^b): the fish's weight against the weight the sample's line gives its length.
double Kn(double laenge, double gewicht, const Laengengewicht& linie);

} // namespace taxelwert
