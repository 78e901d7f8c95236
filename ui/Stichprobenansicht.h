// The sample sheet's table view, which behaves like a spreadsheet: Enter moves down, Tab right,
// typing into a cell edits it, Ctrl+V pastes a block at the current cell, Ctrl+C copies the
// selection as tab-separated text and Delete empties it. As in a spreadsheet, Enter after a run of
// Tab goes to the next row's cell in the column the run began in, and Enter into the empty last
// row starts the new fish at its length. Every row is as high as the others, so the view never
// measures the rows it does not show.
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

    // The first length, with the focus: where typing goes on in a sheet just cleared.
    void zumAnfang();

  protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hinweis) override;
    void currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

  private:
    void nachUnten();
    // Runs a move by Tab or Backtab, noting the column a run of them began in.
    template <class Schritt> void perTab(Schritt schritt);

    Stichprobenmodell* modell_;
    int tabAnfang_ = -1; // the column the current run of Tab began in; -1 outside one
    bool perTab_ = false;
};

} // namespace taxelwert::ui
