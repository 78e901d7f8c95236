/*
 * Builds the sample sheet's window and keeps it in step with the core's Stichprobe. Every control
 * that changes the sheet runs one operation through the model's fuehreAus(), whose geaendert
 * signal calls zeigeZustand() to refresh the summary, the plot, the reading line and which buttons
 * show. Copying only reads the sheet and never goes through the model. Clearing or closing a sheet
 * with fish first asks through frageVorVerlust(), which returns at once and runs its callback only
 * later, on the discard answer.
 */
#include "Stichprobenfenster.h"

#include "Steuerelemente.h"
#include "Stichprobenansicht.h"
#include "Stichprobenbild.h"
#include "Stichprobenmodell.h"
#include "Stichprobensumme.h"
#include "Texte.h"
#include "fisch/Fischarten.h"
#include "stichprobe/Stichprobendiagramm.h"
#include "stichprobe/Stichprobenkopie.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cstddef>
#include <string>
#include <utility>

namespace taxelwert::ui {

namespace {

// Sets the object name and accessible name together, and turns autoDefault off so that the button
// never becomes a default button that Enter would press.
QPushButton* knopf(std::string_view text, const char* name, std::string_view zugaenglich,
                   QWidget* fenster) {
    auto* k = new QPushButton(qtext(text), fenster);
    k->setObjectName(QString::fromLatin1(name));
    k->setAccessibleName(qtext(zugaenglich));
    k->setAutoDefault(false);
    return k;
}

} // namespace

// Returns as soon as the box is shown, since show() does not block. Keeping is both the default
// and the escape button, so Enter and Escape keep the fish. Only a click on the discard button
// runs verwerfen.
void frageVorVerlust(QWidget* fenster, std::string_view frage, std::string_view verwerfenText,
                     std::function<void()> verwerfen) {
    auto* box = new QMessageBox(QMessageBox::Question, qtext(texte::Meldungstitel), qtext(frage),
                                QMessageBox::NoButton, fenster);
    box->setObjectName(QStringLiteral("Frage"));
    QPushButton* behalten = box->addButton(qtext(texte::BehaltenKnopf), QMessageBox::RejectRole);
    behalten->setObjectName(QStringLiteral("Behalten"));
    QPushButton* weg = box->addButton(qtext(verwerfenText), QMessageBox::DestructiveRole);
    weg->setObjectName(QStringLiteral("Verwerfen"));
    box->setDefaultButton(behalten);
    box->setEscapeButton(behalten);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // With fenster as the context, the connection goes away with the window, so a box outliving it
    // never calls back into it.
    QObject::connect(box, &QMessageBox::buttonClicked, fenster,
                     [weg, verwerfen = std::move(verwerfen)](QAbstractButton* geklickt) {
                         if (geklickt == weg)
                             verwerfen();
                     });
    box->show();
}

// The core's sheet is built with the decimal separator, and the species is chosen before the model
// exists and observes it, so no row signals are sent for it.
Stichprobenfenster::Stichprobenfenster(const std::string& fischart)
    : stichprobe_(dezimaltrenner()) {
    setObjectName(QStringLiteral("frmStichprobe"));
    setWindowTitle(qtext(texte::TitelStichprobe));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(schrift(Schrift::Standard));
    stichprobe_.WaehleFischart(fischart);

    modell_ = new Stichprobenmodell(stichprobe_, this);
    tabelle_ = new Stichprobenansicht(modell_, this);
    tabelle_->setObjectName(QStringLiteral("Tabelle"));
    tabelle_->setAccessibleName(qtext(texte::StichprobeTabelleName));

    auto* beschriftung = new QLabel(qtext(texte::StichprobeFischart), this);
    beschriftung->setObjectName(QStringLiteral("lblFischart"));
    fischart_ = new QComboBox(this);
    fischart_->setObjectName(QStringLiteral("Fischart"));
    fischart_->setAccessibleName(qtext(texte::FischartenlisteName));
    fischart_->setPlaceholderText(qtext(texte::SummeKeineFischart));
    for (const Fischart& f : Fischarten)
        fischart_->addItem(qtext(f.name));
    // findText gives -1 for an empty or unknown name, which shows the placeholder. This runs
    // before the currentTextChanged connection, so the species is not chosen a second time.
    fischart_->setCurrentIndex(fischart_->findText(QString::fromStdString(fischart)));
    beschriftung->setAccessibleDescription(qtext(texte::FischartauswahlBeschreibung));
    beschriftung->setBuddy(fischart_);

    andersHerum_ = knopf(texte::AndersHerumKnopf, "AndersHerum", texte::AndersHerumKnopf, this);
    for (std::size_t i = 0; i < Umrechnungen.size(); ++i) {
        // Each mend button's object name is "Umrechnen" followed by its entry's name, in the order
        // of Umrechnungen.
        const std::string name = "Umrechnen" + std::string(Umrechnungen[i].name);
        umrechnen_[i] = knopf(Umrechnungen[i].knopf, name.c_str(), Umrechnungen[i].knopf, this);
    }
    lesezeile_ = new QLabel(this);
    lesezeile_->setObjectName(QStringLiteral("Lesezeile"));
    lesezeile_->setWordWrap(true);
    lesezeile_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lesezeile_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    zeichenzeile_ = new QLabel(this);
    zeichenzeile_->setObjectName(QStringLiteral("Zeichenzeile"));

    zusammenfassung_ = new Stichprobensumme(this);
    bild_ = new Stichprobenbild(this);
    bild_->setObjectName(QStringLiteral("Diagramm"));

    QPushButton* allesKopieren =
        knopf(texte::AllesKopierenKnopf, "AllesKopieren", texte::AllesKopierenKnopf, this);
    QPushButton* diagrammKopieren =
        knopf(texte::DiagrammKopierenKnopf, "DiagrammKopieren", texte::DiagrammKopierenKnopf, this);
    QPushButton* leeren = knopf(texte::LeerenKnopf, "Leeren", texte::LeerenKnopf, this);

    auto* oben = new QHBoxLayout;
    oben->addWidget(beschriftung);
    oben->addWidget(fischart_);
    oben->addStretch();
    for (QPushButton* k : umrechnen_)
        oben->addWidget(k);

    // The reading line stands right above the table, with the other way beside it.
    auto* gelesen = new QHBoxLayout;
    gelesen->addWidget(lesezeile_, 1);
    gelesen->addWidget(andersHerum_);
    gelesen->addWidget(zeichenzeile_);

    auto* rechts = new QVBoxLayout;
    // The summary as tall as its lines where the window has the room, the plot taking the rest
    // but never less than it asks for; in a smaller window the summary scrolls.
    bild_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    rechts->addWidget(bild_, 1);
    rechts->addWidget(zusammenfassung_);
    auto* mitte = new QHBoxLayout;
    // The plot and summary column takes stretch 2. The table column inserted before it at index 0
    // takes 3, so the table gets about three fifths of the width.
    mitte->addLayout(rechts, 2);

    auto* unten = new QHBoxLayout;
    unten->addWidget(allesKopieren);
    unten->addWidget(diagrammKopieren);
    unten->addStretch();
    unten->addWidget(leeren);

    auto* links = new QVBoxLayout;
    links->addLayout(gelesen);
    links->addWidget(tabelle_, 1);
    mitte->insertLayout(0, links, 3);

    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(oben);
    ganz->addLayout(mitte, 1);
    ganz->addLayout(unten);

    // Tab follows the screen from top to bottom: the species, the mend buttons, the other reading,
    // the table, the plot, the summary, then the bottom buttons.
    QWidget* davor = fischart_;
    for (QPushButton* k : umrechnen_) {
        setTabOrder(davor, k);
        davor = k;
    }
    setTabOrder(davor, andersHerum_);
    setTabOrder(andersHerum_, tabelle_);
    setTabOrder(tabelle_, bild_);
    setTabOrder(bild_, zusammenfassung_);
    setTabOrder(zusammenfassung_, allesKopieren);
    setTabOrder(allesKopieren, diagrammKopieren);
    setTabOrder(diagrammKopieren, leeren);

    // This is the one path by which any operation shows its result.
    connect(modell_, &Stichprobenmodell::geaendert, this, &Stichprobenfenster::zeigeZustand);
    connect(fischart_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        // The name is captured by reference, which is enough because fuehreAus runs the operation
        // at once.
        modell_->fuehreAus([&](Stichprobe& s) { s.WaehleFischart(name.toStdString()); });
    });
    connect(andersHerum_, &QPushButton::clicked, this,
            [this] { modell_->fuehreAus([](Stichprobe& s) { s.LiesAndersHerum(); }); });
    for (std::size_t i = 0; i < Umrechnungen.size(); ++i) {
        // Each button keeps its own conversion by value, so the loop index is not needed when it
        // is clicked.
        connect(umrechnen_[i], &QPushButton::clicked, this, [this, art = Umrechnungen[i].art] {
            modell_->fuehreAus([art](Stichprobe& s) { s.RechneUm(art); });
        });
    }
    connect(allesKopieren, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(QString::fromStdString(KopiereAlles(stichprobe_)));
    });
    connect(diagrammKopieren, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setImage(bild_->alsBild()); });
    connect(leeren, &QPushButton::clicked, this, &Stichprobenfenster::leeren);

    // Undo and redo by the desktop's keys and by Ctrl+Y on every desktop; a cell being edited
    // takes them for its own text first.
    auto* rueckgaengig = new QAction(this);
    rueckgaengig->setShortcuts(QKeySequence::Undo);
    auto* wiederholen = new QAction(this);
    QList<QKeySequence> nochmal = QKeySequence::keyBindings(QKeySequence::Redo);
    // Ctrl+Y is added only where the desktop's redo keys lack it, so that no sequence is bound
    // twice.
    if (!nochmal.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        nochmal << QKeySequence(Qt::CTRL | Qt::Key_Y);
    wiederholen->setShortcuts(nochmal);
    for (QAction* a : {rueckgaengig, wiederholen}) {
        // The shortcuts work anywhere in the window while it is active, not only in the focused
        // widget.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(rueckgaengig, &QAction::triggered, this,
            [this] { modell_->fuehreAus([](Stichprobe& s) { s.Rueckgaengig(); }); });
    connect(wiederholen, &QAction::triggered, this,
            [this] { modell_->fuehreAus([](Stichprobe& s) { s.Wiederholen(); }); });

    // Room for the table beside the plot, within the screen at any scale.
    resize(QSize(960, 720).boundedTo(screen()->availableSize() * 9 / 10));
    tabelle_->setFocus();
    // No operation has run yet, so the first state must be shown directly.
    zeigeZustand();
}

