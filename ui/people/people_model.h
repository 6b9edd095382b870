// Orvane: the People window's table: everyone in the book, in the order chosen, and of them those
// whom the search finds.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <vector>

#include "orvane/book/person.h"
#include "orvane/book/search.h"

namespace orvane::ui {

// Sorting and searching work on indexes into the people, read once from the book: a key in the
// search field walks them in the order shown and compares texts only, and the view is told of
// the rows it shows.
class PeopleModel : public QAbstractTableModel {
public:
    enum Column { NameColumn, InUseColumn, BornColumn, LifePathColumn, ChangedColumn, Columns };

    explicit PeopleModel(QObject* parent);

    // Everyone in the book, each with what the search compares of them (keys[i] of people[i]);
    // shown in the order chosen, filtered by `search` (everyone for nothing).
    void SetPeople(std::vector<book::Person> people, std::vector<book::SearchKeys> keys,
                   const book::Search* search);
    // Shows those whom `search` finds; everyone for nothing.
    void Filter(const book::Search* search);

    std::size_t Everyone() const { return people_.size(); }
    const book::Person& PersonAt(int row) const;
    // The row that shows the person with the id, or -1.
    int RowOf(std::int64_t id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    // Puts `order_` in the order of the column chosen.
    void Order();
    void FilterRows(const book::Search* search);

    std::vector<book::Person> people_;
    std::vector<book::SearchKeys> keys_;
    std::vector<int> lifePaths_;        // -1 for a person without a birth date
    std::vector<std::size_t> order_;    // every person, in the order chosen
    std::vector<std::size_t> shown_;    // those the search finds, in that order
    std::vector<unsigned char> found_;  // whether the search finds each person
    int column_ = NameColumn;
    Qt::SortOrder direction_ = Qt::AscendingOrder;
};

}  // namespace orvane::ui
