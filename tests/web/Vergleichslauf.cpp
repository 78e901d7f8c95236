// Writes what the core makes of a seeded stream of inputs, one line each: number conversions,
// row 1's position on the band (the marker's place and the sentence), whole rows of the main
// window, and sample sheets pasted and edited, each with the state the page reads (its rows,
// summary and plot geometry), its copy-out and its kept text. Built natively and for
// WebAssembly, the two outputs must be the same byte for byte (tools/web.sh --test).
// Usage: taxelwert_vergleichslauf [seed] [conversions sentences rows sheets]
#include "Dezimaltrenner.h"
#include "Stichprobenzustand.h"
#include "Zufall.h"
#include "fenster/HauptFormZustand.h"
#include "fisch/Fischarten.h"
#include "fisch/LageImBand.h"
#include "stichprobe/Stichprobe.h"
#include "stichprobe/Stichprobenkopie.h"
#include "zahlen/Zahlentext.h"

#include <array>
#include <bit>
#include <cinttypes>
#include <cmath>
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

// A figure as a spreadsheet in that locale writes it, from a whole number of its last decimal
// place: "1.250,5" or "1,250.5", the thousands grouped or not, trailing zeros left off.
std::string Tabellenzahl(long long wert, int stellen, bool deutsch, bool gruppiert) {
    long long teiler = 1;
    for (int i = 0; i < stellen; ++i) {
        teiler *= 10;
    }
    const std::string ganz = std::to_string(wert / teiler);
    std::string t;
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        if (gruppiert && i > 0 && (ganz.size() - i) % 3 == 0) {
            t += deutsch ? '.' : ',';
        }
        t += ganz[i];
    }
    std::string rest = std::to_string(teiler + wert % teiler).substr(1);
    while (!rest.empty() && rest.back() == '0') {
        rest.pop_back();
    }
    if (!rest.empty()) {
        t += deutsch ? ',' : '.';
        t += rest;
    }
    return t;
}

// A block of real fish of one species as a German or an English spreadsheet gives it: lengths
// of 10 to 80 cm, weights within ±20 % of the species' K (computed by multiplication only, which
// every platform rounds alike), sometimes under a header, now and then in mm or kg or in whole
// numbers only, and the odd cell empty, zero or no number.
std::string Block(Zufall& z, double referenzK, bool deutsch) {
    const bool millimeter = Bis(z, 8) == 0;
    const bool kilogramm = Bis(z, 8) == 0;
    const bool gruppiert = Bis(z, 2) == 0;
    // Whole cm and g only: with the thousands grouped, a block whose decimal mark the locale
    // decides.
    const bool ganz = Bis(z, 6) == 0;
    const char* trenner[] = {"\t", ";", "  "};
    const std::string_view zwischen = trenner[Bis(z, 3)];
    std::string block =
        Bis(z, 2) == 0 ? std::string("Länge") + std::string(zwischen) + "Gewicht\n" : std::string();
    for (int n = Bis(z, 60); n > 0; --n) {
        const long long laenge = 100 + Bis(z, 700); // in mm
        const double l = static_cast<double>(laenge) / 10;
        const double gewicht = referenzK / 100 * l * l * l * (800 + Bis(z, 401)) / 1000;
        const auto zelle = [&](long long wert, int stellen) {
            switch (Bis(z, 40)) {
            case 0:
                return std::string();
            case 1:
                return std::string("0");
            case 2:
                return std::string("x");
            default:
                return Tabellenzahl(wert, stellen, deutsch, gruppiert);
            }
        };
        block += millimeter ? zelle(laenge, 0) : ganz ? zelle(laenge / 10, 0) : zelle(laenge, 1);
        block += zwischen;
        // In kg with three decimals, or in g with one or none.
        block += kilogramm ? zelle(std::llround(gewicht), 3)
                 : ganz    ? zelle(std::llround(gewicht), 0)
                           : zelle(std::llround(gewicht * 10), 1);
        block += Bis(z, 5) == 0 ? "\r\n" : "\n";
    }
    return block;
}

void Blaetter(Zufall& z, long anzahl) {
    using M = Messgroesse;
    for (long i = 0; i < anzahl; ++i) {
        Stichprobe s(Bis(z, 2) == 0 ? "," : ".");
        const Fischart& art = Fischarten[static_cast<std::size_t>(Bis(z, Fischarten.size()))];
        if (Bis(z, 6) != 0) {
            s.WaehleFischart(art.name);
        }
        const bool deutsch = Bis(z, 2) == 0;
        s.FuegeEin(0, M::Laenge, Block(z, art.referenzK, deutsch));
        Zeile("B " + Stichprobenzustand(s, 0, s.Zeilen()));
        const M groesse = Bis(z, 2) == 0 ? M::Laenge : M::Gewicht;
        // One draw a statement: compilers evaluate a call's arguments in different orders.
        const auto zeile = static_cast<std::size_t>(Bis(z, 40));
        const auto bis = static_cast<std::size_t>(Bis(z, 60));
        const long long wert = 1 + Bis(z, 20000);
        const bool gruppiert = Bis(z, 2) == 0;
        switch (Bis(z, 6)) {
        case 0:
            s.SetzeZelle(zeile, groesse, Tabellenzahl(wert, 1, deutsch, gruppiert));
            break;
        case 1:
            s.LiesAndersHerum();
            break;
        case 2:
            s.RechneUm(groesse == M::Laenge ? Umrechnungsart::Millimeter
                                            : Umrechnungsart::Kilogramm);
            break;
        case 3:
            s.Loesche(zeile, bis, Spalte::Laenge,
                      groesse == M::Laenge ? Spalte::Laenge : Spalte::Hinweis);
            break;
        case 4:
            s.FuegeEin(zeile, groesse, Block(z, art.referenzK, !deutsch));
            break;
        default:
            s.Rueckgaengig();
            break;
        }
        Zeile("B " + Stichprobenzustand(s, 0, s.Zeilen()));
        Zeile("K " + KopiereAlles(s));
        Zeile("G " + s.Sichere());
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::uint64_t saat = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 17;
    const long umwandlungen = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 200'000;
    const long saetze = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 60'000;
    const long zeilen = argc > 4 ? std::strtol(argv[4], nullptr, 10) : 60'000;
    const long blaetter = argc > 5 ? std::strtol(argv[5], nullptr, 10) : 600;
    static char puffer[1 << 16];
    std::setvbuf(stdout, puffer, _IOFBF, sizeof puffer);
    Zufall z(saat);
    Umwandlungen(z, umwandlungen);
    Saetze(z, saetze);
    Zeilen(z, zeilen);
    Blaetter(z, blaetter);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
