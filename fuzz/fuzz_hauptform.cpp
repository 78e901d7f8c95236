// Fuzzes the main window state. The bytes are a program of operations on one HauptFormZustand,
// each an operation byte followed by its arguments:
//   0 species  (index byte)          choose one of the 27 species, as the list does
//   1 type     (field, length, text) put any text into any of the twelve text fields
//   2 Go       (row byte)            RechneZeile
//   3 Reset    (row byte)            LeereZeile
//   4 locale   (separator byte)      switch the decimal separator between ',', '.' and U+066B
//   5 activate
// After every step the window's invariants are checked, and each operation is checked for what
// it may and may not change, including where row 1's K lies on the species' band.
#include "Pruefen.h"
#include "Texte.h"
#include "fenster/Fenstertabelle.h"
#include "fenster/HauptFormZustand.h"
#include "fisch/Fischarten.h"
#include "fisch/LageImBand.h"
#include "zahlen/Zahlentext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace taxelwert;
using namespace taxelwert::fuzz;

// The text fields in the order the operation bytes number them (the corpus relies on it): the
// rows' boxes row by row, then the band's displays; and the "?" labels by row.
constexpr std::array<Textfeld HauptFormZustand::*, 3> Bandfelder = {
    &HauptFormZustand::txtNormalWert, &HauptFormZustand::txtPlus15, &HauptFormZustand::txtMinus15};
// Built at compile time: the inner copy writes the row fields from the start and returns the
// position just past them, where the outer copy appends the three band fields. A field's index
// here is therefore the number that a type operation selects after its modulo.
constexpr std::array<Textfeld HauptFormZustand::*, Zeilenfelder.size() + Bandfelder.size()> Felder =
    [] {
        std::array<Textfeld HauptFormZustand::*, Zeilenfelder.size() + Bandfelder.size()> felder{};
        std::copy(Bandfelder.begin(), Bandfelder.end(),
                  std::copy(Zeilenfelder.begin(), Zeilenfelder.end(), felder.begin()));
        return felder;
    }();
// Entry i holds the "?" label member that the row table gives for row i+1, so label indices match
// the row indices used by Go and Reset.
constexpr std::array<bool HauptFormZustand::*, Zeilen.size()> Fragen = [] {
    std::array<bool HauptFormZustand::*, Zeilen.size()> fragen{};
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        fragen[i] = Zeilen[i].fragezeichen;
    }
    return fragen;
}();

// Maps each member pointer to the name of the control that the window table binds it to. The
// resulting names are indexed like the pointers and appear in every failure report.
template <typename T, std::size_t N>
constexpr std::array<std::string_view, N>
Namen(const std::array<T HauptFormZustand::*, N>& glieder) {
    std::array<std::string_view, N> namen{};
    for (std::size_t i = 0; i < N; ++i) {
        namen[i] = fenstertabelle::GebundenAn(glieder[i])->name;
    }
    return namen;
}

// A member the table binds to no control does not compile here; so does one bound twice or a
// table control the fuzzer would never type into.
constexpr std::array<std::string_view, Felder.size()> Feldnamen = Namen(Felder);
constexpr std::array<std::string_view, Fragen.size()> Fragenamen = Namen(Fragen);
static_assert(std::count_if(HauptFormElemente.begin(), HauptFormElemente.end(),
                            [](const Steuerelement& e) { return e.feld != nullptr; }) ==
              std::ssize(Felder));
static_assert(std::count_if(HauptFormElemente.begin(), HauptFormElemente.end(),
                            [](const Steuerelement& e) { return e.fragezeichen != nullptr; }) ==
              std::ssize(Fragen));

// Linear search through Felder. A member that is not in Felder yields Felder.size(), which is one
// past the last valid index; in a constexpr initialiser that makes any later out-of-range use fail
// at compile time rather than at run time.
constexpr std::size_t FeldIndex(Textfeld HauptFormZustand::*glied) {
    return static_cast<std::size_t>(std::find(Felder.begin(), Felder.end(), glied) -
                                    Felder.begin());
}

// The indices of the row fields that the checks and the reference computations read directly,
// fixed at compile time.
constexpr std::size_t L1 = FeldIndex(&HauptFormZustand::Länge01),
                      G1 = FeldIndex(&HauptFormZustand::Gewicht01),
                      K1 = FeldIndex(&HauptFormZustand::Kfaktor01),
                      L2 = FeldIndex(&HauptFormZustand::Länge02),
                      K2 = FeldIndex(&HauptFormZustand::Kfaktor02),
                      G3 = FeldIndex(&HauptFormZustand::Gewicht03),
                      K3 = FeldIndex(&HauptFormZustand::Kfaktor03);
// The indices of the band's three displays, which Waehle checks against the reference K and its
// ±15 % values.
constexpr std::size_t NW = FeldIndex(&HauptFormZustand::txtNormalWert),
                      P15 = FeldIndex(&HauptFormZustand::txtPlus15),
                      M15 = FeldIndex(&HauptFormZustand::txtMinus15);

// A row of the row table by the numbers of its fields.
struct Reihe {
    std::vector<std::size_t> eingaben; // cleaned up by Go
    // Stays 0 if the row table gives the row no Ergebnis field; with several, the last one wins.
    std::size_t ergebnis = 0;          // shown when answered
    std::vector<std::size_t> geleert;  // emptied by Reset
};

