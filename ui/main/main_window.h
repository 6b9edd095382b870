// Orvane: the main window.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "orvane/date.h"
#include "orvane/letter_table.h"
#include "orvane/name_reduction.h"
#include "shared/surroundings.h"

class QButtonGroup;
class QLineEdit;
class QMenu;

namespace Ui {
class TfMain;
}

namespace orvane::ui {
class LetterTableModel;
}  // namespace orvane::ui

class TfMain : public QWidget {
    Q_OBJECT
public:
    // Lays the window out and runs its start-up sequence.
    explicit TfMain(orvane::ui::Surroundings surroundings = {}, QWidget* parent = nullptr);
    ~TfMain() override;

    // What the window was handed, which the windows it opens are handed too.
    const orvane::ui::Surroundings& GivenSurroundings() const { return surroundings_; }
    // The name to read: the name field's text, empty while the field shows the placeholder.
    QString SubjectName() const;
    // The letter system chosen, a position in LetterSystems.
    std::size_t System() const;
    // The date that the birthdate field's digits stand for, when the user typed them and they
    // can be read as one date only.
    std::optional<orvane::Date> TypedBirthdate() const;
    // Puts `name` into the name field in place of its text, whole, as a paste is taken (an edit
    // that Undo in the field takes back).
    void TakeName(const QString& name);

signals:
    // "About Orvane" was chosen; the program shows its About window.
    void aboutRequested();
    // "Numerology Profile..." was chosen; the program shows the profile window.
    void profileRequested();
    // The name to read or the letter system changed (SubjectName, System).
    void subjectChanged(const QString& name, std::size_t system);
    // The user changed the birthdate field's digits, typed or pasted; `date` is TypedBirthdate.
    void birthdateEdited(const QString& digits, const std::optional<orvane::Date>& date);

private:
    // The start-up sequence: the grid's letters, the first system's values and the
    // placeholder's name results, the help text, and today's birthdate.
    void FormCreate();

    // The name page.
    void RGSystemClick();
    void EditNameChange();
    // The name key filter, the one every name field uses (FilterNameKey).
    void EditNameKeyPress(QChar& key);
    void EditEnter();
    void EditExit();
    void CalculateFirstLevelNumbersForName();

    // The birthdate page.
    // `text` is the field's text as it is before `key` takes effect.
    void Edit1KeyPress(const QString& text, QChar& key);
    void Edit1Change();
    void CalculateBirthdate();
    // A change the user made to the birthdate field, typed or pasted.
    void Edit1Edited();

    // Commands of PopupMenu1.
    void ViewInterpretation1Click();
    void SaveInterpretationClick();
    void Help1Click();
    void AboutOrvane1Click();
    void NumerologyProfile1Click();
    // A click on one of the information panel's links.
    void LabelsClick(QObject* sender);

    void ReportError(const QString& message);
    // The result fields, in the order of NameResultFields.
    std::array<QLineEdit*, orvane::NameResultFields.size()> NameResultEdits() const;
    void ClearNameResults();
    void ShowRow(const QString& primary, const QString& secondary, const QString& final,
                 bool finalShown);
    // Tells the windows that follow this one the name and the letter system.
    void SubjectChange();

    std::unique_ptr<Ui::TfMain> ui;
    orvane::ui::Surroundings surroundings_;
    orvane::LetterTable table_;
    orvane::ui::LetterTableModel* tableModel_ = nullptr;
    QButtonGroup* systems_ = nullptr;  // RGSystem's items; an item's id is its letter system
    QMenu* PopupMenu1 = nullptr;
    QString saveFileName_;  // the last name accepted in the save dialog, offered again
    orvane::NameResults nameResults_;
    bool nameFieldEntered_ = false;
    bool birthdateEdited_ = false;  // by the user; today's date put there at start-up is not
};
