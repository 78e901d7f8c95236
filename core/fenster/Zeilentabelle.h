// The main window's three rows described as data: each row's boxes in the window's columns (length,
// weight, K) with the part each plays and what Go says when one is empty, its "?" and what else its
// Reset takes away. LeereZeile and the checks before each computation are loops over this table,
// the three computations read their inputs and write their results through it, and the fuzz
// target and the monkey take their lists of fields from it. The checks at the end stop a build
// with a row that has no result or a box that belongs to two rows; the window table
// (Fenstertabelle.h) checks that each box is shown by a text box that looks the part.
#pragma once

#include "Texte.h"
#include "fenster/HauptFormZustand.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace taxelwert {

// The part a box plays in its row.
enum class Rolle {
    Eingabe,  // the user types it: Go cleans it up and reads it, Reset empties it
    Ergebnis, // Go writes the answer into it and shows it; Reset empties and hides it
    Vorgabe,  // the chosen species' K, shown with the species: Go reads it, Reset leaves it
};

struct Zeilenfeld {
    Textfeld HauptFormZustand::*glied;
    Rolle rolle;
    // What Go says when an input or the species' K holds no number other than 0; a result has none.
    std::string_view fehlt = {};
};

struct Zeile {
    Zeilenfeld laenge, gewicht, kfaktor;
    // Shown while the row is open: Go hides it with its answer, Reset shows it again.
    bool HauptFormZustand::*fragezeichen;
    // What the row's answer carries besides its result, which Reset takes away with it.
    std::optional<LageImBand> HauptFormZustand::*lage = nullptr;

    constexpr std::array<Zeilenfeld, 3> Felder() const { return {laenge, gewicht, kfaktor}; }

    constexpr Textfeld HauptFormZustand::*Ergebnis() const {
        for (const Zeilenfeld& f : Felder()) {
            if (f.rolle == Rolle::Ergebnis) {
                return f.glied;
            }
        }
        return nullptr;
    }
};

// clang-format off
inline constexpr std::array<Zeile, 3> Zeilen = {{
    {.laenge = {&HauptFormZustand::Länge01, Rolle::Eingabe, texte::MeldungLaenge}, .gewicht = {&HauptFormZustand::Gewicht01, Rolle::Eingabe, texte::MeldungGewicht}, .kfaktor = {&HauptFormZustand::Kfaktor01, Rolle::Ergebnis}, .fragezeichen = &HauptFormZustand::Fragezeichen01, .lage = &HauptFormZustand::Lage01},
    {.laenge = {&HauptFormZustand::Länge02, Rolle::Eingabe, texte::MeldungLaenge}, .gewicht = {&HauptFormZustand::Gewicht02, Rolle::Ergebnis}, .kfaktor = {&HauptFormZustand::Kfaktor02, Rolle::Vorgabe, texte::MeldungFischartZeile2}, .fragezeichen = &HauptFormZustand::Fragezeichen02},
    {.laenge = {&HauptFormZustand::Länge03, Rolle::Ergebnis}, .gewicht = {&HauptFormZustand::Gewicht03, Rolle::Eingabe, texte::MeldungGewicht}, .kfaktor = {&HauptFormZustand::Kfaktor03, Rolle::Vorgabe, texte::MeldungFischart}, .fragezeichen = &HauptFormZustand::Fragezeichen03},
}};
// clang-format on

// Every box of the rows, row by row in the window's columns.
inline constexpr std::array<Textfeld HauptFormZustand::*, 3 * Zeilen.size()> Zeilenfelder = [] {
    std::array<Textfeld HauptFormZustand::*, 3 * Zeilen.size()> felder{};
    std::size_t i = 0;
    for (const Zeile& z : Zeilen) {
        for (const Zeilenfeld& f : z.Felder()) {
            felder[i++] = f.glied;
        }
    }
    return felder;
}();

namespace zeilentabelle {

// Each row has exactly one result and a "?"; every other box says what is missing when it is
// empty; only a row that computes K has a place on the band; no box or "?" belongs to two rows or
// twice to one.
constexpr bool Stimmt() {
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        const Zeile& z = Zeilen[i];
        int ergebnisse = 0;
        for (const Zeilenfeld& f : z.Felder()) {
            const bool ergebnis = f.rolle == Rolle::Ergebnis;
            ergebnisse += ergebnis ? 1 : 0;
            if (ergebnis != f.fehlt.empty()) {
                return false;
            }
        }
        // A place on the band belongs to the K the row computes.
        if (ergebnisse != 1 || z.fragezeichen == nullptr ||
            (z.lage != nullptr && z.kfaktor.rolle != Rolle::Ergebnis)) {
            return false;
        }
        for (std::size_t j = i + 1; j < Zeilen.size(); ++j) {
            if (z.fragezeichen == Zeilen[j].fragezeichen) {
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < Zeilenfelder.size(); ++i) {
        if (Zeilenfelder[i] == nullptr) {
            return false;
        }
        for (std::size_t j = i + 1; j < Zeilenfelder.size(); ++j) {
            if (Zeilenfelder[i] == Zeilenfelder[j]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace zeilentabelle

static_assert(zeilentabelle::Stimmt());

} // namespace taxelwert
