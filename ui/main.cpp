// The program's only start-up action: show the main window. No options, files or settings.
#include "HauptForm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The window class and the Wayland app id match the desktop entry.
    QApplication::setApplicationName(QStringLiteral("Taxelwert"));
    QApplication::setDesktopFileName(QStringLiteral("example.taxelwert.Taxelwert"));
    HauptForm fenster;
    QIcon symbol;
    for (int groesse : {16, 32, 48, 256})
        symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse));
    QApplication::setWindowIcon(symbol);
    fenster.show();
    return QApplication::exec();
}
