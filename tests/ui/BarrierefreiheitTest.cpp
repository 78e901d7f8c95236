// Reading the three windows without the eyes of their developer: what a screen reader hears,
// and every text readable under a light and a dark desktop colour scheme.
#include "Anwendung.h"
#include "Hilfen.h"

#include <QPalette>
#include <QTableWidget>

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace {

// A dark scheme as desktops offer it: light text on dark windows, fields and buttons.
QPalette dunklePalette() {
    QPalette p;
    const auto setze = [&p](QPalette::ColorRole rolle, QRgb farbe) {
        p.setColor(rolle, QColor::fromRgb(farbe));
    };
    setze(QPalette::Window, 0x222020);
    setze(QPalette::WindowText, 0xFFFFFF);
    setze(QPalette::Base, 0x3D3D3D);
    setze(QPalette::AlternateBase, 0x5C5B5A);
    setze(QPalette::Text, 0xFFFFFF);
    setze(QPalette::PlaceholderText, 0xB0B0B0);
    setze(QPalette::Button, 0x424245);
    setze(QPalette::ButtonText, 0xFFFFFF);
    setze(QPalette::BrightText, 0xFFFFFF);
    setze(QPalette::Light, 0x979797);
    setze(QPalette::Midlight, 0x5E5C5B);
    setze(QPalette::Mid, 0x4A4947);
    setze(QPalette::Dark, 0x302F2E);
    setze(QPalette::Shadow, 0x000000);
    setze(QPalette::Highlight, 0x12608A);
    setze(QPalette::HighlightedText, 0xF9F9F9);
    setze(QPalette::Link, 0x4FA8E0);
    setze(QPalette::LinkVisited, 0xC080E0);
    setze(QPalette::ToolTipBase, 0x3F3F36);
    setze(QPalette::ToolTipText, 0xFFFFFF);
    return p;
}

// The light scheme of Windows 10 and 11 as Qt takes it from the desktop: an unfocused selection
// in the window colour, nearly the white of the list.
QPalette windowsPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 120, 215));
    p.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(240, 240, 240));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    return p;
}

// The colour that most pixels of the picture have: a surface without the thin lines on it.
QRgb flaechenfarbe(const QImage& bild) {
    std::map<QRgb, int> anzahl;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ++anzahl[bild.pixel(x, y)];
    return std::max_element(anzahl.begin(), anzahl.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

QString rgb(QRgb farbe) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(farbe)).arg(qGreen(farbe)).arg(qBlue(farbe));
}

// The contrast of one text against its own background. The window is drawn with the text and
// without it: the pixels that differ are the text's, the same pixels of the second picture its
// background. Smoothed edges lie between the two colours, so the highest ratio is that of the
// text colour itself; a text drawn in its background colour leaves no pixel and gives 1.
double textkontrast(QWidget* fenster, const QRect& bereich,
                    const std::function<void(bool)>& zeige) {
    const QImage mit = fenster->grab(bereich).toImage();
    zeige(false);
    const QImage ohne = fenster->grab(bereich).toImage();
    zeige(true);
    double hoechster = 1.0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            hoechster = std::max(hoechster, kontrast(mit.pixel(x, y), ohne.pixel(x, y)));
    return hoechster;
}

