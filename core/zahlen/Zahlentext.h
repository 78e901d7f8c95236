// Conversions between field texts and numbers. Nothing here reads the process locale: the
// decimal separator is handed in by the caller on every call (UTF-8, may be several bytes).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace taxelwert {

// Lenient leading-number parse of what the user typed: blanks are dropped everywhere (space, tab,
// line feed, every Unicode space separator and the invisible zero-width and bidirectional marks),
// "&H"/"&O" start a hexadecimal/octal whole number, otherwise sign, digits, one decimal point
// ('.' or the separator, whichever comes first) and an exponent. Reading stops at the first
// character that cannot continue the number; no digit gives 0. Always finite: out-of-range
// magnitudes saturate to the largest finite double with their sign.
double FuehrendeZahl(std::string_view text, std::string_view dezimaltrenner);

// At most 15 significant digits, no trailing zeros, no grouping, an exponent for very large and
// very small magnitudes.
std::string ZahlAlsText(double zahl, std::string_view dezimaltrenner);

// Strict parse of a text in the locale's form (optional '-', digits, separator, digits, optional
// exponent). std::nullopt where the text cannot be read. Reads back everything ZahlAlsText writes.
std::optional<double> TextAlsZahl(std::string_view text, std::string_view dezimaltrenner);

// The largest whole number not greater than zahl.
double Ganzteil(double zahl);

// text := ZahlAlsText(FuehrendeZahl(text)): how a row cleans up what the user typed. Never empty.
void NormalisiereFeld(std::string& text, std::string_view dezimaltrenner);

// zahl as ZahlAlsText writes it: rounded to 15 significant digits (saturating at the largest
// finite double).
double AufFuenfzehnStellen(double zahl);

// K as row 1 of the main window shows it for a K just computed: written with 15 digits, then cut
// to two decimals towards minus infinity, on the 15-digit value of K × 100; the number of the text
// it shows. Only its field shows this; its place on the band is judged on k.
double AngezeigtesK(double k);

// The sign before a negative figure: the typographic minus where a person reads it, the ASCII
// hyphen-minus where a spreadsheet or a field must read it back as a number.
inline constexpr std::string_view Minuszeichen = "\u2212";
inline constexpr std::string_view AsciiMinus = "-";

// zahl as written with 15 significant digits, rounded half away from zero to nachkommastellen
// decimals, which are always written ("1,20"), with minus before a negative figure that does not
// round to 0. texte::KeinWert for a non-number or an infinity; from 1E+15 on, as ZahlAlsText
// writes it.
std::string GerundetAlsText(double zahl, int nachkommastellen, std::string_view dezimaltrenner,
                            std::string_view minus = Minuszeichen);

// The decimals that show zahl (its 15-digit value) with the given number of significant digits;
// 0 for a whole number that has as many digits or more, and for 0.
int NachkommastellenFuer(double zahl, int signifikant);

} // namespace taxelwert
