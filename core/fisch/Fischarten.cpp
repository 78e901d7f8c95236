// The species table. Reference K values are mean values from the fishing literature.
#include "fisch/Fischarten.h"

namespace taxelwert {

// Twenty-seven rows in list order; ReferenzK scans them front to back, so a name is found only as
// spelt here, umlauts included.
const std::array<Fischart, 27> Fischarten = {{
    {"Aal", 0.21},         {"Aland", 1.4},      {"Äsche", 1.15},   {"Bachforelle", 1.09},
    {"Bachsaibling", 1.1}, {"Barbe", 1.48},     {"Barsch", 1.28},  {"Brasse", 1.13},
    {"Döbel", 1.1},        {"Dorsch", 1},       {"Giebel", 2},     {"Hecht", 0.8},
    {"Huchen", 1.08},      {"Karausche", 1.65}, {"Karpfen", 2.2},  {"Lachs", 1.1},
    {"Meerforelle", 1.1},  {"Quappe", 0.8},     {"Rapfen", 0.96},  {"Regenbogenforelle", 1.1},
    {"Rotauge", 1.19},     {"Rotfeder", 1.19},  {"Schleie", 1.69}, {"Seeforelle", 1.12},
    {"Seesaibling", 1.09}, {"Wels", 0.7},       {"Zander", 0.96},
}};

std::optional<double> ReferenzK(std::string_view name) {
    for (const Fischart& art : Fischarten) {
        // string_view equality compares the bytes, so "äsche" or "Äsche " with a trailing space
        // finds no row.
        if (art.name == name) {
            return art.referenzK;
        }
    }
    // No row matched; the caller gets no K rather than a default.
    return std::nullopt;
}

} // namespace taxelwert
