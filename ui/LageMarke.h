// The small marker under the colour scale that shows where row 1's K lies on the chosen species'
// band: a triangle pointing up at the scale inside the band, an arrow pointing outwards at the
// scale's end outside it. It only shows what the state says and takes neither focus nor clicks.
#pragma once

#include "fisch/LageImBand.h"

#include <QRect>
#include <QWidget>

#include <optional>

namespace taxelwert::ui {

class LageMarke : public QWidget {
    Q_OBJECT
  public:
    enum class Form { Spitze, PfeilLinks, PfeilRechts };

    // The shape's width and height, and the free pixels round it: at a scale such as 150 % a
    // pixel of the shape covers a pixel and a half, and the widget's edge, rounded to whole
    // pixels of the screen, would otherwise cut its outer row or column.
    static constexpr int Breite = 7;
    static constexpr int Rand = 1;

    // bahn: the scale image's columns in window pixels; the marker's middle column stands under
    // the one at the core's place along the scale, +15 % at the first, −15 % at the last.
    LageMarke(QRect bahn, QWidget* parent);

    // Hidden without a position; otherwise placed, shaped and given the sentence as its tool tip
    // and description.
    void zeige(const std::optional<LageImBand>& lage);

    Form form() const { return form_; }
    // The scale column the marker stands under, 0 … bahn width − 1.
    int spalte() const { return spalte_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void platziere();

    QRect bahn_;
    Form form_ = Form::Spitze;
    int spalte_ = 0;
};

} // namespace taxelwert::ui
