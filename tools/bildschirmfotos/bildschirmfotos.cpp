// Opens the windows as a user would (chooses "Karpfen", answers row 2, tabs to the colour scale,
// answers row 1 for a carp inside, below and above its band with the marker's tool tip open,
// fills the rows with numbers too long for their boxes, opens Info and the terms, and the sample
// sheet with 50 fish pasted) and saves what
// the X server shows of each window as a PNG in the directory given. With the second argument
// "dunkel" the windows are built under a dark desktop colour scheme and the pictures are named
// *-dunkel.png.
#include "Anwendung.h"
#include "HauptForm.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Where the pictures go; under the dark scheme their names end in "-dunkel".
struct Ziel {
    QDir ordner;
    QString endung;

    QString datei(const QString& name) const {
        return ordner.filePath(name + endung + QStringLiteral(".png"));
    }
};

bool speichere(QWidget* fenster, const Ziel& ziel, const QString& name) {
    QTest::qWait(300);
    const QPixmap bild = fenster->screen()->grabWindow(fenster->winId());
    return bild.save(ziel.datei(name));
}

// Colours in the manner of a dark desktop theme; its highlight is too light for its own white
// text, as in some themes.
QPalette dunklePalette() {
    QPalette p;
    const std::pair<QPalette::ColorRole, QRgb> farben[] = {
        {QPalette::Window, 0x2A2E32},      {QPalette::WindowText, 0xFCFCFC},
        {QPalette::Base, 0x1B1E20},        {QPalette::AlternateBase, 0x232629},
        {QPalette::Text, 0xFCFCFC},        {QPalette::PlaceholderText, 0xA1A9B1},
        {QPalette::Button, 0x31363B},      {QPalette::ButtonText, 0xFCFCFC},
        {QPalette::BrightText, 0xFFFFFF},  {QPalette::Light, 0x404850},
        {QPalette::Midlight, 0x383E44},    {QPalette::Mid, 0x25292C},
        {QPalette::Dark, 0x151719},        {QPalette::Shadow, 0x000000},
        {QPalette::Highlight, 0x3DAEE9},   {QPalette::HighlightedText, 0xFCFCFC},
        {QPalette::Link, 0x1D99F3},        {QPalette::LinkVisited, 0x9B59B6},
        {QPalette::ToolTipBase, 0x31363B}, {QPalette::ToolTipText, 0xFCFCFC},
    };
    for (const auto& [rolle, farbe] : farben)
        p.setColor(rolle, QColor::fromRgb(farbe));
    return p;
}

// The window's area of the screen, with whatever stands over it, such as a tool tip.
bool speichereBereich(QWidget* fenster, const Ziel& ziel, const QString& name) {
    QTest::qWait(300);
    const QRect bereich(fenster->mapToGlobal(QPoint(0, 0)), fenster->size());
    const QPixmap bild = fenster->screen()->grabWindow(0, bereich.x(), bereich.y(), bereich.width(),
                                                       bereich.height());
    return bild.save(ziel.datei(name));
}

// Row 1 answered for a carp of this weight and length, and the marker's tool tip opened as hovering
// opens it, moved where it stays inside the window.
bool zeigeLage(QWidget* haupt, const QString& gewicht,
               const QString& laenge = QStringLiteral("50")) {
    const auto knopf = [haupt](const char* name) {
        return haupt->findChild<QPushButton*>(QString::fromUtf8(name));
    };
    QTest::mouseClick(knopf("Reset01"), Qt::LeftButton);
    for (const auto& [name, text] : {std::pair<const char*, QString>{"Länge01", laenge},
                                     std::pair<const char*, QString>{"Gewicht01", gewicht}}) {
        auto* feld = haupt->findChild<QLineEdit*>(QString::fromUtf8(name));
        QTest::mouseClick(feld, Qt::LeftButton);
        QTest::keyClicks(feld, text);
    }
    QTest::mouseClick(knopf("Go01"), Qt::LeftButton);
    QWidget* marke = haupt->findChild<QWidget*>(QStringLiteral("Lage01"));
    if (!marke || !marke->isVisible())
        return false;
    QToolTip::showText(marke->mapToGlobal(QPoint(3, 3)), marke->toolTip(), marke);
    QTest::qWait(100);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible()) {
            const QRect fenster(haupt->mapToGlobal(QPoint(0, 0)), haupt->size());
            QPoint p = w->pos();
            p.setX(std::min(p.x(), fenster.right() - 8 - w->width()));
            w->move(p);
            return true;
        }
    }
    return false;
}

