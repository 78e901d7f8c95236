// The summary's figures are the shown ones (Stichprobentext), so that the copy-out, the screen
// reader and the window say the same digits; only the copy-out's minus is the ASCII one, which a
// spreadsheet reads a number with.
#include "stichprobe/Stichprobenkopie.h"

#include "Texte.h"
#include "stichprobe/Stichprobentext.h"
#include "zahlen/Zahlentext.h"

#include <cstddef>

namespace taxelwert {

std::vector<Summenzeile> Summenzeilen(const Stichprobe& stichprobe, std::string_view minus) {
    const Zusammenfassung& z = stichprobe.Summe();
    const std::string& trenner = stichprobe.Dezimaltrenner();
    // Counts are unsigned whole numbers, so std::to_string writes them with no sign and no decimal
    // mark.
    const auto ganz = [](std::size_t zahl) { return std::to_string(zahl); };
    const auto zahl = [&](double wert, int stellen) {
        return GerundetAlsText(wert, stellen, trenner, minus);
    };
    // Lengths go through ZahlAlsText with no fixed number of decimals and no minus, unlike the K
    // and line figures that go through zahl.
    const auto laenge = [&](double wert) { return ZahlAlsText(wert, trenner); };
    std::vector<Summenzeile> zeilen;
    const auto zeile = [&](std::string_view bezeichnung, std::vector<std::string> werte) {
        zeilen.push_back({std::string(bezeichnung), std::move(werte)});
    };
    // An empty species gets a worded placeholder, so the label's row never has an empty cell.
    zeile(texte::SummeFischart,
          {stichprobe.Fischart().empty() ? std::string(texte::SummeKeineFischart)
                                         : stichprobe.Fischart()});
    zeile(texte::SummeFische, {ganz(z.n)});
    // grund indexes both the counts and the reason texts, so the two must list the reasons in the
    // same order. Only reasons with at least one fish get a line.
    for (std::size_t grund = 0; grund < z.ausgelassen.size(); ++grund) {
        if (z.ausgelassen[grund] > 0) {
            zeile(std::string(texte::SummeAusgelassen) +
                      std::string(texte::StichprobeAusgelassen[grund]),
                  {ganz(z.ausgelassen[grund])});
        }
    }
    if (z.geraten > 0) {
        // geraten counts cells, not fish: FasseZusammen adds one for each guessed length or
        // weight, so a fish with both guessed counts twice.
        zeile(texte::SummeGeraten, {ganz(z.geraten)});
    }
    // z.k is present only when at least one fish was counted. The standard deviation also needs at
    // least two fish, so its line can be missing while the other K figures are there.
    if (z.k) {
        zeile(texte::SummeMittel, {zahl(z.k->mittel, StellenK)});
        if (z.k->standardabweichung) {
            zeile(texte::SummeStandardabweichung, {zahl(*z.k->standardabweichung, StellenK)});
        }
        zeile(texte::SummeMinimum, {zahl(z.k->minimum, StellenK)});
        zeile(texte::SummeUnteresQuartil, {zahl(z.k->unteresQuartil, StellenK)});
        zeile(texte::SummeMedian, {zahl(z.k->median, StellenK)});
        zeile(texte::SummeOberesQuartil, {zahl(z.k->oberesQuartil, StellenK)});
        zeile(texte::SummeMaximum, {zahl(z.k->maximum, StellenK)});
    }
    // The band table needs both fish and a species. Its heading line carries the column labels as
    // its values. Each share is a fraction scaled to percent with one decimal, e.g. 0.125 becomes
    // 12,5.
    if (z.n > 0 && !stichprobe.Fischart().empty()) {
        zeile(texte::SpalteStichprobeLage,
              {std::string(texte::SummeFische), std::string(texte::SummeAnteil)});
        for (std::size_t i = 0; i < LagenAnzahl; ++i) {
            zeile(texte::SummeLage[i], {ganz(z.lagen[i]), zahl(z.anteile[i] * 100, 1)});
        }
    }
    // The line is absent with fewer than three fish or when every length is the same, because
    // LinieAus then returns nothing.
    if (const std::optional<Laengengewicht>& linie = z.linie) {
        // Each with its own decimals: a's interval spans powers of ten where the sample is small.
        const auto signifikant = [&](double wert) {
            // The number of decimals follows the value's size, so a small a keeps its significant
            // digits instead of rounding to zero.
            return zahl(wert, NachkommastellenFuer(wert, SignifikantA));
        };
        zeile(texte::SummeLinie, {std::string(texte::SummeLinieFormel)});
        zeile(texte::SummeA, {signifikant(linie->a)});
        zeile(texte::SummeAUnten, {signifikant(linie->aUnten)});
        zeile(texte::SummeAOben, {signifikant(linie->aOben)});
        zeile(texte::SummeB, {zahl(linie->b, StellenLinie)});
        zeile(texte::SummeBUnten, {zahl(linie->bUnten, StellenLinie)});
        zeile(texte::SummeBOben, {zahl(linie->bOben, StellenLinie)});
        zeile(texte::SummeBStandardfehler, {zahl(linie->bStandardfehler, StellenLinie)});
        zeile(texte::SummeFreiheitsgrade, {ganz(linie->freiheitsgrade)});
        zeile(texte::SummeKuerzeste, {laenge(linie->laengeVon)});
        zeile(texte::SummeLaengste, {laenge(linie->laengeBis)});
        zeile(texte::SummeRQuadrat, {zahl(linie->rQuadrat, StellenLinie)});
        zeile(texte::SummeReststreuung, {zahl(linie->reststreuung, StellenLinie)});
    }
    // The classes come out of a std::map, so they are in ascending order of their lower bound.
    // With a lower bound of 20 the label runs from 20 to 20 + KlassenBreite.
    if (!z.klassen.empty()) {
        zeile(texte::SummeKlasse,
              {std::string(texte::SummeFische), std::string(texte::SummeMittel)});
        for (const Laengenklasse& klasse : z.klassen) {
            zeile(laenge(klasse.von) + std::string(texte::SummeKlasseBis) +
                      laenge(klasse.von + KlassenBreite) + std::string(texte::SummeKlasseCm),
                  {ganz(klasse.n), zahl(klasse.mittelK, StellenK)});
        }
    }
    return zeilen;
}

std::vector<std::string> Summenhinweise(const Stichprobe& stichprobe) {
    std::vector<std::string> hinweise;
    // Only a units note with text becomes a hint, so the list is empty or has one entry.
    if (const Einheitenhinweis hinweis = stichprobe.Einheiten(); !hinweis.text.empty()) {
        hinweise.emplace_back(hinweis.text);
    }
    return hinweise;
}

std::vector<std::string> Summensaetze(const Stichprobe& stichprobe, std::string_view minus) {
    std::vector<std::string> saetze;
    // The sentence about the line is added whenever there are fish, even when the line itself is
    // absent, since LinieSatz receives the optional.
    if (stichprobe.Summe().n > 0) {
        saetze.push_back(LinienSatz(stichprobe.Summe().linie, stichprobe.Dezimaltrenner(), minus));
    }
    return saetze;
}

// This uses the default minus sign, not the ASCII one, because it is meant to be read rather than
// pasted.
std::string Zusammenfassungstext(const Stichprobe& stichprobe) {
    std::string text;
    for (const std::string& hinweis : Summenhinweise(stichprobe)) {
        text += hinweis;
        text += '\n';
    }
    for (const Summenzeile& zeile : Summenzeilen(stichprobe)) {
        text += zeile.bezeichnung;
        text += texte::SummeTrenner;
        for (std::size_t i = 0; i < zeile.werte.size(); ++i) {
            // Between values: nothing before the first, " (" before the second, the hint separator
            // before any further one. So {"2", "12,5"} becomes "2 (12,5)", and a closing bracket
            // follows only when there is more than one value.
            text += i == 0 ? "" : i == 1 ? " (" : texte::StichprobeHinweisTrenner;
            text += zeile.werte[i];
        }
        text += zeile.werte.size() > 1 ? ")\n" : "\n";
    }
    for (const std::string& satz : Summensaetze(stichprobe)) {
        text += satz;
        text += '\n';
    }
    return text;
}

std::string KopiereAlles(const Stichprobe& stichprobe) {
    std::string text;
    for (const Stichprobenspalte& s : Stichprobenspalten) {
        // The column whose enum value is zero gets no leading tab. Heads and cells walk the same
        // column list, so they stay aligned.
        text += s.spalte == Spalte{} ? "" : "\t";
        text += s.kopf;
        text += s.einheit;
    }
    text += '\n';
    for (std::size_t i = 0; i < stichprobe.Zeilen(); ++i) {
        // Empty rows are skipped here, just as FasseZusammen skips them, so the copied rows are
        // the ones the summary counts.
        if (IstLeer(stichprobe.Fisch(i))) {
            continue;
        }
        for (const Stichprobenspalte& s : Stichprobenspalten) {
            text += s.spalte == Spalte{} ? "" : "\t";
            text += stichprobe.Zelltext(i, s.spalte, Zweck::Kopie);
        }
        text += '\n';
    }
    // A blank line separates the table from the summary.
    text += '\n';
    for (const std::string& hinweis : Summenhinweise(stichprobe)) {
        text += hinweis;
        text += '\n';
    }
    // The ASCII minus lets a spreadsheet read negative figures as numbers.
    for (const Summenzeile& zeile : Summenzeilen(stichprobe, AsciiMinus)) {
        text += zeile.bezeichnung;
        for (const std::string& wert : zeile.werte) {
            text += '\t';
            text += wert;
        }
        text += '\n';
    }
    const std::vector<std::string> saetze = Summensaetze(stichprobe, AsciiMinus);
    // The blank line before the sentences appears only if there are any sentences.
    text += saetze.empty() ? "" : "\n";
    for (const std::string& satz : saetze) {
        text += satz;
        text += '\n';
    }
    return text;
}

// bisZeile is exclusive and bisSpalte is inclusive. If vonZeile is not below bisZeile the result
// is empty. A reversed column range gives each row only its line end.
std::string KopiereBereich(const Stichprobe& stichprobe, std::size_t vonZeile, std::size_t bisZeile,
                           Spalte vonSpalte, Spalte bisSpalte) {
    std::string text;
    for (std::size_t i = vonZeile; i < bisZeile; ++i) {
        for (auto s = static_cast<std::size_t>(vonSpalte); s <= static_cast<std::size_t>(bisSpalte);
             ++s) {
            const auto spalte = static_cast<Spalte>(s);
            text += spalte == vonSpalte ? "" : "\t";
            // Rows past the sheet still get their tabs, so the pasted block keeps its shape.
            text += i < stichprobe.Zeilen() ? stichprobe.Zelltext(i, spalte, Zweck::Kopie) : "";
        }
        text += '\n';
    }
    return text;
}

} // namespace taxelwert
