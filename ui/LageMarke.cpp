#include "LageMarke.h"

#include <QPainter>

#include <array>
#include <string_view>

namespace taxelwert::ui {
namespace {

// Drawn pixel by pixel: at this size an anti-aliased polygon comes out blurred and lopsided.
using Bild = std::array<std::string_view, 7>;

constexpr Bild Spitze = {
    "...#...", //
    "..###..", //
    ".#####.", //
    "#######", //
    "",        //
    "",        //
    "",        //
};
// The triangle turned outwards, with a short shaft.
constexpr Bild PfeilLinks = {
    "...#...", //
    "..##...", //
    ".###...", //
    "#######", //
    ".###...", //
    "..##...", //
    "...#...", //
};
constexpr Bild PfeilRechts = {
    "...#...", //
    "...##..", //
    "...###.", //
    "#######", //
    "...###.", //
    "...##..", //
    "...#...", //
};

// A switch without a default, so that an end added to the core does not compile until the marker
// has a shape for it.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
LageMarke::Form formBei(Skalenende jenseits) {
    switch (jenseits) {
    case Skalenende::Keines:
        return LageMarke::Form::Spitze;
    case Skalenende::Plus:
        return LageMarke::Form::PfeilLinks;
    case Skalenende::Minus:
        return LageMarke::Form::PfeilRechts;
    }
    return LageMarke::Form::Spitze;
}
#pragma GCC diagnostic pop

} // namespace

LageMarke::LageMarke(QRect bahn, QWidget* parent) : QWidget(parent), bahn_(bahn) {
    setFocusPolicy(Qt::NoFocus);
    platziere();
}

// The shape's middle column under the scale's column spalte_, its top at the strip's.
void LageMarke::platziere() {
    setGeometry(bahn_.x() + spalte_ - Breite / 2 - Rand, bahn_.y() - Rand, Breite + 2 * Rand,
                Breite + 2 * Rand);
}

void LageMarke::zeige(const std::optional<LageImBand>& lage) {
    if (!lage) {
        hide();
        if (!toolTip().isEmpty()) {
            setToolTip(QString());
            setAccessibleDescription(QString());
        }
        return;
    }
    form_ = formBei(lage->jenseits);
    spalte_ = static_cast<int>(lage->anteil * (bahn_.width() - 1) + 0.5);
    platziere();
    const QString satz = QString::fromStdString(lage->satz);
    if (toolTip() != satz) {
        setToolTip(satz);
        setAccessibleDescription(satz);
    }
    show();
    update();
}

void LageMarke::paintEvent(QPaintEvent*) {
    const Bild& bild = form_ == Form::Spitze       ? Spitze
                       : form_ == Form::PfeilLinks ? PfeilLinks
                                                   : PfeilRechts;
    QPainter maler(this);
    const QColor farbe = palette().color(foregroundRole());
    for (int y = 0; y < static_cast<int>(bild.size()); ++y) {
        for (int x = 0; x < static_cast<int>(bild[y].size()); ++x) {
            if (bild[y][x] == '#')
                maler.fillRect(Rand + x, Rand + y, 1, 1, farbe);
        }
    }
}

} // namespace taxelwert::ui
