// A monkey on the real main window: tens of thousands of random clicks, keys, typed and pasted
// texts from a fixed seed, delivered through the window system layer so that focus, modality and
// hit-testing work as for a user. After every event the window must be alive and show exactly its
// state, and every number the program wrote must be a number.
//
// TAXELWERT_MONKEY_SEED and TAXELWERT_MONKEY_EVENTS override the seed and the number of events for
// long local runs. A failure names the seed, the event index and the last events before it.
#include "Eingabefeld.h"
#include "HauptForm.h"
#include "Steuerelemente.h"
#include "Texte.h"
#include "fenster/Fenstertabelle.h"
#include "fenster/HauptFormZustand.h"
#include "fisch/Fischarten.h"
#include "zahlen/Zahlentext.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <thread>

namespace {

using taxelwert::HauptFormZustand;
using taxelwert::Rolle;
using taxelwert::Textfeld;
using taxelwert::Zeilen;
using taxelwert::fenstertabelle::GebundenAn;
using taxelwert::fenstertabelle::Knopf;
using taxelwert::ui::HauptForm;
using taxelwert::ui::qtext;

// Pairs a text box's object name with the member of HauptFormZustand that holds its expected text
// and visibility, so pruefe() can read the state through z.*glied.
struct Feld {
    QString name;
    Textfeld HauptFormZustand::*glied;
};

// The band's displays, which belong to no row.
const QStringList Bandanzeigen = {"txtNormalWert", "txtPlus15", "txtMinus15"};

// Every text box of the window: the rows' boxes row by row, then the band's.
const std::vector<Feld> Felder = [] {
    // The order built here is the index used by Abbild::texte and Abbild::sichtbar;
    // merkeEingaben() maps a changed index back through Felder.at(i).
    std::vector<Feld> felder;
    for (Textfeld HauptFormZustand::*glied : taxelwert::Zeilenfelder)
        felder.push_back({qtext(GebundenAn(glied)->name), glied});
    for (const QString& name : Bandanzeigen) {
        // The band displays belong to no row, so they are looked up by name in the form's element
        // table, which supplies their state member.
        const auto* e =
            taxelwert::fenstertabelle::Finde(taxelwert::HauptFormElemente, name.toStdString());
        felder.push_back({name, e->feld});
    }
    return felder;
}();

// A row of the row table by the names of its controls.
struct Reihe {
    QString go;
    QString reset;
    QString frage;
    // Member pointer to the row's flag in the state: true while the row shows its question, false
    // once it is answered.
    bool HauptFormZustand::*fragezeichen;
    QString ergebnis;
    QStringList geleert; // what Reset empties
};

const std::vector<Reihe> Reihen = [] {
    std::vector<Reihe> reihen;
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        const taxelwert::Zeile& z = Zeilen[i];
        const int nummer = int(i) + 1;
        // Rows are numbered from 1 for the button lookup, so Zeilen[0] is row 1.
        Reihe r{qtext(Knopf(taxelwert::Handlung::Rechne, nummer)->name),
                qtext(Knopf(taxelwert::Handlung::Leere, nummer)->name),
                qtext(GebundenAn(z.fragezeichen)->name),
                z.fragezeichen,
                qtext(GebundenAn(z.Ergebnis())->name),
                {}};
        // Every field of the row except the Vorgabe ones, which Referenzanzeigen lists, must be
        // empty after Reset.
        for (const taxelwert::Zeilenfeld& f : z.Felder()) {
            if (f.rolle != Rolle::Vorgabe)
                r.geleert.append(qtext(GebundenAn(f.glied)->name));
        }
        reihen.push_back(r);
    }
    return reihen;
}();

// The reference displays: hidden until a species is chosen, then filled with its numbers.
const QStringList Referenzanzeigen = [] {
    // Starts with the three band displays and adds every row's Vorgabe fields.
    QStringList namen = Bandanzeigen;
    for (const taxelwert::Zeile& z : Zeilen) {
        for (const taxelwert::Zeilenfeld& f : z.Felder()) {
            if (f.rolle == Rolle::Vorgabe)
                namen.append(qtext(GebundenAn(f.glied)->name));
        }
    }
    return namen;
}();

// The buttons chosen at random; Beenden is not among them and is pressed only through beenden().
const QStringList Knopfnamen = {"Go01",    "Go02",    "Go03", "Reset01",
                                "Reset02", "Reset03", "Info", "Bedingungen"};

// What the window shows: compared before and after events that must change nothing.
struct Abbild {
    // Texts of all boxes in Felder order.
    QStringList texte;
    // Visibility of all boxes in Felder order, followed by one entry per row for its question
    // label.
    QList<bool> sichtbar;
    // Row of the selected list entry, or -1 when nothing is selected.
    int auswahl = -1;
    bool operator==(const Abbild&) const = default;
};

// The offscreen platform warns about every raise() and size hint; that would bury the report.
QtMessageHandler vorigerHandler = nullptr;
// Drops only warnings whose text begins with that phrase; every other message goes on to the
// handler that was installed before.
void filtereMeldungen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (typ == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    vorigerHandler(typ, kontext, text);
}

// Falls back to the default when the variable is unset or not an unsigned number, e.g. "abc" or
// "-5".
quint32 ausUmgebung(const char* name, quint32 vorgabe) {
    bool ok = false;
    const quint32 wert = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? wert : vorgabe;
}

