// Orvane: what the windows take from outside themselves: today's date, the locales, where the
// book of people is, the dialogs that ask the user something and the error report. The program
// uses the defaults; tests pass their own date, locales and book, and stand-ins for the dialogs.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "orvane/book/book.h"
#include "shared/error_report.h"
#include "shared/today.h"

class QWidget;

namespace orvane::ui {

// Asks the user for the file to save to, offering `lastName` first; nothing when cancelled.
using SaveFileChooser =
    std::function<std::optional<QString>(QWidget* parent, const QString& lastName)>;

// The real chooser: a save-file dialog with no filter and no default suffix that asks no
// question about replacing a file; it opens where `lastName` is, or at first in the documents
// folder (SaveFolder).
std::optional<QString> RunSaveDialog(QWidget* parent, const QString& lastName);

// Asks the user for the PDF file to keep a profile in, offering `suggested` (a whole path) first;
// nothing when cancelled.
using PdfFileChooser =
    std::function<std::optional<QString>(QWidget* parent, const QString& suggested)>;

// The real chooser: a save-file dialog for PDF files that adds the suffix the user leaves out
// and asks before replacing a file.
std::optional<QString> RunPdfDialog(QWidget* parent, const QString& suggested);

// Asks the user for the printer to print on, offering `paper` first, set up as the user chose;
// nothing when cancelled.
using PrinterChooser =
    std::function<std::unique_ptr<QPrinter>(QWidget* parent, const QPageSize& paper)>;

// The real chooser: the print dialog.
std::unique_ptr<QPrinter> RunPrintDialog(QWidget* parent, const QPageSize& paper);

// Where the book of people is; nothing when the system gives it no place.
using BookPlace = std::function<std::optional<std::filesystem::path>()>;

// Asks the user for a file of people to import; nothing when cancelled.
using ImportFileChooser = std::function<std::optional<QString>(QWidget* parent)>;

// The real chooser: an open-file dialog for CSV and JSON files, in the documents folder at first.
std::optional<QString> RunImportDialog(QWidget* parent);

// Asks the user for the file to export the book to, offering `suggested` (a whole path) first;
// nothing when cancelled. The suffix tells the format: .json JSON, anything else CSV.
using ExportFileChooser =
    std::function<std::optional<QString>(QWidget* parent, const QString& suggested)>;

// The real chooser: a save-file dialog offering CSV and JSON files, that adds the suffix of the
// kind of file chosen where the user leaves it out and asks before replacing a file.
std::optional<QString> RunExportDialog(QWidget* parent, const QString& suggested);

struct Surroundings {
    Today today = SystemToday();
    // Whose country's paper a report is laid out for.
    QLocale paperLocale = QLocale::system();
    SaveFileChooser chooseSaveFile = RunSaveDialog;
    PdfFileChooser choosePdfFile = RunPdfDialog;
    PrinterChooser choosePrinter = RunPrintDialog;
    BookPlace bookPath = book::DefaultBookPath;
    ImportFileChooser chooseImportFile = RunImportDialog;
    ExportFileChooser chooseExportFile = RunExportDialog;
    ErrorReporter reportError = ShowErrorBox;
};

}  // namespace orvane::ui
