// Number texts in a ',' locale, a '.' locale and one with the two-byte Arabic decimal separator
// U+066B, so that no default separator can pass by accident.
#include "zahlen/Zahlentext.h"
#include "Dezimaltrenner.h"
#include "Lokal.h"
#include "Utf8.h"
#include "Zufall.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace taxelwert {
namespace {

// The largest finite double. The tables expect it wherever a value or text overflows, infinities
// included, because the functions under test saturate instead of giving an infinity.
constexpr double Max = DBL_MAX;
// The smallest positive subnormal, 2^-1074. Half of it is about 2.47e-324, so reading "3e-324"
// must round up to it and "2e-324" must round down to 0.
constexpr double KleinsteSubnormale = std::numeric_limits<double>::denorm_min();

// Escapes every byte outside printable ASCII as \xHH, so that traces of multi-byte separators,
// blanks and broken UTF-8 stay readable. Each byte is taken as unsigned char so that c >> 4 is
// 0..15 for bytes at or above 0x80 too.
std::string Sichtbar(std::string_view s) {
    std::string t;
    for (unsigned char c : s) {
        if (c < 0x20 || c >= 0x7f) {
            static const char* hex = "0123456789ABCDEF";
            t += "\\x";
            // High nibble, then low nibble: for byte 0xA0, c >> 4 is 10 and gives 'A', and c & 15
            // is 0 and gives '0'.
            t += hex[c >> 4];
            t += hex[c & 15];
        } else {
            t += static_cast<char>(c);
        }
    }
    return t;
}

// "'text' with 'separator'", for the trace of a table row.
std::string Spur(std::string_view text, std::string_view trenner) {
    // The separator is escaped like the text. An empty or invisible separator would otherwise
    // vanish from the trace and leave two rows looking alike.
    std::string s = "'";
    s += Sichtbar(text);
    s += "' with '";
    s += Sichtbar(trenner);
    s += "'";
    return s;
}

// Same value and, for zeros, the same sign.
void ErwarteGleich(double ist, double soll) {
    // EXPECT_EQ counts 0.0 and -0.0 as equal, so the sign bit is compared on its own. That is how
    // the tables tell "-0" read as -0.0 apart from a plain 0.
    EXPECT_EQ(ist, soll);
    EXPECT_EQ(std::signbit(ist), std::signbit(soll)) << ist;
}

// The rows fix the written form. There are at most 15 significant digits, rounded rather than cut,
// and trailing zeros are dropped. -0 is written as "0". Magnitudes from 10^-4 up to below 10^15
// are written plainly; all others get a mantissa, an E and a signed exponent of at least two
// digits. Non-finite values become ±DBL_MAX or 0.
TEST(ZahlAlsText, FifteenDigitsInEveryLocale) {
    struct Fall {
        double zahl;
        std::string_view text; // ',' stands for the locale's separator
    };
    // The form is chosen after rounding. 999999999999999.9 rounds to 10^15 at 15 digits and so
    // takes the exponent form. 9.9999999999999995e-5 rounds up to 10^-4 and so stays plain as
    // 0,0001.
    const Fall faelle[] = {
        {1.0973936899862826, "1,09739368998628"},
        {0.24149999999999996, "0,2415"},
        {229.99999999999997, "230"},
        {2750, "2750"},
        {0, "0"},
        {-0.0, "0"},
        {-1.1, "-1,1"},
        {0.1 + 0.2, "0,3"},
        {0.21, "0,21"},
        {-0.21, "-0,21"},
        {1.15, "1,15"},
        {114.99999999999999, "115"},
        {123456789012345.6, "123456789012346"},
        {999999999999999, "999999999999999"},
        // Whole numbers up to 15 digits without exponent, from 10^15 on with one.
        {1e14, "100000000000000"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {1234567890123456, "1,23456789012346E+15"},
        {-2.2e304, "-2,2E+304"},
        {1e100, "1E+100"},
        // Down to 10^-4 without exponent, below with one.
        {0.0001, "0,0001"},
        {0.000123456, "0,000123456"},
        {9.9999999999999995e-5, "0,0001"},
        {0.00001, "1E-05"},
        {1.5e-5, "1,5E-05"},
        {-1.5e-5, "-1,5E-05"},
        {1e-200, "1E-200"},
        {Max, "1,79769313486232E+308"},
        {-Max, "-1,79769313486232E+308"},
        {DBL_MIN, "2,2250738585072E-308"},
        {KleinsteSubnormale, "4,94065645841247E-324"},
        {-KleinsteSubnormale, "-4,94065645841247E-324"},
        // A field never shows a non-number.
        {std::numeric_limits<double>::infinity(), "1,79769313486232E+308"},
        {-std::numeric_limits<double>::infinity(), "-1,79769313486232E+308"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    // Every row runs once per separator in Dezimaltrenner, so a ',' hard-wired anywhere would fail
    // in the other locales.
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(Spur(f.text, trenner));
            // Lokal puts the locale's separator in place of each ',' in the expected text before
            // comparing.
            EXPECT_EQ(ZahlAlsText(f.zahl, trenner), Lokal(f.text, trenner));
        }
    }
    // These checks use fixed separators with literal results, outside the locale loop. Whatever
    // error the product picks up beyond the 15th digit must not show.
    EXPECT_EQ(ZahlAlsText(2.2 * 1.15, "."), "2.53");
    EXPECT_EQ(ZahlAlsText(-1.1, ","), "-1,1");
}

// A separator that cannot be told apart from the digits, the sign or the exponent, or that the
// clean-up would drop as a blank, is never used: the dot stands in, so the text still reads back.
TEST(ZahlAlsText, UnusableSeparatorFallsBackToDot) {
    // The loop variable is a std::string built from each literal in the braced list. The list
    // covers an empty separator, a digit, the signs, both exponent letters, one that starts with a
    // digit, blanks and a mark in front of a comma.
    for (const std::string trenner :
         {"", "1", "-", "+", "e", "E", "0,", " ", "\t", "\u00A0", "\u202F", "\u200E,"}) {
        SCOPED_TRACE(Spur("", trenner));
        // Writing, strict reading, lenient reading and the clean-up must all fall back to '.'
        // together. If one did not, a text written with the dot would not read back.
        EXPECT_EQ(ZahlAlsText(-1.5e-5, trenner), "-1.5E-05");
        EXPECT_EQ(TextAlsZahl("-1.5E-05", trenner), -1.5e-5);
        EXPECT_EQ(FuehrendeZahl("2.5", trenner), 2.5);
        std::string text = "12.5";
        NormalisiereFeld(text, trenner);
        EXPECT_EQ(text, "12.5");
    }
}

// Apart from the written form, the strict reader accepts only leading zeros, trailing decimal
// zeros, a lowercase e and an exponent without a sign. Everything else gives nullopt. Values out
// of range saturate to ±Max or to a signed zero, however long the exponent is.
TEST(TextAlsZahl, ReadsTheLocaleFormStrictly) {
    struct Fall {
        std::string_view text;
        std::string trenner;
        std::optional<double> zahl;
    };
    const std::string a = Arabisch;
    const Fall faelle[] = {
        // The value the text denotes, not the unrounded number it was written from.
        {"1,09739368998628", ",", 1.09739368998628},
        {"1.09739368998628", ".", 1.09739368998628},
        {"1\xD9\xAB"
         "09739368998628",
         a, 1.09739368998628},
        {"0", ",", 0},
        {"2750", ".", 2750},
        {"-1,1", ",", -1.1},
        {"-1.1", ".", -1.1},
        {"-1\xD9\xAB"
         "1",
         a, -1.1},
        {"0012", ",", 12},
        {"1,50", ",", 1.5},
        {"1E+15", ",", 1e15},
        {"1E15", ".", 1e15},
        {"1e15", ".", 1e15},
        {"1,5E-05", ",", 1.5e-5},
        {"1.5E-05", ".", 1.5e-5},
        {"1\xD9\xAB"
         "5E-05",
         a, 1.5e-5},
        {"1,79769313486232E+308", ",", Max},
        {"-1.79769313486232E+308", ".", -Max},
        {"1E+400", ",", Max},
        {"-1E+400", ".", -Max},
        {"1E+99999999999999999999999", ",", Max},
        {"1E-400", ",", 0},
        {"4,94065645841247E-324", ",", KleinsteSubnormale},
        {"2,2250738585072E-308", ",", 2.2250738585072e-308},
        // Unreadable: only the form ZahlAlsText writes, nothing around it.
        {"", ",", std::nullopt},
        {"abc", ",", std::nullopt},
        {"-", ",", std::nullopt},
        {"--1", ",", std::nullopt},
        {"+1", ",", std::nullopt},
        {" 1", ",", std::nullopt},
        {"1 ", ",", std::nullopt},
        {"1\n", ",", std::nullopt},
        {"1,", ",", std::nullopt},
        {",5", ",", std::nullopt},
        {"1,5,6", ",", std::nullopt},
        // Blanks of every kind, as a plain blank above: this is not the lenient read.
        {"\u00A01", ",", std::nullopt},
        {"\u200F5", ",", std::nullopt},
        {"1\u202F000", ".", std::nullopt},
        {"1\uFEFF", a, std::nullopt},
        {"1E", ",", std::nullopt},
        {"1E+", ",", std::nullopt},
        {"1E+5x", ",", std::nullopt},
        {"1,E5", ",", std::nullopt},
        {"E5", ",", std::nullopt},
        {"1D5", ",", std::nullopt},
        {"&H10", ",", std::nullopt},
        {"inf", ",", std::nullopt},
        {"nan", ",", std::nullopt},
        {"0x10", ",", std::nullopt},
        // The other locale's point, and grouping, are not read.
        {"1.5", ",", std::nullopt},
        {"1,5", ".", std::nullopt},
        {"1.234,5", ",", std::nullopt},
        {"1,234.5", ".", std::nullopt},
        {"1.5", a, std::nullopt},
        {"1,5", a, std::nullopt},
        {"1\xD9", a, std::nullopt},
        {"1\xD9\xAB", a, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Spur(f.text, f.trenner));
        const std::optional<double> ist = TextAlsZahl(f.text, f.trenner);
        // ASSERT ends the row on a mismatch, before an empty optional could be dereferenced below.
        ASSERT_EQ(ist.has_value(), f.zahl.has_value());
        if (ist) {
            ErwarteGleich(*ist, *f.zahl);
        }
    }
    // "-0" reads as -0.0 although ZahlAlsText never writes it, and an underflowing negative text
    // keeps its sign.
    ErwarteGleich(*TextAlsZahl("-0", ","), -0.0);
    ErwarteGleich(*TextAlsZahl("-1E-400", "."), -0.0);
}

// The lenient reader always returns a double. Text without a number gives 0, and reading stops at
// the first character that cannot continue the number. Blanks anywhere are dropped, at most one
// sign is taken, and an exponent letter without digits after it is ignored.
TEST(FuehrendeZahl, LeadingNumberOfTypedText) {
    struct Fall {
        std::string_view text;
        std::string trenner;
        double zahl;
    };
    const std::string a = Arabisch;
    const std::string ffff256(256, 'F');
    // 256 hex digits of F are 1024 one-bits, which is beyond the double range, so the result
    // saturates to Max.
    const std::string hexZuGross = "&H" + ffff256;
    // 16^256 is 2^1024, the first power of two past DBL_MAX, so it saturates as well.
    const std::string hexEins1024 = "&H1" + std::string(256, '0');
    // The number is 16, preceded by 1000 zeros. Leading zeros must not count toward overflow.
    const std::string hexLang = "&H" + std::string(1000, '0') + "10";
    // 8^341 is 2^1023, which a double holds exactly. The next text doubles it to 2^1024, which
    // saturates.
    const std::string oktal1023 = "&O1" + std::string(341, '0');
    const std::string oktal1024 = "&O2" + std::string(341, '0');
    const std::string oktalLang = "&o" + std::string(5000, '7');
    const std::string dezimalLang = "1" + std::string(400, '0');
    // 10^-401 scaled by e400 gives 0.1, so the digits and the exponent must be combined without
    // underflowing first.
    const std::string fuehrendeNullen = "0." + std::string(400, '0') + "1e400";
    // 2^53 + 1 followed by a far-off non-zero digit: must round up to 2^53 + 2.
    const std::string knappUeberMitte = "9007199254740993." + std::string(1000, '0') + "1";
    // The hex rows round like decimal text. 2^64 - 1 becomes 2^64, and 2^53 + 1 ties down to even
    // 2^53. 2^53 + 3 ties up to 2^53 + 4, whose significand is the even one.
    const Fall faelle[] = {
        {"", ",", 0},
        {"abc", ",", 0},
        {"45cm", ",", 45},
        {"45cm", ".", 45},
        {"  7 ", ",", 7},
        {" 1 2 ", ".", 12},
        {"1\t2\n3", ",", 123},
        {"- 4", ",", -4},
        {"-4.5", ",", -4.5},
        {"-4.5", ".", -4.5},
        {"+4.5", ",", 4.5},
        {"--4", ",", 0},
        {"+-4", ",", 0},
        {"-", ",", 0},
        {".", ",", 0},
        {"1e3", ",", 1000},
        {"1E3", ".", 1000},
        {"1e+3", ",", 1000},
        {"1e-3", ",", 0.001},
        {"1.5e2", ",", 150},
        {"1e", ",", 1},
        {"1e+", ",", 1},
        {"1ex", ",", 1},
        {"1d3", ",", 1},
        {"1e3.5", ",", 1000},
        {".5", ",", 0.5},
        {"5.", ",", 5},
        {"5.e1", ",", 50},
        // The first of '.' and the separator is the decimal point; the next one ends the number.
        {"12.5", ",", 12.5},
        {"12,5", ",", 12.5},
        {"12,5", ".", 12},
        {"12.5", ".", 12.5},
        {"1.234,5", ",", 1.234},
        {"1.234,5", ".", 1.234},
        {"1,234.5", ",", 1.234},
        {"1,234.5", ".", 1},
        {"12,5,6", ",", 12.5},
        {"1.2.3", ".", 1.2},
        {",5", ",", 0.5},
        {",5", ".", 0},
        {"5,", ",", 5},
        {"1,5e2", ",", 150},
        {"1,5e2", ".", 1},
        {"12\xD9\xAB"
         "5",
         a, 12.5},
        {"12.5", a, 12.5},
        {"12,5", a, 12},
        {"\xD9\xAB"
         "5",
         a, 0.5},
        {"1.5\xD9\xAB"
         "3",
         a, 1.5},
        {"1\xD9\xAB"
         "5.3",
         a, 1.5},
        {"1\xD9\xAB"
         "5e1",
         a, 15},
        {"12\xD9", a, 12},
        {"12\xD9\xAB"
         "5",
         ",", 12},
        // Hexadecimal and octal whole numbers, any length.
        {"&H10", ",", 16},
        {"&h10", ".", 16},
        {"&HfF", ",", 255},
        {"& H 1 0", ",", 16},
        {"&O17", ",", 15},
        {"&o17", ".", 15},
        {"&O0000000017", ",", 15},
        {"&O78", ",", 7},
        {"&O8", ",", 0},
        {"&H1G", ",", 1},
        {"&H", ",", 0},
        {"&Hxyz", ",", 0},
        {"&", ",", 0},
        {"&X1", ",", 0},
        {"&H-1", ",", 0},
        {"-&H10", ",", 0},
        {"&H1.5", ",", 1},
        {"&HFFFFFFFF", ",", 4294967295.0},
        {"&H100000000", ",", 4294967296.0},
        {"&HFFFFFFFFFFFFFFFF", ",", 18446744073709551616.0},
        {"&H20000000000001", ",", 9007199254740992.0},
        {"&H20000000000003", ",", 9007199254740996.0},
        {"&O7777777777777777777777", ",", 73786976294838206464.0},
        {oktal1023, ",", std::ldexp(1.0, 1023)},
        {oktal1024, ",", Max},
        {oktalLang, ",", Max},
        {hexZuGross, ",", Max},
        {hexEins1024, ",", Max},
        {hexLang, ",", 16},
        // Beyond the range of double: the largest finite double, or zero, with the sign.
        {"1e400", ",", Max},
        {"-1e400", ",", -Max},
        {"1e99999999999999999999999", ",", Max},
        {"1.7976931348623157e308", ",", Max},
        {"1.7976931348623159e308", ",", Max},
        {"1.79769313486232e308", ",", Max},
        {"1e-400", ",", 0},
        {"-1e-99999999999999999999999", ",", -0.0},
        {"4.9e-324", ",", KleinsteSubnormale},
        {"3e-324", ",", KleinsteSubnormale},
        {"2e-324", ",", 0},
        {dezimalLang, ",", Max},
        {fuehrendeNullen, ",", 0.1},
        {knappUeberMitte, ",", 9007199254740994.0},
        {"9007199254740993", ",", 9007199254740992.0},
    };
    for (const Fall& f : faelle) {
        // Only the first 40 characters go into the trace, since some texts have thousands of
        // characters.
        SCOPED_TRACE(Spur(f.text.substr(0, 40), f.trenner));
        ErwarteGleich(FuehrendeZahl(f.text, f.trenner), f.zahl);
    }
}

// Every Unicode space separator and the invisible zero-width and bidirectional marks are blanks,
// wherever they stand; their neighbours in Unicode are not, and end the number as any letter
// does.
TEST(FuehrendeZahl, PastedBlanksAreDropped) {
    // Each of these is put between every character of a number and must be skipped wherever it
    // stands, even inside "&H" or between e and its sign.
    const char32_t blanks[] = {
        // Space separators (Zs).
        0x0020, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007,
        0x2008, 0x2009, 0x200A, 0x202F, 0x205F, 0x3000,
        // Zero-width, joiner and bidirectional marks, word joiner, invisible operators, BOM.
        0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2060,
        0x2061, 0x2062, 0x2063, 0x2064, 0xFEFF};
    // Code points just beside the blanks' ranges, and separators and marks that look like blanks,
    // such as line and paragraph separators, the soft hyphen and the Unicode minus. All of them
    // end a number.
    const char32_t keineBlanks[] = {0x000B, 0x000D, 0x0085, 0x009F, 0x00A1, 0x00AD, 0x167F, 0x1681,
                                    0x180E, 0x1FFF, 0x2010, 0x2028, 0x2029, 0x2030, 0x205E, 0x2065,
                                    0x2066, 0x2069, 0x2212, 0x2FFF, 0x3001, 0xFEFE, 0xFF00};
    // '_' stands for the character under test, ',' for the locale's separator.
    const auto mit = [](std::string_view muster, char32_t z, const std::string& trenner) {
        std::string text;
        // Lokal replaces ',' first. Only then does each '_' become the UTF-8 form of the character
        // under test.
        for (char c : Lokal(muster, trenner)) {
            text += c == '_' ? Utf8(z) : std::string(1, c);
        }
        return text;
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (char32_t z : blanks) {
            // Without the blanks, the pattern reads -12,5e+1, which is -125.
            const std::string text = mit("_-_1_2_,_5_e_+_1_", z, trenner);
            SCOPED_TRACE(Spur(text, trenner));
            ErwarteGleich(FuehrendeZahl(text, trenner), -125);
            ErwarteGleich(FuehrendeZahl(mit("_&_H_1_0_", z, trenner), trenner), 16);
            // A blank alone is no number and gives 0, not a failure.
            ErwarteGleich(FuehrendeZahl(mit("_", z, trenner), trenner), 0);
        }
        for (char32_t z : keineBlanks) {
            SCOPED_TRACE(Spur(Utf8(z), trenner));
            // A character that is not a blank ends the number after the 1, and in front of the 2
            // it leaves no number at all.
            ErwarteGleich(FuehrendeZahl(mit("1_2", z, trenner), trenner), 1);
            ErwarteGleich(FuehrendeZahl(mit("_2", z, trenner), trenner), 0);
        }
    }
}

// Numbers as they come from web pages and spreadsheets, in every locale. ',' stands for the
// locale's separator; the dot stays a decimal point.
TEST(FuehrendeZahl, PastedNumbers) {
    struct Fall {
        std::string_view text;
        double zahl;
    };
    // The malformed rows cover a lead byte cut short, a stray continuation byte, non-shortest
    // encodings and a lead byte followed by a complete blank. Each of them ends the number where
    // it starts.
    const Fall faelle[] = {
        {"\u00A05", 5},
        {"\u200F5", 5},
        {"5\u200F", 5},
        {"\u200E-5", -5},
        {"-\u00A05", -5},
        {"\uFEFF12,5", 12.5},
        {"1\u202F000", 1000},
        {"1 000", 1000},
        {"1\u00A0234\u00A0567,89", 1234567.89},
        {"1\u2009234.5", 1234.5},
        {"12\u2009,\u20095", 12.5},
        {"\u202A2,5\u202C", 2.5},
        {"\u202E45\u202C", 45},
        {"4\u200B5cm", 45},
        {"45\u202Fcm", 45},
        {"1e\u20603", 1000},
        {"1E\u200E-\u200E3", 0.001},
        {"2,5\u00A0e\u30002", 250},
        {"&\u200BH\u00A0F\u202FF", 255},
        {"&O\u200717", 15},
        // German grouping with a dot: the dot is the decimal point, the next point ends it.
        {"1.234\u00A0567,8", 1.234567},
        // Only a complete, shortest UTF-8 blank is dropped; anything else ends the number.
        {"1\xC2", 1},
        {"1\xC2"
         "5",
         1},
        {"1\xA0"
         "5",
         1},
        {"\xA0"
         "5",
         0},
        {"1\xE2\x80"
         "5",
         1},
        {"1\xE2\x80", 1},
        {"1\xEF\xBB"
         "5",
         1},
        {"1\x80\x8B"
         "5",
         1},
        {"1\xE0\x82\xA0"
         "5",
         1},
        {"1\xC1\xA0"
         "5",
         1},
        {"1\xF0\x80\x80\xA0"
         "5",
         1},
        {"1\xE2\u200B5", 1},
        {"1\xE2\x80\u00A05", 1},
        {"\u200B\xE2\x80", 0},
        // The Unicode minus and full-width digits are no minus and no digits.
        {"\u22125", 0},
        {"5\uFF10", 5},
    };
    for (const std::string& trenner : Dezimaltrenner) {
        for (const Fall& f : faelle) {
            const std::string text = Lokal(f.text, trenner);
            SCOPED_TRACE(Spur(text, trenner));
            ErwarteGleich(FuehrendeZahl(text, trenner), f.zahl);
        }
    }
}

// Whatever is typed, the value is a finite double.
TEST(FuehrendeZahl, NeverInfiniteOrNaN) {
    // A fixed seed makes every run type the same texts, so a failure can be repeated.
    Zufall zufall(20261213);
    // The characters that can start or continue a number, the blanks and the bytes of the Arabic
    // separator, so random texts reach most branches of the reader.
    const std::string zeichen = "0123456789.,eE+-&HhOoFf \t\n\xD9\xAB";
    for (const std::string& trenner : Dezimaltrenner) {
        for (int n = 0; n < 20000; ++n) {
            std::string text;
            // Lengths are 0 to 39, so empty texts are included.
            const std::size_t laenge = zufall() % 40;
            for (std::size_t i = 0; i < laenge; ++i) {
                text += zeichen[zufall() % zeichen.size()];
            }
            // About one text in eight gets an exponent of up to 99999 appended, which drives
            // values far past overflow and underflow.
            if (zufall() % 8 == 0) {
                text += 'e';
                text += std::to_string(zufall() % 100000);
            }
            const double zahl = FuehrendeZahl(text, trenner);
            // ASSERT stops at the first non-finite value and shows the escaped text that produced
            // it.
            ASSERT_TRUE(std::isfinite(zahl)) << "'" << Sichtbar(text) << "'";
        }
    }
}

// Each row expects what the lenient reader gets from the text, written in place in the form
// ZahlAlsText writes. That is why empty and unreadable text becomes "0", -0 loses its sign and
// overflow becomes the text of ±DBL_MAX.
TEST(NormalisiereFeld, RewritesTypedTextInTheLocaleForm) {
    struct Fall {
        std::string_view text;
        std::string trenner;
        std::string_view ergebnis;
    };
    const std::string a = Arabisch;
    const Fall faelle[] = {
        {"", ",", "0"},
        {"", ".", "0"},
        {"  7 ", ",", "7"},
        {"1e3", ".", "1000"},
        {"&H10", ",", "16"},
        {"-4.5", ",", "-4,5"},
        {"-4.5", ".", "-4.5"},
        {"-4.5", a,
         "-4\xD9\xAB"
         "5"},
        {"12.5", ",", "12,5"},
        {"12,5", ",", "12,5"},
        {"12.5", ".", "12.5"},
        {"12,5", ".", "12"},
        {"12.5", a,
         "12\xD9\xAB"
         "5"},
        {"12\xD9\xAB"
         "5",
         a,
         "12\xD9\xAB"
         "5"},
        {"1.234,5", ",", "1,234"},
        {"\u00A05", ",", "5"},
        {"1\u202F000,5", ",", "1000,5"},
        {"\u200F-12.5\u200F", ".", "-12.5"},
        {"\uFEFF7", a, "7"},
        {"-0", ",", "0"},
        {"abc", ".", "0"},
        {"1e400", ",", "1,79769313486232E+308"},
        {"-1e400", ".", "-1.79769313486232E+308"},
        {"1e-400", ",", "0"},
        {"0.30000000000000004", ",", "0,3"},
        {"2.99999999999999999", ".", "3"},
        {"0.00001", ",", "1E-05"},
        {"1234567890123456789", ".", "1.23456789012346E+18"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Spur(f.text, f.trenner));
        std::string text(f.text);
        NormalisiereFeld(text, f.trenner);
        EXPECT_EQ(text, f.ergebnis);
    }
}

// What the program writes it reads back unchanged, in every locale: typed '12.5' in a ','
// locale becomes '12,5' and then stays.
TEST(NormalisiereFeld, SecondCleanUpChangesNothing) {
    // The clean-up must be idempotent. Its output, read leniently and written again, gives the
    // same text; "&H1F", for example, becomes 31 and then stays 31.
    for (const std::string& trenner : Dezimaltrenner) {
        for (std::string_view getippt :
             {"12.5", "-4.5", "1e-7", "0.1", "123456.789", "1e20", "&H1F", "9.99999999999999999"}) {
            SCOPED_TRACE(Spur(getippt, trenner));
            std::string text(getippt);
            NormalisiereFeld(text, trenner);
            const std::string einmal = text;
            NormalisiereFeld(text, trenner);
            EXPECT_EQ(text, einmal);
        }
    }
}

// Ganzteil rounds toward minus infinity with no 15-digit rounding first. So 2749.9999999999995
// stays 2749, and -DBL_MIN gives -1.
TEST(Ganzteil, LargestWholeNumberNotAbove) {
    struct Fall {
        double zahl, ganzteil;
    };
    const Fall faelle[] = {
        {9.99, 9},
        {2750.0000000000005, 2750},
        {2749.9999999999995, 2749},
        {-1.5, -2},
        {-109.7, -110},
        {-0.5, -1},
        {0.5, 0},
        {5, 5},
        {-5, -5},
        {-DBL_MIN, -1},
        {1e300, 1e300},
        {Max, Max},
        {-Max, -Max},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zahl);
        EXPECT_EQ(Ganzteil(f.zahl), f.ganzteil);
    }
}

// The result is the value of the 15-digit text. The double just below DBL_MAX has the same text as
// DBL_MAX, which lies above it, so both saturate to Max. Infinities become ±Max and NaN becomes 0.
TEST(AufFuenfzehnStellen, RoundsToWhatIsWritten) {
    struct Fall {
        double zahl, gerundet;
    };
    const Fall faelle[] = {
        {1.0973936899862826, 1.09739368998628},
        {0.1 + 0.2, 0.3},
        {114.99999999999999, 115},
        {229.99999999999997, 230},
        {4801.999999999999, 4802},
        {-22.000000000000004, -22},
        {123456789012345.6, 123456789012346},
        {0, 0},
        {KleinsteSubnormale, KleinsteSubnormale},
        // DBL_MAX's 15-digit text lies above DBL_MAX; it saturates.
        {Max, Max},
        {-Max, -Max},
        {std::nextafter(Max, 0.0), Max},
        {std::numeric_limits<double>::infinity(), Max},
        {-std::numeric_limits<double>::infinity(), -Max},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zahl);
        EXPECT_EQ(AufFuenfzehnStellen(f.zahl), f.gerundet);
    }
}

