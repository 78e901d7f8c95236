#include "Anwendung.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

#ifdef TAXELWERT_SCHRIFT_EINGEBETTET
// Outside any namespace, as Qt's macro requires.
static void ladeSchriften() {
    Q_INIT_RESOURCE(schrift);
    QFontDatabase::addApplicationFont(QStringLiteral(":/schrift/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/schrift/LiberationSans-Bold.ttf"));
}
#endif

// Where Qt's German translation lies: built into the program on Windows, which has no Qt of its
// own; on Linux in the system's Qt, as the package qt6-translations-l10n installs it.
static QString uebersetzungsordner() {
#ifdef TAXELWERT_UEBERSETZUNG_EINGEBETTET
    Q_INIT_RESOURCE(uebersetzung);
    return QStringLiteral(":/uebersetzung");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// The program is German whatever the desktop's language, and so are the texts Qt draws for it,
// such as the text boxes' context menu with its key names. Without the translation they stay
// English, and the program still works.
static void ladeQtUebersetzung() {
    auto* uebersetzung = new QTranslator(QCoreApplication::instance());
    if (uebersetzung->load(QStringLiteral("qtbase_de"), uebersetzungsordner()))
        QCoreApplication::installTranslator(uebersetzung);
    else
        delete uebersetzung;
}

namespace taxelwert::ui {

void bereiteAnwendungVor() {
#ifdef Q_OS_WIN
    // Windows' own text rendering widens glyphs to whole pixels, and the fixed boxes were made
    // for the widths the face designs; Qt's FreeType engine draws them as on Linux. A platform
    // the user names still wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void richteAnwendungEin() {
    ladeQtUebersetzung();
#ifdef TAXELWERT_SCHRIFT_EINGEBETTET
    ladeSchriften();
#endif
#ifdef Q_OS_WIN
    // The native Windows style draws its buttons and boxes light whatever the palette says, so
    // under a dark palette their texts would be light on light. Fusion follows the palette, and
    // the program looks as it does on Linux.
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
    // The window class and the Wayland app id match the desktop entry.
    QApplication::setApplicationName(QStringLiteral("Taxelwert"));
    QApplication::setDesktopFileName(QStringLiteral(TAXELWERT_APP_ID));
    QIcon symbol;
    // Qt decodes every picture of the icon at once, before the first frame. Window systems show
    // this icon in title bars and task lists, up to 48 pixels; larger pictures come from the
    // icon theme the desktop entry names, so a 256-pixel image here would only slow the start.
    // Read as PNG by name: a reader that guesses the format first loads every image plugin
    // installed (GIF, ICO, JPEG with its library) to ask each whether it knows the file.
    for (int groesse : {16, 32, 48}) {
        QImageReader leser(QStringLiteral(":/symbol/%1.png").arg(groesse), "png");
        leser.setAutoDetectImageFormat(false);
        symbol.addPixmap(QPixmap::fromImage(leser.read()));
    }
    QApplication::setWindowIcon(symbol);
}

} // namespace taxelwert::ui
