// Number texts: the lenient leading-number read of user input, the strict read of the program's
// own texts, and writing a number with 15 significant digits or rounded to fixed decimals. All
// decimal conversions go through to_chars / from_chars (Zeichenwandlung.h), so the process locale
// never plays a part.
#include "zahlen/Zahlentext.h"

#include "Texte.h"
#include "zahlen/Zeichenwandlung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace taxelwert {
namespace {

constexpr double Groesste = std::numeric_limits<double>::max();

// fast_float (behind from_chars) decides the rounding from at most 769 significant digits; more
// digits only matter through whether any of them is non-zero.
constexpr std::size_t MaxZiffern = 800;

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool IstFolgebyte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Numbers pasted from a web page or a spreadsheet carry no-break and thin spaces as digit
// groups, and bidirectional or zero-width marks that nobody sees: every Unicode space separator
// and these invisible format marks count as blanks beside space, tab and line feed.
bool IstUnsichtbar(char32_t z) {
    return z == 0x00A0 || z == 0x1680 || (z >= 0x2000 && z <= 0x200F) ||
           (z >= 0x202A && z <= 0x202F) || (z >= 0x205F && z <= 0x2064) || z == 0x3000 ||
           z == 0xFEFF;
}

// Length in bytes of the blank that s starts with, 0 if none. Only a complete, shortest UTF-8
// sequence counts, so a cut-off or over-long one is left in the text (where it ends the number)
// rather than dropped.
std::size_t BlankLaenge(std::string_view s) {
    if (s.empty()) {
        return 0;
    }
    const auto byte = [s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s[0] == ' ' || s[0] == '\t' || s[0] == '\n') {
        return 1;
    }
    // Every such mark lies below U+10000: two or three bytes.
    if ((byte(0) & 0xE0) == 0xC0 && s.size() >= 2 && IstFolgebyte(byte(1))) {
        const char32_t z = (char32_t{byte(0)} & 0x1F) << 6 | (char32_t{byte(1)} & 0x3F);
        return z >= 0x80 && IstUnsichtbar(z) ? 2 : 0;
    }
    if ((byte(0) & 0xF0) == 0xE0 && s.size() >= 3 && IstFolgebyte(byte(1)) &&
        IstFolgebyte(byte(2))) {
        const char32_t z = (char32_t{byte(0)} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 |
                           (char32_t{byte(2)} & 0x3F);
        return z >= 0x800 && IstUnsichtbar(z) ? 3 : 0;
    }
    return 0;
}

// A separator that could pass for part of a number (a digit, a sign, the exponent letter), one
// with a blank in it (the clean-up would drop it) or an empty one would make written texts
// unreadable; such a separator never comes from a real locale, and the dot takes its place.
std::string_view Trenner(std::string_view dezimaltrenner) {
    if (dezimaltrenner.empty()) {
        return ".";
    }
    for (std::size_t i = 0; i < dezimaltrenner.size(); ++i) {
        const char c = dezimaltrenner[i];
        if (IstZiffer(c) || c == '+' || c == '-' || c == 'e' || c == 'E' ||
            BlankLaenge(dezimaltrenner.substr(i)) != 0) {
            return ".";
        }
    }
    return dezimaltrenner;
}

std::string_view ZiffernAb(std::string_view s, std::size_t& i) {
    const std::size_t anfang = i;
    while (i < s.size() && IstZiffer(s[i])) {
        ++i;
    }
    return s.substr(anfang, i - anfang);
}

// An exponent "E", optional sign and digits at s[i], saturating far beyond any exponent a double
// can use; i moves past it. Without digits there is no exponent, and i stays.
std::optional<std::int64_t> ExponentAb(std::string_view s, std::size_t& i) {
    if (i >= s.size() || (s[i] != 'E' && s[i] != 'e')) {
        return std::nullopt;
    }
    std::size_t j = i + 1;
    bool negativ = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
        negativ = s[j] == '-';
        ++j;
    }
    const std::string_view ziffern = ZiffernAb(s, j);
    if (ziffern.empty()) {
        return std::nullopt;
    }
    std::int64_t wert = 0;
    for (char c : ziffern) {
        wert = std::min<std::int64_t>(wert * 10 + (c - '0'), 1'000'000'000'000);
    }
    i = j;
    return negativ ? -wert : wert;
}

double MitVorzeichen(bool negativ, double betrag) {
    return negativ ? -betrag : betrag;
}

// The double nearest to ±ganz.bruch × 10^exponent; beyond the range of double the largest finite
// double or zero, with the sign.
double NaechsteZahl(bool negativ, std::string_view ganz, std::string_view bruch,
                    std::int64_t exponent) {
    while (!ganz.empty() && ganz.front() == '0') {
        ganz.remove_prefix(1);
    }
    // Value = 0.D × 10^stelle, D the significant digits.
    std::int64_t stelle = exponent;
    if (ganz.empty()) {
        while (!bruch.empty() && bruch.front() == '0') {
            bruch.remove_prefix(1);
            --stelle;
        }
    } else {
        stelle += static_cast<std::int64_t>(ganz.size());
    }
    while (!bruch.empty() && bruch.back() == '0') {
        bruch.remove_suffix(1);
    }
    if (bruch.empty()) {
        while (!ganz.empty() && ganz.back() == '0') {
            ganz.remove_suffix(1);
        }
    }
    if (ganz.empty() && bruch.empty()) {
        return MitVorzeichen(negativ, 0.0);
    }
    if (stelle > 400) {
        return MitVorzeichen(negativ, Groesste);
    }
    if (stelle < -400) {
        return MitVorzeichen(negativ, 0.0);
    }

    // Not cleared: only what is written below is read, and clearing it cost more than the rest.
    std::array<char, MaxZiffern + 16> puffer;
    char* p = puffer.data();
    *p++ = '0';
    *p++ = '.';
    std::size_t ziffern = 0;
    for (std::string_view teil : {ganz, bruch}) {
        for (char c : teil) {
            if (ziffern < MaxZiffern) {
                *p++ = c;
            }
            ++ziffern;
        }
    }
    if (ziffern > MaxZiffern) {
        *p++ = '1'; // the cut-off tail is not all zeros (trailing zeros were dropped)
    }
    *p++ = 'e';
    p = std::to_chars(p, puffer.data() + puffer.size(), stelle).ptr;

    double wert = 0;
    const auto [ende, fehler] = zeichen::from_chars(puffer.data(), p, wert);
    if (fehler == std::errc::result_out_of_range) {
        wert = stelle > 0 ? Groesste : 0.0;
    }
    return MitVorzeichen(negativ, wert);
}

// "&H…" / "&O…": a non-negative whole number of any length, to the nearest double.
double GanzeZahl(std::string_view s, int basis) {
    const auto gueltig = [basis](char c) {
        if (basis == 8) {
            return c >= '0' && c <= '7';
        }
        return IstZiffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    std::size_t ende = 0;
    while (ende < s.size() && gueltig(s[ende])) {
        ++ende;
    }
    s = s.substr(0, ende);
    while (!s.empty() && s.front() == '0') {
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return 0.0;
    }
    // More than 1024 significant bits is beyond every double.
    if ((basis == 16 && s.size() > 256) || (basis == 8 && s.size() > 342)) {
        return Groesste;
    }

    std::array<char, 260> hex{};
    std::size_t laenge = 0;
    if (basis == 16) {
        for (char c : s) {
            hex[laenge++] = c;
        }
    } else {
        // Regroup the octal digits' bits into hexadecimal digits, from the right.
        const std::size_t bits = s.size() * 3;
        laenge = (bits + 3) / 4;
        const auto bit = [&](std::size_t vonRechts) {
            const std::size_t ziffer = s.size() - 1 - vonRechts / 3;
            return ((s[ziffer] - '0') >> (vonRechts % 3)) & 1;
        };
        for (std::size_t h = 0; h < laenge; ++h) {
            int nibble = 0;
            for (std::size_t b = 0; b < 4; ++b) {
                const std::size_t vonRechts = h * 4 + b;
                if (vonRechts < bits) {
                    nibble |= bit(vonRechts) << b;
                }
            }
            hex[laenge - 1 - h] = "0123456789abcdef"[nibble];
        }
    }
    double wert = 0;
    const auto [ende2, fehler] =
        zeichen::from_chars(hex.data(), hex.data() + laenge, wert, std::chars_format::hex);
    if (fehler == std::errc::result_out_of_range) {
        return Groesste;
    }
    return wert;
}

} // namespace

double FuehrendeZahl(std::string_view text, std::string_view dezimaltrenner) {
    std::string ohneBlanks;
    ohneBlanks.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t blank = BlankLaenge(text.substr(i))) {
            i += blank;
        } else {
            ohneBlanks.push_back(text[i++]);
        }
    }
    const std::string_view s = ohneBlanks;

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') {
            return GanzeZahl(s.substr(2), 16);
        }
        if (s[1] == 'O' || s[1] == 'o') {
            return GanzeZahl(s.substr(2), 8);
        }
    }

    std::size_t i = 0;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negativ = s[i] == '-';
        ++i;
    }
    const std::string_view ganz = ZiffernAb(s, i);
    // Whichever of '.' and the separator comes first is the decimal point; the next one of
    // either ends the number.
    std::string_view bruch;
    const std::string_view trenner = Trenner(dezimaltrenner);
    bool punkt = false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        punkt = true;
    } else if (s.substr(i).starts_with(trenner)) {
        i += trenner.size();
        punkt = true;
    }
    if (punkt) {
        bruch = ZiffernAb(s, i);
    }
    if (ganz.empty() && bruch.empty()) {
        return 0.0;
    }
    // Whatever follows the number, a broken exponent included, is ignored.
    return NaechsteZahl(negativ, ganz, bruch, ExponentAb(s, i).value_or(0));
}

