#include "Stichprobenmodell.h"

#include "Steuerelemente.h"
#include "stichprobe/Stichprobentabelle.h"

#include <QColor>
#include <QFont>

#include <algorithm>
#include <cstddef>
#include <string>

namespace taxelwert::ui {

namespace {

const Stichprobenspalte& spalteDer(const QModelIndex& index) {
    return Stichprobenspalten[static_cast<std::size_t>(index.column())];
}

// A typed cell that was not read plainly: a guess, or one that leaves its fish out. An empty one
// is not marked while its fish is being typed; the Hinweis column says what is missing.
bool markiert(const Zelle& zelle) {
    return zelle.befund != Zellbefund::Gelesen && zelle.befund != Zellbefund::Leer;
}

} // namespace

Stichprobenmodell::Stichprobenmodell(Stichprobe& stichprobe, QObject* parent)
    : QAbstractTableModel(parent), stichprobe_(stichprobe),
      fische_(static_cast<int>(stichprobe.Zeilen())), gezeigt_(fische_) {
    stichprobe_.Beobachte(this);
}

int Stichprobenmodell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fische_ + 1;
}

int Stichprobenmodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Stichprobenspalten.size());
}

QVariant Stichprobenmodell::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Stichprobenspalte& s = spalteDer(index);
    const auto zeile = static_cast<std::size_t>(index.row());
    // The marks of a typed cell, as the page draws them: a tint, and its note on hovering and for
    // a screen reader.
    if (s.groesse && index.row() < gezeigt_ && zeile < stichprobe_.Zeilen() &&
        (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::ToolTipRole ||
         role == Qt::AccessibleDescriptionRole)) {
        const Fischzeile& fisch = stichprobe_.Fisch(zeile);
        if (!markiert(*s.groesse == Messgroesse::Laenge ? fisch.laenge : fisch.gewicht))
            return {};
        if (role == Qt::BackgroundRole)
            return QColor(255, 214, 153);
        // The tint is light in a dark scheme too, so its text stays dark to be read on it.
        if (role == Qt::ForegroundRole)
            return QColor(0, 0, 0);
        return QString::fromStdString(stichprobe_.Zellhinweis(zeile, *s.groesse));
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole: {
        if (index.row() >= gezeigt_ || zeile >= stichprobe_.Zeilen())
            return QString();
        const QString text = QString::fromStdString(stichprobe_.Zelltext(zeile, s.spalte));
        // A note may be longer than its column.
        if (role == Qt::ToolTipRole)
            return s.art == Zellart::Wort && !text.isEmpty() ? QVariant(text) : QVariant();
        return text;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((s.art == Zellart::Wort ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant Stichprobenmodell::headerData(int section, Qt::Orientation orientation, int role) const {
    // A fish left out of the figures has its number struck through, as on the page.
    if (orientation == Qt::Vertical && role == Qt::FontRole) {
        const auto zeile = static_cast<std::size_t>(section);
        if (zeile >= stichprobe_.Zeilen() || IstLeer(stichprobe_.Fisch(zeile)) ||
            !stichprobe_.ErgebnisOhneSatz(zeile).ausgelassen)
            return {};
        QFont durch = schrift(Schrift::Standard);
        durch.setStrikeOut(true);
        return durch;
    }
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section + 1;
    const Stichprobenspalte& s = Stichprobenspalten[static_cast<std::size_t>(section)];
    // The typed columns say their unit, as the main window's headings do; the percent of a
    // deviation stands in its cells.
    return qtext(s.kopf) + (s.art == Zellart::Eingabe ? qtext(s.einheit) : QString());
}

Qt::ItemFlags Stichprobenmodell::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && spalteDer(index).art == Zellart::Eingabe)
        f |= Qt::ItemIsEditable;
    return f;
}

bool Stichprobenmodell::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const std::string text = value.toString().toStdString();
    const auto zeile = static_cast<std::size_t>(index.row());
    // Leaving the empty row empty adds no fish; the core itself ignores a cell left as it was.
    if (zeile >= stichprobe_.Zeilen() && text.empty())
        return true;
    const Messgroesse groesse = *spalteDer(index).groesse;
    fuehreAus([&](Stichprobe& s) { s.TrageEin(zeile, groesse, text); });
    return true;
}

void Stichprobenmodell::fuehreAus(const std::function<void(Stichprobe&)>& operation) {
    operation(stichprobe_);
    emit geaendert();
}

// The core adds and removes rows only at the end. Rows added there come after the empty row,
// which becomes the first of them, and rows removed there end with it, the last row left becoming
// the empty one: the row the user typed into keeps its place, and undoing a typed row gives it
// back. Whatever the core changes elsewhere is told as a reset.
void Stichprobenmodell::VorWechsel(const Zeilenwechsel& wechsel) {
    const auto von = static_cast<int>(wechsel.von);
    const auto alt = static_cast<int>(wechsel.alt);
    const auto neu = static_cast<int>(wechsel.neu);
    if (alt == neu) {
        umbau_ = Umbau::Keiner;
    } else if (von + alt != fische_) {
        umbau_ = Umbau::Neu;
        beginResetModel();
    } else if (neu > alt) {
        umbau_ = Umbau::Einfuegen;
        beginInsertRows({}, fische_ + 1, fische_ + neu - alt);
    } else {
        umbau_ = Umbau::Entfernen;
        const int leer = fische_ - (alt - neu);
        gezeigt_ = leer;
        emit dataChanged(index(leer, 0), index(leer, columnCount() - 1));
        beginRemoveRows({}, leer + 1, fische_);
    }
}

void Stichprobenmodell::NachWechsel(const Zeilenwechsel& wechsel) {
    const int vorher = fische_;
    fische_ = static_cast<int>(stichprobe_.Zeilen());
    gezeigt_ = fische_;
    switch (umbau_) {
    case Umbau::Keiner:
        break;
    case Umbau::Einfuegen:
        gezeigt_ = vorher;
        endInsertRows();
        gezeigt_ = fische_;
        break;
    case Umbau::Entfernen:
        endRemoveRows();
        break;
    case Umbau::Neu:
        endResetModel();
        return;
    }
    // The rows replaced in place; rows added begin in the former empty row, and the new empty
    // row of rows removed was told before.
    const int von = static_cast<int>(wechsel.von);
    const int bis = von + static_cast<int>(std::min(wechsel.alt, wechsel.neu)) +
                    (umbau_ == Umbau::Einfuegen ? 1 : 0);
    const int letzteSpalte = columnCount() - 1;
    if (bis > von)
        emit dataChanged(index(von, 0), index(bis - 1, letzteSpalte));
    if (wechsel.jedeZeileAb && fische_ > 0)
        emit dataChanged(index(0, static_cast<int>(*wechsel.jedeZeileAb)),
                         index(fische_ - 1, letzteSpalte));
}

} // namespace taxelwert::ui