void Stichprobenfenster::zeigeZustand() {
    zusammenfassung_->zeige(stichprobe_);
    bild_->zeige(ZeichneDiagramm(stichprobe_));
    bild_->setAccessibleDescription(verbunden(Summensaetze(stichprobe_), QLatin1Char(' ')));
    // Before any block the line says only which mark a typed cell is read with.
    const bool gelesen = !stichprobe_.Lesezeile().empty();
    const QString zeichen = QString::fromStdString(stichprobe_.Zeichenzeile());
    // Before any block is read, the reading line shows the mark text and the separate mark label
    // is hidden, so the text appears only once.
    lesezeile_->setText(gelesen ? QString::fromStdString(stichprobe_.Lesezeile()) : zeichen);
    zeichenzeile_->setText(zeichen);
    zeichenzeile_->setVisible(gelesen);
    // The other reading is offered only where the core says the last block could be read the other
    // way.
    andersHerum_->setVisible(stichprobe_.KannAndersHerum());
    const Einheitenfehler fehler = stichprobe_.Einheiten().fehler;
    // One button per conversion, visible only where the core offers that mend for the current unit
    // error.
    for (std::size_t i = 0; i < Umrechnungen.size(); ++i)
        umrechnen_[i]->setVisible(BietetAn(fehler, Umrechnungen[i].art));
}

