#include "Stichprobenansicht.h"

#include "Stichprobenmodell.h"
#include "stichprobe/Stichprobenkopie.h"
#include "stichprobe/Stichprobentabelle.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <cstddef>
#include <string>

namespace taxelwert::ui {

namespace {

Spalte spalte(int nummer) {
    return static_cast<Spalte>(nummer);
}

// Where a block pasted into a column goes: a column that is no measure takes it as lengths, the
// first of the two measures.
Messgroesse groesseIn(int nummer) {
    return Stichprobenspalten[static_cast<std::size_t>(nummer)].groesse.value_or(
        Messgroesse::Laenge);
}

} // namespace

Stichprobenansicht::Stichprobenansicht(Stichprobenmodell* modell, QWidget* parent)
    : QTableView(parent), modell_(modell) {
    setModel(modell);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    QHeaderView* zeilen = verticalHeader();
    zeilen->setSectionResizeMode(QHeaderView::Fixed);
    zeilen->setDefaultSectionSize(fontMetrics().height() + 6);
    zeilen->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QHeaderView* spalten = horizontalHeader();
    spalten->setStretchLastSection(true);
    // The columns as wide as their heads or a typical figure, whichever is wider; never measured
    // over the rows.
    for (int i = 0; i < modell->columnCount(); ++i) {
        const QString kopf = modell->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        const int breite = std::max(fontMetrics().horizontalAdvance(kopf),
                                    fontMetrics().horizontalAdvance(QStringLiteral("0000,00")));
        setColumnWidth(i, breite + 3 * fontMetrics().averageCharWidth());
    }
    setCurrentIndex(modell->index(0, 0));
}

void Stichprobenansicht::einfuegen() {
    const QModelIndex hier = currentIndex().isValid() ? currentIndex() : modell_->index(0, 0);
    const std::string text = QApplication::clipboard()->text().toStdString();
    const auto zeile = static_cast<std::size_t>(hier.row());
    const Messgroesse groesse = groesseIn(hier.column());
    modell_->fuehreAus([&](Stichprobe& s) { s.FuegeEin(zeile, groesse, text); });
}

void Stichprobenansicht::kopieren() const {
    const QItemSelection auswahl = selectionModel()->selection();
    if (auswahl.isEmpty())
        return;
    // One range: the view selects contiguously. The empty row below the fish holds nothing to
    // copy; a selection of it alone leaves the clipboard as it was.
    const QItemSelectionRange& r = auswahl.front();
    const auto von = static_cast<std::size_t>(r.top());
    const auto bis =
        std::min(static_cast<std::size_t>(r.bottom()) + 1, modell_->stichprobe().Zeilen());
    if (von >= bis)
        return;
    QApplication::clipboard()->setText(QString::fromStdString(
        KopiereBereich(modell_->stichprobe(), von, bis, spalte(r.left()), spalte(r.right()))));
}

void Stichprobenansicht::loeschen() {
    const QItemSelection auswahl = selectionModel()->selection();
    if (auswahl.isEmpty())
        return;
    const QItemSelectionRange r = auswahl.front();
    const auto bis =
        std::min(static_cast<std::size_t>(r.bottom()) + 1, modell_->stichprobe().Zeilen());
    const auto von = static_cast<std::size_t>(r.top());
    if (von >= bis)
        return;
    modell_->fuehreAus(
        [&](Stichprobe& s) { s.Loesche(von, bis, spalte(r.left()), spalte(r.right())); });
}

void Stichprobenansicht::keyPressEvent(QKeyEvent* ereignis) {
    if (state() != QAbstractItemView::EditingState) {
        if (ereignis->matches(QKeySequence::Paste)) {
            einfuegen();
            return;
        }
        if (ereignis->matches(QKeySequence::Copy)) {
            kopieren();
            return;
        }
        if (ereignis->matches(QKeySequence::Delete) || ereignis->key() == Qt::Key_Backspace) {
            loeschen();
            return;
        }
        const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
        if (enter && (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            nachUnten();
            return;
        }
        if (ereignis->key() == Qt::Key_Tab || ereignis->key() == Qt::Key_Backtab) {
            perTab([&] { QTableView::keyPressEvent(ereignis); });
            return;
        }
    }
    QTableView::keyPressEvent(ereignis);
}

template <class Schritt> void Stichprobenansicht::perTab(Schritt schritt) {
    if (tabAnfang_ < 0 && currentIndex().isValid())
        tabAnfang_ = currentIndex().column();
    const int anfang = tabAnfang_;
    perTab_ = true;
    schritt();
    perTab_ = false;
    tabAnfang_ = anfang;
}

void Stichprobenansicht::currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) {
    QTableView::currentChanged(aktuell, vorher);
    // A click, an arrow key or a paste ends a run of Tab.
    if (!perTab_)
        tabAnfang_ = -1;
}

void Stichprobenansicht::mousePressEvent(QMouseEvent* ereignis) {
    // Also a click on the cell that is current already.
    tabAnfang_ = -1;
    QTableView::mousePressEvent(ereignis);
}

void Stichprobenansicht::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hinweis) {
    // Enter in a cell ends its editing, then goes a row down, as in a spreadsheet.
    if (hinweis == QAbstractItemDelegate::SubmitModelCache) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        nachUnten();
        return;
    }
    if (hinweis == QAbstractItemDelegate::EditNextItem ||
        hinweis == QAbstractItemDelegate::EditPreviousItem) {
        perTab([&] { QTableView::closeEditor(editor, hinweis); });
        return;
    }
    QTableView::closeEditor(editor, hinweis);
}

void Stichprobenansicht::nachUnten() {
    const QModelIndex hier = currentIndex();
    if (!hier.isValid())
        return;
    const int zeile = std::min(hier.row() + 1, modell_->rowCount() - 1);
    // The empty last row is the next fish, begun at its length, as is the row after a run of
    // Tab at the column the run began in; otherwise Enter goes down the column.
    const bool neuerFisch =
        zeile != hier.row() && static_cast<std::size_t>(zeile) == modell_->stichprobe().Zeilen();
    const int spalte = tabAnfang_ >= 0 ? tabAnfang_
                       : neuerFisch    ? static_cast<int>(SpalteDer(Messgroesse::Laenge))
                                       : hier.column();
    setCurrentIndex(modell_->index(zeile, spalte));
}

void Stichprobenansicht::zumAnfang() {
    setCurrentIndex(modell_->index(0, static_cast<int>(SpalteDer(Messgroesse::Laenge))));
    scrollToTop();
    setFocus(Qt::OtherFocusReason);
}

} // namespace taxelwert::ui