// QLineEdit inserts the key's text; the key code of a Latin-1 letter is its upper case.
Qt::Key tasteFuer(QChar zeichen) {
    // Example: 'a' becomes 'A', 0x41, which is Qt::Key_A; '€' lies above Latin-1 and gets
    // Qt::Key_unknown, while its text is still sent.
    const char16_t u = zeichen.toUpper().unicode();
    return u < 0x100 && u != 0xF7 ? static_cast<Qt::Key>(u) : Qt::Key_unknown;
}

} // namespace

class Affe : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void zufallsereignisse();
    void cleanupTestCase();

  private:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // Window handling.
    void neuesFenster();
    void schliesseAlles();
    QList<QWidget*> textfenster(bool nurSichtbare) const;
    // Returns nullptr for a name that neuesFenster() did not register.
    QLineEdit* feld(const QString& name) const { return felder_.value(name); }
    // Row 1's K carries the sentence as its tool tip; a K too long for its box puts its whole
    // text first where the sentence does not begin with it.
    bool kTippStimmt(const QString& satz) const {
        const auto* k = dynamic_cast<const taxelwert::ui::Eingabefeld*>(feld("Kfaktor01"));
        const QString tipp = k->toolTip();
        if (tipp == satz)
            return true;
        // The longer form counts only when gekuerzt() reports the box as shortened, e.g. text
        // "123456789" with sentence "S" expects "123456789\nS", and with no sentence the tip must
        // equal the text alone.
        return k->gekuerzt() &&
               tipp == (satz.isEmpty() ? k->text() : k->text() + QLatin1Char('\n') + satz);
    }

    // Events.
    bool einEreignis(quint32 wahl);
    void klickeKnopf(const QString& name);
    void klickeIrgendwo();
    void klickeListe();
    void listenTasten();
    void tippe(bool einfuegen);
    bool taste();
    void textfensterAktion();
    void beenden();
    void waehrendMeldung(QPointer<QMessageBox> box);

    // Input primitives through the window system layer.
    static void klick(QWidget* ziel, QPoint lokal);
    static void klick(QWidget* ziel) { klick(ziel, ziel->rect().center()); }
    static void drueckeTaste(QWidget* fenster, Qt::Key taste, Qt::KeyboardModifiers mod = {});
    static void schreibe(QWidget* fenster, const QString& text);
    QString zufallsText(int laengsteZiffernfolge);
    Qt::Key zufallsTaste();
    bool programmEndeAngefordert();
    void endeZuruecksetzen();

    // Checks.
    Abbild abbild() const;
    void pruefe();
    void fehler(const QString& text);
    void merkeEingaben(const Abbild& vorher, bool vomAffen);

    quint32 seed_ = 0;
    qint64 anzahl_ = 0;
    // Stays -1 until the first event.
    qint64 index_ = -1;
    // Seeded once in initTestCase(); every random choice comes from it, which makes a run
    // repeatable from its seed.
    QRandomGenerator rng_;
    // Turns null when the main window is deleted, which is how later code notices that it is gone.
    QPointer<HauptForm> form_;
    // Lookup tables for the current window, filled by neuesFenster() and cleared before each new
    // one.
    QHash<QString, QLineEdit*> felder_;
    QHash<QString, QLabel*> fragen_;
    QHash<QString, QPushButton*> knoepfe_;
    QListWidget* liste_ = nullptr;
    std::set<QString> vomAffen_; // fields whose text the monkey typed last
    // One description per event, cut to the last 25 for the failure report.
    std::deque<QString> verlauf_;
    QString fehler_;
    // Counts message boxes shown during the current event; reset when each event starts and raised
    // in eventFilter().
    int meldungenImEreignis_ = 0;
    bool endeAngefordert_ = false;
    // The locale's decimal separator, handed to TextAlsZahl when checking numbers the program
    // wrote.
    std::string trenner_;

    struct Zaehler {
        // Totals printed only at the end of a complete run.
        qint64 meldungen = 0, antworten = 0, neustarts = 0, blockiert = 0;
    } zaehler_;

    // Written by the test thread at each event and read by the watchdog thread, hence atomic.
    std::atomic<qint64> fortschritt_{0};
    std::atomic<bool> fertig_{false};
    std::thread waechter_;
};

void Affe::initTestCase() {
    // anzahl_ widens the quint32 from the environment or the default into a qint64.
    seed_ = ausUmgebung("TAXELWERT_MONKEY_SEED", 20261213);
    anzahl_ = ausUmgebung("TAXELWERT_MONKEY_EVENTS", 20000);
    rng_.seed(seed_);
    trenner_ = QLocale().decimalPoint().toStdString();
    qInfo("Seed %u, %lld Ereignisse, Dezimaltrenner '%s'", seed_, anzahl_, trenner_.c_str());
    // Installed on the application, the filter sees the Show event of every message box, including
    // boxes opened inside nested exec() loops.
    qApp->installEventFilter(this);
    // Keeps the previous handler so filtereMeldungen() can pass on everything it does not drop.
    vorigerHandler = qInstallMessageHandler(filtereMeldungen);

    // A hang never returns to the checks: name the seed from outside.
    waechter_ = std::thread([this] {
        // -2 never equals a progress value, so the first tick resets the count to 0.
        qint64 zuletzt = -2;
        int stillstand = 0;
        while (!fertig_.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const qint64 jetzt = fortschritt_.load();
            // Counts consecutive 100 ms ticks during which the event index did not move.
            stillstand = jetzt == zuletzt ? stillstand + 1 : 0;
            zuletzt = jetzt;
            // 600 ticks of 100 ms make the 60 s named in the message.
            if (stillstand == 600) {
                std::fprintf(stderr, "Affe: keine Antwort seit 60 s, Seed %u, Ereignis %lld\n",
                             seed_, jetzt);
                std::fflush(stderr);
                // std::_Exit ends the process at once without destructors, because the main thread
                // is stuck and cannot reach the checks.
                std::_Exit(2);
            }
        }
    });
}

