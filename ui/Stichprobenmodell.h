// The sample sheet's table as a Qt model over the core's Stichprobe: every cell is asked of the
// core when the view paints it, so a hundred thousand fish cost no more than the rows on screen.
// Below the fish stands one empty row, where typing adds a fish. Every change goes through
// fuehreAus(), which runs one operation of the core; the core tells the model before and after
// each change to its rows, and the model brackets it with the smallest signals that say it:
// rows inserted or removed at the end and the rows that changed, so that a view keeps its
// selection, its current cell and its scrolling.
#pragma once

#include "stichprobe/Stichprobe.h"

#include <QAbstractTableModel>

#include <functional>

namespace taxelwert::ui {

class Stichprobenmodell : public QAbstractTableModel, private Zeilenbeobachter {
    Q_OBJECT
  public:
    Stichprobenmodell(Stichprobe& stichprobe, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Runs one operation of the core on the sheet, then shows its new state.
    void fuehreAus(const std::function<void(Stichprobe&)>& operation);

    const Stichprobe& stichprobe() const { return stichprobe_; }

  signals:
    // After every operation, for what shows the sheet as a whole: the summary and the plot.
    void geaendert();

  private:
    // What the change being told does to the rows the view knows of.
    enum class Umbau { Keiner, Einfuegen, Entfernen, Neu };

    void VorWechsel(const Zeilenwechsel& wechsel) override;
    void NachWechsel(const Zeilenwechsel& wechsel) override;

    Stichprobe& stichprobe_;
    int fische_ = 0; // the rows of fish the view knows of
    // Rows from here on show empty: while rows come or go at the end, the empty row's place
    // stays empty until the view is told it changed.
    int gezeigt_ = 0;
    Umbau umbau_ = Umbau::Keiner;
};

} // namespace taxelwert::ui