// Built once from the row table by role. Eingabe fields go to eingaben, the Ergebnis field to
// ergebnis, and every field that is not a Vorgabe to geleert. Reset is therefore expected to empty
// inputs and result but keep the K a row takes from the species.
const std::array<Reihe, Zeilen.size()> Reihen = [] {
    std::array<Reihe, Zeilen.size()> reihen;
    for (std::size_t z = 0; z < Zeilen.size(); ++z) {
        for (const Zeilenfeld& f : Zeilen[z].Felder()) {
            const std::size_t feld = FeldIndex(f.glied);
            if (f.rolle == Rolle::Eingabe) {
                reihen[z].eingaben.push_back(feld);
            }
            if (f.rolle == Rolle::Ergebnis) {
                reihen[z].ergebnis = feld;
            }
            if (f.rolle != Rolle::Vorgabe) {
                reihen[z].geleert.push_back(feld);
            }
        }
    }
    return reihen;
}();

// What a Go may answer, worked out independently of the core: the message tests in their
// order, and for the computation a reference in long double, whose range holds every cube and
// product of doubles. Near the ends of the double range either a result or the "no computation"
// message is fine; well inside it a result is due, well outside it the message.
struct Erwartung {
    std::string_view meldung; // not empty: exactly this message is due
    bool erfolg = false;      // a result is allowed
    // The "no computation" message is an allowed answer.
    bool keineBerechnung = false;
    bool genau = false;       // the result must match the reference
    long double referenz = 0; // the exact value before it is cut down
    long double stufe = 0;    // what cutting down may take off
};

// The largest finite double, held as long double so that the bounds below can be crossed without
// overflow.
constexpr long double Groesste = std::numeric_limits<double>::max();

// 0: well inside the double range, 1: near its end, 2: well beyond it.
int Lage(long double x) {
    x = std::fabs(x);
    // Example: DBL_MAX/8 gives 0, DBL_MAX/2 gives 1, and DBL_MAX*3 gives 2. The margins of a
    // factor 4 below and 2 above leave room for values whose double rounding could land on either
    // side of the limit.
    return x <= Groesste / 4 ? 0 : x < Groesste * 2 ? 1 : 2;
}

// Takes the worst position over all intermediate values. Position 0 demands a matching result, 1
// accepts either a result or the "no computation" message, and 2 accepts only the message. For
// example, a cube of 1e200 gives 2, so any result written for it fails the check.
void Rechnung(Erwartung& e, std::initializer_list<long double> zwischen, bool auchZuKlein) {
    int lage = 0;
    for (long double x : zwischen) {
        lage = std::max(lage, Lage(x));
    }
    if (auchZuKlein) {
        // A divisor that comes out as 0 in double.
        lage = std::max(lage, 2);
    }
    // A result is allowed unless some value lies well beyond the range; the message is allowed as
    // soon as one lies near the end; exactness is demanded only when all lie well inside.
    e.erfolg = lage < 2;
    e.keineBerechnung = lage > 0;
    e.genau = lage == 0;
}

// Whether w is the double nearest to the cube root of x, judged by the root in long double: no
// neighbour of w may lie nearer to it, beyond the long double's own few units of error.
bool NaechsteWurzel(double w, double x) {
    // The reference root in long double. The tolerance spiel is four long-double epsilons relative
    // to it, so the test does not depend on the last bits of the long double cbrt.
    const long double wurzel = std::cbrt(static_cast<long double>(x));
    const long double spiel = std::fabs(wurzel) * 4 * std::numeric_limits<long double>::epsilon();
    const long double abstand = std::fabs(w - wurzel);
    constexpr double Unendlich = std::numeric_limits<double>::infinity();
    // Only the two immediate neighbours are tried. If w is the nearest double, both neighbours lie
    // farther away, e.g. for x = 8 and w = 2 both nextafter values are farther from 2 than w is.
    for (double nachbar : {std::nextafter(w, -Unendlich), std::nextafter(w, Unendlich)}) {
        if (std::fabs(nachbar - wurzel) + spiel < abstand) {
            return false;
        }
    }
    return true;
}

// Fields that are inputs: always shown.
const std::vector<std::size_t> Eingabefelder = [] {
    std::vector<std::size_t> felder;
    for (const Reihe& r : Reihen) {
        felder.insert(felder.end(), r.eingaben.begin(), r.eingaben.end());
    }
    return felder;
}();
// Shown from the first species on: the band and the K the rows 2 and 3 compute with.
const std::vector<std::size_t> Referenzfelder = [] {
    std::vector<std::size_t> felder = {NW, P15, M15};
    for (const Zeile& z : Zeilen) {
        for (const Zeilenfeld& f : z.Felder()) {
            if (f.rolle == Rolle::Vorgabe) {
                felder.push_back(FeldIndex(f.glied));
            }
        }
    }
    return felder;
}();

// Consumes the fuzzer input front to back. Byte returns 0 once the input is exhausted, so an
// operation cut short still runs, with zero for each missing argument.
class Leser {
  public:
    Leser(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), rest_(groesse) {}
    bool leer() const { return rest_ == 0; }
    std::uint8_t Byte() {
        if (rest_ == 0) {
            return 0;
        }
        --rest_;
        return *daten_++;
    }
    // The length is clipped to what remains. The bytes are copied raw, so the text may hold NUL
    // bytes or invalid UTF-8.
    std::string Text(std::size_t laenge) {
        laenge = std::min(laenge, rest_);
        std::string text(reinterpret_cast<const char*>(daten_), laenge);
        daten_ += laenge;
        rest_ -= laenge;
        return text;
    }

