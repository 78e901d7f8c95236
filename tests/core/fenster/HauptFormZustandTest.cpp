// The main window's state and operations, run in a ',' locale, a '.' locale and one with the
// two-byte separator U+066B. Expected texts are written with ',' and turned into the locale's form.
#include "fenster/HauptFormZustand.h"
#include "Dezimaltrenner.h"
#include "Lokal.h"
#include "Texte.h"
#include "fenster/Zeilentabelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <sstream>
#include <string>

namespace taxelwert {
namespace {

const std::string M1(texte::MeldungLaenge), M2(texte::MeldungGewicht), M3(texte::MeldungFischart),
    M4(texte::MeldungFischartZeile2), M5(texte::MeldungKeineBerechnung);

TEST(Meldungen, ExactTexts) {
    EXPECT_EQ(M1, "Bitte erst Länge eingeben.");
    EXPECT_EQ(M2, "Bitte erst Gewicht eingeben.");
    EXPECT_EQ(M3, "Bitte erst eine Fischart auswählen.");
    EXPECT_EQ(M4, "Bitte erst eien Fischart auswählen.");
    EXPECT_EQ(M5, "Mit diesen Werten ist keine Berechnung möglich.");
}

// Everything the window shows, plus the window-level values, as one comparable text.
std::string Abbild(const HauptFormZustand& z) {
    std::ostringstream out;
    out.precision(17);
    const std::pair<const char*, const Textfeld*> felder[] = {
        {"Länge01", &z.Länge01},     {"Gewicht01", &z.Gewicht01},
        {"Kfaktor01", &z.Kfaktor01}, {"Länge02", &z.Länge02},
        {"Gewicht02", &z.Gewicht02}, {"Kfaktor02", &z.Kfaktor02},
        {"Länge03", &z.Länge03},     {"Gewicht03", &z.Gewicht03},
        {"Kfaktor03", &z.Kfaktor03}, {"txtNormalWert", &z.txtNormalWert},
        {"txtPlus15", &z.txtPlus15}, {"txtMinus15", &z.txtMinus15},
    };
    for (const auto& [name, feld] : felder) {
        out << name << " '" << feld->text << "' " << (feld->sichtbar ? "shown" : "hidden") << '\n';
    }
    out << "? " << z.Fragezeichen01 << z.Fragezeichen02 << z.Fragezeichen03 << '\n';
    out << "list " << z.Kfaktor.size() << " selected "
        << (z.KfaktorAuswahl ? std::to_string(*z.KfaktorAuswahl) : "none") << '\n';
    out << "values " << z.NormalWert << ' ' << z.Plus15 << ' ' << z.Minus15 << ' ' << z.Radikand
        << ' ' << z.Wurzel << '\n';
    return out.str();
}

struct ZeileFall {
    const char* art;
    const char* eingabe;
    const char* kfaktor; // replaces the K display's text unless nullptr
    const char* eingabeDanach;
    std::optional<std::string> meldung;
    const char* ergebnis;
};

class Zustand : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        trenner = GetParam();
        z.Load();
    }

    // s with every ',' replaced by the locale's separator.
    std::string L(std::string_view s) const { return Lokal(s, trenner); }
    // The same for a sentence, whose own commas stay.
    std::string S(std::string_view s) const { return LokalImSatz(s, trenner); }

    static std::optional<std::string> Text(const std::optional<Meldung>& m) {
        return m ? std::optional<std::string>(m->text) : std::nullopt;
    }

    // Rows 2 and 3, with their one input, the K display, the "?" and the result field from the
    // row table. Each case on a fresh state, with its species chosen and its texts typed in.
    void PruefeZeile(int zeile, std::span<const ZeileFall> faelle) const {
        const Zeile& g = Zeilen[static_cast<std::size_t>(zeile - 1)];
        Textfeld HauptFormZustand::*eingabe = nullptr;
        for (const Zeilenfeld& feld : g.Felder()) {
            if (feld.rolle == Rolle::Eingabe) {
                eingabe = feld.glied;
            }
        }
        for (const ZeileFall& f : faelle) {
            SCOPED_TRACE(std::string(f.art ? f.art : "-") + " " + f.eingabe);
            HauptFormZustand y([this] { return trenner; });
            y.Load();
            if (f.art) {
                y.WaehleFischart(f.art);
            }
            if (f.kfaktor) {
                (y.*g.kfaktor.glied).text = L(f.kfaktor);
            }
            (y.*eingabe).text = f.eingabe;
            EXPECT_EQ(Text(y.RechneZeile(zeile)), f.meldung);
            EXPECT_EQ((y.*eingabe).text, L(f.eingabeDanach));
            EXPECT_EQ(y.*g.fragezeichen, f.meldung.has_value());
            EXPECT_EQ((y.*g.Ergebnis()).sichtbar, !f.meldung);
            EXPECT_EQ((y.*g.Ergebnis()).text, f.meldung ? "" : L(f.ergebnis));
        }
    }

