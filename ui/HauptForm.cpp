#include "HauptForm.h"

#include "Eingabefeld.h"
#include "LageMarke.h"
#include "Steuerelemente.h"
#include "Stichprobenfenster.h"
#include "TextFenster.h"
#include "Texte.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWindow>

#include <string>

// Outside any namespace, as Qt's macro requires. Static linking would otherwise drop the
// pictures, because nothing refers to the resource object file.
static void ladeBilder() {
    Q_INIT_RESOURCE(taxelwert);
}

namespace taxelwert::ui {

HauptForm::HauptForm(QWidget* parent) : QWidget(parent), zustand_(dezimaltrenner) {
    ladeBilder();
    richteFensterEin(this, HauptFormFenster);
    lesbareAuswahl(this);

    for (const Steuerelement& e : HauptFormFenster.elemente) {
        QWidget* w = baueSteuerelement(e, this);
        if (e.feld) {
            auto* feld = qobject_cast<QLineEdit*>(w);
            Textfeld* ziel = &(zustand_.*e.feld);
            felder_.emplace_back(feld, ziel);
            connect(feld, &QLineEdit::textEdited, this,
                    [ziel](const QString& text) { ziel->text = text.toStdString(); });
        } else if (e.fragezeichen) {
            fragezeichen_.emplace_back(qobject_cast<QLabel*>(w), &(zustand_.*e.fragezeichen));
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            liste_ = liste;
            connect(liste_, &QListWidget::itemSelectionChanged, this, &HauptForm::waehleFischart);
        } else if (e.lage) {
            marken_.push_back({qobject_cast<LageMarke*>(w), &(zustand_.*e.lage), nullptr});
        } else if (auto* knopf = qobject_cast<QPushButton*>(w)) {
            verbinde(knopf, e);
        }
    }

    for (Marke& m : marken_) {
        for (const Zeile& z : Zeilen) {
            if (z.lage && &(zustand_.*z.lage) == m.lage)
                m.kfaktor = dynamic_cast<Eingabefeld*>(
                    findChild<QLineEdit*>(qtext(fenstertabelle::GebundenAn(z.kfaktor.glied)->name),
                                          Qt::FindDirectChildrenOnly));
        }
    }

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

void HauptForm::verbinde(QPushButton* knopf, const Steuerelement& e) {
    const int zeile = e.zeile;
    switch (e.handlung) {
    case Handlung::Rechne:
        connect(knopf, &QPushButton::clicked, this, [this, zeile] { rechne(zeile); });
        break;
    case Handlung::Leere:
        connect(knopf, &QPushButton::clicked, this, [this, zeile] { leere(zeile); });
        break;
    case Handlung::Info:
        connect(knopf, &QPushButton::clicked, this, &HauptForm::zeigeInfo);
        break;
    case Handlung::Bedingungen:
        connect(knopf, &QPushButton::clicked, this, &HauptForm::zeigeBedingungen);
        break;
    case Handlung::Stichprobe:
        connect(knopf, &QPushButton::clicked, this, &HauptForm::zeigeStichprobe);
        break;
    case Handlung::Beenden:
        connect(knopf, &QPushButton::clicked, this, &HauptForm::beenden);
        break;
    case Handlung::Schliessen:
    case Handlung::Keine:
        break;
    }
}

void HauptForm::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::PaletteChange)
        lesbareAuswahl(this);
    QWidget::changeEvent(ereignis);
}

HauptForm::~HauptForm() {
    delete info_;
    delete bedingungen_;
    delete stichprobe_;
}

const HauptFormZustand& HauptForm::zustand() const {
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

    // The sentence also goes to the K itself, so a screen reader on the K hears it too.
    for (const Marke& m : marken_) {
        m.marke->zeige(*m.lage);
        m.kfaktor->setzeHinweis(*m.lage ? QString::fromStdString((*m.lage)->satz) : QString());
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

void HauptForm::zeigeMeldung(const Meldung& meldung) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, qtext(texte::Meldungstitel),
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
    const std::optional<Meldung> meldung = zustand_.RechneZeile(zeile);
    zeigeZustand();
    if (meldung)
        zeigeMeldung(*meldung);
}

void HauptForm::leere(int zeile) {
    zustand_.LeereZeile(zeile);
    zeigeZustand();
}

void HauptForm::zeigeInfo() {
    zeigeTextfenster(info_, InfoFenster);
}

void HauptForm::zeigeBedingungen() {
    zeigeTextfenster(bedingungen_, BedingungenFenster);
}

void HauptForm::zeigeTextfenster(QPointer<TextFenster>& fenster, const Fenster& beschreibung) {
    // A window closed a moment ago still exists until its deferred deletion: open a new one.
    if (!fenster || !fenster->isVisible()) {
        fenster = new TextFenster(beschreibung);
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

void HauptForm::zeigeStichprobe() {
    // A closed sheet is deleted later; until then it still exists but is hidden.
    if (!stichprobe_ || !stichprobe_->isVisible()) {
        const std::string fischart =
            zustand_.KfaktorAuswahl ? zustand_.Kfaktor[*zustand_.KfaktorAuswahl] : std::string();
        stichprobe_ = new Stichprobenfenster(fischart);
    }
    stichprobe_->show();
    stichprobe_->raise();
    stichprobe_->activateWindow();
}

void HauptForm::beenden() {
    // The program writes no files: fish in the sheet would be lost.
    if (stichprobe_ && stichprobe_->hatFische()) {
        frageVorVerlust(this, texte::FrageBeenden, texte::VerwerfenKnopf,
                        [this] { beendenOhneFrage(); });
        return;
    }
    beendenOhneFrage();
}

void HauptForm::beendenOhneFrage() {
    delete info_;
    delete bedingungen_;
    delete stichprobe_;
    close();
    QCoreApplication::exit(0);
}

void HauptForm::fokusfensterGewechselt(QWindow* fenster) {
    // nullptr: another program took the focus; remember where it was taken from.
    if (!fenster)
        return;
    const bool hier = fenster == windowHandle();
    if (hier && (herkunft_ == Herkunft::Start || herkunft_ == Herkunft::Textfenster)) {
        if (auto* feld =
                findChild<QLineEdit*>(qtext(zustand_.Activate()), Qt::FindDirectChildrenOnly))
            feld->setFocus(Qt::ActiveWindowFocusReason);
    }
    const bool textfenster = (info_ && info_->windowHandle() == fenster) ||
                             (bedingungen_ && bedingungen_->windowHandle() == fenster);
    herkunft_ = hier          ? Herkunft::Hauptfenster
                : textfenster ? Herkunft::Textfenster
                              : Herkunft::Anderes;
}

} // namespace taxelwert::ui