  private:
    const std::uint8_t* daten_;
    std::size_t rest_;
};

// A snapshot of everything an operation could change: copies of all text fields with their
// visibility, the "?" flags, the window-level values and row 1's position. The checks compare the
// state after an operation against it.
struct Bild {
    std::array<Textfeld, Felder.size()> felder;
    std::array<bool, Fragen.size()> fragen;
    double normalWert, plus15, minus15, radikand, wurzel;
    std::optional<LageImBand> lage;
};

// Drives one HauptFormZustand and keeps what the checks need beyond the state itself: the current
// separator, whether and which species was chosen, row 1's exact K, and a log of all steps for
// failure reports.
class Pruefstand {
  public:
    // The state receives a callback that returns the current separator on each call. Because
    // trenner_ is declared before zustand_, it is initialised first; a later locale step changes
    // what the state reads without telling it.
    explicit Pruefstand(std::string_view trenner)
        : trenner_(trenner), zustand_([this] { return std::string(trenner_); }) {
        // The pointers point into this object's own zustand_, so a copy of a Pruefstand would
        // still point into the original's state.
        for (std::size_t i = 0; i < Felder.size(); ++i) {
            felder_[i] = &(zustand_.*Felder[i]);
        }
        for (std::size_t i = 0; i < Fragen.size(); ++i) {
            fragen_[i] = &(zustand_.*Fragen[i]);
        }
        zustand_.Load();
        // Load must leave no species selected and every row open with its "?" shown; this is
        // checked before the general invariants.
        if (zustand_.KfaktorAuswahl || !*fragen_[0] || !*fragen_[1] || !*fragen_[2]) {
            Fehler("after Load a species is selected or a row is answered");
        }
        PruefeImmer("Load");
    }

    void Schritt(Leser& leser) {
        // Every byte value selects an operation, and each argument is reduced modulo its range, so
        // every input is a valid program. For example, the operation byte 0x07 gives 7 % 6 = 1, a
        // type step.
        switch (leser.Byte() % 6) {
        case 0:
            Waehle(leser.Byte() % Fischarten.size());
            break;
        case 1: {
            // The field number wraps around the field count, and the text length is 0 to 47 bytes,
            // further clipped by the remaining input.
            const std::size_t feld = leser.Byte() % Feldnamen.size();
            const std::size_t laenge = leser.Byte() % 48;
            // The text goes into the field unchanged; what Go makes of it is checked when that row
            // is computed.
            Tippe(feld, leser.Text(laenge));
            break;
        }
        case 2:
            // The row byte selects rows 1 to 3 by its value modulo 3.
            Go(leser.Byte() % 3);
            break;
        case 3:
            Reset(leser.Byte() % 3);
            break;
        case 4:
            // Only the separator changes. Texts written with the old separator stay in the fields,
            // and later reads and writes use the new one.
            trenner_ = Dezimaltrenner[leser.Byte() % Dezimaltrenner.size()];
            protokoll_ += " locale " + Sichtbar(trenner_) + ";";
            PruefeImmer("locale switch");
            break;
        default: {
            // Activate is snapshotted first so that the check below can demand that it changes
            // nothing at all.
            const Bild vorher = Aufnahme();
            const std::string_view fokus = zustand_.Activate();
            protokoll_ += " Activate;";
            if (fokus != "Länge01") {
                Fehler("Activate does not ask for the focus in Länge01");
            }
            // Empty allowances: no field, label, value, root or position may change.
            PruefeUnveraendert(vorher, {}, {}, "Activate");
            PruefeImmer("Activate");
            break;
        }
        }
    }

  private:
    // The report holds the separator, the whole step log and a dump of every field and value, so a
    // failing input can be read back as its sequence of operations.
    [[noreturn]] void Fehler(const std::string& was) {
        Verletzt(was + "\n    separator " + Sichtbar(trenner_) + "\n    steps:" + protokoll_ +
                 "\n    state: " + Zustandstext());
    }

    // Field texts go through Sichtbar and the band values through Genau, so invisible or non-ASCII
    // bytes and the last digits of a double show in the report.
    std::string Zustandstext() const {
        std::string aus;
        for (std::size_t i = 0; i < Feldnamen.size(); ++i) {
            aus += "\n      " + std::string(Feldnamen[i]) + " " + Sichtbar(felder_[i]->text) +
                   (felder_[i]->sichtbar ? " shown" : " hidden");
        }
        for (std::size_t i = 0; i < Fragenamen.size(); ++i) {
            aus += "\n      " + std::string(Fragenamen[i]) + (*fragen_[i] ? " shown" : " hidden");
        }
        aus += "\n      NormalWert " + Genau(zustand_.NormalWert) + ", Plus15 " +
               Genau(zustand_.Plus15) + ", Minus15 " + Genau(zustand_.Minus15);
        return aus;
    }

    // The fields are copied by value, so later changes to the state do not reach the snapshot.
    Bild Aufnahme() const {
        Bild bild;
        for (std::size_t i = 0; i < felder_.size(); ++i) {
            bild.felder[i] = *felder_[i];
        }
        for (std::size_t i = 0; i < fragen_.size(); ++i) {
            bild.fragen[i] = *fragen_[i];
        }
        bild.normalWert = zustand_.NormalWert;
        bild.plus15 = zustand_.Plus15;
        bild.minus15 = zustand_.Minus15;
        bild.radikand = zustand_.Radikand;
        bild.wurzel = zustand_.Wurzel;
        bild.lage = zustand_.Lage01;
        return bild;
    }

