// The yardstick for the program's start: a bare Qt window of the main window's size (700 x 431
// pixels), same build, same stop rule. With the argument "text" the window also shows one line of
// text, which prices what any window with text pays for fonts (fontconfig, FreeType, HarfBuzz).
#include "ErstesBild.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QElapsedTimer uhr;
    uhr.start();
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.resize(700, 431);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        auto* zeile = new QLabel(QStringLiteral("Taxelwert - Kalkulator"), &fenster);
        zeile->move(32, 16);
    }
    ErstesBild stopp(uhr);
    fenster.installEventFilter(&stopp);
    fenster.show();
    return QApplication::exec();
}
