// The sample sheet's plot: draws the core's Stichprobendiagramm, scaled from its fixed box to the
// widget, with the tick labels and the axes' names outside the box. Each fish's mark says its
// place on the band by shape as well as by colour, so that it reads without colours too.
#pragma once

#include "stichprobe/Stichprobendiagramm.h"

#include <QImage>
#include <QWidget>

namespace taxelwert::ui {

class Stichprobenbild : public QWidget {
    Q_OBJECT
  public:
    explicit Stichprobenbild(QWidget* parent);

    void zeige(Stichprobendiagramm diagramm);
    // The plot as an image for the clipboard, at twice the widget's size.
    QImage alsBild() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    void zeichne(QPainter& p, QRect flaeche) const;

    Stichprobendiagramm diagramm_;
};

} // namespace taxelwert::ui
