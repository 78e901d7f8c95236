#include "Steuerelemente.h"

#include "Eingabefeld.h"
#include "LageMarke.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace taxelwert::ui {

QColor alsFarbe(Farbe farbe) {
    if (farbe == Beschriftungstextfarbe)
        farbe = Weiss;
    return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                  static_cast<int>((farbe >> 16) & 0xFF));
}

namespace {

// WCAG 2 relative luminance, 0 for black to 1 for white.
double leuchtdichte(const QColor& farbe) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(farbe.redF()) + 0.7152 * linear(farbe.greenF()) +
           0.0722 * linear(farbe.blueF());
}

// WCAG 2 contrast ratio, 1 to 21; 4.5 is the least for text.
double kontrast(const QColor& a, const QColor& b) {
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

namespace {

// A chosen entry marks the state of the list, so its highlight must stand out from the list at
// 3 : 1, kept here with a margin. Its text needs 4.5 : 1, and more as drawn: after keyboard use,
// Fusion lays a translucent focus frame over the current entry, its text included, which takes
// up to a third of the contrast of light text on a darker highlight and little of dark text.
constexpr double MindestKontrastMarkierung = 3.5;

bool liestSichAuf(const QColor& text, const QColor& hinten) {
    const bool hell = leuchtdichte(text) > leuchtdichte(hinten);
    return kontrast(text, hinten) >= (hell ? 7.0 : 5.5);
}

struct Auswahlfarben {
    QColor hinten, vorne;
};

// The desktop's pair where it reads; otherwise its highlight moved in lightness away from the
// list's background, keeping its hue, until it stands out and the desktop's text, black or white
// reads on it. Moving towards black on a light list, or towards white on a dark one, ends at the
// latest there, with white or black text.
Auswahlfarben sichtbareAuswahl(QColor hinten, const QColor& vorne, const QColor& grund) {
    const auto text = [&vorne](const QColor& h) -> std::optional<QColor> {
        for (const QColor& farbe : {vorne, QColor(Qt::black), QColor(Qt::white)}) {
            if (liestSichAuf(farbe, h))
                return farbe;
        }
        return std::nullopt;
    };
    const bool dunkler = kontrast(grund, QColor(Qt::black)) >= kontrast(grund, QColor(Qt::white));
    float farbton = 0, saettigung = 0, helligkeit = 0;
    hinten.getHslF(&farbton, &saettigung, &helligkeit);
    while (kontrast(hinten, grund) < MindestKontrastMarkierung || !text(hinten)) {
        helligkeit =
            dunkler ? std::max(0.0f, helligkeit - 0.01f) : std::min(1.0f, helligkeit + 0.01f);
        hinten = QColor::fromHslF(farbton, saettigung, helligkeit);
    }
    return {hinten, *text(hinten)};
}

} // namespace

void lesbareAuswahl(QWidget* fenster) {
    const QPalette desktop = QApplication::palette(fenster);
    QPalette p = fenster->palette();
    const auto setze = [&p](QPalette::ColorGroup gruppe, const Auswahlfarben& farben) {
        p.setColor(gruppe, QPalette::Highlight, farben.hinten);
        p.setColor(gruppe, QPalette::HighlightedText, farben.vorne);
    };
    const auto desktopfarben = [&desktop](QPalette::ColorGroup gruppe) {
        return sichtbareAuswahl(desktop.color(gruppe, QPalette::Highlight),
                                desktop.color(gruppe, QPalette::HighlightedText),
                                desktop.color(gruppe, QPalette::Base));
    };
    const Auswahlfarben aktiv = desktopfarben(QPalette::Active);
    setze(QPalette::Active, aktiv);
    // Some desktops, Windows among them, fade the selection of a list without the focus into
    // the window colour; then it keeps the colours it had with the focus.
    const QColor inaktiv = desktop.color(QPalette::Inactive, QPalette::Highlight);
    const bool verblasst = kontrast(inaktiv, desktop.color(QPalette::Inactive, QPalette::Base)) <
                           MindestKontrastMarkierung;
    setze(QPalette::Inactive, verblasst ? aktiv : desktopfarben(QPalette::Inactive));
    // A disabled control need not stand out, but its selected text stays readable.
    const QColor hinten = desktop.color(QPalette::Disabled, QPalette::Highlight);
    const QColor vorne = desktop.color(QPalette::Disabled, QPalette::HighlightedText);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText,
               kontrast(vorne, hinten) < MindestKontrast ? lesbarAuf(hinten) : vorne);
    // Left alone while the desktop's own colours read well, so they follow the desktop unaided.
    if (p != fenster->palette())
        fenster->setPalette(p);
}

std::string dezimaltrenner() {
    return QLocale::system().decimalPoint().toUtf8().toStdString();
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
        auto* t = new Eingabefeld(fenster);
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
        // Entries of one line in one font are all of one height. Told so, the list measures
        // only its first entry, not every name, before its first frame; its entries still span
        // its width, as the names all fit.
        l->setUniformItemSizes(true);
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
    if (auto* feld = dynamic_cast<Eingabefeld*>(w))
        feld->richteEin(feld->font(), qtext(e.zugaenglicherName));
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
