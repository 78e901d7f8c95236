// Fuzzes the number text rules. The first byte picks the decimal separator (',', '.' or the
// two-byte Arabic one), the rest is the text. Checked for every input:
// - FuehrendeZahl gives a finite number, and ZahlAlsText writes it as a number that TextAlsZahl
//   reads back as exactly that number rounded to 15 significant digits;
// - writing does not depend on the separator except for the separator itself;
// - what the program writes survives being cleaned up again (FuehrendeZahl then ZahlAlsText);
// - TextAlsZahl on the raw text never throws, and a number it reads obeys the same round trip;
// - Ganzteil is the floor.
#include "Pruefen.h"
#include "Zahlentext.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace {

using namespace taxelwert;
using fuzz::Genau;
using fuzz::Sichtbar;
using fuzz::Verletzt;

constexpr std::array<std::string_view, 3> Trenner = {",", ".", "\xD9\xAB"};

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
    if (groesse == 0) {
        return 0;
    }
    const std::string_view trenner = Trenner[daten[0] % Trenner.size()];
    const std::string_view text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    try {
        const double fuehrend = FuehrendeZahl(text, trenner);
        if (!std::isfinite(fuehrend)) {
            Verletzt("FuehrendeZahl(" + Sichtbar(text) + ", " + Sichtbar(trenner) + ") is " +
                     Genau(fuehrend));
        }
        PruefeRundweg(fuehrend, trenner, [&] { return "FuehrendeZahl(" + Sichtbar(text) + ")"; });

        const std::optional<double> gelesen = TextAlsZahl(text, trenner);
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
