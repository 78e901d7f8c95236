// The sample sheet's summary, as the page shows it: the notes and the sentence that says in words
// what the figures mean, then a compact table of the core's summary lines, a label and its
// figures each. The labels, figures and sentences all come from the core; a screen reader meets
// the summary under the name "Zusammenfassung" and reads its parts in the order they stand.
#pragma once

#include <QScrollArea>

class QLabel;
class QTableWidget;

namespace taxelwert {
class Stichprobe;
}

namespace taxelwert::ui {

class Stichprobensumme : public QScrollArea {
  public:
    explicit Stichprobensumme(QWidget* fenster);

    void zeige(const Stichprobe& stichprobe);

    // All of it, so that a layout with the room shows it without a scroll bar.
    QSize sizeHint() const override;

  private:
    QLabel* hinweise_;
    QLabel* saetze_;
    QTableWidget* tabelle_;
};

} // namespace taxelwert::ui
