// Small helpers shared by the window tests: find controls by name and work them with real mouse
// clicks and typed keys, as a user would.
#pragma once

#include "HauptForm.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using taxelwert::ui::HauptForm;

// A click as the window system delivers it, so that a modal box can block it.
inline void klickeAuf(QWidget* w, QPoint punkt, Qt::KeyboardModifiers tasten = {}) {
    QWidget* fenster = w->window();
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, tasten, w->mapTo(fenster, punkt));
}

// WCAG contrast ratio of two colours, 1 to 21.
inline double kontrast(QRgb a, QRgb b) {
    const auto leuchtdichte = [](QRgb farbe) {
        const auto linear = [](int wert) {
            const double c = wert / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(farbe)) + 0.7152 * linear(qGreen(farbe)) +
               0.0722 * linear(qBlue(farbe));
    };
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a screen reader hears of the control.
inline QString zugaenglich(QWidget* w, QAccessible::Text art = QAccessible::Name) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    return schnittstelle ? schnittstelle->text(art) : QString();
}

// A fresh main window, shown and active, for each test function of a window test.
inline void zeigeNeueHauptForm(std::unique_ptr<HauptForm>& form) {
    form = std::make_unique<HauptForm>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

template <class T = QWidget> T* kind(const QWidget* fenster, const QString& name) {
    return fenster->findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

inline void klicke(const QWidget* fenster, const QString& name) {
    auto* knopf = kind<QPushButton>(fenster, name);
    QVERIFY2(knopf, qPrintable(name));
    klickeAuf(knopf, knopf->rect().center());
}

inline void tippe(const QWidget* fenster, const QString& name, const QString& text) {
    auto* feld = kind<QLineEdit>(fenster, name);
    QVERIFY2(feld, qPrintable(name));
    klickeAuf(feld, feld->rect().center());
    QTest::keyClicks(feld, text);
}

inline void waehle(const QWidget* fenster, const QString& fischart) {
    auto* liste = kind<QListWidget>(fenster, QStringLiteral("Kfaktor"));
    const QList<QListWidgetItem*> treffer = liste->findItems(fischart, Qt::MatchExactly);
    QCOMPARE(treffer.size(), 1);
    liste->scrollToItem(treffer.front());
    klickeAuf(liste->viewport(), liste->visualItemRect(treffer.front()).center());
}

inline QList<QMessageBox*> offeneMeldungen() {
    QList<QMessageBox*> boxen;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxen.append(box);
    }
    return boxen;
}

inline QWidget* offenesFenster(const QString& name) {
    QWidget* gefunden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) {
            if (gefunden)
                return nullptr; // two of a kind count as a fault
            gefunden = w;
        }
    }
    return gefunden;
}

inline int offeneFensterNamens(const QString& name) {
    int anzahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        anzahl += w->objectName() == name && w->isVisible();
    return anzahl;
}

// Every fixed text of the window inside its box, with the fonts as they are installed here.
inline void pruefeTextePassen(const QWidget* fenster) {
    for (QLabel* label : fenster->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QFontMetrics fm(label->font());
        const QRect box = label->contentsRect();
        if (label->wordWrap()) {
            const QRect r =
                fm.boundingRect(box, Qt::TextWordWrap | label->alignment(), label->text());
            QVERIFY2(box.contains(r), qPrintable(label->objectName()));
        } else {
            // Top-aligned: the ink must end above the bottom edge.
            const QRect tinte = fm.tightBoundingRect(label->text());
            QVERIFY2(fm.horizontalAdvance(label->text()) <= box.width(),
                     qPrintable(label->objectName()));
            QVERIFY2(fm.ascent() + tinte.bottom() < box.height(), qPrintable(label->objectName()));
        }
    }
    // A caption keeps the margin the style itself puts between a caption and the frame, so that
    // no letter touches it.
    for (QPushButton* knopf : fenster->findChildren<QPushButton*>()) {
        // A button not shown has not been laid out; it is checked where a test shows it.
        if (!knopf->isVisible())
            continue;
        QStyleOptionButton option;
        option.initFrom(knopf);
        const QRect innen =
            knopf->style()->subElementRect(QStyle::SE_PushButtonContents, &option, knopf);
        const int rand = knopf->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, knopf);
        const QFontMetrics fm = knopf->fontMetrics();
        const int breite =
            std::max(fm.horizontalAdvance(knopf->text()), fm.boundingRect(knopf->text()).width());
        QVERIFY2(rand > 0, qPrintable(knopf->objectName()));
        QVERIFY2(breite + rand <= innen.width(), qPrintable(QStringLiteral("%1: %2 + %3 > %4")
                                                                .arg(knopf->objectName())
                                                                .arg(breite)
                                                                .arg(rand)
                                                                .arg(innen.width())));
        QVERIFY2(fm.height() <= innen.height(), qPrintable(knopf->objectName()));
    }
}

// Data rows for a test run once per text window: the button that opens it and its name.
inline void textfensterDaten() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("fenster");
    QTest::newRow("Info") << "Info"
                          << "frmInfo";
    QTest::newRow("Bedingungen") << "Bedingungen"
                                 << "frmBedingungen";
}

// Chooses "Karpfen" and answers all three rows, so that every box is shown.
inline void beantworteAlleZeilen(const QWidget* fenster) {
    waehle(fenster, QStringLiteral("Karpfen"));
    tippe(fenster, QStringLiteral("Länge01"), QStringLiteral("10"));
    tippe(fenster, QStringLiteral("Gewicht01"), QStringLiteral("10"));
    tippe(fenster, QStringLiteral("Länge02"), QStringLiteral("10"));
    tippe(fenster, QStringLiteral("Gewicht03"), QStringLiteral("10"));
    for (const char* go : {"Go01", "Go02", "Go03"})
        klicke(fenster, QString::fromUtf8(go));
}
