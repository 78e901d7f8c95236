// Start and end of the program: each case runs the application's event loop, as main() does,
// and shows when that loop ends.
#include "Hilfen.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

constexpr int NichtBeendet = 99;

void schliessePerRahmen(QWidget* fenster) {
    // Goes the way of the frame's close button: through the platform's close event.
    fenster->windowHandle()->close();
}

// Runs schritte one after another inside the event loop, with events processed in between, and
// returns the loop's exit code; NichtBeendet if the loop was still running nachlauf ms after the
// last step. Each step is timed from the one before it ran, not from the start: on a loaded
// machine timers set all at once fall due together, and a step would then run before the events
// of the one before it, such as a closed window's deletion, had been processed.
int laufe(std::vector<std::function<void()>> schritte, int nachlauf = 3000) {
    // A step that ends the loop leaves the next one's timer set: it goes with this object.
    QObject kontext;
    QTimer waechter;
    waechter.setSingleShot(true);
    QObject::connect(&waechter, &QTimer::timeout, qApp,
                     [] { QCoreApplication::exit(NichtBeendet); });
    std::function<void(std::size_t)> naechster = [&](std::size_t i) {
        if (i == schritte.size()) {
            waechter.start(nachlauf);
            return;
        }
        QTimer::singleShot(50, &kontext, [&, i] {
            schritte[i]();
            naechster(i + 1);
        });
    };
    naechster(0);
    return QApplication::exec();
}

} // namespace

class LebensdauerTest : public QObject {
    Q_OBJECT

  private slots:
    void beendenMitOffenemInfo() {
        auto form = std::make_unique<HauptForm>();
        form->show();
        QPointer<QWidget> info;
        const int code = laufe({
            [&] { klicke(form.get(), QStringLiteral("Info")); },
            [&] {
                info = offenesFenster(QStringLiteral("frmInfo"));
                klicke(form.get(), QStringLiteral("Beenden"));
            },
        });
        QCOMPARE(code, 0);
        QVERIFY(!form->isVisible());
        QVERIFY(info.isNull());
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmInfo")), 0);
    }

    void hauptfensterSchliessenLaesstTextfensterOffen() {
        auto form = std::make_unique<HauptForm>();
        form->show();
        QPointer<QWidget> info, bedingungen;
        bool offenNachHauptfenster = false, offenNachInfo = false;
        const int code = laufe({
            [&] { klicke(form.get(), QStringLiteral("Info")); },
            [&] { klicke(form.get(), QStringLiteral("Bedingungen")); },
            [&] {
                info = offenesFenster(QStringLiteral("frmInfo"));
                bedingungen = offenesFenster(QStringLiteral("frmBedingungen"));
                schliessePerRahmen(form.get());
            },
            [&] {
                offenNachHauptfenster = !form->isVisible() && info && info->isVisible() &&
                                        bedingungen && bedingungen->isVisible();
                schliessePerRahmen(info);
            },
            [&] {
                offenNachInfo = info.isNull() && bedingungen && bedingungen->isVisible();
                schliessePerRahmen(bedingungen);
            },
        });
        QVERIFY(offenNachHauptfenster);
        QVERIFY(offenNachInfo);
        QCOMPARE(code, 0);
        QVERIFY(info.isNull());
    }

    // The program itself: it shows its window and keeps running until told to end.
    void programmLaeuft() {
        QProcess programm;
#ifdef Q_OS_WIN
        // The program for Windows carries only the desktop's own platform, not the offscreen
        // one this test runs on.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
        programm.setProcessEnvironment(umgebung);
#endif
        programm.start(QStringLiteral(TAXELWERT_PROGRAMM), {});
        QVERIFY(programm.waitForStarted());
        QVERIFY(!programm.waitForFinished(1500));
        QCOMPARE(programm.state(), QProcess::Running);
        QCOMPARE(programm.readAllStandardOutput(), QByteArray());
        programm.terminate();
        QVERIFY(programm.waitForFinished());
    }

    // Without text windows the main window is the last one.
    void hauptfensterAllein() {
        auto form = std::make_unique<HauptForm>();
        form->show();
        const int code = laufe({[&] { schliessePerRahmen(form.get()); }});
        QCOMPARE(code, 0);
    }

    // An open message box ends the program only with the main window: closing the box alone
    // does not.
    void meldungBeendetNicht() {
        auto form = std::make_unique<HauptForm>();
        form->show();
        const int code = laufe({
                                   [&] { klicke(form.get(), QStringLiteral("Go01")); },
                                   [&] {
                                       for (QMessageBox* box : offeneMeldungen())
                                           klickeAuf(box->button(QMessageBox::Ok),
                                                     box->button(QMessageBox::Ok)->rect().center());
                                   },
                               },
                               500);
        QCOMPARE(code, NichtBeendet);
        QVERIFY(form->isVisible());
    }
};

QTEST_MAIN(LebensdauerTest)
#include "LebensdauerTest.moc"