    // Everything but the named fields and "?" label is as before; the window-level values too,
    // unless the operation chooses a species, row 3's root unless row 3 was answered, and row 1's
    // position unless the operation may move it.
    void PruefeUnveraendert(const Bild& vorher, const std::vector<std::size_t>& felderDuerfen,
                            std::optional<std::size_t> frageDarf, std::string_view operation,
                            bool werteDuerfen = false, bool wurzelDarf = false,
                            bool lageDarf = false) {
        for (std::size_t i = 0; i < felder_.size(); ++i) {
            // Fields the operation may change are skipped, and every other field must keep both
            // its text and its visibility.
            if (std::find(felderDuerfen.begin(), felderDuerfen.end(), i) != felderDuerfen.end()) {
                continue;
            }
            if (felder_[i]->text != vorher.felder[i].text ||
                felder_[i]->sichtbar != vorher.felder[i].sichtbar) {
                Fehler(std::string(operation) + " changed " + std::string(Feldnamen[i]) + " from " +
                       Sichtbar(vorher.felder[i].text) +
                       (vorher.felder[i].sichtbar ? " shown" : " hidden"));
            }
        }
        for (std::size_t i = 0; i < fragen_.size(); ++i) {
            // An empty frageDarf equals no index, so then every label is checked.
            if (frageDarf != i && *fragen_[i] != vorher.fragen[i]) {
                Fehler(std::string(operation) + " changed " + std::string(Fragenamen[i]));
            }
        }
        if (!werteDuerfen &&
            (zustand_.NormalWert != vorher.normalWert || zustand_.Plus15 != vorher.plus15 ||
             zustand_.Minus15 != vorher.minus15)) {
            Fehler(std::string(operation) + " changed NormalWert, Plus15 or Minus15");
        }
        // memcmp compares bit patterns. A NaN root that stayed the same NaN passes, while a change
        // from 0.0 to -0.0 counts as a change.
        if (!wurzelDarf && (std::memcmp(&zustand_.Radikand, &vorher.radikand, sizeof(double)) ||
                            std::memcmp(&zustand_.Wurzel, &vorher.wurzel, sizeof(double)))) {
            Fehler(std::string(operation) + " changed Radikand or Wurzel");
        }
        if (!lageDarf && zustand_.Lage01 != vorher.lage) {
            Fehler(std::string(operation) + " changed the position of row 1's K");
        }
    }

    // Invariants that hold after every step: the species list matches the table entry by entry,
    // all inputs are shown, each row is exactly open or answered, NormalWert is nonzero exactly
    // once a species has been chosen, and the band follows NormalWert.
    void PruefeImmer(std::string_view nach) {
        const std::string wo = " after " + std::string(nach);
        if (zustand_.Kfaktor.size() != Fischarten.size()) {
            Fehler("the species list has " + std::to_string(zustand_.Kfaktor.size()) + " entries" +
                   wo);
        }
        for (std::size_t i = 0; i < Fischarten.size(); ++i) {
            if (zustand_.Kfaktor[i] != Fischarten[i].name) {
                Fehler("species list entry " + std::to_string(i) + " is " +
                       Sichtbar(zustand_.Kfaktor[i]) + wo);
            }
        }
        for (std::size_t feld : Eingabefelder) {
            if (!felder_[feld]->sichtbar) {
                Fehler("input field " + std::string(Feldnamen[feld]) + " hidden" + wo);
            }
        }
        for (std::size_t z = 0; z < Reihen.size(); ++z) {
            // Open means "?" shown and result hidden; answered means the reverse. Equal flags mean
            // both or neither are shown, which is never allowed.
            if (*fragen_[z] == felder_[Reihen[z].ergebnis]->sichtbar) {
                Fehler("row " + std::to_string(z + 1) + " is neither open nor answered" + wo);
            }
        }

        const double k = zustand_.NormalWert;
        // NormalWert 0 is taken as "no species", so a species whose reference K were 0 would fail
        // this check.
        const bool gewaehlt = k != 0;
        if (gewaehlt != gewaehlt_) {
            Fehler("NormalWert " + Genau(k) + " after a species was " +
                   (gewaehlt_ ? "chosen" : "never chosen") + wo);
        }
        if (gewaehlt) {
            const bool ausTabelle =
                std::any_of(Fischarten.begin(), Fischarten.end(),
                            [k](const Fischart& f) { return f.referenzK == k; });
            if (!ausTabelle) {
                Fehler("NormalWert " + Genau(k) + " is no reference value" + wo);
            }
            // The comparison is exact, so the state must form the band with the same double
            // multiplications by 1.15 and 0.85.
            if (zustand_.Plus15 != k * 1.15 || zustand_.Minus15 != k * 0.85) {
                Fehler("Plus15/Minus15 do not belong to NormalWert" + wo);
            }
        } else if (zustand_.Plus15 != 0 || zustand_.Minus15 != 0) {
            Fehler("Plus15/Minus15 set before any species" + wo);
        }
        for (std::size_t feld : Referenzfelder) {
            // The band and the Vorgabe K fields are shown exactly when a species has been chosen.
            if (felder_[feld]->sichtbar != gewaehlt) {
                Fehler(std::string(Feldnamen[feld]) + (gewaehlt ? " hidden" : " shown") +
                       " with NormalWert " + Genau(k) + wo);
            }
        }
        // Row 1's position may exist only with a species chosen and row 1's K field shown.
        if (zustand_.Lage01 && (!gewaehlt || !felder_[K1]->sichtbar)) {
            Fehler("a position of row 1's K without a species or without a K shown" + wo);
        }
    }

