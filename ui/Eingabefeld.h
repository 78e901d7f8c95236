// The windows' single-line text box. Entered by a click, a tap or Tab, it selects its whole text.
// A text wider than the box is shown whole in a smaller font, down to the least readable size;
// a text wider still shows its start with "…" while the box has no focus, and its tool tip and
// accessible name carry the whole text. The text itself, which the state holds and the user
// edits, is never changed: with the focus the box scrolls through it as usual.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>

namespace taxelwert::ui {

// Without a meta-object of its own: to Qt, its tests and screen readers it is a QLineEdit.
class Eingabefeld : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    // The font and accessible name the window table gives the box; a long text takes a smaller
    // font and a longer name from these.
    void richteEin(const QFont& schrift, const QString& name);

    // A tool tip and description of the box's own, such as the sentence on row 1's K. A
    // shortened text's tool tip begins with the whole text, followed by the hint.
    void setzeHinweis(const QString& hinweis);

    // The text is shown shortened while the box has no focus.
    bool gekuerzt() const { return gekuerzt_; }

    // The room the box draws its text in, in its own pixels.
    int textbreite() const;

    // Whether the text fits into that room in the font schrift, its ink and the caret included.
    bool passt(const QFont& schrift) const;

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void passeAn();

    QFont grundschrift_;
    QString name_;
    QString hinweis_;
    bool eingerichtet_ = false;
    bool gekuerzt_ = false;
    // QLineEdit would scroll the text: it judges by the widest overhang of any glyph of the
    // font, not by the text's own.
    bool rollt_ = false;
    bool ersterDruck_ = false;
};

} // namespace taxelwert::ui
