#include "Anwendung.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QSize>
#include <QString>

#ifdef TAXELWERT_SCHRIFT_EINGEBETTET
// Outside any namespace, as Qt's macro requires.
static void ladeSchriften() {
    Q_INIT_RESOURCE(schrift);
    QFontDatabase::addApplicationFont(QStringLiteral(":/schrift/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/schrift/LiberationSans-Bold.ttf"));
}
#endif

void RichteAnwendungEin() {
#ifdef TAXELWERT_SCHRIFT_EINGEBETTET
    ladeSchriften();
#endif
    // The window class and the Wayland app id match the desktop entry.
    QApplication::setApplicationName(QStringLiteral("Taxelwert"));
    QApplication::setDesktopFileName(QStringLiteral("example.taxelwert.Taxelwert"));
    QIcon symbol;
    // Qt decodes every file added here at once, before the first frame. Window systems show
    // this icon in title bars and task lists, up to 48 pixels; larger pictures come from the
    // icon theme the desktop entry names, so a 256-pixel image here would only slow the start.
    for (int groesse : {16, 32, 48})
        symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse), QSize(groesse, groesse));
    QApplication::setWindowIcon(symbol);
}
