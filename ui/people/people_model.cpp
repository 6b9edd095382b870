/*
 * Holds the people in parallel vectors, where index i means the same person in people_, ids_,
 * keys_ and lifePaths_, and two lists of such indexes: order_ for everyone in the chosen order,
 * shown_ for the rows of the view. Sorting and searching rearrange the two lists and leave the
 * people where they lie. The keys may come later through a function; AwaitKeys fetches them, and
 * the code that compares keys or changes people_ calls it first. Until then the people must not
 * move in memory, as the work that makes the keys may be reading them.
 */
#include "people/people_model.h"

#include <QDateTime>
#include <algorithm>
#include <cassert>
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
    // The limit counts bytes, not characters, and is applied before the conversion, so a very long
    // name costs no more than its first 400 bytes.
    QString start = FromEngine(std::string_view(text).substr(0, ShownBytes));
    // A character cut in two at the end comes out as U+FFFD.
    if (!start.isEmpty() && start.back() == QChar::ReplacementCharacter) {
        start.chop(1);
    }
    return start + u'\u2026';
}

// "2025-01-05 10:30" in the user's time zone, from the book's UTC "2025-01-05T10:30:00Z".
QString LocalTime(const std::string& utc) {
    // The Z makes Qt read the time as UTC, which toLocalTime then shifts. A text that is no valid
    // time is shown as it stands.
    const QDateTime time = QDateTime::fromString(FromEngine(utc), Qt::ISODate);
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                          : FromEngine(utc);
}

// As the profile window reads it by default: master numbers kept; -1 without a birth date.
int LifePathOf(const book::Person& person) {
    const auto& born = person.entry.born;
    return born ? static_cast<int>(CalculateLifePath(*born, true).Value()) : -1;
}

// In the order of the Column enum: headerData picks the caption by column number. The assertion
// catches a missing caption, but not two that have changed places.
const char* const Captions[] = {"Name", "Name in use", "Birth date", "Life path", "Last changed"};
static_assert(std::size(Captions) == PeopleModel::Columns);

}  // namespace

PeopleModel::PeopleModel(QObject* parent) : QAbstractTableModel(parent) {}

void PeopleModel::SetPeople(std::vector<book::Person> people, KeysToCome keys,
                            const book::Search* search) {
    AwaitKeys();  // the work that makes them reads the people of before
    beginResetModel();
    // Moving a vector hands over its buffer, so the people keep the addresses at which the pending
    // work reads them.
    people_ = std::move(people);
    keys_.clear();
    keysToCome_ = std::move(keys);
    // Must be set before Order, which otherwise would wait for the keys even when the table is
    // shown by name.
    inBookOrder_ = true;
    ids_.clear();
    ids_.reserve(people_.size());
    lifePaths_.clear();
    lifePaths_.reserve(people_.size());
    for (const book::Person& person : people_) {
        ids_.push_back(person.id);
        lifePaths_.push_back(LifePathOf(person));
    }
    Order();
    FilterRows(search);
    endResetModel();
}

void PeopleModel::AwaitKeys() {
    if (keysToCome_) {
        // The function is taken out of keysToCome_ before it is called, so it runs once and later
        // calls of AwaitKeys do nothing.
        keys_ = std::exchange(keysToCome_, nullptr)();
        assert(keys_.size() == people_.size());
        assert(!inBookOrder_ || InNameOrder());
    }
}

bool PeopleModel::InNameOrder() const {
    for (std::size_t i = 1; i < people_.size(); ++i) {
        // Strictly before, so two neighbours with the same name, date and id would fail too.
        if (!(NameOrder(i - 1) < NameOrder(i))) {
            return false;
        }
    }
    return true;
}

void PeopleModel::Filter(const book::Search* search) {
    // A reset makes the view drop its selection and current row; the caller has to select again.
    beginResetModel();
    FilterRows(search);
    endResetModel();
}

void PeopleModel::FilterRows(const book::Search* search) {
    // Without a search the keys are not needed, so keys still to come are not waited for here.
    if (search == nullptr || search->Empty()) {
        shown_ = order_;
        return;
    }
    AwaitKeys();
    // The keys are compared in the order they lie in memory, and only the answers are walked in
    // the order shown: walking the keys in that order would meet a cache miss at every person
    // (100,000 people: 3 ms against 16 ms).
    found_.resize(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        found_[i] = search->Finds(keys_[i]) ? 1 : 0;
    }
    shown_.clear();
    // With order_ 2, 0, 1 and found_ 1, 0, 1, persons 2 and 0 are shown, in that order.
    for (const std::size_t i : order_) {
        if (found_[i] != 0) {
            shown_.push_back(i);
        }
    }
}

bool PeopleModel::Before(std::size_t a, std::size_t b) const {
    // Swapping the two people reverses the tie-breaks as well, so descending is the exact mirror
    // of ascending. Negating the result instead would put a person before themselves, which
    // std::sort does not allow.
    if (direction_ == Qt::DescendingOrder) {
        std::swap(a, b);
    }
    // Each column's own order first, then the name's, then the date's, then the id's: people
    // who share a value keep one order.
    const auto byName = [this](std::size_t i) { return NameOrder(i); };
    switch (column_) {
        case InUseColumn:
            // Those without a name in use after those with one.
            return std::make_tuple(keys_[a].inUseCapitals.empty(), keys_[a].inUseCapitals,
                                   byName(a)) < std::make_tuple(keys_[b].inUseCapitals.empty(),
                                                                keys_[b].inUseCapitals, byName(b));
        case BornColumn:
            return std::make_tuple(keys_[a].born, byName(a)) <
                   std::make_tuple(keys_[b].born, byName(b));
        // The -1 of people without a birth date sorts them ahead of the numbers when ascending.
        case LifePathColumn:
            return std::make_tuple(lifePaths_[a], byName(a)) <
                   std::make_tuple(lifePaths_[b], byName(b));
        // UTC times of one fixed form sort as text in the order of time. std::cref keeps the
        // tuples from copying the texts.
        case ChangedColumn:
            return std::make_tuple(std::cref(people_[a].changed), byName(a)) <
                   std::make_tuple(std::cref(people_[b].changed), byName(b));
        default:
            return byName(a) < byName(b);
    }
}

