/*
 * Presents the letter table to Qt's views, reading each cell when asked; views learn of a change
 * through Refresh().
 */
#include "main/letter_table_model.h"

#include "shared/engine_text.h"

namespace orvane::ui {

// The table is held by reference, so it must outlive the model's use of it.
LetterTableModel::LetterTableModel(const LetterTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

int LetterTableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : LetterTable::RowCount;
}

int LetterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LetterTable::ColumnCount;
}

QVariant LetterTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    // Cell takes the column first, the reverse of Qt's order.
    return FromEngine(table_.Cell(index.column(), index.row()));
}

Qt::ItemFlags LetterTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    if (index.row() == 0) {
        return Qt::ItemIsEnabled;  // the fixed header row
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void LetterTableModel::Refresh() {
    // The table's shape is constant, so no model reset is needed; the bottom-right index is
    // inclusive, hence the - 1.
    emit dataChanged(index(0, 0), index(LetterTable::RowCount - 1, LetterTable::ColumnCount - 1));
}

}  // namespace orvane::ui
