// Opens the windows as a user would (chooses "Karpfen", answers row 2, opens Info and the terms)
// and saves what the X server shows of each window as a PNG in the directory given.
#include "Anwendung.h"
#include "HauptForm.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

bool speichere(QWidget* fenster, const QDir& ziel, const QString& datei) {
    QTest::qWait(300);
    const QPixmap bild = fenster->screen()->grabWindow(fenster->winId());
    return bild.save(ziel.filePath(datei));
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
    RichteAnwendungEin();
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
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
    bool gut = speichere(&haupt, ziel, QStringLiteral("hauptfenster.png"));

    QTest::mouseClick(haupt.findChild<QPushButton*>(QStringLiteral("Info")), Qt::LeftButton);
    QWidget* info = fensterNamens(QStringLiteral("frmInfo"));
    info->move(0, 0);
    gut = gut && QTest::qWaitForWindowExposed(info) && speichere(info, ziel, "info.png");

    QTest::mouseClick(haupt.findChild<QPushButton*>(QStringLiteral("Bedingungen")), Qt::LeftButton);
    QWidget* bedingungen = fensterNamens(QStringLiteral("frmBedingungen"));
    bedingungen->move(0, 0);
    gut = gut && QTest::qWaitForWindowExposed(bedingungen) &&
          speichere(bedingungen, ziel, "bedingungen.png");
    if (!gut)
        std::fputs("Bildschirmfotos konnten nicht gespeichert werden.\n", stderr);
    return gut ? 0 : 1;
}
