// The reader of pasted blocks. A cell is first taken apart by hand (sign, digit groups, decimal
// mark, exponent) into the plain form "-123.45E6", which TextAlsZahl then turns into the nearest
// double, as it does for every text the core reads; so the sheet's numbers round like the rows'.
// A block is first cut into records of cells by its separator (quotes as RFC 4180 writes them),
// then its columns are given their roles, then its decimal mark is decided on the two columns
// read, and only then is each cell read.
#include "stichprobe/Einfuegen.h"

#include "Texte.h"
#include "zahlen/Zahlentext.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace taxelwert {
namespace {

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

char Zeichen(Dezimalzeichen zeichen) {
    return zeichen == Dezimalzeichen::Komma ? ',' : '.';
}

std::size_t ZiffernAb(std::string_view s, std::size_t i) {
    while (i < s.size() && IstZiffer(s[i])) {
        ++i;
    }
    return i;
}

// The number in s with zeichen as its decimal mark and the other mark grouping the whole part
// in threes: [+-] digits ((group) digits{3})* [mark digits] [E [+-] digits], at least one digit
// before the exponent. nullopt where s is not such a number.
std::optional<double> LiesZahl(std::string_view s, Dezimalzeichen zeichen) {
    const char dezimal = Zeichen(zeichen);
    const char gruppe = Zeichen(Anderes(zeichen));
    std::string klar;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') {
            klar += '-';
        }
        ++i;
    }
    std::size_t ende = ZiffernAb(s, i);
    const std::size_t erste = ende - i;
    klar.append(s.substr(i, erste));
    i = ende;
    while (i < s.size() && s[i] == gruppe) {
        ende = ZiffernAb(s, i + 1);
        if (erste == 0 || erste > 3 || ende - (i + 1) != 3) {
            return std::nullopt;
        }
        klar.append(s.substr(i + 1, 3));
        i = ende;
    }
    std::size_t bruch = 0;
    if (i < s.size() && s[i] == dezimal) {
        ende = ZiffernAb(s, i + 1);
        bruch = ende - (i + 1);
        if (bruch > 0) {
            if (klar.empty() || klar == "-") {
                klar += '0';
            }
            klar += '.';
            klar.append(s.substr(i + 1, bruch));
        }
        i = ende;
    }
    if (klar.empty() || klar == "-") {
        return std::nullopt; // no digit before the exponent
    }
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            ++j;
        }
        ende = ZiffernAb(s, j);
        if (ende == j) {
            return std::nullopt;
        }
        klar += 'E';
        klar.append(s.substr(i + 1, ende - (i + 1)));
        i = ende;
    }
    if (i != s.size()) {
        return std::nullopt;
    }
    return TextAlsZahl(klar, ".");
}

// Whether s shows zeichen as a decimal mark: it reads with that mark, and has both marks with
// this one last, or has this one not followed by exactly three digits.
bool Belegt(std::string_view s, Dezimalzeichen zeichen) {
    const char dezimal = Zeichen(zeichen);
    const std::size_t letztes = s.find_last_of(",.");
    if (letztes == std::string_view::npos || !LiesZahl(s, zeichen)) {
        return false;
    }
    if (s.find(Zeichen(Anderes(zeichen))) != std::string_view::npos) {
        return s[letztes] == dezimal;
    }
    for (std::size_t i = s.find(dezimal); i != std::string_view::npos; i = s.find(dezimal, i + 1)) {
        if (ZiffernAb(s, i + 1) - (i + 1) != 3) {
            return true;
        }
    }
    return false;
}

using Datensatz = std::vector<std::string>;

constexpr std::string_view Nbsp = "\xC2\xA0";

