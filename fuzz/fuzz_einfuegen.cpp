// Fuzzes the reader of pasted blocks, the sample's figures on what it read, and the sheet it is
// pasted into with its copy-out and plot. The first byte
// picks the decimal separator (',', '.' or the two-byte Arabic one), the rest is the block.
// Checked for every input:
// - every cell ends as a value or a reason: a counting cell holds a finite number above 0 and no
//   note unless its reading is a guess; any other cell holds a note;
// - no cell text holds a line break, and no more fish come out than the block has lines;
// - read the other way, the block keeps its fish and cell texts and guesses nothing, and read the
//   other way again, each cell reads as at first;
// - the summary accounts for every fish: counted, left out for a reason, or an empty line, and
//   the counted ones lie below, inside or above the band;
// - pasted into the sheet, every cell of its copy-out that begins like a number reads back as one
//   in the locale, every point of its plot lies in the box and the ticks rise; undone, the sheet
//   is empty, and redone, it copies out the same text;
// - with both columns converted as well, the sheet kept as text comes back in a sheet of the
//   same locale copying out the same text, and in one of another locale with the same cells read
//   the same, whenever its texts are UTF-8;
// - the input itself as a kept sheet: taken only when the sheet it gives writes that very text
//   again, and otherwise the sheet stays as it was.
#include "Pruefen.h"
#include "Texte.h"
#include "stichprobe/Einfuegen.h"
#include "stichprobe/Stichprobendiagramm.h"
#include "stichprobe/Stichprobenkopie.h"
#include "stichprobe/Stichprobenstatistik.h"
#include "zahlen/Zahlentext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace taxelwert;
using namespace taxelwert::fuzz;

void PruefeZelle(const Zelle& zelle, Messgroesse groesse, std::string_view wo) {
    const std::string hinweis = Zellhinweis(zelle, groesse, ",");
    if (zelle.text.find_first_of("\r\n") != std::string::npos) {
        Verletzt("a line break in the cell " + Sichtbar(zelle.text) + "; " + std::string(wo));
    }
    if (Zaehlt(zelle.befund)) {
        if (!std::isfinite(zelle.wert) || !(zelle.wert > 0)) {
            Verletzt("the counting cell " + Sichtbar(zelle.text) + " holds " + Genau(zelle.wert) +
                     "; " + std::string(wo));
        }
        if ((zelle.befund == Zellbefund::Geraten) == hinweis.empty()) {
            Verletzt("the cell " + Sichtbar(zelle.text) + " has the note " + Sichtbar(hinweis) +
                     "; " + std::string(wo));
        }
    } else if (hinweis.empty()) {
        Verletzt("the cell " + Sichtbar(zelle.text) + " is left out without a note; " +
                 std::string(wo));
    }
}

void PruefeBlock(const EingefuegterBlock& block, std::size_t zeilen, std::string_view wo) {
    if (block.fische.size() > zeilen) {
        Verletzt(std::to_string(block.fische.size()) + " fish from " + std::to_string(zeilen) +
                 " lines; " + std::string(wo));
    }
    for (const Fischzeile& fisch : block.fische) {
        PruefeZelle(fisch.laenge, Messgroesse::Laenge, wo);
        PruefeZelle(fisch.gewicht, Messgroesse::Gewicht, wo);
    }
}

void PruefePunkt(const Diagrammpunkt& p, std::string_view wo) {
    if (!(p.x >= 0 && p.x <= DiagrammBreite && p.y >= 0 && p.y <= DiagrammHoehe)) {
        Verletzt("the plot's point " + Genau(p.x) + ", " + Genau(p.y) + " lies outside its box; " +
                 std::string(wo));
    }
}