void Affe::cleanupTestCase() {
    // The watchdog stops first, so tear-down time is never taken for a hang; it notices within one
    // 100 ms sleep.
    fertig_ = true;
    if (waechter_.joinable())
        waechter_.join();
    qApp->removeEventFilter(this);
    schliesseAlles();
}

void Affe::neuesFenster() {
    // Pointers into the old window would dangle, so all tables are cleared; vomAffen_ is cleared
    // because a new window holds no typed text.
    form_ = new HauptForm;
    felder_.clear();
    fragen_.clear();
    knoepfe_.clear();
    vomAffen_.clear();
    for (const Feld& f : Felder) {
        auto* le = form_->findChild<QLineEdit*>(f.name);
        // QVERIFY2 returns only from this function; callers check QTest::currentTestFailed()
        // afterwards.
        QVERIFY2(le, qPrintable(f.name));
        felder_.insert(f.name, le);
    }
    for (const Reihe& z : Reihen) {
        auto* label = form_->findChild<QLabel*>(z.frage);
        QVERIFY2(label, qPrintable(z.frage));
        fragen_.insert(z.frage, label);
    }
    for (const QString& name : Knopfnamen + QStringList{"Beenden"}) {
        auto* knopf = form_->findChild<QPushButton*>(name);
        QVERIFY2(knopf, qPrintable(name));
        knoepfe_.insert(name, knopf);
    }
    liste_ = form_->findChild<QListWidget*>(QStringLiteral("Kfaktor"));
    QVERIFY(liste_);
    form_->show();
    // Waiting for exposure makes sure clicks sent through the window handle reach a mapped window.
    QVERIFY(QTest::qWaitForWindowExposed(form_));
}

void Affe::schliesseAlles() {
    // Deleting a null QPointer does nothing, so this also works after the window has already gone.
    delete form_;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Removes leftover text windows and message boxes, so the next window starts alone and
        // pruefe() counts none of them.
        if (w->objectName() == "frmInfo" || w->objectName() == "frmBedingungen" ||
            qobject_cast<QMessageBox*>(w))
            delete w;
    }
    // Runs pending deferred deletions, such as those of windows closed with WA_DeleteOnClose.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget*> Affe::textfenster(bool nurSichtbare) const {
    QList<QWidget*> liste;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // With nurSichtbare false, hidden windows still waiting for deletion are included.
        if ((w->objectName() == "frmInfo" || w->objectName() == "frmBedingungen") &&
            (!nurSichtbare || w->isVisible()))
            liste.append(w);
    }
    // topLevelWidgets() comes from a hash: a fixed order keeps a seed's run repeatable.
    std::sort(liste.begin(), liste.end(), [](QWidget* a, QWidget* b) {
        // Sorted by name, and for equal names visible before hidden, since true > false.
        return a->objectName() < b->objectName() ||
               (a->objectName() == b->objectName() && a->isVisible() > b->isVisible());
    });
    return liste;
}

bool Affe::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only Show events matter, and the filter never consumes an event: every path returns false.
    if (ereignis->type() != QEvent::Show)
        return false;
    auto* box = qobject_cast<QMessageBox*>(objekt);
    if (!box || !box->isWindow())
        return false;
    ++meldungenImEreignis_;
    ++zaehler_.meldungen;
    // A second box within one event is an error; the counter was reset when the event started.
    if (meldungenImEreignis_ > 1)
        fehler(QStringLiteral("mehr als ein Meldungsfenster für ein Ereignis"));
    if (box->windowTitle() != "Taxelwert")
        fehler("Meldungsfenster mit Titel '" + box->windowTitle() + "'");
    bool bekannt = false;
    // The text must equal one of the program's known messages; every entry is compared.
    for (std::string_view m : taxelwert::texte::AlleMeldungen)
        bekannt = bekannt || box->text() == QString::fromUtf8(m.data(), qsizetype(m.size()));
    if (!bekannt)
        fehler("unbekannte Meldung '" + box->text() + "'");
    if (box->windowModality() != Qt::ApplicationModal)
        fehler(QStringLiteral("Meldungsfenster ist nicht programmweit modal"));
    if (box->icon() != QMessageBox::NoIcon || box->buttons().size() != 1 ||
        box->standardButton(box->buttons().front()) != QMessageBox::Ok)
        fehler(QStringLiteral("Meldungsfenster hat ein Symbol oder nicht genau einen OK-Knopf"));
    // A box shown with exec() blocks the event that opened it: close it from inside its loop.
    QTimer::singleShot(0, box, [this, b = QPointer<QMessageBox>(box)] { waehrendMeldung(b); });
    // Returning false lets the box be shown; the queued waehrendMeldung() then runs inside the
    // box's exec() loop, the box as timer context drops the call if the box is deleted first, and
    // the QPointer covers deletion in between.
    return false;
}