// Spaces, tabs and no-break spaces around a cell.
std::string_view OhneRandblanks(std::string_view s) {
    while (!s.empty()) {
        if (s.front() == ' ' || s.front() == '\t') {
            s.remove_prefix(1);
        } else if (s.back() == ' ' || s.back() == '\t') {
            s.remove_suffix(1);
        } else if (s.starts_with(Nbsp)) {
            s.remove_prefix(Nbsp.size());
        } else if (s.ends_with(Nbsp)) {
            s.remove_suffix(Nbsp.size());
        } else {
            break;
        }
    }
    return s;
}

// A cell split by spaces, without one pair of double quotes around it.
std::string_view Entblankt(std::string_view s) {
    s = OhneRandblanks(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        s = OhneRandblanks(s.substr(1, s.size() - 2));
    }
    return s;
}

// Lower case, the German capitals with an umlaut included.
std::string Klein(std::string_view s) {
    std::string klein(s);
    for (std::size_t i = 0; i < klein.size(); ++i) {
        const auto c = static_cast<unsigned char>(klein[i]);
        if (c >= 'A' && c <= 'Z') {
            klein[i] = static_cast<char>(c - 'A' + 'a');
        } else if (i > 0 && static_cast<unsigned char>(klein[i - 1]) == 0xC3 &&
                   (c == 0x84 || c == 0x96 || c == 0x9C)) {
            klein[i] = static_cast<char>(c + 0x20);
        }
    }
    return klein;
}

std::optional<Einheit> EinheitZu(std::string_view wort) {
    const std::string klein = Klein(wort);
    for (std::size_t i = 1; i < texte::Einheiten.size(); ++i) {
        if (klein == texte::Einheiten[i]) {
            return static_cast<Einheit>(i);
        }
    }
    return std::nullopt;
}

std::optional<Messgroesse> GroesseDer(Einheit einheit) {
    switch (einheit) {
    case Einheit::Millimeter:
    case Einheit::Zentimeter:
        return Messgroesse::Laenge;
    case Einheit::Milligramm:
    case Einheit::Gramm:
    case Einheit::Kilogramm:
        return Messgroesse::Gewicht;
    case Einheit::Keine:
        break;
    }
    return std::nullopt;
}

// A number of the unit in the sheet's cm or g.
double InSheetEinheit(double wert, Einheit einheit) {
    return einheit == Einheit::Millimeter   ? AufFuenfzehnStellen(wert / 10)
           : einheit == Einheit::Milligramm ? AufFuenfzehnStellen(wert / 1000)
           : einheit == Einheit::Kilogramm  ? AufFuenfzehnStellen(wert * 1000)
                                            : wert;
}

// A cell's number and the unit written after it ("45 cm", "1,2kg"); the whole text and no unit
// where it ends in no unit after a digit or a decimal mark.
std::pair<std::string_view, Einheit> MitEinheit(std::string_view text) {
    std::size_t ende = text.size();
    while (ende > 0 && ((text[ende - 1] >= 'a' && text[ende - 1] <= 'z') ||
                        (text[ende - 1] >= 'A' && text[ende - 1] <= 'Z'))) {
        --ende;
    }
    const std::optional<Einheit> einheit = EinheitZu(text.substr(ende));
    const std::string_view zahl = OhneRandblanks(text.substr(0, ende));
    if (!einheit || zahl.empty() ||
        !(IstZiffer(zahl.back()) || zahl.back() == ',' || zahl.back() == '.')) {
        return {text, Einheit::Keine};
    }
    return {zahl, *einheit};
}

bool IstZahl(std::string_view zelle) {
    const std::string_view zahl = MitEinheit(zelle).first;
    return LiesZahl(zahl, Dezimalzeichen::Komma) || LiesZahl(zahl, Dezimalzeichen::Punkt);
}

bool Zeilenende(char c) {
    return c == '\n' || c == '\r';
}

