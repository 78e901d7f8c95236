// The sample's figures. Every sum runs over the fish in the order of the rows, in double, so that
// each platform adds the same numbers in the same order; the quartiles come from the values at
// their ranks in a copy, which do not depend on how they are found.
// The line is fitted on centred logarithms, which keeps the sums of squares accurate however far
// the lengths lie from 1 cm.
#include "stichprobe/Stichprobenstatistik.h"

#include "fisch/Fischarten.h"
#include "fisch/Konditionsfaktor.h"
#include "stichprobe/Stichprobentext.h"
#include "zahlen/Zahlentext.h"

#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace taxelwert {
namespace {

// Boost.Math without exceptions (the page has none) and in double throughout: a long double
// inside would give other bits on the platforms where it is wider.
namespace politik = boost::math::policies;
using Politik = politik::policy<politik::domain_error<politik::errno_on_error>,
                                politik::pole_error<politik::errno_on_error>,
                                politik::overflow_error<politik::errno_on_error>,
                                politik::evaluation_error<politik::errno_on_error>,
                                politik::rounding_error<politik::errno_on_error>,
                                politik::promote_float<false>, politik::promote_double<false>>;

// The quantile p of k as R's quantile() type 7, in R's own steps, from the values of the two
// ranks around (n − 1) · p. k is not sorted, only partitioned at that rank, which is all a rank's
// value needs and far cheaper with thousands of fish: afterwards no value before it is larger and
// none after it smaller, so the next call, for a p no smaller, partitions only from ab on.
double Quantil(std::vector<double>& k, double p, std::size_t& ab) {
    const double index = static_cast<double>(k.size() - 1) * p;
    const double unten = std::floor(index);
    const auto u = static_cast<std::size_t>(unten);
    const auto o = static_cast<std::size_t>(std::ceil(index));
    const double h = index - unten;
    const auto stelle = [&k](std::size_t i) { return k.begin() + static_cast<std::ptrdiff_t>(i); };
    std::nth_element(stelle(ab), stelle(u), k.end());
    ab = u;
    const double wertU = k[u];
    if (h == 0) {
        return wertU;
    }
    const double wertO = *std::min_element(stelle(o), k.end()); // the rank u + 1
    if (wertO == wertU) {
        return wertU;
    }
    return (1 - h) * wertU + h * wertO;
}

Kennzahlen KennzahlenAus(std::vector<double> k) {
    const double n = static_cast<double>(k.size());
    double summe = 0;
    for (double x : k) {
        summe += x;
    }
    Kennzahlen kennzahlen{};
    kennzahlen.mittel = summe / n;
    if (k.size() >= 2) {
        double quadrate = 0;
        for (double x : k) {
            quadrate += (x - kennzahlen.mittel) * (x - kennzahlen.mittel);
        }
        kennzahlen.standardabweichung = std::sqrt(quadrate / (n - 1));
    }
    kennzahlen.minimum = *std::min_element(k.begin(), k.end());
    kennzahlen.maximum = *std::max_element(k.begin(), k.end());
    std::size_t ab = 0;
    kennzahlen.unteresQuartil = Quantil(k, 0.25, ab);
    kennzahlen.median = Quantil(k, 0.5, ab);
    kennzahlen.oberesQuartil = Quantil(k, 0.75, ab);
    return kennzahlen;
}

std::optional<Laengengewicht> LinieAus(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t anzahl = x.size();
    if (anzahl < 3 || std::all_of(x.begin(), x.end(), [&](double v) { return v == x[0]; })) {
        return std::nullopt;
    }
    const double n = static_cast<double>(anzahl);
    double summeX = 0, summeY = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        summeX += x[i];
        summeY += y[i];
    }
    const double mittelX = summeX / n, mittelY = summeY / n;
    double sxx = 0, sxy = 0, syy = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        sxx += (x[i] - mittelX) * (x[i] - mittelX);
        sxy += (x[i] - mittelX) * (y[i] - mittelY);
        syy += (y[i] - mittelY) * (y[i] - mittelY);
    }
    Laengengewicht linie{};
    linie.n = anzahl;
    linie.freiheitsgrade = anzahl - 2;
    linie.b = sxy / sxx;
    linie.log10a = mittelY - linie.b * mittelX;
    double rest = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const double r = y[i] - (linie.log10a + linie.b * x[i]);
        rest += r * r;
    }
    linie.rQuadrat = syy > 0 ? 1 - rest / syy : std::numeric_limits<double>::quiet_NaN();
    linie.reststreuung = std::sqrt(rest / (n - 2));
    const boost::math::students_t_distribution<double, Politik> verteilung(n - 2);
    const double t = boost::math::quantile(verteilung, 0.975);
    linie.bStandardfehler = linie.reststreuung / std::sqrt(sxx);
    linie.bUnten = linie.b - t * linie.bStandardfehler;
    linie.bOben = linie.b + t * linie.bStandardfehler;
    // The intercept's standard error at log10 L = 0, from the centred fit.
    const double aStandardfehler = linie.reststreuung * std::sqrt(1 / n + mittelX * mittelX / sxx);
    linie.a = std::pow(10.0, linie.log10a);
    linie.aUnten = std::pow(10.0, linie.log10a - t * aStandardfehler);
    linie.aOben = std::pow(10.0, linie.log10a + t * aStandardfehler);
    return linie;
}

