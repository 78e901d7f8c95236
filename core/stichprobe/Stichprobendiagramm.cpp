// The plot's geometry. A tick step is 1, 2 or 5 times a power of ten found by multiplying and
// dividing by 10, not by log10, and every tick value is a whole number times that step, so that
// the ticks and their texts are the same on every platform.
#include "stichprobe/Stichprobendiagramm.h"

#include "fisch/Fischarten.h"
#include "fisch/Konditionsfaktor.h"
#include "stichprobe/Stichprobentext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace taxelwert {
namespace {

double AufHundertstel(double zahl) {
    return std::round(zahl * 100) / 100;
}

// A tick step: mantisse × 10^exponent.
struct Schritt {
    double mantisse;
    int exponent;

    double Mal(double i) const {
        double wert = i * mantisse;
        for (int e = 0; e < exponent; ++e) {
            wert *= 10;
        }
        // Divided once by the exact power of ten, so that 0.1 × 3 is the double nearest 0.3.
        double teiler = 1;
        for (int e = exponent; e < 0; ++e) {
            teiler *= 10;
        }
        return wert / teiler;
    }
    int Nachkommastellen() const { return std::max(0, -exponent); }
};

Schritt RunderSchritt(double roh) {
    int exponent = 0;
    double potenz = 1; // 10^exponent, to the nearest double
    while (potenz * 10 <= roh) {
        potenz *= 10;
        ++exponent;
    }
    while (potenz > roh && exponent > -300) {
        potenz /= 10;
        --exponent;
    }
    const double m = roh / potenz;
    if (m > 5) {
        return {1, exponent + 1};
    }
    return {m > 2 ? 5.0 : m > 1 ? 2.0 : 1.0, exponent};
}

} // namespace

Achse AchseUeber(double von, double bis, std::string_view dezimaltrenner) {
    const double spanne = bis - von;
    const double roh = (spanne > 0 && std::isfinite(spanne) ? spanne
                        : von != 0                          ? std::fabs(von)
                                                            : 1) /
                       DiagrammTeilstriche;
    const Schritt schritt = RunderSchritt(roh);
    const double einheit = schritt.Mal(1);
    double unten = std::floor(von / einheit);
    double oben = std::ceil(bis / einheit);
    if (oben == unten) {
        --unten;
        ++oben;
    }
    // Near the end of the range of double the last step may not exist: the axis stops short, and
    // what lies beyond is drawn at the box's edge.
    while (!std::isfinite(schritt.Mal(oben)) && oben > unten + 1) {
        --oben;
    }
    while (!std::isfinite(schritt.Mal(unten)) && unten < oben - 1) {
        ++unten;
    }
    Achse achse{schritt.Mal(unten), schritt.Mal(oben), {}};
    for (double i = unten; i <= oben; ++i) {
        const double wert = schritt.Mal(i);
        achse.teilstriche.push_back(
            {0, wert, GerundetAlsText(wert, schritt.Nachkommastellen(), dezimaltrenner)});
    }
    return achse;
}

