/*
 * Shows the people of the book in a searchable table and opens, edits, deletes, restores, imports
 * and exports them. The commands change the book through BookAccess and leave the table's contents
 * alone; its changed signal brings them up to date, by a full Reload or by following single ids.
 * While the window is hidden, changes are just noted, and Present catches up. A reload lends the
 * transliterator to a task that makes the search keys, and the model's AwaitKeys brings both back,
 * so it has to be called before transliterator_ is used.
 */
#include "people/people_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <algorithm>
#include <future>
#include <span>
#include <string>
#include <utility>

#include "orvane/book/exchange.h"
#include "people/people_files.h"
#include "people/people_model.h"
#include "people/person_dialog.h"
#include "shared/book_access.h"
#include "shared/engine_text.h"
#include "shared/placement.h"
#include "shared/save_file.h"
#include "ui_people_window.h"

namespace orvane::ui {

namespace {

const QString EmptyBookText = QStringLiteral(
    "No one is in the book yet. Type a name in the main window, open Numerology Profile... and "
    "press Keep.");

// "ANN LEE" for one person, "3 people" for more.
QString Whom(const std::vector<book::Person>& people) {
    return people.size() == 1 ? FromEngine(people.front().entry.name)
                              : QStringLiteral("%1 people").arg(people.size());
}

}  // namespace

PeopleWindow::PeopleWindow(const Surroundings& surroundings, BookAccess& book, QWidget* owner)
    : QWidget(owner),
      ui(std::make_unique<Ui::PeopleWindow>()),
      surroundings_(surroundings),
      book_(book) {
    ui->setupUi(this);
    // A dialog to Qt, so that the window manager keeps it with its owner, yet modeless.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Qt leaves this window out when it looks for the last window closed, so an open People window
    // does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);  // names are shown as typed, never as markup
    }
    ui->RefusedView->hide();

    model_ = new PeopleModel(this);
    QTableView* view = ui->PeopleView;
    view->setModel(model_);
    // Sorting the still empty model costs nothing, and the model keeps the column and direction
    // through later calls of SetPeople.
    view->sortByColumn(PeopleModel::NameColumn, Qt::AscendingOrder);
    // Rows of one height, and columns as wide as their widest possible text: the view measures
    // no row's text, whatever the number of people.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(PeopleModel::NameColumn, QHeaderView::Stretch);
    const QFontMetrics metrics = view->fontMetrics();
    // With an average character 7 pixels wide this is 28 for a cell, and a caption gets twice
    // that, 56.
    const int padding = metrics.averageCharWidth() * 4;
    const auto fit = [&](int column, const QString& widest) {
        const QString caption =
            model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // The header's own text and its sort arrow.
        const int captionWidth = header->fontMetrics().horizontalAdvance(caption) + padding * 2;
        view->setColumnWidth(column,
                             std::max(metrics.horizontalAdvance(widest) + padding, captionWidth));
    };
    fit(PeopleModel::InUseColumn, QStringLiteral("MMMMMMMM"));
    fit(PeopleModel::BornColumn, QStringLiteral("0000-00-00"));
    fit(PeopleModel::LifePathColumn, QStringLiteral("00"));
    fit(PeopleModel::ChangedColumn, QStringLiteral("0000-00-00 00:00"));
    ui->EmptyLabel->setText(EmptyBookText);

