// The texts that Qt draws for the program rather than the program itself: German whatever the
// desktop's language, as the program's own. CTest runs this under a German and the C locale.
#include "Anwendung.h"
#include "Hilfen.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <memory>

class QtTexteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HauptForm> form;

  private slots:
    void initTestCase() {
        taxelwert::ui::richteAnwendungEin();
        // Some desktops leave the key names out of context menus; here they are always shown.
        QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false);
    }

    void init() { zeigeNeueHauptForm(form); }

    void cleanup() { form.reset(); }

    // Each entry as the menu shows it: its text without the mnemonic's '&', a tab and its keys,
    // which are the platform's; offscreen, where the tests run, Windows' on every system.
    void kontextmenueDerTextfelder_data() {
        QTest::addColumn<QString>("feld");
        QTest::newRow("Eingabe") << "Länge01";
        QTest::newRow("Ergebnis") << "Gewicht02";
    }

    void kontextmenueDerTextfelder() {
        QFETCH(QString, feld);
        waehle(form.get(), QStringLiteral("Karpfen"));
        tippe(form.get(), QStringLiteral("Länge02"), QStringLiteral("50"));
        klicke(form.get(), QStringLiteral("Go02"));
        auto* textfeld = kind<QLineEdit>(form.get(), feld);
        QVERIFY(textfeld && textfeld->isVisible());

        const QPoint mitte = textfeld->rect().center();
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, mitte, textfeld->mapToGlobal(mitte));
        QApplication::sendEvent(textfeld, &ereignis);
        QMenu* menue = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                menue = m;
        }
        QVERIFY(menue);

        QStringList eintraege;
        for (QAction* aktion : menue->actions()) {
            if (!aktion->isSeparator())
                eintraege << aktion->text().remove(QLatin1Char('&'));
        }
        menue->close();

        const QStringList erwartet = {
            QStringLiteral("Rückgängig\tStrg+Z"),      QStringLiteral("Wiederherstellen\tStrg+Y"),
            QStringLiteral("Ausschneiden\tStrg+X"),    QStringLiteral("Kopieren\tStrg+C"),
            QStringLiteral("Einfügen\tStrg+V"),        QStringLiteral("Löschen"),
            QStringLiteral("Alles auswählen\tStrg+A"),
        };
        QCOMPARE(eintraege, erwartet);
    }
};

QTEST_MAIN(QtTexteTest)
#include "QtTexteTest.moc"
