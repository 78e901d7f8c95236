// The sample sheet's window with many fish, offscreen: a block of 10,000 fish pasted (read,
// computed, the table told and the window painted once), one cell edited among them (the summary
// and the plot again, and painted), and 100,000 fish pasted, scrolled to the end and summed, and
// a conversion of all their weights undone.
// Each figure is the median of several runs, in milliseconds of wall time.
#include "Anwendung.h"
#include "Stichprobenfenster.h"
#include "Stichprobenmodell.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// n fish as a German spreadsheet gives them, seeded so every run reads the same block.
QString block(int n) {
    QString text = QStringLiteral("Länge\tGewicht\n");
    unsigned zustand = 12345;
    for (int i = 0; i < n; ++i) {
        zustand = zustand * 1103515245u + 12345u;
        const double laenge = 20 + (zustand >> 16) % 400 / 10.0;
        const double k = 1.8 + (zustand >> 8) % 80 / 100.0;
        text += QString::number(laenge, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
                QLatin1Char('\t') +
                QString::number(static_cast<int>(k * laenge * laenge * laenge / 100)) +
                QLatin1Char('\n');
    }
    return text;
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// The median over runs of schritt, each after vorher, in milliseconds; vorher is not timed.
double miss(int laeufe, const std::function<void()>& vorher, const std::function<void()>& schritt) {
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        vorher();
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }
    return median(zeiten);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    taxelwert::ui::bereiteAnwendungVor();
    QApplication app(argc, argv);
    taxelwert::ui::richteAnwendungEin();

    taxelwert::ui::Stichprobenfenster blatt("Karpfen");
    blatt.show();
    if (!QTest::qWaitForWindowExposed(&blatt))
        return 1;
    auto* tabelle = blatt.findChild<QTableView*>(QStringLiteral("Tabelle"));
    QAbstractItemModel* modell = tabelle->model();
    const auto einfuegen = [&] {
        tabelle->setCurrentIndex(modell->index(0, 0));
        QTest::keyClick(tabelle, Qt::Key_V, Qt::ControlModifier);
        blatt.repaint();
    };
    const auto zurueck = [&] {
        while (modell->rowCount() > 1)
            QTest::keyClick(&blatt, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
    };

    QApplication::clipboard()->setText(block(10000));
    const double zehntausend = miss(7, zurueck, einfuegen);
    std::printf("10,000 fish pasted, computed and painted: %.1f ms\n", zehntausend);

    int wert = 0;
    const double zelle = miss(
        21, [] {},
        [&] {
            modell->setData(modell->index(5000, 1), QString::number(1500 + wert++ % 2));
            blatt.repaint();
        });
    std::printf("one cell edited among 10,000 fish, summary and plot painted: %.2f ms\n", zelle);
    const double gerechnet = miss(
        21, [] {},
        [&] { modell->setData(modell->index(5000, 1), QString::number(1500 + wert++ % 2)); });
    std::printf("  of which the summary and the plot computed and shown: %.2f ms\n", gerechnet);
    auto* bild = blatt.findChild<QWidget*>(QStringLiteral("Diagramm"));
    const double gemalt = miss(
        21, [] {}, [&] { bild->repaint(); });
    std::printf("  the plot painted alone: %.2f ms\n", gemalt);

    QApplication::clipboard()->setText(block(100000));
    const double hunderttausend = miss(3, zurueck, einfuegen);
    std::printf("100,000 fish pasted, computed and painted: %.1f ms\n", hunderttausend);
    const double ende = miss(
        5, [&] { tabelle->scrollToTop(); },
        [&] {
            tabelle->scrollToBottom();
            tabelle->verticalScrollBar()->setValue(tabelle->verticalScrollBar()->maximum());
            blatt.repaint();
        });
    std::printf("100,000 fish scrolled to the end and painted: %.2f ms\n", ende);
    const double schritt = miss(
        21, [] {},
        [&] {
            QTest::keyClick(tabelle, Qt::Key_PageUp);
            blatt.repaint();
        });
    std::printf("one page up among 100,000 fish, painted: %.2f ms\n", schritt);
    // Every weight converted from kg to g, then undone by its key; redone untimed. With the
    // process's CPU time too, which a machine shared with other work leaves as it is.
    auto* sheet = qobject_cast<taxelwert::ui::Stichprobenmodell*>(modell);
    sheet->fuehreAus(
        [](taxelwert::Stichprobe& s) { s.RechneUm(taxelwert::Umrechnungsart::Kilogramm); });
    std::vector<double> cpu;
    const double umgerechnet = miss(
        5,
        [&] {
            sheet->fuehreAus([](taxelwert::Stichprobe& s) { s.Wiederholen(); });
            QApplication::processEvents();
        },
        [&] {
            const std::clock_t start = std::clock();
            QTest::keyClick(&blatt, Qt::Key_Z, Qt::ControlModifier);
            blatt.repaint();
            cpu.push_back(static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC);
        });
    std::printf("a conversion of 100,000 weights undone, painted: %.1f ms (CPU %.1f ms)\n",
                umgerechnet, median(cpu));
    std::printf("rows in the table: %d\n", modell->rowCount());
    return 0;
}
