#include "Eingabefeld.h"

#include "fenster/Fenstertabelle.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace taxelwert::ui {
namespace {

// QLineEdit keeps this many pixels between its contents' edges and the text.
constexpr int InnererRand = 2;

int mindestPixel() {
    return static_cast<int>(std::lround(MindestSchriftPunkte * 96.0 / 72.0));
}

} // namespace

void Eingabefeld::richteEin(const QFont& schrift, const QString& name) {
    grundschrift_ = schrift;
    name_ = name;
    eingerichtet_ = true;
    connect(this, &QLineEdit::textChanged, this, &Eingabefeld::passeAn);
    passeAn();
}

void Eingabefeld::setzeHinweis(const QString& hinweis) {
    if (hinweis != hinweis_) {
        hinweis_ = hinweis;
        setAccessibleDescription(hinweis);
        passeAn();
    }
}

int Eingabefeld::textbreite() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect innen = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return innen.marginsRemoved(textMargins()).width() - 2 * InnererRand;
}

bool Eingabefeld::passt(const QFont& schrift) const {
    const QFontMetrics fm(schrift, this);
    const QRect tinte = fm.boundingRect(text());
    const int breite =
        std::max(fm.horizontalAdvance(text()), tinte.right() + 1) - std::min(0, tinte.left()) + 1;
    return breite <= textbreite();
}

void Eingabefeld::passeAn() {
    if (!eingerichtet_)
        return;
    QFont schrift = grundschrift_;
    int pixel = grundschrift_.pixelSize();
    while (pixel > mindestPixel() && !passt(schrift))
        schrift.setPixelSize(--pixel);
    if (schrift != font())
        setFont(schrift);
    gekuerzt_ = !passt(schrift);
    const QFontMetrics fm(schrift, this);
    rollt_ = fm.horizontalAdvance(text()) + 1 + std::max(0, -fm.minLeftBearing()) +
                 std::max(0, -fm.minRightBearing()) >
             textbreite();

    QString tipp = hinweis_;
    QString name = name_;
    if (gekuerzt_) {
        // A hint that begins with the text, as the sentence on a K does, names it already.
        if (hinweis_.isEmpty())
            tipp = text();
        else if (!hinweis_.startsWith(text()))
            tipp = text() + QLatin1Char('\n') + hinweis_;
        name = name_ + QStringLiteral(": ") + text();
    }
    if (toolTip() != tipp)
        setToolTip(tipp);
    if (accessibleName() != name)
        setAccessibleName(name);
    update();
}

void Eingabefeld::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    ersterDruck_ = e->reason() == Qt::MouseFocusReason;
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void Eingabefeld::focusOutEvent(QFocusEvent* e) {
    ersterDruck_ = false;
    QLineEdit::focusOutEvent(e);
}

// Qt selects on Tab by itself; for a click, the press that gave the focus selects rather than
// placing the caret, so that typing replaces the text (a '0' that a message left, say). Later
// presses place it as usual.
void Eingabefeld::mousePressEvent(QMouseEvent* e) {
    if (ersterDruck_ && e->button() == Qt::LeftButton) {
        ersterDruck_ = false;
        selectAll();
        e->accept();
        return;
    }
    ersterDruck_ = false;
    QLineEdit::mousePressEvent(e);
}

void Eingabefeld::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    passeAn();
}

void Eingabefeld::paintEvent(QPaintEvent* e) {
    // Without the focus a text that QLineEdit would scroll is drawn here, whole where it fits,
    // in the box's alignment; with the focus the caret needs QLineEdit's scrolling.
    if (!rollt_ || hasFocus()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter maler(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &maler, this);
    const QRect innen = style()
                            ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                            .marginsRemoved(textMargins())
                            .adjusted(InnererRand, 0, -InnererRand, 0);
    maler.setPen(palette().color(foregroundRole()));
    maler.drawText(innen, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                   fontMetrics().elidedText(text(), Qt::ElideRight, innen.width()));
}

} // namespace taxelwert::ui