void PruefeSicherung(const Stichprobe& s, std::string_view wo) {
    Stichprobe umgerechnet = s;
    for (const Umrechnung& u : Umrechnungen) {
        umgerechnet.RechneUm(u.art);
    }
    for (const Stichprobe* blatt : {&s, static_cast<const Stichprobe*>(&umgerechnet)}) {
        const std::string text = blatt->Sichere();
        // A cell of bytes that are no UTF-8 is the one thing a kept sheet cannot hold.
        const bool utf8 = IstUtf8(text);
        Stichprobe gleich(blatt->Dezimaltrenner());
        Stichprobe anders(blatt->Dezimaltrenner() == "," ? "." : ",");
        const bool zurueck = gleich.StelleWieder(text);
        if (zurueck != utf8 || anders.StelleWieder(text) != utf8) {
            Verletzt(std::string("the kept sheet ") + (utf8 ? "does not come" : "comes") +
                     " back; " + std::string(wo));
        }
        if (!zurueck) {
            continue;
        }
        if (KopiereAlles(gleich) != KopiereAlles(*blatt)) {
            Verletzt("the kept sheet comes back with another copy-out; " + std::string(wo));
        }
        for (std::size_t i = 0; i < blatt->Zeilen(); ++i) {
            const Fischzeile& a = blatt->Fisch(i);
            const Fischzeile& b = anders.Fisch(i);
            if (a.laenge.befund != b.laenge.befund || a.gewicht.befund != b.gewicht.befund ||
                !(a.laenge.wert == b.laenge.wert) || !(a.gewicht.wert == b.gewicht.wert)) {
                Verletzt("the kept sheet comes back in another locale with row " +
                         std::to_string(i) + " read otherwise; " + std::string(wo));
            }
        }
    }
}

// The input as a kept sheet, into a sheet that holds a fish.
void PruefeWiederherstellung(std::string_view text, std::string_view trenner, std::string_view wo) {
    Stichprobe s{std::string(trenner)};
    s.FuegeEin(0, Messgroesse::Laenge, "40\t1408");
    const std::string vorher = s.Sichere();
    if (s.StelleWieder(text) ? s.Sichere() != text : s.Sichere() != vorher) {
        Verletzt("read as a kept sheet, the text leaves " + Sichtbar(s.Sichere()) + "; " +
                 std::string(wo));
    }
}

