// The sample sheet's table view, which behaves like a spreadsheet: Enter moves down, Tab right,
// typing into a cell edits it, Ctrl+V pastes a block at the current cell, Ctrl+C copies the
// selection as tab-separated text and Delete empties it. Every row is as high as the others, so
// the view never measures the rows it does not show.
#pragma once

#include <QTableView>

namespace taxelwert::ui {

class Stichprobenmodell;

class Stichprobenansicht : public QTableView {
    Q_OBJECT
  public:
    Stichprobenansicht(Stichprobenmodell* modell, QWidget* parent);

    void einfuegen();
    void kopieren() const;
    void loeschen();

  protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hinweis) override;

  private:
    void nachUnten();

    Stichprobenmodell* modell_;
};

} // namespace taxelwert::ui