    // The position must be there, for the exact K of row 1's last answer while its field shows
    // that answer, else for the K the field shows, unless that text is no number. The sentence is
    // checked against a long-double deviation, away from the edges where rounding decides.
    void PruefeLage(const std::string& operation) {
        // The exact quotient from row 1's last answer is used only while the field still shows the
        // text written then. Once other text is typed there, the position is judged by the K that
        // text reads as, or by none if it does not read as a number.
        const std::optional<long double> k =
            exakt01_ && exakt01_->first == felder_[K1]->text
                ? std::optional(exakt01_->second)
                : std::optional<long double>(TextAlsZahl(felder_[K1]->text, trenner_));
        if (!k) {
            if (zustand_.Lage01) {
                Fehler(operation + " gave a position for the unreadable K " +
                       Sichtbar(felder_[K1]->text));
            }
            return;
        }
        if (!zustand_.Lage01) {
            Fehler(operation + " gave no position for K " + Sichtbar(felder_[K1]->text));
        }
        const LageImBand& lage = *zustand_.Lage01;
        const long double n = zustand_.NormalWert;
        // The deviation in percent from the species' mean. For example, K 1.15 against NormalWert
        // 1.0 gives p = 15. NormalWert is nonzero here, since a position demands a species.
        const long double p = (*k - n) / n * 100;
        const long double betrag = std::fabs(p);
        const std::string was =
            operation + ": " + Sichtbar(lage.satz) + " for K " + Genau(static_cast<double>(*k));
        // Within Spiel of a boundary, such as 15 % exactly, either verdict is accepted.
        constexpr long double Spiel = 1e-9L;

        if ((betrag < 15 - Spiel && !lage.imBand) || (betrag > 15 + Spiel && lage.imBand)) {
            Fehler(was + " is wrong about the band");
        }
        // An infinite percentage is accepted only when the true deviation lies beyond the double
        // range; otherwise it must match p to twelve digits plus Spiel.
        if (std::isinf(lage.prozent) ? betrag <= Groesste
                                     : std::fabs(lage.prozent - p) > betrag * 1e-12L + Spiel) {
            Fehler(was + " has the percentage " + Genau(lage.prozent));
        }
        // The K leads the sentence with five significant digits or more, its minus the
        // typographic one.
        const std::size_t liegt = lage.satz.find(" liegt ");
        std::string kText = lage.satz.substr(0, liegt);
        // The typographic minus is replaced by the ASCII one so that TextAlsZahl can read the
        // named K.
        if (kText.starts_with(Minuszeichen)) {
            kText.replace(0, Minuszeichen.size(), AsciiMinus);
        }
        const std::optional<double> kGenannt = TextAlsZahl(kText, trenner_);
        // A relative difference of 1e-4 is what five significant digits can keep, so a K that is
        // written shorter or is wrong fails here.
        if (liegt == std::string::npos || !kGenannt ||
            std::fabs(*kGenannt - *k) > std::fabs(*k) * 1e-4L) {
            Fehler(was + " does not name K");
            return;
        }
        const std::string anfang = lage.satz.substr(0, liegt) + " liegt ";
        // The sentence's tail is fixed: the species name, the mean written as the program writes
        // numbers with the current separator, the verdict, and a no-break space before the percent
        // sign.
        const std::string ende = " für " + std::string(Fischarten[art_].name) + " (" +
                                 ZahlAlsText(zustand_.NormalWert, trenner_) + "), " +
                                 (lage.imBand ? "innerhalb" : "außerhalb") + " von ±15\u00A0%.";
        // The size test keeps the substr below from running past the start when anfang and ende
        // overlap in a short sentence.
        if (!lage.satz.ends_with(ende) || lage.satz.size() < anfang.size() + ende.size()) {
            Fehler(was + " does not end with " + Sichtbar(ende));
        }
        std::string_view mitte(lage.satz);
        mitte = mitte.substr(anfang.size(), mitte.size() - anfang.size() - ende.size());
        // "Exactly on the mean" is accepted only for a deviation within Spiel of zero.
        if (mitte == "genau auf dem Mittelwert") {
            if (betrag > Spiel) {
                Fehler(was + " is not on the mean");
            }
            return;
        }
        // The direction follows the sign of p, with a no-break space before the percent sign.
        const std::string_view richtung =
            p > 0 ? "\u00A0% über dem Mittelwert" : "\u00A0% unter dem Mittelwert";
        if (!mitte.ends_with(richtung)) {
            Fehler(was + " points the wrong way");
        }
        const std::string_view zahl = mitte.substr(0, mitte.size() - richtung.size());
        // A deviation that rounds to 0 must be written as "less than 1" and not as 0; the phrase
        // is accepted up to half a percent.
        if (zahl == "weniger als 1") {
            if (betrag > 0.5L + Spiel) {
                Fehler(was + " is more than half a percent away");
            }
            return;
        }
        // This phrase covers a deviation outside the band whose rounded figure would still be 15.
        // For example, p = 15.3 is outside the band but rounds to 15, so it is written as "more
        // than 15".
        if (zahl == "mehr als 15") {
            if (lage.imBand || betrag > 15.5L + Spiel) {
                Fehler(was + " is no \"mehr als 15 %\"");
            }
            return;
        }
        // Figures at or beyond the cap are replaced by this phrase, which is accepted only once
        // the deviation rounds past the cap.
        if (zahl == "mehr als " + std::to_string(LageGrenzeProzent)) {
            if (betrag < LageGrenzeProzent + 0.5L - Spiel) {
                Fehler(was + " is no \"mehr als " + std::to_string(LageGrenzeProzent) + " %\"");
            }
            return;
        }
        // Read in long double: a percentage may lie beyond the range of double.
        std::string text;
        // The separator may be several bytes long, as U+066B is, so every occurrence becomes '.'
        // and i skips its remaining bytes. This lets strtold read the number in the C locale.
        for (std::size_t i = 0; i < zahl.size(); ++i) {
            if (zahl.substr(i).starts_with(trenner_)) {
                text += '.';
                i += trenner_.size() - 1;
            } else {
                text += zahl[i];
            }
        }
        char* rest = nullptr;
        // strtold also accepts leading spaces, signs, hexadecimal, inf and nan. Requiring a
        // leading digit and a parse that ends exactly at the end of the text rejects all of these.
        const long double prozent = std::strtold(text.c_str(), &rest);
        if (text.empty() || text[0] < '0' || text[0] > '9' || rest != text.c_str() + text.size()) {
            Fehler(was + " has no percentage");
        }
        // The written figure may differ from the deviation by half a percent for rounding, plus a
        // relative 1e-12 for very large values.
        if (std::fabs(prozent - betrag) > 0.5L + betrag * 1e-12L + Spiel) {
            Fehler(was + " rounds " + Genau(static_cast<double>(p)) + " wrongly");
        }
        if (prozent > LageGrenzeProzent) {
            Fehler(was + " writes a figure beyond " + std::to_string(LageGrenzeProzent) + " %");
        }
        // A written 0 should have been "less than 1", and a figure up to 15 contradicts an
        // "outside" verdict; 15 itself outside the band is handled by the phrase above.
        if (prozent == 0 || (prozent <= 15 && !lage.imBand)) {
            Fehler(was + " gives a whole number that contradicts the verdict");
        }
    }

