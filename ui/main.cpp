// The program's only start-up action: show the main window. No options, files or settings.
#include "Anwendung.h"
#include "HauptForm.h"

#include <QApplication>

#ifdef _WIN32
#include <windows.h>
#endif

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // The setup and the uninstaller ask for this name to learn whether Taxelwert runs, in any of
    // its windows (packaging/windows/taxelwert.nsi). Windows releases it when the process ends.
    CreateMutexW(nullptr, FALSE, L"Global\\" TAXELWERT_APP_ID);
#endif
    taxelwert::ui::bereiteAnwendungVor();
    QApplication app(argc, argv);
    taxelwert::ui::richteAnwendungEin();
    taxelwert::ui::HauptForm fenster;
    fenster.show();
    return QApplication::exec();
}
