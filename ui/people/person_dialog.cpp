/*
 * Fills a form from a book entry and reads it back as one when Save is pressed. The Ok button ends
 * in accept(), which asks Entry() for the fields, hands the result to the save_ callback and
 * closes the dialog only if both succeed. Either refusal puts its reason in the message label and
 * leaves the fields as they are, so the user can correct them and try again.
 */
#include "people/person_dialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <limits>

#include "shared/calendar_popup.h"
#include "shared/date_field.h"
#include "shared/engine_text.h"
#include "ui_person_dialog.h"

namespace orvane::ui {

PersonDialog::PersonDialog(const book::Entry& entry, Save save, const QDate& today, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::PersonDialog>()),
      save_(std::move(save)),
      today_(today) {
    ui->setupUi(this);
    ui->Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Save"));
    // A name is kept whole, however long.
    for (QLineEdit* field : {ui->NameEdit, ui->InUseEdit}) {
        field->setMaxLength(std::numeric_limits<int>::max());
    }
    ui->NameEdit->setText(FromEngine(entry.name));
    ui->InUseEdit->setText(FromEngine(entry.inUse));
    ui->DateEdit->setText(FromEngine(book::DateText(entry.born)));
    ui->DateEdit->setMinimumWidth(DateFieldWidth(ui->DateEdit));
    ui->NoteEdit->setPlainText(FromEngine(entry.note));
    ui->MessageLabel->setTextFormat(Qt::PlainText);
    ui->MessageLabel->hide();
    calendar_ = DateCalendar(this, ui->DateEdit, QStringLiteral("Birth date calendar"),
                             QStringLiteral("DateCalendar"));
    connect(ui->DateCalendarButton, &QToolButton::clicked, this, [this] {
        const std::optional<Date> date = DateIn(ui->DateEdit);
        calendar_->Open(ui->DateEdit, date ? ToQDate(*date) : today_);
    });
    connect(ui->Buttons, &QDialogButtonBox::accepted, this, &PersonDialog::accept);
    connect(ui->Buttons, &QDialogButtonBox::rejected, this, &PersonDialog::reject);
}

// Defined here, where Ui::PersonDialog is complete: the header only declares it, and unique_ptr
// must see the whole type to delete it.
PersonDialog::~PersonDialog() = default;

std::optional<book::Entry> PersonDialog::Entry() {
    book::Entry entry;
    entry.name = ForEngine(ui->NameEdit->text());
    // The tidied name serves only this test; the entry keeps the field's own text.
    if (book::TidyName(entry.name).empty()) {
        Say(QStringLiteral("Type the person's name."));
        ui->NameEdit->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    entry.inUse = ForEngine(ui->InUseEdit->text());
    const QString date = ui->DateEdit->text().trimmed();
    // An empty or blank field leaves born unset and is accepted; only text that does not read as a
    // date is refused.
    if (!date.isEmpty()) {
        entry.born = DateIn(ui->DateEdit);
        if (!entry.born) {
            Say(NotADateText(date));
            ui->DateEdit->setFocus(Qt::OtherFocusReason);
            return std::nullopt;
        }
    }
    entry.note = ForEngine(ui->NoteEdit->toPlainText());
    return entry;
}

void PersonDialog::accept() {
    const std::optional<book::Entry> entry = Entry();
    if (!entry) {
        return;
    }
    if (const std::optional<QString> why = save_(*entry)) {
        Say(*why);
        return;
    }
    // The base class's accept closes the dialog; an unqualified call would come back here and save
    // again.
    QDialog::accept();
}

void PersonDialog::Say(const QString& message) {
    ui->MessageLabel->setText(message);
    ui->MessageLabel->setVisible(!message.isEmpty());
}

}  // namespace orvane::ui
