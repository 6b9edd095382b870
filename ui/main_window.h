// Orvane: the main window.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "orvane/letter_table.h"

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
    explicit TfMain(QWidget* parent = nullptr);
    ~TfMain() override;

    // What "About Orvane" shows; the program start-up sets it once both windows exist.
    void SetAboutHandler(std::function<void()> showAbout);

    const orvane::LetterTable& LetterValues() const { return table_; }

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

    std::unique_ptr<Ui::TfMain> ui;
    orvane::LetterTable table_;
    orvane::ui::LetterTableModel* tableModel_ = nullptr;
    std::function<void()> showAbout_;
};