QWidget* fensterNamens(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace taxelwert::ui;
    bereiteAnwendungVor();
    QApplication app(argc, argv);
    richteAnwendungEin();
    const bool dunkel = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("dunkel");
    const Ziel ziel{QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")),
                    dunkel ? QStringLiteral("-dunkel") : QString()};
    if (dunkel)
        QApplication::setPalette(dunklePalette());
    HauptForm haupt;
    haupt.move(0, 0);
    haupt.show();
    if (!QTest::qWaitForWindowExposed(&haupt))
        return 1;

    auto* liste = haupt.findChild<QListWidget*>(QStringLiteral("Kfaktor"));
    QListWidgetItem* karpfen =
        liste->findItems(QStringLiteral("Karpfen"), Qt::MatchExactly).value(0);
    liste->scrollToItem(karpfen);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(karpfen).center());
    auto* laenge = haupt.findChild<QLineEdit*>(QStringLiteral("Länge02"));
    QTest::mouseClick(laenge, Qt::LeftButton);
    QTest::keyClicks(laenge, QStringLiteral("50"));
    QTest::mouseClick(haupt.findChild<QPushButton*>(QStringLiteral("Go02")), Qt::LeftButton);
    bool gut = speichere(&haupt, ziel, QStringLiteral("hauptfenster"));

    // The colour scale reached by Tab, with its focus frame.
    auto* reset01 = haupt.findChild<QPushButton*>(QStringLiteral("Reset01"));
    haupt.activateWindow();
    gut = gut && QTest::qWaitForWindowActive(&haupt);
    reset01->setFocus(Qt::TabFocusReason);
    QTest::keyClick(reset01, Qt::Key_Tab);
    gut = gut && speichere(&haupt, ziel, QStringLiteral("hauptfenster-bildfokus"));

    // Carp (2,2): 2840 g give K 2,27 (inside), 1500 g 1,2 (below), 3500 g 2,8 (above the band).
    const std::pair<const char*, const char*> lagen[] = {
        {"lage_innerhalb", "2840"}, {"lage_darunter", "1500"}, {"lage_darueber", "3500"}};
    for (const auto& [datei, gewicht] : lagen) {
        gut = gut && zeigeLage(&haupt, QString::fromUtf8(gewicht)) &&
              speichereBereich(&haupt, ziel, QString::fromUtf8(datei));
        QToolTip::hideText();
    }

    // Numbers too long for their boxes: K 1E+28 in row 1 (the marker at the scale's + end), a
    // weight and a length with exponents in rows 2 and 3, a typed long K in row 2's reference box.
    gut = gut && zeigeLage(&haupt, QStringLiteral("1e26"), QStringLiteral("1"));
    QToolTip::hideText();
    const std::pair<const char*, const char*> lang[] = {
        {"Länge02", "123456789012"}, {"Gewicht03", "1e300"}, {"Kfaktor03", "1234567890,12345"}};
    for (const auto& [name, text] : lang) {
        auto* feld = haupt.findChild<QLineEdit*>(QString::fromUtf8(name));
        QTest::mouseClick(feld, Qt::LeftButton);
        QTest::keyClicks(feld, QString::fromUtf8(text));
    }
    QTest::mouseClick(haupt.findChild<QPushButton*>(QStringLiteral("Go02")), Qt::LeftButton);
    QTest::mouseClick(haupt.findChild<QPushButton*>(QStringLiteral("Go03")), Qt::LeftButton);
    gut = gut && speichere(&haupt, ziel, QStringLiteral("hauptfenster-lang"));

    QTest::mouseClick(haupt.findChild<QPushButton*>(QStringLiteral("Info")), Qt::LeftButton);
    QWidget* info = fensterNamens(QStringLiteral("frmInfo"));
    info->move(0, 0);
    gut =
        gut && QTest::qWaitForWindowExposed(info) && speichere(info, ziel, QStringLiteral("info"));

    QTest::mouseClick(haupt.findChild<QPushButton*>(QStringLiteral("Bedingungen")), Qt::LeftButton);
    QWidget* bedingungen = fensterNamens(QStringLiteral("frmBedingungen"));
    bedingungen->move(0, 0);
    gut = gut && QTest::qWaitForWindowExposed(bedingungen) &&
          speichere(bedingungen, ziel, QStringLiteral("bedingungen"));

    // The sample sheet with 50 carp pasted as a German spreadsheet gives them: a few below and
    // above the band, one far off the sample's line.
    QTest::mouseClick(haupt.findChild<QPushButton*>(QStringLiteral("Stichprobe")), Qt::LeftButton);
    QWidget* stichprobe = fensterNamens(QStringLiteral("frmStichprobe"));
    gut = gut && stichprobe && QTest::qWaitForWindowExposed(stichprobe);
    if (stichprobe) {
        stichprobe->move(0, 0);
        QString block = QStringLiteral("Länge\tGewicht\n");
        for (int i = 0; i < 50; ++i) {
            const double laenge = 25 + (i * 7) % 36 + (i % 2) * 0.5;
            const double k = i == 7 ? 1.5 : i == 19 ? 3.0 : i == 33 ? 0.6 : 2.0 + (i % 5) * 0.1;
            block += QLocale(QLocale::German).toString(laenge, 'f', 1) + QLatin1Char('\t') +
                     QString::number(std::lround(k * laenge * laenge * laenge / 100)) +
                     QLatin1Char('\n');
        }
        QApplication::clipboard()->setText(block);
        auto* tabelle = stichprobe->findChild<QWidget*>(QStringLiteral("Tabelle"));
        tabelle->setFocus();
        QTest::keyClick(tabelle, Qt::Key_V, Qt::ControlModifier);
        gut = gut && speichere(stichprobe, ziel, QStringLiteral("stichprobe"));
    }
    if (!gut)
        std::fputs("Bildschirmfotos konnten nicht gespeichert werden.\n", stderr);
    return gut ? 0 : 1;
}
