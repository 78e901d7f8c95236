// The sample sheet as a text to keep, and back. The first line names the format and its version,
// then come the species, the reading the sheet gives the next typed cell and the number of rows,
// then one line per row: for each of the two typed cells the decimal mark it was read with (for a
// guess also the number the other mark stands for) and its text, all separated by tabs. A tab,
// line end or backslash in a text is written as \t, \n, \r or \\.
//
// On the way back each cell is read once from its text with its mark; its notes are written when
// shown, in the decimal separator of the sheet that shows them. A text is taken only when the sheet
// it gives writes that very text again: a text cut short, edited, of another version, not UTF-8 or
// with a count that does not match its rows leaves the sheet as it was.
#include "fisch/Fischarten.h"
#include "stichprobe/Stichprobe.h"
#include "zahlen/Zeichenwandlung.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace taxelwert {
namespace {

constexpr std::string_view Kopf = "Taxelwert-Stichprobe 1";
constexpr std::string_view SchluesselFischart = "Fischart ";
constexpr std::string_view SchluesselLesart = "Lesart ";
constexpr std::string_view SchluesselZeilen = "Zeilen ";
// The mark a cell or the sheet reads with; a capital for the sheet's guess from the locale.
constexpr char KennungKomma = 'k';
constexpr char KennungPunkt = 'p';
constexpr char KennungGeraten = '?';

char Kennung(Dezimalzeichen zeichen) {
    return zeichen == Dezimalzeichen::Komma ? KennungKomma : KennungPunkt;
}

std::optional<Dezimalzeichen> ZeichenZu(char kennung) {
    if (kennung == KennungKomma) {
        return Dezimalzeichen::Komma;
    }
    if (kennung == KennungPunkt) {
        return Dezimalzeichen::Punkt;
    }
    return std::nullopt;
}

void Schreibe(std::string& aus, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            aus += "\\\\";
            break;
        case '\t':
            aus += "\\t";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\r':
            aus += "\\r";
            break;
        default:
            aus += c;
        }
    }
}

std::optional<std::string> Lies(std::string_view text) {
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            aus += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '\\':
            aus += '\\';
            break;
        case 't':
            aus += '\t';
            break;
        case 'n':
            aus += '\n';
            break;
        case 'r':
            aus += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return aus;
}

std::vector<std::string_view> Teile(std::string_view text, char trenner) {
    std::vector<std::string_view> teile;
    std::size_t anfang = 0;
    for (std::size_t ende = text.find(trenner); ende != std::string_view::npos;
         ende = text.find(trenner, anfang)) {
        teile.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    teile.push_back(text.substr(anfang));
    return teile;
}

// The cell a cell's mark and text stand for: read plainly with that mark, and for a guess marked
// as one, about the number the other mark stands for.
std::optional<Zelle> ZelleAus(std::string_view kennung, std::string_view text,
                              Messgroesse groesse) {
    const std::optional<Dezimalzeichen> zeichen =
        kennung.empty() ? std::nullopt : ZeichenZu(kennung[0]);
    if (!zeichen) {
        return std::nullopt;
    }
    Zelle zelle = LiesZelle(text, groesse, *zeichen, false);
    if (kennung.size() == 1) {
        return zelle;
    }
    double anders = 0;
    const char* ende = kennung.data() + kennung.size();
    if (kennung[1] != KennungGeraten || zelle.befund != Zellbefund::Gelesen ||
        zeichen::from_chars(kennung.data() + 2, ende, anders).ptr != ende || kennung.size() == 2) {
        return std::nullopt;
    }
    MarkiereGeraten(zelle, anders);
    return zelle;
}

// A cell's mark, the one it was read with, and for a guess the other reading; then its text.
// Nothing is read again on the way out.
void SchreibeZelle(std::string& aus, const Zelle& zelle) {
    aus += Kennung(zelle.zeichen);
    if (zelle.befund == Zellbefund::Geraten) {
        char puffer[32];
        aus += KennungGeraten;
        aus.append(puffer, zeichen::to_chars(puffer, puffer + sizeof puffer, zelle.anders,
                                             std::chars_format::general, 17)
                               .ptr);
    }
    aus += '\t';
    Schreibe(aus, zelle.text);
}

} // namespace

