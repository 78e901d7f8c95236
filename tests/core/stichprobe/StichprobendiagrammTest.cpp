// The plot's geometry: the round ticks of an axis and their texts in every locale, a sample's
// points, band and reference in the box, and the sample's curve, flat where b is 3 and cut at
// the box's edges where it leaves it.
#include "stichprobe/Stichprobendiagramm.h"
#include "Dezimaltrenner.h"
#include "Lokal.h"
#include "Zufall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace taxelwert {
namespace {

std::vector<std::string> Texte(const Achse& achse) {
    std::vector<std::string> texte;
    for (const Teilstrich& t : achse.teilstriche) {
        texte.push_back(t.text);
    }
    return texte;
}

TEST(Stichprobendiagramm, AxesRunInRoundStepsWrittenInTheLocalesForm) {
    struct Fall {
        double von, bis;
        std::vector<std::string> soll; // with ',' as the separator
    };
    const Fall faelle[] = {
        {20, 50, {"20", "25", "30", "35", "40", "45", "50"}},
        {1.6, 3, {"1,5", "2,0", "2,5", "3,0"}},
        {0.1234, 0.1876, {"0,12", "0,14", "0,16", "0,18", "0,20"}},
        {0, 1, {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0"}},
        {997, 1003, {"997", "998", "999", "1000", "1001", "1002", "1003"}},
        {20, 20, {"15", "20", "25"}},        // one value: a step either side
        {0, 0, {"\u22120,2", "0,0", "0,2"}}, // the typographic minus
        {1e20, 3e20, {"1E+20", "1,5E+20", "2E+20", "2,5E+20", "3E+20"}},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::to_string(fall.von) + " to " + std::to_string(fall.bis) + ", " +
                         trenner);
            const Achse achse = AchseUeber(fall.von, fall.bis, trenner);
            std::vector<std::string> soll;
            for (const std::string& s : fall.soll) {
                soll.push_back(Lokal(s, trenner));
            }
            EXPECT_EQ(Texte(achse), soll);
            EXPECT_EQ(achse.von, achse.teilstriche.front().wert);
            EXPECT_EQ(achse.bis, achse.teilstriche.back().wert);
            EXPECT_LE(achse.von, fall.von);
            EXPECT_GE(achse.bis, fall.bis);
        }
    }
}

TEST(Stichprobendiagramm, PlacesEachFishAndTheBandInTheBox) {
    Stichprobe s(",");
    s.WaehleFischart("Karpfen"); // 2,2, its band from 1,87 to 2,53
    s.FuegeEin(0, Messgroesse::Laenge, "40\t1408\n50\t2000\nx\t100\n20\t240\n");
    const Stichprobendiagramm d = ZeichneDiagramm(s);
    EXPECT_EQ(d.laenge.von, 20);
    EXPECT_EQ(d.laenge.bis, 50);
    EXPECT_EQ(d.k.von, 1.5);
    EXPECT_EQ(d.k.bis, 3);
    EXPECT_EQ(d.k.teilstriche.front().ort, 600);
    EXPECT_EQ(d.k.teilstriche.back().ort, 0);
    EXPECT_EQ(d.laenge.teilstriche[1].ort, 166.67);
    EXPECT_EQ(d.referenz, 320);
    EXPECT_EQ(d.bandOben, 188);
    EXPECT_EQ(d.bandUnten, 452);
    const std::vector<Fischpunkt> soll = {{{666.67, 320}, 0, Skalenende::Keines},
                                          {{1000, 560}, 1, Skalenende::Minus},
                                          {{0, 0}, 3, Skalenende::Plus}};
    EXPECT_EQ(d.fische, soll);
    EXPECT_FALSE(d.kurve.empty()); // three fish of three lengths make a line
    s.Loesche(3, 4, Spalte::Laenge, Spalte::Gewicht);
    EXPECT_TRUE(ZeichneDiagramm(s).kurve.empty());
}

TEST(Stichprobendiagramm, KeepsAKNearTheEndOfDoubleInTheBox) {
    Stichprobe s(".");
    s.FuegeEin(0, Messgroesse::Laenge, "1\t1e306\n1\t1.7e306\n");
    const Stichprobendiagramm d = ZeichneDiagramm(s);
    // K from 1e308 to 1.7e308 in steps of 2e307: the step above, 1.8e308, is beyond double.
    EXPECT_DOUBLE_EQ(d.k.von, 1e308);
    EXPECT_DOUBLE_EQ(d.k.bis, 1.6e308);
    EXPECT_EQ(d.k.teilstriche.back().text, "1.6E+308");
    const std::vector<Fischpunkt> soll = {{{500, 600}, 0, std::nullopt},
                                          {{500, 0}, 1, std::nullopt}};
    EXPECT_EQ(d.fische, soll);
}

TEST(Stichprobendiagramm, DrawsTheSamplesCurveWithinTheBox) {
    // Fish on W = 0,01 · L³: K is 1 at every length, the curve flat through the middle.
    Stichprobe flach(".");
    flach.FuegeEin(0, Messgroesse::Laenge, "10\t10\n20\t80\n30\t270\n");
    const Stichprobendiagramm d = ZeichneDiagramm(flach);
    ASSERT_EQ(d.kurve.size(), 1u);
    ASSERT_EQ(d.kurve[0].size(), static_cast<std::size_t>(DiagrammKurvenstuecke + 1));
    EXPECT_EQ(d.kurve[0].front(), (Diagrammpunkt{0, 300}));
    EXPECT_EQ(d.kurve[0].back(), (Diagrammpunkt{1000, 300}));
    for (const Diagrammpunkt& p : d.kurve[0]) {
        EXPECT_EQ(p.y, 300);
    }
    EXPECT_FALSE(d.referenz);

    // Seeded samples with steep and flat lines: every piece in the box, a hundredth apart.
    Zufall zufall(29);
    int amRand = 0; // pieces that end on the box's top or bottom: the curve was cut
    for (int lauf = 0; lauf < 50; ++lauf) {
        Stichprobe s(",");
        s.WaehleFischart("Hecht");
        const double b = 2 + static_cast<double>(zufall.Unter(2000)) / 1000;
        std::string block;
        for (int i = 0; i < 8; ++i) {
            const double laenge = 5 + static_cast<double>(zufall.Unter(900)) / 10;
            const double streuung = 0.7 + static_cast<double>(zufall.Unter(600)) / 1000;
            block += Lokal(std::to_string(laenge) + "\t" +
                               std::to_string(0.008 * std::pow(laenge, b) * streuung) + "\n",
                           ",");
        }
        s.FuegeEin(0, Messgroesse::Laenge, block);
        const Stichprobendiagramm plot = ZeichneDiagramm(s);
        for (const auto& stueck : plot.kurve) {
            EXPECT_GE(stueck.size(), 2u);
            for (const Diagrammpunkt& ende : {stueck.front(), stueck.back()}) {
                amRand += ende.y == 0 || ende.y == DiagrammHoehe;
            }
            for (const Diagrammpunkt& p : stueck) {
                EXPECT_TRUE(p.x >= 0 && p.x <= DiagrammBreite && p.y >= 0 && p.y <= DiagrammHoehe)
                    << "b " << b << ": " << p.x << ", " << p.y;
                EXPECT_EQ(p.x, std::round(p.x * 100) / 100);
                EXPECT_EQ(p.y, std::round(p.y * 100) / 100);
            }
        }
        EXPECT_EQ(plot.fische.size(), 8u);
        EXPECT_EQ(plot, ZeichneDiagramm(s));
    }
    EXPECT_GT(amRand, 0);
}

} // namespace
} // namespace taxelwert
