// The windows are described as tables of controls placed in twips, with colours in the classic
// &H00BBGGRR& notation; baueSteuerelement() turns one row into a Qt widget. Sizes are fixed pixel
// sizes at 96 dpi, so a window looks the same on every screen.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string_view>

class QWidget;

namespace taxelwert::ui {

inline constexpr int TwipsJePixel = 15;

constexpr QRect twips(int links, int oben, int breite, int hoehe) {
    return {links / TwipsJePixel, oben / TwipsJePixel, breite / TwipsJePixel, hoehe / TwipsJePixel};
}

// &H00BBGGRR&; &H800000nn& names desktop colour nn.
using Farbe = std::uint32_t;
inline constexpr Farbe Weiss = 0x00FFFFFF;
inline constexpr Farbe Schwarz = 0x00000000;
inline constexpr Farbe Ergebnisfarbe = 0x000040C0;
// Desktop colour 9, the caption text: white in the usual schemes, and always white here, so that
// it pairs with a fixed text colour like any fixed background.
inline constexpr Farbe Beschriftungstextfarbe = 0x80000009;
// No colour of its own: the control keeps the desktop's.
inline constexpr Farbe Desktopfarbe = 0xFFFFFFFF;

QColor alsFarbe(Farbe farbe);

// Gives w its text and background colours. A fixed colour on one side fixes the other as well,
// to black or white, whichever reads better: a text colour from the desktop on a fixed
// background, or the reverse, turns unreadable under some colour scheme. With Desktopfarbe on
// both sides w keeps the desktop's pair.
void faerbe(QWidget* w, Farbe vorne, Farbe hinten);

// Chosen list entries and selected text in the desktop's highlight colours where they read well:
// the highlight stands out from the list, with or without the focus, and its text from the
// highlight. Otherwise the highlight keeps its hue at another lightness, with black or white
// text. To be called again when the desktop's colours change.
void lesbareAuswahl(QWidget* fenster);

// Schmal is the default font drawn narrower, for a caption that would fill its button.
enum class Schrift { Standard, Schmal, Gross, Titel };

// "MS Sans Serif" replaced by Liberation Sans (metric-compatible with Arial), at the point size
// converted to pixels at 96 dpi.
QFont schrift(Schrift art);

// Marke: the marker of row 1's K under the colour scale; its row gives the scale's span, along
// which the marker places itself.
enum class Art { Beschriftung, Textfeld, Liste, Knopf, Bild, Marke };

enum Merkmal : unsigned {
    KeinRahmen = 1u << 0,
    Rechtsbuendig = 1u << 1,
    Zentriert = 1u << 2,
    Umbruch = 1u << 3,
    AnfangsVersteckt = 1u << 4,
};

struct Steuerelement {
    std::string_view name;
    Art art;
    std::string_view text;          // caption, or the resource path of a picture
    int links, oben, breite, hoehe; // twips
    Schrift schrift;
    Farbe vorne, hinten;
    unsigned merkmale;
    // What a screen reader calls the control. Empty for a label: it reads the text shown, as a
    // sighted user does; only a lone "?" needs a name that says what it stands for.
    std::string_view zugaenglicherName;
    // What a screen reader adds on request, such as the role a label plays.
    std::string_view beschreibung;
};

inline QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Creates the control as a child of fenster, placed, coloured and named as the row says.
QWidget* baueSteuerelement(const Steuerelement& element, QWidget* fenster);

// The one-line notice of every window.
inline constexpr std::string_view Versionshinweis = "Taxelwert-Kalkulator, Version 1.00";

} // namespace taxelwert::ui
