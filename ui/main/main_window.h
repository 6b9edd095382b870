// Orvane: the main window.
#pragma once

#include <QPrinter>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "orvane/core_numbers.h"
#include "orvane/letter_table.h"
#include "orvane/name_reduction.h"
#include "shared/birthdate_example.h"
#include "shared/error_report.h"

class QButtonGroup;
class QLineEdit;
class QMenu;

namespace Ui {
class TfMain;
}

namespace orvane::ui {

class LetterTableModel;
class ProfileWindow;

// Asks the user for the file to save to, offering `lastName` first; nothing when cancelled.
using SaveFileChooser =
    std::function<std::optional<QString>(QWidget* parent, const QString& lastName)>;

// The real chooser: a save-file dialog with no filter and no default suffix that asks no
// question about replacing a file.
std::optional<QString> RunSaveDialog(QWidget* parent, const QString& lastName);

// Asks the user for the PDF file to keep a profile in, offering `suggested` (a whole path) first;
// nothing when cancelled.
using PdfFileChooser =
    std::function<std::optional<QString>(QWidget* parent, const QString& suggested)>;

// The real chooser (profile_dialogs.cpp): a save-file dialog for PDF files that adds the suffix
// the user leaves out and asks before replacing a file.
std::optional<QString> RunPdfDialog(QWidget* parent, const QString& suggested);

// Asks the user for the printer to print on, set up as the user chose; nothing when cancelled.
using PrinterChooser = std::function<std::unique_ptr<QPrinter>(QWidget* parent)>;

// The real chooser (profile_dialogs.cpp): the print dialog.
std::unique_ptr<QPrinter> RunPrintDialog(QWidget* parent);

// What the main window takes from outside itself. The program uses the defaults; tests pass
// their own date and locale, and stand-ins for the dialogs.
struct Surroundings {
    Today today = SystemToday();
    SaveFileChooser chooseSaveFile = RunSaveDialog;
    PdfFileChooser choosePdfFile = RunPdfDialog;
    PrinterChooser choosePrinter = RunPrintDialog;
    ErrorReporter reportError = ShowErrorBox;
};

}  // namespace orvane::ui

class TfMain : public QWidget {
    Q_OBJECT
public:
    // Lays the window out and runs its start-up sequence.
    explicit TfMain(orvane::ui::Surroundings surroundings = {}, QWidget* parent = nullptr);
    ~TfMain() override;

signals:
    // "About Orvane" was chosen; the program shows its About window.
    void aboutRequested();

private:
    // The start-up sequence: the grid's letters, the first system's values and the
    // placeholder's name results, the help text, and today's birthdate.
    void FormCreate();

    // The name page.
    void RGSystemClick();
    void EditNameChange();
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
    // The date that the birthdate field's digits stand for, when the user typed them and they
    // can be read as one date only.
    std::optional<orvane::Date> TypedBirthdate() const;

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
    // Gives the profile window, when there is one, the name and the letter system.
    void UpdateProfile();

    std::unique_ptr<Ui::TfMain> ui;
    orvane::ui::Surroundings surroundings_;
    orvane::LetterTable table_;
    orvane::ui::LetterTableModel* tableModel_ = nullptr;
    QButtonGroup* systems_ = nullptr;  // RGSystem's items; an item's id is its letter system
    QMenu* PopupMenu1 = nullptr;
    QString saveFileName_;  // the last name accepted in the save dialog, offered again
    orvane::NameResults nameResults_;
    bool nameFieldEntered_ = false;
    orvane::ui::ProfileWindow* profile_ = nullptr;  // made when first asked for
    bool birthdateEdited_ = false;  // by the user; today's date put there at start-up is not
};
