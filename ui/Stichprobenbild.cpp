/*
 * Draws the sample chart from a Stichprobendiagramm that zeige() stores before asking for a
 * repaint. zeichne() serves both paintEvent and alsBild, so the screen and the exported image
 * share one layout. It sets a box inside the given area, leaving room for tick labels and axis
 * names, and maps chart values into it through DiagrammBreite and DiagrammHoehe. Then it draws the
 * band, the species' line, the axes, the sample's curve and one stamped mark per fish, with
 * colours from farbeFuer chosen by whether the Base colour is dark.
 */
#include "Stichprobenbild.h"

#include "Steuerelemente.h"
#include "Texte.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace taxelwert::ui {

namespace {

// The scale's own colours, darkened where the mark stands on a light ground (the yellow of +15 %
// would not stand out from white) and lightened on a dark one, so that a mark keeps at least 3:1
// against the ground and the band in either scheme.
QColor farbeFuer(const std::optional<Skalenende>& jenseits, const QColor& ohne, bool dunkel) {
    // Without a position relative to the band, the mark takes the colour the caller passes, the
    // text colour in zeichne.
    if (!jenseits)
        return ohne;
    switch (*jenseits) {
    case Skalenende::Keines:
        return dunkel ? QColor(72, 200, 72) : QColor(0, 136, 0);
    case Skalenende::Plus:
        return dunkel ? QColor(232, 184, 48) : QColor(176, 128, 0);
    case Skalenende::Minus:
        return dunkel ? QColor(255, 104, 104) : QColor(208, 0, 0);
    }
    // Reached only for a value that none of the three cases names.
    return ohne;
}

} // namespace

Stichprobenbild::Stichprobenbild(QWidget* parent) : QWidget(parent) {
    setAccessibleName(qtext(texte::DiagrammName));
    // Reached by Tab, so that a screen reader reads the description.
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
    // The same Base role that alsBild fills its image with, so the screen and the image share a
    // background.
    setBackgroundRole(QPalette::Base);
}

void Stichprobenbild::zeige(Stichprobendiagramm diagramm) {
    diagramm_ = std::move(diagramm);
    update();
}

QSize Stichprobenbild::sizeHint() const {
    return {420, 260};
}

QSize Stichprobenbild::minimumSizeHint() const {
    return {260, 160};
}

QImage Stichprobenbild::alsBild() const {
    // Twice the widget's size, with the painter scaled by 2 so the layout stays that of the
    // widget: a 420×260 widget gives an 840×520 image.
    QImage bild(size() * 2, QImage::Format_ARGB32_Premultiplied);
    bild.fill(palette().color(QPalette::Base));
    QPainter p(&bild);
    p.scale(2, 2);
    p.setFont(font());
    zeichne(p, rect());
    return bild;
}

