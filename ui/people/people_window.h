// Orvane: the People window: everyone in the book of people, found as one types, read into the
// other windows, edited, deleted (and put back), imported from and exported to files.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "orvane/book/person.h"
#include "orvane/book/search.h"
#include "orvane/date.h"
#include "orvane/transliteration.h"
#include "shared/surroundings.h"

namespace Ui {
class PeopleWindow;
}

namespace orvane::ui {

class BookAccess;
struct BookChange;
class PeopleModel;

// A window of its own that belongs to `owner`, and modeless; closing it only hides it. It follows
// every change made to the book through `book`, and reads the book again when it is activated
// after another program changed it.
class PeopleWindow : public QWidget {
    Q_OBJECT
public:
    PeopleWindow(const Surroundings& surroundings, BookAccess& book, QWidget* owner);
    ~PeopleWindow() override;

    // Shows the window up to date, or brings it to the front when it shows already.
    void Present();

signals:
    // Open: the person's name goes into the main window, their date into the profile window.
    void openRequested(const QString& name, const std::optional<Date>& born);
    // Compare: the person is set beside the one the profile window reads.
    void compareRequested(const QString& name, const std::optional<Date>& born);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MakeCommands();
    // Reads everyone from the book again, keeping the person selected where they still are.
    void Reload();
    // Reads again the people with the ids alone, each put in their place or taken out.
    void Follow(const std::vector<std::int64_t>& ids);
    // Runs `change` on the table, keeping the person selected where they still are, or else the
    // row they were in.
    void KeepingSelection(const std::function<void()>& change);
    // Follows a change made through the book's access: those it touched, or everyone when it
    // was an import or came after another program's. Another program's alone is seen when the
    // window is activated.
    void BookChanged(const BookChange& change);
    void Search();
    void ShowPeople();
    void ShowCommands();
    // The person of the current row, when one is selected.
    const book::Person* Current() const;
    std::vector<std::int64_t> SelectedIds() const;
    void SelectPerson(std::int64_t id);

    void OpenClick();
    void CompareClick();
    void EditClick();
    void DeleteClick();
    void UndoClick();
    void ImportClick();
    void ExportClick();
    void Say(const QString& status);

    // The transliterator and the search keys of everyone read, made by a thread of their own.
    struct Spelt {
        Transliterator transliterator;
        std::vector<book::SearchKeys> keys;
    };

    std::unique_ptr<Ui::PeopleWindow> ui;
    Surroundings surroundings_;
    BookAccess& book_;
    PeopleModel* model_ = nullptr;
    // Made when the book is first read: ICU takes some milliseconds to start. Away while the
    // keys of a reading are worked out with it, until the model takes them (AwaitKeys).
    std::optional<Transliterator> transliterator_;
    std::future<Spelt> spelling_;
    std::optional<book::Search> search_;
    // The people of each deletion, the last last, for Undo.
    std::vector<std::vector<book::Person>> deleted_;
    QString why_;                           // why the book cannot be read, when it cannot
    QString exportFolder_;                  // where the last export went, offered again
    bool outOfDate_ = true;                 // everyone is to be read again
    std::vector<std::int64_t> changedIds_;  // those to read again, changed while it was hidden
    bool placed_ = false;
};

}  // namespace orvane::ui
