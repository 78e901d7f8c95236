// The sample sheet's window as a user works it: blocks pasted through the clipboard, cells typed
// and moved between with Enter and Tab, a selection copied and emptied, undo and redo by their
// keys, the table's model signals for each, and the question before fish are lost, from the sheet
// and from Beenden.
#include "Stichprobenfenster.h"
#include "Anwendung.h"
#include "Hilfen.h"
#include "Stichprobenmodell.h"
#include "stichprobe/Stichprobenkopie.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>

#include <memory>
#include <string>
#include <vector>

using taxelwert::Spalte;
using taxelwert::Stichprobe;
using taxelwert::ui::Stichprobenfenster;

namespace {

struct Fisch {
    double laenge, gewicht;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Fisch>)

class StichprobenfensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HauptForm> form;
    Stichprobenfenster* blatt = nullptr;
    QTableView* tabelle = nullptr;

    // The main window, with the species chosen, and the sheet opened by its button.
    void oeffneBlatt() {
        zeigeNeueHauptForm(form);
        waehle(form.get(), QStringLiteral("Karpfen"));
        klicke(form.get(), QStringLiteral("Stichprobe"));
        blatt = qobject_cast<Stichprobenfenster*>(offenesFenster(QStringLiteral("frmStichprobe")));
        QVERIFY(blatt);
        QVERIFY(QTest::qWaitForWindowActive(blatt));
        tabelle = kind<QTableView>(blatt, QStringLiteral("Tabelle"));
        QVERIFY(tabelle);
        QVERIFY(tabelle->hasFocus());
    }

    void geheZu(int zeile, int spalte) {
        tabelle->setCurrentIndex(tabelle->model()->index(zeile, spalte));
    }

    // A block pasted at a cell as a user pastes it: through the clipboard and Ctrl+V.
    void fuegeEin(int zeile, int spalte, const QString& block) {
        QApplication::clipboard()->setText(block);
        geheZu(zeile, spalte);
        QTest::keyClick(tabelle, Qt::Key_V, Qt::ControlModifier);
    }

    // Typed as a user types: the first key opens the cell's editor, which takes the rest.
    static void tippe(const QString& text) {
        for (QChar zeichen : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(zeichen));
    }

    QString zelle(int zeile, int spalte) const {
        return tabelle->model()->index(zeile, spalte).data().toString();
    }

    const Stichprobe& stichprobe() const { return blatt->stichprobe(); }

    // The summary shows the core's lines as a table, a label and its figures each, with the
    // notes and the sentences above it, each shown where there are any.
    void pruefeZusammenfassung() {
        QWidget* summe = kind(blatt, QStringLiteral("Zusammenfassung"));
        QVERIFY(summe);
        QCOMPARE(zugaenglich(summe), QStringLiteral("Zusammenfassung"));
        auto* zahlen = summe->findChild<QTableWidget*>(QStringLiteral("Summentabelle"));
        QVERIFY(zahlen);
        const std::vector<taxelwert::Summenzeile> zeilen = taxelwert::Summenzeilen(stichprobe());
        QCOMPARE(zahlen->rowCount(), static_cast<int>(zeilen.size()));
        for (int r = 0; r < zahlen->rowCount(); ++r) {
            const taxelwert::Summenzeile& z = zeilen[static_cast<std::size_t>(r)];
            QCOMPARE(zahlen->item(r, 0)->text(), QString::fromStdString(z.bezeichnung));
            for (std::size_t i = 0; i < z.werte.size(); ++i)
                QCOMPARE(zahlen->item(r, static_cast<int>(i) + 1)->text(),
                         QString::fromStdString(z.werte[i]));
        }
        QCOMPARE(zahlen->item(0, 1)->text(), QStringLiteral("Karpfen"));
        const auto absatz = [&](const char* name, const std::vector<std::string>& texte) {
            auto* label = summe->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY(label);
            QStringList teile;
            for (const std::string& t : texte)
                teile << QString::fromStdString(t);
            QCOMPARE(label->text(), teile.join(QLatin1Char('\n')));
            QCOMPARE(label->isVisible(), !texte.empty());
            // Above the table.
            if (!texte.empty())
                QVERIFY(label->geometry().bottom() < zahlen->geometry().top());
        };
        absatz("Summenhinweise", taxelwert::Summenhinweise(stichprobe()));
        absatz("Summensatz", taxelwert::Summensaetze(stichprobe()));
    }

