// The sample's figures as the summary shows them: rounded, not cut, to a fixed number of
// decimals with the locale's separator and no grouping, and the sentence that says in words
// what the length–weight line means for comparing K across lengths.
#pragma once

#include "stichprobe/Stichprobenstatistik.h"

#include <optional>
#include <string>
#include <string_view>

namespace taxelwert {

// K figures with two decimals; b, its interval and R² with three.
inline constexpr int StellenK = 2;
inline constexpr int StellenLinie = 3;

// zahl as written with 15 significant digits, rounded half away from zero to nachkommastellen
// decimals, which are always written ("1,20"). texte::KeinWert for a non-number or an infinity;
// from 1E+15 on, as ZahlAlsText writes it.
std::string GerundetAlsText(double zahl, int nachkommastellen, std::string_view dezimaltrenner);

// "b = 3,215 (95 %: 3,104 bis 3,326) liegt über 3: …", judged on the figures as shown: b lies
// above 3 when the interval's lower end is shown above 3, below when its upper end is shown
// below, and cannot be told from 3 otherwise. Without a line, what it needs.
std::string LinienSatz(const std::optional<Laengengewicht>& linie, std::string_view dezimaltrenner);

} // namespace taxelwert