void Affe::waehrendMeldung(QPointer<QMessageBox> box) {
    if (!box || !box->isVisible())
        return;
    // The main window must take no input while the box is open.
    const Abbild vorher = abbild();
    // Zero to two blocked attempts, each a click on a random button or a typed "7".
    const int versuche = int(rng_.bounded(3));
    for (int i = 0; i < versuche && form_; ++i) {
        ++zaehler_.blockiert;
        if (rng_.bounded(2) == 0)
            klick(knoepfe_.value(Knopfnamen.at(int(rng_.bounded(Knopfnamen.size())))));
        else
            schreibe(form_, QStringLiteral("7"));
    }
    // Any change to texts, visibility or list selection means input got past the modal box.
    if (form_ && abbild() != vorher)
        fehler(QStringLiteral("Hauptfenster nahm bei offenem Meldungsfenster Eingaben an"));
    // The box is modal for the whole program: the text windows are blocked as well.
    const QList<QWidget*> offen = textfenster(true);
    // Half the time, one visible text window's Ende button is clicked; if that window then closes
    // or is deleted, it was not blocked.
    if (!offen.isEmpty() && rng_.bounded(2) == 0) {
        ++zaehler_.blockiert;
        const QPointer<QWidget> w = offen.at(int(rng_.bounded(offen.size())));
        klick(w->findChild<QPushButton*>(QStringLiteral("Ende")));
        if (!w || !w->isVisible())
            fehler((w ? w->objectName() : QStringLiteral("Textfenster")) +
                   " schloss sich bei offenem Meldungsfenster");
    }

    static constexpr std::array<Qt::Key, 3> tasten = {Qt::Key_Return, Qt::Key_Escape,
                                                      Qt::Key_Space};
    // wie 0 clicks OK; 1 to 3 choose tasten[wie - 1], e.g. wie 2 presses Escape.
    const quint32 wie = rng_.bounded(4);
    QString womit = QStringLiteral("Klick auf OK");
    if (box && wie == 0) {
        klick(box->buttons().front());
    } else if (box) {
        womit = QKeySequence(tasten.at(wie - 1)).toString();
        // Keys reach the focus window; a desktop gives it to a newly shown box. Offscreen the
        // request is handled with the next events, under X the server answers a moment later.
        // (qWaitForWindowActive() would not do: a box counts as active while its parent is.)
        box->activateWindow();
        // processEvents() handles the activation request; qWaitFor then polls hatFokus until it
        // holds or the wait times out.
        QCoreApplication::processEvents();
        const auto hatFokus = [&box] {
            return box && QGuiApplication::focusWindow() == box->windowHandle();
        };
        if (!hatFokus() && !QTest::qWaitFor(hatFokus))
            fehler(QStringLiteral("Meldungsfenster bekam den Fokus nicht"));
        if (box)
            drueckeTaste(box, tasten.at(wie - 1));
    }
    // A box still open is recorded and closed with done(Ok), so its exec() returns and the run can
    // reach its report.
    if (box && box->isVisible()) {
        fehler("Meldungsfenster ließ sich nicht schließen: " + womit + ", Fokus auf " +
               (box->focusWidget() ? box->focusWidget()->metaObject()->className()
                                   : QStringLiteral("nichts")));
        box->done(QMessageBox::Ok);
    }
}

void Affe::klick(QWidget* ziel, QPoint lokal) {
    QWidget* fenster = ziel->window();
    // The point is mapped to the top-level window because the click goes to its QWindow, where
    // Qt's own hit-testing picks the child and applies modality.
    QPoint punkt = ziel->mapTo(fenster, lokal);
    // QTest reads a null point as "the window's centre".
    if (punkt.isNull())
        punkt = QPoint(1, 1);
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, punkt);
}

void Affe::drueckeTaste(QWidget* fenster, Qt::Key taste, Qt::KeyboardModifiers mod) {
    // Sent to the top-level's QWindow, so whatever widget holds focus there receives it.
    QTest::keyClick(fenster->window()->windowHandle(), taste, mod);
}

void Affe::schreibe(QWidget* fenster, const QString& text) {
    QWindow* w = fenster->window()->windowHandle();
    // Each character becomes one press and release carrying its key code and the character as
    // text, e.g. "1,5" gives three clicks.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, tasteFuer(c), QString(c), Qt::NoModifier);
}

QString Affe::zufallsText(int laengsteZiffernfolge) {
    static const QStringList stuecke = {
        ".",   ",",    "e",     "E",       "-",          "+",       "&H",  "&h",
        "&O",  "&o",   "FF",    "7f",      " ",          "  ",      "a",   "x",
        "Z",   "ä",    "ö",     "ü",       "Ä",          "ß",       "inf", "nan",
        "NaN", "Inf",  "1e308", "1e-320",  "9e999",      "-0",      "0,0", "&HFFFFFFFF",
        "0",   "12.5", "1.5e3", "-1e-300", "0.0000001",  "1,5",     "€",   "%",
        "'",   "\"",   "1d5",   "&H7FFF",  "&O17777777", "4.9e-324"};
    // A third of the texts are what an angler types, so rows get answered and stay answered.
    if (rng_.bounded(3) == 0) {
        // Example: 734, or with a separator 734,5 or 734.58; either separator is chosen, whatever
        // the locale.
        QString zahl = QString::number(1 + rng_.bounded(2000));
        if (rng_.bounded(2) == 0)
            zahl += QChar(rng_.bounded(2) ? '.' : ',') + QString::number(rng_.bounded(100));
        return zahl;
    }
    QString text;
    // One to six parts are joined.
    const int teile = 1 + int(rng_.bounded(6));
    for (int i = 0; i < teile; ++i) {
        // Out of 20: 0 gives a long digit run, 1 to 8 a short run of 1 to 4 digits, 9 to 19 one
        // piece from the list above.
        const quint32 art = rng_.bounded(20);
        if (art == 0) {
            // Length runs from 16 to laengsteZiffernfolge: with 40, 16 + bounded(25) gives 16 to
            // 40; with 400, 16 to 400.
            const int laenge = 16 + int(rng_.bounded(laengsteZiffernfolge - 15));
            for (int k = 0; k < laenge; ++k)
                text += QChar('0' + int(rng_.bounded(10)));
        } else if (art < 9) {
            const int laenge = 1 + int(rng_.bounded(4));
            for (int k = 0; k < laenge; ++k)
                text += QChar('0' + int(rng_.bounded(10)));
        } else {
            text += stuecke.at(int(rng_.bounded(stuecke.size())));
        }
    }
    return text;
}

