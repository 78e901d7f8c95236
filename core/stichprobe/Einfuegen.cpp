// The reader of pasted blocks. A cell is first taken apart by hand (sign, digit groups, decimal
// mark, exponent) into the plain form "-123.45E6", which TextAlsZahl then turns into the nearest
// double, as it does for every text the core reads; so the sheet's numbers round like the rows'.
#include "stichprobe/Einfuegen.h"

#include "Texte.h"
#include "zahlen/Zahlentext.h"

#include <algorithm>
#include <array>
#include <optional>

namespace taxelwert {
namespace {

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

char Zeichen(Dezimalzeichen zeichen) {
    return zeichen == Dezimalzeichen::Komma ? ',' : '.';
}

Dezimalzeichen Anderes(Dezimalzeichen zeichen) {
    return zeichen == Dezimalzeichen::Komma ? Dezimalzeichen::Punkt : Dezimalzeichen::Komma;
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

// "gelesen als 1250 g – oder 1,25?"
std::string GeratenHinweis(double wert, double anders, Messgroesse groesse,
                           std::string_view dezimaltrenner) {
    std::string hinweis(texte::ZelleGelesenAls);
    hinweis += ZahlAlsText(wert, dezimaltrenner);
    hinweis += ' ';
    hinweis += texte::ZelleEinheit[static_cast<std::size_t>(groesse)];
    hinweis += texte::ZelleOder;
    hinweis += ZahlAlsText(anders, dezimaltrenner);
    hinweis += texte::ZelleFrage;
    return hinweis;
}

std::string Hinweis(Messgroesse groesse, std::string_view was) {
    std::string hinweis(texte::ZelleGroesse[static_cast<std::size_t>(groesse)]);
    hinweis += was;
    return hinweis;
}

// Spaces, tabs and no-break spaces around a cell.
std::string_view OhneRandblanks(std::string_view s) {
    constexpr std::string_view nbsp = "\xC2\xA0";
    while (!s.empty()) {
        if (s.front() == ' ' || s.front() == '\t') {
            s.remove_prefix(1);
        } else if (s.back() == ' ' || s.back() == '\t') {
            s.remove_suffix(1);
        } else if (s.starts_with(nbsp)) {
            s.remove_prefix(nbsp.size());
        } else if (s.ends_with(nbsp)) {
            s.remove_suffix(nbsp.size());
        } else {
            break;
        }
    }
    return s;
}

// A cell without its blanks and one pair of double quotes around it, as spreadsheets write
// some cells in CSV.
std::string_view Entblankt(std::string_view s) {
    s = OhneRandblanks(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        s = OhneRandblanks(s.substr(1, s.size() - 2));
    }
    return s;
}

std::vector<std::string_view> Textzeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            zeilen.push_back(text.substr(anfang, i - anfang));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            anfang = i + 1;
        }
    }
    zeilen.push_back(text.substr(anfang));
    return zeilen;
}

// trenner 0: runs of spaces, with none at either end of the line.
std::vector<std::string_view> Zellen(std::string_view zeile, char trenner) {
    std::vector<std::string_view> zellen;
    if (trenner == 0) {
        for (std::size_t i = 0; i < zeile.size();) {
            i = std::min(zeile.find_first_not_of(' ', i), zeile.size());
            const std::size_t ende = std::min(zeile.find(' ', i), zeile.size());
            if (ende > i) {
                zellen.push_back(Entblankt(zeile.substr(i, ende - i)));
            }
            i = ende;
        }
        return zellen;
    }
    for (std::size_t anfang = 0;;) {
        const std::size_t ende = zeile.find(trenner, anfang);
        zellen.push_back(Entblankt(zeile.substr(anfang, ende - anfang)));
        if (ende == std::string_view::npos) {
            return zellen;
        }
        anfang = ende + 1;
    }
}

bool IstZahl(std::string_view zelle) {
    return LiesZahl(zelle, Dezimalzeichen::Komma) || LiesZahl(zelle, Dezimalzeichen::Punkt);
}