    std::string trenner;
    HauptFormZustand z{[this] { return trenner; }};
};

INSTANTIATE_TEST_SUITE_P(Locales, Zustand, ::testing::ValuesIn(Dezimaltrenner),
                         [](const auto& info) {
                             return info.param == ","   ? std::string("Komma")
                                    : info.param == "." ? std::string("Punkt")
                                                        : std::string("Arabisch");
                         });

TEST_P(Zustand, AfterLoad) {
    ASSERT_EQ(z.Kfaktor.size(), 27u);
    EXPECT_EQ(z.Kfaktor[0], "Aal");
    EXPECT_EQ(z.Kfaktor[2], "Äsche");
    EXPECT_EQ(z.Kfaktor[26], "Zander");
    EXPECT_FALSE(z.KfaktorAuswahl.has_value());
    EXPECT_EQ(z.NormalWert, 0);
    for (const Textfeld* verborgen :
         {&z.Kfaktor01, &z.Gewicht02, &z.Länge03, &z.Kfaktor02, &z.Kfaktor03, &z.txtNormalWert,
          &z.txtPlus15, &z.txtMinus15}) {
        EXPECT_FALSE(verborgen->sichtbar);
        EXPECT_EQ(verborgen->text, "");
    }
    for (const Textfeld* eingabe : {&z.Länge01, &z.Gewicht01, &z.Länge02, &z.Gewicht03}) {
        EXPECT_TRUE(eingabe->sichtbar);
        EXPECT_EQ(eingabe->text, "");
    }
    EXPECT_TRUE(z.Fragezeichen01 && z.Fragezeichen02 && z.Fragezeichen03);
    EXPECT_EQ(z.Activate(), "Länge01");
}

TEST_P(Zustand, ChoosingASpecies) {
    struct Fall {
        std::string_view name;
        std::size_t index;
        std::string_view normal, plus, minus;
    };
    const Fall faelle[] = {
        {"Karpfen", 14, "2,2", "2,53", "1,87"},
        {"Dorsch", 9, "1", "1,15", "0,85"},
        {"Giebel", 10, "2", "2,3", "1,7"},
        {"Aal", 0, "0,21", "0,2415", "0,1785"},
        {"Äsche", 2, "1,15", "1,3225", "0,9775"},
        {"Regenbogenforelle", 19, "1,1", "1,265", "0,935"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name));
        z.WaehleFischart(f.name);
        EXPECT_EQ(z.KfaktorAuswahl, f.index);
        EXPECT_EQ(z.Kfaktor[f.index], f.name);
        EXPECT_EQ(z.txtNormalWert.text, L(f.normal));
        EXPECT_EQ(z.txtPlus15.text, L(f.plus));
        EXPECT_EQ(z.txtMinus15.text, L(f.minus));
        EXPECT_EQ(z.Kfaktor02.text, L(f.normal));
        EXPECT_EQ(z.Kfaktor03.text, L(f.normal));
        for (const Textfeld* feld :
             {&z.txtNormalWert, &z.txtPlus15, &z.txtMinus15, &z.Kfaktor02, &z.Kfaktor03}) {
            EXPECT_TRUE(feld->sichtbar);
        }
        EXPECT_EQ(z.Plus15, z.NormalWert * 1.15);
        EXPECT_EQ(z.Minus15, z.NormalWert * 0.85);
    }
}

TEST_P(Zustand, UnknownSpeciesChangesNothing) {
    const std::string leer = Abbild(z);
    z.WaehleFischart("karpfen");
    EXPECT_EQ(Abbild(z), leer);
    z.WaehleFischart("Karpfen");
    const std::string gewaehlt = Abbild(z);
    for (std::string_view name : {"", "Forelle", "Karpfen ", "Asche"}) {
        z.WaehleFischart(name);
        EXPECT_EQ(Abbild(z), gewaehlt) << name;
    }
}