// The records of a block split by trenner, as RFC 4180 writes them: a cell that begins with a
// double quote runs to the next lone one, separators and line ends included (a line end in it
// becomes a space, as a cell holds one line), and "" in it is one quote. Blanks around a cell go.
std::vector<Datensatz> Datensaetze(std::string_view text, char trenner) {
    std::vector<Datensatz> saetze;
    Datensatz satz;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (true) {
        std::size_t j = i;
        while (j < n && (text[j] == ' ' || (text[j] == '\t' && trenner != '\t'))) {
            ++j;
        }
        std::string zelle;
        bool zu = false; // the quoted cell's closing quote was found
        const std::size_t quote = j;
        if (j < n && text[j] == '"') {
            ++j;
            while (j < n) {
                if (text[j] == '"') {
                    if (j + 1 < n && text[j + 1] == '"') {
                        zelle += '"';
                        j += 2;
                        continue;
                    }
                    ++j;
                    zu = true;
                    break;
                }
                if (Zeilenende(text[j])) {
                    zelle += ' ';
                    j += text[j] == '\r' && j + 1 < n && text[j + 1] == '\n' ? 2 : 1;
                    continue;
                }
                zelle += text[j++];
            }
            // Anything after the closing quote belongs to the cell, as a lenient reader takes it.
            const std::size_t anfang = j;
            while (j < n && text[j] != trenner && !Zeilenende(text[j])) {
                ++j;
            }
            zelle.append(text.substr(anfang, j - anfang));
            zelle = std::string(OhneRandblanks(zelle));
        }
        if (!zu) {
            // No quote, or a stray one that no other closes: the cell ends at the separator.
            j = quote;
            while (j < n && text[j] != trenner && !Zeilenende(text[j])) {
                ++j;
            }
            zelle = std::string(OhneRandblanks(text.substr(i, j - i)));
        }
        satz.push_back(std::move(zelle));
        i = j;
        if (i < n && text[i] == trenner) {
            ++i;
            continue;
        }
        saetze.push_back(std::move(satz));
        satz.clear();
        if (i >= n) {
            break;
        }
        i += text[i] == '\r' && i + 1 < n && text[i + 1] == '\n' ? 2 : 1;
        if (i >= n) {
            break;
        }
    }
    return saetze;
}

// The lines split by runs of spaces; a unit standing alone after a number joins it ("45 cm").
std::vector<Datensatz> Leerzeichensaetze(std::string_view text) {
    std::vector<Datensatz> saetze;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !Zeilenende(text[i])) {
            continue;
        }
        const std::string_view zeile = text.substr(anfang, i - anfang);
        Datensatz satz;
        for (std::size_t j = 0; j < zeile.size();) {
            j = std::min(zeile.find_first_not_of(' ', j), zeile.size());
            const std::size_t ende = std::min(zeile.find(' ', j), zeile.size());
            if (ende > j) {
                const std::string_view zelle = Entblankt(zeile.substr(j, ende - j));
                if (!satz.empty() && EinheitZu(zelle) && !satz.back().empty() &&
                    IstZiffer(satz.back().back())) {
                    satz.back() += ' ';
                    satz.back() += zelle;
                } else {
                    satz.emplace_back(zelle);
                }
            }
            j = ende;
        }
        saetze.push_back(std::move(satz));
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        anfang = i + 1;
    }
    return saetze;
}

bool Leer(const Datensatz& satz) {
    return std::all_of(satz.begin(), satz.end(), [](const std::string& z) { return z.empty(); });
}

// Commas separate the columns where every line has as many, and the lines do not all read as
// one number each: "24.5,168" is two cells, "24,5" one.
bool KommaTrennt(const std::vector<Datensatz>& saetze) {
    if (saetze.empty() || saetze[0].size() < 2) {
        return false;
    }
    bool zahlen = true;
    for (const Datensatz& satz : saetze) {
        if (satz.size() != saetze[0].size()) {
            return false;
        }
        zahlen = zahlen && satz.size() == 2 && IstZahl(satz[0] + "," + satz[1]);
    }
    return !zahlen;
}

std::vector<Datensatz> OhneLeere(std::vector<Datensatz> saetze) {
    std::erase_if(saetze, Leer);
    return saetze;
}

