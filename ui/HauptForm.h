// The main window: shows a HauptFormZustand in real controls. Each control event calls one
// operation of the state, then zeigeZustand() brings every control up to date; a returned
// Meldung appears in a program-modal message box afterwards.
#pragma once

#include "fenster/Fenstertabelle.h"
#include "fenster/HauptFormZustand.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWindow;

namespace taxelwert::ui {

class Eingabefeld;
class LageMarke;
class Stichprobenfenster;
class TextFenster;

class HauptForm : public QWidget {
    Q_OBJECT
  public:
    explicit HauptForm(QWidget* parent = nullptr);
    ~HauptForm() override;

    const HauptFormZustand& zustand() const;

  protected:
    void changeEvent(QEvent* ereignis) override;

  private:
    enum class Herkunft { Start, Hauptfenster, Textfenster, Anderes };

    void zeigeZustand();
    void zeigeMeldung(const Meldung& meldung);
    void verbinde(QPushButton* knopf, const Steuerelement& element);
    void waehleFischart();
    void rechne(int zeile);
    void leere(int zeile);
    void zeigeInfo();
    void zeigeBedingungen();
    void zeigeTextfenster(QPointer<TextFenster>& fenster, const Fenster& beschreibung);
    void zeigeStichprobe();
    void beenden();
    void beendenOhneFrage();
    void fokusfensterGewechselt(QWindow* fenster);

    HauptFormZustand zustand_;
    std::vector<std::pair<QLineEdit*, Textfeld*>> felder_;
    std::vector<std::pair<QLabel*, bool*>> fragezeichen_;
    QListWidget* liste_ = nullptr;
    // Each place on the band with its marker and the box of the K it belongs to, which also
    // carries the marker's sentence.
    struct Marke {
        LageMarke* marke;
        const std::optional<LageImBand>* lage;
        Eingabefeld* kfaktor;
    };
    std::vector<Marke> marken_;
    QPointer<TextFenster> info_;
    QPointer<TextFenster> bedingungen_;
    QPointer<Stichprobenfenster> stichprobe_;
    Herkunft herkunft_ = Herkunft::Start;
};

} // namespace taxelwert::ui
