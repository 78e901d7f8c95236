// Where each control of the main window stands on the narrow page: a phone has no room for the
// desktop's twips, so the page groups the controls into regions read from top to bottom, and the
// rows into a grid of the desktop's columns. The table has one row per control of the main
// window, in the window table's order; the checks at the end stop a build that adds, drops or
// renames a control without placing it here.
#pragma once

#include "fenster/Fenstertabelle.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace taxelwert {

// Kopf: emblem, title, web address. Art: the species list with its label. Band: the reference K
// between its +15 % and −15 %. Skala: the colour scale with the marker. Zeilen: the column
// headings and the three rows. Fuss: the buttons and the version notice. Keiner: not on the page
// (a page cannot end itself; the browser's tab closes it; the sample sheet's button opens a
// desktop window, and the page shows its sheet in its own way).
enum class Bereich { Kopf, Art, Band, Skala, Zeilen, Fuss, Keiner };

// The style sheet's class of each region, empty for Keiner. A region added without its class does
// not compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr std::string_view Seitenname(Bereich bereich) {
    switch (bereich) {
    case Bereich::Kopf:
        return "kopf";
    case Bereich::Art:
        return "art";
    case Bereich::Band:
        return "band";
    case Bereich::Skala:
        return "skala";
    case Bereich::Zeilen:
        return "zeilen";
    case Bereich::Fuss:
        return "fuss";
    case Bereich::Keiner:
        return "";
    }
    return {};
}
#pragma GCC diagnostic pop

inline constexpr int SeitenSpalten = 5; // length, weight, K, Go, Reset
inline constexpr int SeitenReihen = 4;  // headings, row 1, row 2, row 3

struct Platz {
    std::string_view name;
    Bereich bereich;
    int spalte = 0; // in Zeilen only: 1 to SeitenSpalten
    int reihe = 0;  // in Zeilen only: 1 to SeitenReihen
};

// clang-format off
inline constexpr std::array<Platz, HauptFormElemente.size()> HauptFormPlaetze = {{
    {.name = "lblRechner", .bereich = Bereich::Kopf},
    {.name = "Picture1", .bereich = Bereich::Kopf},
    {.name = "lblFischauswählen", .bereich = Bereich::Art},
    {.name = "Kfaktor", .bereich = Bereich::Art},
    {.name = "txtPlus15", .bereich = Bereich::Band},
    {.name = "txtNormalWert", .bereich = Bereich::Band},
    {.name = "txtMinus15", .bereich = Bereich::Band},
    {.name = "Interbet", .bereich = Bereich::Kopf},
    {.name = "Picture2", .bereich = Bereich::Skala},
    {.name = "Lage01", .bereich = Bereich::Skala},
    {.name = "lblLänge", .bereich = Bereich::Zeilen, .spalte = 1, .reihe = 1},
    {.name = "lblGewicht", .bereich = Bereich::Zeilen, .spalte = 2, .reihe = 1},
    {.name = "lblKfaktor", .bereich = Bereich::Zeilen, .spalte = 3, .reihe = 1},
    {.name = "Länge01", .bereich = Bereich::Zeilen, .spalte = 1, .reihe = 2},
    {.name = "Gewicht01", .bereich = Bereich::Zeilen, .spalte = 2, .reihe = 2},
    {.name = "Kfaktor01", .bereich = Bereich::Zeilen, .spalte = 3, .reihe = 2},
    {.name = "Fragezeichen01", .bereich = Bereich::Zeilen, .spalte = 3, .reihe = 2},
    {.name = "Go01", .bereich = Bereich::Zeilen, .spalte = 4, .reihe = 2},
    {.name = "Reset01", .bereich = Bereich::Zeilen, .spalte = 5, .reihe = 2},
    {.name = "Länge02", .bereich = Bereich::Zeilen, .spalte = 1, .reihe = 3},
    {.name = "Gewicht02", .bereich = Bereich::Zeilen, .spalte = 2, .reihe = 3},
    {.name = "Fragezeichen02", .bereich = Bereich::Zeilen, .spalte = 2, .reihe = 3},
    {.name = "Kfaktor02", .bereich = Bereich::Zeilen, .spalte = 3, .reihe = 3},
    {.name = "Go02", .bereich = Bereich::Zeilen, .spalte = 4, .reihe = 3},
    {.name = "Reset02", .bereich = Bereich::Zeilen, .spalte = 5, .reihe = 3},
    {.name = "Länge03", .bereich = Bereich::Zeilen, .spalte = 1, .reihe = 4},
    {.name = "Fragezeichen03", .bereich = Bereich::Zeilen, .spalte = 1, .reihe = 4},
    {.name = "Gewicht03", .bereich = Bereich::Zeilen, .spalte = 2, .reihe = 4},
    {.name = "Kfaktor03", .bereich = Bereich::Zeilen, .spalte = 3, .reihe = 4},
    {.name = "Go03", .bereich = Bereich::Zeilen, .spalte = 4, .reihe = 4},
    {.name = "Reset03", .bereich = Bereich::Zeilen, .spalte = 5, .reihe = 4},
    {.name = "Info", .bereich = Bereich::Fuss},
    {.name = "Bedingungen", .bereich = Bereich::Fuss},
    {.name = "Beenden", .bereich = Bereich::Keiner},
    {.name = "Label1", .bereich = Bereich::Fuss},
    {.name = "Stichprobe", .bereich = Bereich::Keiner},
}};
// clang-format on

namespace seitenlage {

// Row i places control i of the main window; only the rows' grid has columns and rows, each cell
// within it.
constexpr bool PlaetzeStimmen() {
    for (std::size_t i = 0; i < HauptFormPlaetze.size(); ++i) {
        const Platz& p = HauptFormPlaetze[i];
        if (p.name != HauptFormElemente[i].name) {
            return false;
        }
        const bool imGitter = p.bereich == Bereich::Zeilen;
        if (imGitter != (p.spalte >= 1 && p.spalte <= SeitenSpalten) ||
            imGitter != (p.reihe >= 1 && p.reihe <= SeitenReihen)) {
            return false;
        }
    }
    return true;
}

} // namespace seitenlage

static_assert(seitenlage::PlaetzeStimmen(),
              "every control of the main window needs its place on the page, in table order");

} // namespace taxelwert
