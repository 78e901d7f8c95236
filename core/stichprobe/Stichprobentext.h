// The sample's figures as the summary shows them (rounded, not cut, to a fixed number of decimals
// with the locale's separator and no grouping: GerundetAlsText in Zahlentext.h), and the sentence
// that says in words what the length–weight line means for comparing K across lengths, or why the
// sample cannot say it.
#pragma once

#include "stichprobe/Stichprobenstatistik.h"
#include "zahlen/Zahlentext.h"

#include <optional>
#include <string>
#include <string_view>

namespace taxelwert {

// K and Kn figures with two decimals; b, its interval and standard error and R² with three; a
// and the ends of its interval each with four significant digits.
inline constexpr int StellenK = 2;
inline constexpr int StellenLinie = 3;
inline constexpr int SignifikantA = 4;

// When the sample carries a verdict on b. Froese (2006, Cube law, condition factor and weight–
// length relationships: history, meta-analysis and recommendations. J. Appl. Ichthyol. 22:241–253)
// finds 2.5 < b < 3.5 in nearly all species, the values outside mostly from errors or from samples
// of too narrow a length range:
// - An interval for b wider than that whole range (1) says no more about b than the literature
//   already does, so no verdict is drawn from it.
// - Within a length ratio r, a b of 2.5 and one of 3.5 differ in the weight they give the longest
//   fish against the shortest by the factor r. Fish of one length differ in weight by about ±20 %
//   (95 % of them, at the residual error of 0.04 in log10 typical of such samples), a factor of
//   about 1.4 from the lightest to the heaviest. Below a ratio of 1.5 the condition of single fish
//   then decides b rather than their lengths.
// A b outside the range with a narrow interval is judged, but with a note to check the data.
inline constexpr double BPlausibelVon = 2.5, BPlausibelBis = 3.5;
inline constexpr double LaengenVerhaeltnisMindestens = 1.5;
static_assert(LaengenVerhaeltnisMindestens == 1.5, "texte::LinieGrundLaengenEnde says "
                                                   "\"anderthalbmal\"");

// "b = 3,215 (95 %: 3,104 bis 3,326) liegt über 3: …", judged on the figures as shown: b lies
// above 3 when the interval's lower end is shown above 3, below when its upper end is shown
// below, and cannot be told from 3 otherwise. Where the lengths span too little or the interval
// is wider than BPlausibelVon … BPlausibelBis, that b cannot be judged, and why; a b shown
// outside that range, that the data should be checked. Without a line, what it needs. minus:
// the sign of a negative figure.
std::string LinienSatz(const std::optional<Laengengewicht>& linie, std::string_view dezimaltrenner,
                       std::string_view minus = Minuszeichen);

} // namespace taxelwert
