// The units note: samples measured in cm and g, in mm, in kg, in both and in mg, and with their
// columns swapped, with and without a species, pasted in a ',' and a '.' locale; each note mended
// by what it offers. And how one cell is converted.
#include "stichprobe/Einheiten.h"
#include "Dezimaltrenner.h"
#include "stichprobe/Einfuegen.h"
#include "zahlen/Zahlentext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace taxelwert {
namespace {

using E = Einheitenfehler;

// Keeps a read block together with one result per fish and their summary, in the shape
// PruefeEinheiten takes, so the block's fish can be mended in place and evaluated again.
struct Probe {
    EingefuegterBlock block;
    std::vector<Fischergebnis> ergebnisse;
    Zusammenfassung zusammenfassung;
};

// Evaluates the fish in block order, so ergebnisse[i] belongs to block.fische[i], and builds the
// summary only once every result exists. The block is taken by value, so a caller's block stays as
// it was.
Probe Werte(EingefuegterBlock block, std::string_view fischart, std::string_view trenner) {
    Probe p{std::move(block), {}, {}};
    for (const Fischzeile& fisch : p.block.fische) {
        p.ergebnisse.push_back(WerteFischAus(fisch, fischart, trenner));
    }
    p.zusammenfassung = FasseZusammen(p.block.fische, p.ergebnisse);
    return p;
}

// Each case writes a header and tab-separated rows from lengths in cm and from weights that give a
// chosen K, and scales them into the units the case stands for. It then expects the named error
// and its sentence. Where there is one, it applies the offered conversions and expects the K of
// the cm-and-g values back.
TEST(Einheiten, NamesTheColumnThatMakesKAThousandTimesTooSmall) {
    struct Fall {
        const char* name;
        const char* fischart;
        double referenz;                // of that species, for the weights
        std::vector<double> laengen;    // in cm
        double laengeDurch, gewichtMal; // from cm and g into the units pasted
        double kMal;                    // how far the fish's K lie from the reference
        Einheitenfehler soll;
        const char* hinweis;
        bool getauscht = false; // the weights pasted into the length column and back
    };
    const char* mm =
        "Die K-Faktoren sind etwa 1000-mal zu klein: Die Längen sind wohl in mm gemessen.";
    const char* kg =
        "Die K-Faktoren sind etwa 1000-mal zu klein: Die Gewichte sind wohl in kg gemessen.";
    const char* beide = "Die K-Faktoren sind etwa eine Million Mal zu klein: Die Längen sind wohl "
                        "in mm und die Gewichte in kg gemessen.";
    const char* mg =
        "Die K-Faktoren sind etwa 1000-mal zu groß: Die Gewichte sind wohl in mg gemessen.";
    const char* tausch =
        "Kein Fisch hat solche K-Faktoren: Länge und Gewicht stehen wohl in vertauschten Spalten.";
    const std::vector<double> karpfen = {32.5, 41, 38.2, 55, 47.5, 29};
    const std::vector<double> aale = {45, 62, 70.5, 81};
    // The cases that expect no error mark the limits: K at 0.6 of the reference, or weights a
    // hundred times too small, stay unnamed. Factors of 1000 either way, and a million, are named.
    // The swapped cases need getauscht so that the weights stand in the first column.
    const Fall faelle[] = {
        {"cm and g", "Karpfen", 2.2, karpfen, 1, 1, 1, E::Keiner, ""},
        {"fat or thin fish are no units", "Karpfen", 2.2, karpfen, 1, 1, 0.6, E::Keiner, ""},
        {"lengths in mm", "Karpfen", 2.2, karpfen, 0.1, 1, 1, E::Millimeter, mm},
        {"small fish in mm", "Karpfen", 2.2, {12, 14.5, 11, 16}, 0.1, 1, 1, E::Millimeter, mm},
        {"weights in kg", "Karpfen", 2.2, karpfen, 1, 0.001, 1, E::Kilogramm, kg},
        {"thin fish in kg", "Karpfen", 2.2, karpfen, 1, 0.001, 0.5, E::Kilogramm, kg},
        {"eels in kg", "Aal", 0.21, {45, 62, 70.5, 81}, 1, 0.001, 1, E::Kilogramm, kg},
        {"both", "Karpfen", 2.2, karpfen, 0.1, 0.001, 1, E::Beide, beide},
        {"a hundred times is no unit", "Karpfen", 2.2, karpfen, 1, 0.01, 1, E::Keiner, ""},
        {"weights in mg", "Karpfen", 2.2, karpfen, 1, 1000, 1, E::Milligramm, mg},
        {"swapped", "Karpfen", 2.2, karpfen, 1, 1, 1, E::Vertauscht, tausch, true},
        // Without a species, against the K any fish may have.
        {"no species, cm and g", "", 2.2, karpfen, 1, 1, 1, E::Keiner, ""},
        {"no species, eels", "", 0.21, aale, 1, 1, 1, E::Keiner, ""},
        {"no species, lengths in mm", "", 2.2, karpfen, 0.1, 1, 1, E::Millimeter, mm},
        {"no species, eels in mm", "", 0.21, aale, 0.1, 1, 1, E::Millimeter, mm},
        {"no species, weights in kg", "", 2.2, karpfen, 1, 0.001, 1, E::Kilogramm, kg},
        {"no species, both", "", 2.2, karpfen, 0.1, 0.001, 1, E::Beide, beide},
        {"no species, weights in mg", "", 2.2, karpfen, 1, 1000, 1, E::Milligramm, mg},
        {"no species, swapped", "", 1.1, karpfen, 1, 1, 1, E::Vertauscht, tausch, true},
    };
    // Every case runs under both separators, so the same values pasted with ',' and with '.' must
    // give the same note.
    for (const std::string& trenner : {std::string(","), std::string(".")}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + ", separator \"" + trenner + "\"");
            std::string text = "Länge\tGewicht\n";
            std::vector<double> k;
            for (std::size_t i = 0; i < fall.laengen.size(); ++i) {
                // ±10 % around the species' K, so that the sample is no straight line.
                const double l = fall.laengen[i];
                // Inverts K = 100·W/L³, with K alternating between 1.1 and 0.9 times
                // referenz·kMal. For the first carp: 2.2 · 1.1 · 32.5³ / 100 = 2.42 · 34328.125 /
                // 100 ≈ 830.74 g. The next fish gets K 1.98.
                const double w = fall.referenz * fall.kMal * (i % 2 ? 0.9 : 1.1) * l * l * l / 100;
                // A laengeDurch of 0.1 writes 32.5 cm as 325, and a gewichtMal of 0.001 writes
                // 830.74 g as about 0.83. Either way, the K read from the pasted text is off by
                // 1000 for each scaled column.
                const std::string laenge = ZahlAlsText(l / fall.laengeDurch, trenner);
                const std::string gewicht = ZahlAlsText(w * fall.gewichtMal, trenner);
                text += fall.getauscht ? gewicht + "\t" + laenge + "\n"
                                       : laenge + "\t" + gewicht + "\n";
                // The expected K comes from the unscaled l and w, so it is the K each fish must
                // show once the mends bring it back to cm and g.
                k.push_back(100 * w / (l * l * l));
            }
            Probe probe = Werte(LiesBlock(text, trenner), fall.fischart, trenner);
            const Einheitenhinweis hinweis =
                PruefeEinheiten(probe.zusammenfassung, probe.ergebnisse, fall.fischart);
            EXPECT_EQ(hinweis.fehler, fall.soll);
            EXPECT_EQ(hinweis.text, fall.hinweis);
            if (fall.soll == E::Keiner) {
                continue;
            }

            // The note's mends: no note, and the K of the fish in cm and g.
            for (Fischzeile& fisch : probe.block.fische) {
                if (BietetAn(fall.soll, Umrechnungsart::Millimeter)) {
                    fisch.laenge = RechneUm(fisch.laenge, Messgroesse::Laenge, Einheit::Millimeter);
                }
                if (BietetAn(fall.soll, Umrechnungsart::Kilogramm)) {
                    fisch.gewicht =
                        RechneUm(fisch.gewicht, Messgroesse::Gewicht, Einheit::Kilogramm);
                }
                if (BietetAn(fall.soll, Umrechnungsart::Milligramm)) {
                    fisch.gewicht =
                        RechneUm(fisch.gewicht, Messgroesse::Gewicht, Einheit::Milligramm);
                }
                if (BietetAn(fall.soll, Umrechnungsart::Tauschen)) {
                    std::swap(fisch.laenge, fisch.gewicht);
                }
            }
            // Passing probe.block copies it. The mended copy must then raise no error.
            const Probe danach = Werte(probe.block, fall.fischart, trenner);
            EXPECT_EQ(
                PruefeEinheiten(danach.zusammenfassung, danach.ergebnisse, fall.fischart).fehler,
                E::Keiner);
            ASSERT_EQ(danach.ergebnisse.size(), k.size());
            for (std::size_t i = 0; i < k.size(); ++i) {
                // The tolerance is relative, 1e-12 of each K, so the conversions must restore the
                // values up to floating-point rounding, not merely to roughly the right size.
                EXPECT_NEAR(danach.ergebnisse[i].k, k[i], 1e-12 * k[i]);
            }
        }
    }
}