// A new species rewrites the reference displays only; the rows keep their answers.
TEST_P(Zustand, NewSpeciesKeepsRowResults) {
    z.WaehleFischart("Karpfen");
    z.Länge02.text = "50";
    ASSERT_EQ(z.RechneZeile(2), std::nullopt);
    ASSERT_EQ(z.Gewicht02.text, "2750");
    z.WaehleFischart("Hecht");
    EXPECT_EQ(z.Kfaktor02.text, L("0,8"));
    EXPECT_EQ(z.Kfaktor03.text, L("0,8"));
    EXPECT_EQ(z.Gewicht02.text, "2750");
    EXPECT_TRUE(z.Gewicht02.sichtbar);
    EXPECT_FALSE(z.Fragezeichen02);
}

// Written out by hand rather than read from the row table, so that a wrong table fails here.
TEST_P(Zustand, ResetEmptiesAndReopensOneRow) {
    struct Fall {
        int zeile;
        std::vector<Textfeld HauptFormZustand::*> geleert;
        Textfeld HauptFormZustand::*ergebnis;
        bool HauptFormZustand::*fragezeichen;
    };
    const Fall faelle[] = {
        {1,
         {&HauptFormZustand::Länge01, &HauptFormZustand::Gewicht01, &HauptFormZustand::Kfaktor01},
         &HauptFormZustand::Kfaktor01,
         &HauptFormZustand::Fragezeichen01},
        {2,
         {&HauptFormZustand::Länge02, &HauptFormZustand::Gewicht02},
         &HauptFormZustand::Gewicht02,
         &HauptFormZustand::Fragezeichen02},
        {3,
         {&HauptFormZustand::Länge03, &HauptFormZustand::Gewicht03},
         &HauptFormZustand::Länge03,
         &HauptFormZustand::Fragezeichen03},
    };
    for (const Fall& f : faelle) {
        for (bool beantwortet : {true, false}) {
            SCOPED_TRACE("row " + std::to_string(f.zeile) + (beantwortet ? " answered" : " open"));
            HauptFormZustand y([this] { return trenner; });
            y.Load();
            y.WaehleFischart("Karpfen");
            y.Länge01.text = y.Länge02.text = "50";
            y.Gewicht01.text = y.Gewicht03.text = "2750";
            if (beantwortet) {
                ASSERT_EQ(y.RechneZeile(f.zeile), std::nullopt);
                ASSERT_TRUE((y.*f.ergebnis).sichtbar);
            }
            // Reset must touch nothing but its own row's fields.
            HauptFormZustand erwartet = y;
            for (auto feld : f.geleert) {
                (erwartet.*feld).text.clear();
            }
            (erwartet.*f.ergebnis).sichtbar = false;
            erwartet.*f.fragezeichen = true;

            y.LeereZeile(f.zeile);
            EXPECT_EQ(Abbild(y), Abbild(erwartet));
            EXPECT_EQ(y.Kfaktor02.text, L("2,2"));
            EXPECT_EQ(y.NormalWert, 2.2);
        }
    }
}

TEST_P(Zustand, RowNumbersOutsideOneToThreeDoNothing) {
    z.WaehleFischart("Karpfen");
    z.Länge01.text = z.Länge02.text = "12.5";
    z.Gewicht01.text = z.Gewicht03.text = "abc";
    const std::string vorher = Abbild(z);
    for (int zeile : {0, 4, -1, 100}) {
        EXPECT_EQ(z.RechneZeile(zeile), std::nullopt) << zeile;
        z.LeereZeile(zeile);
        EXPECT_EQ(Abbild(z), vorher) << zeile;
    }
}

struct Zeile1Fall {
    const char* art; // nullptr: no species chosen
    const char* laenge;
    const char* gewicht;
    const char* laengeDanach; // ',' for the separator
    const char* gewichtDanach;
    std::optional<std::string> meldung;
    const char* kfaktor; // on success
};

