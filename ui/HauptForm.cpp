#include "HauptForm.h"

#include "LageMarke.h"
#include "Steuerelemente.h"
#include "TextFenster.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWindow>

#include <array>
#include <string>

// Outside any namespace, as Qt's macro requires. Static linking would otherwise drop the
// pictures, because nothing refers to the resource object file.
static void ladeBilder() {
    Q_INIT_RESOURCE(taxelwert);
}

namespace {

using namespace taxelwert::ui;

constexpr Farbe D = Desktopfarbe;
constexpr Farbe W = Beschriftungstextfarbe;
constexpr auto Std = Schrift::Standard;
constexpr auto Gr = Schrift::Gross;
constexpr auto Bs = Art::Beschriftung;
constexpr auto Tf = Art::Textfeld;
constexpr auto Kn = Art::Knopf;
constexpr unsigned Ergebnis = KeinRahmen | AnfangsVersteckt;

// clang-format off
constexpr std::array<Steuerelement, 35> Steuerelemente = {{
    {"lblRechner", Bs, "Taxelwert - Kalkulator V1.1", 480, 240, 7575, 495, Schrift::Titel, D, Weiss, 0, "", "Titel"},
    {"Picture1", Art::Bild, ":/emblem.gif", 8520, 240, 1575, 1575, Std, D, Weiss, KeinRahmen, "Emblem: Fisch im Kreis", ""},
    {"lblFischauswählen", Bs, "Bitte Fischart auswählen:", 480, 1080, 1695, 735, Gr, D, W, Rechtsbuendig | Umbruch, "", "Beschriftung der Fischartenliste"},
    {"Kfaktor", Art::Liste, "", 3120, 960, 1815, 1425, Std, D, D, 0, "Fischart", ""},
    {"txtPlus15", Tf, "", 5160, 1560, 495, 285, Std, D, D, Ergebnis, "K-Faktor plus 15 Prozent", ""},
    {"txtNormalWert", Tf, "", 6000, 1440, 735, 480, Gr, Schwarz, D, Ergebnis, "K-Faktor der Fischart", ""},
    {"txtMinus15", Tf, "", 7080, 1560, 495, 285, Std, D, D, Ergebnis, "K-Faktor minus 15 Prozent", ""},
    {"Interbet", Bs, "Im Internet zu finden unter www.taxelwert.example", 8280, 1920, 1935, 495, Std, D, W, Zentriert | Umbruch, "", "Webadresse"},
    {"Picture2", Art::Bild, ":/farbskala.gif", 5565, 2040, 1575, 300, Std, D, W, KeinRahmen, "Farbskala: gelb bei plus 15 Prozent, grün beim Mittelwert, rot bei minus 15 Prozent", ""},
    {"Lage01", Art::Marke, "", 5565, 2205, 1500, 105, Std, Schwarz, D, AnfangsVersteckt, "Lage des K-Faktors der Zeile 1 auf der Farbskala", ""},
    {"lblLänge", Bs, "Länge in cm:", 480, 2640, 1695, 375, Gr, D, W, 0, "", "Spaltenüberschrift"},
    {"lblGewicht", Bs, "Gewicht in g:", 3120, 2640, 1695, 375, Gr, D, W, 0, "", "Spaltenüberschrift"},
    {"lblKfaktor", Bs, "K-Faktor:", 5880, 2640, 1215, 375, Gr, D, Weiss, 0, "", "Spaltenüberschrift"},
    {"Länge01", Tf, "", 480, 3120, 1815, 495, Gr, D, D, Rechtsbuendig, "Länge in cm, Zeile 1", ""},
    {"Gewicht01", Tf, "", 3120, 3120, 1815, 495, Gr, D, D, Rechtsbuendig, "Gewicht in g, Zeile 1", ""},
    {"Kfaktor01", Tf, "", 6000, 3120, 615, 495, Gr, Ergebnisfarbe, D, Ergebnis, "K-Faktor, Ergebnis der Zeile 1", ""},
    {"Fragezeichen01", Bs, "?", 6240, 3240, 255, 375, Gr, D, W, 0, "Gesucht: K-Faktor, Zeile 1", ""},
    {"Go01", Kn, "Go", 7440, 3120, 1215, 495, Std, D, D, 0, "Go, Zeile 1 berechnen", ""},
    {"Reset01", Kn, "Reset", 8760, 3120, 1215, 495, Std, D, D, 0, "Reset, Zeile 1 leeren", ""},
    {"Länge02", Tf, "", 480, 3840, 1815, 495, Gr, D, D, Rechtsbuendig, "Länge in cm, Zeile 2", ""},
    {"Gewicht02", Tf, "", 3120, 3840, 1815, 495, Gr, Ergebnisfarbe, D, Ergebnis | Rechtsbuendig, "Gewicht in g, Ergebnis der Zeile 2", ""},
    {"Fragezeichen02", Bs, "?", 3960, 3960, 255, 375, Gr, D, W, 0, "Gesucht: Gewicht, Zeile 2", ""},
    {"Kfaktor02", Tf, "", 6000, 3840, 615, 495, Gr, D, D, Ergebnis, "K-Faktor der Fischart, Zeile 2", ""},
    {"Go02", Kn, "Go", 7440, 3840, 1215, 495, Std, D, D, 0, "Go, Zeile 2 berechnen", ""},
    {"Reset02", Kn, "Reset", 8760, 3840, 1215, 495, Std, D, D, 0, "Reset, Zeile 2 leeren", ""},
    {"Länge03", Tf, "", 480, 4560, 1815, 495, Gr, Ergebnisfarbe, D, Ergebnis | Rechtsbuendig, "Länge in cm, Ergebnis der Zeile 3", ""},
    {"Fragezeichen03", Bs, "?", 1200, 4680, 255, 375, Gr, D, Weiss, 0, "Gesucht: Länge, Zeile 3", ""},
    {"Gewicht03", Tf, "", 3120, 4560, 1815, 495, Gr, D, D, Rechtsbuendig, "Gewicht in g, Zeile 3", ""},
    {"Kfaktor03", Tf, "", 6000, 4560, 615, 495, Gr, D, D, Ergebnis, "K-Faktor der Fischart, Zeile 3", ""},
    {"Go03", Kn, "Go", 7440, 4560, 1215, 495, Std, D, D, 0, "Go, Zeile 3 berechnen", ""},
    {"Reset03", Kn, "Reset", 8760, 4560, 1215, 495, Std, D, D, 0, "Reset, Zeile 3 leeren", ""},
    {"Info", Kn, "Info", 480, 5520, 2535, 495, Std, D, D, 0, "Info", ""},
    {"Bedingungen", Kn, "Nutzungsbedingungen, Haftung", 3120, 5520, 4215, 495, Std, D, D, 0, "Nutzungsbedingungen, Haftung", ""},
    {"Beenden", Kn, "Beenden", 7440, 5520, 2535, 495, Std, D, D, 0, "Beenden", ""},
    {"Label1", Bs, Versionshinweis, 6720, 6120, 3255, 255, Std, D, W, Rechtsbuendig, "", "Versionshinweis"},
}};
// clang-format on

// The pictures stand in it too, so that a keyboard user hears what they show.
constexpr std::array<std::string_view, 24> Tabfolge = {
    "Länge01",    "Gewicht01", "Kfaktor01", "Go01",     "Picture1",      "Länge02",
    "Gewicht02",  "Go02",      "Reset02",   "Kfaktor",  "Länge03",       "Gewicht03",
    "Go03",       "Reset03",   "Reset01",   "Picture2", "txtNormalWert", "txtPlus15",
    "txtMinus15", "Kfaktor02", "Kfaktor03", "Info",     "Bedingungen",   "Beenden"};

constexpr std::array<std::string_view, 3> Go = {"Go01", "Go02", "Go03"};
constexpr std::array<std::string_view, 3> Reset = {"Reset01", "Reset02", "Reset03"};

std::string dezimaltrenner() {
    return QLocale::system().decimalPoint().toUtf8().toStdString();
}

} // namespace

