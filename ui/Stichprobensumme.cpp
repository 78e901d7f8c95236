/*
 * Shows the sheet's summary inside a scroll area: two wrapping labels for the notes and the
 * sentences, then a table of the core's summary lines. zeige() rebuilds all of it from the core on
 * each call and hides a label that has no text. The table sizes itself to its content with its own
 * scroll bars off, so only the outer area scrolls. sizeHint() asks for the whole content, so a
 * layout with room shows it without scrolling.
 */
#include "Stichprobensumme.h"

#include "Steuerelemente.h"
#include "Texte.h"
#include "stichprobe/Stichprobenkopie.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace taxelwert::ui {

namespace {

// Each paragraph is plain text that can be selected with the mouse, and wraps within the column.
QLabel* absatz(const char* name, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // On the text box's background, as the table's cells.
    l->setForegroundRole(QPalette::Text);
    return l;
}

} // namespace

Stichprobensumme::Stichprobensumme(QWidget* fenster) : QScrollArea(fenster) {
    setObjectName(QStringLiteral("Zusammenfassung"));
    setAccessibleName(qtext(texte::ZusammenfassungName));
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Both the area and its content are painted with the text box's background, so labels and
    // table stand on one surface.
    setBackgroundRole(QPalette::Base);

    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Summeninhalt"));
    inhalt->setBackgroundRole(QPalette::Base);
    // Without names of their own: a label reads the text it shows.
    hinweise_ = absatz("Summenhinweise", inhalt);
    saetze_ = absatz("Summensatz", inhalt);

    tabelle_ = new QTableWidget(inhalt);
    tabelle_->setObjectName(QStringLiteral("Summentabelle"));
    tabelle_->setAccessibleName(qtext(texte::SummeTabelleName));
    tabelle_->horizontalHeader()->hide();
    tabelle_->verticalHeader()->hide();
    tabelle_->setShowGrid(false);
    tabelle_->setFrameShape(QFrame::NoFrame);
    tabelle_->setWordWrap(false);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control; the arrow keys go from cell to cell.
    tabelle_->setTabKeyNavigation(false);
    tabelle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table sizes itself to its content with its own scroll bars off and a fixed size, so it
    // never scrolls inside the scroll area.
    tabelle_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tabelle_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QHeaderView* zeilen = tabelle_->verticalHeader();
    zeilen->setSectionResizeMode(QHeaderView::Fixed);
    zeilen->setMinimumSectionSize(1);
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Focus given to the summary, for example by Tab from the plot, goes into the table.
    setFocusProxy(tabelle_);

    auto* spalte = new QVBoxLayout(inhalt);
    spalte->addWidget(hinweise_);
    spalte->addWidget(saetze_);
    spalte->addWidget(tabelle_);
    spalte->addStretch(1);
    setWidget(inhalt);
}

void Stichprobensumme::zeige(const Stichprobe& stichprobe) {
    const QString hinweise = verbunden(Summenhinweise(stichprobe), QLatin1Char('\n'));
    hinweise_->setText(hinweise);
    hinweise_->setVisible(!hinweise.isEmpty());
    const QString saetze = verbunden(Summensaetze(stichprobe), QLatin1Char('\n'));
    saetze_->setText(saetze);
    saetze_->setVisible(!saetze.isEmpty());

    const std::vector<Summenzeile> zeilen = Summenzeilen(stichprobe);
    // Starting at 1 keeps at least one figure column when there are no lines. For example, lines
    // with 3 and 1 figures give werte 3 and spalten 4.
    std::size_t werte = 1;
    for (const Summenzeile& z : zeilen)
        werte = std::max(werte, z.werte.size());
    const int spalten = static_cast<int>(werte) + 1;
    // Rows as close as lines of text, in the window's font, which the table has only once in it.
    tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 2);
    // Spans from the last call would otherwise survive onto the new rows.
    tabelle_->clearSpans();
    tabelle_->setColumnCount(spalten);
    tabelle_->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r) {
        const Summenzeile& z = zeilen[static_cast<std::size_t>(r)];
        auto* bezeichnung = new QTableWidgetItem(QString::fromStdString(z.bezeichnung));
        bezeichnung->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        tabelle_->setItem(r, 0, bezeichnung);
        for (int s = 1; s < spalten; ++s) {
            const auto i = static_cast<std::size_t>(s - 1);
            auto* wert = new QTableWidgetItem(
                i < z.werte.size() ? QString::fromStdString(z.werte[i]) : QString());
            wert->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabelle_->setItem(r, s, wert);
        }
        // A line with fewer figures than the widest spans the rest with its last, as on the page.
        const int letzte = static_cast<int>(z.werte.size());
        // With spalten 4, a line with one figure spans columns 1 to 3. A line with 3 figures, or
        // with none, gets no span.
        if (letzte >= 1 && letzte < spalten - 1)
            tabelle_->setSpan(r, letzte, 1, spalten - letzte);
    }
    tabelle_->resizeColumnsToContents();
    updateGeometry();
}

QSize Stichprobensumme::sizeHint() const {
    const QSize innen = widget()->sizeHint();
    const int rand = 2 * frameWidth();
    // The width reserves room for a vertical scroll bar even when none shows, so the content need
    // not be narrowed when one appears.
    return {innen.width() + rand + verticalScrollBar()->sizeHint().width(), innen.height() + rand};
}

} // namespace taxelwert::ui