std::pair<Spaltentrenner, std::vector<Datensatz>> Zerlege(std::string_view text) {
    if (text.find('\t') != std::string_view::npos) {
        return {Spaltentrenner::Tabulator, OhneLeere(Datensaetze(text, '\t'))};
    }
    if (text.find(';') != std::string_view::npos) {
        return {Spaltentrenner::Semikolon, OhneLeere(Datensaetze(text, ';'))};
    }
    if (text.find(',') != std::string_view::npos) {
        std::vector<Datensatz> saetze = OhneLeere(Datensaetze(text, ','));
        if (KommaTrennt(saetze)) {
            return {Spaltentrenner::Komma, std::move(saetze)};
        }
    }
    return {Spaltentrenner::Leerzeichen, OhneLeere(Leerzeichensaetze(text))};
}

// A header cell's meaning and the unit it names: one word of texte::Kopfwoerter, alone, with a
// full stop ("Nr.") or with a unit after it, in brackets or not, with "in" or not.
std::optional<std::pair<texte::Kopfbedeutung, Einheit>> Kopfwort(std::string_view zelle) {
    const std::string klein = Klein(zelle);
    std::size_t ende = 0;
    while (ende < klein.size() && ((klein[ende] >= 'a' && klein[ende] <= 'z') ||
                                   static_cast<unsigned char>(klein[ende]) >= 0x80)) {
        ++ende;
    }
    const auto wort = std::find_if(texte::Kopfwoerter.begin(), texte::Kopfwoerter.end(),
                                   [&](const texte::Kopfwort& k) {
                                       return k.wort == std::string_view(klein).substr(0, ende);
                                   });
    if (ende == 0 || wort == texte::Kopfwoerter.end()) {
        return std::nullopt;
    }
    std::string_view rest = OhneRandblanks(std::string_view(klein).substr(ende));
    if (rest.empty() || rest == ".") {
        return std::pair{wort->bedeutung, Einheit::Keine};
    }
    if (rest.size() >= 2 && (rest.front() == '(' || rest.front() == '[') &&
        (rest.back() == ')' || rest.back() == ']')) {
        rest = OhneRandblanks(rest.substr(1, rest.size() - 2));
    } else if (rest.front() == ',' || rest.front() == '/') {
        rest = OhneRandblanks(rest.substr(1));
    }
    if (rest.starts_with("in ")) {
        rest = OhneRandblanks(rest.substr(3));
    }
    if (const std::optional<Einheit> einheit = EinheitZu(rest)) {
        return std::pair{wort->bedeutung, *einheit};
    }
    return std::nullopt;
}

std::string_view Zelltext(const Datensatz& satz, std::size_t spalte) {
    return spalte < satz.size() ? std::string_view(satz[spalte]) : std::string_view{};
}

// Whole numbers of up to nine digits, each one more than the one before, on every line.
bool IstLaufendeNummer(std::span<const Datensatz> daten, std::size_t spalte) {
    if (daten.size() < 2) {
        return false;
    }
    long vorige = 0;
    for (std::size_t z = 0; z < daten.size(); ++z) {
        const std::string_view zelle = Zelltext(daten[z], spalte);
        if (zelle.empty() || zelle.size() > 9 ||
            !std::all_of(zelle.begin(), zelle.end(), IstZiffer)) {
            return false;
        }
        const long zahl = std::stol(std::string(zelle));
        if (z > 0 && zahl != vorige + 1) {
            return false;
        }
        vorige = zahl;
    }
    return true;
}

