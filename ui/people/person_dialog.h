// Orvane: the dialog that edits a person of the book: both names, the birth date and the note.
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "orvane/book/person.h"

namespace Ui {
class PersonDialog;
}

namespace orvane::ui {

class CalendarPopup;

// Save saves what the fields hold; the dialog closes once `save` has kept it, and otherwise
// stays open saying why not (a name left empty, a text that is no date, the book's answer).
class PersonDialog : public QDialog {
public:
    // Answers why `entry` was not kept, or nothing when it was.
    using Save = std::function<std::optional<QString>(const book::Entry& entry)>;

    // `today` is the day the calendar opens on while the date field holds none.
    PersonDialog(const book::Entry& entry, Save save, const QDate& today, QWidget* parent);
    ~PersonDialog() override;

    void accept() override;

private:
    // What the fields hold, or why it cannot be kept.
    std::optional<book::Entry> Entry();
    void Say(const QString& message);

    std::unique_ptr<Ui::PersonDialog> ui;
    Save save_;
    QDate today_;
    CalendarPopup* calendar_ = nullptr;
};

}  // namespace orvane::ui
