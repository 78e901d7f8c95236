// The sample sheet's table as a Qt model over the core's Stichprobe: every cell is asked of the
// core when the view paints it, so a hundred thousand fish cost no more than the rows on screen.
// Below the fish stands one empty row, where typing adds a fish. Every change goes through
// fuehreAus(), which runs one operation of the core and then tells the view what changed.
#pragma once

#include "stichprobe/Stichprobe.h"

#include <QAbstractTableModel>

#include <functional>

namespace taxelwert::ui {

class Stichprobenmodell : public QAbstractTableModel {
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
    Stichprobe& stichprobe_;
    int fische_ = 0; // the rows of fish the view knows of
};

} // namespace taxelwert::ui