// 12.05.2024, 12/05/24, 2024-05-12, with a time after a space or not.
bool IstDatum(std::string_view zelle) {
    zelle = zelle.substr(0, zelle.find(' '));
    std::array<std::size_t, 3> stellen{};
    char trenner = 0;
    std::size_t teil = 0;
    for (const char c : zelle) {
        if (IstZiffer(c)) {
            ++stellen[teil];
        } else if ((c == '.' || c == '/' || c == '-') && teil < 2 &&
                   (trenner == 0 || c == trenner)) {
            trenner = c;
            ++teil;
        } else {
            return false;
        }
    }
    const auto zwischen = [](std::size_t n, std::size_t von, std::size_t bis) {
        return n >= von && n <= bis;
    };
    return teil == 2 &&
           ((zwischen(stellen[0], 1, 2) && zwischen(stellen[1], 1, 2) &&
             zwischen(stellen[2], 2, 4) && trenner != '-') ||
            (stellen[0] == 4 && zwischen(stellen[1], 1, 2) && zwischen(stellen[2], 1, 2)));
}

bool IstDatumsspalte(std::span<const Datensatz> daten, std::size_t spalte) {
    bool eines = false;
    for (const Datensatz& satz : daten) {
        const std::string_view zelle = Zelltext(satz, spalte);
        if (!zelle.empty()) {
            if (!IstDatum(zelle)) {
                return false;
            }
            eines = true;
        }
    }
    return eines;
}

bool HatZahl(std::span<const Datensatz> daten, std::size_t spalte) {
    return std::any_of(daten.begin(), daten.end(),
                       [&](const Datensatz& satz) { return IstZahl(Zelltext(satz, spalte)); });
}

std::string GroesseMit(Messgroesse groesse, std::string_view was) {
    std::string hinweis(texte::ZelleGroesse[static_cast<std::size_t>(groesse)]);
    hinweis += was;
    return hinweis;
}

} // namespace

Dezimalzeichen ZeichenDesGebietsschemas(std::string_view dezimaltrenner) {
    return dezimaltrenner == "," ? Dezimalzeichen::Komma : Dezimalzeichen::Punkt;
}

Zelle LiesZelle(std::string_view text, Messgroesse groesse, Dezimalzeichen zeichen, bool geraten) {
    Zelle zelle{std::string(text), 0, Zellbefund::Gelesen, zeichen, 0};
    if (text.empty()) {
        zelle.befund = Zellbefund::Leer;
        return zelle;
    }
    const auto [zahl, einheit] = MitEinheit(text);
    if (einheit != Einheit::Keine && GroesseDer(einheit) != groesse) {
        zelle.befund = Zellbefund::KeineZahl;
        return zelle;
    }
    const std::optional<double> wert = LiesZahl(zahl, zeichen);
    // The other mark's reading only where it decides something: most cells are read once.
    if (!wert) {
        zelle.befund =
            LiesZahl(zahl, Anderes(zeichen)) ? Zellbefund::AnderesZeichen : Zellbefund::KeineZahl;
        return zelle;
    }
    zelle.wert = InSheetEinheit(*wert, einheit);
    if (!(*wert > 0)) {
        zelle.befund = Zellbefund::NichtPositiv;
    } else if (geraten) {
        if (const std::optional<double> anders = LiesZahl(zahl, Anderes(zeichen));
            anders && *anders != *wert) {
            MarkiereGeraten(zelle, InSheetEinheit(*anders, einheit));
        }
    }
    return zelle;
}

void MarkiereGeraten(Zelle& zelle, double anders) {
    zelle.befund = Zellbefund::Geraten;
    zelle.anders = anders;
}

Zelle RechneUm(const Zelle& zelle, Messgroesse groesse, Einheit von) {
    const auto umgerechnet = [von](double wert) { return InSheetEinheit(wert, von); };
    if (InSheetEinheit(1, von) == 1 || MitEinheit(zelle.text).second != Einheit::Keine ||
        !LiesZahl(zelle.text, zelle.zeichen)) {
        return zelle;
    }
    Zelle neu =
        LiesZelle(ZahlAlsText(umgerechnet(zelle.wert), std::string(1, Zeichen(zelle.zeichen))),
                  groesse, zelle.zeichen, false);
    if (zelle.befund == Zellbefund::Geraten) {
        // The question stays open, about the converted numbers.
        MarkiereGeraten(neu, umgerechnet(zelle.anders));
    }
    return neu;
}

