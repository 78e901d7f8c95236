// The main window driven through its real controls: layout, start state, list, rows, message
// boxes, focus and the pictures.
#include "Hilfen.h"
#include "LageMarke.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWindow>

#include <memory>

using taxelwert::HauptFormZustand;
using taxelwert::Textfeld;
using taxelwert::ui::LageMarke;

// Lets a pointer to a Textfeld member of HauptFormZustand travel through a QTest data column and
// QFETCH, as bearbeitungenImZustand needs.
Q_DECLARE_METATYPE(Textfeld HauptFormZustand::*)

namespace {

// The decimal separator the test environment pins; a run where Qt sees another locale fails
// instead of passing by accident.
QString erwartetesKomma() {
    // Read from the environment on each call; an unset variable gives an empty string, which
    // initTestCase turns into a failure before any other test runs.
    return qEnvironmentVariable("TAXELWERT_TEST_KOMMA");
}

// Swaps every ',' in an expected value for the pinned separator, so data rows can be written once
// with ','; "2,53" becomes "2.53" when the variable holds '.'. Suits only texts whose commas are
// all decimal ones.
QString mitKomma(QString text) {
    return text.replace(QLatin1Char(','), erwartetesKomma());
}

// A sentence with commas of its own: only a ',' between two digits is the decimal separator.
QString satzMitKomma(QString satz) {
    // The lookbehind and lookahead keep the digits out of the match, so only the comma itself is
    // replaced: in "Karpfen (2,2), innerhalb" the first comma changes and the one after ')' stays.
    // Static, so the pattern is compiled once.
    static const QRegularExpression dezimal(QStringLiteral("(?<=\\d),(?=\\d)"));
    return satz.replace(dezimal, erwartetesKomma());
}

// Nearest whole unit, halves upwards, of zaehler / nenner (both positive).
int gerundet(int zaehler, int nenner) {
    // Adding nenner to twice the numerator before the integer division adds one half:
    // gerundet(255, 34) = (510 + 34) / 68 = 8, so 7.5 rounds up to 8.
    return (2 * zaehler + nenner) / (2 * nenner);
}

// Expected colour of each pixel of the 100 × 10 scale picture: a one-pixel black border, then
// yellow, a blend from yellow to green, plain green (0, 136, 0), a blend from green to red, and
// red at the right end.
QRgb skalenfarbe(int x, int y) {
    // The outer ring: first and last column, first and last row.
    if (x == 0 || x == 99 || y == 0 || y == 9)
        return qRgb(0, 0, 0);
    // Columns 1 to 6 are plain yellow.
    if (x <= 6)
        return qRgb(255, 255, 0);
    // Columns 7 to 39 step from yellow towards green over 34 columns: red falls by 255/34 per
    // column and green by 119/34, 119 being 255 − 136. Column 7 gives gerundet(8415, 34) = 248 and
    // gerundet(8551, 34) = 252, the pair farbskala checks; column 40 would reach (0, 136) exactly.
    if (x <= 39)
        return qRgb(gerundet(255 * 34 - 255 * (x - 6), 34), gerundet(255 * 34 - 119 * (x - 6), 34),
                    0);
    // Columns 40 to 66 are the plain green middle.
    if (x <= 66)
        return qRgb(0, 136, 0);
    // Columns 67 to 94 blend from green to red over 29 columns: red rises by 255/29, green falls
    // by 136/29. Column 67 gives gerundet(255, 29) = 9 and gerundet(3808, 29) = 131; column 95
    // would reach (255, 0).
    if (x <= 94)
        return qRgb(gerundet(255 * (x - 66), 29), gerundet(136 * 29 - 136 * (x - 66), 29), 0);
    // Columns 95 to 98, inside the border, are plain red.
    return qRgb(255, 0, 0);
}

} // namespace