// The edges of zero, the subnormals and DBL_MAX; the values on either side of the switches to
// exponent form at 10^15 and 10^-4; random bit patterns; and short typed values. Each is then
// negated.
std::vector<double> Probewerte() {
    std::vector<double> werte = {0.0,
                                 -0.0,
                                 KleinsteSubnormale,
                                 2 * KleinsteSubnormale,
                                 3 * KleinsteSubnormale,
                                 DBL_MIN,
                                 std::nextafter(DBL_MIN, 0.0),
                                 std::nextafter(DBL_MIN, 1.0),
                                 Max,
                                 std::nextafter(Max, 0.0),
                                 1.7976931348623e308,
                                 0.1 + 0.2,
                                 1.0973936899862826,
                                 0.21 * 1.15,
                                 229.99999999999997,
                                 999999999999999.4,
                                 999999999999999.5,
                                 999999999999999.6,
                                 9.999999999999995e-5,
                                 9.9999999999999949e-5};
    // Powers of ten around both ends of the plain form, and their neighbours.
    for (int e = -330; e <= 310; ++e) {
        // 10^-330 comes out as 0 and 10^310 as infinity; the check below skips both.
        const double p = std::pow(10.0, e);
        if (std::isfinite(p) && p != 0) {
            // The scaled values land just below a power of ten or the next one, where 15-digit
            // rounding can carry into a new decade.
            werte.insert(werte.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, Max),
                                       p * 0.999999999999999, p * 9.999999999999995});
        }
    }
    Zufall zufall(15);
    for (int n = 0; n < 20000; ++n) {
        // Random 64 bits taken as a double reach every exponent evenly. NaNs and infinities are
        // left out because they do not round-trip to themselves.
        const std::uint64_t bits = zufall();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x)) {
            werte.push_back(x);
        }
        // Values with few digits, as a user would type them.
        werte.push_back(
            static_cast<double>(static_cast<std::int64_t>(zufall() % 2000001) - 1000000) /
            std::pow(10.0, static_cast<int>(zufall() % 12)));
    }
    // The count is fixed before the loop because push_back grows the vector; without it, the
    // negated values would be negated again without end.
    const std::size_t anzahl = werte.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        werte.push_back(-werte[i]);
    }
    return werte;
}

