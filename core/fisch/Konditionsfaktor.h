// The condition factor K = 100 · W ÷ L³ (W the weight in grams, L the length in centimetres)
// solved for each of its quantities, the band around a species' reference K, and how far a K
// lies from the reference. Pure functions on doubles: they read no texts, write no messages,
// hold no state and leave every rounding for the display to their callers.
#pragma once

#include "zahlen/Kubik.h"

namespace taxelwert {

// Half the width of every species' band, in percent of its reference K.
inline constexpr double BandProzent = 15;

// Every cube and every root of the program is Kubik or Kubikwurzel (Kubik.h): each rounded once
// to the nearest double, so that every platform and libm gives the same bits.

// 100 · W ÷ L³. NaN where L³ lies beyond the range of double, as the quotient would then be no
// rounding of the true K; infinite where 100 · W does, or L³ is 0.
double KAus(double gewicht, double laenge);

// K · L³ ÷ 100; infinite or NaN where a step leaves the range of double.
double GewichtAus(double k, double laenge);

// L³ = 100 · W ÷ K, the radicand of the length; and the length, its cube root.
double LaengeHoch3(double gewicht, double k);
double LaengeAus(double gewicht, double k);

// The ends of the band: the reference raised and lowered by BandProzent percent.
double BandOben(double referenz);
double BandUnten(double referenz);

// A K that lies abstand above the reference (below it for a negative abstand), in percent of
// the reference.
double AbweichungProzent(double abstand, double referenz);

// Within ±BandProzent, both edges included.
bool ImBand(double prozent);

} // namespace taxelwert
