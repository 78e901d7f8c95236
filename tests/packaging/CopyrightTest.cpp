// The Debian package's copyright file states the terms of use word for word as the terms window
// shows them, and names the same author as the window.
#include "TextFenster.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

// The stand-alone paragraph that starts with `kopf` ("License: name"), its continuation lines
// unfolded: a line of " ." separates two paragraphs of the text, other lines join with a blank.
QStringList Absaetze(const QString& datei, const QString& kopf) {
    for (const QString& block : datei.split(QStringLiteral("\n\n"))) {
        QStringList zeilen = block.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (zeilen.isEmpty() || zeilen.takeFirst() != kopf)
            continue;
        QStringList absaetze = {QString()};
        for (const QString& zeile : zeilen) {
            if (zeile == QLatin1String(" .")) {
                absaetze << QString();
                continue;
            }
            QString& absatz = absaetze.last();
            if (!absatz.isEmpty())
                absatz += QLatin1Char(' ');
            absatz += zeile.mid(1);
        }
        return absaetze;
    }
    return {};
}

QString Feld(const QString& datei, const QString& name) {
    const QRegularExpression muster(QStringLiteral("^%1: (.*)$").arg(name),
                                    QRegularExpression::MultilineOption);
    return muster.match(datei).captured(1);
}

} // namespace

class CopyrightTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QFile copyright(QStringLiteral(TAXELWERT_COPYRIGHT));
        QVERIFY2(copyright.open(QIODevice::ReadOnly), TAXELWERT_COPYRIGHT);
        datei = QString::fromUtf8(copyright.readAll());
    }

    void bedingungenWieImFenster() {
        taxelwert::ui::TextFenster fenster(taxelwert::BedingungenFenster);
        const auto text = [&](const char* name) {
            auto* label = fenster.findChild<QLabel*>(QLatin1String(name));
            return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
        };
        // The agreement, free use, other use, liability: everything between heading and provider.
        const QStringList bedingungen = {text("Label2"), text("Label3"), text("Label4"),
                                         text("Label5")};
        QCOMPARE(Absaetze(datei, QStringLiteral("License: Taxelwert-Nutzungsbedingungen")),
                 bedingungen);
        QCOMPARE(Feld(datei, QStringLiteral("Upstream-Contact")), text("Label7"));
        QVERIFY(text("Label4").contains(Feld(datei, QStringLiteral("Upstream-Contact"))));
    }

  private:
    QString datei;
};

QTEST_MAIN(CopyrightTest)
#include "CopyrightTest.moc"