// Typing goes on where a new sheet begins: in the first length, with the focus in the table,
// not on the button that cleared it.
void Stichprobenfenster::leeren() {
    // An empty sheet has nothing to lose, so it only moves to the first cell without asking.
    if (!hatFische()) {
        tabelle_->zumAnfang();
        return;
    }
    // The callback runs later, after the user chooses to discard; the clearing goes through the
    // model so the table and the state follow.
    frageVorVerlust(this, texte::FrageLeeren, texte::LeerenKnopf, [this] {
        modell_->fuehreAus([](Stichprobe& s) { s.Leere(); });
        tabelle_->zumAnfang();
    });
}

// A window deleted while shown hides itself in QWidget's destructor, after the sheet, a member,
// is gone; an editor still open in the table then writes its text into the model of a sheet that
// no longer exists. Hidden here, while the sheet is whole, the editor writes first.
Stichprobenfenster::~Stichprobenfenster() {
    // Hiding it here lets an open editor in the table write while the sheet is still whole.
    hide();
}

void Stichprobenfenster::closeEvent(QCloseEvent* ereignis) {
    // A second close() after the user agreed passes straight through here, as does closing an
    // empty sheet.
    if (verwerfen_ || !hatFische()) {
        QWidget::closeEvent(ereignis);
        return;
    }
    // The first close is refused while the box asks. Discarding sets verwerfen_ and closes again,
    // and WA_DeleteOnClose then deletes the window.
    ereignis->ignore();
    frageVorVerlust(this, texte::FrageSchliessen, texte::VerwerfenKnopf, [this] {
        verwerfen_ = true;
        close();
    });
}

} // namespace taxelwert::ui