// The header's first word in lower case: letters up to the first character that is none. Every
// byte of a multi-byte character counts as a letter, and the German capitals with an umlaut are
// lowered too.
std::string ErstesWort(std::string_view zelle) {
    std::string wort;
    for (std::size_t i = 0; i < zelle.size(); ++i) {
        const auto c = static_cast<unsigned char>(zelle[i]);
        if (c >= 'A' && c <= 'Z') {
            wort += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || c >= 0x80) {
            const bool umlaut = i > 0 && static_cast<unsigned char>(zelle[i - 1]) == 0xC3 &&
                                (c == 0x84 || c == 0x96 || c == 0x9C);
            wort += static_cast<char>(umlaut ? c + 0x20 : c);
        } else {
            break;
        }
    }
    return wort;
}

template <std::size_t N>
std::optional<std::size_t> Spalte(const std::vector<std::string_view>& kopf,
                                  const std::array<std::string_view, N>& namen) {
    for (std::size_t spalte = 0; spalte < kopf.size(); ++spalte) {
        const std::string wort = ErstesWort(kopf[spalte]);
        for (std::string_view name : namen) {
            if (!wort.empty() && wort == ErstesWort(name)) {
                return spalte;
            }
        }
    }
    return std::nullopt;
}

std::string_view Zelltext(const std::vector<std::string_view>& zellen, std::size_t spalte) {
    return spalte < zellen.size() ? zellen[spalte] : std::string_view{};
}

} // namespace

Dezimalzeichen ZeichenDesGebietsschemas(std::string_view dezimaltrenner) {
    return dezimaltrenner == "," ? Dezimalzeichen::Komma : Dezimalzeichen::Punkt;
}

Zelle LiesZelle(std::string_view text, Messgroesse groesse, Dezimalzeichen zeichen, bool geraten,
                std::string_view dezimaltrenner) {
    Zelle zelle{std::string(text), 0, Zellbefund::Gelesen, {}};
    if (text.empty()) {
        zelle.befund = Zellbefund::Leer;
        zelle.hinweis = Hinweis(groesse, texte::ZelleFehlt);
        return zelle;
    }
    const std::optional<double> wert = LiesZahl(text, zeichen);
    const std::optional<double> anders = LiesZahl(text, Anderes(zeichen));
    if (!wert) {
        if (anders) {
            zelle.befund = Zellbefund::AnderesZeichen;
            zelle.hinweis =
                Hinweis(groesse, zeichen == Dezimalzeichen::Komma ? texte::ZelleNurMitPunkt
                                                                  : texte::ZelleNurMitKomma);
        } else {
            zelle.befund = Zellbefund::KeineZahl;
            zelle.hinweis = Hinweis(groesse, texte::ZelleKeineZahl);
        }
        return zelle;
    }
    zelle.wert = *wert;
    if (!(*wert > 0)) {
        zelle.befund = Zellbefund::NichtPositiv;
        zelle.hinweis = Hinweis(groesse, texte::ZelleNichtPositiv);
    } else if (geraten && anders && *anders != *wert) {
        MarkiereGeraten(zelle, *anders, groesse, dezimaltrenner);
    }
    return zelle;
}

void MarkiereGeraten(Zelle& zelle, double anders, Messgroesse groesse,
                     std::string_view dezimaltrenner) {
    zelle.befund = Zellbefund::Geraten;
    zelle.anders = anders;
    zelle.hinweis = GeratenHinweis(zelle.wert, anders, groesse, dezimaltrenner);
}

Zelle RechneUm(const Zelle& zelle, Messgroesse groesse, Dezimalzeichen zeichen,
               std::string_view dezimaltrenner) {
    const auto umgerechnet = [groesse](double wert) {
        return AufFuenfzehnStellen(groesse == Messgroesse::Laenge ? wert / 10 : wert * 1000);
    };
    if (!LiesZahl(zelle.text, zeichen)) {
        return zelle;
    }
    Zelle neu = LiesZelle(ZahlAlsText(umgerechnet(zelle.wert), std::string(1, Zeichen(zeichen))),
                          groesse, zeichen, false, dezimaltrenner);
    if (zelle.befund == Zellbefund::Geraten) {
        // The question stays open, about the converted numbers.
        MarkiereGeraten(neu, umgerechnet(zelle.anders), groesse, dezimaltrenner);
    }
    return neu;
}

