// Whether this build computes the same bits as the reference: the cube sweep through Kubik and
// Kubikwurzel, seeded three-row sessions through HauptFormZustand with everything they show and
// keep, seeded blocks pasted into the sample sheet with what it reads and figures, and seeded
// sheets of real fish edited, undone and redone, with their copy-out and plot. Prints
// the digests; exits with 1 when one differs from its checked-in value. Plain C++ with the core
// alone, so that it runs natively, under Wine and in WebAssembly alike.
#include "Gleichlauf.h"
#include "Dezimaltrenner.h"
#include "fenster/HauptFormZustand.h"
#include "fisch/Fischarten.h"
#include "stichprobe/Einfuegen.h"
#include "stichprobe/Einheiten.h"
#include "stichprobe/Stichprobendiagramm.h"
#include "stichprobe/Stichprobenkopie.h"
#include "stichprobe/Stichprobenstatistik.h"
#include "stichprobe/Stichprobentext.h"
#include "zahlen/Kubik.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

// A block pasted into the sample sheet: fish of the same kinds as the rows' inputs, written the
// German or the English way, at times with digit groups, with tabs, semicolons or spaces between
// the cells, a header, or an empty line.
std::string Block(Zufall& z) {
    const bool deutsch = z.Unter(2) == 0;
    const char trenner = "\t; "[z.Unter(3)];
    std::string block = z.Unter(4) == 0 ? std::string("Länge") + trenner + "Gewicht\n" : "";
    const std::uint64_t fische = 1 + z.Unter(40);
    for (std::uint64_t i = 0; i < fische; ++i) {
        for (bool gewicht : {false, true}) {
            std::string zelle = Eingabe(z, gewicht);
            if (zelle.size() > 3 && zelle.find_first_not_of("0123456789") == std::string::npos &&
                z.Unter(3) == 0) {
                zelle.insert(zelle.size() - 3, 1, deutsch ? '.' : ',');
            } else if (deutsch) {
                std::replace(zelle.begin(), zelle.end(), '.', ',');
            }
            block += zelle;
            block += gewicht ? '\n' : trenner;
        }
        if (z.Unter(10) == 0) {
            block += z.Unter(2) == 0 ? "\r\n" : "\n";
        }
    }
    return block;
}

// Seeded blocks through the sheet's reader, read both ways, and the figures of what was read.
// The figures that rest on log10 and pow (the line, Kn, the units note) go in as the summary
// shows them, since the platforms' mathematics libraries may differ in their last bit; every
// other figure goes in with its bits. A shown figure goes in only below a million: beyond, its
// shown digits reach down to the last bit (only absurd blocks give such a line or Kn).
std::uint64_t Stichprobenlauf() {
    Zufall zufall(StichprobenSaat);
    Pruefsumme summe;
    const auto gezeigt = [&summe](double wert, int stellen, std::string_view trenner) {
        summe.Dazu(std::fabs(wert) < 1e6 ? GerundetAlsText(wert, stellen, trenner) : "");
    };
    const auto zelle = [&summe](const Zelle& z, Messgroesse groesse, std::string_view trenner) {
        summe.Dazu(std::string_view(z.text));
        summe.Dazu(z.wert);
        summe.Dazu(static_cast<std::uint64_t>(z.befund));
        summe.Dazu(std::string_view(Zellhinweis(z, groesse, trenner)));
    };
    for (std::size_t i = 0; i < StichprobenAnzahl; ++i) {
        const std::string& trenner = Dezimaltrenner[zufall.Unter(Dezimaltrenner.size())];
        const std::string_view art = Fischarten[zufall.Unter(Fischarten.size())].name;
        const std::string text = Block(zufall);
        const EingefuegterBlock gelesen = LiesBlock(text, trenner);
        for (const EingefuegterBlock& block :
             {gelesen, LiesBlock(text, trenner, Messgroesse::Laenge, Anderes(gelesen.zeichen))}) {
            summe.Dazu(static_cast<std::uint64_t>(block.zeichen));
            summe.Dazu(static_cast<std::uint64_t>(block.grund));
            summe.Dazu(block.kopfzeile);
            for (const Fischzeile& fisch : block.fische) {
                zelle(fisch.laenge, Messgroesse::Laenge, trenner);
                zelle(fisch.gewicht, Messgroesse::Gewicht, trenner);
            }
        }

        std::vector<Fischergebnis> ergebnisse;
        for (const Fischzeile& fisch : gelesen.fische) {
            const Fischergebnis& e = ergebnisse.emplace_back(WerteFischAus(fisch, art, trenner));
            summe.Dazu(e.ausgelassen ? static_cast<std::uint64_t>(*e.ausgelassen) + 1 : 0);
            for (double wert : {e.laenge, e.gewicht, e.k, e.kAngezeigt}) {
                summe.Dazu(wert);
            }
            if (e.lage) {
                summe.Dazu(e.lage->prozent);
                summe.Dazu(std::string_view(e.lage->satz));
            }
        }
        const Zusammenfassung z = FasseZusammen(gelesen.fische, ergebnisse);
        for (std::size_t anzahl : z.ausgelassen) {
            summe.Dazu(static_cast<std::uint64_t>(anzahl));
        }
        summe.Dazu(static_cast<std::uint64_t>(z.n));
        for (std::size_t anzahl : z.lagen) {
            summe.Dazu(static_cast<std::uint64_t>(anzahl));
        }
        for (double anteil : z.anteile) {
            summe.Dazu(anteil);
        }
        if (z.k) {
            for (double wert :
                 {z.k->mittel, z.k->standardabweichung.value_or(-1), z.k->minimum,
                  z.k->unteresQuartil, z.k->median, z.k->oberesQuartil, z.k->maximum}) {
                summe.Dazu(wert);
            }
        }
        summe.Dazu(z.linie.has_value());
        if (z.linie) {
            for (double wert :
                 {z.linie->log10a, z.linie->b, z.linie->bUnten, z.linie->bOben, z.linie->rQuadrat,
                  z.linie->reststreuung, z.linie->bStandardfehler}) {
                gezeigt(wert, StellenLinie, trenner);
            }
            for (double wert : {z.linie->a, z.linie->aUnten, z.linie->aOben}) {
                gezeigt(wert, NachkommastellenFuer(wert, SignifikantA), trenner);
            }
            if (std::fabs(z.linie->bUnten) < 1e6 && std::fabs(z.linie->bOben) < 1e6) {
                summe.Dazu(std::string_view(LinienSatz(z.linie, trenner)));
            }
            for (const Fischergebnis& e : ergebnisse) {
                if (!e.ausgelassen) {
                    gezeigt(Kn(e.laenge, e.gewicht, *z.linie), StellenK, trenner);
                }
            }
        }
        for (const Laengenklasse& klasse : z.klassen) {
            summe.Dazu(klasse.von);
            summe.Dazu(static_cast<std::uint64_t>(klasse.n));
            summe.Dazu(klasse.mittelK);
        }
        summe.Dazu(static_cast<std::uint64_t>(PruefeEinheiten(z, ergebnisse, art).fehler));
    }
    return summe.Wert();
}

