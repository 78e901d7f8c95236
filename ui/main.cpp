// The program's only start-up action: show the main window. No options, files or settings.
#include "Anwendung.h"
#include "HauptForm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    taxelwert::ui::BereiteAnwendungVor();
    QApplication app(argc, argv);
    taxelwert::ui::RichteAnwendungEin();
    taxelwert::ui::HauptForm fenster;
    fenster.show();
    return QApplication::exec();
}