std::tuple<const std::string&, const std::string&, std::int64_t> PeopleModel::NameOrder(
    std::size_t i) const {
    // The tuple refers to the texts inside keys_, so it must not outlive a change to them.
    return {keys_[i].nameCapitals, keys_[i].born, ids_[i]};
}

void PeopleModel::Order() {
    order_.resize(people_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        order_[i] = i;
    }
    if (column_ == NameColumn && inBookOrder_) {
        // The book's own order: 100,000 people sorted again would take 20 ms.
        if (direction_ == Qt::DescendingOrder) {
            std::reverse(order_.begin(), order_.end());
        }
        return;
    }
    AwaitKeys();
    std::sort(order_.begin(), order_.end(),
              [this](std::size_t a, std::size_t b) { return Before(a, b); });
}

void PeopleModel::Put(book::Person person, book::SearchKeys keys, const book::Search* search) {
    AwaitKeys();
    // A person added at the end or renamed breaks the order of names, so from here on Order has to
    // sort, by name too.
    inBookOrder_ = false;
    const auto at = std::find(ids_.begin(), ids_.end(), person.id);
    // For a new id this is the old size, which is the index of the slot appended below: with 3
    // people the new one becomes number 3.
    std::size_t i = static_cast<std::size_t>(at - ids_.begin());
    if (at != ids_.end()) {
        // The index leaves both lists before the person's values change; left in, it could stand
        // in the wrong place and mislead the binary searches below.
        Unplace(i);
    } else {
        people_.emplace_back();
        keys_.emplace_back();
        ids_.push_back(person.id);
        lifePaths_.push_back(-1);
    }
    lifePaths_[i] = LifePathOf(person);
    people_[i] = std::move(person);
    keys_[i] = std::move(keys);
    const auto before = [this](std::size_t a, std::size_t b) { return Before(a, b); };
    order_.insert(std::upper_bound(order_.begin(), order_.end(), i, before), i);
    if (search == nullptr || search->Finds(keys_[i])) {
        const auto place = std::upper_bound(shown_.begin(), shown_.end(), i, before);
        const int row = static_cast<int>(place - shown_.begin());
        // The view must be told before shown_ changes, with the row the person will have. order_
        // needs no such notice, as the view knows shown_ alone.
        beginInsertRows({}, row, row);
        shown_.insert(place, i);
        endInsertRows();
    }
}

void PeopleModel::Take(std::int64_t id) {
    const auto at = std::find(ids_.begin(), ids_.end(), id);
    if (at == ids_.end()) {
        return;
    }
    AwaitKeys();
    inBookOrder_ = false;
    const std::size_t i = static_cast<std::size_t>(at - ids_.begin());
    Unplace(i);
    // The last person takes the place of the one taken out.
    const std::size_t last = people_.size() - 1;
    if (i != last) {
        people_[i] = std::move(people_[last]);
        keys_[i] = std::move(keys_[last]);
        ids_[i] = ids_[last];
        lifePaths_[i] = lifePaths_[last];
        // With five people and i = 1, person 4 moves into slot 1, and the 4 in each list becomes
        // 1. Unplace has taken the old 1 out, so no index stands twice, and the order holds
        // because the person is the same.
        std::replace(order_.begin(), order_.end(), last, i);
        std::replace(shown_.begin(), shown_.end(), last, i);
    }
    people_.pop_back();
    keys_.pop_back();
    ids_.pop_back();
    lifePaths_.pop_back();
}

void PeopleModel::Unplace(std::size_t i) {
    order_.erase(std::find(order_.begin(), order_.end(), i));
    if (const auto shown = std::find(shown_.begin(), shown_.end(), i); shown != shown_.end()) {
        const int row = static_cast<int>(shown - shown_.begin());
        beginRemoveRows({}, row, row);
        shown_.erase(shown);
        endRemoveRows();
    }
}

void PeopleModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= Columns) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Fetched after the signal, since views may store persistent indexes in answer to it.
    const QModelIndexList before = persistentIndexList();
    column_ = column;
    direction_ = order;
    // The rows shown stay those shown: only their order changes.
    std::vector<int> newRow(people_.size(), -1);
    for (const std::size_t i : shown_) {
        // For now 0 just marks a person as shown; the real row is filled in once the new order is
        // known.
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
        // From the old row to the person, and from the person to the new row. If rows 0 and 1
        // showed persons 0 and 2 and the new order is 2, 1, 0, person 0 goes from row 0 to row 1,
        // and selections move along.
        after << index(newRow[oldShown[static_cast<std::size_t>(old.row())]], old.column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

const book::Person& PeopleModel::PersonAt(int row) const {
    // A row out of range, negative ones included, throws std::out_of_range. The reference holds
    // until the people change.
    return people_.at(shown_.at(static_cast<std::size_t>(row)));
}

int PeopleModel::RowOf(std::int64_t id) const {
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        if (ids_[shown_[row]] == id) {
            return static_cast<int>(row);
        }
    }
    // Also the answer for someone who is in the book but hidden by the search.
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
            return FromEngine(book::DateText(person.entry.born));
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
