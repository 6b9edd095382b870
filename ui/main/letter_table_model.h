// Orvane: the letter value table as the grid shows it.
#pragma once

#include <QAbstractTableModel>

#include "orvane/letter_table.h"

namespace orvane::ui {

// Shows the engine's table cell for cell: row 0 is the header row, which cannot be selected.
// Read-only; call Refresh() after the table changes.
class LetterTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    LetterTableModel(const LetterTable& table, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Refresh();

private:
    const LetterTable& table_;
};

}  // namespace orvane::ui