    // Selects the species by its name, as the list would, then checks the list selection,
    // NormalWert, the five displays written in the current separator, and that nothing outside the
    // species' fields changed.
    void Waehle(std::size_t art) {
        const Bild vorher = Aufnahme();
        const std::string operation = "species " + std::string(Fischarten[art].name);
        protokoll_ += " " + operation + ";";
        zustand_.WaehleFischart(Fischarten[art].name);
        // Set before any check, so that PruefeImmer already expects a species. It is never reset.
        gewaehlt_ = true;
        art_ = art;

        if (zustand_.KfaktorAuswahl != art) {
            Fehler(operation + " did not select list entry " + std::to_string(art));
        }
        const double k = Fischarten[art].referenzK;
        if (zustand_.NormalWert != k) {
            Fehler(operation + " set NormalWert " + Genau(zustand_.NormalWert));
        }
        const std::array<std::pair<std::size_t, double>, 5> anzeigen = {
            {{NW, k}, {P15, k * 1.15}, {M15, k * 0.85}, {K2, k}, {K3, k}}};
        for (auto [feld, wert] : anzeigen) {
            const std::string soll = ZahlAlsText(wert, trenner_);
            if (felder_[feld]->text != soll) {
                Fehler(operation + " shows " + Sichtbar(felder_[feld]->text) + " in " +
                       std::string(Feldnamen[feld]) + ", not " + Sichtbar(soll));
            }
        }
        // The reference fields, the window values and row 1's position may change; row 3's
        // Radikand and Wurzel may not.
        PruefeUnveraendert(vorher, Referenzfelder, {}, operation, true, false, true);
        // A species change recomputes an existing position against the new mean but must never
        // create one.
        if (vorher.lage) {
            PruefeLage(operation);
        } else if (zustand_.Lage01) {
            Fehler(operation + " brought back a position of row 1's K");
        }
        PruefeImmer(operation);
    }

    // Typing changes no visibility, so only the invariants are checked. exakt01_ is kept;
    // PruefeLage stops using it once the K text differs from the stored one.
    void Tippe(std::size_t feld, std::string text) {
        protokoll_ += " type " + Sichtbar(text) + " into " + std::string(Feldnamen[feld]) + ";";
        felder_[feld]->text = std::move(text);
        PruefeImmer("typing");
    }

