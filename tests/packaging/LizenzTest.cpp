// The licence page of the Windows setup shows the terms of use exactly as the terms window shows
// them: the file the build writes for it holds the window's texts in reading order, all but the
// version notice, in the UTF-16LE with byte order mark and Windows line ends that a Unicode NSIS
// setup reads.
#include "TextFenster.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <algorithm>

class LizenzTest : public QObject {
    Q_OBJECT

  private slots:
    void wieImFenster() {
        QFile datei(QStringLiteral(TAXELWERT_LIZENZ));
        QVERIFY2(datei.open(QIODevice::ReadOnly), TAXELWERT_LIZENZ);
        const QByteArray bytes = datei.readAll();
        QVERIFY(bytes.size() % 2 == 0);
        QCOMPARE(bytes.left(2), QByteArray("\xFF\xFE", 2));
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[^\\r]\\n|\\r[^\\n]"))),
                 "line ends other than CR LF");

        taxelwert::ui::TextFenster fenster(taxelwert::BedingungenFenster);
        QList<QLabel*> labels = fenster.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        QStringList imFenster;
        for (const QLabel* label : labels) {
            if (label->objectName() != QStringLiteral("Label8"))
                imFenster << label->text();
        }
        QCOMPARE(imFenster.size(), 7);
        QCOMPARE(text.split(QStringLiteral("\r\n\r\n")), imFenster);
    }
};

QTEST_MAIN(LizenzTest)
#include "LizenzTest.moc"