bool IstUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t laenge = 0;
        unsigned char untenZwei = 0x80, obenZwei = 0xBF; // the second byte's allowed range
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            laenge = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            laenge = 3;
            untenZwei = b == 0xE0 ? 0xA0 : 0x80;
            obenZwei = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            laenge = 4;
            untenZwei = b == 0xF0 ? 0x90 : 0x80;
            obenZwei = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (text.size() - i < laenge) {
            return false;
        }
        for (std::size_t j = 1; j < laenge; ++j) {
            const auto f = static_cast<unsigned char>(text[i + j]);
            if (j == 1 ? (f < untenZwei || f > obenZwei) : (f < 0x80 || f > 0xBF)) {
                return false;
            }
        }
        i += laenge;
    }
    return true;
}

std::string Stichprobe::Sichere() const {
    std::string aus(Kopf);
    aus += '\n';
    aus += SchluesselFischart;
    Schreibe(aus, fischart_);
    aus += '\n';
    aus += SchluesselLesart;
    const char lesart = Kennung(lesart_.zeichen);
    aus += lesart_.geraten ? static_cast<char>(lesart - 'a' + 'A') : lesart;
    aus += '\n';
    aus += SchluesselZeilen;
    aus += std::to_string(fische_.size());
    aus += '\n';
    for (const Fischzeile& fisch : fische_) {
        SchreibeZelle(aus, fisch.laenge);
        aus += '\t';
        SchreibeZelle(aus, fisch.gewicht);
        aus += '\n';
    }
    return aus;
}

bool Stichprobe::StelleWieder(std::string_view text) {
    if (!IstUtf8(text)) {
        return false;
    }
    // The text ends in a line end, so its last part is empty.
    const std::vector<std::string_view> zeilen = Teile(text, '\n');
    constexpr std::size_t Kopfzeilen = 4;
    if (zeilen.size() < Kopfzeilen + 1 || zeilen[0] != Kopf ||
        !zeilen[1].starts_with(SchluesselFischart) || !zeilen[2].starts_with(SchluesselLesart) ||
        !zeilen[3].starts_with(SchluesselZeilen) || !zeilen.back().empty()) {
        return false;
    }
    const std::optional<std::string> fischart = Lies(zeilen[1].substr(SchluesselFischart.size()));
    if (!fischart || (!fischart->empty() && !ReferenzK(*fischart))) {
        return false;
    }
    const std::string_view lesart = zeilen[2].substr(SchluesselLesart.size());
    const bool geraten = lesart.size() == 1 && lesart[0] >= 'A' && lesart[0] <= 'Z';
    const std::optional<Dezimalzeichen> zeichen =
        lesart.size() == 1
            ? ZeichenZu(static_cast<char>(geraten ? lesart[0] - 'A' + 'a' : lesart[0]))
            : std::nullopt;
    const std::string_view anzahl = zeilen[3].substr(SchluesselZeilen.size());
    std::size_t n = 0;
    if (!zeichen ||
        std::from_chars(anzahl.data(), anzahl.data() + anzahl.size(), n).ptr !=
            anzahl.data() + anzahl.size() ||
        n != zeilen.size() - Kopfzeilen - 1) {
        return false;
    }

    Stichprobe neu(dezimaltrenner_);
    neu.fischart_ = *fischart;
    neu.lesart_ = {*zeichen, geraten};
    neu.fische_.reserve(n);
    for (std::size_t i = Kopfzeilen; i < Kopfzeilen + n; ++i) {
        const std::vector<std::string_view> teile = Teile(zeilen[i], '\t');
        if (teile.size() != 4) {
            return false;
        }
        const std::optional<std::string> laengentext = Lies(teile[1]);
        const std::optional<std::string> gewichtstext = Lies(teile[3]);
        if (!laengentext || !gewichtstext) {
            return false;
        }
        std::optional<Zelle> laenge = ZelleAus(teile[0], *laengentext, Messgroesse::Laenge);
        std::optional<Zelle> gewicht = ZelleAus(teile[2], *gewichtstext, Messgroesse::Gewicht);
        if (!laenge || !gewicht) {
            return false;
        }
        neu.fische_.push_back({std::move(*laenge), std::move(*gewicht)});
    }
    neu.ergebnisse_.resize(n);
    neu.RechneNeu(0, n);
    if (neu.Sichere() != text) {
        return false;
    }
    Uebernimm(std::move(neu));
    return true;
}

} // namespace taxelwert