HauptForm::HauptForm(QWidget* parent) : QWidget(parent), zustand_(dezimaltrenner) {
    ladeBilder();
    setObjectName(QStringLiteral("frmHauptForm"));
    setWindowTitle(QStringLiteral("Taxelwert - Kalkulator"));
    setFont(schrift(Schrift::Standard));
    faerbe(this, Desktopfarbe, Weiss);
    lesbareAuswahl(this);
    resize(twips(0, 0, 10500, 6465).size());

    for (const Steuerelement& e : Steuerelemente) {
        QWidget* w = baueSteuerelement(e, this);
        const std::string name(e.name);
        if (auto* feld = qobject_cast<QLineEdit*>(w)) {
            taxelwert::Textfeld* ziel = zustand_.FeldNamens(name);
            felder_.emplace_back(feld, ziel);
            if (ziel == &zustand_.Kfaktor01)
                kfaktor01_ = feld;
            connect(feld, &QLineEdit::textEdited, this,
                    [ziel](const QString& text) { ziel->text = text.toStdString(); });
        } else if (bool* sichtbar = zustand_.FragezeichenNamens(name)) {
            fragezeichen_.emplace_back(qobject_cast<QLabel*>(w), sichtbar);
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            liste_ = liste;
            connect(liste_, &QListWidget::itemSelectionChanged, this, &HauptForm::waehleFischart);
        } else if (auto* marke = qobject_cast<LageMarke*>(w)) {
            lage01_ = marke;
        }
    }

    const auto knopf = [this](std::string_view name) {
        return findChild<QPushButton*>(qtext(name), Qt::FindDirectChildrenOnly);
    };
    for (int zeile = 1; zeile <= 3; ++zeile) {
        connect(knopf(Go[zeile - 1]), &QPushButton::clicked, this,
                [this, zeile] { rechne(zeile); });
        connect(knopf(Reset[zeile - 1]), &QPushButton::clicked, this,
                [this, zeile] { leere(zeile); });
    }
    connect(knopf("Info"), &QPushButton::clicked, this, &HauptForm::zeigeInfo);
    connect(knopf("Bedingungen"), &QPushButton::clicked, this, &HauptForm::zeigeBedingungen);
    connect(knopf("Beenden"), &QPushButton::clicked, this, &HauptForm::beenden);

    QWidget* vorher = nullptr;
    for (std::string_view name : Tabfolge) {
        auto* w = findChild<QWidget*>(qtext(name), Qt::FindDirectChildrenOnly);
        if (vorher)
            setTabOrder(vorher, w);
        vorher = w;
    }

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &HauptForm::fokusfensterGewechselt);

    zustand_.Load();
    zeigeZustand();
}

