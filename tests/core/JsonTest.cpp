// The JSON the core hands the page: every figure must come through JSON.parse, so one that is not
// a number or is infinite is null; texts are escaped where JSON asks for it, and nowhere else.
#include "Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace taxelwert {
namespace {

struct ZahlFall {
    double zahl;
    const char* json;
};

TEST(Json, WritesEveryDoubleSoThatJsonParseTakesIt) {
    constexpr double Unendlich = std::numeric_limits<double>::infinity();
    const ZahlFall faelle[] = {
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {-std::numeric_limits<double>::quiet_NaN(), "null"},
        {Unendlich, "null"},
        {-Unendlich, "null"},
        {0.5, "0.5"},
        {0.0, "0"},
        {1.0, "1"},
        {0.1, "0.10000000000000001"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "4.9406564584124654e-324"},
    };
    for (const ZahlFall& fall : faelle) {
        std::string aus = "[";
        Json(aus, fall.zahl);
        EXPECT_EQ(aus, std::string("[") + fall.json) << fall.zahl;
    }
}

struct TextFall {
    std::string text;
    const char* json;
};

TEST(Json, EscapesQuotesBackslashesAndControlCharactersOnly) {
    const TextFall faelle[] = {
        {"Länge01", "\"Länge01\""},
        {"2,27 liegt 3\u00A0% über", "\"2,27 liegt 3\u00A0% über\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {std::string("\n\t\x1f\x01", 4), "\"\\u000a\\u0009\\u001f\\u0001\""},
        {"", "\"\""},
    };
    for (const TextFall& fall : faelle) {
        std::string aus;
        Json(aus, fall.text);
        EXPECT_EQ(aus, fall.json) << fall.text;
    }
}

} // namespace
} // namespace taxelwert