EingefuegterBlock LiesBlock(std::string_view text, std::string_view dezimaltrenner) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3); // the byte order mark of a UTF-8 file
    }
    const char trenner = text.find('\t') != std::string_view::npos  ? '\t'
                         : text.find(';') != std::string_view::npos ? ';'
                                                                    : 0;
    std::vector<std::vector<std::string_view>> zeilen;
    for (std::string_view zeile : Textzeilen(text)) {
        std::vector<std::string_view> zellen = Zellen(zeile, trenner);
        if (std::any_of(zellen.begin(), zellen.end(), [](auto z) { return !z.empty(); })) {
            zeilen.push_back(std::move(zellen));
        }
    }

    EingefuegterBlock block;
    std::size_t erste = 0;
    if (!zeilen.empty() && std::none_of(zeilen[0].begin(), zeilen[0].end(), IstZahl)) {
        block.kopfzeile = true;
        erste = 1;
        const auto laenge = Spalte(zeilen[0], texte::KopfLaenge);
        const auto gewicht = Spalte(zeilen[0], texte::KopfGewicht);
        if (laenge && gewicht && *laenge != *gewicht) {
            block.spalteLaenge = *laenge;
            block.spalteGewicht = *gewicht;
        }
    }

    bool komma = false, punkt = false;
    for (std::size_t z = erste; z < zeilen.size() && !komma; ++z) {
        for (std::size_t spalte : {block.spalteLaenge, block.spalteGewicht}) {
            const std::string_view zelle = Zelltext(zeilen[z], spalte);
            komma = komma || Belegt(zelle, Dezimalzeichen::Komma);
            punkt = punkt || Belegt(zelle, Dezimalzeichen::Punkt);
        }
    }
    block.grund = komma   ? Zeichengrund::KommaBelegt
                  : punkt ? Zeichengrund::PunktBelegt
                          : Zeichengrund::Gebietsschema;
    block.zeichen = komma   ? Dezimalzeichen::Komma
                    : punkt ? Dezimalzeichen::Punkt
                            : ZeichenDesGebietsschemas(dezimaltrenner);
    const bool geraten = block.grund == Zeichengrund::Gebietsschema;

    block.fische.reserve(zeilen.size() - erste);
    for (std::size_t z = erste; z < zeilen.size(); ++z) {
        const std::string_view laenge = Zelltext(zeilen[z], block.spalteLaenge);
        const std::string_view gewicht = Zelltext(zeilen[z], block.spalteGewicht);
        if (laenge.empty() && gewicht.empty()) {
            continue; // something in the other columns only
        }
        block.fische.push_back(
            {LiesZelle(laenge, Messgroesse::Laenge, block.zeichen, geraten, dezimaltrenner),
             LiesZelle(gewicht, Messgroesse::Gewicht, block.zeichen, geraten, dezimaltrenner)});
    }
    return block;
}

EingefuegterBlock AndersGelesen(const EingefuegterBlock& block, std::string_view dezimaltrenner) {
    EingefuegterBlock anders = block;
    anders.zeichen = Anderes(block.zeichen);
    anders.grund = Zeichengrund::Gewaehlt;
    for (Fischzeile& fisch : anders.fische) {
        fisch.laenge = LiesZelle(fisch.laenge.text, Messgroesse::Laenge, anders.zeichen, false,
                                 dezimaltrenner);
        fisch.gewicht = LiesZelle(fisch.gewicht.text, Messgroesse::Gewicht, anders.zeichen, false,
                                  dezimaltrenner);
    }
    return anders;
}

} // namespace taxelwert