std::string ZahlAlsText(double zahl, std::string_view dezimaltrenner) {
    // A field never shows a non-number: the same saturation as AufFuenfzehnStellen.
    if (!std::isfinite(zahl)) {
        zahl = AufFuenfzehnStellen(zahl);
    }
    if (zahl == 0) {
        return "0"; // also for -0
    }
    std::array<char, 32> puffer{};
    const auto [ende, fehler] = zeichen::to_chars(puffer.data(), puffer.data() + puffer.size(),
                                                  zahl, std::chars_format::general, 15);
    const std::string_view trenner = Trenner(dezimaltrenner);
    std::string text;
    text.reserve(24 + trenner.size());
    for (const char* p = puffer.data(); p != ende; ++p) {
        if (*p == '.') {
            text += trenner;
        } else if (*p == 'e') {
            text += 'E';
        } else {
            text += *p;
        }
    }
    return text;
}

std::optional<double> TextAlsZahl(std::string_view text, std::string_view dezimaltrenner) {
    const std::string_view trenner = Trenner(dezimaltrenner);
    std::size_t i = 0;
    const bool negativ = i < text.size() && text[i] == '-';
    if (negativ) {
        ++i;
    }
    const std::string_view ganz = ZiffernAb(text, i);
    if (ganz.empty()) {
        return std::nullopt;
    }
    std::string_view bruch;
    if (text.substr(i).starts_with(trenner)) {
        i += trenner.size();
        bruch = ZiffernAb(text, i);
        if (bruch.empty()) {
            return std::nullopt;
        }
    }
    // A broken exponent leaves i on its "E", and the text is no number.
    const std::int64_t exponent = ExponentAb(text, i).value_or(0);
    if (i != text.size()) {
        return std::nullopt;
    }
    return NaechsteZahl(negativ, ganz, bruch, exponent);
}