std::string Zellhinweis(const Zelle& zelle, Messgroesse groesse, std::string_view dezimaltrenner) {
    switch (zelle.befund) {
    case Zellbefund::Gelesen:
        return {};
    case Zellbefund::Geraten: {
        // "gelesen als 1250 g – oder 1,25?"
        std::string hinweis(texte::ZelleGelesenAls);
        hinweis += ZahlAlsText(zelle.wert, dezimaltrenner);
        hinweis += ' ';
        hinweis += texte::ZelleEinheit[static_cast<std::size_t>(groesse)];
        hinweis += texte::ZelleOder;
        hinweis += ZahlAlsText(zelle.anders, dezimaltrenner);
        hinweis += texte::ZelleFrage;
        return hinweis;
    }
    case Zellbefund::Leer:
        return GroesseMit(groesse, texte::ZelleFehlt);
    case Zellbefund::KeineZahl:
        if (const Einheit einheit = MitEinheit(zelle.text).second; einheit != Einheit::Keine) {
            return GroesseMit(groesse, texte::ZelleFalscheEinheit) +
                   std::string(texte::Einheiten[static_cast<std::size_t>(einheit)]) +
                   std::string(texte::ZelleFalscheEinheitEnde);
        }
        return GroesseMit(groesse, texte::ZelleKeineZahl);
    case Zellbefund::AnderesZeichen:
        return GroesseMit(groesse, zelle.zeichen == Dezimalzeichen::Komma
                                       ? texte::ZelleNurMitPunkt
                                       : texte::ZelleNurMitKomma);
    case Zellbefund::NichtPositiv:
        return GroesseMit(groesse, texte::ZelleNichtPositiv);
    }
    return {};
}

