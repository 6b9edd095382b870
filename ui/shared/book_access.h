// Orvane: the program's one way to the book of people, which every window that shows or changes
// the book goes through.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "orvane/book/book.h"
#include "shared/surroundings.h"

namespace orvane::ui {

// What a change through BookAccess touched: the people of `ids` (kept, edited, taken out or put
// back), or, for an import or when another program changed the book meanwhile, anyone.
struct BookChange {
    std::vector<std::int64_t> ids;
    bool everyone = false;
};

// Holds the one book::Book of the program, opened when first needed: reading never makes the
// file (a book that is not there yet reads as empty), the first change does. Every change made
// through it is followed by changed(), which tells whom it touched, so that each window showing
// the book can follow without reading everyone again; the book's ChangedSinceLastCheck then takes
// it as seen.
//
// A book that cannot be opened (not a book, of a newer Orvane, unreadable) is not held: each
// command that needs it tries again and answers why it cannot, which the window reports
// (Report), so the windows go on without it.
class BookAccess : public QObject {
    Q_OBJECT
public:
    BookAccess(BookPlace place, ErrorReporter reportError, QObject* parent);
    ~BookAccess() override;

    // The book for reading, opened when it is not yet; the error when it cannot be.
    Result<book::Book*, book::BookError> Read();
    // The same without a second try: nothing, and no error, once opening it failed. For what a
    // window looks up unasked as the user types.
    book::Book* ReadQuietly();

    Result<book::Kept, book::BookError> Keep(const book::Entry& entry, book::KeepChanges changes);
    Result<book::Person, book::BookError> Update(std::int64_t id, const book::Entry& entry);
    Result<std::vector<book::Person>, book::BookError> Remove(std::span<const std::int64_t> ids);
    Result<std::monostate, book::BookError> Restore(std::span<const book::Person> people);
    Result<book::ImportCounts, book::BookError> Import(std::span<const book::ImportRow> rows);

    // Tells the user why the book could not do what was asked.
    void Report(const book::BookError& error) const;

signals:
    // Something in the book was changed through this access.
    void changed(const orvane::ui::BookChange& change);

private:
    // `create`: a book that is not there is made now, for a change.
    Result<book::Book*, book::BookError> Open(bool create);
    // Runs the change `change` on the book, made when it is not there yet, and tells of it when
    // it is done, as `touched` gives it from what the change answered.
    template <class F, class G>
    auto Change(F change, G touched) -> decltype(change(std::declval<book::Book&>()));

    BookPlace place_;
    ErrorReporter reportError_;
    std::optional<book::Book> book_;
    bool failed_ = false;  // the last try to open the book failed
};

}  // namespace orvane::ui
