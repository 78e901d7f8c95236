// Opens the windows as a user would (chooses "Karpfen", answers row 2, tabs to the colour scale,
// opens Info and the terms) and saves what the X server shows of each window as a PNG in the
// directory given. With the second argument "dunkel" the windows are built under a dark desktop
// colour scheme and the pictures are named *-dunkel.png.
#include "HauptForm.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <utility>

namespace {

QString endung;

bool speichere(QWidget* fenster, const QDir& ziel, const QString& name) {
    QTest::qWait(300);
    const QPixmap bild = fenster->screen()->grabWindow(fenster->winId());
    return bild.save(ziel.filePath(name + endung + QStringLiteral(".png")));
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

QWidget* fensterNamens(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("dunkel")) {
        QApplication::setPalette(dunklePalette());
        endung = QStringLiteral("-dunkel");
    }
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
    if (!gut)
        std::fputs("Bildschirmfotos konnten nicht gespeichert werden.\n", stderr);
    return gut ? 0 : 1;
}