    void Go(std::size_t z) {
        const Reihe& zeile = Reihen[z];
        const Bild vorher = Aufnahme();
        const std::string operation = "Go0" + std::to_string(z + 1);
        protokoll_ += " " + operation + ";";

        std::optional<Meldung> meldung;
        try {
            // Rows are numbered from 1 in the state. Any exception counts as a failure, since
            // Fehler does not return.
            meldung = zustand_.RechneZeile(static_cast<int>(z + 1));
        } catch (const std::exception& e) {
            Fehler(operation + " threw: " + e.what());
        } catch (...) {
            Fehler(operation + " threw");
        }

        // Each input must end up as the program's own rendering of the leading number its text
        // held before Go.
        for (std::size_t feld : zeile.eingaben) {
            const std::string soll =
                ZahlAlsText(FuehrendeZahl(vorher.felder[feld].text, trenner_), trenner_);
            if (felder_[feld]->text != soll) {
                Fehler(operation + " cleaned up " + std::string(Feldnamen[feld]) + " " +
                       Sichtbar(vorher.felder[feld].text) + " to " + Sichtbar(felder_[feld]->text) +
                       ", not " + Sichtbar(soll));
            }
        }
        std::vector<std::size_t> duerfen = zeile.eingaben;
        duerfen.push_back(zeile.ergebnis);
        // The row's inputs, result and label may change, the root only on a successful row 3, and
        // the position only for row 1.
        PruefeUnveraendert(vorher, duerfen, z, operation, false, z == 2 && !meldung, z == 0);
        if (z == 0 && meldung && zustand_.Lage01) {
            Fehler(operation + " with a message kept the position of row 1's K");
        }
        // The exact K is formed in long double from the cleaned inputs and paired with the text
        // now shown, so that later position checks compare against the unrounded quotient.
        if (z == 0 && !meldung) {
            const long double l = Wert(L1);
            exakt01_ = {felder_[K1]->text, Wert(G1) * 100.0L / (l * l * l)};
            PruefeLage(operation);
        }

        const Textfeld& ergebnis = *felder_[zeile.ergebnis];
        const std::string ergebnisName(Feldnamen[zeile.ergebnis]);
        // Erwarte reads the fields after Go has cleaned them, so its inputs are the numbers the
        // state computed with.
        const Erwartung erwartet = Erwarte(z);
        if (meldung) {
            protokoll_ += " -> " + Sichtbar(meldung->text) + ";";
            if (std::find(texte::AlleMeldungen.begin(), texte::AlleMeldungen.end(),
                          meldung->text) == texte::AlleMeldungen.end()) {
                Fehler(operation + " answered " + Sichtbar(meldung->text));
            }
            // When a result was expected, the only message tolerated is the "no computation" one,
            // and only when Rechnung allowed it.
            const bool richtig =
                erwartet.meldung.empty()
                    ? erwartet.keineBerechnung && meldung->text == texte::MeldungKeineBerechnung
                    : meldung->text == erwartet.meldung;
            if (!richtig) {
                Fehler(operation + " answered " + Sichtbar(meldung->text) + ", expected " +
                       (erwartet.meldung.empty() ? std::string("a result")
                                                 : Sichtbar(erwartet.meldung)));
            }
            // A message must leave the row exactly as it was: result text, result visibility and
            // "?" label alike.
            if (ergebnis.text != vorher.felder[zeile.ergebnis].text ||
                ergebnis.sichtbar != vorher.felder[zeile.ergebnis].sichtbar ||
                *fragen_[z] != vorher.fragen[z]) {
                Fehler(operation + " with a message changed the row's result from " +
                       Sichtbar(vorher.felder[zeile.ergebnis].text) +
                       (vorher.felder[zeile.ergebnis].sichtbar ? " shown" : " hidden"));
            }
        } else {
            // Success without a message requires that no message was due and that a result is
            // allowed.
            if (!erwartet.meldung.empty() || !erwartet.erfolg) {
                Fehler(operation + " answered without a message, expected " +
                       Sichtbar(erwartet.meldung.empty() ? texte::MeldungKeineBerechnung
                                                         : erwartet.meldung));
            }
            if (*fragen_[z] || !ergebnis.sichtbar) {
                Fehler(operation + " succeeded but the row is not answered");
            }
            const std::optional<double> wert = TextAlsZahl(ergebnis.text, trenner_);
            if (!wert || !std::isfinite(*wert)) {
                Fehler(operation + " wrote " + Sichtbar(ergebnis.text) + " into " + ergebnisName +
                       ", which does not read back as a finite number");
            }
            // The result must read back as a finite number and be written exactly as ZahlAlsText
            // writes that number.
            if (ZahlAlsText(*wert, trenner_) != ergebnis.text) {
                Fehler(operation + " wrote " + Sichtbar(ergebnis.text) + " into " + ergebnisName +
                       ", which is not how the program writes " + Genau(*wert));
            }
            if (z > 0 && *wert != std::floor(*wert)) {
                Fehler(operation + " wrote " + Sichtbar(ergebnis.text) + " into " + ergebnisName +
                       ", which is no whole number");
            }
            // Relative for large values, absolute for the cut-down step of tiny ones.
            const long double spiel =
                std::fabs(erwartet.referenz) * 1e-12L + erwartet.stufe * 1e-9L;
            // The result may lie up to stufe below the reference, but never above it. For example,
            // row 2 with reference 123.7 and stufe 1 accepts 123, and row 1 with reference 1.2345
            // and stufe 0.01 accepts 1.23.
            if (erwartet.genau && (*wert > erwartet.referenz + spiel ||
                                   *wert < erwartet.referenz - erwartet.stufe - spiel)) {
                Fehler(operation + " wrote " + Sichtbar(ergebnis.text) + " into " + ergebnisName +
                       ", but the value is " + Genau(static_cast<double>(erwartet.referenz)));
            }
            if (z == 2 && !NaechsteWurzel(zustand_.Wurzel, zustand_.Radikand)) {
                Fehler(operation + " kept Wurzel " + Genau(zustand_.Wurzel) +
                       ", not the double nearest to the cube root of Radikand " +
                       Genau(zustand_.Radikand));
            }
            // Below the normal range a double keeps only a few digits: each of the two roundings
            // of weight * 100 / K may be off by half a step of the smallest subnormal, the first
            // one grown by the division.
            const long double radikandSpiel =
                std::fabs(zustand_.Radikand) * 1e-12L +
                8 * static_cast<long double>(std::numeric_limits<double>::denorm_min());
            // Only for an exact case: Radikand must equal the cube of the reference root, which is
            // weight * 100 / K, within the tolerance above.
            if (z == 2 && erwartet.genau &&
                std::fabs(zustand_.Radikand - erwartet.referenz * erwartet.referenz *
                                                  erwartet.referenz) > radikandSpiel) {
                Fehler(operation + " kept Radikand " + Genau(zustand_.Radikand));
            }
        }
        PruefeImmer(operation);
    }

