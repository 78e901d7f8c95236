/*
 * Builds a text window from its table description, makes its close button close it with the
 * keyboard focus on that button, and tells listeners on closing whether it was the active window.
 */
#include "TextFenster.h"

#include "Steuerelemente.h"

#include <QCloseEvent>
#include <QPushButton>

namespace taxelwert::ui {

TextFenster::TextFenster(const Fenster& beschreibung) {
    richteFensterEin(this, beschreibung);
    setAttribute(Qt::WA_DeleteOnClose);

    QPushButton* ende = nullptr;
    for (const Steuerelement& e : beschreibung.elemente) {
        QWidget* w = baueSteuerelement(e, this);
        // If several controls have the Schliessen action, the last one found becomes the close
        // button.
        if (e.handlung == Handlung::Schliessen)
            ende = qobject_cast<QPushButton*>(w);
    }
    connect(ende, &QPushButton::clicked, this, &QWidget::close);
    ende->setFocus();
}

void TextFenster::closeEvent(QCloseEvent* ereignis) {
    // Emitted before the base handler runs.
    emit geschlossen(isActiveWindow());
    QWidget::closeEvent(ereignis);
}

} // namespace taxelwert::ui
