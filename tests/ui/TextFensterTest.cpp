// The Info and terms windows, opened from the main window's buttons.
#include "Anwendung.h"
#include "Hilfen.h"

#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QWindow>

#include <memory>

class TextFensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HauptForm> form;

    // Clicks the main window's button named knopf, then looks the new top-level window up by its
    // object name and waits until it is active. A window that never becomes active yields nullptr,
    // so each caller's QVERIFY(w) fails there instead of running keyboard and focus checks against
    // a window without focus.
    QWidget* oeffne(const QString& knopf, const QString& fenster) {
        klicke(form.get(), knopf);
        QWidget* w = offenesFenster(fenster);
        if (w && !QTest::qWaitForWindowActive(w))
            return nullptr;
        return w;
    }

  private slots:
    // Each test function starts from its own freshly shown main window, so nothing opened by an
    // earlier test can change the counts or the focus checked here.
    void init() { zeigeNeueHauptForm(form); }

    // Destroys the main window after every test function; init() builds the next one.
    void cleanup() { form.reset(); }

    // Sizes and geometries are given in twips; the test divides each number by 15 with integer
    // division to get the pixels it compares.
    void fensterUndSteuerelemente_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("twips");
        // name, left, top, width, height, and the exact text where it is fixed ("" if ours)
        QTest::addColumn<QStringList>("steuerelemente");

        // Six controls, so 18 strings; the window size 7065 x 5565 twips is expected as 471 x 371
        // pixels.
        QTest::newRow("Info")
            << "Info"
            << "frmInfo"
            << "Info" << QSize(7065, 5565)
            << QStringList{"Label4", "360 360 495 255",    "Info:",
                           "Label1", "360 840 6255 855",   "",
                           "Label2", "360 1920 6255 1455", "",
                           "Label3", "360 3600 6255 855",  "",
                           "Ende",   "5520 4680 1215 495", "Fenster schließen",
                           "Label5", "3480 5280 3255 255", "Taxelwert-Kalkulator, Version 1.00"};
        // Eight controls, so 24 strings, with the right-aligned bottom line in Label8 instead of
        // Label5.
        QTest::newRow("Bedingungen")
            << "Bedingungen"
            << "frmBedingungen"
            << "Nutzungsbedingungen, Haftung" << QSize(7065, 6675)
            << QStringList{"Label1",
                           "360 360 2415 255",
                           "Nutzungsbedingungen, Haftung:",
                           "Label2",
                           "360 840 6255 495",
                           "Wenn Sie mit diesen Bedingungen nicht einverstanden sind, dann dürfen "
                           "Sie die Anwendung/das Programm Taxelwert-Kalkulator nicht benutzen.",
                           "Label3",
                           "360 1560 6255 495",
                           "",
                           "Label4",
                           "360 2280 6255 615",
                           "",
                           "Label5",
                           "360 3120 6255 1215",
                           "",
                           "Label6",
                           "360 4560 6255 495",
                           "Der Taxelwert-Kalkulator wird Ihnen zur Verfügung gestellt mit "
                           "freundlicher Empfehlung von:",
                           "Label7",
                           "360 5280 6255 255",
                           "Max Mustermann, Musterstraße 1, 12345 Musterstadt",
                           "Ende",
                           "5520 5760 1215 495",
                           "Fenster schließen",
                           "Label8",
                           "3480 6360 3255 255",
                           "Taxelwert-Kalkulator, Version 1.00"};
    }

    void fensterUndSteuerelemente() {
        QFETCH(QString, knopf);
        QFETCH(QString, fenster);
        QFETCH(QString, titel);
        QFETCH(QSize, twips);
        QFETCH(QStringList, steuerelemente);

        // Opening must give a parentless, non-modal top-level window that deletes itself when
        // closed.
        QWidget* w = oeffne(knopf, fenster);
        QVERIFY(w);
        QVERIFY(w->isWindow());
        QVERIFY(!w->parentWidget());
        QVERIFY(!w->isModal());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(w->windowTitle(), titel);
        // QSize divided by 15 turns twips into pixels, e.g. 7065 x 6675 becomes 471 x 445 for
        // frmBedingungen.
        QCOMPARE(w->size(), twips / 15);
        // Differing minimum and maximum sizes mean the window is not fixed to one size.
        QVERIFY(w->minimumSize() != w->maximumSize());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(w->autoFillBackground());
        // Exactly one child widget per triple, so 6 for frmInfo and 8 for frmBedingungen; an extra
        // or missing control fails here before the name lookups.
        QCOMPARE(w->findChildren<QWidget*>().size(), steuerelemente.size() / 3);

        // Steps a whole triple at a time; the condition i + 2 < size keeps an incomplete last
        // triple from being read.
        for (qsizetype i = 0; i + 2 < steuerelemente.size(); i += 3) {
            const QString name = steuerelemente[i];
            QWidget* s = kind(w, name);
            QVERIFY2(s, qPrintable(name));
            const QStringList r = steuerelemente[i + 1].split(' ');
            // Each twips number is divided by 15, e.g. "360 360 495 255" must give QRect(24, 24,
            // 33, 17) and "5520 4680 1215 495" QRect(368, 312, 81, 33).
            QCOMPARE(s->geometry(), QRect(r[0].toInt() / 15, r[1].toInt() / 15, r[2].toInt() / 15,
                                          r[3].toInt() / 15));
            QCOMPARE(s->font().pixelSize(), 10);
            QCOMPARE(QFontInfo(s->font()).family(), QStringLiteral("Liberation Sans"));
            QVERIFY(!zugaenglich(s).isEmpty());
            if (name == QStringLiteral("Ende")) {
                auto* ende = qobject_cast<QPushButton*>(s);
                QVERIFY(ende);
                QCOMPARE(ende->text(), steuerelemente[i + 2]);
                QVERIFY(!ende->isDefault());
                // Right after opening, keyboard focus must already be on the Ende button, although
                // Ende is not the default button.
                QCOMPARE(QApplication::focusWidget(), ende);
                continue;
            }
            auto* label = qobject_cast<QLabel*>(s);
            QVERIFY2(label, qPrintable(name));
            QVERIFY(label->wordWrap());
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
            // Only the bottom line of each window, Label5 in frmInfo and Label8 in frmBedingungen,
            // is right aligned; every other label must be left aligned.
            const bool hinweis = name == (fenster == "frmInfo" ? "Label5" : "Label8");
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                     hinweis ? Qt::AlignRight : Qt::AlignLeft);
            // Labels with a fixed text must match it exactly; an empty expectation stands for a
            // long free paragraph, where only more than 100 characters is required.
            if (!steuerelemente[i + 2].isEmpty())
                QCOMPARE(label->text(), steuerelemente[i + 2]);
            else
                QVERIFY(label->text().size() > 100);
        }
        pruefeTextePassen(w);
    }

    void formel() {
        QWidget* info = oeffne(QStringLiteral("Info"), QStringLiteral("frmInfo"));
        QVERIFY(info);
        const QString absatz = kind<QLabel>(info, QStringLiteral("Label2"))->text();
        QVERIFY(absatz.endsWith(QStringLiteral(
            ". Der Taxelwert errechnet sich aus: K-Faktor = 100 x Gewicht in g : (Länge in cm)³")));
        // The closing cube sign must be the single code point U+00B3, not a digit 3 or another
        // character.
        QVERIFY(absatz.endsWith(QChar(0x00B3)));
    }

    // Provider and author are placeholders, written the same way in both places.
    void platzhalter() {
        QWidget* w = oeffne(QStringLiteral("Bedingungen"), QStringLiteral("frmBedingungen"));
        QVERIFY(w);
        const QString anbieter = kind<QLabel>(w, QStringLiteral("Label7"))->text();
        // The provider line in Label7 must appear word for word inside Label4's paragraph.
        QVERIFY(kind<QLabel>(w, QStringLiteral("Label4"))->text().contains(anbieter));
    }

    // Reuses the knopf and fenster rows that textfensterDaten() adds.
    void escSchliesstNicht_data() { textfensterDaten(); }

    void escSchliesstNicht() {
        QFETCH(QString, knopf);
        QFETCH(QString, fenster);
        // A QPointer turns null when the window is deleted, so the test can tell a deleted window
        // from a hidden one.
        QPointer<QWidget> w = oeffne(knopf, fenster);
        QVERIFY(w);
        // Escape goes first to the focused Ende button, then to the window itself; neither key may
        // close it.
        QTest::keyClick(kind(w, QStringLiteral("Ende")), Qt::Key_Escape);
        QTest::keyClick(w, Qt::Key_Escape);
        // The short wait lets a queued close or deferred deletion run before the window is
        // checked.
        QTest::qWait(20);
        QVERIFY(w);
        QVERIFY(w->isVisible());
    }

    void endeSchliesstUndZerstoert_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("wie");
        // Three ways of closing, each for both windows, give six rows named like "Info, Enter".
        for (const char* wie : {"Leertaste", "Enter", "Rahmen"}) {
            QTest::addRow("Info, %s", wie) << "Info"
                                           << "frmInfo" << wie;
            QTest::addRow("Bedingungen, %s", wie) << "Bedingungen"
                                                  << "frmBedingungen" << wie;
        }
    }

    void endeSchliesstUndZerstoert() {
        QFETCH(QString, knopf);
        QFETCH(QString, fenster);
        QFETCH(QString, wie);
        QPointer<QWidget> w = oeffne(knopf, fenster);
        QVERIFY(w);
        // "Rahmen" closes through the QWindow, as the frame's close box would; Space and Return
        // press the focused Ende button instead.
        if (wie == QStringLiteral("Rahmen"))
            w->windowHandle()->close();
        else
            QTest::keyClick(kind(w, QStringLiteral("Ende")),
                            wie == QStringLiteral("Enter") ? Qt::Key_Return : Qt::Key_Space);
        // With WA_DeleteOnClose the closed window deletes itself later; QTRY_VERIFY keeps
        // processing events until the QPointer is null.
        QTRY_VERIFY(w.isNull());
        QVERIFY(form->isVisible());

        // After the deletion, opening again must build a new window whose focus again starts on
        // Ende.
        QPointer<QWidget> neu = oeffne(knopf, fenster);
        QVERIFY(neu);
        QCOMPARE(QApplication::focusWidget(), kind(neu, QStringLiteral("Ende")));
    }

    void beideZugleich() {
        QWidget* info = oeffne(QStringLiteral("Info"), QStringLiteral("frmInfo"));
        QWidget* bedingungen =
            oeffne(QStringLiteral("Bedingungen"), QStringLiteral("frmBedingungen"));
        QVERIFY(info && bedingungen);
        QVERIFY(info->isVisible());
        // Only the Ende button of the terms window is clicked.
        klicke(bedingungen, QStringLiteral("Ende"));
        QVERIFY(info->isVisible());
        // No window named frmBedingungen remains, so the closed one is gone rather than hidden,
        // while Info stays visible.
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmBedingungen")), 0);
    }

    // The program's set-up gives all three windows the emblem icon, at every size it has.
    void symbolInAllenFenstern() {
        // The main form from init() already exists before this set-up call, yet its icon is
        // checked along with the two text windows opened after it.
        taxelwert::ui::richteAnwendungEin();
        QWidget* info = oeffne(QStringLiteral("Info"), QStringLiteral("frmInfo"));
        QWidget* bedingungen =
            oeffne(QStringLiteral("Bedingungen"), QStringLiteral("frmBedingungen"));
        QVERIFY(info && bedingungen);
        for (QWidget* w : {static_cast<QWidget*>(form.get()), info, bedingungen}) {
            const QIcon symbol = w->windowIcon();
            for (int groesse : {16, 32, 48}) {
                // Expected images come from the resources :/symbol/16.png, 32.png and 48.png; a
                // missing resource fails at the isNull check.
                const QImage soll(QStringLiteral(":/symbol/%1.png").arg(groesse));
                QVERIFY(!soll.isNull());
                const QImage ist = symbol.pixmap(QSize(groesse, groesse)).toImage();
                // Both images are converted to one pixel format, so only pixel values are compared
                // and not how each image was stored.
                QCOMPARE(ist.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         soll.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            }
        }
    }
};

QTEST_MAIN(TextFensterTest)
#include "TextFensterTest.moc"
