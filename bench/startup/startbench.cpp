// Starts the program's main window exactly as the program does and ends after its first frame.
#include "ErstesBild.h"
#include "HauptForm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QElapsedTimer uhr;
    uhr.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Taxelwert"));
    QApplication::setDesktopFileName(QStringLiteral("example.taxelwert.Taxelwert"));
    HauptForm fenster;
    QIcon symbol;
    for (int groesse : {16, 32, 48, 256})
        symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse));
    QApplication::setWindowIcon(symbol);
    ErstesBild stopp(uhr);
    fenster.installEventFilter(&stopp);
    fenster.show();
    return QApplication::exec();
}
