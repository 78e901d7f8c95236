// Writes what the core makes of a seeded stream of inputs, one line each: number conversions,
// row 1's position on the band (the marker's place and the sentence), and whole rows of the main
// window. Built natively and for WebAssembly, the two outputs must be the same byte for byte
// (tools/web.sh --test).
// Usage: taxelwert_vergleichslauf [seed] [conversions sentences rows]
#include "Dezimaltrenner.h"
#include "Fischarten.h"
#include "HauptFormZustand.h"
#include "LageImBand.h"
#include "Zahlentext.h"
#include "Zufall.h"

#include <array>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace taxelwert;

// Pieces the lenient reader treats specially, and a few it does not.
constexpr std::array<std::string_view, 24> Bausteine = {
    "0", "1", "2", "5",  "7",  "9", "00",     "123",    ".", ",", "\u066B", "e",
    "E", "+", "-", "&H", "&O", " ", "\u00A0", "\u202F", "f", "x", "\u200B", "99999999999999999999"};

int Bis(Zufall& z, int n) {
    return static_cast<int>(z.Unter(static_cast<std::uint64_t>(n)));
}

std::string_view Trenner(Zufall& z) {
    return Dezimaltrenner[z.Unter(Dezimaltrenner.size())];
}

double Endlich(Zufall& z) {
    double d = std::bit_cast<double>(z.Naechste());
    while (d != d || d - d != 0) { // NaN or infinite
        d = std::bit_cast<double>(z.Naechste());
    }
    return d;
}

// A decimal as typed: whole digits below grenze and up to 3 decimals.
std::string Messwert(Zufall& z, std::string_view trenner, int grenze = 1'000'000) {
    std::string s = std::to_string(Bis(z, grenze) >> Bis(z, 20));
    if (Bis(z, 2) == 0) {
        s += trenner;
        s += std::to_string(Bis(z, 1000));
    }
    return s;
}

std::string Bausteintext(Zufall& z) {
    std::string s;
    for (int n = Bis(z, 8); n >= 0; --n) {
        s += Bausteine[static_cast<std::size_t>(Bis(z, static_cast<int>(Bausteine.size())))];
    }
    return s;
}

std::string Hex(double d) {
    char puffer[20];
    std::snprintf(puffer, sizeof puffer, "%016" PRIx64, std::bit_cast<std::uint64_t>(d));
    return puffer;
}

// Appends each piece after a blank. (Built with + on a literal, GCC 12 warns falsely of an
// overlapping copy.)
void Dazu(std::string& t, std::initializer_list<std::string_view> teile) {
    for (std::string_view teil : teile) {
        t += ' ';
        t += teil;
    }
}

void Zeile(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

void Umwandlungen(Zufall& z, long anzahl) {
    for (long i = 0; i < anzahl; ++i) {
        const std::string_view trenner = Trenner(z);
        const std::string text = i % 2 == 0 ? Bausteintext(z) : Messwert(z, trenner);
        const double gelesen = FuehrendeZahl(text, trenner);
        const double zahl = i % 3 == 0 ? Endlich(z) : gelesen;
        const std::string geschrieben = ZahlAlsText(zahl, trenner);
        const std::optional<double> zurueck = TextAlsZahl(geschrieben, trenner);
        const std::optional<double> streng = TextAlsZahl(text, trenner);
        std::string t = "U";
        Dazu(t, {Hex(gelesen), geschrieben, zurueck ? Hex(*zurueck) : "-",
                 streng ? Hex(*streng) : "-", Hex(AufFuenfzehnStellen(zahl)), Hex(Ganzteil(zahl))});
        Zeile(t);
    }
}

void Saetze(Zufall& z, long anzahl) {
    for (long i = 0; i < anzahl; ++i) {
        const Fischart& art = Fischarten[static_cast<std::size_t>(Bis(z, Fischarten.size()))];
        const std::string_view trenner = Trenner(z);
        // Mostly K values as row 1 shows them (two decimals), some anywhere in the range.
        const double k =
            i % 4 == 0 ? Endlich(z)
                       : TextAlsZahl(ZahlAlsText(Bis(z, 100000) / 100.0, "."), ".").value_or(0);
        const LageImBand lage = BestimmeLage(k, art.referenzK, art.name, trenner);
        std::string t = "S";
        Dazu(t, {Hex(lage.prozent), lage.imBand ? "1" : "0", Hex(lage.anteil),
                 std::to_string(static_cast<int>(lage.jenseits)), lage.satz});
        Zeile(t);
    }
}

std::string Zustand(const HauptFormZustand& s) {
    std::string t;
    for (const Textfeld* f :
         {&s.Länge01, &s.Gewicht01, &s.Kfaktor01, &s.Länge02, &s.Gewicht02, &s.Kfaktor02,
          &s.Länge03, &s.Gewicht03, &s.Kfaktor03, &s.txtNormalWert, &s.txtPlus15, &s.txtMinus15}) {
        t += f->sichtbar ? '+' : '-';
        t += f->text;
        t += '|';
    }
    for (bool b : {s.Fragezeichen01, s.Fragezeichen02, s.Fragezeichen03}) {
        t += b ? '?' : '.';
    }
    Dazu(t, {Hex(s.NormalWert), Hex(s.Plus15), Hex(s.Minus15), Hex(s.Radikand), Hex(s.Wurzel)});
    if (s.Lage01) {
        Dazu(t, {Hex(s.Lage01->prozent), s.Lage01->satz});
    }
    return t;
}

// Rows as an angler fills them in (lengths below 1000 cm, weights below 1000 kg), with the
// occasional empty, zero or unreadable field that brings a message, and now and then any text at
// all: numbers up to the ends of the double range, where every last bit of a cube shows.
void Zeilen(Zufall& z, long anzahl) {
    std::string trenner;
    HauptFormZustand zustand([&trenner] { return trenner; });
    zustand.Load();
    const auto eingabe = [&z, &trenner](int grenze) {
        switch (Bis(z, 12)) {
        case 0:
            return std::string();
        case 1:
            return std::string("0");
        case 2:
            return Bausteintext(z);
        default:
            return Messwert(z, trenner, grenze);
        }
    };
    for (long i = 0; i < anzahl; ++i) {
        trenner = Trenner(z);
        if (Bis(z, 4) == 0) {
            zustand.WaehleFischart(
                Fischarten[static_cast<std::size_t>(Bis(z, Fischarten.size()))].name);
        }
        const int zeile = 1 + Bis(z, 3);
        std::optional<Meldung> meldung;
        if (Bis(z, 10) == 0) {
            zustand.LeereZeile(zeile);
        } else {
            zustand.Länge01.text = eingabe(1000);
            zustand.Gewicht01.text = eingabe(1'000'000);
            zustand.Länge02.text = eingabe(1000);
            zustand.Gewicht03.text = eingabe(1'000'000);
            meldung = zustand.RechneZeile(zeile);
        }
        std::string t = "Z";
        t += std::to_string(zeile);
        Dazu(t, {meldung ? std::string_view(meldung->text) : "", Zustand(zustand)});
        Zeile(t);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::uint64_t saat = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 17;
    const long umwandlungen = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 200'000;
    const long saetze = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 60'000;
    const long zeilen = argc > 4 ? std::strtol(argv[4], nullptr, 10) : 60'000;
    static char puffer[1 << 16];
    std::setvbuf(stdout, puffer, _IOFBF, sizeof puffer);
    Zufall z(saat);
    Umwandlungen(z, umwandlungen);
    Saetze(z, saetze);
    Zeilen(z, zeilen);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