TEST_P(Zustand, Row1ConditionFactor) {
    const Zeile1Fall faelle[] = {
        {"Karpfen", "45", "1000", "45", "1000", {}, "1,09"},
        {"Karpfen", "1", "2.3", "1", "2,3", {}, "230"},
        // Exact answers are not cut one unit short.
        {"Karpfen", "20", "92", "20", "92", {}, "1,15"},
        {"Karpfen", "10", "23", "10", "23", {}, "2,3"},
        // Cut towards minus infinity, also for negative results.
        {"Karpfen", "-3", "10", "-3", "10", {}, "-37,04"},
        {"Karpfen", "-10", "1000", "-10", "1000", {}, "-100"},
        {"Karpfen", " 4 5 cm", "1 000g", "45", "1000", {}, "1,09"},
        // Pasted with a no-break space, a narrow no-break space as digit group, a bidi mark.
        {"Karpfen", "\u00A045", "1\u202F000", "45", "1000", {}, "1,09"},
        {"Karpfen", "\u200F5", "\u00A0500", "5", "500", {}, "400"},
        {"Karpfen", "1000", "0.001", "1000", "0,001", {}, "0"},
        {"Karpfen", "1", "1e300", "1", "1E+300", {}, "1E+302"},
        {"Karpfen", "1", "1e305", "1", "1E+305", {}, "1E+307"},
        // The tests in their order; the inputs are cleaned up first in every case.
        {"Karpfen", "", "", "0", "0", M1, nullptr},
        {nullptr, "", "", "0", "0", M3, nullptr},
        {nullptr, "45", "1000", "45", "1000", M3, nullptr},
        {"Karpfen", "abc", "1000", "0", "1000", M1, nullptr},
        {"Karpfen", "45", "", "45", "0", M2, nullptr},
        {"Karpfen", "0.0", "-0", "0", "0", M1, nullptr},
        // No finite result.
        {"Karpfen", "1e-200", "1", "1E-200", "1", M5, nullptr},
        {"Karpfen", "1e-100", "1e300", "1E-100", "1E+300", M5, nullptr},
        {"Karpfen", "1e200", "1", "1E+200", "1", M5, nullptr},
        {"Karpfen", "1", "1e307", "1", "1E+307", M5, nullptr},
    };
    for (const Zeile1Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.laenge) + " / " + f.gewicht);
        HauptFormZustand y([this] { return trenner; });
        y.Load();
        if (f.art) {
            y.WaehleFischart(f.art);
        }
        y.Länge01.text = f.laenge;
        y.Gewicht01.text = f.gewicht;
        EXPECT_EQ(Text(y.RechneZeile(1)), f.meldung);
        EXPECT_EQ(y.Länge01.text, L(f.laengeDanach));
        EXPECT_EQ(y.Gewicht01.text, L(f.gewichtDanach));
        if (f.meldung) {
            EXPECT_TRUE(y.Fragezeichen01);
            EXPECT_FALSE(y.Kfaktor01.sichtbar);
            EXPECT_EQ(y.Kfaktor01.text, "");
        } else {
            EXPECT_FALSE(y.Fragezeichen01);
            EXPECT_TRUE(y.Kfaktor01.sichtbar);
            EXPECT_EQ(y.Kfaktor01.text, L(f.kfaktor));
        }
    }
}

TEST_P(Zustand, Row2Weight) {
    const ZeileFall faelle[] = {
        {"Karpfen", "50", nullptr, "50", {}, "2750"},
        {"Aal", "10", nullptr, "10", {}, "2"},
        {"Zander", "10", nullptr, "10", {}, "9"},
        // Exact weights are not cut one gram short.
        {"Aland", "70", nullptr, "70", {}, "4802"},
        {"Äsche", "60", nullptr, "60", {}, "2484"},
        {"Karpfen", "-10", nullptr, "-10", {}, "-22"},
        {"Karpfen", "-3", nullptr, "-3", {}, "-1"},
        {"Karpfen", "1e-200", nullptr, "1E-200", {}, "0"},
        {"Karpfen", "1e102", nullptr, "1E+102", {}, "2,2E+304"},
        // On either side of the last length whose cube is finite (∛DBL_MAX is about
        // 5.643803094122362E+102).
        {"Aal",
         "5.64380309412236e102",
         nullptr,
         "5,64380309412236E+102",
         {},
         "3,77515558321086E+305"},
        {"Aal",
         "-5.64380309412236e102",
         nullptr,
         "-5,64380309412236E+102",
         {},
         "-3,77515558321086E+305"},
        {"Aal", "5.64380309412237e102", nullptr, "5,64380309412237E+102", M5, nullptr},
        // The K display is only tested for 0; another number there changes nothing.
        {"Karpfen", "50", "9,9", "50", {}, "2750"},
        {"Karpfen", "50", "-1", "50", {}, "2750"},
        {"Karpfen", "50", "0", "50", M4, nullptr},
        {"Karpfen", "50", "0,0", "50", M4, nullptr},
        {"Karpfen", "50", "abc", "50", M4, nullptr},
        {"Karpfen", "50", "", "50", M4, nullptr},
        {"Karpfen", "50", " 2,2", "50", M4, nullptr},
        {"Karpfen", "50", "\u00A02,2", "50", M4, nullptr},
        {nullptr, "50", nullptr, "50", M3, nullptr},
        {nullptr, "", nullptr, "0", M3, nullptr},
        {"Karpfen", "", nullptr, "0", M1, nullptr},
        {"Karpfen", "abc", "0", "0", M1, nullptr},
        // No finite result: the cube or the product overflows.
        {"Karpfen", "6e102", nullptr, "6E+102", M5, nullptr},
        {"Karpfen", "5.5e102", nullptr, "5,5E+102", M5, nullptr},
        {"Karpfen", "-6e102", nullptr, "-6E+102", M5, nullptr},
    };
    PruefeZeile(2, faelle);
}

