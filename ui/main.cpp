// The program's only start-up action: show the main window. No options, files or settings.
#include "HauptForm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Taxelwert"));
    HauptForm fenster;
    fenster.show();
    return QApplication::exec();
}
