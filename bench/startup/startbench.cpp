// Starts the program's main window exactly as the program does and ends after its first frame.
#include "Anwendung.h"
#include "ErstesBild.h"
#include "HauptForm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QElapsedTimer uhr;
    uhr.start();
    taxelwert::ui::bereiteAnwendungVor();
    QApplication app(argc, argv);
    taxelwert::ui::richteAnwendungEin();
    taxelwert::ui::HauptForm fenster;
    ErstesBild stopp(uhr);
    fenster.installEventFilter(&stopp);
    fenster.show();
    return QApplication::exec();
}