std::optional<Auslassung> Grund(Zellbefund befund) {
    switch (befund) {
    case Zellbefund::Gelesen:
    case Zellbefund::Geraten:
        return std::nullopt;
    case Zellbefund::Leer:
        return Auslassung::Leer;
    case Zellbefund::KeineZahl:
        return Auslassung::KeineZahl;
    case Zellbefund::AnderesZeichen:
        return Auslassung::AnderesZeichen;
    case Zellbefund::NichtPositiv:
        return Auslassung::NichtPositiv;
    }
    return Auslassung::KeineZahl;
}

} // namespace

Fischergebnis WerteFischAus(const Fischzeile& fisch, std::string_view fischart,
                            std::string_view dezimaltrenner, bool mitSatz) {
    Fischergebnis ergebnis;
    ergebnis.ausgelassen = Grund(fisch.laenge.befund);
    if (!ergebnis.ausgelassen) {
        ergebnis.ausgelassen = Grund(fisch.gewicht.befund);
    }
    if (ergebnis.ausgelassen) {
        return ergebnis;
    }
    ergebnis.laenge = AufFuenfzehnStellen(fisch.laenge.wert);
    ergebnis.gewicht = AufFuenfzehnStellen(fisch.gewicht.wert);
    ergebnis.k = KAus(ergebnis.gewicht, ergebnis.laenge);
    if (!std::isfinite(ergebnis.k)) {
        ergebnis.ausgelassen = Auslassung::KeineBerechnung;
        return ergebnis;
    }
    ergebnis.kAngezeigt =
        TextAlsZahl(GerundetAlsText(ergebnis.k, StellenK, ".", AsciiMinus), ".").value_or(0);
    if (const std::optional<double> referenz = ReferenzK(fischart)) {
        ergebnis.lage = BestimmeLage(ergebnis.k, *referenz, fischart, dezimaltrenner, mitSatz);
    }
    return ergebnis;
}

double KlasseVon(double laenge) {
    return std::floor(laenge / KlassenBreite) * KlassenBreite;
}

Zusammenfassung FasseZusammen(std::span<const Fischzeile> fische,
                              std::span<const Fischergebnis> ergebnisse) {
    Zusammenfassung z;
    std::vector<double> k, x, y;
    double kuerzeste = 0, laengste = 0;
    std::map<double, std::pair<std::size_t, double>> klassen;
    for (std::size_t i = 0; i < std::min(fische.size(), ergebnisse.size()); ++i) {
        const Fischergebnis& e = ergebnisse[i];
        if (IstLeer(fische[i])) {
            continue;
        }
        z.geraten += static_cast<std::size_t>(fische[i].laenge.befund == Zellbefund::Geraten) +
                     static_cast<std::size_t>(fische[i].gewicht.befund == Zellbefund::Geraten);
        if (e.ausgelassen) {
            ++z.ausgelassen[static_cast<std::size_t>(*e.ausgelassen)];
            continue;
        }
        kuerzeste = k.empty() ? e.laenge : std::min(kuerzeste, e.laenge);
        laengste = k.empty() ? e.laenge : std::max(laengste, e.laenge);
        k.push_back(e.k);
        x.push_back(std::log10(e.laenge));
        y.push_back(std::log10(e.gewicht));
        auto& [anzahl, summe] = klassen[KlasseVon(e.laenge)];
        ++anzahl;
        summe += e.k;
        if (e.lage) {
            ++z.lagen[Lagenindex(e.lage->jenseits)];
        }
    }
    z.n = k.size();
    if (z.n == 0) {
        return z;
    }
    const double n = static_cast<double>(z.n);
    for (std::size_t i = 0; i < LagenAnzahl; ++i) {
        z.anteile[i] = static_cast<double>(z.lagen[i]) / n;
    }
    z.linie = LinieAus(x, y);
    if (z.linie) {
        z.linie->laengeVon = kuerzeste;
        z.linie->laengeBis = laengste;
    }
    z.k = KennzahlenAus(std::move(k));
    for (const auto& [von, klasse] : klassen) {
        z.klassen.push_back({von, klasse.first, klasse.second / static_cast<double>(klasse.first)});
    }
    return z;
}

double Kn(double laenge, double gewicht, const Laengengewicht& linie) {
    return gewicht / (std::pow(10.0, linie.log10a) * std::pow(laenge, linie.b));
}

} // namespace taxelwert