    connect(ui->SearchEdit, &QLineEdit::textChanged, this, &PeopleWindow::Search);
    // Search makes the first person found the current one, so typing part of a name and pressing
    // Return opens them.
    connect(ui->SearchEdit, &QLineEdit::returnPressed, this, &PeopleWindow::OpenClick);
    // Return or a double click on a row.
    connect(view, &QAbstractItemView::activated, this, &PeopleWindow::OpenClick);
    // Current depends on both the current row and the selection, and either can change without the
    // other, so both signals update the buttons.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PeopleWindow::ShowCommands);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PeopleWindow::ShowCommands);
    connect(ui->OpenButton, &QPushButton::clicked, this, &PeopleWindow::OpenClick);
    connect(ui->CompareButton, &QPushButton::clicked, this, &PeopleWindow::CompareClick);
    connect(ui->EditButton, &QPushButton::clicked, this, &PeopleWindow::EditClick);
    connect(ui->DeleteButton, &QPushButton::clicked, this, &PeopleWindow::DeleteClick);
    connect(ui->UndoButton, &QPushButton::clicked, this, &PeopleWindow::UndoClick);
    connect(ui->ImportButton, &QPushButton::clicked, this, &PeopleWindow::ImportClick);
    connect(ui->ExportButton, &QPushButton::clicked, this, &PeopleWindow::ExportClick);
    connect(ui->CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(&book_, &BookAccess::changed, this, &PeopleWindow::BookChanged);
    MakeCommands();
    ShowCommands();
}

PeopleWindow::~PeopleWindow() = default;

void PeopleWindow::MakeCommands() {
    // Delete in the table alone: in the search field it deletes a character.
    auto* remove = new QAction(QStringLiteral("Delete"), ui->PeopleView);
    remove->setObjectName(QStringLiteral("DeleteAction"));
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    ui->PeopleView->addAction(remove);
    connect(remove, &QAction::triggered, this, &PeopleWindow::DeleteClick);

    // No shortcut context is set here, so Qt's default applies and the key works throughout the
    // window, not just in the table.
    auto* undo = new QAction(QStringLiteral("Undo"), this);
    undo->setObjectName(QStringLiteral("UndoAction"));
    undo->setShortcut(QKeySequence::Undo);
    addAction(undo);
    connect(undo, &QAction::triggered, this, &PeopleWindow::UndoClick);

    auto* find = new QAction(QStringLiteral("Search"), this);
    find->setObjectName(QStringLiteral("FindAction"));
    find->setShortcut(QKeySequence::Find);
    addAction(find);
    connect(find, &QAction::triggered, this, [this] {
        ui->SearchEdit->setFocus(Qt::ShortcutFocusReason);
        ui->SearchEdit->selectAll();
    });
}

void PeopleWindow::Present() {
    // A reload reads everyone, so it takes the place of following single ids.
    if (outOfDate_) {
        Reload();
    } else if (!changedIds_.empty()) {
        // The list is emptied before it is followed, so an id is not followed again at the next
        // change.
        Follow(std::exchange(changedIds_, {}));
    }
    PresentBesideOwner(this, placed_);
    // Focus that is already in this window stays where the user left it when the window is
    // presented again.
    if (QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != this) {
        ui->SearchEdit->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool PeopleWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !outOfDate_) {
        // Another program (orvane-cli, a second window) may have changed the book meanwhile.
        if (book::Book* book = book_.ReadQuietly()) {
            const auto changed = book->ChangedSinceLastCheck();
            // A check that fails reloads too, so that the reason is shown if the book cannot be
            // read.
            if (!changed || changed.value()) {
                Reload();
            }
        }
    }
    return QWidget::event(event);
}

void PeopleWindow::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape as a QDialog does.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PeopleWindow::BookChanged(const BookChange& change) {
    // Once everything has to be read again, single ids add nothing and are dropped until Reload
    // clears the flag.
    if (change.everyone || outOfDate_) {
        outOfDate_ = true;
        changedIds_.clear();
    } else {
        // An id may be noted twice. That does no harm, as Put replaces the person it finds and
        // Take ignores one already gone.
        changedIds_.insert(changedIds_.end(), change.ids.begin(), change.ids.end());
    }
    if (!isVisible()) {
        return;
    }
    if (outOfDate_) {
        Reload();
    } else {
        Follow(std::exchange(changedIds_, {}));
    }
}

void PeopleWindow::KeepingSelection(const std::function<void()>& change) {
    // The id and the row are copied before the change, because the change may move or destroy the
    // person that the pointer refers to.
    const book::Person* current = Current();
    const bool hadCurrent = current != nullptr;
    const std::int64_t currentId = hadCurrent ? current->id : 0;
    const int currentRow = ui->PeopleView->currentIndex().row();
    change();
    if (hadCurrent && model_->RowOf(currentId) >= 0) {
        SelectPerson(currentId);
    } else if (model_->rowCount() > 0) {
        // The row after one deleted, or the first.
        const int row = std::clamp(currentRow, 0, model_->rowCount() - 1);
        // With the last of five rows deleted, row 4 is clamped to 3, the new last one. Without a
        // current row, -1 becomes 0.
        SelectPerson(model_->PersonAt(row).id);
    }
    ShowPeople();
}

void PeopleWindow::Reload() {
    model_->AwaitKeys();  // and with them the transliterator
    KeepingSelection([this] {
        // Cleared even when the reading below fails: the window then shows the reason, and Present
        // does not read again until another change is reported.
        outOfDate_ = false;
        changedIds_.clear();
        why_.clear();
        const auto book = book_.Read();
        if (!book) {
            why_ = FromEngine(book.error().message);
            book_.Report(book.error());
            // An empty table makes ShowPeople turn to the page that shows why_.
            model_->SetPeople({}, {}, nullptr);
            return;
        }
        // ICU makes its transliterator (some tens of milliseconds) while the book is read.
        std::future<Result<Transliterator, std::string>> made;
        // One lent by an earlier reload is back after AwaitKeys, so this makes one just as long as
        // none has been made successfully.
        if (!transliterator_) {
            // Without a launch policy std::async may put the work off until get; the result is the
            // same, only later.
            made = std::async([] { return Transliterator::Make(); });
        }
        // Checked first: a change made after it is seen at the next check.
        (void)book.value()->ChangedSinceLastCheck();
        auto all = book.value()->All();
        // Collected before the result of All is looked at, so a transliterator once made is kept
        // for the next reload even if the people cannot be read.
        if (made.valid()) {
            if (auto transliterator = made.get()) {
                transliterator_.emplace(std::move(transliterator).value());
            } else {
                why_ = QStringLiteral("The names cannot be searched: %1")
                           .arg(FromEngine(transliterator.error()));
                surroundings_.reportError(ErrorReportText(why_));
            }
        }
        if (why_.isEmpty() && !all) {
            why_ = FromEngine(all.error().message);
            book_.Report(all.error());
        }
        if (!why_.isEmpty()) {
            model_->SetPeople({}, {}, nullptr);
            return;
        }
        // Made here for the first load, and after that by Search whenever the text changes. It
        // needs the transliterator, so it has to come before that is moved into the task.
        if (!search_) {
            search_.emplace(ForEngine(ui->SearchEdit->text()), *transliterator_);
        }
        std::vector<book::Person> people = std::move(all).value();
        // What the search compares of them on a thread of its own, while the table shows them:
        // 100,000 people take some 30 ms, and the first name in some scripts (Han) takes ICU a
        // tenth of a second more to load its rules. It reads the people where the model keeps
        // them, which leaves them as they are until it has the keys.
        spelling_ = std::async([read = std::span<const book::Person>(people),
                                transliterator = std::move(*transliterator_)]() mutable {
            std::vector<book::SearchKeys> keys;
            keys.reserve(read.size());
            for (const book::Person& person : read) {
                keys.push_back(book::KeysOf(person.entry, transliterator));
            }
            // The transliterator travels with the task and comes back with the keys, so two
            // threads never use it at the same time.
            return Spelt{std::move(transliterator), std::move(keys)};
        });
        // After the move the optional still holds an emptied object. Resetting it shows that the
        // transliterator is lent, until the function below puts it back.
        transliterator_.reset();
        // The model may call the function within SetPeople, when a search or a sort by another
        // column needs the keys at once, so spelling_ has to be set by now. Moving the vector
        // keeps its buffer, and with it the span that the task reads.
        model_->SetPeople(
            std::move(people),
            [this] {
                // Waits for the task if it is still running. A future gives its result once, which
                // fits, as the model calls this function once.
                Spelt spelt = spelling_.get();
                transliterator_.emplace(std::move(spelt.transliterator));
                return std::move(spelt.keys);
            },
            &*search_);
    });
}

void PeopleWindow::Follow(const std::vector<std::int64_t>& ids) {
    model_->AwaitKeys();
    // Nothing is followed in a book that could not be read, or whose names cannot be searched.
    book::Book* book = why_.isEmpty() && search_ ? book_.ReadQuietly() : nullptr;
    bool failed = book == nullptr;
    if (!failed) {
        KeepingSelection([&] {
            for (const std::int64_t id : ids) {
                const auto found = book->Find(id);
                if (!found) {
                    // Some ids may have been followed already; the reload below reads everyone
                    // again, so the half-done state does not last. It runs after KeepingSelection
                    // has returned, because it keeps the selection itself.
                    failed = true;
                    return;
                }
                if (const std::optional<book::Person>& person = found.value()) {
                    model_->Put(*person, book::KeysOf(person->entry, *transliterator_), &*search_);
                } else {
                    // The book has no one with this id any more, so they leave the table.
                    model_->Take(id);
                }
            }
        });
    }
    if (failed) {
        Reload();  // which says why
    }
}

void PeopleWindow::Search() {
    model_->AwaitKeys();
    if (!transliterator_) {
        return;  // nothing read yet, or nothing to search
    }
    search_.emplace(ForEngine(ui->SearchEdit->text()), *transliterator_);
    model_->Filter(&*search_);
    // Filter resets the model and the selection goes with it, so the first person found is
    // selected anew.
    if (model_->rowCount() > 0) {
        SelectPerson(model_->PersonAt(0).id);
    }
    ShowPeople();
}

void PeopleWindow::ShowPeople() {
    const std::size_t everyone = model_->Everyone();
    const bool empty = everyone == 0;
    ui->EmptyLabel->setText(!why_.isEmpty() ? why_ : EmptyBookText);
    // Decided by everyone in the book, not by the rows shown: a search that finds no one keeps the
    // table, with a count such as "0 of 12 people".
    ui->PeoplePages->setCurrentWidget(empty ? ui->EmptyPage : ui->TablePage);
    const auto shown = static_cast<std::size_t>(model_->rowCount());
    QString count;
    if (!empty) {
        const QString people = everyone == 1 ? QStringLiteral("person") : QStringLiteral("people");
        count = shown == everyone
                    ? QStringLiteral("%1 %2").arg(everyone).arg(people)
                    : QStringLiteral("%1 of %2 %3").arg(shown).arg(everyone).arg(people);
    }
    ui->CountLabel->setText(count);
    // A model reset clears the selection without a signal, so the buttons have to be set here too.
    ShowCommands();
}

void PeopleWindow::ShowCommands() {
    const bool one = Current() != nullptr;
    for (QPushButton* button : {ui->OpenButton, ui->CompareButton, ui->EditButton}) {
        button->setEnabled(one);
    }
    // Deleting works on every row selected, while the three commands above take the current person
    // alone.
    ui->DeleteButton->setEnabled(!SelectedIds().empty());
    ui->UndoButton->setEnabled(!deleted_.empty());
}

const book::Person* PeopleWindow::Current() const {
    const QModelIndex current = ui->PeopleView->currentIndex();
    // The current row can be one that is no longer selected, after a Ctrl+click for instance. The
    // commands must not act on a person who is not highlighted.
    if (!current.isValid() || !ui->PeopleView->selectionModel()->isRowSelected(current.row())) {
        return nullptr;
    }
    return &model_->PersonAt(current.row());
}

std::vector<std::int64_t> PeopleWindow::SelectedIds() const {
    std::vector<std::int64_t> ids;
    for (const QModelIndex& row : ui->PeopleView->selectionModel()->selectedRows()) {
        ids.push_back(model_->PersonAt(row.row()).id);
    }
    return ids;
}

void PeopleWindow::SelectPerson(std::int64_t id) {
    const int row = model_->RowOf(id);
    // Someone the search hides has no row, and the selection then stays as it is.
    if (row < 0) {
        return;
    }
    const QModelIndex index = model_->index(row, PeopleModel::NameColumn);
    // Sets the current row and selects it whole in one step; Current needs both, and selectedRows
    // counts only rows selected in full.
    ui->PeopleView->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->PeopleView->scrollTo(index);
}

void PeopleWindow::OpenClick() {
    if (const book::Person* person = Current()) {
        emit openRequested(FromEngine(person->entry.name), person->entry.born);
    }
}

void PeopleWindow::CompareClick() {
    if (const book::Person* person = Current()) {
        emit compareRequested(FromEngine(person->entry.name), person->entry.born);
    }
}

void PeopleWindow::EditClick() {
    const book::Person* person = Current();
    if (person == nullptr) {
        return;
    }
    // The id is captured instead of the pointer, since the table may be reloaded while the dialog
    // is open and the pointer would then dangle.
    const std::int64_t id = person->id;
    auto* dialog = new PersonDialog(
        person->entry,
        [this, id](const book::Entry& entry) -> std::optional<QString> {
            const auto updated = book_.Update(id, entry);
            if (!updated) {
                // The text goes back to the dialog; an empty optional tells it that the change was
                // kept.
                return FromEngine(updated.error().message);
            }
            return std::nullopt;
        },
        surroundings_.today.date, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once, so the dialog has to delete itself when it closes.
    dialog->open();
}

void PeopleWindow::DeleteClick() {
    const std::vector<std::int64_t> ids = SelectedIds();
    if (ids.empty()) {
        return;
    }
    const auto removed = book_.Remove(ids);
    if (!removed) {
        book_.Report(removed.error());
        return;
    }
    // The people are kept whole, not just their ids, because Undo has to put back everything about
    // them. Each deletion is one entry, however many people it took, and the newest is undone
    // first.
    deleted_.push_back(removed.value());
    Say(QStringLiteral("Deleted %1. Undo (Ctrl+Z) puts them back.").arg(Whom(removed.value())));
    // The entry just added makes Undo possible, and no signal of the table announces that.
    ShowCommands();
}

void PeopleWindow::UndoClick() {
    if (deleted_.empty()) {
        return;
    }
    // A copy, because the entry is removed from deleted_ below while the people are still needed
    // for the selection and the message.
    const std::vector<book::Person> people = deleted_.back();
    const auto restored = book_.Restore(people);
    if (!restored) {
        // After other errors the deletion stays on the stack, so Undo can be tried again.
        book_.Report(restored.error());
        // Someone kept again in the meantime: the deletion can no longer be undone.
        if (restored.error().kind == book::BookError::Kind::AlreadyKept) {
            deleted_.pop_back();
            ShowCommands();
        }
        return;
    }
    deleted_.pop_back();
    SelectPerson(people.front().id);
    Say(QStringLiteral("Put back %1.").arg(Whom(people)));
    ShowCommands();
}

void PeopleWindow::ImportClick() {
    const std::optional<QString> chosen = surroundings_.chooseImportFile(this);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    const auto bytes = ReadWholeFile(*chosen);
    if (!bytes) {
        surroundings_.reportError(bytes.error());
        return;
    }
    const QByteArray& content = bytes.value();
    const auto read = book::ReadPeopleFile(
        std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    if (!read) {
        surroundings_.reportError(
            ErrorReportText(QStringLiteral("%1 is not a file of people: %2")
                                .arg(QFileInfo(*chosen).fileName(), FromEngine(read.error()))));
        return;
    }
    const auto counts = book_.Import(read.value().rows);
    if (!counts) {
        book_.Report(counts.error());
        return;
    }
    // Refused rows do not stop an import: the readable ones are in the book by now, and the
    // refused are listed with their line numbers.
    const auto& refused = read.value().refused;
    // Say hides the list of refused rows, so it has to come before the list is filled and shown.
    Say(ImportSummary(*chosen, counts.value(), refused.size()));
    ui->RefusedView->setPlainText(RefusedText(refused));
    ui->RefusedView->setVisible(!refused.empty());
}

void PeopleWindow::ExportClick() {
    // Tried before the user is asked for a file, so no one picks a name for an export that cannot
    // be read.
    const auto book = book_.Read();
    if (!book) {
        book_.Report(book.error());
        return;
    }
    const QString suggested =
        QDir(SaveFolder(exportFolder_)).filePath(QStringLiteral("people.csv"));
    const std::optional<QString> chosen = surroundings_.chooseExportFile(this, suggested);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    // Remembered as soon as a file is chosen, so the next export starts in this folder even if
    // this one fails.
    exportFolder_ = QFileInfo(*chosen).absolutePath();
    // Read after the dialog, so the export has the book as it is now. It takes everyone, whatever
    // the search shows.
    const auto people = book.value()->All();
    if (!people) {
        book_.Report(people.error());
        return;
    }
    const std::string text = book::WritePeople(people.value(), ExportFormat(*chosen));
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (const auto error = SaveFileReplacing(*chosen, bytes, true)) {
        surroundings_.reportError(ErrorReportText(*error));
        return;
    }
    Say(QStringLiteral("Exported %1 to %2.")
            .arg(people.value().size() == 1
                     ? QStringLiteral("1 person")
                     : QStringLiteral("%1 people").arg(people.value().size()),
                 QFileInfo(*chosen).fileName()));
}

void PeopleWindow::Say(const QString& status) {
    ui->StatusLabel->setText(status);
    // The refused rows belong to the import before, and would seem to belong to the new message.
    ui->RefusedView->hide();
}

}  // namespace orvane::ui