// Every text the window shows now, each with its contrast below 4.5 : 1 as "name: ratio".
QStringList schwacheTexte(QWidget* fenster) {
    if (QWidget* fokus = fenster->focusWidget())
        fokus->clearFocus(); // no caret that comes and goes between two pictures
    QStringList schwach;
    const auto pruefe = [&](const QString& name, QWidget* w, QRect bereich,
                            const std::function<void(bool)>& zeige) {
        bereich = QRect(w->mapTo(fenster, bereich.topLeft()), bereich.size());
        const double k = textkontrast(fenster, bereich, zeige);
        if (k < 4.5)
            schwach
                << QStringLiteral("%1/%2: %3").arg(fenster->objectName(), name).arg(k, 0, 'f', 2);
    };
    for (QWidget* w : fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const QString text = label->text();
            pruefe(w->objectName(), w, w->rect(),
                   [&](bool an) { label->setText(an ? text : QString()); });
        } else if (auto* knopf = qobject_cast<QPushButton*>(w)) {
            const QString text = knopf->text();
            pruefe(w->objectName(), w, w->rect(),
                   [&](bool an) { knopf->setText(an ? text : QString()); });
        } else if (auto* feld = qobject_cast<QLineEdit*>(w); feld && !feld->text().isEmpty()) {
            const QString text = feld->text();
            pruefe(w->objectName(), w, w->rect(), [&](bool an) {
                feld->setText(an ? text : QString());
                feld->setCursorPosition(0);
            });
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            // Each entry on its own: a chosen one has a pair of colours of its own.
            for (int i = 0; i < liste->count(); ++i) {
                QListWidgetItem* eintrag = liste->item(i);
                const QRect r = liste->visualItemRect(eintrag) & liste->viewport()->rect();
                if (r.isEmpty())
                    continue;
                const QString text = eintrag->text();
                pruefe(w->objectName() + QLatin1Char(' ') + text, liste->viewport(), r,
                       [&](bool an) { eintrag->setText(an ? text : QString()); });
            }
        } else if (w->objectName() == QStringLiteral("Zusammenfassung")) {
            // The summary's notes, sentence and table, each cell on its own.
            for (QLabel* label : w->findChildren<QLabel*>()) {
                const QString text = label->text();
                if (label->isVisible() && !text.isEmpty())
                    pruefe(label->objectName(), label, label->rect(),
                           [&](bool an) { label->setText(an ? text : QString()); });
            }
            for (auto* zahlen : w->findChildren<QTableWidget*>()) {
                for (int r = 0; r < zahlen->rowCount(); ++r) {
                    for (int c = 0; c < zahlen->columnCount(); ++c) {
                        QTableWidgetItem* zelle = zahlen->item(r, c);
                        const QRect bereich =
                            zelle ? zahlen->visualItemRect(zelle) & zahlen->viewport()->rect()
                                  : QRect();
                        if (bereich.isEmpty() || zelle->text().isEmpty())
                            continue;
                        const QString text = zelle->text();
                        pruefe(zahlen->objectName() + QLatin1Char(' ') + text, zahlen->viewport(),
                               bereich, [&](bool an) { zelle->setText(an ? text : QString()); });
                    }
                }
            }
        }
    }
    return schwach;
}

} // namespace

class BarrierefreiheitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HauptForm> form;
    QPalette standard;

    void oeffneHauptfenster() {
        form = std::make_unique<HauptForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // The main window for "frmHauptForm", otherwise the window opened by its button.
    QWidget* fenster(const QString& name) {
        if (name == QStringLiteral("frmHauptForm"))
            return form.get();
        klicke(form.get(), name == QStringLiteral("frmInfo") ? QStringLiteral("Info")
                           : name == QStringLiteral("frmStichprobe")
                               ? QStringLiteral("Stichprobe")
                               : QStringLiteral("Bedingungen"));
        return offenesFenster(name);
    }

  private slots:
    // Set up as the program is, with the style it draws with.
    void initTestCase() {
        taxelwert::ui::richteAnwendungEin();
        standard = QApplication::palette();
    }

    void cleanup() {
        form.reset();
        QApplication::setPalette(standard);
    }

    void namen_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("steuerelement");
        // The text a screen reader reads; "…" at the end: the beginning of a paragraph.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschreibung");

        const auto zeile = [](const char* fenster, const char* steuerelement, const char* name,
                              const char* beschreibung = "") {
            QTest::addRow("%s %s", fenster, steuerelement)
                << QString::fromUtf8(fenster) << QString::fromUtf8(steuerelement)
                << QString::fromUtf8(name) << QString::fromUtf8(beschreibung);
        };
        const char* h = "frmHauptForm";
        zeile(h, "lblRechner", "Taxelwert - Kalkulator V1.1", "Titel");
        zeile(h, "Picture1", "Emblem: Fisch im Kreis");
        zeile(h, "lblFischauswählen",
              "Bitte Fischart auswählen:", "Beschriftung der Fischartenliste");
        zeile(h, "Kfaktor", "Fischart");
        zeile(h, "txtPlus15", "K-Faktor plus 15 Prozent");
        zeile(h, "txtNormalWert", "K-Faktor der Fischart");
        zeile(h, "txtMinus15", "K-Faktor minus 15 Prozent");
        zeile(h, "Interbet", "Im Internet zu finden unter www.taxelwert.example", "Webadresse");
        zeile(h, "Picture2",
              "Farbskala: gelb bei plus 15 Prozent, grün beim Mittelwert, rot bei minus 15 "
              "Prozent");
        zeile(h, "lblLänge", "Länge in cm:", "Spaltenüberschrift");
        zeile(h, "lblGewicht", "Gewicht in g:", "Spaltenüberschrift");
        zeile(h, "lblKfaktor", "K-Faktor:", "Spaltenüberschrift");
        zeile(h, "Länge01", "Länge in cm, Zeile 1");
        zeile(h, "Gewicht01", "Gewicht in g, Zeile 1");
        zeile(h, "Kfaktor01", "K-Faktor, Ergebnis der Zeile 1");
        zeile(h, "Fragezeichen01", "Gesucht: K-Faktor, Zeile 1");
        zeile(h, "Go01", "Go, Zeile 1 berechnen");
        zeile(h, "Reset01", "Reset, Zeile 1 leeren");
        zeile(h, "Länge02", "Länge in cm, Zeile 2");
        zeile(h, "Gewicht02", "Gewicht in g, Ergebnis der Zeile 2");
        zeile(h, "Fragezeichen02", "Gesucht: Gewicht, Zeile 2");
        zeile(h, "Kfaktor02", "K-Faktor der Fischart, Zeile 2");
        zeile(h, "Go02", "Go, Zeile 2 berechnen");
        zeile(h, "Reset02", "Reset, Zeile 2 leeren");
        zeile(h, "Länge03", "Länge in cm, Ergebnis der Zeile 3");
        zeile(h, "Fragezeichen03", "Gesucht: Länge, Zeile 3");
        zeile(h, "Gewicht03", "Gewicht in g, Zeile 3");
        zeile(h, "Kfaktor03", "K-Faktor der Fischart, Zeile 3");
        zeile(h, "Go03", "Go, Zeile 3 berechnen");
        zeile(h, "Reset03", "Reset, Zeile 3 leeren");
        zeile(h, "Info", "Info");
        zeile(h, "Bedingungen", "Nutzungsbedingungen, Haftung");
        zeile(h, "Beenden", "Beenden");
        zeile(h, "Label1", "Taxelwert-Kalkulator, Version 1.00", "Versionshinweis");
        zeile(h, "Stichprobe", "Stichprobe");

        const char* i = "frmInfo";
        zeile(i, "Label4", "Info:", "Überschrift");
        zeile(i, "Label1", "Der Taxelwert-Kalkulator kann aus der Länge eines Fisches …",
              "Was der Kalkulator berechnet");
        zeile(i, "Label2", "Sind Länge und Gewicht eines Fisches bekannt, …",
              "Was der Konditionsfaktor aussagt");
        zeile(i, "Label3", "Der Konditionsfaktor ist von Fischart zu Fischart verschieden. …",
              "Woher die Werte stammen");
        zeile(i, "Ende", "Fenster schließen");
        zeile(i, "Label5", "Taxelwert-Kalkulator, Version 1.00", "Versionshinweis");

        const char* b = "frmBedingungen";
        zeile(b, "Label1", "Nutzungsbedingungen, Haftung:", "Überschrift");
        zeile(b, "Label2", "Wenn Sie mit diesen Bedingungen nicht einverstanden sind, …",
              "Einverständnis");
        zeile(b, "Label3", "Das Programm ist kostenlos. …", "Freie Nutzung");
        zeile(b, "Label4", "Jede andere Nutzung oder Verwertung …", "Andere Nutzung");
        zeile(b, "Label5", "Für Schäden, die aus der Nutzung des Programms …", "Haftung");
        zeile(b, "Label6",
              "Der Taxelwert-Kalkulator wird Ihnen zur Verfügung gestellt mit freundlicher "
              "Empfehlung von:",
              "Empfehlung");
        zeile(b, "Label7", "Max Mustermann, Musterstraße 1, 12345 Musterstadt", "Anbieter");
        zeile(b, "Ende", "Fenster schließen");
        zeile(b, "Label8", "Taxelwert-Kalkulator, Version 1.00", "Versionshinweis");

        // The plot's description is the summary's sentence; an empty sheet has none.
        const char* s = "frmStichprobe";
        zeile(s, "lblFischart", "Fischart:", "Beschriftung der Fischartenliste");
        zeile(s, "Fischart", "Fischart");
        zeile(s, "AndersHerum", "Dezimalzeichen andersherum lesen");
        zeile(s, "UmrechnenMillimeter", "Längen von mm in cm umrechnen");
        zeile(s, "UmrechnenKilogramm", "Gewichte von kg in g umrechnen");
        zeile(s, "UmrechnenMilligramm", "Gewichte von mg in g umrechnen");
        zeile(s, "UmrechnenTauschen", "Länge und Gewicht tauschen");
        zeile(s, "Tabelle", "Fische der Stichprobe");
        zeile(s, "Diagramm", "Diagramm: K-Faktor über der Länge");
        zeile(s, "Zusammenfassung", "Zusammenfassung");
        zeile(s, "AllesKopieren", "Alles kopieren");
        zeile(s, "DiagrammKopieren", "Diagramm kopieren");
        zeile(s, "Leeren", "Leeren");
    }

    void namen() {
        QFETCH(QString, fenster);
        QFETCH(QString, steuerelement);
        QFETCH(QString, name);
        QFETCH(QString, beschreibung);

        oeffneHauptfenster();
        QWidget* f = this->fenster(fenster);
        QVERIFY(f);
        QWidget* w = kind(f, steuerelement);
        QVERIFY(w);
        const QString gelesen = zugaenglich(w, QAccessible::Name);
        if (name.endsWith(QStringLiteral(" …")))
            QVERIFY2(gelesen.startsWith(name.chopped(1)), qPrintable(gelesen));
        else
            QCOMPARE(gelesen, name);
        QCOMPARE(zugaenglich(w, QAccessible::Description), beschreibung);
    }

    // A label reads the text it shows, whatever it shows; only the "?" marks say what they
    // stand for. Nothing that the windows hold is nameless.
    void allesHatEinenNamen_data() {
        QTest::addColumn<QString>("fenster");
        for (const char* name : {"frmHauptForm", "frmInfo", "frmBedingungen", "frmStichprobe"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    void allesHatEinenNamen() {
        QFETCH(QString, fenster);
        oeffneHauptfenster();
        QWidget* f = this->fenster(fenster);
        QVERIFY(f);
        for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString name = zugaenglich(w, QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
            auto* label = qobject_cast<QLabel*>(w);
            if (label && !label->text().isEmpty() && label->text() != QStringLiteral("?"))
                QCOMPARE(name, label->text());
        }
    }

    // Every text of the three windows against its own background, in the start state, with
    // all rows answered and a species chosen, and in both text windows.
    // The chosen species marks the state of the list: its highlight stands out from the list at
    // 3 : 1 and its name from the highlight at 4.5 : 1, also after the user has gone on to the
    // length and the list has lost the focus.
    void auswahlSichtbar_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("listeHatFokus");
        const std::pair<const char*, QPalette> paletten[] = {
            {"hell", QPalette()},
            {"hell wie unter Windows", windowsPalette()},
            {"dunkel", dunklePalette()},
        };
        for (const auto& [name, palette] : paletten) {
            QTest::addRow("%s, Liste mit Fokus", name) << palette << true;
            QTest::addRow("%s, Fokus im Längenfeld", name) << palette << false;
        }
    }

    void auswahlSichtbar() {
        QFETCH(QPalette, palette);
        QFETCH(bool, listeHatFokus);
        if (palette.resolveMask() != 0)
            QApplication::setPalette(palette);
        oeffneHauptfenster();
        auto* liste = kind<QListWidget>(form.get(), QStringLiteral("Kfaktor"));
        waehle(form.get(), QStringLiteral("Karpfen"));
        if (!listeHatFokus)
            tippe(form.get(), QStringLiteral("Länge01"), QStringLiteral("50"));
        QCOMPARE(liste->hasFocus(), listeHatFokus);

        QListWidgetItem* gewaehlt = liste->currentItem();
        QVERIFY(gewaehlt && gewaehlt->isSelected());
        const int zeile = liste->row(gewaehlt);
        QListWidgetItem* nachbar = liste->item(zeile > 0 ? zeile - 1 : zeile + 1);
        const QRect bereich = liste->visualItemRect(gewaehlt);
        const QString text = gewaehlt->text();
        const QString nachbartext = nachbar->text();
        gewaehlt->setText(QString());
        nachbar->setText(QString());
        const QRgb markierung = flaechenfarbe(liste->viewport()->grab(bereich).toImage());
        const QRgb grund =
            flaechenfarbe(liste->viewport()->grab(liste->visualItemRect(nachbar)).toImage());
        gewaehlt->setText(text);
        nachbar->setText(nachbartext);

        const double flaeche = kontrast(markierung, grund);
        QVERIFY2(flaeche >= 3.0, qPrintable(QStringLiteral("Markierung %1 auf der Liste %2: %3")
                                                .arg(rgb(markierung), rgb(grund))
                                                .arg(flaeche, 0, 'f', 2)));
        const double schrift = textkontrast(
            liste->viewport(), bereich, [&](bool an) { gewaehlt->setText(an ? text : QString()); });
        QVERIFY2(schrift >= 4.5, qPrintable(QStringLiteral("%1 auf der Markierung %2: %3")
                                                .arg(text, rgb(markierung))
                                                .arg(schrift, 0, 'f', 2)));
    }

    void lesbarkeit_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("vorher"); // set before the windows are built, or while they show
        QTest::newRow("hell") << QPalette() << true;
        QTest::newRow("dunkel") << dunklePalette() << true;
        QTest::newRow("dunkel, im Lauf umgeschaltet") << dunklePalette() << false;
    }

    void lesbarkeit() {
        QFETCH(QPalette, palette);
        QFETCH(bool, vorher);
        const bool eigene = palette.resolveMask() != 0;
        if (eigene && vorher)
            QApplication::setPalette(palette);
        oeffneHauptfenster();
        QWidget* info = fenster(QStringLiteral("frmInfo"));
        QWidget* bedingungen = fenster(QStringLiteral("frmBedingungen"));
        QWidget* stichprobe = fenster(QStringLiteral("frmStichprobe"));
        QVERIFY(info && bedingungen && stichprobe);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        if (eigene && !vorher) {
            QApplication::setPalette(palette);
            QCoreApplication::processEvents();
        }

        // The desktop's colours reached the windows: the list keeps them.
        QCOMPARE(kind(form.get(), QStringLiteral("Kfaktor"))->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
        if (eigene)
            QCOMPARE(QApplication::palette().color(QPalette::Base), palette.color(QPalette::Base));

        QStringList schwach = schwacheTexte(form.get());
        beantworteAlleZeilen(form.get());
        QVERIFY(offeneMeldungen().isEmpty());
        schwach << schwacheTexte(form.get()) << schwacheTexte(info) << schwacheTexte(bedingungen)
                << schwacheTexte(stichprobe);
        schwach.removeDuplicates();
        QVERIFY2(schwach.isEmpty(), qPrintable(schwach.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(BarrierefreiheitTest)
#include "BarrierefreiheitTest.moc"