// Each case reads one cell with the given decimal mark and guess flag. It then converts the cell
// as if lengths were in mm and weights in kg, and checks the new text, value, finding and note.
TEST(Einheiten, ConvertsACellWithTheBlocksMark) {
    struct Fall {
        const char* text;
        Messgroesse groesse;
        Dezimalzeichen zeichen;
        bool geraten;
        const char* soll;
        double wert;
        Zellbefund befund;
        const char* hinweis;
    };
    constexpr auto L = Messgroesse::Laenge;
    constexpr auto G = Messgroesse::Gewicht;
    constexpr auto K = Dezimalzeichen::Komma;
    constexpr auto P = Dezimalzeichen::Punkt;
    // For example, "1.205,5" under Komma is 1205.5 mm and becomes 120.55 cm, written with the
    // comma, and "1,25" kg becomes 1250 g. The guessed "1.250" is taken as 1250 kg, that is
    // 1250000 g, and its note names the 1250 g of the other reading. Cells that are no number, not
    // positive, or readable only with the other mark keep their text and the value 0.
    const Fall faelle[] = {
        {"455", L, P, false, "45.5", 45.5, Zellbefund::Gelesen, ""},
        {"455", L, K, false, "45,5", 45.5, Zellbefund::Gelesen, ""},
        {"1.205,5", L, K, false, "120,55", 120.55, Zellbefund::Gelesen, ""},
        {"1,25", G, K, false, "1250", 1250, Zellbefund::Gelesen, ""},
        {"0.0004", G, P, false, "0.4", 0.4, Zellbefund::Gelesen, ""},
        // Read as 1250 kg on the locale's guess; it might have been 1,25 kg.
        {"1.250", G, K, true, "1250000", 1250000, Zellbefund::Geraten,
         "gelesen als 1250000 g – oder 1250?"},
        {"0", G, K, false, "0", 0, Zellbefund::NichtPositiv, "Gewicht ist nicht größer als 0"},
        {"abc", G, K, false, "abc", 0, Zellbefund::KeineZahl, "Gewicht ist keine Zahl"},
        {"12.5", L, K, false, "12.5", 0, Zellbefund::AnderesZeichen,
         "Länge nur mit Dezimalpunkt lesbar"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        const Zelle zelle = RechneUm(
            LiesZelle(fall.text, fall.groesse, fall.zeichen, fall.geraten), fall.groesse,
            fall.groesse == Messgroesse::Laenge ? Einheit::Millimeter : Einheit::Kilogramm);
        EXPECT_EQ(zelle.text, fall.soll);
        EXPECT_EQ(zelle.wert, fall.wert);
        EXPECT_EQ(zelle.befund, fall.befund);
        // The note is always asked for with ',' whatever the cell's mark; none of the expected
        // notes contains a decimal separator.
        EXPECT_EQ(Zellhinweis(zelle, fall.groesse, ","), fall.hinweis);
    }
}

} // namespace
} // namespace taxelwert
