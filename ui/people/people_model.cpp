#include "people/people_model.h"

#include <QDateTime>
#include <algorithm>
#include <tuple>
#include <utility>

#include "orvane/core_numbers.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

// The characters of a name that a cell shows; the view cuts it to the column's width anyway,
// and a pasted name of a million letters would take it seconds to measure.
constexpr std::size_t ShownBytes = 400;

QString CellText(const std::string& text) {
    if (text.size() <= ShownBytes) {
        return FromEngine(text);
    }
    QString start = FromEngine(std::string_view(text).substr(0, ShownBytes));
    // A character cut in two at the end comes out as U+FFFD.
    if (!start.isEmpty() && start.back() == QChar::ReplacementCharacter) {
        start.chop(1);
    }
    return start + u'\u2026';
}

// "2025-01-05 10:30" in the user's time zone, from the book's UTC "2025-01-05T10:30:00Z".
QString LocalTime(const std::string& utc) {
    const QDateTime time = QDateTime::fromString(FromEngine(utc), Qt::ISODate);
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                          : FromEngine(utc);
}

const char* const Captions[] = {"Name", "Name in use", "Birth date", "Life path", "Last changed"};
static_assert(std::size(Captions) == PeopleModel::Columns);

}  // namespace

PeopleModel::PeopleModel(QObject* parent) : QAbstractTableModel(parent) {}

void PeopleModel::SetPeople(std::vector<book::Person> people, std::vector<book::SearchKeys> keys,
                            const book::Search* search) {
    beginResetModel();
    people_ = std::move(people);
    keys_ = std::move(keys);
    lifePaths_.clear();
    lifePaths_.reserve(people_.size());
    for (const book::Person& person : people_) {
        const auto& born = person.entry.born;
        // As the profile window reads it by default: master numbers kept.
        lifePaths_.push_back(born ? static_cast<int>(CalculateLifePath(*born, true).Value()) : -1);
    }
    Order();
    FilterRows(search);
    endResetModel();
}

void PeopleModel::Filter(const book::Search* search) {
    beginResetModel();
    FilterRows(search);
    endResetModel();
}

void PeopleModel::FilterRows(const book::Search* search) {
    if (search == nullptr || search->Empty()) {
        shown_ = order_;
        return;
    }
    // The keys are compared in the order they lie in memory, and only the answers are walked in
    // the order shown: walking the keys in that order would meet a cache miss at every person
    // (100,000 people: 3 ms against 16 ms).
    found_.resize(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        found_[i] = search->Finds(keys_[i]) ? 1 : 0;
    }
    shown_.clear();
    for (const std::size_t i : order_) {
        if (found_[i] != 0) {
            shown_.push_back(i);
        }
    }
}

void PeopleModel::Order() {
    order_.resize(people_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        order_[i] = i;
    }
    // Each column's own order first, then the name's, then the date's, then the id's: people
    // who share a value keep one order.
    const auto byName = [this](std::size_t i) {
        return std::tie(keys_[i].nameCapitals, keys_[i].born, people_[i].id);
    };
    const auto less = [&](std::size_t a, std::size_t b) {
        switch (column_) {
            case InUseColumn:
                // Those without a name in use after those with one.
                return std::make_tuple(keys_[a].inUseCapitals.empty(), keys_[a].inUseCapitals,
                                       byName(a)) < std::make_tuple(keys_[b].inUseCapitals.empty(),
                                                                    keys_[b].inUseCapitals,
                                                                    byName(b));
            case BornColumn:
                return std::make_tuple(keys_[a].born, byName(a)) <
                       std::make_tuple(keys_[b].born, byName(b));
            case LifePathColumn:
                return std::make_tuple(lifePaths_[a], byName(a)) <
                       std::make_tuple(lifePaths_[b], byName(b));
            case ChangedColumn:
                return std::make_tuple(std::cref(people_[a].changed), byName(a)) <
                       std::make_tuple(std::cref(people_[b].changed), byName(b));
            default:
                return byName(a) < byName(b);
        }
    };
    std::sort(order_.begin(), order_.end(), less);
    if (direction_ == Qt::DescendingOrder) {
        std::reverse(order_.begin(), order_.end());
    }
}

void PeopleModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= Columns) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    column_ = column;
    direction_ = order;
    // The rows shown stay those shown: only their order changes.
    std::vector<int> newRow(people_.size(), -1);
    for (const std::size_t i : shown_) {
        newRow[i] = 0;
    }
    const std::vector<std::size_t> oldShown = std::exchange(shown_, {});
    Order();
    for (const std::size_t i : order_) {
        if (newRow[i] == 0) {
            shown_.push_back(i);
        }
    }
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        newRow[shown_[row]] = static_cast<int>(row);
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        after << index(newRow[oldShown[static_cast<std::size_t>(old.row())]], old.column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

const book::Person& PeopleModel::PersonAt(int row) const {
    return people_.at(shown_.at(static_cast<std::size_t>(row)));
}

int PeopleModel::RowOf(std::int64_t id) const {
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        if (people_[shown_[row]].id == id) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

int PeopleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int PeopleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant PeopleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::size_t i = shown_[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        return index.column() == LifePathColumn ? QVariant(Qt::AlignCenter) : QVariant();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const book::Person& person = people_[i];
    switch (index.column()) {
        case NameColumn:
            return CellText(person.entry.name);
        case InUseColumn:
            return CellText(person.entry.inUse);
        case BornColumn:
            return FromEngine(keys_[i].born);
        case LifePathColumn:
            return lifePaths_[i] < 0 ? QString() : QString::number(lifePaths_[i]);
        case ChangedColumn:
            return LocalTime(person.changed);
        default:
            return {};
    }
}

QVariant PeopleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= Columns) {
        return {};
    }
    if (role == Qt::InitialSortOrderRole) {
        return Qt::AscendingOrder;  // a column clicked first sorts from the top down
    }
    return role == Qt::DisplayRole ? QVariant(QString::fromLatin1(Captions[section])) : QVariant();
}

}  // namespace orvane::ui