TEST_P(Zustand, Row3Length) {
    const ZeileFall faelle[] = {
        // A true cube root: exact roots are not cut one short.
        {"Dorsch", "10", nullptr, "10", {}, "10"},
        {"Hecht", "1000", nullptr, "1000", {}, "50"},
        {"Hecht", "800", nullptr, "800", {}, "46"},
        // An exact root of 30; a maths library's cbrt may give 29.999999999999996 here, which the
        // 15 digits of the display round to 30 as well.
        {"Dorsch", "270", nullptr, "270", {}, "30"},
        {"Hecht", "27", nullptr, "27", {}, "15"},
        {"Karpfen", "594", nullptr, "594", {}, "30"},
        {"Karpfen", "2750", nullptr, "2750", {}, "50"},
        {"Giebel", "1", nullptr, "1", {}, "3"},
        {"Dorsch", "0.001", nullptr, "0,001", {}, "0"},
        {"Dorsch", "1e-320", nullptr, "9,99988867182683E-321", {}, "0"},
        {"Hecht", "1e306", nullptr, "1E+306", {}, "5E+102"},
        {"Karpfen", "2750", "7", "2750", {}, "50"},
        {"Karpfen", "2750", "0", "2750", M3, nullptr},
        {"Karpfen", "2750", "abc", "2750", M3, nullptr},
        {"Karpfen", "2750", "", "2750", M3, nullptr},
        {nullptr, "2750", nullptr, "2750", M3, nullptr},
        {nullptr, "", nullptr, "0", M3, nullptr},
        {"Karpfen", "", nullptr, "0", M2, nullptr},
        {"Karpfen", "abc", "0", "0", M2, nullptr},
        // No finite result: a negative weight has no length; an overflowing radicand.
        {"Dorsch", "-10", nullptr, "-10", M5, nullptr},
        {"Dorsch", "-1e-320", nullptr, "-9,99988867182683E-321", M5, nullptr},
        {"Hecht", "1e307", nullptr, "1E+307", M5, nullptr},
    };
    PruefeZeile(3, faelle);
}

TEST_P(Zustand, Row3KeepsRadicandAndRoot) {
    z.WaehleFischart("Dorsch");
    z.Gewicht03.text = "10";
    ASSERT_EQ(z.RechneZeile(3), std::nullopt);
    EXPECT_EQ(z.Radikand, 1000);
    EXPECT_EQ(z.Wurzel, 10);
    z.WaehleFischart("Hecht");
    z.Gewicht03.text = "800";
    ASSERT_EQ(z.RechneZeile(3), std::nullopt);
    EXPECT_EQ(z.Radikand, 80000 / 0.8);
    EXPECT_EQ(z.Wurzel, 0x1.7353bd4393a75p+5); // the double nearest to ∛100000
    // The smallest weight: the radicand is a subnormal with only a few digits, not 0 or garbage.
    z.WaehleFischart("Aal");
    z.Gewicht03.text = "4.94065645841247e-324";
    ASSERT_EQ(z.RechneZeile(3), std::nullopt);
    const double kleinste = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(z.Radikand, kleinste * 100 / 0.21);
    EXPECT_GT(z.Radikand, 0);
    EXPECT_EQ(z.Länge03.text, "0");
}

