// The species table: its order, its lookup and the 15 % band around a reference K.
#include "fisch/Fischarten.h"
#include "zahlen/Zahlentext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace taxelwert {
namespace {

TEST(Fischarten, ListOrderAndCount) {
    ASSERT_EQ(Fischarten.size(), 27u);
    EXPECT_EQ(Fischarten.front().name, "Aal");
    EXPECT_EQ(Fischarten[1].name, "Aland");
    EXPECT_EQ(Fischarten[2].name, "Äsche");
    EXPECT_EQ(Fischarten[3].name, "Bachforelle");
    EXPECT_EQ(Fischarten.back().name, "Zander");
}

// German order with "Ä" filed under "A": the names are unique and ascending once the umlauts are
// folded, so a row moved or renamed shows up here.
TEST(Fischarten, NamesUniqueAndInGermanOrder) {
    const auto gefaltet = [](std::string_view name) {
        std::string s(name);
        for (const auto& [umlaut, ersatz] : {std::pair<std::string, std::string>{"Ä", "A"},
                                             {"Ö", "O"},
                                             {"Ü", "U"},
                                             {"ä", "a"},
                                             {"ö", "o"},
                                             {"ü", "u"}}) {
            for (std::size_t p = s.find(umlaut); p != std::string::npos; p = s.find(umlaut)) {
                s.replace(p, umlaut.size(), ersatz);
            }
        }
        return s;
    };
    std::set<std::string_view> namen;
    for (std::size_t i = 0; i < Fischarten.size(); ++i) {
        EXPECT_TRUE(namen.insert(Fischarten[i].name).second) << Fischarten[i].name;
        EXPECT_GT(Fischarten[i].referenzK, 0.0) << Fischarten[i].name;
        if (i > 0) {
            EXPECT_LT(gefaltet(Fischarten[i - 1].name), gefaltet(Fischarten[i].name));
        }
    }
}

TEST(Fischarten, ReferenzKByName) {
    struct Fall {
        std::string_view name;
        std::optional<double> referenzK;
    };
    const Fall faelle[] = {
        {"Aal", 0.21},
        {"Aland", 1.4},
        {"Äsche", 1.15},
        {"Dorsch", 1},
        {"Giebel", 2},
        {"Hecht", 0.8},
        {"Karpfen", 2.2},
        {"Regenbogenforelle", 1.1},
        {"Lachs", 1.1},
        {"Meerforelle", 1.1},
        {"Döbel", 1.1},
        {"Rapfen", 0.96},
        {"Zander", 0.96},
        {"Wels", 0.7},
        // Exact and case-sensitive: nothing near a name matches.
        {"karpfen", std::nullopt},
        {"KARPFEN", std::nullopt},
        {"Karpfen ", std::nullopt},
        {" Karpfen", std::nullopt},
        {"Asche", std::nullopt},
        {"Dobel", std::nullopt},
        {"", std::nullopt},
        {std::string_view("Aal\0", 4), std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name));
        EXPECT_EQ(ReferenzK(f.name), f.referenzK);
    }
}

// The band is two plain multiplications; written with 15 digits they show the decimal values.
TEST(Fischarten, BandWrittenInBothLocales) {
    struct Fall {
        std::string_view name;
        std::string_view normal, plus, minus; // ',' locale
    };
    const Fall faelle[] = {
        {"Aal", "0,21", "0,2415", "0,1785"}, {"Aland", "1,4", "1,61", "1,19"},
        {"Dorsch", "1", "1,15", "0,85"},     {"Giebel", "2", "2,3", "1,7"},
        {"Karpfen", "2,2", "2,53", "1,87"},
    };
    for (const std::string trenner : {",", "."}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + " '" + trenner + "'");
            const auto lokal = [&](std::string_view s) {
                std::string t(s);
                std::replace(t.begin(), t.end(), ',', trenner[0]);
                return t;
            };
            const double k = *ReferenzK(f.name);
            EXPECT_EQ(ZahlAlsText(k, trenner), lokal(f.normal));
            EXPECT_EQ(ZahlAlsText(k * 1.15, trenner), lokal(f.plus));
            EXPECT_EQ(ZahlAlsText(k * 0.85, trenner), lokal(f.minus));
        }
    }
    // The product is the double just below 0.2415; only the 15-digit rounding makes it '0,2415'.
    EXPECT_LT(0.21 * 1.15, 0.2415);
}

} // namespace
} // namespace taxelwert