namespace {

// A value's place along the axis as a share, 0 at von and 1 at bis.
double Anteil(const Achse& achse, double wert) {
    return (wert - achse.von) / (achse.bis - achse.von);
}

double X(const Achse& laenge, double wert) {
    return std::clamp(AufHundertstel(Anteil(laenge, wert) * DiagrammBreite), 0.0, DiagrammBreite);
}

double Y(const Achse& k, double wert) {
    return std::clamp(AufHundertstel((1 - Anteil(k, wert)) * DiagrammHoehe), 0.0, DiagrammHoehe);
}

// The sample's curve sampled along the length axis, cut at the box's top and bottom.
std::vector<std::vector<Diagrammpunkt>> Kurve(const Laengengewicht& linie, const Achse& laenge,
                                              const Achse& k) {
    const double a = std::pow(10.0, linie.log10a);
    std::vector<std::vector<Diagrammpunkt>> stuecke;
    std::vector<Diagrammpunkt> stueck;
    bool vorigesInnen = false;
    double vorigesX = 0, vorigesY = 0;
    const auto schliesse = [&] {
        if (stueck.size() >= 2) {
            stuecke.push_back(std::move(stueck));
        }
        stueck.clear();
    };
    for (int j = 0; j <= DiagrammKurvenstuecke; ++j) {
        const double l = laenge.von + (laenge.bis - laenge.von) * j / DiagrammKurvenstuecke;
        const double wert = 100 * a * std::pow(l, linie.b - 3);
        if (!(l > 0) || !std::isfinite(wert)) {
            schliesse();
            vorigesInnen = false;
            vorigesY = std::numeric_limits<double>::quiet_NaN();
            continue;
        }
        // Unrounded within the box, so that a crossing of its edge lies on the edge.
        const double x = Anteil(laenge, l) * DiagrammBreite;
        const double y = (1 - Anteil(k, wert)) * DiagrammHoehe;
        const bool innen = y >= 0 && y <= DiagrammHoehe;
        if (j > 0 && innen != vorigesInnen && std::isfinite(vorigesY)) {
            const double rand = (innen ? vorigesY : y) < 0 ? 0 : DiagrammHoehe;
            const double t = (rand - vorigesY) / (y - vorigesY);
            stueck.push_back({AufHundertstel(vorigesX + t * (x - vorigesX)), rand});
            if (!innen) {
                schliesse();
            }
        }
        if (innen) {
            stueck.push_back({AufHundertstel(x), AufHundertstel(y)});
        }
        vorigesInnen = innen;
        vorigesX = x;
        vorigesY = y;
    }
    schliesse();
    return stuecke;
}

} // namespace

Stichprobendiagramm ZeichneDiagramm(const Stichprobe& stichprobe) {
    constexpr double Unendlich = std::numeric_limits<double>::infinity();
    double lVon = Unendlich, lBis = -Unendlich, kVon = Unendlich, kBis = -Unendlich;
    for (std::size_t i = 0; i < stichprobe.Zeilen(); ++i) {
        const Fischergebnis& e = stichprobe.ErgebnisOhneSatz(i);
        if (!e.ausgelassen) {
            lVon = std::min(lVon, e.laenge);
            lBis = std::max(lBis, e.laenge);
            kVon = std::min(kVon, e.kAngezeigt);
            kBis = std::max(kBis, e.kAngezeigt);
        }
    }
    const std::optional<double> referenz = ReferenzK(stichprobe.Fischart());
    if (referenz) {
        kVon = std::min(kVon, BandUnten(*referenz));
        kBis = std::max(kBis, BandOben(*referenz));
    }
    if (lVon > lBis) {
        lVon = 0;
        lBis = 50;
    }
    if (kVon > kBis) {
        kVon = 0;
        kBis = 1;
    }
    const std::string& trenner = stichprobe.Dezimaltrenner();
    Stichprobendiagramm d{
        AchseUeber(lVon, lBis, trenner), AchseUeber(kVon, kBis, trenner), {}, {}, {}, {}, {}};
    for (Teilstrich& t : d.laenge.teilstriche) {
        t.ort = X(d.laenge, t.wert);
    }
    for (Teilstrich& t : d.k.teilstriche) {
        t.ort = Y(d.k, t.wert);
    }
    for (std::size_t i = 0; i < stichprobe.Zeilen(); ++i) {
        const Fischergebnis& e = stichprobe.ErgebnisOhneSatz(i);
        if (e.ausgelassen) {
            continue;
        }
        d.fische.push_back({{X(d.laenge, e.laenge), Y(d.k, e.kAngezeigt)},
                            i,
                            e.lage ? std::optional(e.lage->jenseits) : std::nullopt});
    }
    if (referenz) {
        d.referenz = Y(d.k, *referenz);
        d.bandOben = Y(d.k, BandOben(*referenz));
        d.bandUnten = Y(d.k, BandUnten(*referenz));
    }
    if (const auto& linie = stichprobe.Summe().linie) {
        d.kurve = Kurve(*linie, d.laenge, d.k);
    }
    return d;
}

} // namespace taxelwert
