#include "shared/book_access.h"

#include <utility>

#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

BookChange IdsOf(std::span<const book::Person> people) {
    BookChange change;
    for (const book::Person& person : people) {
        change.ids.push_back(person.id);
    }
    return change;
}

}  // namespace

BookAccess::BookAccess(BookPlace place, ErrorReporter reportError, QObject* parent)
    : QObject(parent), place_(std::move(place)), reportError_(std::move(reportError)) {}

BookAccess::~BookAccess() = default;

Result<book::Book*, book::BookError> BookAccess::Open(bool create) {
    if (book_) {
        return &*book_;
    }
    const std::optional<std::filesystem::path> path = place_();
    if (!path) {
        failed_ = true;
        return book::BookError{
            book::BookError::Kind::CannotOpen,
            "The book of people has no place on this system: neither XDG_DATA_HOME nor HOME "
            "names a folder."};
    }
    auto opened = book::Book::Open(*path, create);
    failed_ = !opened;
    if (!opened) {
        return opened.error();
    }
    book_.emplace(std::move(opened).value());
    return &*book_;
}

Result<book::Book*, book::BookError> BookAccess::Read() {
    return Open(false);
}

book::Book* BookAccess::ReadQuietly() {
    if (book_ || !failed_) {
        if (const auto book = Open(false)) {
            return book.value();
        }
    }
    return nullptr;
}

template <class F, class G>
auto BookAccess::Change(F change, G touched) -> decltype(change(std::declval<book::Book&>())) {
    const auto book = Open(true);
    if (!book) {
        return book.error();
    }
    auto done = change(*book.value());
    if (done) {
        BookChange told = touched(done.value());
        // This change is told here; another program's since the last look is not.
        const auto elsewhere = book.value()->ChangedElsewhereSinceLastCheck();
        told.everyone = told.everyone || !elsewhere || elsewhere.value();
        emit changed(told);
    }
    return done;
}

Result<book::Kept, book::BookError> BookAccess::Keep(const book::Entry& entry,
                                                     book::KeepChanges changes) {
    return Change([&](book::Book& book) { return book.Keep(entry, changes); },
                  [](const book::Kept& kept) { return BookChange{{kept.id}}; });
}

Result<book::Person, book::BookError> BookAccess::Update(std::int64_t id,
                                                         const book::Entry& entry) {
    return Change([&](book::Book& book) { return book.Update(id, entry); },
                  [id](const book::Person&) { return BookChange{{id}}; });
}

Result<std::vector<book::Person>, book::BookError> BookAccess::Remove(
    std::span<const std::int64_t> ids) {
    return Change([&](book::Book& book) { return book.Remove(ids); },
                  [](const std::vector<book::Person>& removed) { return IdsOf(removed); });
}

Result<std::monostate, book::BookError> BookAccess::Restore(std::span<const book::Person> people) {
    return Change([&](book::Book& book) { return book.Restore(people); },
                  [people](std::monostate) { return IdsOf(people); });
}

Result<book::ImportCounts, book::BookError> BookAccess::Import(
    std::span<const book::ImportRow> rows) {
    return Change([&](book::Book& book) { return book.Import(rows); },
                  [](const book::ImportCounts&) {
                      return BookChange{{}, true};
                  });
}

void BookAccess::Report(const book::BookError& error) const {
    reportError_(ErrorReportText(FromEngine(error.message)));
}

}  // namespace orvane::ui