EingefuegterBlock LiesBlock(std::string_view text, std::string_view dezimaltrenner,
                            Messgroesse einspaltig, std::optional<Dezimalzeichen> zeichen) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3); // the byte order mark of a UTF-8 file
    }
    EingefuegterBlock block;
    auto [trenner, saetze] = Zerlege(text);
    block.trenner = trenner;
    std::size_t spalten = 0;
    for (const Datensatz& satz : saetze) {
        spalten = std::max(spalten, satz.size());
    }
    block.spalten.assign(spalten, Spaltenrolle::Uebrig);
    std::vector<bool> vergeben(spalten, false);

    std::optional<std::size_t> laenge, gewicht;
    if (!saetze.empty() && std::none_of(saetze[0].begin(), saetze[0].end(),
                                        [](const std::string& z) { return IstZahl(z); })) {
        block.kopfzeile = true;
        for (std::size_t s = 0; s < saetze[0].size(); ++s) {
            const auto wort = Kopfwort(saetze[0][s]);
            if (!wort) {
                continue;
            }
            const auto [bedeutung, einheit] = *wort;
            if (bedeutung == texte::Kopfbedeutung::Uebergehen) {
                block.spalten[s] = Spaltenrolle::LautKopf;
                vergeben[s] = true;
                continue;
            }
            const Messgroesse groesse = bedeutung == texte::Kopfbedeutung::Laenge
                                            ? Messgroesse::Laenge
                                            : Messgroesse::Gewicht;
            std::optional<std::size_t>& spalte = groesse == Messgroesse::Laenge ? laenge : gewicht;
            if (!spalte) {
                spalte = s;
                vergeben[s] = true;
                block.kopfeinheit[static_cast<std::size_t>(groesse)] =
                    GroesseDer(einheit) == groesse ? einheit : Einheit::Keine;
            }
        }
    }
    const std::span<const Datensatz> daten = std::span(saetze).subspan(block.kopfzeile ? 1 : 0);

    // A running number stands first, as spreadsheets number their lines, and beside two more
    // columns of numbers: further right, or beside one other column only, whole numbers that count
    // up by one are as likely measures, such as the lengths 30, 31 and 32 cm.
    std::size_t weitere = 0;
    for (std::size_t s = 1; s < spalten; ++s) {
        weitere += s == laenge || s == gewicht ||
                   (!vergeben[s] && HatZahl(daten, s) && !IstDatumsspalte(daten, s));
    }
    const bool laufend = spalten > 0 && !vergeben[0] && weitere >= 2 && IstLaufendeNummer(daten, 0);

    // The columns left are judged by what they hold; the first with a number are read.
    std::vector<std::size_t> frei;
    std::optional<std::size_t> ohneZahl;
    for (std::size_t s = 0; s < spalten; ++s) {
        if (vergeben[s]) {
            continue;
        }
        if (s == 0 && laufend) {
            block.spalten[s] = Spaltenrolle::LaufendeNummer;
        } else if (IstDatumsspalte(daten, s)) {
            block.spalten[s] = Spaltenrolle::Datum;
        } else if (HatZahl(daten, s)) {
            frei.push_back(s);
        } else if (!ohneZahl) {
            ohneZahl = s;
        }
    }
    auto naechste = frei.begin();
    if (!laenge && !gewicht && naechste != frei.end()) {
        (einspaltig == Messgroesse::Laenge || frei.size() > 1 ? laenge : gewicht) = *naechste++;
    }
    if (!laenge && naechste != frei.end()) {
        laenge = *naechste++;
    }
    if (!gewicht && naechste != frei.end()) {
        gewicht = *naechste++;
    }
    if (!laenge && !gewicht && ohneZahl) {
        // Only words: they are read, so that each says it is no number.
        (einspaltig == Messgroesse::Laenge ? laenge : gewicht) = *ohneZahl;
    }
    if (laenge) {
        block.spalten[*laenge] = Spaltenrolle::Laenge;
    }
    if (gewicht) {
        block.spalten[*gewicht] = Spaltenrolle::Gewicht;
    }
    if (laenge.has_value() != gewicht.has_value()) {
        block.einspaltig = laenge ? Messgroesse::Laenge : Messgroesse::Gewicht;
    }

    const auto zellen = [&](const Datensatz& satz) {
        return std::pair{laenge ? Zelltext(satz, *laenge) : std::string_view{},
                         gewicht ? Zelltext(satz, *gewicht) : std::string_view{}};
    };
    if (zeichen) {
        block.zeichen = *zeichen;
        block.grund = Zeichengrund::Gewaehlt;
    } else {
        std::string_view komma, punkt;
        for (const Datensatz& satz : daten) {
            const auto [l, g] = zellen(satz);
            for (const std::string_view zelle : {l, g}) {
                const std::string_view zahl = MitEinheit(zelle).first;
                if (komma.empty() && Belegt(zahl, Dezimalzeichen::Komma)) {
                    komma = zelle;
                }
                if (punkt.empty() && Belegt(zahl, Dezimalzeichen::Punkt)) {
                    punkt = zelle;
                }
            }
            if (!komma.empty()) {
                break;
            }
        }
        block.grund = !komma.empty()   ? Zeichengrund::KommaBelegt
                      : !punkt.empty() ? Zeichengrund::PunktBelegt
                                       : Zeichengrund::Gebietsschema;
        block.zeichen = !komma.empty()   ? Dezimalzeichen::Komma
                        : !punkt.empty() ? Dezimalzeichen::Punkt
                                         : ZeichenDesGebietsschemas(dezimaltrenner);
        block.beleg = std::string(!komma.empty() ? komma : punkt);
    }
    const bool geraten = block.grund == Zeichengrund::Gebietsschema;

    block.fische.reserve(daten.size());
    for (const Datensatz& satz : daten) {
        const auto [l, g] = zellen(satz);
        if (l.empty() && g.empty()) {
            continue; // something in the other columns only
        }
        Fischzeile& fisch = block.fische.emplace_back(
            Fischzeile{LiesZelle(l, Messgroesse::Laenge, block.zeichen, geraten),
                       LiesZelle(g, Messgroesse::Gewicht, block.zeichen, geraten)});
        fisch.laenge = RechneUm(fisch.laenge, Messgroesse::Laenge, block.kopfeinheit[0]);
        fisch.gewicht = RechneUm(fisch.gewicht, Messgroesse::Gewicht, block.kopfeinheit[1]);
    }
    return block;
}