// Drives one HauptForm per test function: init shows a fresh window, cleanup removes any message
// box still open and then the window. Tests find controls by object name, act through the helpers
// for clicks, typing and choosing a species, then read back texts, visibility, focus and pixels.
class HauptFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HauptForm> form;

    // Finds a child of the current window by object name, converting from UTF-8 because many names
    // carry umlauts; T picks the type, QWidget by default.
    template <class T = QWidget> T* k(const char* name) {
        return kind<T>(form.get(), QString::fromUtf8(name));
    }
    // Text of the line edit with that name.
    QString text(const char* name) { return k<QLineEdit>(name)->text(); }
    // Object name of the widget holding keyboard focus, or an empty string when none has it, so a
    // comparison fails with a readable value instead of dereferencing null.
    QString fokus() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // Presses OK on each open message box by a real click at its centre, then polls until none is
    // reported open, since a box may go only after events are processed.
    void schliesseMeldungen() {
        for (QMessageBox* box : offeneMeldungen())
            klickeAuf(box->button(QMessageBox::Ok), box->button(QMessageBox::Ok)->rect().center());
        QTRY_VERIFY(offeneMeldungen().isEmpty());
    }

  private slots:
    void initTestCase() {
        // Every expected text in the tests depends on this separator, so a mismatch between Qt's
        // locale and the pinned value stops the run here.
        QCOMPARE(QLocale::system().decimalPoint(), erwartetesKomma());
        QVERIFY(!erwartetesKomma().isEmpty());
    }

    // Each test function starts from a newly shown window in its start state.
    void init() { zeigeNeueHauptForm(form); }

    // Boxes left open by a failing test are deleted before the window is released, so the next
    // test sees no stale message.
    void cleanup() {
        for (QMessageBox* box : offeneMeldungen())
            delete box;
        form.reset();
    }

    // Window properties; the check after resizing shows the controls keep fixed places: Beenden's
    // 7440, 5520, 2535, 495 twips divided by 15 give 496, 368, 169, 33 at 900 × 600 as at 700 ×
    // 431.
    void fenster() {
        QCOMPARE(form->objectName(), QStringLiteral("frmHauptForm"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Taxelwert - Kalkulator"));
        QCOMPARE(form->size(), QSize(700, 431));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(form->autoFillBackground());
        // A minimum size different from the maximum means the window can be resized.
        QVERIFY(form->minimumSize() != form->maximumSize());
        form->resize(900, 600);
        QCOMPARE(k("Beenden")->geometry(), QRect(496, 368, 169, 33));
    }

    // One row per control, its data tag being the object name: class, geometry in twips, font
    // pixel size and shown text. The zeile lambda keeps each row to one call; inhalt defaults to
    // empty for boxes and pictures.
    void steuerelemente_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<int>("pixelgroesse"); // 0: the window's font
        QTest::addColumn<QString>("inhalt");

        const auto zeile = [](const char* name, const char* klasse, QRect r, int px,
                              const char* inhalt = "") {
            QTest::newRow(name) << klasse << r << px << QString::fromUtf8(inhalt);
        };
        zeile("lblRechner", "QLabel", {480, 240, 7575, 495}, 32, "Taxelwert - Kalkulator V1.1");
        zeile("Picture1", "QLabel", {8520, 240, 1575, 1575}, 0);
        zeile("lblFischauswählen", "QLabel", {480, 1080, 1695, 735}, 18,
              "Bitte Fischart auswählen:");
        zeile("Kfaktor", "QListWidget", {3120, 960, 1815, 1425}, 0);
        zeile("txtPlus15", "QLineEdit", {5160, 1560, 495, 285}, 0);
        zeile("txtNormalWert", "QLineEdit", {6000, 1440, 735, 480}, 18);
        zeile("txtMinus15", "QLineEdit", {7080, 1560, 495, 285}, 0);
        zeile("Interbet", "QLabel", {8280, 1920, 1935, 495}, 0,
              "Im Internet zu finden unter www.taxelwert.example");
        zeile("Picture2", "QLabel", {5565, 2040, 1575, 300}, 0);
        zeile("lblLänge", "QLabel", {480, 2640, 1695, 375}, 18, "Länge in cm:");
        zeile("lblGewicht", "QLabel", {3120, 2640, 1695, 375}, 18, "Gewicht in g:");
        zeile("lblKfaktor", "QLabel", {5880, 2640, 1215, 375}, 18, "K-Faktor:");
        zeile("Länge01", "QLineEdit", {480, 3120, 1815, 495}, 18);
        zeile("Gewicht01", "QLineEdit", {3120, 3120, 1815, 495}, 18);
        zeile("Kfaktor01", "QLineEdit", {6000, 3120, 615, 495}, 18);
        zeile("Fragezeichen01", "QLabel", {6240, 3240, 255, 375}, 18, "?");
        zeile("Go01", "QPushButton", {7440, 3120, 1215, 495}, 0, "Go");
        zeile("Reset01", "QPushButton", {8760, 3120, 1215, 495}, 0, "Reset");
        zeile("Länge02", "QLineEdit", {480, 3840, 1815, 495}, 18);
        zeile("Gewicht02", "QLineEdit", {3120, 3840, 1815, 495}, 18);
        zeile("Fragezeichen02", "QLabel", {3960, 3960, 255, 375}, 18, "?");
        zeile("Kfaktor02", "QLineEdit", {6000, 3840, 615, 495}, 18);
        zeile("Go02", "QPushButton", {7440, 3840, 1215, 495}, 0, "Go");
        zeile("Reset02", "QPushButton", {8760, 3840, 1215, 495}, 0, "Reset");
        zeile("Länge03", "QLineEdit", {480, 4560, 1815, 495}, 18);
        zeile("Fragezeichen03", "QLabel", {1200, 4680, 255, 375}, 18, "?");
        zeile("Gewicht03", "QLineEdit", {3120, 4560, 1815, 495}, 18);
        zeile("Kfaktor03", "QLineEdit", {6000, 4560, 615, 495}, 18);
        zeile("Go03", "QPushButton", {7440, 4560, 1215, 495}, 0, "Go");
        zeile("Reset03", "QPushButton", {8760, 4560, 1215, 495}, 0, "Reset");
        zeile("Info", "QPushButton", {480, 5520, 2535, 495}, 0, "Info");
        zeile("Bedingungen", "QPushButton", {3120, 5520, 4215, 495}, 0,
              "Nutzungsbedingungen, Haftung");
        zeile("Beenden", "QPushButton", {7440, 5520, 2535, 495}, 0, "Beenden");
        zeile("Label1", "QLabel", {6720, 6120, 3255, 255}, 0, "Taxelwert-Kalkulator, Version 1.00");
        zeile("Stichprobe", "QPushButton", {7440, 2640, 2535, 375}, 0, "Stichprobe …");
    }

    void steuerelemente() {
        QFETCH(QString, klasse);
        QFETCH(QRect, twips);
        QFETCH(int, pixelgroesse);
        QFETCH(QString, inhalt);

        // The data tag is the object name, converted from UTF-8 for the umlauts.
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        QWidget* w = kind(form.get(), name);
        QVERIFY(w);
        QCOMPARE(w->metaObject()->className(), klasse);
        // Twips become pixels by integer division of each value by 15: lblFischauswählen's 480,
        // 1080, 1695, 735 become 32, 72, 113, 49.
        QCOMPARE(w->geometry(),
                 QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        // A pixel size of 0 in the data stands for the window's font, which is 10 pixels.
        QCOMPARE(w->font().pixelSize(), pixelgroesse ? pixelgroesse : 10);
        // QFontInfo reports the font actually resolved, so a machine without Liberation Sans fails
        // here instead of drawing with a substitute.
        QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Liberation Sans"));
        // lblRechner is the only bold control.
        QCOMPARE(w->font().bold(), name == QStringLiteral("lblRechner"));
        // Every listed control must have a non-empty accessible name, as zugaenglich returns it.
        QVERIFY(!zugaenglich(w).isEmpty());
        if (auto* label = qobject_cast<QLabel*>(w))
            QCOMPARE(label->text(), inhalt);
        // Buttons carry no default role; which keys press them is checked by the Enter and Escape
        // tests.
        if (auto* knopf = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(knopf->text(), inhalt);
            QVERIFY(!knopf->isDefault());
            QVERIFY(!knopf->autoDefault());
        }
        // The name must be unique in the window; otherwise kind could return one control while
        // another with the same name goes unchecked.
        QCOMPARE(form->findChildren<QWidget*>(name).size(), 1);
    }

    // A fixed colour on one side of a text comes with a fixed colour on the other; boxes
    // without colours of their own keep the desktop's pair.
    void farbenUndRahmen_data() {
        QTest::addColumn<QColor>("vorne"); // invalid: the desktop's
        QTest::addColumn<QColor>("hinten");
        QTest::addColumn<bool>("rahmen");
        QTest::addColumn<int>("ausrichtung");
        // ergebnis is the colour of computed answers in Kfaktor01, Gewicht02 and Länge03; keine is
        // a default-constructed, invalid QColor.
        const QColor ergebnis(192, 64, 0), weiss(Qt::white), schwarz(Qt::black), keine;
        const int links = Qt::AlignLeft, rechts = Qt::AlignRight;
        QTest::newRow("lblRechner") << schwarz << weiss << false << links;
        QTest::newRow("Picture1") << schwarz << weiss << false << links;
        QTest::newRow("lblFischauswählen") << schwarz << weiss << false << rechts;
        QTest::newRow("Interbet") << schwarz << weiss << false << int(Qt::AlignHCenter);
        QTest::newRow("Picture2") << schwarz << weiss << false << links;
        QTest::newRow("lblKfaktor") << schwarz << weiss << false << links;
        QTest::newRow("Fragezeichen01") << schwarz << weiss << false << links;
        QTest::newRow("Fragezeichen03") << schwarz << weiss << false << links;
        QTest::newRow("Label1") << schwarz << weiss << false << rechts;
        // txtPlus15 and Kfaktor02 keep the desktop colours without a frame, while Länge01,
        // Gewicht01 and Gewicht03 keep them with a frame.
        QTest::newRow("txtPlus15") << keine << keine << false << links;
        QTest::newRow("txtNormalWert") << schwarz << weiss << false << links;
        QTest::newRow("Länge01") << keine << keine << true << rechts;
        QTest::newRow("Gewicht01") << keine << keine << true << rechts;
        QTest::newRow("Kfaktor01") << ergebnis << weiss << false << links;
        QTest::newRow("Gewicht02") << ergebnis << weiss << false << rechts;
        QTest::newRow("Länge03") << ergebnis << weiss << false << rechts;
        QTest::newRow("Kfaktor02") << keine << keine << false << links;
        QTest::newRow("Gewicht03") << keine << keine << true << rechts;
    }

    void farbenUndRahmen() {
        QFETCH(QColor, vorne);
        QFETCH(QColor, hinten);
        QFETCH(bool, rahmen);
        QFETCH(int, ausrichtung);
        QWidget* w = kind(form.get(), QString::fromUtf8(QTest::currentDataTag()));
        // The application palette for this widget, against which rows with invalid colours are
        // compared.
        const QPalette desktop = QApplication::palette(w);
        // Line edits draw text in Text on Base; labels in WindowText on Window.
        if (auto* feld = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(feld->hasFrame(), rahmen);
            QCOMPARE(int(feld->alignment() & Qt::AlignHorizontal_Mask), ausrichtung);
            QCOMPARE(w->palette().color(QPalette::Text),
                     vorne.isValid() ? vorne : desktop.color(QPalette::Text));
            QCOMPARE(w->palette().color(QPalette::Base),
                     hinten.isValid() ? hinten : desktop.color(QPalette::Base));
        } else {
            auto* label = qobject_cast<QLabel*>(w);
            QVERIFY(label);
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), ausrichtung);
            // Every label row gives valid colours, so they are compared directly.
            QCOMPARE(label->palette().color(QPalette::WindowText), vorne);
            QCOMPARE(label->palette().color(QPalette::Window), hinten);
            // Without autoFillBackground the Window colour of a label's palette would not be
            // painted behind it.
            QVERIFY(label->autoFillBackground());
        }
    }

    void textePassen() {
        // After the window-wide check, the species prompt must wrap into exactly two lines at its
        // 113-pixel width (1695 twips / 15), right-aligned, in the font it really uses.
        pruefeTextePassen(form.get());
        const QFontMetrics gross(k("lblFischauswählen")->font());
        const QRect zweiZeilen =
            gross.boundingRect(QRect(0, 0, 113, 1000), Qt::TextWordWrap | Qt::AlignRight,
                               QStringLiteral("Bitte Fischart auswählen:"));
        // More than one line spacing means a second line; at most two line spacings means no
        // third.
        QVERIFY(zweiZeilen.height() > gross.lineSpacing());
        QVERIFY(zweiZeilen.height() <= 2 * gross.lineSpacing());
    }

    // A number too wide for its box is shown whole in a smaller font, or, where that would go
    // below the least readable size, marked as shortened, its whole text in the tool tip and the
    // accessible name. The box keeps its place, its size and its text; Reset gives a result box
    // its own font and name back.
    void langeZahlen_data() {
        QTest::addColumn<QStringList>("eingaben"); // box and text, typed in turn
        QTest::addColumn<QString>("zeile");        // the row whose Go is pressed then, or none
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gekuerzt");
        // The expected numbers follow K = 100 × weight / length³: weight 1e26 at length 1 gives
        // 1E+28, and length 123456789012 with Karpfen's 2,2 gives 2,2 × 123456789012³ / 100 ≈
        // 4,1397E+31.
        QTest::newRow("K 1E+28") << QStringList{"Länge01", "1", "Gewicht01", "1e26"} << "01"
                                 << "Kfaktor01"
                                 << "1E+28" << false;
        QTest::newRow("Gewicht in E+31") << QStringList{"Länge02", "123456789012"} << "02"
                                         << "Gewicht02"
                                         << "4,13968801914327E+31" << false;
        // A long number typed into an input box is rewritten with the locale's separator and must
        // still fit.
        QTest::newRow("Eingabe in E+31")
            << QStringList{"Länge01", "1", "Gewicht01", "4.13968801914E+31"} << "01"
            << "Gewicht01"
            << "4,13968801914E+31" << false;
        // Weight 1e300 with K 2,2 gives length ∛(100 × 1e300 / 2,2) ≈ 3,5688E+100.
        QTest::newRow("Länge in E+100") << QStringList{"Gewicht03", "1e300"} << "03"
                                        << "Länge03"
                                        << "3,56882927751804E+100" << false;
        // 100 × 12345678901.2345 / 1³ = 1234567890123,45, fifteen digits too wide even at the
        // least font size.
        QTest::newRow("K mit 15 Stellen")
            << QStringList{"Länge01", "1", "Gewicht01", "12345678901.2345"} << "01"
            << "Kfaktor01"
            << "1234567890123,45" << true;
        // Rows with an empty row name are typed by hand only; no Go or Reset is pressed.
        QTest::newRow("K von Hand") << QStringList{"Kfaktor02", "4,13968801914E+31"} << ""
                                    << "Kfaktor02"
                                    << "4,13968801914E+31" << true;
        QTest::newRow("Referenz von Hand")
            << QStringList{"txtNormalWert", "4,13968801914E+31"} << ""
            << "txtNormalWert"
            << "4,13968801914E+31" << true;
        // Even a short number is too wide for txtPlus15, whose box is 33 pixels wide (495 twips /
        // 15).
        QTest::newRow("Band von Hand") << QStringList{"txtPlus15", "1,23456"} << ""
                                       << "txtPlus15"
                                       << "1,23456" << true;
    }

    void langeZahlen() {
        QFETCH(QStringList, eingaben);
        QFETCH(QString, zeile);
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(bool, gekuerzt);
        text = mitKomma(text);
        // A species is chosen first, so the K and reference boxes are visible and the rows have a
        // K value to compute with.
        waehle(form.get(), QStringLiteral("Karpfen"));
        auto* box = k<QLineEdit>(feld.toUtf8().constData());
        // Place, font size and accessible name before any input, to compare against after
        // shrinking and after Reset.
        const QRect ort = box->geometry();
        const int eigeneGroesse = box->font().pixelSize();
        const QString eigenerName = box->accessibleName();
        // eingaben holds pairs of box name and text; an odd last entry would be skipped by the i +
        // 1 bound.
        for (qsizetype i = 0; i + 1 < eingaben.size(); i += 2)
            tippe(form.get(), eingaben[i], mitKomma(eingaben[i + 1]));
        if (!zeile.isEmpty())
            klicke(form.get(), QStringLiteral("Go") + zeile);
        // Moving the focus to another box leaves the checked box as it is shown when not being
        // edited.
        k("Länge02")->setFocus(Qt::OtherFocusReason);
        QVERIFY(offeneMeldungen().isEmpty());
        QCOMPARE(box->text(), text);
        QCOMPARE(box->geometry(), ort);

        // The room QLineEdit draws its text in, and what the text takes of it.
        QStyleOptionFrame option;
        option.initFrom(box);
        // lineWidth as QLineEdit sets it for its own frame, so subElementRect returns the contents
        // rectangle the widget itself uses.
        option.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        // The contents rectangle less the text margins and four more pixels of inner margin gives
        // raum, the width the text may take.
        const int raum = box->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                             .marginsRemoved(box->textMargins())
                             .width() -
                         4;
        const QFontMetrics fm(box->font(), box);
        const QRect tinte = fm.boundingRect(text);
        // The larger of the advance and the ink's right edge, plus any ink reaching left of the
        // origin, so glyphs overhanging their advance still count.
        const int breite =
            std::max(fm.horizontalAdvance(text), tinte.right() + 1) - std::min(0, tinte.left());
        const int mindestens = 10; // 7.5 pt, the window's own font
        const QString bericht =
            QStringLiteral("%1 px: %2 of %3").arg(box->font().pixelSize()).arg(breite).arg(raum);
        // The font never drops below the least size nor grows above the box's own.
        QVERIFY2(box->font().pixelSize() >= mindestens, qPrintable(bericht));
        QVERIFY2(box->font().pixelSize() <= eigeneGroesse, qPrintable(bericht));
        // A shortened number still overflows at the least size; its full text is then offered
        // through the tool tip and the accessible name, which becomes the box's own name, a colon
        // and the text.
        if (gekuerzt) {
            QVERIFY2(breite > raum, qPrintable(bericht));
            QCOMPARE(box->font().pixelSize(), mindestens);
            QVERIFY2(box->toolTip().startsWith(text), qPrintable(box->toolTip()));
            QCOMPARE(zugaenglich(box), eigenerName + QStringLiteral(": ") + text);
        } else {
            // A number shown whole fits its room and leaves the accessible name unchanged.
            QVERIFY2(breite <= raum, qPrintable(bericht));
            QCOMPARE(zugaenglich(box), eigenerName);
        }

        // Only rows with a Go have a Reset; after it the result box regains its font size, loses
        // its tool tip and keeps its own name.
        if (!zeile.isEmpty()) {
            klicke(form.get(), QStringLiteral("Reset") + zeile);
            QCOMPARE(box->font().pixelSize(), eigeneGroesse);
            QVERIFY(box->toolTip().isEmpty());
            QCOMPARE(zugaenglich(box), eigenerName);
        }
    }

    void startzustand() {
        // Hidden at start: the three reference boxes, each row's result box, the K boxes of rows 2
        // and 3, and the marker Lage01.
        const QStringList versteckt = {
            "txtPlus15", "txtNormalWert", "txtMinus15", "Kfaktor01", "Gewicht02",
            "Kfaktor02", "Länge03",       "Kfaktor03",  "Lage01",
        };
        // Only direct children of the window are checked, each either visible or listed, never
        // both; the object name is the failure message.
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(w->isVisible() != versteckt.contains(w->objectName()),
                     qPrintable(w->objectName()));
        // All line edits, direct children or not, start empty.
        for (QLineEdit* feld : form->findChildren<QLineEdit*>())
            QVERIFY(feld->text().isEmpty());

        auto* liste = k<QListWidget>("Kfaktor");
        // 27 species, with Äsche third after Aal and Aland; sorting is off, so this order is the
        // order of insertion.
        QCOMPARE(liste->count(), 27);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Aal"));
        QCOMPARE(liste->item(2)->text(), QStringLiteral("Äsche"));
        QCOMPARE(liste->item(26)->text(), QStringLiteral("Zander"));
        // Nothing is chosen at start, and the list allows at most one choice.
        QVERIFY(liste->selectedItems().isEmpty());
        QCOMPARE(liste->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!liste->isSortingEnabled());
        // The caret starts in the first row's length box.
        QCOMPARE(fokus(), QStringLiteral("Länge01"));
    }

    void typischerWeg() {
        // Choosing Karpfen fills the reference boxes with its mean 2,2 and the ±15 % band: 2,2 ×
        // 1,15 = 2,53 and 2,2 × 0,85 = 1,87; rows 2 and 3 take the mean as their K.
        waehle(form.get(), QStringLiteral("Karpfen"));
        for (const char* name :
             {"txtNormalWert", "txtPlus15", "txtMinus15", "Kfaktor02", "Kfaktor03"})
            QVERIFY2(k(name)->isVisible(), name);
        QCOMPARE(text("txtNormalWert"), mitKomma("2,2"));
        QCOMPARE(text("txtPlus15"), mitKomma("2,53"));
        QCOMPARE(text("txtMinus15"), mitKomma("1,87"));
        QCOMPARE(text("Kfaktor02"), mitKomma("2,2"));
        QCOMPARE(text("Kfaktor03"), mitKomma("2,2"));

        // Row 2 computes weight from length and K: 2,2 × 50³ / 100 = 2750, shown without decimals.
        tippe(form.get(), "Länge02", "50");
        klicke(form.get(), "Go02");
        QVERIFY(!k("Fragezeichen02")->isVisible());
        QVERIFY(k("Gewicht02")->isVisible());
        QCOMPARE(text("Gewicht02"), QStringLiteral("2750"));
        QCOMPARE(text("Länge02"), QStringLiteral("50"));
        QVERIFY(offeneMeldungen().isEmpty());

        // Another species changes the K fields but not the old answer.
        waehle(form.get(), QStringLiteral("Hecht"));
        QCOMPARE(text("Kfaktor02"), mitKomma("0,8"));
        QCOMPARE(text("Gewicht02"), QStringLiteral("2750"));
        // The form's state keeps the chosen mean as a number, here Hecht's 0,8.
        QCOMPARE(form->zustand().NormalWert, 0.8);
    }

    void dezimalzahlen() {
        waehle(form.get(), QStringLiteral("Karpfen"));
        // Typed with a point, 12.5 is accepted and rewritten with the locale's separator.
        tippe(form.get(), "Länge01", "12.5");
        tippe(form.get(), "Gewicht01", "1000");
        klicke(form.get(), "Go01");
        QCOMPARE(text("Länge01"), mitKomma("12,5"));
        // 100 × 1000 / 12,5³ = 100000 / 1953,125 = 51,2.
        QCOMPARE(text("Kfaktor01"), mitKomma("51,2"));

        // A second press reads back what the first one wrote: nothing changes.
        klicke(form.get(), "Go01");
        QCOMPARE(text("Länge01"), mitKomma("12,5"));
        QCOMPARE(text("Kfaktor01"), mitKomma("51,2"));
        QVERIFY(offeneMeldungen().isEmpty());
    }

    void tastatur() {
        waehle(form.get(), QStringLiteral("Karpfen"));
        auto* liste = k<QListWidget>("Kfaktor");
        // Three steps up from Karpfen reach Hecht, and each step already updates the reference and
        // K boxes.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(liste, Qt::Key_Up);
        QCOMPARE(liste->selectedItems().value(0)->text(), QStringLiteral("Hecht"));
        QCOMPARE(text("txtNormalWert"), mitKomma("0,8"));
        QCOMPARE(text("Kfaktor03"), mitKomma("0,8"));
        // Home chooses the first entry, Aal, whose mean is 0,21.
        QTest::keyClick(liste, Qt::Key_Home);
        QCOMPARE(text("txtNormalWert"), mitKomma("0,21"));
    }

    // Tabbing into the list while nothing is chosen: the first arrow key chooses the first
    // entry, it does not skip it.
    void tastaturAbLeererListe_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Up") << int(Qt::Key_Up);
        QTest::newRow("Home") << int(Qt::Key_Home);
    }

    void tastaturAbLeererListe() {
        QFETCH(int, taste);
        auto* liste = k<QListWidget>("Kfaktor");
        // Text of the chosen entry, or empty when none is chosen, so a missing choice shows as a
        // mismatch instead of a null dereference.
        const auto gewaehlt = [liste] {
            const QList<QListWidgetItem*> auswahl = liste->selectedItems();
            return auswahl.isEmpty() ? QString() : auswahl.front()->text();
        };
        // Reset02 comes right before the list in the tab order, so one Tab moves the focus into
        // the list while nothing is chosen.
        k("Reset02")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(k("Reset02"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), liste);
        QVERIFY(liste->selectedItems().isEmpty());
        // Whichever of Down, Up or Home is pressed, the first entry becomes chosen and its mean is
        // shown.
        QTest::keyClick(liste, static_cast<Qt::Key>(taste));
        QCOMPARE(gewaehlt(), QStringLiteral("Aal"));
        QCOMPARE(text("txtNormalWert"), mitKomma("0,21"));
        // After that, Down moves on to the second entry.
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(gewaehlt(), QStringLiteral("Aland"));
    }

    // Ctrl+click can clear a single selection in Qt; the chosen species stays chosen.
    void auswahlBleibt() {
        waehle(form.get(), QStringLiteral("Karpfen"));
        auto* liste = k<QListWidget>("Kfaktor");
        QListWidgetItem* karpfen = liste->selectedItems().value(0);
        // Ctrl held during a real click on the chosen item; the item must stay chosen and its mean
        // stay shown.
        klickeAuf(liste->viewport(), liste->visualItemRect(karpfen).center(), Qt::ControlModifier);
        QCOMPARE(liste->selectedItems().value(0), karpfen);
        QCOMPARE(text("txtNormalWert"), mitKomma("2,2"));
    }

    void referenzwertePassen() {
        auto* liste = k<QListWidget>("Kfaktor");
        // Every species in turn, so each mean and band value is tried in the narrow boxes.
        for (int i = 0; i < liste->count(); ++i) {
            waehle(form.get(), liste->item(i)->text());
            for (const char* name : {"txtPlus15", "txtNormalWert", "txtMinus15", "Kfaktor02"}) {
                auto* feld = k<QLineEdit>(name);
                // Putting the caret at the end makes a QLineEdit scroll its text left when the
                // text is wider than the box.
                feld->setCursorPosition(feld->text().size());
                // With the caret at the end, the first character is still at the left edge.
                QVERIFY2(feld->cursorPositionAt(QPoint(1, feld->height() / 2)) == 0,
                         qPrintable(QString("%1 %2").arg(name, feld->text())));
            }
        }
    }

    void bearbeitungenImZustand_data() {
        // The data tag names the box; the column holds the matching member of the form's state.
        QTest::addColumn<Textfeld HauptFormZustand::*>("feld");
        QTest::newRow("Länge01") << &HauptFormZustand::Länge01;
        QTest::newRow("Gewicht01") << &HauptFormZustand::Gewicht01;
        QTest::newRow("Kfaktor01") << &HauptFormZustand::Kfaktor01;
        QTest::newRow("Länge02") << &HauptFormZustand::Länge02;
        QTest::newRow("Gewicht02") << &HauptFormZustand::Gewicht02;
        QTest::newRow("Kfaktor02") << &HauptFormZustand::Kfaktor02;
        QTest::newRow("Länge03") << &HauptFormZustand::Länge03;
        QTest::newRow("Gewicht03") << &HauptFormZustand::Gewicht03;
        QTest::newRow("Kfaktor03") << &HauptFormZustand::Kfaktor03;
        QTest::newRow("txtNormalWert") << &HauptFormZustand::txtNormalWert;
        QTest::newRow("txtPlus15") << &HauptFormZustand::txtPlus15;
        QTest::newRow("txtMinus15") << &HauptFormZustand::txtMinus15;
    }

    void bearbeitungenImZustand() {
        QFETCH(Textfeld HauptFormZustand::*, feld);
        // Answering every row first makes each box in the table visible, result and reference
        // boxes included.
        beantworteAlleZeilen(form.get());
        QVERIFY(offeneMeldungen().isEmpty());

        auto* box = kind<QLineEdit>(form.get(), QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(box->isVisible());
        // A real click enters the box; End then clears the selection entering makes, so typing
        // appends instead of replacing.
        klickeAuf(box, box->rect().center());
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral("7"));
        // QTest types ASCII only; a non-ASCII letter comes as the keyboard sends it.
        QKeyEvent ae(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"));
        QApplication::sendEvent(box, &ae);
        // The state keeps the text as a std::string; read back as UTF-8 it must equal the box's
        // text after each edit, the non-ASCII one included.
        QCOMPARE(QString::fromStdString((form->zustand().*feld).text), box->text());
        QVERIFY(box->text().endsWith(QStringLiteral("7ä")));
        // Backspace removes the 'ä', and the state follows a deletion too.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(QString::fromStdString((form->zustand().*feld).text), box->text());
    }

    void reset() {
        waehle(form.get(), QStringLiteral("Karpfen"));
        tippe(form.get(), "Länge02", "50");
        klicke(form.get(), "Go02");
        // Reset clears row 2's input and answer, hides the answer and shows the question mark
        // again, but keeps the species and its K value.
        klicke(form.get(), "Reset02");
        QCOMPARE(text("Länge02"), QString());
        QCOMPARE(text("Gewicht02"), QString());
        QVERIFY(!k("Gewicht02")->isVisible());
        QVERIFY(k("Fragezeichen02")->isVisible());
        QCOMPARE(text("Kfaktor02"), mitKomma("2,2"));
        QCOMPARE(k<QListWidget>("Kfaktor")->selectedItems().value(0)->text(),
                 QStringLiteral("Karpfen"));
        // After the click the focus stays on the Reset button.
        QCOMPARE(fokus(), QStringLiteral("Reset02"));
    }

    void fehlschlag_data() {
        QTest::addColumn<bool>("karpfen");
        QTest::addColumn<QStringList>("eingaben"); // field, text, field, text ...
        QTest::addColumn<QString>("go");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QStringList>("danach"); // field, expected text ...
        QTest::addColumn<QString>("fragezeichen");
        QTest::addColumn<QString>("ergebnis");

        // A failure writes '0' into the row's missing or unusable inputs: Go01 without a species
        // sets both boxes to '0', though nothing was typed.
        QTest::newRow("ohne Fischart")
            << false << QStringList{} << "Go01"
            << "Bitte erst eine Fischart auswählen."
            << QStringList{"Länge01", "0", "Gewicht01", "0"} << "Fragezeichen01"
            << "Kfaktor01";
        // A text that is no number, here 'x', counts as no length.
        QTest::newRow("ohne Länge")
            << true << QStringList{"Länge02", "x"} << "Go02"
            << "Bitte erst Länge eingeben." << QStringList{"Länge02", "0"} << "Fragezeichen02"
            << "Gewicht02";
        // A K box set to 0 by hand fails like a missing species, even with a length typed.
        QTest::newRow("K-Feld 0") << true << QStringList{"Kfaktor02", "0", "Länge02", "50"}
                                  << "Go02"
                                  << "Bitte erst eien Fischart auswählen."
                                  << QStringList{"Kfaktor02", "0"} << "Fragezeichen02"
                                  << "Gewicht02";
        // Row 3 computes length, so its missing input is the weight.
        QTest::newRow("ohne Gewicht")
            << true << QStringList{} << "Go03"
            << "Bitte erst Gewicht eingeben." << QStringList{"Gewicht03", "0"} << "Fragezeichen03"
            << "Länge03";
    }

    void fehlschlag() {
        QFETCH(bool, karpfen);
        QFETCH(QStringList, eingaben);
        QFETCH(QString, go);
        QFETCH(QString, meldung);
        QFETCH(QStringList, danach);
        QFETCH(QString, fragezeichen);
        QFETCH(QString, ergebnis);

        if (karpfen)
            waehle(form.get(), QStringLiteral("Karpfen"));
        // Each field is entered by click, its text selected and overwritten, as a user would.
        for (qsizetype i = 0; i + 1 < eingaben.size(); i += 2) {
            auto* feld = kind<QLineEdit>(form.get(), eingaben[i]);
            klickeAuf(feld, feld->rect().center());
            feld->selectAll();
            QTest::keyClicks(feld, eingaben[i + 1]);
        }
        // One Go press; the message box it opens stays open for the checks below.
        klicke(form.get(), go);

        // Exactly one box: title, text, no icon, a single OK button, application modal and the
        // active modal widget.
        const QList<QMessageBox*> boxen = offeneMeldungen();
        QCOMPARE(boxen.size(), 1);
        QMessageBox* box = boxen.front();
        QCOMPARE(box->windowTitle(), QStringLiteral("Taxelwert"));
        QCOMPARE(box->text(), meldung);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QVERIFY(box->button(QMessageBox::Ok));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), box);
        // While the message is open, the row shows its question mark and keeps its result box
        // hidden.
        QVERIFY(k(fragezeichen.toUtf8())->isVisible());
        QVERIFY(!k(ergebnis.toUtf8())->isVisible());
        for (qsizetype i = 0; i + 1 < danach.size(); i += 2)
            QCOMPARE(kind<QLineEdit>(form.get(), danach[i])->text(), danach[i + 1]);

        // While the box is open the window takes no clicks.
        klicke(form.get(), go);
        QCOMPARE(offeneMeldungen().size(), 1);

        // Closing the box does not bring a result back; the question mark stays.
        schliesseMeldungen();
        QVERIFY(k(fragezeichen.toUtf8())->isVisible());
        QCOMPARE(offeneMeldungen().size(), 0);
    }

    // A failing Go after an answer leaves the answer on the screen.
    void fehlschlagNachAntwort() {
        waehle(form.get(), QStringLiteral("Karpfen"));
        tippe(form.get(), "Länge02", "50");
        klicke(form.get(), "Go02");
        auto* laenge = k<QLineEdit>("Länge02");
        laenge->selectAll();
        // Row 2's length is cleared after an answer, then Go02 is pressed again.
        QTest::keyClick(laenge, Qt::Key_Delete);
        klicke(form.get(), "Go02");
        QCOMPARE(offeneMeldungen().size(), 1);
        QCOMPARE(offeneMeldungen().front()->text(), QStringLiteral("Bitte erst Länge eingeben."));
        // The old answer stays visible and unchanged; only the failing input becomes '0'.
        QVERIFY(k("Gewicht02")->isVisible());
        QVERIFY(!k("Fragezeichen02")->isVisible());
        QCOMPARE(text("Gewicht02"), QStringLiteral("2750"));
        QCOMPARE(text("Länge02"), QStringLiteral("0"));
    }

    // Entered by a click or by Tab, a field selects its text: typing replaces the '0' that a
    // message left instead of making it 500 or 050.
    void eintretenWaehltAlles_data() {
        QTest::addColumn<bool>("mitTab");
        QTest::newRow("Klick") << false;
        QTest::newRow("Tab") << true;
    }

    void eintretenWaehltAlles() {
        QFETCH(bool, mitTab);
        waehle(form.get(), QStringLiteral("Karpfen"));
        // Go02 without a length leaves '0' in Länge02 and opens a message; after closing it the
        // window is made active again, so focus changes are real.
        klicke(form.get(), "Go02");
        schliesseMeldungen();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* laenge = k<QLineEdit>("Länge02");
        QCOMPARE(laenge->text(), QStringLiteral("0"));
        if (mitTab) {
            // Picture1 comes directly before Länge02 in the tab order.
            k("Picture1")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(k("Picture1"), Qt::Key_Tab);
        } else {
            // At the left end, where the caret would go before the right-aligned '0'.
            klickeAuf(laenge, QPoint(4, laenge->height() / 2));
        }
        QCOMPARE(fokus(), QStringLiteral("Länge02"));
        // Typing right away replaces the selected '0'.
        QTest::keyClicks(laenge, QStringLiteral("50"));
        QCOMPARE(laenge->text(), QStringLiteral("50"));
        // A second click places the caret as usual.
        klickeAuf(laenge, QPoint(laenge->width() - 4, laenge->height() / 2));
        QVERIFY(!laenge->hasSelectedText());
        // With 50 in place, row 2 computes 2750.
        klicke(form.get(), "Go02");
        QCOMPARE(text("Gewicht02"), QStringLiteral("2750"));
    }

    void enterUndEscDrueckenKeinenKnopf_data() {
        QTest::addColumn<QString>("feld");
        QTest::newRow("Länge01") << "Länge01";
        QTest::newRow("Länge02") << "Länge02";
        QTest::newRow("Gewicht03") << "Gewicht03";
    }

    void enterUndEscDrueckenKeinenKnopf() {
        QFETCH(QString, feld);
        waehle(form.get(), QStringLiteral("Karpfen"));
        tippe(form.get(), feld, QStringLiteral("50"));
        // Return, Enter and Escape in turn, all sent to the same box.
        for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(kind(form.get(), feld), taste);
        QVERIFY(offeneMeldungen().isEmpty());
        // No Go was pressed: every question mark still shows.
        QVERIFY(k("Fragezeichen01")->isVisible());
        QVERIFY(k("Fragezeichen02")->isVisible());
        QVERIFY(k("Fragezeichen03")->isVisible());
        // Escape did not close the window, and no key opened the Info window.
        QVERIFY(form->isVisible());
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmInfo")), 0);
        QCOMPARE(kind<QLineEdit>(form.get(), feld)->text(), QStringLiteral("50"));
    }

    // A focused button is pressed by Enter, as by the space bar; Esc presses nothing.
    void enterDruecktFokussiertenKnopf_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("gedrueckt");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }

    void enterDruecktFokussiertenKnopf() {
        QFETCH(int, taste);
        QFETCH(bool, gedrueckt);
        waehle(form.get(), QStringLiteral("Karpfen"));
        tippe(form.get(), QStringLiteral("Länge02"), QStringLiteral("50"));
        // Go02 gets the focus and then the key directly.
        k("Go02")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(k("Go02"), static_cast<Qt::Key>(taste));
        // Pressed means row 2 answered with 2750; Escape leaves the result box hidden and empty.
        QCOMPARE(k("Gewicht02")->isVisible(), gedrueckt);
        QCOMPARE(text("Gewicht02"), gedrueckt ? QStringLiteral("2750") : QString());
        // The same key on a focused Info button opens frmInfo, or for Escape does not.
        k("Info")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(k("Info"), static_cast<Qt::Key>(taste));
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmInfo")), gedrueckt ? 1 : 0);
        QVERIFY(offeneMeldungen().isEmpty());
    }

    void tabfolge_data() {
        QTest::addColumn<bool>("allesBeantwortet");
        QTest::addColumn<QStringList>("folge");
        // At start the hidden boxes are left out of the chain; the pictures take part, Picture1
        // after row 1 and Picture2 after Reset01.
        QTest::newRow("Start") << false
                               << QStringList{"Länge01",   "Gewicht01",  "Go01",    "Picture1",
                                              "Länge02",   "Go02",       "Reset02", "Kfaktor",
                                              "Gewicht03", "Go03",       "Reset03", "Reset01",
                                              "Picture2",  "Stichprobe", "Info",    "Bedingungen",
                                              "Beenden",   "Länge01"};
        // With every row answered, the result, K and reference boxes join the chain in their
        // places.
        QTest::newRow("alles sichtbar")
            << true
            << QStringList{"Länge01",   "Gewicht01",     "Kfaktor01", "Go01",        "Picture1",
                           "Länge02",   "Gewicht02",     "Go02",      "Reset02",     "Kfaktor",
                           "Länge03",   "Gewicht03",     "Go03",      "Reset03",     "Reset01",
                           "Picture2",  "txtNormalWert", "txtPlus15", "txtMinus15",  "Kfaktor02",
                           "Kfaktor03", "Stichprobe",    "Info",      "Bedingungen", "Beenden",
                           "Länge01"};
    }

    void tabfolge() {
        QFETCH(bool, allesBeantwortet);
        QFETCH(QStringList, folge);
        if (allesBeantwortet)
            beantworteAlleZeilen(form.get());
        // The walk starts in Länge01 and records each widget Tab reaches, folge.size() − 1 presses
        // in all; the last entry is Länge01 again, so the chain wraps around.
        k("Länge01")->setFocus(Qt::OtherFocusReason);
        QStringList gesehen{fokus()};
        for (qsizetype i = 1; i < folge.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gesehen << fokus();
        }
        QCOMPARE(gesehen, folge);
        // Shift+Tab walks back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(fokus(), QStringLiteral("Beenden"));
    }

    void fokusNachInfo_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<bool>("perRahmen");
        QTest::newRow("Info, Ende") << "Info"
                                    << "frmInfo" << false;
        QTest::newRow("Info, Rahmen") << "Info"
                                      << "frmInfo" << true;
        QTest::newRow("Bedingungen, Ende") << "Bedingungen"
                                           << "frmBedingungen" << false;
        QTest::newRow("Bedingungen, Rahmen") << "Bedingungen"
                                             << "frmBedingungen" << true;
    }

    void fokusNachInfo() {
        QFETCH(QString, knopf);
        QFETCH(QString, fenster);
        QFETCH(bool, perRahmen);
        // Typing into Gewicht03 leaves the caret there, so a later move to Länge01 shows the
        // return rule at work.
        tippe(form.get(), "Gewicht03", "5");
        klicke(form.get(), knopf);
        QWidget* textfenster = offenesFenster(fenster);
        QVERIFY(textfenster);
        QVERIFY(QTest::qWaitForWindowActive(textfenster));
        // A text window opens with focus on its Ende button.
        QCOMPARE(fokus(), QStringLiteral("Ende"));

        // Closing through the window handle, as the title bar would, or through the Ende button.
        if (perRahmen)
            textfenster->windowHandle()->close();
        else
            klicke(textfenster, QStringLiteral("Ende"));
        // Both ways give the main window back and put the caret in Länge01.
        QTRY_VERIFY(form->isActiveWindow());
        QTRY_COMPARE(fokus(), QStringLiteral("Länge01"));
        QCOMPARE(offeneFensterNamens(fenster), 0);
    }

    // Clicking back into the main window from an open text window counts as returning too.
    void fokusBeiRueckkehrAusOffenemTextfenster() {
        tippe(form.get(), "Gewicht03", "5");
        klicke(form.get(), "Info");
        QWidget* info = offenesFenster(QStringLiteral("frmInfo"));
        QVERIFY(QTest::qWaitForWindowActive(info));
        // The main window is activated while frmInfo stays open.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_COMPARE(fokus(), QStringLiteral("Länge01"));
        // Returning does not close the text window.
        QVERIFY(info->isVisible());
    }

    // Only a return from a text window moves the caret; any other window, here one that
    // stands in for another program, leaves it where it was.
    void fokusBleibtNachAnderemFenster() {
        tippe(form.get(), "Gewicht03", "5");
        // A plain top-level widget on the stack, shown and activated, takes the active state from
        // the main window.
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The caret is still where the typing left it.
        QCOMPARE(fokus(), QStringLiteral("Gewicht03"));
    }

    // textfensterDaten supplies the knopf and fenster columns read below.
    void infoZweimal_data() { textfensterDaten(); }

    void infoZweimal() {
        QFETCH(QString, knopf);
        QFETCH(QString, fenster);
        klicke(form.get(), knopf);
        // QPointer turns null once the first window is deleted, which the last step waits for.
        QPointer<QWidget> erstes = offenesFenster(fenster);
        QVERIFY(QTest::qWaitForWindowActive(erstes));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // A second press while the window is open reuses and activates it instead of opening
        // another.
        klicke(form.get(), knopf);
        QCOMPARE(offeneFensterNamens(fenster), 1);
        QCOMPARE(offenesFenster(fenster), erstes.data());
        QVERIFY(QTest::qWaitForWindowActive(erstes));

        // Reopened right after closing, before the old window is deleted: a fresh one.
        klicke(erstes, QStringLiteral("Ende"));
        klicke(form.get(), knopf);
        // Right after the press exactly one window of that name counts as open; once the old one
        // is deleted the count is still one, so the open one is the new window.
        QCOMPARE(offeneFensterNamens(fenster), 1);
        QTRY_VERIFY(erstes.isNull());
        QCOMPARE(offeneFensterNamens(fenster), 1);
    }

    // The text windows are modeless: the main window keeps working beside them.
    void hauptfensterArbeitetBeiOffenenTextfenstern() {
        klicke(form.get(), "Info");
        klicke(form.get(), "Bedingungen");
        // With both text windows open, the main window still takes a choice, typing and a Go.
        waehle(form.get(), QStringLiteral("Karpfen"));
        tippe(form.get(), "Länge02", "50");
        klicke(form.get(), "Go02");
        QCOMPARE(text("Gewicht02"), QStringLiteral("2750"));
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmInfo")), 1);
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmBedingungen")), 1);
    }

    void beendenSchliesstTextfenster() {
        klicke(form.get(), "Info");
        klicke(form.get(), "Bedingungen");
        // Beenden hides the main window and closes both text windows with it.
        klicke(form.get(), "Beenden");
        QVERIFY(!form->isVisible());
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmInfo")), 0);
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmBedingungen")), 0);
    }

    void farbskala() {
        // The scale picture is compared pixel by pixel with skalenfarbe; & 0xFFFFFF drops the
        // alpha byte so only RGB counts, and the report gives the pixel as six hex digits.
        const QImage bild = k<QLabel>("Picture2")->pixmap().toImage();
        QCOMPARE(bild.size(), QSize(100, 10));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 100; ++x)
                QVERIFY2(
                    (bild.pixel(x, y) & 0xFFFFFF) == (skalenfarbe(x, y) & 0xFFFFFF),
                    qPrintable(QString("Pixel %1,%2: %3")
                                   .arg(x)
                                   .arg(y)
                                   .arg(bild.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        // The corner values named for the blends, as a check on the formula above.
        QCOMPARE(QColor(bild.pixel(7, 5)), QColor(248, 252, 0));
        QCOMPARE(QColor(bild.pixel(39, 5)), QColor(8, 140, 0));
        QCOMPARE(QColor(bild.pixel(67, 5)), QColor(9, 131, 0));
        QCOMPARE(QColor(bild.pixel(94, 5)), QColor(246, 5, 0));
    }

    // Row 1's K on the colour scale: +15 % under the scale's first column, the mean under its
    // middle, −15 % under its last; beyond the band an arrow at the end, pointing outwards.
    void lageMarke_data() {
        QTest::addColumn<QString>("gewicht"); // a carp (2,2) of 10 cm
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("gestalt");
        QTest::addColumn<QString>("satz");
        // For a 10 cm carp K = 100 × weight / 1000, so 11 g gives 1,1, −50 % of 2,2, and 33 g
        // gives 3,3, +50 %; the sentence rounds to whole percent with a non-breaking space before
        // %.
        const int spitze = int(LageMarke::Form::Spitze);
        QTest::newRow("-50 %") << "11" << 99 << int(LageMarke::Form::PfeilRechts)
                               << "1,1 liegt 50\u00A0% unter dem Mittelwert für Karpfen (2,2), "
                                  "außerhalb von ±15\u00A0%.";
        QTest::newRow("-15 %") << "18.7" << 99 << spitze
                               << "1,87 liegt 15\u00A0% unter dem Mittelwert für Karpfen (2,2), "
                                  "innerhalb von ±15\u00A0%.";
        QTest::newRow("0 %") << "22" << 50 << spitze
                             << "2,2 liegt genau auf dem Mittelwert für Karpfen (2,2), "
                                "innerhalb von ±15\u00A0%.";
        // 22,7 g gives K 2,27, 3,18 % above 2,2; the sentence shows 3 %, and column 39 lies
        // between the mean's 50 and the +15 % end at 0.
        QTest::newRow("+3 %") << "22.7" << 39 << spitze
                              << "2,27 liegt 3\u00A0% über dem Mittelwert für Karpfen (2,2), "
                                 "innerhalb von ±15\u00A0%.";
        QTest::newRow("+15 %") << "25.3" << 0 << spitze
                               << "2,53 liegt 15\u00A0% über dem Mittelwert für Karpfen (2,2), "
                                  "innerhalb von ±15\u00A0%.";
        QTest::newRow("+50 %") << "33" << 0 << int(LageMarke::Form::PfeilLinks)
                               << "3,3 liegt 50\u00A0% über dem Mittelwert für Karpfen (2,2), "
                                  "außerhalb von ±15\u00A0%.";
    }

    void lageMarke() {
        QFETCH(QString, gewicht);
        QFETCH(int, spalte);
        QFETCH(int, gestalt);
        QFETCH(QString, satz);
        // Only the decimal commas of the sentence are localised, not those between clauses.
        satz = satzMitKomma(satz);
        waehle(form.get(), QStringLiteral("Karpfen"));
        tippe(form.get(), "Länge01", "10");
        tippe(form.get(), "Gewicht01", gewicht);
        klicke(form.get(), "Go01");
        QVERIFY(offeneMeldungen().isEmpty());

        // The marker is the LageMarke named Lage01, hidden until row 1 is answered.
        auto* marke = k<LageMarke>("Lage01");
        QVERIFY(marke);
        QVERIFY(marke->isVisible());
        QCOMPARE(marke->spalte(), spalte);
        QCOMPARE(int(marke->form()), gestalt);
        // Seven pixels wide with a free pixel round it, its middle under the scale column, in
        // the strip under the image.
        const QRect skala = k("Picture2")->geometry();
        // x = scale x + column − 4 with width 9 centres the marker on the column; y = scale y + 10
        // is the row just below the 10-pixel picture. At column 50 with the scale at 371, 136
        // (5565, 2040 twips / 15) this is 417, 146, 9, 9.
        QCOMPARE(marke->geometry(), QRect(skala.x() + spalte - 4, skala.y() + 10, 9, 9));
        QCOMPARE(marke->focusPolicy(), Qt::NoFocus);
        // Tool tip and accessible description of both the marker and Kfaktor01 carry the same
        // sentence.
        QCOMPARE(marke->toolTip(), satz);
        QCOMPARE(marke->accessibleDescription(), satz);
        QVERIFY(!marke->accessibleName().isEmpty());
        QCOMPARE(k("Kfaktor01")->toolTip(), satz);
        QCOMPARE(k("Kfaktor01")->accessibleDescription(), satz);

        // Drawn in black on the white window, over the scale's box: the tip of a triangle at its
        // middle column, the point of an arrow at its outer end.
        const QImage bild = form->grab().toImage();
        // oben = scale y + 11 is the first row inside the marker's free pixel, in the grab of the
        // whole window.
        const int mitte = skala.x() + spalte, oben = skala.y() + 11;
        // Black is expected at the triangle's tip in the middle column, or at the arrow's point
        // three pixels out and three rows down.
        const QPoint schwarz = gestalt == int(LageMarke::Form::Spitze) ? QPoint(mitte, oben)
                               : gestalt == int(LageMarke::Form::PfeilLinks)
                                   ? QPoint(mitte - 3, oben + 3)
                                   : QPoint(mitte + 3, oben + 3);
        // White just left of the tip shows the tip is one pixel wide; white above the arrow's
        // point shows the shape narrows there.
        const QPoint weiss = gestalt == int(LageMarke::Form::Spitze) ? QPoint(mitte - 1, oben)
                                                                     : schwarz - QPoint(0, 1);
        QCOMPARE(QColor(bild.pixel(schwarz)), QColor(Qt::black));
        QCOMPARE(QColor(bild.pixel(weiss)), QColor(Qt::white));
    }

    // At both ends of the scale the whole shape is drawn, at any scale: its ink keeps off the
    // widget's edge, spans the shape's seven pixels, and the window shows all of it.
    void lageMarkeGanz_data() {
        QTest::addColumn<QString>("gewicht"); // a carp (2,2) of 10 cm
        QTest::addColumn<int>("hoehe");       // rows of the shape
        QTest::newRow("+50 %") << "33" << 7;
        QTest::newRow("+15 %") << "25.3" << 4;
        QTest::newRow("-15 %") << "18.7" << 4;
        QTest::newRow("-50 %") << "11" << 7;
    }

    void lageMarkeGanz() {
        QFETCH(QString, gewicht);
        QFETCH(int, hoehe);
        waehle(form.get(), QStringLiteral("Karpfen"));
        tippe(form.get(), "Länge01", "10");
        tippe(form.get(), "Gewicht01", gewicht);
        klicke(form.get(), "Go01");
        auto* marke = k<LageMarke>("Lage01");
        QVERIFY(marke->isVisible());
        // Even at the scale's ends the marker lies wholly inside the window.
        QVERIFY(form->rect().contains(marke->geometry()));

        // Where the dark pixels of bild lie within bereich.
        const auto tinte = [](const QImage& bild, QRect bereich) {
            // Starts empty; uniting an empty QRect with another yields the other, so the first
            // dark pixel sets the box and a region without one returns an empty rectangle.
            QRect rahmen;
            for (int y = bereich.top(); y <= bereich.bottom(); ++y)
                for (int x = bereich.left(); x <= bereich.right(); ++x)
                    if (qGray(bild.pixel(x, y)) < 128)
                        rahmen |= QRect(x, y, 1, 1);
            return rahmen;
        };
        // The marker alone, in device pixels; faktor, its device pixel ratio, scales the expected
        // 7-pixel width and hoehe rows.
        const QImage eigen = marke->grab().toImage();
        const qreal faktor = eigen.devicePixelRatio();
        const QRect rahmen = tinte(eigen, eigen.rect());
        const QString bericht = QStringLiteral("%1 in %2×%3 at %4")
                                    .arg(QDebug::toString(rahmen))
                                    .arg(eigen.width())
                                    .arg(eigen.height())
                                    .arg(faktor);
        // The ink keeps at least one pixel off each edge of the marker's own image.
        QVERIFY2(rahmen.left() > 0 && rahmen.top() > 0 && rahmen.right() < eigen.width() - 1 &&
                     rahmen.bottom() < eigen.height() - 1,
                 qPrintable(bericht));
        // A tolerance of one device pixel allows for rounding at fractional scales.
        QVERIFY2(std::abs(rahmen.width() - 7 * faktor) <= 1, qPrintable(bericht));
        QVERIFY2(std::abs(rahmen.height() - hoehe * faktor) <= 1, qPrintable(bericht));

        // The same shape in the window, where nothing covers or cuts it; placed at a fraction
        // of a screen pixel, it may take a pixel more or less there.
        const QImage fenster = form->grab().toImage();
        // The marker's rectangle scaled into the window image's device pixels and widened to whole
        // pixels, then clipped to the image before the dark pixels are measured.
        const QRect ort =
            QRectF(QPointF(marke->geometry().topLeft()) * faktor, QSizeF(marke->size()) * faktor)
                .toAlignedRect();
        const QRect imFenster = tinte(fenster, ort.intersected(fenster.rect()));
        // Inside the window the shape may differ from the marker's own by at most one pixel each
        // way.
        QVERIFY2(std::abs(imFenster.width() - rahmen.width()) <= 1,
                 qPrintable(QDebug::toString(imFenster)));
        QVERIFY2(std::abs(imFenster.height() - rahmen.height()) <= 1,
                 qPrintable(QDebug::toString(imFenster)));
    }

    // A new species moves the marker, because the band changed.
    void lageMarkeFolgtDerFischart() {
        waehle(form.get(), QStringLiteral("Karpfen"));
        tippe(form.get(), "Länge01", "10");
        // 20,5 g at 10 cm gives K 2,05: against Karpfen's 2,2 that is −6,8 %, against Giebel's 2
        // it is +2,5 %.
        tippe(form.get(), "Gewicht01", "20.5");
        klicke(form.get(), "Go01");
        auto* marke = k<LageMarke>("Lage01");
        QCOMPARE(marke->spalte(), 72); // -6,8 %
        waehle(form.get(), QStringLiteral("Giebel"));
        QCOMPARE(marke->spalte(), 41); // +2,5 %
        // The sentence rounds 2,5 % up to 3 %, and a whole mean is shown without decimals, as
        // "(2)".
        QCOMPARE(marke->toolTip(),
                 satzMitKomma("2,05 liegt 3\u00A0% über dem Mittelwert für Giebel "
                              "(2), innerhalb von ±15\u00A0%."));
        QCOMPARE(k("Kfaktor01")->toolTip(), marke->toolTip());
    }

    void lageMarkeVerborgen_data() {
        QTest::addColumn<QString>("danach"); // what follows an answered row 1
        QTest::newRow("Start") << "";
        QTest::newRow("Reset01") << "Reset01";
        QTest::newRow("Meldung der Zeile 1") << "Go01";
    }

    void lageMarkeVerborgen() {
        QFETCH(QString, danach);
        auto* marke = k<LageMarke>("Lage01");
        // An empty danach checks the start state, where row 1 was never answered.
        if (!danach.isEmpty()) {
            waehle(form.get(), QStringLiteral("Karpfen"));
            tippe(form.get(), "Länge01", "10");
            tippe(form.get(), "Gewicht01", "22");
            klicke(form.get(), "Go01");
            QVERIFY(marke->isVisible());
            auto* gewicht = k<QLineEdit>("Gewicht01");
            // The weight is cleared, so Go01 fails; Reset01 runs on the same emptied row.
            gewicht->selectAll();
            QTest::keyClick(gewicht, Qt::Key_Delete);
            klicke(form.get(), danach);
            // Only the failing Go01 opens a message, which is closed before the checks.
            QCOMPARE(offeneMeldungen().size(), danach == QStringLiteral("Go01") ? 1 : 0);
            schliesseMeldungen();
        }
        // In each case the marker is hidden and the position sentence is gone from every place it
        // was shown.
        QVERIFY(!marke->isVisible());
        QVERIFY(marke->toolTip().isEmpty());
        QVERIFY(k("Kfaktor01")->toolTip().isEmpty());
        QVERIFY(k("Kfaktor01")->accessibleDescription().isEmpty());
        // Another species brings back no position that was removed.
        waehle(form.get(), QStringLiteral("Hecht"));
        QVERIFY(!marke->isVisible());
    }

    void bilder_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("Picture1") << QSize(95, 95);
        // Picture2's 100 × 10 picture sits in a 105 × 20 box (1575, 300 twips / 15), leaving room
        // below for the 9-pixel marker.
        QTest::newRow("Picture2") << QSize(100, 10);
    }

    void bilder() {
        QFETCH(QSize, groesse);
        auto* bild = kind<QLabel>(form.get(), QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(bild->pixmap().size(), groesse);
        // Unscaled and at top left, so picture pixels match box pixels, which farbskala and
        // lageMarke rely on.
        QVERIFY(!bild->hasScaledContents());
        QCOMPARE(bild->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(bild->frameShape(), QFrame::NoFrame);
        // Tab focus only: bildImFokus checks that a click does not focus the picture.
        QCOMPARE(bild->focusPolicy(), Qt::TabFocus);
    }

    // A picture takes the focus by Tab only, shows it by a frame that stands out from its
    // background, and reacts to no key: the keys leave the window as it was.
    void bildImFokus_data() {
        QTest::addColumn<QString>("davor");
        QTest::newRow("Picture1") << "Go01";
        QTest::newRow("Picture2") << "Reset01";
    }

    void bildImFokus() {
        QFETCH(QString, davor);
        // Every row answered, so all boxes carry text that the keys must leave as it was.
        beantworteAlleZeilen(form.get());
        auto* bild = kind<QLabel>(form.get(), QString::fromUtf8(QTest::currentDataTag()));
        k("Länge01")->setFocus(Qt::OtherFocusReason);
        // A click on the picture leaves focus where it was.
        klickeAuf(bild, bild->rect().center());
        QCOMPARE(fokus(), QStringLiteral("Länge01"));
        // The picture drawn without focus, the base for the frame count and for the last
        // comparison.
        const QImage ohne = bild->grab().toImage();

        // davor is the widget just before the picture in the tab order.
        kind(form.get(), davor)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bild);
        QVERIFY(QAccessible::queryAccessibleInterface(bild)->state().focused);
        const QImage mit = bild->grab().toImage();
        QCOMPARE(mit.size(), ohne.size());
        // Counts pixels that kontrast rates at 3.0 or more against the unfocused image.
        int rahmen = 0;
        for (int y = 0; y < mit.height(); ++y)
            for (int x = 0; x < mit.width(); ++x)
                rahmen += kontrast(mit.pixel(x, y), ohne.pixel(x, y)) >= 3.0;
        // A frame around the whole box, not a dot: at least its two longer sides.
        QVERIFY2(rahmen >= 2 * bild->width(), qPrintable(QString::number(rahmen)));

        QStringList texte;
        for (QLineEdit* feld : form->findChildren<QLineEdit*>())
            texte << feld->text();
        // Keys that press buttons, move in lists or edit text, plus a letter and a digit.
        for (Qt::Key taste :
             {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Up,
              Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
              Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_A, Qt::Key_5})
            QTest::keyClick(bild, taste);
        QCOMPARE(QApplication::focusWidget(), bild);
        QVERIFY(offeneMeldungen().isEmpty());
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmInfo")), 0);
        QCOMPARE(offeneFensterNamens(QStringLiteral("frmBedingungen")), 0);
        QVERIFY(form->isVisible());
        QStringList danach;
        for (QLineEdit* feld : form->findChildren<QLineEdit*>())
            danach << feld->text();
        // No box changed, and the list still has Karpfen chosen.
        QCOMPARE(danach, texte);
        QCOMPARE(k<QListWidget>("Kfaktor")->selectedItems().value(0)->text(),
                 QStringLiteral("Karpfen"));

        // Once the focus moves on, the frame is gone and the picture is drawn exactly as before.
        QTest::keyClick(bild, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != bild);
        QCOMPARE(bild->grab().toImage(), ohne);
    }
};

// Creates the application object and runs every private slot as a test, each test function after
// its data function.
QTEST_MAIN(HauptFormTest)
#include "HauptFormTest.moc"
