#include "Steuerelemente.h"

#include "LageMarke.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace taxelwert::ui {

QColor alsFarbe(Farbe farbe) {
    if (farbe == Beschriftungstextfarbe)
        farbe = Weiss;
    return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                  static_cast<int>((farbe >> 16) & 0xFF));
}

namespace {

// WCAG 2 contrast ratio, 1 to 21; 4.5 is the least for text.
double kontrast(const QColor& a, const QColor& b) {
    const auto leuchtdichte = [](const QColor& farbe) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(farbe.redF()) + 0.7152 * linear(farbe.greenF()) +
               0.0722 * linear(farbe.blueF());
    };
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every colour reaches at least 4.58 : 1 against black or white.
QColor lesbarAuf(const QColor& hinten) {
    const QColor schwarz(Qt::black);
    const QColor weiss(Qt::white);
    return kontrast(schwarz, hinten) >= kontrast(weiss, hinten) ? schwarz : weiss;
}

constexpr double MindestKontrast = 4.5;

int pixelBei96Dpi(double punkte) {
    return static_cast<int>(std::lround(punkte * 96.0 / 72.0));
}

// A focused button is pressed by Enter as well as by the space bar, as desktop users know it.
// Qt's own way to that, auto-default buttons, would also make it the window's default button.
class Knopf : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

// A picture that a keyboard user reaches by Tab, so that a screen reader announces what it
// shows; a click does not move the caret there. It reacts to no key, and a frame in its own
// foreground colour shows that it has the focus.
class Bild : public QLabel {
  public:
    explicit Bild(QWidget* fenster) : QLabel(fenster) { setFocusPolicy(Qt::TabFocus); }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!hasFocus())
            return;
        QPainter maler(this);
        QPen stift(palette().color(foregroundRole()), 2);
        stift.setJoinStyle(Qt::MiterJoin);
        maler.setPen(stift);
        maler.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

Qt::Alignment waagerecht(unsigned merkmale) {
    if (merkmale & Rechtsbuendig)
        return Qt::AlignRight;
    if (merkmale & Zentriert)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

} // namespace

void faerbe(QWidget* w, Farbe vorne, Farbe hinten) {
    if (vorne == Desktopfarbe && hinten == Desktopfarbe)
        return;
    const QColor v = vorne != Desktopfarbe ? alsFarbe(vorne) : lesbarAuf(alsFarbe(hinten));
    const QColor h = hinten != Desktopfarbe ? alsFarbe(hinten) : lesbarAuf(alsFarbe(vorne));
    QPalette p = w->palette();
    p.setColor(w->foregroundRole(), v);
    p.setColor(w->backgroundRole(), h);
    w->setPalette(p);
    // A text box paints its own background; a label or window needs Qt to fill it.
    if (hinten != Desktopfarbe)
        w->setAutoFillBackground(true);
}

void lesbareAuswahl(QWidget* fenster) {
    const QPalette desktop = QApplication::palette(fenster);
    QPalette p = fenster->palette();
    for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor hinten = desktop.color(gruppe, QPalette::Highlight);
        QColor vorne = desktop.color(gruppe, QPalette::HighlightedText);
        if (kontrast(vorne, hinten) < MindestKontrast)
            vorne = lesbarAuf(hinten);
        p.setColor(gruppe, QPalette::HighlightedText, vorne);
    }
    // Left alone while the desktop's own pair reads well, so it follows the desktop unaided.
    if (p != fenster->palette())
        fenster->setPalette(p);
}

QFont schrift(Schrift art) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Glyph widths as the face designs them, not widened to whole pixels by horizontal
    // hinting, so a text takes the same room on every platform and fits the fixed boxes alike.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    switch (art) {
    case Schrift::Standard:
        // 7.5 pt rather than the classic dialog font's 8 pt: at 8 pt Liberation Sans is wider
        // than the old bitmap face, and the longer captions would overflow their boxes.
        f.setPixelSize(pixelBei96Dpi(7.5));
        break;
    case Schrift::Schmal:
        // "Fenster schließen" is 79 pixels wide at full width, as wide as the inside of its
        // 81-pixel button, and touched the frame; at 88 % it has room on both sides.
        f.setPixelSize(pixelBei96Dpi(7.5));
        f.setStretch(88);
        break;
    case Schrift::Gross:
        f.setPixelSize(pixelBei96Dpi(13.5));
        break;
    case Schrift::Titel:
        f.setPixelSize(pixelBei96Dpi(24));
        f.setBold(true);
        break;
    }
    return f;
}

QWidget* baueSteuerelement(const Steuerelement& e, QWidget* fenster) {
    QWidget* w = nullptr;
    const QString text = qtext(e.text);
    switch (e.art) {
    case Art::Beschriftung: {
        auto* l = new QLabel(text, fenster);
        l->setWordWrap((e.merkmale & Umbruch) != 0);
        l->setAlignment(waagerecht(e.merkmale) | Qt::AlignTop);
        l->setTextFormat(Qt::PlainText);
        w = l;
        break;
    }
    case Art::Textfeld: {
        auto* t = new QLineEdit(fenster);
        t->setFrame((e.merkmale & KeinRahmen) == 0);
        // Without a border the inner padding only narrows the box: the 33-pixel reference
        // boxes need their full width for values such as '1,9435'.
        if (e.merkmale & KeinRahmen)
            t->setTextMargins(-2, 0, -2, 0);
        t->setAlignment(waagerecht(e.merkmale) | Qt::AlignVCenter);
        w = t;
        break;
    }
    case Art::Liste: {
        auto* l = new QListWidget(fenster);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setSortingEnabled(false);
        w = l;
        break;
    }
    case Art::Knopf: {
        auto* k = new Knopf(text, fenster);
        // Enter and Esc typed in a text box must press no button.
        k->setAutoDefault(false);
        k->setDefault(false);
        w = k;
        break;
    }
    case Art::Bild: {
        auto* b = new Bild(fenster);
        b->setPixmap(QPixmap(QStringLiteral(":/") + text));
        b->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = b;
        break;
    }
    case Art::Marke:
        w = new LageMarke(twips(e.twips), fenster);
        break;
    }

    w->setObjectName(qtext(e.name));
    w->setAccessibleName(qtext(e.zugaenglicherName));
    w->setAccessibleDescription(qtext(e.beschreibung));
    // The marker places itself on the scale the row spans.
    if (e.art != Art::Marke)
        w->setGeometry(twips(e.twips));
    if (e.schrift != Schrift::Standard)
        w->setFont(schrift(e.schrift));
    faerbe(w, e.vorne, e.hinten);
    if (e.merkmale & AnfangsVersteckt)
        w->hide();
    return w;
}

void richteFensterEin(QWidget* w, const Fenster& fenster) {
    w->setObjectName(qtext(fenster.name));
    w->setWindowTitle(qtext(fenster.titel));
    w->setFont(schrift(Schrift::Standard));
    faerbe(w, Desktopfarbe, fenster.hinten);
    w->resize(twips({0, 0, fenster.breite, fenster.hoehe}).size());
}

} // namespace taxelwert::ui