// Significant digits of a text ZahlAlsText wrote.
int Stellen(const std::string& text, const std::string& trenner) {
    std::string mantisse = text.substr(0, text.find('E'));
    if (const auto p = mantisse.find(trenner); p != std::string::npos) {
        // A separator can be more than one byte, so its whole length is erased.
        mantisse.erase(p, trenner.size());
    }
    const auto erste = mantisse.find_first_not_of("-0");
    return erste == std::string::npos ? 0 : static_cast<int>(mantisse.size() - erste);
}

TEST(Zahlentext, WrittenTextReadsBackAsFifteenDigitValue) {
    const std::vector<double> werte = Probewerte();
    for (const std::string& trenner : Dezimaltrenner) {
        for (double x : werte) {
            const std::string text = ZahlAlsText(x, trenner);
            const std::optional<double> gelesen = TextAlsZahl(text, trenner);
            ASSERT_TRUE(gelesen.has_value()) << text;
            const double gerundet = AufFuenfzehnStellen(x);
            // The text must read back to exactly the 15-digit value, not to x, because the digits
            // beyond the 15th are gone.
            ASSERT_EQ(*gelesen, gerundet) << std::hexfloat << x << " '" << text << "'";
            // The text of the rounded value is the same text, and it has at most 15 digits.
            ASSERT_EQ(ZahlAlsText(gerundet, trenner), text);
            ASSERT_LE(Stellen(text, trenner), 15) << text;
            ASSERT_NE(text, "-0");
            // Rounded, not cut or otherwise moved: within half a unit of the 15th digit.
            if (std::fabs(x) >= DBL_MIN && gerundet != Max && gerundet != -Max) {
                // The unit of the 15th significant digit: for x = 1234.5, floor(log10) is 3 and
                // the unit is 10^-11.
                const double einheit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 14);
                // The |x| · DBL_EPSILON term allows for rounding the 15-digit value back to a
                // double.
                ASSERT_LE(std::fabs(gerundet - x), 0.5 * einheit + std::fabs(x) * DBL_EPSILON)
                    << std::hexfloat << x;
            }
        }
    }
}

} // namespace
} // namespace taxelwert
