// Turns the rows of the window tables into Qt widgets: baueSteuerelement() makes one control,
// placed, coloured and named as its row says. Sizes are fixed pixel sizes at 96 dpi, so a window
// looks the same on every screen.
#pragma once

#include "fenster/Fenstertabelle.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace taxelwert::ui {

constexpr QRect twips(const Twips& t) {
    return {t.links / TwipsJePixel, t.oben / TwipsJePixel, t.breite / TwipsJePixel,
            t.hoehe / TwipsJePixel};
}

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

// "MS Sans Serif" replaced by Liberation Sans (metric-compatible with Arial), at the point size
// converted to pixels at 96 dpi.
QFont schrift(Schrift art);

// The desktop's decimal separator, with which the core writes and reads numbers.
std::string dezimaltrenner();

inline QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The core's texts one after the other, trenner between them.
inline QString verbunden(const std::vector<std::string>& texte, QChar trenner) {
    QStringList teile;
    for (const std::string& t : texte)
        teile << qtext(t);
    return teile.join(trenner);
}

// Creates the control as a child of fenster, placed, coloured and named as the row says.
QWidget* baueSteuerelement(const Steuerelement& element, QWidget* fenster);

// Gives w the name, title, font, background and size of the window the table describes; its
// controls are left to the caller, who binds them.
void richteFensterEin(QWidget* w, const Fenster& fenster);

} // namespace taxelwert::ui
