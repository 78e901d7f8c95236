// Fuzzes the number text rules. The first byte picks the decimal separator (',', '.' or the
// two-byte Arabic one), the rest is the text. Checked for every input:
// - FuehrendeZahl gives a finite number, and ZahlAlsText writes it as a number that TextAlsZahl
//   reads back as exactly that number rounded to 15 significant digits;
// - writing does not depend on the separator except for the separator itself;
// - what the program writes survives being cleaned up again (FuehrendeZahl then ZahlAlsText);
// - TextAlsZahl on the raw text never throws, and a number it reads obeys the same round trip;
// - Ganzteil is the floor;
// - both readers give the double std::from_chars gives for the same number (FuehrendeZahl once
//   the blanks of every kind are dropped), so the core's own digit handling (long digit strings,
//   leading zeros, huge exponents, hexadecimal) is checked against the standard library's correctly
//   rounded conversion.
#include "Pruefen.h"
#include "Utf8.h"
#include "zahlen/Zahlentext.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using namespace taxelwert;
using namespace taxelwert::fuzz;

constexpr double Groesste = std::numeric_limits<double>::max();

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

std::size_t Ziffern(std::string_view s, std::size_t i) {
    while (i < s.size() && IstZiffer(s[i])) {
        ++i;
    }
    return i;
}

// What std::from_chars makes of the start of s: nullopt when it reads no number, and for a
// magnitude beyond double the largest double (overflow) or 0 (underflow), with the sign.
// The standard leaves the value open in that case, so both ends count.
struct Bezug {
    double wert;
    bool ausserhalb;
};

std::optional<Bezug> VonChars(std::string_view s, std::chars_format format) {
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert, format);
    if (fehler == std::errc::invalid_argument) {
        return std::nullopt;
    }
    return Bezug{wert, fehler == std::errc::result_out_of_range};
}

bool Passt(double ist, const Bezug& soll) {
    if (soll.ausserhalb) {
        return std::fabs(ist) == Groesste || ist == 0;
    }
    return ist == soll.wert;
}

// The blanks FuehrendeZahl drops, encoded: space, tab, line feed, the Unicode space separators
// and the invisible zero-width and bidirectional marks. The core decodes UTF-8, this reference
// compares encoded bytes: the two agree on cut-off and over-long sequences only when both leave
// them in the text.
const std::vector<std::string>& Blanks() {
    static const std::vector<std::string> blanks = [] {
        const std::pair<char32_t, char32_t> bereiche[] = {
            {0x0009, 0x000A}, {0x0020, 0x0020}, {0x00A0, 0x00A0},
            {0x1680, 0x1680}, {0x2000, 0x200F}, {0x202A, 0x202F},
            {0x205F, 0x2064}, {0x3000, 0x3000}, {0xFEFF, 0xFEFF}};
        std::vector<std::string> liste;
        for (const auto& [von, bis] : bereiche) {
            for (char32_t z = von; z <= bis; ++z) {
                liste.push_back(Utf8(z));
            }
        }
        return liste;
    }();
    return blanks;
}

std::string OhneBlanks(std::string_view text) {
    static const std::array<bool, 256> anfang = [] {
        std::array<bool, 256> a{};
        for (const std::string& blank : Blanks()) {
            a[static_cast<unsigned char>(blank[0])] = true;
        }
        return a;
    }();
    std::string s;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t laenge = 0;
        if (anfang[static_cast<unsigned char>(text[i])]) {
            for (const std::string& blank : Blanks()) {
                if (text.substr(i).starts_with(blank)) {
                    laenge = blank.size();
                    break;
                }
            }
        }
        if (laenge == 0) {
            s += text[i++];
        }
        i += laenge;
    }
    return s;
}

// FuehrendeZahl against from_chars on the same leading number.
void VergleicheFuehrend(std::string_view text, std::string_view trenner, double ist) {
    std::string s = OhneBlanks(text);
    const auto falsch = [&](const std::string& soll) {
        Verletzt("FuehrendeZahl(" + Sichtbar(text) + ", " + Sichtbar(trenner) + ") is " +
                 Genau(ist) + ", from_chars gives " + soll);
    };

    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
        std::size_t ende = 2;
        while (ende < s.size() && std::isxdigit(static_cast<unsigned char>(s[ende]))) {
            ++ende;
        }
        const std::optional<Bezug> soll =
            VonChars(std::string_view(s).substr(2, ende - 2), std::chars_format::hex);
        if (soll ? soll->ausserhalb ? ist != Groesste : ist != soll->wert : ist != 0) {
            falsch(soll ? Genau(soll->wert) : "no number");
        }
        return;
    }
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'O' || s[1] == 'o')) {
        return; // from_chars has no octal floating-point form
    }

    // from_chars knows neither '+' nor the separator as decimal point, and reads "inf"/"nan".
    std::size_t i = 0;
    if (!s.empty() && s[0] == '+') {
        s.erase(0, 1);
        if (!s.empty() && s[0] == '-') {
            if (ist != 0) {
                falsch("0 (two signs)");
            }
            return;
        }
    }
    if (!s.empty() && s[0] == '-') {
        ++i;
    }
    i = Ziffern(s, i);
    if (i < s.size() && s[i] != '.' && std::string_view(s).substr(i).starts_with(trenner)) {
        s.replace(i, trenner.size(), ".");
    }
    const std::optional<Bezug> soll = VonChars(s, std::chars_format::general);
    if (!soll || !std::isfinite(soll->wert)) {
        if (ist != 0) {
            falsch("no number");
        }
        return;
    }
    if (!Passt(ist, *soll)) {
        falsch(Genau(soll->wert));
    }
}

