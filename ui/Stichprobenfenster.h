// The sample sheet's window "Taxelwert – Stichprobe": the species, the line that says how the last
// block was read (with the other way beside it where the reading was a guess), the table of fish,
// the summary, the plot, and the buttons that copy the sheet out or clear it. It owns
// the core's Stichprobe; each event runs one of its operations, then zeigeZustand() shows the new
// state. Nothing of it exists before the main window's button opens it. The program writes no
// files, so closing it with fish, or clearing them, asks first.
#pragma once

#include "stichprobe/Stichprobe.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QPushButton;

namespace taxelwert::ui {

class Stichprobenansicht;
class Stichprobenbild;
class Stichprobenmodell;
class Stichprobensumme;

class Stichprobenfenster : public QWidget {
    Q_OBJECT
  public:
    // fischart: the main window's choice, empty for none.
    explicit Stichprobenfenster(const std::string& fischart);
    ~Stichprobenfenster() override;

    bool hatFische() const { return stichprobe_.HatFische(); }
    const Stichprobe& stichprobe() const { return stichprobe_; }

  protected:
    void closeEvent(QCloseEvent* ereignis) override;

  private:
    void zeigeZustand();
    void leeren();

    Stichprobe stichprobe_;
    Stichprobenmodell* modell_;
    Stichprobenansicht* tabelle_;
    QComboBox* fischart_;
    Stichprobensumme* zusammenfassung_;
    Stichprobenbild* bild_;
    QLabel* lesezeile_;    // how the last block was read
    QLabel* zeichenzeile_; // the mark a typed cell is read with
    QPushButton* andersHerum_;
    std::array<QPushButton*, Umrechnungen.size()> umrechnen_; // one per mend, by Umrechnungen
    bool verwerfen_ = false;                                  // the user agreed to lose the fish
};

// Asks whether fish may be lost, with keeping as the default; runs verwerfen only on the answer
// verwerfenText. The box is modal for the whole program and closes itself.
void frageVorVerlust(QWidget* fenster, std::string_view frage, std::string_view verwerfenText,
                     std::function<void()> verwerfen);

} // namespace taxelwert::ui