void HauptForm::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::PaletteChange)
        lesbareAuswahl(this);
    QWidget::changeEvent(ereignis);
}

HauptForm::~HauptForm() {
    delete info_;
    delete bedingungen_;
}

const taxelwert::HauptFormZustand& HauptForm::zustand() const {
    return zustand_;
}

void HauptForm::zeigeZustand() {
    for (auto [feld, z] : felder_) {
        const QString text = QString::fromStdString(z->text);
        // Rewriting an unchanged text would move the caret to its end.
        if (feld->text() != text) {
            feld->setText(text);
            // A text too long for its box shows its beginning, not its end.
            feld->setCursorPosition(0);
        }
        feld->setVisible(z->sichtbar);
    }
    for (auto [label, sichtbar] : fragezeichen_)
        label->setVisible(*sichtbar);

    // The sentence also goes to the K itself, so a screen reader on Kfaktor01 hears it too.
    lage01_->zeige(zustand_.Lage01);
    const QString satz =
        zustand_.Lage01 ? QString::fromStdString(zustand_.Lage01->satz) : QString();
    if (kfaktor01_->toolTip() != satz) {
        kfaktor01_->setToolTip(satz);
        kfaktor01_->setAccessibleDescription(satz);
    }

    const QSignalBlocker sperre(liste_);
    if (liste_->count() != static_cast<int>(zustand_.Kfaktor.size())) {
        liste_->clear();
        for (const std::string& name : zustand_.Kfaktor)
            liste_->addItem(QString::fromStdString(name));
    }
    if (zustand_.KfaktorAuswahl) {
        const int zeile = static_cast<int>(*zustand_.KfaktorAuswahl);
        if (liste_->currentRow() != zeile || !liste_->item(zeile)->isSelected())
            liste_->setCurrentRow(zeile, QItemSelectionModel::ClearAndSelect);
    } else {
        // No current entry either: otherwise Qt makes the first entry current when the list
        // gets the focus, and the first Down key would skip it.
        liste_->setCurrentIndex(QModelIndex());
    }
}