    double Wert(std::size_t feld) const {
        // Unreadable text counts as 0, which Erwarte then treats like an empty input and answers
        // with the length or weight message.
        return TextAlsZahl(felder_[feld]->text, trenner_).value_or(0.0);
    }

    // Read from the fields as Go left them (inputs cleaned up).
    Erwartung Erwarte(std::size_t z) const {
        Erwartung e;
        // Without a species, every row must answer with the species message, before any field is
        // looked at.
        if (!gewaehlt_) {
            e.meldung = texte::MeldungFischart;
            return e;
        }
        const long double k = zustand_.NormalWert;
        switch (z) {
        case 0: {
            const long double l = Wert(L1), w = Wert(G1);
            // Row 1 tests length before weight. A negative length is not a message case, and its
            // negative cube goes through Rechnung like any other value.
            if (l == 0) {
                e.meldung = texte::MeldungLaenge;
            } else if (w == 0) {
                e.meldung = texte::MeldungGewicht;
            } else {
                const long double a = w * 100, b = l * l * l;
                e.referenz = a / b;
                e.stufe = 0.01L;
                // A cube below 1e-330 becomes 0 in double, well under the smallest subnormal of
                // about 4.9e-324, so only the message is allowed.
                Rechnung(e, {a, b, e.referenz}, std::fabs(b) < 1e-330L);
                // Between 1e-330 and 1e-300 either answer is allowed and no exactness is demanded.
                if (std::fabs(b) < 1e-300L) {
                    // A cube in the subnormal range loses digits in double.
                    e.genau = false;
                    e.keineBerechnung = true;
                }
            }
            break;
        }
        case 1: {
            const long double l = Wert(L2);
            if (l == 0) {
                e.meldung = texte::MeldungLaenge;
            } else if (Wert(K2) == 0) {
                e.meldung = texte::MeldungFischartZeile2;
            } else {
                const long double p = l * l * l;
                e.referenz = k * p / 100;
                e.stufe = 1;
                Rechnung(e, {p, k * p}, false);
            }
            break;
        }
        default: {
            const long double w = Wert(G3);
            if (w == 0) {
                e.meldung = texte::MeldungGewicht;
            } else if (Wert(K3) == 0) {
                e.meldung = texte::MeldungFischart;
            } else if (w < 0) {
                e.keineBerechnung = true;
            } else {
                // The radicand is divided by NormalWert, not by the text in K3. The result is the
                // cube root, which may be cut down by up to one whole.
                const long double radikand = w * 100 / k;
                e.referenz = std::cbrt(radikand);
                e.stufe = 1;
                Rechnung(e, {w * 100, radikand}, false);
            }
            break;
        }
        }
        return e;
    }

    // Empties the row, then demands that every field in geleert is empty, the row is open, and
    // nothing else changed. For row 1 the position must also be gone.
    void Reset(std::size_t z) {
        const Reihe& zeile = Reihen[z];
        const Bild vorher = Aufnahme();
        const std::string operation = "Reset0" + std::to_string(z + 1);
        protokoll_ += " " + operation + ";";
        zustand_.LeereZeile(static_cast<int>(z + 1));

        for (std::size_t feld : zeile.geleert) {
            if (!felder_[feld]->text.empty()) {
                Fehler(operation + " left " + Sichtbar(felder_[feld]->text) + " in " +
                       std::string(Feldnamen[feld]));
            }
        }
        if (!*fragen_[z] || felder_[zeile.ergebnis]->sichtbar) {
            Fehler(operation + " did not open the row");
        }
        PruefeUnveraendert(vorher, zeile.geleert, z, operation, false, false, z == 0);
        if (z == 0 && zustand_.Lage01) {
            Fehler(operation + " kept the position of row 1's K");
        }
        PruefeImmer(operation);
    }

    // Views an entry of Dezimaltrenner. It is declared before zustand_ so that it is set before
    // the state's callback can read it.
    std::string_view trenner_;
    HauptFormZustand zustand_;
    // Index i points to the field that Felder[i] names in zustand_.
    std::array<Textfeld*, Felder.size()> felder_{};
    std::array<bool*, Fragen.size()> fragen_{};
    bool gewaehlt_ = false;
    std::size_t art_ = 0; // the species chosen last
    // Row 1's last answer: the K text it showed and the exact K it was cut from.
    std::optional<std::pair<std::string, long double>> exakt01_;
    // Each step appends its own entry, and Go appends the message it got, so a failure report
    // replays the whole input.
    std::string protokoll_;
};

} // namespace

// An empty input is skipped. Otherwise the first byte picks the starting separator, and each step
// consumes at least its operation byte, so the loop ends when the input runs out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Leser leser(daten, groesse);
    if (leser.leer()) {
        return 0;
    }
    // The first byte is the separator the program starts with.
    Pruefstand stand(Dezimaltrenner[leser.Byte() % Dezimaltrenner.size()]);
    while (!leser.leer()) {
        stand.Schritt(leser);
    }
    return 0;
}