double Ganzteil(double zahl) {
    return std::floor(zahl);
}

double AufFuenfzehnStellen(double zahl) {
    if (std::isnan(zahl)) {
        return 0.0;
    }
    if (std::isinf(zahl)) {
        return std::copysign(Groesste, zahl);
    }
    if (zahl == 0) {
        return zahl;
    }
    // A double nearest to a decimal of at most 15 significant digits is on the grid already: it
    // lies within half an ulp of that decimal, less than half a step of the grid of 15 digits,
    // so the decimal is the nearest point of the grid and reads back as zahl. A number read from
    // a cell is mostly such a decimal with few places, and this is far cheaper to find out than
    // its 15 digits: n ÷ 10^stellen, divided with one rounding, is the double nearest to it.
    if (std::fabs(zahl) < 1e15) {
        double zehnHoch = 1;
        for (int stellen = 0; stellen <= 3; ++stellen, zehnHoch *= 10) {
            const double n = std::nearbyint(zahl * zehnHoch);
            if (std::fabs(n) < 1e15 && n / zehnHoch == zahl) {
                return zahl;
            }
        }
    }
    std::array<char, 32> puffer{};
    const auto geschrieben = zeichen::to_chars(puffer.data(), puffer.data() + puffer.size(), zahl,
                                               std::chars_format::scientific, 14);
    double wert = 0;
    const auto gelesen = zeichen::from_chars(puffer.data(), geschrieben.ptr, wert);
    if (gelesen.ec == std::errc::result_out_of_range) {
        // Only possible at the top: DBL_MAX itself rounds to a text above DBL_MAX.
        return std::copysign(Groesste, zahl);
    }
    return wert;
}