void HauptForm::zeigeMeldung(const taxelwert::Meldung& meldung) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Taxelwert"),
                                QString::fromStdString(meldung.text), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("Meldung"));
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void HauptForm::waehleFischart() {
    const QList<QListWidgetItem*> auswahl = liste_->selectedItems();
    if (auswahl.isEmpty()) {
        // Ctrl+click can clear a single selection; the list has no "nothing chosen" once a
        // species is chosen, so it shows the state's selection again.
        zeigeZustand();
        return;
    }
    zustand_.WaehleFischart(auswahl.front()->text().toStdString());
    zeigeZustand();
}

void HauptForm::rechne(int zeile) {
    const std::optional<taxelwert::Meldung> meldung = zustand_.RechneZeile(zeile);
    zeigeZustand();
    if (meldung)
        zeigeMeldung(*meldung);
}

void HauptForm::leere(int zeile) {
    zustand_.LeereZeile(zeile);
    zeigeZustand();
}

void HauptForm::zeigeInfo() {
    zeigeTextfenster(info_, true);
}

void HauptForm::zeigeBedingungen() {
    zeigeTextfenster(bedingungen_, false);
}

void HauptForm::zeigeTextfenster(QPointer<TextFenster>& fenster, bool info) {
    // A window closed a moment ago still exists until its deferred deletion: open a new one.
    if (!fenster || !fenster->isVisible()) {
        fenster =
            new TextFenster(info ? TextFenster::Inhalt::Info : TextFenster::Inhalt::Bedingungen);
        // Queued, so the closed window is gone before the main window asks for activation.
        connect(
            fenster, &TextFenster::geschlossen, this,
            [this](bool warAktiv) {
                if (warAktiv && isVisible())
                    activateWindow();
            },
            Qt::QueuedConnection);
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void HauptForm::beenden() {
    delete info_;
    delete bedingungen_;
    close();
    QCoreApplication::exit(0);
}

void HauptForm::fokusfensterGewechselt(QWindow* fenster) {
    // nullptr: another program took the focus; remember where it was taken from.
    if (!fenster)
        return;
    const bool hier = fenster == windowHandle();
    if (hier && (herkunft_ == Herkunft::Start || herkunft_ == Herkunft::Textfenster)) {
        taxelwert::Textfeld& ziel = zustand_.Activate();
        for (auto [feld, z] : felder_) {
            if (z == &ziel)
                feld->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    const bool textfenster = (info_ && info_->windowHandle() == fenster) ||
                             (bedingungen_ && bedingungen_->windowHandle() == fenster);
    herkunft_ = hier          ? Herkunft::Hauptfenster
                : textfenster ? Herkunft::Textfenster
                              : Herkunft::Anderes;
}