std::string Lesebericht(const EingefuegterBlock& block) {
    const auto zaehlt = [&block](const Fischzeile& f) {
        return block.einspaltig
                   ? Zaehlt(
                         (*block.einspaltig == Messgroesse::Laenge ? f.laenge : f.gewicht).befund)
                   : Zaehlt(f.laenge.befund) && Zaehlt(f.gewicht.befund);
    };
    const auto gezaehlt =
        static_cast<std::size_t>(std::count_if(block.fische.begin(), block.fische.end(), zaehlt));
    std::string bericht(texte::LeseGelesen);
    bericht += std::to_string(gezaehlt);
    bericht += block.einspaltig ? (gezaehlt == 1 ? texte::LeseWert : texte::LeseWerte)
                                : (gezaehlt == 1 ? texte::LeseFisch : texte::LeseFische);
    const auto teil = [&bericht](std::string_view text) {
        bericht += texte::LeseTeil;
        bericht += text;
    };
    if (gezaehlt < block.fische.size()) {
        teil(std::to_string(block.fische.size() - gezaehlt));
        bericht += texte::LeseAusgelassen;
    }
    for (std::size_t s = 0; s < block.spalten.size(); ++s) {
        const Spaltenrolle rolle = block.spalten[s];
        teil(texte::LeseSpalte);
        bericht += std::to_string(s + 1);
        if (rolle == Spaltenrolle::Laenge || rolle == Spaltenrolle::Gewicht) {
            const auto groesse = static_cast<std::size_t>(
                rolle == Spaltenrolle::Laenge ? Messgroesse::Laenge : Messgroesse::Gewicht);
            const Einheit kopf = block.kopfeinheit[groesse];
            bericht += texte::LeseAls;
            bericht += texte::ZelleGroesse[groesse];
            bericht += texte::LeseIn;
            if (kopf == Einheit::Millimeter || kopf == Einheit::Milligramm ||
                kopf == Einheit::Kilogramm) {
                bericht += texte::Einheiten[static_cast<std::size_t>(kopf)];
                bericht += texte::LeseUmgerechnet;
            }
            bericht += texte::ZelleEinheit[groesse];
        } else {
            bericht += texte::LeseUebergangen;
            bericht += texte::LeseRolle[static_cast<std::size_t>(rolle) -
                                        static_cast<std::size_t>(Spaltenrolle::LaufendeNummer)];
        }
    }
    if (block.kopfzeile) {
        teil(texte::LeseKopfzeile);
    }
    if (block.spalten.size() > 1) {
        teil(texte::LeseGetrennt);
        bericht += texte::LeseTrenner[static_cast<std::size_t>(block.trenner)];
    }
    const std::string_view zeichen = texte::LeseDezimal[static_cast<std::size_t>(block.zeichen)];
    switch (block.grund) {
    case Zeichengrund::KommaBelegt:
    case Zeichengrund::PunktBelegt:
        teil(zeichen);
        bericht += texte::LeseWieIn;
        bericht += block.beleg;
        bericht += texte::LeseWieInEnde;
        break;
    case Zeichengrund::Gebietsschema:
        if (std::any_of(block.fische.begin(), block.fische.end(), [](const Fischzeile& f) {
                return f.laenge.befund == Zellbefund::Geraten ||
                       f.gewicht.befund == Zellbefund::Geraten;
            })) {
            teil(zeichen);
            bericht += texte::LeseGeraten;
        }
        break;
    case Zeichengrund::Gewaehlt:
        teil(zeichen);
        bericht += texte::LeseGewaehlt;
        break;
    }
    return bericht;
}

} // namespace taxelwert
