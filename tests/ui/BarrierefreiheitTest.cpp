// What a screen reader hears of the three windows.
#include "Hilfen.h"

#include <memory>

class BarrierefreiheitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HauptForm> form;

    // The main window for "frmHauptForm", otherwise the text window opened by its button.
    QWidget* fenster(const QString& name) {
        if (name == QStringLiteral("frmHauptForm"))
            return form.get();
        klicke(form.get(), name == QStringLiteral("frmInfo") ? QStringLiteral("Info")
                                                             : QStringLiteral("Bedingungen"));
        return offenesFenster(name);
    }

  private slots:
    void init() {
        form = std::make_unique<HauptForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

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
    }

    void namen() {
        QFETCH(QString, fenster);
        QFETCH(QString, steuerelement);
        QFETCH(QString, name);
        QFETCH(QString, beschreibung);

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
        for (const char* name : {"frmHauptForm", "frmInfo", "frmBedingungen"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    void allesHatEinenNamen() {
        QFETCH(QString, fenster);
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
};

QTEST_MAIN(BarrierefreiheitTest)
#include "BarrierefreiheitTest.moc"
