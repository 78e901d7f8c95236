// The window tables: which state member each control shows, what each button runs, and the
// terms as the setup prints them.
#include "fenster/Fenstertabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace taxelwert {
namespace {

// The member a control of the main window is bound to, nullptr for a name that is no text box
// or no "?" label there.
template <typename T>
T* Gebunden(HauptFormZustand& z, std::string_view name, T HauptFormZustand::*Steuerelement::*art) {
    // Finde looks the name up in the main window's control table; e->*art then picks that
    // control's member pointer of the kind asked for, and z.*(…) turns it into the address of that
    // member inside this state.
    const Steuerelement* e = fenstertabelle::Finde(HauptFormElemente, name);
    // A control that is found but has no binding of this kind holds a null member pointer, so it
    // gives nullptr just like a name the table lacks.
    return e && e->*art ? &(z.*(e->*art)) : nullptr;
}

TEST(Fenstertabelle, ControlsByName) {
    // Only the addresses of members are compared here, so the state is built without a separator
    // source.
    HauptFormZustand z(nullptr);
    // Names must match exactly: an ASCII spelling, a lower-case first letter, a name without its
    // row number, a "?" label and the empty name each have no text box.
    const std::pair<std::string_view, Textfeld*> felder[] = {
        {"Länge01", &z.Länge01},
        {"Gewicht01", &z.Gewicht01},
        {"Kfaktor01", &z.Kfaktor01},
        {"Länge02", &z.Länge02},
        {"Gewicht02", &z.Gewicht02},
        {"Kfaktor02", &z.Kfaktor02},
        {"Länge03", &z.Länge03},
        {"Gewicht03", &z.Gewicht03},
        {"Kfaktor03", &z.Kfaktor03},
        {"txtNormalWert", &z.txtNormalWert},
        {"txtPlus15", &z.txtPlus15},
        {"txtMinus15", &z.txtMinus15},
        {"Laenge01", nullptr},
        {"länge01", nullptr},
        {"Kfaktor", nullptr},
        {"Fragezeichen01", nullptr},
        {"", nullptr},
    };
    for (const auto& [name, feld] : felder) {
        EXPECT_EQ(Gebunden(z, name, &Steuerelement::feld), feld) << name;
    }
    // The "?" labels bind through their own member; a fourth row's label and a text box's name
    // give nullptr.
    const std::pair<std::string_view, bool*> fragezeichen[] = {
        {"Fragezeichen01", &z.Fragezeichen01},
        {"Fragezeichen02", &z.Fragezeichen02},
        {"Fragezeichen03", &z.Fragezeichen03},
        {"Fragezeichen04", nullptr},
        {"Länge01", nullptr},
    };
    for (const auto& [name, flag] : fragezeichen) {
        EXPECT_EQ(Gebunden(z, name, &Steuerelement::fragezeichen), flag) << name;
    }
    // The marker shows row 1's place on the band, whose sentence also describes row 1's K.
    EXPECT_EQ(Gebunden(z, "Lage01", &Steuerelement::lage), &z.Lage01);
    // A picture control has no band position bound, so only the marker label counts.
    EXPECT_EQ(Gebunden(z, "Picture2", &Steuerelement::lage), nullptr);
    // MarkeZu works the other way, from a state member to the control marking it: only row 1's K
    // field has one.
    const std::pair<Textfeld HauptFormZustand::*, const char*> marken[] = {
        {&HauptFormZustand::Kfaktor01, "Lage01"},
        {&HauptFormZustand::Kfaktor02, nullptr},
        {&HauptFormZustand::Gewicht01, nullptr},
        {&HauptFormZustand::txtNormalWert, nullptr},
    };
    for (const auto& [glied, marke] : marken) {
        const Steuerelement* e = fenstertabelle::MarkeZu(glied);
        // "(keine)" stands for no control on both sides, so a missing marker and a wrong one print
        // different texts when the check fails.
        EXPECT_EQ(e ? e->name : std::string_view("(keine)"), marke ? marke : "(keine)");
    }
}

TEST(Fenstertabelle, ButtonsRunTheirOperation) {
    struct Fall {
        const Fenster& fenster;
        std::string_view name;
        Handlung handlung;
        int zeile;
    };
    // Row buttons carry their row 1 to 3; window-wide buttons and controls that are not buttons
    // carry row 0, and the latter Handlung::Keine.
    const Fall faelle[] = {
        {HauptFormFenster, "Go01", Handlung::Rechne, 1},
        {HauptFormFenster, "Go02", Handlung::Rechne, 2},
        {HauptFormFenster, "Go03", Handlung::Rechne, 3},
        {HauptFormFenster, "Reset01", Handlung::Leere, 1},
        {HauptFormFenster, "Reset02", Handlung::Leere, 2},
        {HauptFormFenster, "Reset03", Handlung::Leere, 3},
        {HauptFormFenster, "Info", Handlung::Info, 0},
        {HauptFormFenster, "Bedingungen", Handlung::Bedingungen, 0},
        {HauptFormFenster, "Stichprobe", Handlung::Stichprobe, 0},
        {HauptFormFenster, "Beenden", Handlung::Beenden, 0},
        {HauptFormFenster, "Länge01", Handlung::Keine, 0},
        {HauptFormFenster, "Fragezeichen01", Handlung::Keine, 0},
        {InfoFenster, "Ende", Handlung::Schliessen, 0},
        {InfoFenster, "Label1", Handlung::Keine, 0},
        {BedingungenFenster, "Ende", Handlung::Schliessen, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.fenster.name) + " " + std::string(f.name));
        const Steuerelement* e = fenstertabelle::Finde(f.fenster.elemente, f.name);
        // Stops this case before e is dereferenced when the table lacks the name.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->handlung, f.handlung);
        EXPECT_EQ(e->zeile, f.zeile);
    }
}

// What the setup shows as the licence is what the terms window shows, label by label.
TEST(Fenstertabelle, TermsInReadingOrder) {
    std::vector<std::string_view> fenster;
    // The element table's order is taken as reading order; only the version note is left out,
    // since the terms list does not hold it.
    for (const Steuerelement& e : BedingungenFenster.elemente) {
        if (e.art == Art::Beschriftung && e.text != texte::Versionshinweis) {
            fenster.push_back(e.text);
        }
    }
    // The terms list is the same one the setup's licence writer joins, so this checks that the
    // window and the setup agree.
    EXPECT_EQ(fenster,
              std::vector<std::string_view>(texte::Bedingungen.begin(), texte::Bedingungen.end()));
    // Pinning both ends fails the test if the list is empty or loses its heading or its last line.
    EXPECT_EQ(texte::Bedingungen.front(), "Nutzungsbedingungen, Haftung:");
    EXPECT_EQ(texte::Bedingungen.back(), "Max Mustermann, Musterstraße 1, 12345 Musterstadt");
}

} // namespace
} // namespace taxelwert
