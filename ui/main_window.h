// Orvane: the main window.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "birthdate_example.h"
#include "orvane/letter_table.h"
#include "orvane/name_reduction.h"

class QMenu;

namespace Ui {
class TfMain;
}

namespace orvane::ui {

class LetterTableModel;

// Asks the user for the file to save to, offering `lastName` first; nothing when cancelled.
using SaveFileChooser =
    std::function<std::optional<QString>(QWidget* parent, const QString& lastName)>;

// The real chooser: a save-file dialog with no filter and no default suffix that asks no
// question about replacing a file.
std::optional<QString> RunSaveDialog(QWidget* parent, const QString& lastName);

// The save dialog of the main window: one for the whole run, it remembers the last name that
// was accepted and offers it again.
struct SaveDialog {
    QString fileName;
    SaveFileChooser choose = RunSaveDialog;

    // True when the user accepted a name, which is then in fileName.
    bool Execute(QWidget* parent);
};

}  // namespace orvane::ui

class TfMain : public QWidget {
    Q_OBJECT
public:
    // Lays the window out and runs its start-up sequence; the birthdate page's example comes
    // from `today`.
    explicit TfMain(QWidget* parent = nullptr, orvane::ui::Today today = orvane::ui::SystemToday());
    ~TfMain() override;

    // What "About Orvane" shows; the program start-up sets it once both windows exist.
    void SetAboutHandler(std::function<void()> showAbout);

    const orvane::LetterTable& LetterValues() const { return table_; }

    // The start-up sequence: the grid's letters, the Chaldean values and the placeholder's name
    // results, the key filters' character sets, the help text, and today's birthdate.
    void FormCreate(const orvane::ui::Today& today);

    // The name page.
    void RGSystemClick();
    void EditNameChange();
    void EditNameKeyPress(QChar& key);
    void EditEnter();
    void EditExit();
    void UseChaldean();
    void UsePythagorean();
    void CalculateFirstLevelNumbersForName();

    // The birthdate page.
    void Edit1KeyPress(QChar& key);
    void Edit1Change();
    void CalculateBirthdate();

    // Commands of PopupMenu1.
    void ViewInterpretation1Click();
    void SaveInterpretationClick();
    void Help1Click();
    void AboutOrvane1Click();
    // A click on one of the information panel's links; anything else is ignored.
    void LabelsClick(QObject* sender);

    orvane::ui::SaveDialog SaveDialog1;
    QMenu* PopupMenu1 = nullptr;

private:
    void PopUpCommands(const QPoint& globalPos);
    void ClearNameResults();
    void ShowRow(const QString& primary, const QString& secondary, const QString& final,
                 bool finalShown);
    void SetFieldColour(QWidget* field, const QColor& colour);

    std::unique_ptr<Ui::TfMain> ui;
    orvane::LetterTable table_;
    orvane::ui::LetterTableModel* tableModel_ = nullptr;
    std::function<void()> showAbout_;
    orvane::NameResults nameResults_;
    bool nameFieldEntered_ = false;
};