void PruefeBlatt(std::string_view text, std::string_view trenner, std::string_view wo) {
    Stichprobe s{std::string(trenner)};
    s.WaehleFischart("Karpfen");
    s.FuegeEin(0, Messgroesse::Laenge, text);
    const std::string kopie = KopiereAlles(s);
    std::size_t anfang = 0;
    while (anfang < kopie.size()) {
        const std::size_t ende = std::min(kopie.find_first_of("\t\n", anfang), kopie.size());
        const std::string_view zelle = std::string_view(kopie).substr(anfang, ende - anfang);
        const bool zahlartig = !zelle.empty() && ((zelle[0] >= '0' && zelle[0] <= '9') ||
                                                  zelle[0] == '-' || zelle[0] == '+');
        if (zahlartig && !TextAlsZahl(zelle, trenner) &&
            zelle.find(texte::SummeKlasseBis) == std::string_view::npos) {
            Verletzt("the copy-out's cell " + Sichtbar(zelle) + " is no number; " +
                     std::string(wo));
        }
        anfang = ende + 1;
    }
    const Stichprobendiagramm d = ZeichneDiagramm(s);
    for (const Achse* achse : {&d.laenge, &d.k}) {
        for (std::size_t i = 1; i < achse->teilstriche.size(); ++i) {
            if (!(achse->teilstriche[i].wert > achse->teilstriche[i - 1].wert)) {
                Verletzt("the plot's ticks do not rise at " + Sichtbar(achse->teilstriche[i].text) +
                         "; " + std::string(wo));
            }
        }
    }
    for (const Fischpunkt& f : d.fische) {
        PruefePunkt(f.ort, wo);
    }
    for (const auto& stueck : d.kurve) {
        for (const Diagrammpunkt& p : stueck) {
            PruefePunkt(p, wo);
        }
    }
    PruefeSicherung(s, wo);
    if (s.KannRueckgaengig()) {
        s.Rueckgaengig();
        if (s.Zeilen() != 0 || s.Summe().n != 0) {
            Verletzt("undone, the sheet keeps " + std::to_string(s.Zeilen()) + " rows; " +
                     std::string(wo));
        }
        s.Wiederholen();
        if (KopiereAlles(s) != kopie) {
            Verletzt("redone, the sheet copies out another text; " + std::string(wo));
        }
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
    const std::string wo = "block " + Sichtbar(text) + ", separator " + Sichtbar(trenner);
    const std::size_t zeilen =
        1 + static_cast<std::size_t>(std::count_if(text.begin(), text.end(),
                                                   [](char c) { return c == '\n' || c == '\r'; }));

    const EingefuegterBlock block = LiesBlock(text, trenner);
    PruefeBlock(block, zeilen, wo);

    const EingefuegterBlock anders =
        LiesBlock(text, trenner, Messgroesse::Laenge, Anderes(block.zeichen));
    PruefeBlock(anders, zeilen, wo + ", read the other way");
    const EingefuegterBlock zurueck = LiesBlock(text, trenner, Messgroesse::Laenge, block.zeichen);
    // A column in mm or kg by its header is converted into text of the mark it was read with.
    const bool umgeschrieben = block.kopfeinheit != std::array<Einheit, 2>{};
    for (std::size_t i = 0; i < block.fische.size(); ++i) {
        const std::pair<const Zelle*, const Zelle*> paare[] = {
            {&block.fische[i].laenge, &anders.fische[i].laenge},
            {&block.fische[i].gewicht, &anders.fische[i].gewicht}};
        const Zelle* wieder[] = {&zurueck.fische[i].laenge, &zurueck.fische[i].gewicht};
        for (std::size_t s = 0; s < 2; ++s) {
            const auto [erst, zweit] = paare[s];
            if ((zweit->text != erst->text && !umgeschrieben) ||
                zweit->befund == Zellbefund::Geraten) {
                Verletzt("read the other way, " + Sichtbar(erst->text) + " became " +
                         Sichtbar(zweit->text) + "; " + wo);
            }
            const Zellbefund erwartet =
                erst->befund == Zellbefund::Geraten ? Zellbefund::Gelesen : erst->befund;
            if (wieder[s]->befund != erwartet || !(wieder[s]->wert == erst->wert)) {
                Verletzt("read the other way twice, " + Sichtbar(erst->text) + " reads " +
                         Genau(wieder[s]->wert) + " instead of " + Genau(erst->wert) + "; " + wo);
            }
        }
    }

    std::vector<Fischergebnis> ergebnisse;
    for (const Fischzeile& fisch : block.fische) {
        ergebnisse.push_back(WerteFischAus(fisch, "Karpfen", trenner));
    }
    const Zusammenfassung z = FasseZusammen(block.fische, ergebnisse);
    const std::size_t leer = static_cast<std::size_t>(
        std::count_if(block.fische.begin(), block.fische.end(), [](const Fischzeile& f) {
            return f.laenge.befund == Zellbefund::Leer && f.gewicht.befund == Zellbefund::Leer;
        }));
    const std::size_t ausgelassen =
        std::accumulate(z.ausgelassen.begin(), z.ausgelassen.end(), std::size_t{0});
    if (z.n + ausgelassen + leer != block.fische.size() ||
        std::accumulate(z.lagen.begin(), z.lagen.end(), std::size_t{0}) != z.n) {
        Verletzt("the summary counts " + std::to_string(z.n) + " fish, " +
                 std::to_string(ausgelassen) + " left out and " + std::to_string(leer) +
                 " empty of " + std::to_string(block.fische.size()) + "; " + wo);
    }
    PruefeBlatt(text, trenner, wo);
    PruefeWiederherstellung(text, trenner, wo);
    return 0;
}