Qt::Key Affe::zufallsTaste() {
    static constexpr std::array<Qt::Key, 16> tasten = {
        Qt::Key_Tab,    Qt::Key_Backtab,   Qt::Key_Up,     Qt::Key_Down,
        Qt::Key_Left,   Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,
        Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_Return, Qt::Key_Enter,
        Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space};
    // Each of the 16 keys is equally likely.
    return tasten.at(rng_.bounded(quint32(tasten.size())));
}

// QCoreApplication::exit() marks the thread so that no new event loop starts until the next
// QApplication::exec(): a loop that returns at once shows that the program asked to end.
bool Affe::programmEndeAngefordert() {
    QEventLoop probe;
    // A running loop returns 1 through this timer; any other return value means it never ran, so
    // an end was pending.
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
    return probe.exec() != 1;
}

void Affe::endeZuruecksetzen() {
    // Starting QApplication::exec() clears the pending end; the queued exit(0) then makes it
    // return straight away.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

void Affe::klickeKnopf(const QString& name) {
    QPushButton* knopf = knoepfe_.value(name);
    const Reihe* zeile = nullptr;
    bool go = false;
    for (const Reihe& z : Reihen) {
        // A Go or Reset button names its row; Info and Bedingungen match none, leaving zeile null.
        if (name == z.go || name == z.reset) {
            zeile = &z;
            go = name == z.go;
        }
    }
    // Row state before the click, needed to compare when Go raises a message.
    const bool frageVorher = zeile && form_->zustand().*(zeile->fragezeichen);
    const bool ergebnisVorher = zeile && feld(zeile->ergebnis)->isVisible();
    // Boxes shown during the click are counted by eventFilter(), since a box's exec() nests inside
    // the click.
    const int meldungenVorher = meldungenImEreignis_;
    klick(knopf);
    // Info and Bedingungen stop here, as does a window that has disappeared.
    if (!zeile || !form_)
        return;
    const bool frage = fragen_.value(zeile->frage)->isVisible();
    const bool ergebnis = feld(zeile->ergebnis)->isVisible();
    // Reset must reopen the row: question visible, result hidden, every cleared field empty.
    if (!go) {
        if (!frage || ergebnis)
            fehler(name + " ließ die Zeile nicht offen");
        for (const QString& n : zeile->geleert) {
            if (!feld(n)->text().isEmpty())
                fehler(name + " ließ " + n + " nicht leer");
        }
    } else if (meldungenImEreignis_ > meldungenVorher) {
        // Go that raised a message must leave the row exactly as it was.
        if (frage != frageVorher || ergebnis != ergebnisVorher)
            fehler(name + " mit Meldung änderte den Zustand der Zeile");
    } else {
        // Go without a message must answer the row: question hidden, result shown.
        ++zaehler_.antworten;
        if (frage || !ergebnis)
            fehler(name + " ohne Meldung hat die Zeile nicht beantwortet");
    }
}

void Affe::klickeIrgendwo() {
    QPoint punkt;
    QWidget* ziel = nullptr;
    // Draws points until one misses Beenden, which is pressed only in beenden(); a point on no
    // child gives nullptr and is kept.
    do {
        punkt = QPoint(int(rng_.bounded(form_->width())), int(rng_.bounded(form_->height())));
        ziel = form_->childAt(punkt);
    } while (ziel && ziel == knoepfe_.value("Beenden"));
    verlauf_.back() += ziel ? " auf " + ziel->objectName() : QString();
    klick(form_, punkt);
}

void Affe::klickeListe() {
    // Any entry, chosen uniformly.
    const int zeile = int(rng_.bounded(liste_->count()));
    QListWidgetItem* eintrag = liste_->item(zeile);
    // Stands for the scrolling a user does first.
    liste_->scrollToItem(eintrag);
    verlauf_.back() += " " + eintrag->text();
    // Centre of the entry's rectangle, in viewport coordinates as visualItemRect() gives them.
    klick(liste_->viewport(), liste_->visualItemRect(eintrag).center());
    // A click on a visible entry must select it.
    if (!eintrag->isSelected())
        fehler("Klick wählte " + eintrag->text() + " nicht aus");
}

void Affe::listenTasten() {
    // The click gives the list focus before the keys are pressed.
    klickeListe();
    // One to four navigation keys.
    const int n = 1 + int(rng_.bounded(4));
    static constexpr std::array<Qt::Key, 6> tasten = {
        Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    for (int i = 0; i < n; ++i) {
        const Qt::Key t = tasten.at(rng_.bounded(quint32(tasten.size())));
        verlauf_.back() += " " + QKeySequence(t).toString();
        drueckeTaste(form_, t);
    }
}

void Affe::tippe(bool einfuegen) {
    QList<QLineEdit*> sichtbar;
    for (const Feld& f : Felder) {
        // Only visible boxes are candidates, since hidden ones take no clicks.
        if (feld(f.name)->isVisible())
            sichtbar.append(feld(f.name));
    }
    QLineEdit* ziel = sichtbar.at(int(rng_.bounded(sichtbar.size())));
    // Anywhere inside the box, so the caret lands anywhere in its text.
    const QRect r = ziel->rect();
    // x lies between 1 and width - 2, the range kept at least 1 for narrow boxes; y is the middle.
    klick(ziel, QPoint(1 + int(rng_.bounded(std::max(1, r.width() - 2))), r.height() / 2));
    // Before typing: select all, jump to the end, zero to three backspaces, or nothing, so the new
    // text replaces, appends or is inserted.
    switch (rng_.bounded(4)) {
    case 0:
        drueckeTaste(form_, Qt::Key_A, Qt::ControlModifier);
        break;
    case 1:
        drueckeTaste(form_, Qt::Key_End);
        break;
    case 2:
        for (int i = int(rng_.bounded(4)); i > 0; --i)
            drueckeTaste(form_, Qt::Key_Backspace);
        break;
    default:
        break;
    }
    // Very long digit strings arrive by pasting: typing them key by key costs time, not cover.
    const QString text = zufallsText(einfuegen ? 400 : 40);
    // Pasting allows digit runs up to 400 long, typing only up to 40.
    verlauf_.back() += (einfuegen ? " fügt '" : " tippt '") + text + "' in " + ziel->objectName();
    if (einfuegen) {
        // Goes through the clipboard and Ctrl+V, so the box handles it as a user's paste.
        QGuiApplication::clipboard()->setText(text);
        drueckeTaste(form_, Qt::Key_V, Qt::ControlModifier);
    } else {
        schreibe(form_, text);
    }
}

bool Affe::taste() {
    QWidget* fokus = form_->focusWidget();
    // A key on the focused Beenden could press it; that press goes through beenden() instead,
    // which runs it inside QApplication::exec(), and counts as no edit.
    if (fokus == knoepfe_.value("Beenden")) {
        beenden();
        return false;
    }
    const Qt::Key t = zufallsTaste();
    verlauf_.back() += " " + QKeySequence(t).toString() + " auf " +
                       (fokus ? fokus->objectName() : QStringLiteral("-"));
    const bool imTextfeld = qobject_cast<QLineEdit*>(fokus) != nullptr;
    const bool aufBild = fokus && fokus->objectName().startsWith(QLatin1String("Picture"));
    const Abbild vorher = abbild();
    const int meldungenVorher = meldungenImEreignis_;
    drueckeTaste(form_, t);
    // A change means new texts, visibility or selection, or a new message box.
    const bool geaendert = abbild() != vorher || meldungenImEreignis_ != meldungenVorher;
    // No button is the window's default or cancel button.
    if (imTextfeld && (t == Qt::Key_Return || t == Qt::Key_Enter || t == Qt::Key_Escape) &&
        geaendert)
        fehler(QStringLiteral("Eingabe- oder Esc-Taste im Textfeld löste etwas aus"));
    // A picture reacts to no key; only Tab leaves it.
    if (aufBild && t != Qt::Key_Tab && t != Qt::Key_Backtab &&
        (geaendert || (form_ && form_->focusWidget() != fokus)))
        fehler(QStringLiteral("Taste auf einem Bild löste etwas aus"));
    // Only a key in a text box counts as the user's editing.
    return imTextfeld;
}

void Affe::textfensterAktion() {
    const QList<QWidget*> offen = textfenster(true);
    // With no visible text window, one of the two is opened, each half the time.
    if (offen.isEmpty()) {
        const QString name =
            rng_.bounded(2) ? QStringLiteral("Info") : QStringLiteral("Bedingungen");
        verlauf_.back() += " öffnet " + name;
        klickeKnopf(name);
        return;
    }
    // Closing hands the window to a deferred deletion that the next processEvents() may run.
    const QPointer<QWidget> w = offen.at(int(rng_.bounded(offen.size())));
    const QString name = w->objectName();
    // Out of 5: Ende (0 and 1), close() (2), Escape (3), which must not close, or a random click
    // (4).
    switch (rng_.bounded(5)) {
    case 0:
    case 1:
        verlauf_.back() += " Ende in " + name;
        klick(w->findChild<QPushButton*>(QStringLiteral("Ende")));
        if (w && w->isVisible())
            fehler(name + ": Ende schloss das Fenster nicht");
        break;
    case 2:
        verlauf_.back() += " schließt " + name + " über den Rahmen";
        // QWidget::close() directly, rather than a click or key.
        w->close();
        break;
    case 3:
        verlauf_.back() += " Esc in " + name;
        drueckeTaste(w, Qt::Key_Escape);
        if (!w || !w->isVisible())
            fehler(name + ": Esc schloss das Fenster");
        break;
    default: {
        // A point anywhere in the window, possibly on a label or on Ende.
        const QPoint p(int(rng_.bounded(w->width())), int(rng_.bounded(w->height())));
        QWidget* ziel = w->childAt(p);
        verlauf_.back() += " Klick in " + name + (ziel ? " auf " + ziel->objectName() : QString());
        klick(w, p);
        break;
    }
    }
}

void Affe::beenden() {
    verlauf_.back() += " Beenden";
    // Inside the application's event loop, where QCoreApplication::quit() takes effect.
    QTimer::singleShot(0, qApp, [this] {
        // Runs inside the exec() below; the probe afterwards shows whether the click asked the
        // program to end.
        klick(knoepfe_.value("Beenden"));
        endeAngefordert_ = programmEndeAngefordert();
        // Without a request the lambda ends the loop itself, so exec() returns and the failure is
        // recorded.
        if (!endeAngefordert_)
            QCoreApplication::exit(0);
    });
    QApplication::exec();
    if (!endeAngefordert_)
        fehler(QStringLiteral("Beenden beendete das Programm nicht"));
}

// Returns whether the event was the user's editing of a text box.
bool Affe::einEreignis(quint32 wahl) {
    // wahl lies in [0, 200): 50 for buttons, 20 list clicks, 15 list keys, 55 typing, 10 pasting,
    // 25 keys, 10 random clicks, 14 text-window actions, and only 199, 1 in 200, for Beenden.
    if (wahl < 50) {
        const QString name = Knopfnamen.at(int(rng_.bounded(Knopfnamen.size())));
        verlauf_.back() += "Klick " + name;
        klickeKnopf(name);
    } else if (wahl < 70) {
        verlauf_.back() += "Liste";
        klickeListe();
    } else if (wahl < 85) {
        verlauf_.back() += "Liste mit Tasten";
        listenTasten();
    } else if (wahl < 140) {
        verlauf_.back() += "Tippen";
        tippe(false);
        return true;
    } else if (wahl < 150) {
        verlauf_.back() += "Einfügen";
        tippe(true);
        return true;
    } else if (wahl < 175) {
        verlauf_.back() += "Taste";
        return taste();
    } else if (wahl < 185) {
        verlauf_.back() += "Klick";
        klickeIrgendwo();
    } else if (wahl < 199) {
        verlauf_.back() += "Textfenster";
        textfensterAktion();
    } else {
        beenden();
    }
    return false;
}

// Entries follow Felder, then Reihen; merkeEingaben() relies on texte having Felder's order.
Abbild Affe::abbild() const {
    Abbild a;
    for (const Feld& f : Felder) {
        a.texte.append(feld(f.name)->text());
        a.sichtbar.append(feld(f.name)->isVisible());
    }
    for (const Reihe& z : Reihen)
        a.sichtbar.append(fragen_.value(z.frage)->isVisible());
    const QList<QListWidgetItem*> auswahl = liste_->selectedItems();
    a.auswahl = auswahl.isEmpty() ? -1 : liste_->row(auswahl.front());
    return a;
}

// A field whose text changed through the monkey's typing is the user's; a field the program
// rewrote is the program's again, and what the program writes must be a number.
void Affe::merkeEingaben(const Abbild& vorher, bool vomAffen) {
    const Abbild nachher = abbild();
    for (int i = 0; i < int(Felder.size()); ++i) {
        // An unchanged field keeps its current owner.
        if (vorher.texte.at(i) == nachher.texte.at(i))
            continue;
        const QString& name = Felder.at(i).name;
        // Text changed by the user's editing is exempt from the number checks in pruefe(); text
        // the program rewrote is checked again.
        if (vomAffen)
            vomAffen_.insert(name);
        else
            vomAffen_.erase(name);
    }
}

void Affe::fehler(const QString& text) {
    // Later errors are ignored, so the report names the first one.
    if (fehler_.isEmpty())
        fehler_ = text;
}

void Affe::pruefe() {
    // Without a visible main window there is nothing more to check for this event.
    if (!form_ || !form_->isVisible()) {
        fehler(QStringLiteral("das Hauptfenster ist nicht mehr da"));
        return;
    }
    const HauptFormZustand& z = form_->zustand();
    // A program number parses with the locale's separator and is finite, so "inf" and NaN fail.
    const auto istProgrammzahl = [this](const QString& text) {
        const std::optional<double> zahl = taxelwert::TextAlsZahl(text.toStdString(), trenner_);
        return zahl && std::isfinite(*zahl);
    };
    for (const Feld& f : Felder) {
        const QString& name = f.name;
        const QLineEdit* le = feld(f.name);
        const Textfeld& soll = z.*(f.glied);
        // The box must show the state's text exactly.
        if (le->text() != QString::fromStdString(soll.text))
            fehler(name + " zeigt '" + le->text() + "', der Zustand hat '" +
                   QString::fromStdString(soll.text) + "'");
        if (le->isVisible() != soll.sichtbar)
            fehler(name + (soll.sichtbar ? " ist verborgen, soll sichtbar sein"
                                         : " ist sichtbar, soll verborgen sein"));
        // inf or nan is forbidden only in visible text the program wrote; typed text may contain
        // anything.
        if (le->isVisible() && !vomAffen_.contains(name)) {
            const QString klein = le->text().toLower();
            if (klein.contains("inf") || klein.contains("nan"))
                fehler(name + " zeigt '" + le->text() + "'");
        }
    }
    for (const Reihe& zeile : Reihen) {
        const bool frage = z.*(zeile.fragezeichen);
        const QString& ergebnisName = zeile.ergebnis;
        const QLineEdit* ergebnis = feld(zeile.ergebnis);
        if (fragen_.value(zeile.frage)->isVisible() != frage)
            fehler(zeile.frage + " passt nicht zum Zustand");
        // Exactly one of question and result must be visible; both or neither is an error.
        if (frage == ergebnis->isVisible())
            fehler(ergebnisName + ": Zeile ist weder offen noch beantwortet");
        // An answered row's result must be a program number unless the monkey typed it.
        if (!frage && !vomAffen_.contains(ergebnisName) && !istProgrammzahl(ergebnis->text()))
            fehler(ergebnisName + " zeigt als Ergebnis '" + ergebnis->text() + "'");
    }
    // The marker of row 1's K and its sentence follow the state, whatever the user typed.
    const QWidget* marke = form_->findChild<QWidget*>(QStringLiteral("Lage01"));
    const QString satz = z.Lage01 ? QString::fromStdString(z.Lage01->satz) : QString();
    // The marker is visible exactly when the state holds Lage01; then its tool tip, the K box's
    // tool tip and accessible description all carry the same sentence, and without Lage01 all are
    // empty.
    if (!marke || marke->isVisible() != z.Lage01.has_value())
        fehler(QStringLiteral("Lage01: Sichtbarkeit passt nicht zum Zustand"));
    else if (marke->toolTip() != satz || !kTippStimmt(satz) ||
             feld("Kfaktor01")->accessibleDescription() != satz)
        fehler("Lage01: der Satz ist nicht '" + satz + "'");
    // Lage01 needs row 1's K to be visible and a chosen species, that is NormalWert not 0.
    if (z.Lage01 && (!z.Kfaktor01.sichtbar || z.NormalWert == 0))
        fehler(QStringLiteral("Lage01 ohne K-Faktor in Zeile 1 oder ohne Fischart"));

    for (const QString& name : Referenzanzeigen) {
        const QLineEdit* le = feld(name);
        // Reference displays are visible exactly when a species is chosen, i.e. NormalWert is not
        // 0.
        if (le->isVisible() != (z.NormalWert != 0))
            fehler(name + ": Sichtbarkeit passt nicht zur gewählten Fischart");
        if (le->isVisible() && !vomAffen_.contains(name) && !istProgrammzahl(le->text()))
            fehler(name + " zeigt '" + le->text() + "'");
    }

    // The list must show every species.
    if (liste_->count() != int(taxelwert::Fischarten.size()))
        fehler(QStringLiteral("die Liste hat %1 Einträge").arg(liste_->count()));
    const QList<QListWidgetItem*> auswahl = liste_->selectedItems();
    if (auswahl.size() > 1)
        fehler(QStringLiteral("mehr als eine Fischart ausgewählt"));
    if (!auswahl.isEmpty()) {
        const std::optional<double> k = taxelwert::ReferenzK(auswahl.front()->text().toStdString());
        // The chosen entry's reference K must equal NormalWert exactly, compared with != and no
        // tolerance.
        if (!k || *k != z.NormalWert)
            fehler("gewählt ist " + auswahl.front()->text() + ", NormalWert ist " +
                   QString::number(z.NormalWert));
    } else if (z.NormalWert != 0) {
        fehler(QStringLiteral("keine Fischart ausgewählt, NormalWert ist nicht 0"));
    }

    // Counting hidden windows too, there may be at most one of each name.
    for (const QString& name : {QStringLiteral("frmInfo"), QStringLiteral("frmBedingungen")}) {
        int vorhanden = 0;
        for (QWidget* w : textfenster(false))
            vorhanden += w->objectName() == name;
        if (vorhanden > 1)
            fehler(QStringLiteral("%1 Fenster %2").arg(vorhanden).arg(name));
    }
    // waehrendMeldung() closes each box, so none may still be visible after an event.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            fehler(QStringLiteral("ein Meldungsfenster blieb offen"));
    }
}

void Affe::zufallsereignisse() {
    neuesFenster();
    // QVERIFY inside neuesFenster() returned only from it, so the failure is checked here.
    if (QTest::currentTestFailed())
        return;
    const auto start = std::chrono::steady_clock::now();
    for (index_ = 0; index_ < anzahl_; ++index_) {
        // Lets the watchdog see that this event has started.
        fortschritt_ = index_;
        verlauf_.push_back(QString::number(index_) + ": ");
        if (verlauf_.size() > 25)
            verlauf_.pop_front();
        meldungenImEreignis_ = 0;
        endeAngefordert_ = false;

        const Abbild vorher = abbild();
        // wahl decides the kind of event; the return value says whether it was the user's editing.
        const bool eingabe = einEreignis(rng_.bounded(200));

        // Runs queued work, then deferred deletions, so closed windows are gone before they are
        // counted.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // beenden() records the end itself; an end reached any other way is found by the probe.
        if (endeAngefordert_ || programmEndeAngefordert()) {
            // Only an end requested outside beenden()'s exec() is still pending and must be
            // cleared before the next window.
            if (!endeAngefordert_)
                endeZuruecksetzen();
            ++zaehler_.neustarts;
            // The program has ended: go on with a new start.
            schliesseAlles();
            neuesFenster();
            if (QTest::currentTestFailed())
                return;
        } else if (form_) {
            // Only for a window that survived the event: assign field ownership first, then check.
            merkeEingaben(vorher, eingabe);
            pruefe();
        }
        if (!fehler_.isEmpty()) {
            QString bericht;
            for (const QString& zeile : verlauf_)
                bericht += "\n  " + zeile;
            // The report names the seed, the event index, the first error and up to 25 recent
            // events.
            QFAIL(qPrintable(QStringLiteral("Seed %1, Ereignis %2: %3\nZuletzt:%4")
                                 .arg(seed_)
                                 .arg(index_)
                                 .arg(fehler_, bericht)));
        }
    }
    const auto dauer = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    // Printed only after all events passed.
    qInfo("%lld Ereignisse in %.1f s: %lld Meldungen, %lld Antworten, %lld blockierte Versuche, "
          "%lld Neustarts",
          anzahl_, dauer.count(), zaehler_.meldungen, zaehler_.antworten, zaehler_.blockiert,
          zaehler_.neustarts);
}

QTEST_MAIN(Affe)
#include "monkey.moc"
