// The real dialogs, which the tests replace (Surroundings).
#include "shared/surroundings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>

#include "shared/save_file.h"

namespace orvane::ui {

// Returns the chosen path, or nothing on cancel. An empty `lastName` means there is no earlier
// file to start from.
std::optional<QString> RunSaveDialog(QWidget* parent, const QString& lastName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (lastName.isEmpty()) {
        // Left to itself, Qt's dialog opens in the folder the program was started from.
        dialog.setDirectory(SaveFolder({}));
    } else {
        dialog.selectFile(lastName);
    }
    // The check for an empty list comes before constFirst(), which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> RunPdfDialog(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(parent, QStringLiteral("Save as PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    // Added only to a name without a suffix: "ada" becomes "ada.pdf", while "ada.txt" stays as
    // typed.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The path is split so that the dialog opens in its folder with just the file name filled in.
    // A bare name would resolve against the current directory.
    const QFileInfo file(suggested);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

namespace {

// The kinds of file of people that the dialogs offer.
const QString CsvFiles = QStringLiteral("CSV files (*.csv)");
// Serves both as the text the dialog lists and as the key compared with the filter the user picks,
// so both uses must share this one string.
const QString JsonFiles = QStringLiteral("JSON files (*.json)");

}  // namespace

std::optional<QString> RunImportDialog(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Import People"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The combined filter stands first and is the one in force at the start; the last lets the
    // user reach a file with any other suffix.
    dialog.setNameFilters({QStringLiteral("CSV and JSON files (*.csv *.json)"), CsvFiles, JsonFiles,
                           QStringLiteral("All files (*)")});
    dialog.setDirectory(SaveFolder({}));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> RunExportDialog(QWidget* parent, const QString& suggested) {
    QFileDialog dialog(parent, QStringLiteral("Export People"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({CsvFiles, JsonFiles});
    const QFileInfo file(suggested);
    // Only the part after the last dot counts, in either case: "people.old.JSON" starts as JSON,
    // "people" and "people.txt" as CSV.
    const bool json = file.suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0;
    dialog.selectNameFilter(json ? JsonFiles : CsvFiles);
    dialog.setDefaultSuffix(json ? QStringLiteral("json") : QStringLiteral("csv"));
    // Keeps the default suffix in step with the filter. Without it, switching from CSV to JSON and
    // typing "family" would still give "family.csv". The first suffix is set directly above, since
    // this signal reports the user's choices. The dialog is the connection's context too, so the
    // captured reference cannot outlive it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& kind) {
                         dialog.setDefaultSuffix(kind == JsonFiles ? QStringLiteral("json")
                                                                   : QStringLiteral("csv"));
                     });
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

// The dialog works on the printer through a plain pointer, so the printer is created first and
// outlives it. Accepting leaves the user's settings in that same object, whose ownership passes to
// the caller; cancelling destroys it and returns null.
std::unique_ptr<QPrinter> RunPrintDialog(QWidget* parent, const QPageSize& paper) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set before the dialog is built, so that it starts from this paper size.
    printer->setPageSize(paper);
    QPrintDialog dialog(printer.get(), parent);
    // The report is one page: no range to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    return printer;
}

}  // namespace orvane::ui
