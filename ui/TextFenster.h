// The two plain text windows frmInfo and frmBedingungen: labels and a "Fenster schließen"
// button, no state. Each is a top-level window of its own, so it outlives a closed main window,
// and destroys itself when closed.
#pragma once

#include "fenster/Fenstertabelle.h"

#include <QWidget>

namespace taxelwert::ui {

class TextFenster : public QWidget {
    Q_OBJECT
  public:
    // beschreibung: InfoFenster or BedingungenFenster.
    explicit TextFenster(const Fenster& beschreibung);

  signals:
    // warAktiv: the window had the keyboard focus when it was closed.
    void geschlossen(bool warAktiv);

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
};

} // namespace taxelwert::ui
