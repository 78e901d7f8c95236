// Whether this build computes the same bits as the reference: the cube sweep through Kubik and
// Kubikwurzel, and seeded three-row sessions through HauptFormZustand with everything they show
// and keep. Prints both digests; exits with 1 when one differs from its checked-in value. Plain
// C++ with the core alone, so that it runs natively, under Wine and in WebAssembly alike.
#include "Gleichlauf.h"
#include "Dezimaltrenner.h"
#include "Fischarten.h"
#include "HauptFormZustand.h"
#include "Kubik.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

using namespace taxelwert;
using namespace taxelwert::gleichlauf;

std::uint64_t Kubiklauf() {
    Zufall zufall(KubikSaat);
    Pruefsumme summe;
    for (std::size_t i = 0; i < KubikAnzahl; ++i) {
        const double x = KubikEingabe(zufall);
        summe.Dazu(Kubik(x));
        summe.Dazu(Kubikwurzel(x));
    }
    return summe.Wert();
}

// Digits without a leading zero.
std::string Ziffern(Zufall& z, std::uint64_t anzahl) {
    std::string text(1, static_cast<char>('1' + z.Unter(9)));
    while (text.size() < anzahl) {
        text += static_cast<char>('0' + z.Unter(10));
    }
    return text;
}

// What a user might type into a number field: mostly sizes of real fish, sometimes any number
// up to the ends of the double range, a negative one, or nothing readable.
std::string Eingabe(Zufall& z, bool gewicht) {
    const std::uint64_t art = z.Unter(20);
    if (art == 0) {
        return z.Unter(2) == 0 ? "" : "abc";
    }
    std::string text = art == 1 ? "-" : "";
    if (art < 12) {
        // 0.1 to 300 cm, 1 g to 100 kg, with up to three decimals.
        const std::uint64_t ganz = gewicht ? 1 + z.Unter(100000) : z.Unter(300);
        text += std::to_string(ganz);
        if (const std::uint64_t stellen = z.Unter(4); stellen > 0) {
            text += '.' + std::string(stellen - 1, '0') + std::to_string(1 + z.Unter(9));
        }
        return text;
    }
    // 1 to 17 digits with an exponent from -330 to 330.
    const std::string ziffern = Ziffern(z, 1 + z.Unter(17));
    text += ziffern.substr(0, 1) + '.' + ziffern.substr(1);
    text += 'e' + std::to_string(static_cast<int>(z.Unter(661)) - 330);
    return text;
}

std::uint64_t Sitzungslauf() {
    Zufall zufall(SitzungenSaat);
    Pruefsumme summe;
    for (std::size_t i = 0; i < SitzungenAnzahl; ++i) {
        const std::string& trenner = Dezimaltrenner[zufall.Unter(Dezimaltrenner.size())];
        HauptFormZustand z([&trenner] { return trenner; });
        z.Load();
        if (zufall.Unter(20) != 0) {
            z.WaehleFischart(Fischarten[zufall.Unter(Fischarten.size())].name);
        }
        z.Länge01.text = Eingabe(zufall, false);
        z.Gewicht01.text = Eingabe(zufall, true);
        z.Länge02.text = Eingabe(zufall, false);
        z.Gewicht03.text = Eingabe(zufall, true);
        for (int zeile = 1; zeile <= 3; ++zeile) {
            const std::optional<Meldung> meldung = z.RechneZeile(zeile);
            summe.Dazu(meldung ? std::string_view(meldung->text) : std::string_view("-"));
        }
        for (const Textfeld* feld : {&z.Länge01, &z.Gewicht01, &z.Kfaktor01, &z.Länge02,
                                     &z.Gewicht02, &z.Kfaktor02, &z.Länge03, &z.Gewicht03,
                                     &z.Kfaktor03, &z.txtNormalWert, &z.txtPlus15, &z.txtMinus15}) {
            summe.Dazu(std::string_view(feld->text));
            summe.Dazu(feld->sichtbar);
        }
        for (bool frage : {z.Fragezeichen01, z.Fragezeichen02, z.Fragezeichen03}) {
            summe.Dazu(frage);
        }
        for (double wert : {z.NormalWert, z.Plus15, z.Minus15, z.Radikand, z.Wurzel}) {
            summe.Dazu(wert);
        }
        summe.Dazu(z.Lage01.has_value());
        if (z.Lage01) {
            summe.Dazu(z.Lage01->prozent);
            summe.Dazu(z.Lage01->imBand);
            summe.Dazu(std::string_view(z.Lage01->satz));
        }
    }
    return summe.Wert();
}

bool Vergleiche(const char* name, std::uint64_t ist, std::uint64_t soll) {
    if (ist == soll) {
        std::printf("%-9s 0x%016" PRIX64 " as checked in\n", name, ist);
        return true;
    }
    std::printf("%-9s 0x%016" PRIX64 " differs from the checked-in 0x%016" PRIX64 "\n", name, ist,
                soll);
    return false;
}

} // namespace

int main() {
    const bool kubik = Vergleiche("Kubik", Kubiklauf(), KubikPruefsumme);
    const bool sitzungen = Vergleiche("Sitzungen", Sitzungslauf(), SitzungenPruefsumme);
    return kubik && sitzungen ? 0 : 1;
}