// The cut works on the 15-digit value of K × 100 too, or an exact 1,15 would come out as 1,14. A
// K so large that K × 100 overflows is a whole number already and needs no cut. Last, the number
// its text stands for: a large K cut to hundredths has more than 15 digits.
double AngezeigtesK(double k) {
    const double c = AufFuenfzehnStellen(k);
    const double hundertfach = c * 100;
    return AufFuenfzehnStellen(
        std::isfinite(hundertfach) ? Ganzteil(AufFuenfzehnStellen(hundertfach)) / 100 : c);
}

void NormalisiereFeld(std::string& text, std::string_view dezimaltrenner) {
    text = ZahlAlsText(FuehrendeZahl(text, dezimaltrenner), dezimaltrenner);
}

// The shown figures are rounded on the decimal digits of the 15-digit text, as the main window
// writes every number, so that 1,205 is shown as 1,21 although its nearest double lies below.
std::string GerundetAlsText(double zahl, int nachkommastellen, std::string_view dezimaltrenner,
                            std::string_view minus) {
    if (!std::isfinite(zahl)) {
        return std::string(texte::KeinWert);
    }
    if (std::fabs(zahl) >= 1e15) {
        std::string text = ZahlAlsText(zahl, dezimaltrenner);
        if (zahl < 0) {
            text.replace(0, 1, minus);
        }
        return text;
    }
    // zahl = ±0.D × 10^stelle, D the 15 digits.
    std::array<char, 32> puffer{};
    const auto geschrieben = zeichen::to_chars(puffer.data(), puffer.data() + puffer.size(),
                                               std::fabs(zahl), std::chars_format::scientific, 14);
    std::string ziffern;
    const char* p = puffer.data();
    for (; p != geschrieben.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            ziffern += *p;
        }
    }
    int exponent = 0;
    std::from_chars(p + (*(p + 1) == '+' ? 2 : 1), geschrieben.ptr, exponent);
    const int stelle = exponent + 1;

    // The digits before the cut, as a whole number of units of the last shown decimal, then up by
    // one where the first dropped digit is 5 or more.
    const int behalten = stelle + nachkommastellen;
    std::string ganz =
        behalten <= 0 ? std::string()
        : behalten >= static_cast<int>(ziffern.size())
            ? ziffern + std::string(static_cast<std::size_t>(behalten) - ziffern.size(), '0')
            : ziffern.substr(0, static_cast<std::size_t>(behalten));
    const bool aufrunden = behalten >= 0 && behalten < static_cast<int>(ziffern.size()) &&
                           ziffern[static_cast<std::size_t>(behalten)] >= '5';
    if (aufrunden) {
        std::size_t i = ganz.size();
        while (i > 0 && ganz[i - 1] == '9') {
            ganz[--i] = '0';
        }
        if (i == 0) {
            ganz.insert(ganz.begin(), '1');
        } else {
            ++ganz[i - 1];
        }
    }
    const auto stellen = static_cast<std::size_t>(nachkommastellen);
    if (ganz.size() <= stellen) {
        ganz.insert(0, stellen + 1 - ganz.size(), '0');
    }
    const bool null = ganz.find_first_not_of('0') == std::string::npos;
    std::string text = zahl < 0 && !null ? std::string(minus) : std::string();
    text += ganz.substr(0, ganz.size() - stellen);
    if (stellen > 0) {
        text += dezimaltrenner;
        text += ganz.substr(ganz.size() - stellen);
    }
    return text;
}

int NachkommastellenFuer(double zahl, int signifikant) {
    if (!std::isfinite(zahl) || zahl == 0) {
        return 0;
    }
    // The exponent of the 15-digit text, not of log10: the same on every platform.
    std::array<char, 32> puffer{};
    const auto geschrieben = zeichen::to_chars(puffer.data(), puffer.data() + puffer.size(),
                                               std::fabs(zahl), std::chars_format::scientific, 14);
    const char* e = std::find(puffer.data(), geschrieben.ptr, 'e');
    int exponent = 0;
    std::from_chars(e + (*(e + 1) == '+' ? 2 : 1), geschrieben.ptr, exponent);
    return std::max(0, signifikant - 1 - exponent);
}

} // namespace taxelwert