// TextAlsZahl reads exactly '-'? digits (separator digits)? ([eE] [+-]? digits)?, and gives what
// from_chars gives for it.
void VergleicheStreng(std::string_view text, std::string_view trenner,
                      const std::optional<double>& ist) {
    std::string s(text);
    std::size_t i = s.starts_with('-') ? 1 : 0;
    bool gueltig = Ziffern(s, i) > i;
    i = Ziffern(s, i);
    if (gueltig && std::string_view(s).substr(i).starts_with(trenner)) {
        s.replace(i, trenner.size(), ".");
        gueltig = Ziffern(s, i + 1) > i + 1;
        i = Ziffern(s, i + 1);
    }
    if (gueltig && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        gueltig = Ziffern(s, i) > i;
        i = Ziffern(s, i);
    }
    gueltig = gueltig && i == s.size();

    if (gueltig != ist.has_value()) {
        Verletzt("TextAlsZahl(" + Sichtbar(text) + ", " + Sichtbar(trenner) + ") " +
                 (ist ? "reads " + Genau(*ist) + " from a text not in the locale's form"
                      : std::string("cannot read a text in the locale's form")));
    }
    if (ist) {
        const std::optional<Bezug> soll = VonChars(s, std::chars_format::general);
        if (!soll || !Passt(*ist, *soll)) {
            Verletzt("TextAlsZahl(" + Sichtbar(text) + ", " + Sichtbar(trenner) + ") is " +
                     Genau(*ist) + ", from_chars gives " + (soll ? Genau(soll->wert) : "nothing"));
        }
    }
}

bool SiehtAusWieKeineZahl(std::string_view text) {
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        std::string drei;
        for (char c : text.substr(i, 3)) {
            drei += static_cast<char>(c | 0x20);
        }
        if (drei == "inf" || drei == "nan") {
            return true;
        }
    }
    return false;
}

std::string MitPunkt(std::string text, std::string_view trenner) {
    if (auto stelle = text.find(trenner); stelle != std::string::npos) {
        text.replace(stelle, trenner.size(), ".");
    }
    return text;
}

// Properties of one finite number on its way to a field and back. The report text is only built
// when a property breaks: most inputs pass, and the fuzzer should spend its time in the core.
template <typename Herkunft>
void PruefeRundweg(double zahl, std::string_view trenner, Herkunft herkunft) {
    const auto wo = [&] {
        return herkunft() + ", separator " + Sichtbar(trenner) + ", number " + Genau(zahl);
    };

    const double gerundet = AufFuenfzehnStellen(zahl);
    if (!std::isfinite(gerundet)) {
        Verletzt("AufFuenfzehnStellen is not finite: " + Genau(gerundet) + " for " + wo());
    }

    const std::string text = ZahlAlsText(zahl, trenner);
    if (text.empty() || SiehtAusWieKeineZahl(text)) {
        Verletzt("ZahlAlsText wrote " + Sichtbar(text) + " for " + wo());
    }

    const std::optional<double> zurueck = TextAlsZahl(text, trenner);
    if (!zurueck) {
        Verletzt("TextAlsZahl cannot read " + Sichtbar(text) + " written for " + wo());
    }
    if (*zurueck != gerundet) {
        Verletzt("TextAlsZahl(" + Sichtbar(text) + ") is " + Genau(*zurueck) +
                 ", rounded to 15 digits it is " + Genau(gerundet) + "; " + wo());
    }

    const std::string mitPunkt = ZahlAlsText(zahl, ".");
    if (MitPunkt(text, trenner) != mitPunkt) {
        Verletzt("ZahlAlsText differs beyond the separator: " + Sichtbar(text) + " and " +
                 Sichtbar(mitPunkt) + " for " + wo());
    }

    const std::string nochmal = ZahlAlsText(FuehrendeZahl(text, trenner), trenner);
    if (nochmal != text) {
        Verletzt("cleaning up " + Sichtbar(text) + " again gives " + Sichtbar(nochmal) + "; " +
                 wo());
    }

    const double ganz = Ganzteil(zahl);
    if (ganz != std::floor(zahl)) {
        Verletzt("Ganzteil is " + Genau(ganz) + " for " + wo());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::optional<TrennerUndText> eingabe = Teile(daten, groesse);
    if (!eingabe) {
        return 0;
    }
    const std::string_view trenner = eingabe->trenner;
    const std::string_view text = eingabe->text;

    try {
        const double fuehrend = FuehrendeZahl(text, trenner);
        if (!std::isfinite(fuehrend)) {
            Verletzt("FuehrendeZahl(" + Sichtbar(text) + ", " + Sichtbar(trenner) + ") is " +
                     Genau(fuehrend));
        }
        VergleicheFuehrend(text, trenner, fuehrend);
        PruefeRundweg(fuehrend, trenner, [&] { return "FuehrendeZahl(" + Sichtbar(text) + ")"; });

        const std::optional<double> gelesen = TextAlsZahl(text, trenner);
        VergleicheStreng(text, trenner, gelesen);
        if (gelesen) {
            if (!std::isfinite(*gelesen)) {
                Verletzt("TextAlsZahl(" + Sichtbar(text) + ", " + Sichtbar(trenner) + ") is " +
                         Genau(*gelesen));
            }
            PruefeRundweg(*gelesen, trenner, [&] { return "TextAlsZahl(" + Sichtbar(text) + ")"; });
        }
    } catch (const std::exception& e) {
        Verletzt("exception on " + Sichtbar(text) + ", separator " + Sichtbar(trenner) + ": " +
                 e.what());
    } catch (...) {
        Verletzt("unknown exception on " + Sichtbar(text) + ", separator " + Sichtbar(trenner));
    }
    return 0;
}
