// Orvane: the People window's table: everyone in the book, in the order chosen, and of them those
// whom the search finds.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "orvane/book/person.h"
#include "orvane/book/search.h"

namespace orvane::ui {

// Sorting and searching work on indexes into the people, read once from the book: a key in the
// search field walks them in the order shown and compares texts only, and the view is told of
// the rows it shows. What the search compares of them may come after them, as long as the table
// shows them by name and unsearched.
class PeopleModel : public QAbstractTableModel {
public:
    enum Column { NameColumn, InUseColumn, BornColumn, LifePathColumn, ChangedColumn, Columns };

    explicit PeopleModel(QObject* parent);

    // What the search compares of each person (keys[i] of people[i]), worked out meanwhile.
    using KeysToCome = std::function<std::vector<book::SearchKeys>()>;

    // Everyone in the book, in the book's order (Book::All), shown in the order chosen and
    // filtered by `search` (everyone for nothing). `keys` is called once, when the keys are
    // first needed: shown by name, and without a search, the people are shown without them.
    void SetPeople(std::vector<book::Person> people, KeysToCome keys, const book::Search* search);
    // Takes the keys now, when they are still to come.
    void AwaitKeys();
    // Shows those whom `search` finds; everyone for nothing.
    void Filter(const book::Search* search);
    // Puts the person, with what the search compares of them, in their place in the order shown
    // (the place of the person with their id before, if any), shown when `search` finds them.
    void Put(book::Person person, book::SearchKeys keys, const book::Search* search);
    // Takes the person with the id out, when they are here.
    void Take(std::int64_t id);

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
    // What orders people by name: the capitals of the name, then the date, then the id.
    std::tuple<const std::string&, const std::string&, std::int64_t> NameOrder(std::size_t i) const;
    // Whether person `a` comes before person `b` in the order chosen.
    bool Before(std::size_t a, std::size_t b) const;
    // Puts `order_` in the order of the column chosen.
    void Order();
    // Whether the people are in the order of their names, as the book gives them.
    bool InNameOrder() const;
    void FilterRows(const book::Search* search);
    // Takes person `i` out of the order and out of the rows shown.
    void Unplace(std::size_t i);

    std::vector<book::Person> people_;
    std::vector<std::int64_t> ids_;  // people_[i].id, found without a look at every person
    std::vector<book::SearchKeys> keys_;
    KeysToCome keysToCome_;           // while keys_ is still to come
    bool inBookOrder_ = false;        // people_ as the book gave them, in the order of their names
    std::vector<int> lifePaths_;      // -1 for a person without a birth date
    std::vector<std::size_t> order_;  // every person, in the order chosen
    std::vector<std::size_t> shown_;  // those the search finds, in that order
    std::vector<unsigned char> found_;  // whether the search finds each person
    int column_ = NameColumn;
    Qt::SortOrder direction_ = Qt::AscendingOrder;
};

}  // namespace orvane::ui