    void pruefeFische(const std::vector<Fisch>& soll) {
        QCOMPARE(stichprobe().Zeilen(), soll.size());
        // The empty row for the next fish stays below them.
        QCOMPARE(tabelle->model()->rowCount(), static_cast<int>(soll.size()) + 1);
        for (std::size_t i = 0; i < soll.size(); ++i) {
            QCOMPARE(stichprobe().Fisch(i).laenge.wert, soll[i].laenge);
            QCOMPARE(stichprobe().Fisch(i).gewicht.wert, soll[i].gewicht);
        }
    }

  private slots:
    void initTestCase() { taxelwert::ui::richteAnwendungEin(); }

    void cleanup() {
        // Whatever a test left open goes with the main window, without a question.
        form.reset();
        for (QMessageBox* box : offeneMeldungen())
            delete box;
        blatt = nullptr;
        tabelle = nullptr;
    }

    // Each block's decimal mark is read from the block, not from the desktop; a single column
    // fills the column it is pasted into and leaves the other as it was.
    void einfuegen_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("block");
        QTest::addColumn<std::vector<Fisch>>("fische");
        QTest::addColumn<QString>("ersteZelle"); // as the table shows the cell pasted into
        QTest::newRow("deutsch") << 0 << QStringLiteral("Länge\tGewicht\n45,5\t1.250\n30\t400\n")
                                 << std::vector<Fisch>{{45.5, 1250}, {30, 400}} << "45,5";
        QTest::newRow("englisch") << 0
                                  << QStringLiteral("Length;Weight\r\n12.5;1,250\r\n40;900\r\n")
                                  << std::vector<Fisch>{{12.5, 1250}, {40, 900}} << "12.5";
        QTest::newRow("eine Spalte ins Gewicht")
            << 1 << QStringLiteral("1200\n850,5\n") << std::vector<Fisch>{{0, 1200}, {0, 850.5}}
            << "1200";
        QTest::newRow("eine Spalte in die Länge")
            << 0 << QStringLiteral("41\n38,5\n") << std::vector<Fisch>{{41, 0}, {38.5, 0}} << "41";
    }

    void einfuegen() {
        QFETCH(int, spalte);
        QFETCH(QString, block);
        QFETCH(std::vector<Fisch>, fische);
        QFETCH(QString, ersteZelle);
        oeffneBlatt();
        fuegeEin(0, spalte, block);
        pruefeFische(fische);
        // The table shows what was pasted, the summary counts it.
        QCOMPARE(zelle(0, spalte), ersteZelle);
        pruefeZusammenfassung();
        // The plot says in words what the summary's sentence says.
        const QString satz =
            zugaenglich(kind(blatt, QStringLiteral("Diagramm")), QAccessible::Description);
        QStringList saetze;
        for (const std::string& s : taxelwert::Summensaetze(stichprobe()))
            saetze << QString::fromStdString(s);
        QCOMPARE(satz, saetze.join(QLatin1Char(' ')));
        QCOMPARE(satz.isEmpty(), stichprobe().Summe().n == 0);
    }

    // What Ctrl+C puts on the clipboard for a selection, and what Delete then empties: only the
    // typed cells within it.
    void auswahl_data() {
        QTest::addColumn<QRect>("bereich");      // columns x, rows y
        QTest::addColumn<QString>("kopie");      // with ',' as the separator
        QTest::addColumn<QStringList>("danach"); // row 1's length and weight, row 2's length
        QTest::newRow("eine Zelle")
            << QRect(1, 0, 1, 1) << QStringLiteral("1408\n") << QStringList{"40", "", "50"};
        QTest::newRow("Block") << QRect(0, 0, 2, 2) << QStringLiteral("40\t1408\n50\t2000\n")
                               << QStringList{"", "", ""};
        QTest::newRow("Zeile bis zur Lage")
            << QRect(0, 1, 5, 1) << QStringLiteral("50\t2000\t1,60\t-27,3\tunterhalb\n")
            << QStringList{"40", "1408", ""};
        // The empty row below the fish is never copied.
        QTest::newRow("bis in die leere Zeile")
            << QRect(0, 1, 1, 2) << QStringLiteral("50\n") << QStringList{"40", "1408", ""};
        QTest::newRow("nur die leere Zeile")
            << QRect(0, 2, 2, 1) << QStringLiteral("vorher") << QStringList{"40", "1408", "50"};
    }

    void auswahl() {
        QFETCH(QRect, bereich);
        QFETCH(QString, kopie);
        QFETCH(QStringList, danach);
        oeffneBlatt();
        fuegeEin(0, 0, QStringLiteral("40\t1408\n50\t2000\n"));
        const QAbstractItemModel* m = tabelle->model();
        tabelle->selectionModel()->select(
            QItemSelection(m->index(bereich.top(), bereich.left()),
                           m->index(bereich.bottom(), bereich.right())),
            QItemSelectionModel::ClearAndSelect);
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(tabelle, Qt::Key_C, Qt::ControlModifier);
        const QString komma = QString::fromStdString(stichprobe().Dezimaltrenner());
        QCOMPARE(QApplication::clipboard()->text(), kopie.replace(QLatin1Char(','), komma));
        QTest::keyClick(tabelle, Qt::Key_Delete);
        QCOMPARE((QStringList{zelle(0, 0), zelle(0, 1), zelle(1, 0)}), danach);
        QCOMPARE(stichprobe().Zeilen(), 2u);
    }

    // Enter goes down and Tab right, after typing or without; typing in the empty last row adds
    // a fish.
    void tasten_data() {
        QTest::addColumn<QPoint>("start"); // column, row
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QPoint>("ziel");
        QTest::addColumn<int>("fische");
        QTest::newRow("Enter nach dem Tippen")
            << QPoint(0, 0) << "41" << int(Qt::Key_Return) << QPoint(0, 1) << 2;
        QTest::newRow("Enter ohne Tippen")
            << QPoint(1, 0) << "" << int(Qt::Key_Enter) << QPoint(1, 1) << 2;
        QTest::newRow("Tab nach dem Tippen")
            << QPoint(0, 1) << "52" << int(Qt::Key_Tab) << QPoint(1, 1) << 2;
        QTest::newRow("Tab ohne Tippen")
            << QPoint(2, 0) << "" << int(Qt::Key_Tab) << QPoint(3, 0) << 2;
        QTest::newRow("am Ende getippt")
            << QPoint(0, 2) << "35" << int(Qt::Key_Return) << QPoint(0, 3) << 3;
        QTest::newRow("am Ende getippt, Tab")
            << QPoint(0, 2) << "35" << int(Qt::Key_Tab) << QPoint(1, 2) << 3;
        QTest::newRow("Enter in der letzten Zeile")
            << QPoint(0, 2) << "" << int(Qt::Key_Return) << QPoint(0, 2) << 2;
    }

    void tasten() {
        QFETCH(QPoint, start);
        QFETCH(QString, getippt);
        QFETCH(int, taste);
        QFETCH(QPoint, ziel);
        QFETCH(int, fische);
        oeffneBlatt();
        fuegeEin(0, 0, QStringLiteral("40\t1408\n50\t2000\n"));
        geheZu(start.y(), start.x());
        const QString vorher = zelle(start.y(), start.x());
        tippe(getippt);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(taste));
        // The editor hands its text over after the key.
        QTRY_COMPARE(tabelle->currentIndex().row(), ziel.y());
        QCOMPARE(tabelle->currentIndex().column(), ziel.x());
        QCOMPARE(static_cast<int>(stichprobe().Zeilen()), fische);
        QCOMPARE(zelle(start.y(), start.x()), getippt.isEmpty() ? vorher : getippt);
    }

    // Key sequences as a user types them, each from two pasted fish (or none) at a start cell:
    // words are typed, "⇥" "⇤" "⏎" are Tab, Backtab and Enter, "@c,r" moves to a cell as a click
    // does, and "Leeren" clears the sheet by its button, answering the question. Every key goes to
    // the widget with the focus; at the end the cell with the focus and the sheet's fish, their
    // lengths and weights as the copy writes them.
    void tastenfolgen_data() {
        QTest::addColumn<bool>("mitFischen"); // 40/1408 and 50/2000 pasted first
        QTest::addColumn<QPoint>("start");    // column, row
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QPoint>("ziel");
        QTest::addColumn<QString>("fische"); // with ',' as the separator
        QTest::newRow("nach Leeren in der ersten Länge")
            << true << QPoint(1, 1) << QStringLiteral("Leeren 25,4 ⇥ 154 ⏎") << QPoint(0, 1)
            << QStringLiteral("25,4\t154\n");
        QTest::newRow("Leeren ohne Fische")
            << false << QPoint(1, 0) << QStringLiteral("Leeren 30 ⏎") << QPoint(0, 1)
            << QStringLiteral("30\t\n");
        QTest::newRow("neuer Fisch: Länge, Gewicht, Enter")
            << true << QPoint(0, 2) << QStringLiteral("35 ⇥ 500 ⏎") << QPoint(0, 3)
            << QStringLiteral("40\t1408\n50\t2000\n35\t500\n");
        QTest::newRow("neuer Fisch: nur das Gewicht")
            << true << QPoint(1, 2) << QStringLiteral("500 ⏎") << QPoint(0, 3)
            << QStringLiteral("40\t1408\n50\t2000\n\t500\n");
        QTest::newRow("zwei neue Fische hintereinander")
            << false << QPoint(0, 0) << QStringLiteral("30 ⇥ 300 ⏎ 31 ⇥ 310 ⏎") << QPoint(0, 2)
            << QStringLiteral("30\t300\n31\t310\n");
        QTest::newRow("Tab-Lauf mitten im Blatt")
            << true << QPoint(0, 0) << QStringLiteral("41 ⇥ 1500 ⏎") << QPoint(0, 1)
            << QStringLiteral("41\t1500\n50\t2000\n");
        QTest::newRow("Tab und zurück") << true << QPoint(1, 0) << QStringLiteral("⇥ ⇤ ⏎")
                                        << QPoint(1, 1) << QStringLiteral("40\t1408\n50\t2000\n");
        QTest::newRow("Enter die Spalte hinunter bis zum neuen Fisch")
            << true << QPoint(1, 0) << QStringLiteral("1500 ⏎ 2100 ⏎") << QPoint(0, 2)
            << QStringLiteral("40\t1500\n50\t2100\n");
        QTest::newRow("ein Klick beendet den Tab-Lauf")
            << true << QPoint(0, 0) << QStringLiteral("⇥ ⇥ @2,0 ⏎") << QPoint(2, 1)
            << QStringLiteral("40\t1408\n50\t2000\n");
    }

    void tastenfolgen() {
        QFETCH(bool, mitFischen);
        QFETCH(QPoint, start);
        QFETCH(QString, tasten);
        QFETCH(QPoint, ziel);
        QFETCH(QString, fische);
        oeffneBlatt();
        if (mitFischen)
            fuegeEin(0, 0, QStringLiteral("40\t1408\n50\t2000\n"));
        geheZu(start.y(), start.x());
        for (const QString& teil : tasten.split(QLatin1Char(' '))) {
            if (teil == QStringLiteral("Leeren")) {
                klicke(blatt, QStringLiteral("Leeren"));
                for (QMessageBox* box : offeneMeldungen()) {
                    auto* weg = box->findChild<QPushButton*>(QStringLiteral("Verwerfen"));
                    QVERIFY(weg);
                    klickeAuf(weg, weg->rect().center());
                }
                QTRY_VERIFY(offeneMeldungen().isEmpty());
                // The test platform has no window manager to give the window back its turn.
                blatt->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(blatt));
            } else if (teil.startsWith(QLatin1Char('@'))) {
                const QStringList zelle = teil.mid(1).split(QLatin1Char(','));
                const QModelIndex index =
                    tabelle->model()->index(zelle[1].toInt(), zelle[0].toInt());
                klickeAuf(tabelle->viewport(), tabelle->visualRect(index).center());
            } else if (teil == QStringLiteral("⇥") || teil == QStringLiteral("⇤") ||
                       teil == QStringLiteral("⏎")) {
                const Qt::Key taste = teil == QStringLiteral("⇥")   ? Qt::Key_Tab
                                      : teil == QStringLiteral("⇤") ? Qt::Key_Backtab
                                                                    : Qt::Key_Return;
                QTest::keyClick(QApplication::focusWidget(), taste,
                                taste == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            } else {
                tippe(teil);
            }
            // The editor hands its text over after the key.
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(tabelle->currentIndex().column(), ziel.x());
        QCOMPARE(tabelle->currentIndex().row(), ziel.y());
        QVERIFY(tabelle->hasFocus());
        const QString komma = QString::fromStdString(stichprobe().Dezimaltrenner());
        QCOMPARE(QString::fromStdString(taxelwert::KopiereBereich(
                     stichprobe(), 0, stichprobe().Zeilen(), Spalte::Laenge, Spalte::Gewicht)),
                 fische.replace(QLatin1Char(','), komma));
    }

    // Ctrl+A, Ctrl+C copies every fish with all its cells, and not the empty row below them.
    void allesKopieren() {
        oeffneBlatt();
        fuegeEin(0, 0, QStringLiteral("40\t1408\n50\t2000\n"));
        QTest::keyClick(tabelle, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(tabelle, Qt::Key_C, Qt::ControlModifier);
        const QString kopie = QApplication::clipboard()->text();
        QCOMPARE(kopie, QString::fromStdString(taxelwert::KopiereBereich(
                            stichprobe(), 0, 2, Spalte::Laenge, Spalte::Hinweis)));
        QCOMPARE(kopie.count(QLatin1Char('\n')), 2);
        QVERIFY(kopie.startsWith(QStringLiteral("40\t1408\t")));
    }

    // Tab reads the window in its order: the plot, the summary's table, then the buttons below;
    // inside the table the arrow keys move, Tab leaves it.
    void tabfolge() {
        oeffneBlatt();
        fuegeEin(0, 0, QStringLiteral("40\t1408\n50\t2000\n"));
        kind(blatt, QStringLiteral("Diagramm"))->setFocus(Qt::TabFocusReason);
        QStringList gesehen;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gesehen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(gesehen, (QStringList{"Summentabelle", "AllesKopieren", "DiagrammKopieren"}));
    }

    // Undo and redo by Ctrl+Z and Ctrl+Y and by the desktop's own keys, over a paste and a
    // typed cell.
    void rueckgaengig_data() {
        QTest::addColumn<QKeySequence>("zurueck");
        QTest::addColumn<QKeySequence>("vor");
        QTest::newRow("Strg+Z, Strg+Y")
            << QKeySequence(Qt::CTRL | Qt::Key_Z) << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("die Tasten des Desktops")
            << QKeySequence(QKeySequence::Undo) << QKeySequence(QKeySequence::Redo);
    }

    void rueckgaengig() {
        QFETCH(QKeySequence, zurueck);
        QFETCH(QKeySequence, vor);
        oeffneBlatt();
        fuegeEin(0, 0, QStringLiteral("40\t1408\n50\t2000\n"));
        geheZu(2, 0);
        tippe(QStringLiteral("30"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(stichprobe().Zeilen(), 3u);

        QTest::keySequence(blatt, zurueck);
        QCOMPARE(stichprobe().Zeilen(), 2u);
        QCOMPARE(tabelle->model()->rowCount(), 3);
        QTest::keySequence(blatt, zurueck);
        QCOMPARE(stichprobe().Zeilen(), 0u);
        QCOMPARE(zelle(0, 0), QString());
        QVERIFY(!blatt->hatFische());
        QTest::keySequence(blatt, vor);
        QCOMPARE(zelle(1, 1), QStringLiteral("2000"));
        QTest::keySequence(blatt, vor);
        QCOMPARE(zelle(2, 0), QStringLiteral("30"));
        QCOMPARE(tabelle->model()->rowCount(), 4);
    }

    // A cell edited twice in a row is two steps on the desktop: its editor hands over whole texts.
    void zweimalGetippt() {
        oeffneBlatt();
        for (const QString& text : {QStringLiteral("30"), QStringLiteral("31")}) {
            geheZu(0, 0);
            tippe(text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(zelle(0, 0), text);
        }
        QTest::keyClick(blatt, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(zelle(0, 0), QStringLiteral("30"));
        QTest::keyClick(blatt, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stichprobe().Zeilen(), 0u);
    }

    // The model's signals for each step, from two pasted fish on, checked by Qt's model tester
    // throughout: rows inserted and removed at the end, around the empty row, and dataChanged
    // for the rows that changed ("=" all columns, "~c" from column c on); never a reset.
    void signale_data() {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("signale"); // each step's, separated by " | "
        QTest::newRow("am Ende eingefügt")
            << QStringList{"einfuegen"} << QStringLiteral("+3-4 =2-2 ~5:0-3");
        QTest::newRow("am Ende getippt, rückgängig, wiederholt")
            << QStringList{"tippen", "zurueck", "vor"}
            << QStringLiteral("+3-3 =2-2 | =2-2 -3-3 | +3-3 =2-2");
        QTest::newRow("gelöscht") << QStringList{"loeschen"} << QStringLiteral("=0-0");
        QTest::newRow("geleert, rückgängig")
            << QStringList{"leeren", "zurueck"} << QStringLiteral("=0-0 -1-2 | +1-2 =0-0");
        QTest::newRow("umgerechnet") << QStringList{"umrechnen"} << QStringLiteral("=0-1");
        QTest::newRow("andere Fischart") << QStringList{"fischart"} << QStringLiteral("~3:0-1");
    }

    void signale() {
        QFETCH(QStringList, schritte);
        QFETCH(QString, signale);
        oeffneBlatt();
        fuegeEin(0, 0, QStringLiteral("40\t1408\n50\t2000\n"));
        auto* modell = qobject_cast<taxelwert::ui::Stichprobenmodell*>(tabelle->model());
        QVERIFY(modell);
        QAbstractItemModelTester pruefer(modell,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        QObject kontext; // the connections end with the test
        QStringList gesehen;
        const int letzte = modell->columnCount() - 1;
        connect(modell, &QAbstractItemModel::rowsInserted, &kontext,
                [&](const QModelIndex&, int von, int bis) {
                    gesehen << QStringLiteral("+%1-%2").arg(von).arg(bis);
                });
        connect(modell, &QAbstractItemModel::rowsRemoved, &kontext,
                [&](const QModelIndex&, int von, int bis) {
                    gesehen << QStringLiteral("-%1-%2").arg(von).arg(bis);
                });
        connect(modell, &QAbstractItemModel::dataChanged, &kontext,
                [&](const QModelIndex& oben, const QModelIndex& unten) {
                    QCOMPARE(unten.column(), letzte);
                    const QString spalten = oben.column() == 0
                                                ? QStringLiteral("=")
                                                : QStringLiteral("~%1:").arg(oben.column());
                    gesehen << spalten + QStringLiteral("%1-%2").arg(oben.row()).arg(unten.row());
                });
        int resets = 0;
        connect(modell, &QAbstractItemModel::modelReset, &kontext, [&] { ++resets; });
        connect(modell, &QAbstractItemModel::layoutChanged, &kontext, [&] { ++resets; });

        QStringList jeSchritt;
        for (const QString& schritt : schritte) {
            gesehen.clear();
            if (schritt == QStringLiteral("einfuegen")) {
                fuegeEin(2, 0, QStringLiteral("30\t675\n35\t900\n"));
            } else if (schritt == QStringLiteral("tippen")) {
                geheZu(2, 0);
                tippe(QStringLiteral("45"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTRY_COMPARE(stichprobe().Zeilen(), 3u);
            } else if (schritt == QStringLiteral("loeschen")) {
                geheZu(0, 1);
                QTest::keyClick(tabelle, Qt::Key_Delete);
            } else if (schritt == QStringLiteral("zurueck")) {
                QTest::keyClick(blatt, Qt::Key_Z, Qt::ControlModifier);
            } else if (schritt == QStringLiteral("vor")) {
                QTest::keyClick(blatt, Qt::Key_Y, Qt::ControlModifier);
            } else if (schritt == QStringLiteral("leeren")) {
                modell->fuehreAus([](Stichprobe& s) { s.Leere(); });
            } else if (schritt == QStringLiteral("umrechnen")) {
                modell->fuehreAus(
                    [](Stichprobe& s) { s.RechneUm(taxelwert::Umrechnungsart::Kilogramm); });
            } else if (schritt == QStringLiteral("fischart")) {
                kind<QComboBox>(blatt, QStringLiteral("Fischart"))
                    ->setCurrentText(QStringLiteral("Hecht"));
            }
            jeSchritt << gesehen.join(QLatin1Char(' '));
        }
        QCOMPARE(jeSchritt.join(QStringLiteral(" | ")), signale);
        QCOMPARE(resets, 0);
        QCOMPARE(modell->rowCount(), static_cast<int>(stichprobe().Zeilen()) + 1);
    }

    // Closing the sheet, Beenden and Leeren ask while the sheet holds fish, with keeping as the
    // default answer; without fish they ask nothing.
    void frage_data() {
        QTest::addColumn<QString>("weg"); // Schliessen, Beenden or Leeren
        QTest::addColumn<bool>("mitFischen");
        QTest::addColumn<QString>("antwort"); // the button pressed, empty when none is asked
        QTest::addColumn<bool>("blattOffen");
        QTest::addColumn<bool>("fischeDa");
        for (const char* weg : {"Schliessen", "Beenden", "Leeren"}) {
            const bool schliesst = QByteArray(weg) != "Leeren";
            QTest::addRow("%s, behalten", weg) << weg << true << "Behalten" << true << true;
            QTest::addRow("%s, verwerfen", weg)
                << weg << true << "Verwerfen" << !schliesst << false;
            QTest::addRow("%s, ohne Fische", weg) << weg << false << "" << !schliesst << false;
        }
    }

    void frage() {
        QFETCH(QString, weg);
        QFETCH(bool, mitFischen);
        QFETCH(QString, antwort);
        QFETCH(bool, blattOffen);
        QFETCH(bool, fischeDa);
        oeffneBlatt();
        if (mitFischen)
            fuegeEin(0, 0, QStringLiteral("40\t1408\n"));
        const QPointer<Stichprobenfenster> beobachtet(blatt);
        if (weg == QStringLiteral("Schliessen"))
            blatt->close();
        else if (weg == QStringLiteral("Beenden"))
            klicke(form.get(), QStringLiteral("Beenden"));
        else
            klicke(blatt, QStringLiteral("Leeren"));

        const QList<QMessageBox*> boxen = offeneMeldungen();
        QCOMPARE(boxen.size(), antwort.isEmpty() ? 0 : 1);
        if (!antwort.isEmpty()) {
            QMessageBox* box = boxen.front();
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QCOMPARE(box->defaultButton()->objectName(), QStringLiteral("Behalten"));
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("Behalten"));
            QVERIFY(box->text().contains(QStringLiteral("verloren")) ||
                    box->text().contains(QStringLiteral("löschen")));
            auto* knopf = box->findChild<QPushButton*>(antwort);
            QVERIFY(knopf);
            klickeAuf(knopf, knopf->rect().center());
        }
        QTRY_VERIFY(offeneMeldungen().isEmpty());
        QTRY_COMPARE(beobachtet && beobachtet->isVisible(), blattOffen);
        if (beobachtet)
            QCOMPARE(beobachtet->hatFische(), fischeDa);
        // Beenden with fish kept leaves the main window too.
        if (weg == QStringLiteral("Beenden"))
            QCOMPARE(form->isVisible(), antwort == QStringLiteral("Behalten"));
    }

    // The actions on the notes show only while they apply: a unit converted once its note is
    // there, the last block read the other way until another change comes.
    void hinweise_data() {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<double>("vorher");
        QTest::addColumn<double>("nachher");
        QTest::newRow("mm") << QStringLiteral("400\t1408\n500\t2750\n450\t2000\n")
                            << "UmrechnenMillimeter" << 0 << 400.0 << 40.0;
        QTest::newRow("kg") << QStringLiteral("40\t1,41\n50\t2,75\n45\t2\n") << "UmrechnenKilogramm"
                            << 1 << 1.41 << 1410.0;
        QTest::newRow("mg") << QStringLiteral("40\t1408000\n50\t2750000\n45\t2000000\n")
                            << "UmrechnenMilligramm" << 1 << 1408000.0 << 1408.0;
        QTest::newRow("swapped") << QStringLiteral("1408\t40\n2750\t50\n2000\t45\n")
                                 << "UmrechnenTauschen" << 0 << 1408.0 << 40.0;
        // Only a guess is offered the other way; "2.750,5" would have shown the comma.
        QTest::newRow("anders herum")
            << QStringLiteral("40\t1.408\n50\t2.750\n") << "AndersHerum" << 1 << 1408.0 << 1.408;
    }

    void hinweise() {
        QFETCH(QString, block);
        QFETCH(QString, knopf);
        QFETCH(int, spalte);
        QFETCH(double, vorher);
        QFETCH(double, nachher);
        oeffneBlatt();
        const QStringList knoepfe{"UmrechnenMillimeter", "UmrechnenKilogramm",
                                  "UmrechnenMilligramm", "UmrechnenTauschen", "AndersHerum"};
        for (const QString& name : knoepfe)
            QVERIFY2(!kind(blatt, name)->isVisible(), qPrintable(name));
        fuegeEin(0, 0, block);
        for (const QString& name : knoepfe)
            QVERIFY2(kind(blatt, name)->isVisible() == (name == knopf), qPrintable(name));
        const auto wert = [&] {
            const taxelwert::Fischzeile& f = stichprobe().Fisch(0);
            return spalte == 0 ? f.laenge.wert : f.gewicht.wert;
        };
        QCOMPARE(wert(), vorher);
        klicke(blatt, knopf);
        QCOMPARE(wert(), nachher);
        QVERIFY(!kind(blatt, knopf)->isVisible() || knopf == QStringLiteral("AndersHerum"));
        // Undone, the sheet is as pasted.
        QTest::keyClick(blatt, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(wert(), vorher);
    }

    // A German Calc block without its header and an English CSV file, pasted as a user pastes
    // them: the line above the table says how each was read, and a typed cell the sheet's mark
    // does not read is marked in its row with its note.
    void lesezeile_data() {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("lesezeile");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("Calc") << QStringLiteral("1\t45,5\t1.250\t12.05.2024\n"
                                                "2\t38\tk.A.\t12.05.2024\n"
                                                "3\t52,5\t2.100\t13.05.2024\n")
                              << QStringLiteral(
                                     "Gelesen: 2 Fische, 1 ausgelassen, Spalte 1 übergangen "
                                     "(laufende Nummer), Spalte 2 als Länge in cm, Spalte 3 als "
                                     "Gewicht in g, Spalte 4 übergangen (Datum), Spalten durch "
                                     "Tabulator getrennt, Dezimalkomma wie in „45,5“")
                              << QStringLiteral("28.4")
                              << QStringLiteral("Länge nur mit Dezimalpunkt lesbar");
        QTest::newRow("CSV") << QStringLiteral("length,weight\r\n24.5,168\r\n30.1,290\r\n")
                             << QStringLiteral(
                                    "Gelesen: 2 Fische, Spalte 1 als Länge in cm, Spalte 2 als "
                                    "Gewicht in g, Kopfzeile übersprungen, Spalten durch Komma "
                                    "getrennt, Dezimalpunkt wie in „24.5“")
                             << QStringLiteral("28,4")
                             << QStringLiteral("Länge nur mit Dezimalkomma lesbar");
    }

    void lesezeile() {
        QFETCH(QString, block);
        QFETCH(QString, lesezeile);
        QFETCH(QString, getippt);
        QFETCH(QString, hinweis);
        oeffneBlatt();
        auto* zeile = kind<QLabel>(blatt, QStringLiteral("Lesezeile"));
        QVERIFY(zeile);
        QCOMPARE(zeile->text(), QStringLiteral("Getippte Zahlen: Dezimalkomma"));
        fuegeEin(0, 0, block);
        QCOMPARE(zeile->text(), lesezeile);
        QVERIFY(zeile->isVisible());
        QVERIFY(zeile->mapTo(blatt, QPoint(0, zeile->height())).y() <=
                tabelle->mapTo(blatt, QPoint(0, 0)).y());
        QVERIFY(!kind(blatt, QStringLiteral("AndersHerum"))->isVisible());
        if (qEnvironmentVariableIsSet("TAXELWERT_BILD"))
            blatt->grab().save(qEnvironmentVariable("TAXELWERT_BILD") + QTest::currentDataTag() +
                               QStringLiteral(".png"));
        geheZu(0, 0);
        tippe(getippt);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(zelle(0, 0), getippt);
        const QModelIndex index = tabelle->model()->index(0, 0);
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), hinweis);
        QVERIFY(index.data(Qt::BackgroundRole).isValid());
        QVERIFY(!tabelle->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
    }

    // Opened once, the sheet starts at the main window's species and opens again where it is; its
    // texts fit.
    void oeffnen() {
        oeffneBlatt();
        auto* fischart = kind<QComboBox>(blatt, QStringLiteral("Fischart"));
        QVERIFY(fischart);
        QCOMPARE(fischart->currentText(), QStringLiteral("Karpfen"));
        QCOMPARE(blatt->windowTitle(), QStringLiteral("Taxelwert – Stichprobe"));
        QVERIFY(!blatt->isModal());
        // Lengths in mm and weights in kg, read on a guess: both conversions and the other way
        // show, and every text fits its box.
        fuegeEin(0, 0, QStringLiteral("400\t1,410\n500\t2,750\n450\t2\n"));
        for (const char* name : {"UmrechnenMillimeter", "UmrechnenKilogramm", "AndersHerum"})
            QVERIFY2(kind(blatt, QString::fromUtf8(name))->isVisible(), name);
        blatt->layout()->activate();
        pruefeTextePassen(blatt);
        // The other mends, each shown once: weights in mg, and the columns swapped.
        for (const QString& block : {QStringLiteral("40\t1408000\n50\t2750000\n45\t2000000\n"),
                                     QStringLiteral("1408\t40\n2750\t50\n2000\t45\n")}) {
            fuegeEin(0, 0, block);
            blatt->layout()->activate();
            pruefeTextePassen(blatt);
        }
        klicke(form.get(), QStringLiteral("Stichprobe"));
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmStichprobe")), 1);
        QCOMPARE(offenesFenster(QStringLiteral("frmStichprobe")), blatt);
        // The other species places the fish anew.
        fischart->setCurrentText(QStringLiteral("Hecht"));
        QCOMPARE(QString::fromStdString(stichprobe().Fischart()), QStringLiteral("Hecht"));
    }
};

QTEST_MAIN(StichprobenfensterTest)
#include "StichprobenfensterTest.moc"
