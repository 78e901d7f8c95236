// The sample sheet's view of the core for the page, a module of its own beside the form's
// (Bindung.cpp), so that the page's first visit carries none of it and the sheet's code comes
// when the sheet is first opened. One Stichprobe, its operations as plain C functions, one per
// event, texts in UTF-8 both ways, and what the page draws as JSON texts, the rows in view
// apart from the summary and the plot (Stichprobenzustand.h). The page names a typed column by
// Seitenname of its column.
#include "Stichprobenzustand.h"
#include "stichprobe/Stichprobe.h"
#include "stichprobe/Stichprobenkopie.h"
#include "stichprobe/Stichprobentabelle.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace taxelwert;

// Made by SetzeTrenner, with the decimal separator of the browser's language.
std::optional<Stichprobe> blatt;

// What a function hands back to the page stays valid until the next call.
std::string antwort;

// Counts the changes to the sheet, so that the page asks for the summary and the plot only when
// they may have changed: a page that scrolls through ten thousand fish asks for rows.
int stand = 0;

Messgroesse GroesseZu(std::string_view name) {
    return name == Seitenname(Spalte::Gewicht) ? Messgroesse::Gewicht : Messgroesse::Laenge;
}

Spalte SpalteZuIndex(int index) {
    return static_cast<Spalte>(
        std::clamp(index, 0, static_cast<int>(Stichprobenspalten.size()) - 1));
}

std::size_t Zeile(int zeile) {
    return static_cast<std::size_t>(std::max(zeile, 0));
}

// Every operation that may change the sheet ends here.
void Geaendert() {
    ++stand;
}

} // namespace

extern "C" {

// Starts an empty sheet that writes its figures with this separator.
EMSCRIPTEN_KEEPALIVE void SetzeTrenner(const char* trenner) {
    blatt.emplace(trenner);
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE void WaehleFischart(const char* name) {
    blatt->WaehleFischart(name);
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE void SetzeZelle(int zeile, const char* spalte, const char* text) {
    blatt->SetzeZelle(Zeile(zeile), GroesseZu(spalte), text);
    Geaendert();
}

// The field typed into was left: the next typed cell is a step of the history of its own.
EMSCRIPTEN_KEEPALIVE void SchliesseEingabe() {
    blatt->SchliesseEingabe();
}

EMSCRIPTEN_KEEPALIVE void FuegeEin(int zeile, const char* spalte, const char* text) {
    blatt->FuegeEin(Zeile(zeile), GroesseZu(spalte), text);
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE bool LiesAndersHerum() {
    return blatt->LiesAndersHerum() && (Geaendert(), true);
}

// A units note's mend by its page name (Umrechnungen); an unknown name changes nothing.
EMSCRIPTEN_KEEPALIVE void RechneUm(const char* art) {
    for (const Umrechnung& u : Umrechnungen) {
        if (u.name == art) {
            blatt->RechneUm(u.art);
            Geaendert();
        }
    }
}

// Rows [vonZeile, bisZeile), columns vonSpalte to bisSpalte by their index in the table.
EMSCRIPTEN_KEEPALIVE void Loesche(int vonZeile, int bisZeile, int vonSpalte, int bisSpalte) {
    blatt->Loesche(Zeile(vonZeile), Zeile(bisZeile), SpalteZuIndex(vonSpalte),
                   SpalteZuIndex(bisSpalte));
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE void Leere() {
    blatt->Leere();
    Geaendert();
}

EMSCRIPTEN_KEEPALIVE bool Rueckgaengig() {
    return blatt->Rueckgaengig() && (Geaendert(), true);
}

EMSCRIPTEN_KEEPALIVE bool Wiederholen() {
    return blatt->Wiederholen() && (Geaendert(), true);
}

EMSCRIPTEN_KEEPALIVE const char* Sichere() {
    antwort = blatt->Sichere();
    return antwort.c_str();
}

EMSCRIPTEN_KEEPALIVE bool StelleWieder(const char* text) {
    return blatt->StelleWieder(text) && (Geaendert(), true);
}

EMSCRIPTEN_KEEPALIVE const char* KopiereAlles() {
    antwort = KopiereAlles(*blatt);
    return antwort.c_str();
}

// Stichprobenzustand.h: the sheet's head with the rows [von, bis); the summary; the plot.
EMSCRIPTEN_KEEPALIVE const char* Zeilen(int von, int bis) {
    antwort = KopfUndZeilen(*blatt, Zeile(von), Zeile(bis));
    return antwort.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* Summe() {
    antwort = taxelwert::Summe(*blatt);
    return antwort.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* Diagramm() {
    antwort = taxelwert::Diagramm(*blatt);
    return antwort.c_str();
}

// Changes with every change to the sheet: what the summary and the plot were last asked at.
EMSCRIPTEN_KEEPALIVE int Stand() {
    return stand;
}

} // extern "C"
