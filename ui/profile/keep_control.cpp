/*
 * Ties a button and a label to the book of people. Show stores the person and LookUp words the
 * label from the book, again whenever the book signals a change; a click keeps that same person
 * and words the label itself.
 */
#include "profile/keep_control.h"

#include <QLabel>
#include <QPushButton>

#include "orvane/book/person.h"
#include "shared/book_access.h"
#include "shared/button_key.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

const QString KeptText = QStringLiteral("Kept");
const QString InTheBookText = QStringLiteral("In the book");

}  // namespace

// The button is the parent, and so deletes this object along with itself.
KeepControl::KeepControl(BookAccess& book, QPushButton* keep, QLabel* status)
    : QObject(keep), book_(book), keep_(keep), status_(status) {
    connect(keep_, &QPushButton::clicked, this, &KeepControl::KeepClick);
    ClickAtOnceOnKey(keep_);
    // A change in the People window, say a deletion, shows here at once.
    connect(&book_, &BookAccess::changed, this, &KeepControl::LookUp);
    keep_->setEnabled(false);
}

void KeepControl::Show(const QString& name, const std::optional<Date>& born, bool dateOk) {
    // A blank label does not count as settled: the same person is then looked up again.
    if (name == name_ && born == born_ && dateOk == dateOk_ && !status_->text().isEmpty()) {
        return;  // "Kept" stays until the person shown changes
    }
    name_ = name;
    born_ = born;
    dateOk_ = dateOk;
    keep_->setEnabled(Keepable());
    LookUp();
}

bool KeepControl::Keepable() const {
    return dateOk_ && !book::TidyName(ForEngine(name_)).empty();
}

void KeepControl::LookUp() {
    QString text;
    if (Keepable()) {
        // No book, a failed search and a person not found all leave the label blank.
        if (book::Book* book = book_.ReadQuietly()) {
            const auto found =
                book->Find(book::KeyOf({std::string(ForEngine(name_)), {}, born_, {}}));
            if (found && found.value()) {
                text = InTheBookText;
            }
        }
    }
    status_->setText(text);
}

void KeepControl::KeepClick() {
    if (!Keepable()) {
        return;
    }
    const auto kept =
        book_.Keep({std::string(ForEngine(name_)), {}, born_, {}}, book::KeepChanges{false, false});
    if (!kept) {
        book_.Report(kept.error());
        return;
    }
    // Written after Keep returns, over whatever a LookUp during the call may have put there.
    status_->setText(KeptText);
}

}  // namespace orvane::ui