void Stichprobenbild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    zeichne(p, rect());
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // adjusted(0, 0, -1, -1) keeps the right and bottom edges of the one-pixel frame inside
        // the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Stichprobenbild::zeichne(QPainter& p, QRect flaeche) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(p.font());
    const QColor text = palette().color(QPalette::Text);
    const QColor linie = palette().color(QPalette::Mid);
    // A Base lightness below 128 of 255 counts as a dark scheme and selects the lightened mark
    // colours.
    const bool dunkel = palette().color(QPalette::Base).lightness() < 128;
    const QColor gruen = farbeFuer(Skalenende::Keines, text, dunkel);

    int breitesteMarke = 0;
    for (const Teilstrich& t : diagramm_.k.teilstriche)
        breitesteMarke =
            std::max(breitesteMarke, fm.horizontalAdvance(QString::fromStdString(t.text)));
    // Half a line height. At a line height of 14 this gives 7, and the box starts 7 + widest K
    // label + 7 pixels from the left.
    const int rand = fm.height() / 2;
    // Above the box the K axis's name, below it the length ticks and the length axis's name.
    const QRect box = flaeche.adjusted(rand + breitesteMarke + rand, rand + fm.height() + rand,
                                       -rand - fm.horizontalAdvance(QStringLiteral("00")),
                                       -(rand + 2 * fm.height() + rand));
    // In too small an area only the filled background shows.
    if (box.width() < 10 || box.height() < 10)
        return;
    // Value 0 lies at the box's left edge and at its top; y grows downwards with the value.
    const auto x = [&](double wert) { return box.left() + wert / DiagrammBreite * box.width(); };
    const auto y = [&](double wert) { return box.top() + wert / DiagrammHoehe * box.height(); };

    // The band and the species' K.
    if (diagramm_.bandOben && diagramm_.bandUnten) {
        QColor band = gruen;
        band.setAlphaF(dunkel ? 0.12 : 0.15);
        // The band spans the box's full width between bandOben and bandUnten.
        p.fillRect(QRectF(QPointF(box.left(), y(*diagramm_.bandOben)),
                          QPointF(box.right(), y(*diagramm_.bandUnten))),
                   band);
    }
    if (diagramm_.referenz) {
        p.setPen(QPen(gruen, 1.5, Qt::DashLine));
        p.drawLine(QPointF(box.left(), y(*diagramm_.referenz)),
                   QPointF(box.right(), y(*diagramm_.referenz)));
    }

    // Axes, ticks and their values.
    p.setPen(QPen(linie, 1));
    p.drawRect(box);
    p.setPen(text);
    for (const Teilstrich& t : diagramm_.laenge.teilstriche) {
        const double ort = x(t.ort);
        p.drawLine(QPointF(ort, box.bottom()), QPointF(ort, box.bottom() + rand / 2.0));
        const QString s = QString::fromStdString(t.text);
        const double b = fm.horizontalAdvance(s);
        p.drawText(QPointF(ort - b / 2, box.bottom() + rand / 2.0 + fm.ascent()), s);
    }
    for (const Teilstrich& t : diagramm_.k.teilstriche) {
        const double ort = y(t.ort);
        p.drawLine(QPointF(box.left() - rand / 2.0, ort), QPointF(box.left(), ort));
        const QString s = QString::fromStdString(t.text);
        p.drawText(
            QPointF(box.left() - rand - fm.horizontalAdvance(s), ort + fm.ascent() / 2.0 - 1), s);
    }
    const QString laenge = qtext(texte::DiagrammAchseLaenge);
    p.drawText(QPointF(box.center().x() - fm.horizontalAdvance(laenge) / 2.0,
                       box.bottom() + rand / 2.0 + fm.height() + fm.ascent()),
               laenge);
    p.drawText(QPointF(flaeche.left() + rand, flaeche.top() + rand + fm.ascent()),
               qtext(texte::DiagrammAchseK));

    // The sample's line.
    p.setPen(QPen(text, 1.5));
    for (const std::vector<Diagrammpunkt>& stueck : diagramm_.kurve) {
        QPolygonF zug;
        for (const Diagrammpunkt& d : stueck)
            zug << QPointF(x(d.x), y(d.y));
        p.drawPolyline(zug);
    }

    // The fish: a circle inside the band, a triangle pointing out of it beyond. Each kind of mark
    // is drawn once and stamped, so that ten thousand fish cost no more than copying pixels.
    const double r = std::max(2.5, fm.height() / 5.0);
    // Device pixels per logical unit, including the painter's own scale. In alsBild on a screen at
    // ratio 1 this is 2, so the stamps are rendered sharp at the doubled size.
    const qreal dichte = p.device()->devicePixelRatioF() * p.worldTransform().m11();
    // Room for the triangle's tip at 1.3 r and its 1.2 r half-width, plus the pen. For example, r
    // = 2.8 at dichte 1 gives ceil(8.4) + 2 = 11 pixels square.
    const int seite = static_cast<int>(std::ceil(r * 3 * dichte)) + 2;
    std::map<std::optional<Skalenende>, QPixmap> marken;
    const auto marke = [&](const std::optional<Skalenende>& jenseits) -> const QPixmap& {
        // A pixmap is built and drawn only for a kind not yet in the map; nullopt is a key of its
        // own.
        auto [stelle, neu] = marken.try_emplace(jenseits, seite, seite);
        if (neu) {
            QPixmap& bild = stelle->second;
            bild.fill(Qt::transparent);
            QPainter q(&bild);
            q.setRenderHint(QPainter::Antialiasing);
            q.scale(dichte, dichte);
            const QPointF m(seite / dichte / 2, seite / dichte / 2);
            const QColor farbe = farbeFuer(jenseits, text, dunkel);
            q.setPen(QPen(dunkel ? farbe.lighter(130) : farbe.darker(130), 1));
            q.setBrush(farbe);
            if (jenseits == Skalenende::Plus || jenseits == Skalenende::Minus) {
                // For Plus the tip lies above the centre, at a smaller y; for Minus it lies below.
                const double richtung = jenseits == Skalenende::Plus ? -1 : 1;
                q.drawPolygon(QPolygonF({m + QPointF(0, richtung * r * 1.3),
                                         m + QPointF(-r * 1.2, -richtung * r),
                                         m + QPointF(r * 1.2, -richtung * r)}));
            } else {
                q.drawEllipse(m, r, r);
            }
            // Setting the ratio after drawing makes drawPixmap size the stamp in logical units,
            // seite / dichte, which halb assumes.
            bild.setDevicePixelRatio(dichte);
        }
        return stelle->second;
    };
    // The clip reaches a little beyond the box, so a mark on the box's edge is shown in part
    // rather than cut at the frame.
    p.setClipRect(box.adjusted(-4, -4, 4, 4));
    // Offsetting by half the stamp's logical size centres each mark on its point.
    const double halb = seite / dichte / 2;
    for (const Fischpunkt& f : diagramm_.fische)
        p.drawPixmap(QPointF(x(f.ort.x) - halb, y(f.ort.y) - halb), marke(f.jenseits));
}

} // namespace taxelwert::ui