// A failed "Go" leaves an answered row as it was: the old result, its visibility, the "?", the
// window-level values. Only the cleaned-up inputs change.
TEST_P(Zustand, FailedGoKeepsTheOldAnswer) {
    struct Fall {
        int zeile;
        Textfeld HauptFormZustand::*eingabe;
        const char* gut;
        const char* schlecht;
        const char* schlechtDanach;
        Textfeld HauptFormZustand::*kfaktor; // emptied instead when not nullptr
        std::string meldung;
    };
    const Fall faelle[] = {
        {1, &HauptFormZustand::Länge01, "45", "abc", "0", nullptr, M1},
        {1, &HauptFormZustand::Gewicht01, "1000", "", "0", nullptr, M2},
        {1, &HauptFormZustand::Länge01, "45", "1e-200", "1E-200", nullptr, M5},
        {1, &HauptFormZustand::Gewicht01, "1000", "1e307", "1E+307", nullptr, M5},
        {2, &HauptFormZustand::Länge02, "50", "abc", "0", nullptr, M1},
        {2, &HauptFormZustand::Länge02, "50", "50", "50", &HauptFormZustand::Kfaktor02, M4},
        {2, &HauptFormZustand::Länge02, "50", "1e103", "1E+103", nullptr, M5},
        {3, &HauptFormZustand::Gewicht03, "2750", "", "0", nullptr, M2},
        {3, &HauptFormZustand::Gewicht03, "2750", "2750", "2750", &HauptFormZustand::Kfaktor03, M3},
        {3, &HauptFormZustand::Gewicht03, "2750", "-1", "-1", nullptr, M5},
        {3, &HauptFormZustand::Gewicht03, "2750", "1e308", "1E+308", nullptr, M5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("row " + std::to_string(f.zeile) + " '" + f.schlecht + "'");
        HauptFormZustand y([this] { return trenner; });
        y.Load();
        y.WaehleFischart("Karpfen");
        y.Länge01.text = "45";
        y.Gewicht01.text = "1000";
        y.Länge02.text = "50";
        y.Gewicht03.text = "2750";
        ASSERT_EQ(y.RechneZeile(f.zeile), std::nullopt);
        const std::string beantwortet = Abbild(y);

        y.*f.eingabe = {f.schlecht, true};
        if (f.kfaktor) {
            (y.*f.kfaktor).text = "";
        }
        EXPECT_EQ(Text(y.RechneZeile(f.zeile)), f.meldung);
        EXPECT_EQ((y.*f.eingabe).text, L(f.schlechtDanach));

        (y.*f.eingabe).text = (HauptFormZustand(y).*f.eingabe).text; // keep for the message
        HauptFormZustand vergleich = y;
        (vergleich.*f.eingabe).text = f.gut;
        if (f.kfaktor) {
            (vergleich.*f.kfaktor).text = L("2,2");
        }
        EXPECT_EQ(Abbild(vergleich), beantwortet);
    }
}

// Typed '12.5' is written in the locale's form; reading that text again gives the same number.
TEST_P(Zustand, SecondGoReadsBackTheCleanedLength) {
    z.WaehleFischart("Karpfen");
    z.Länge01.text = "12.5";
    z.Gewicht01.text = "1000";
    ASSERT_EQ(z.RechneZeile(1), std::nullopt);
    EXPECT_EQ(z.Länge01.text, L("12,5"));
    EXPECT_EQ(z.Kfaktor01.text, L("51,2"));
    ASSERT_EQ(z.RechneZeile(1), std::nullopt);
    EXPECT_EQ(z.Länge01.text, L("12,5"));
    EXPECT_EQ(z.Kfaktor01.text, L("51,2"));
}

// Row 1's K on the chosen species' band, from the exact K, not from the K cut for its field.
TEST_P(Zustand, Row1PositionOnTheBand) {
    struct Fall {
        const char* art;
        const char* laenge;
        const char* gewicht;
        const char* kfaktor;
        bool imBand;
        const char* satz;
    };
    const Fall faelle[] = {
        {"Karpfen", "10", "22.7", "2,27", true,
         "2,27 liegt 3\u00A0% über dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        {"Karpfen", "50", "1500", "1,2", false,
         "1,2 liegt 45\u00A0% unter dem Mittelwert für Karpfen (2,2), außerhalb von ±15\u00A0%."},
        {"Karpfen", "10", "25.3", "2,53", true,
         "2,53 liegt 15\u00A0% über dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        {"Karpfen", "10", "18.7", "1,87", true,
         "1,87 liegt 15\u00A0% unter dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        {"Karpfen", "10", "25.4", "2,54", false,
         "2,54 liegt mehr als 15\u00A0% über dem Mittelwert für Karpfen (2,2), außerhalb von "
         "±15\u00A0%."},
        {"Karpfen", "10", "22", "2,2", true,
         "2,2 liegt genau auf dem Mittelwert für Karpfen (2,2), innerhalb von ±15\u00A0%."},
        // The K is shown cut to two decimals, but judged exact: 1,09739… lies 10 % above, and
        // 26,5 cm and 234 g of a brown trout (1,2574) outside the band the field's 1,25 is in.
        {"Dorsch", "45", "1000", "1,09", true,
         "1,0974 liegt 10\u00A0% über dem Mittelwert für Dorsch (1), innerhalb von ±15\u00A0%."},
        {"Bachforelle", "26.5", "234", "1,25", false,
         "1,2574 liegt mehr als 15\u00A0% über dem Mittelwert für Bachforelle (1,09), außerhalb "
         "von ±15\u00A0%."},
        // At the band's edges the exact K decides: 10 cm and 25,3 g of a carp above are exactly
        // 15 % above (inside), 25,30001 g a hair more (outside), though both show 2,53.
        {"Karpfen", "10", "25.30001", "2,53", false,
         "2,530001 liegt mehr als 15\u00A0% über dem Mittelwert für Karpfen (2,2), außerhalb von "
         "±15\u00A0%."},
        {"Karpfen", "10", "18.69999", "1,86", false,
         "1,869999 liegt mehr als 15\u00A0% unter dem Mittelwert für Karpfen (2,2), außerhalb von "
         "±15\u00A0%."},
        {"Karpfen", "1", "1e300", "1E+302", false,
         "1E+302 liegt mehr als 1000\u00A0% über dem Mittelwert für Karpfen (2,2), außerhalb von "
         "±15\u00A0%."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " " + f.laenge + " / " + f.gewicht);
        HauptFormZustand y([this] { return trenner; });
        y.Load();
        y.WaehleFischart(f.art);
        y.Länge01.text = f.laenge;
        y.Gewicht01.text = f.gewicht;
        ASSERT_EQ(y.RechneZeile(1), std::nullopt);
        EXPECT_EQ(y.Kfaktor01.text, L(f.kfaktor));
        ASSERT_TRUE(y.Lage01.has_value());
        EXPECT_EQ(y.Lage01->imBand, f.imBand);
        EXPECT_EQ(y.Lage01->satz, S(f.satz));
    }
}

// The position exists only while row 1 shows a K for a chosen species; a new species moves it,
// Reset01 and a message of row 1 remove it, the other rows leave it alone.
TEST_P(Zustand, Row1PositionComesAndGoes) {
    const auto prozent = [this] {
        return z.Lage01 ? std::optional<double>(z.Lage01->prozent) : std::nullopt;
    };
    EXPECT_EQ(z.Lage01, std::nullopt);
    z.Länge01.text = "10";
    z.Gewicht01.text = "12";
    EXPECT_EQ(Text(z.RechneZeile(1)), M3);
    EXPECT_EQ(z.Lage01, std::nullopt);

    z.WaehleFischart("Karpfen");
    EXPECT_EQ(z.Lage01, std::nullopt) << "no K shown yet";
    ASSERT_EQ(z.RechneZeile(1), std::nullopt);
    ASSERT_TRUE(z.Lage01.has_value());
    EXPECT_NEAR(*prozent(), (1.2 - 2.2) / 2.2 * 100, 1e-12);

    z.WaehleFischart("Hecht");
    ASSERT_TRUE(z.Lage01.has_value());
    EXPECT_NEAR(*prozent(), 50, 1e-12);
    EXPECT_EQ(
        z.Lage01->satz,
        S("1,2 liegt 50\u00A0% über dem Mittelwert für Hecht (0,8), außerhalb von ±15\u00A0%."));
    z.WaehleFischart("Forelle"); // no species of the list: nothing changes
    EXPECT_NEAR(*prozent(), 50, 1e-12);

    const std::optional<LageImBand> vorher = z.Lage01;
    z.Länge02.text = "50";
    z.Gewicht03.text = "abc";
    EXPECT_EQ(z.RechneZeile(2), std::nullopt);
    EXPECT_EQ(Text(z.RechneZeile(3)), M2);
    z.LeereZeile(2);
    z.LeereZeile(3);
    EXPECT_EQ(z.Lage01, vorher);

    z.LeereZeile(1);
    EXPECT_EQ(z.Lage01, std::nullopt);
    z.WaehleFischart("Karpfen");
    EXPECT_EQ(z.Lage01, std::nullopt);

    z.Länge01.text = "10";
    z.Gewicht01.text = "22.7";
    ASSERT_EQ(z.RechneZeile(1), std::nullopt);
    ASSERT_TRUE(z.Lage01.has_value());
    // The old K stays on the screen with the message, but no longer belongs to the inputs.
    z.Gewicht01.text = "";
    EXPECT_EQ(Text(z.RechneZeile(1)), M2);
    EXPECT_TRUE(z.Kfaktor01.sichtbar);
    EXPECT_EQ(z.Kfaktor01.text, L("2,27"));
    EXPECT_EQ(z.Lage01, std::nullopt);
    z.WaehleFischart("Hecht");
    EXPECT_EQ(z.Lage01, std::nullopt);
    z.Länge01.text = "1e-200";
    z.Gewicht01.text = "1";
    EXPECT_EQ(Text(z.RechneZeile(1)), M5);
    EXPECT_EQ(z.Lage01, std::nullopt);

    // A K typed over the result counts when a new species reads it; an unreadable one has no
    // position.
    z.Länge01.text = "10";
    z.Gewicht01.text = "8";
    ASSERT_EQ(z.RechneZeile(1), std::nullopt);
    EXPECT_EQ(z.Lage01->satz,
              S("0,8 liegt genau auf dem Mittelwert für Hecht (0,8), innerhalb von ±15\u00A0%."));
    z.Kfaktor01.text = L("0,92");
    EXPECT_EQ(z.Lage01->prozent, 0) << "typing is no operation";
    z.WaehleFischart("Quappe");
    ASSERT_TRUE(z.Lage01.has_value());
    EXPECT_EQ(
        z.Lage01->satz,
        S("0,92 liegt 15\u00A0% über dem Mittelwert für Quappe (0,8), innerhalb von ±15\u00A0%."));
    z.Kfaktor01.text = "viel";
    z.WaehleFischart("Hecht");
    EXPECT_EQ(z.Lage01, std::nullopt);
}

// The same session in the two locales, with literal texts.
TEST(ZustandLokal, CommaLocale) {
    HauptFormZustand z([] { return std::string(","); });
    z.Load();
    z.WaehleFischart("Karpfen");
    EXPECT_EQ(z.txtNormalWert.text, "2,2");
    EXPECT_EQ(z.txtPlus15.text, "2,53");
    z.Länge01.text = "12,5";
    z.Gewicht01.text = "1.234,5";
    ASSERT_EQ(z.RechneZeile(1), std::nullopt);
    EXPECT_EQ(z.Länge01.text, "12,5");
    EXPECT_EQ(z.Gewicht01.text, "1,234");
    EXPECT_EQ(z.Kfaktor01.text, "0,06");
}

TEST(ZustandLokal, DotLocale) {
    HauptFormZustand z([] { return std::string("."); });
    z.Load();
    z.WaehleFischart("Karpfen");
    EXPECT_EQ(z.txtNormalWert.text, "2.2");
    EXPECT_EQ(z.txtPlus15.text, "2.53");
    EXPECT_EQ(z.txtMinus15.text, "1.87");
    z.Länge01.text = "12.5";
    z.Gewicht01.text = "1000";
    ASSERT_EQ(z.RechneZeile(1), std::nullopt);
    EXPECT_EQ(z.Länge01.text, "12.5");
    EXPECT_EQ(z.Kfaktor01.text, "51.2");
    z.Länge01.text = "12,5";
    ASSERT_EQ(z.RechneZeile(1), std::nullopt);
    EXPECT_EQ(z.Länge01.text, "12");
    EXPECT_EQ(z.Kfaktor01.text, "57.87");
}

// The separator is asked when a conversion runs, not when the state is made.
TEST(ZustandLokal, SeparatorChangeSeenAtOnce) {
    std::string trenner = ",";
    HauptFormZustand z([&trenner] { return trenner; });
    z.Load();
    z.WaehleFischart("Karpfen");
    EXPECT_EQ(z.Kfaktor02.text, "2,2");
    trenner = ".";
    z.Länge02.text = "0.5";
    // '2,2' is no number in a '.' locale: the K test sees 0.
    EXPECT_EQ(z.RechneZeile(2), Meldung{M4});
    EXPECT_EQ(z.Länge02.text, "0.5");
    z.WaehleFischart("Karpfen");
    EXPECT_EQ(z.Kfaktor02.text, "2.2");
    z.Länge01.text = "10";
    z.Gewicht01.text = "23";
    ASSERT_EQ(z.RechneZeile(1), std::nullopt);
    EXPECT_EQ(z.Kfaktor01.text, "2.3");
    trenner = Arabisch;
    ASSERT_EQ(z.RechneZeile(1), std::nullopt);
    EXPECT_EQ(z.Kfaktor01.text, "2\xD9\xAB"
                                "3");
}

} // namespace
} // namespace taxelwert
