// The shown figures are rounded on the decimal digits of the 15-digit text, as the main window
// writes every number, so that 1,205 is shown as 1,21 although its nearest double lies below.
#include "stichprobe/Stichprobentext.h"

#include "Texte.h"
#include "zahlen/Zahlentext.h"
#include "zahlen/Zeichenwandlung.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace taxelwert {

std::string GerundetAlsText(double zahl, int nachkommastellen, std::string_view dezimaltrenner) {
    if (!std::isfinite(zahl)) {
        return std::string(texte::KeinWert);
    }
    if (std::fabs(zahl) >= 1e15) {
        return ZahlAlsText(zahl, dezimaltrenner);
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
    std::string text = zahl < 0 && !null ? "-" : "";
    text += ganz.substr(0, ganz.size() - stellen);
    if (stellen > 0) {
        text += dezimaltrenner;
        text += ganz.substr(ganz.size() - stellen);
    }
    return text;
}

std::string LinienSatz(const std::optional<Laengengewicht>& linie,
                       std::string_view dezimaltrenner) {
    if (!linie) {
        return std::string(texte::LinieFehlt);
    }
    const auto gezeigt = [&](double zahl) {
        return GerundetAlsText(zahl, StellenLinie, dezimaltrenner);
    };
    const auto alsZahl = [&](double zahl) {
        return TextAlsZahl(gezeigt(zahl), dezimaltrenner).value_or(3);
    };
    std::string satz(texte::LinieB);
    satz += gezeigt(linie->b);
    satz += texte::LinieIntervall;
    satz += gezeigt(linie->bUnten);
    satz += texte::LinieBis;
    satz += gezeigt(linie->bOben);
    satz += alsZahl(linie->bUnten) > 3  ? texte::LinieUeber
            : alsZahl(linie->bOben) < 3 ? texte::LinieUnter
                                        : texte::LinieNahe;
    return satz;
}

} // namespace taxelwert