// Seeded sheets of fish of real sizes, a few cells unreadable, pasted, edited, partly emptied,
// undone and redone: the copy-out, which holds every cell as shown and the summary, the summary
// as a screen reader hears it, and the plot. Its figures are shown ones and its coordinates
// hundredths, so a last bit of log10 or pow does not reach them; real fish keep every shown
// figure far from the 15 digits.
std::uint64_t Blattlauf() {
    Zufall zufall(BlattSaat);
    Pruefsumme summe;
    const auto punkt = [&summe](const Diagrammpunkt& p) {
        summe.Dazu(p.x);
        summe.Dazu(p.y);
    };
    for (std::size_t i = 0; i < BlattAnzahl; ++i) {
        const std::string& trenner = Dezimaltrenner[zufall.Unter(Dezimaltrenner.size())];
        const Fischart& art = Fischarten[zufall.Unter(Fischarten.size())];
        Stichprobe s(trenner);
        s.WaehleFischart(art.name);
        // K grows or falls with length, so that b is not always 3. Lengths in mm and weights in
        // tenths of a gram are whole numbers, written with a decimal point: the block is the
        // same text everywhere.
        const double steigung = static_cast<double>(zufall.Unter(41)) - 20;
        std::string block = "L;W\n";
        for (std::uint64_t j = 0, n = 1 + zufall.Unter(60); j < n; ++j) {
            const std::uint64_t mm = 50 + zufall.Unter(950);
            const double laenge = static_cast<double>(mm) / 10;
            const double streuung = 0.75 + static_cast<double>(zufall.Unter(500)) / 1000;
            const double k = art.referenzK * (1 + steigung * (laenge - 40) / 1000) * streuung;
            const auto dg = static_cast<std::uint64_t>(std::max(1.0, k * Kubik(laenge) / 10));
            block +=
                std::to_string(mm / 10) + '.' + std::to_string(mm % 10) + ';' +
                (zufall.Unter(30) == 0 ? std::string("?")
                                       : std::to_string(dg / 10) + '.' + std::to_string(dg % 10)) +
                '\n';
        }
        s.FuegeEin(0, Messgroesse::Laenge, block);
        if (zufall.Unter(3) == 0) {
            s.LiesAndersHerum();
        }
        // One draw a statement: the order in which a call's arguments are evaluated differs
        // between compilers, and with it the sheet.
        const std::string gewicht = std::to_string(1 + zufall.Unter(3000));
        const auto zeile = zufall.Unter(s.Zeilen() + 2);
        s.SetzeZelle(zeile, Messgroesse::Gewicht, gewicht);
        const auto bis = zufall.Unter(s.Zeilen() + 1);
        const auto von = zufall.Unter(s.Zeilen());
        s.Loesche(von, bis, Spalte::Laenge, Spalte::Laenge);
        s.Rueckgaengig();
        s.Rueckgaengig();
        s.Wiederholen();
        summe.Dazu(std::string_view(KopiereAlles(s)));
        summe.Dazu(std::string_view(Zusammenfassungstext(s)));
        const Stichprobendiagramm d = ZeichneDiagramm(s);
        for (const Achse* achse : {&d.laenge, &d.k}) {
            summe.Dazu(achse->von);
            summe.Dazu(achse->bis);
            for (const Teilstrich& t : achse->teilstriche) {
                summe.Dazu(t.ort);
                summe.Dazu(std::string_view(t.text));
            }
        }
        for (const Fischpunkt& f : d.fische) {
            punkt(f.ort);
            summe.Dazu(static_cast<std::uint64_t>(f.zeile));
            summe.Dazu(f.jenseits ? static_cast<std::uint64_t>(*f.jenseits) + 1 : 0);
        }
        for (const std::optional<double>& y : {d.referenz, d.bandOben, d.bandUnten}) {
            summe.Dazu(y.value_or(-1));
        }
        for (const auto& stueck : d.kurve) {
            summe.Dazu(static_cast<std::uint64_t>(stueck.size()));
            for (const Diagrammpunkt& p : stueck) {
                punkt(p);
            }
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
    const bool stichproben = Vergleiche("Stichprobe", Stichprobenlauf(), StichprobenPruefsumme);
    const bool blatt = Vergleiche("Blatt", Blattlauf(), BlattPruefsumme);
    return kubik && sitzungen && stichproben && blatt ? 0 : 1;
}
