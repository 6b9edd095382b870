#include "main_window.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QUrl>

#include "autosize.h"
#include "commands.h"
#include "error_report.h"
#include "fonts.h"
#include "letter_table_model.h"
#include "save_file.h"
#include "ui_main_window.h"

namespace orvane::ui {

std::optional<QString> RunSaveDialog(QWidget* parent, const QString& lastName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!lastName.isEmpty()) {
        dialog.selectFile(lastName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

bool SaveDialog::Execute(QWidget* parent) {
    const std::optional<QString> chosen = choose(parent, fileName);
    if (!chosen || chosen->isEmpty()) {
        return false;
    }
    fileName = *chosen;
    return true;
}

namespace {

// The command keys act throughout the window: an edit field that would take one of them for
// itself (a line edit claims Ctrl+A for selecting all) lets the window's command have it.
class CommandKeys : public QObject {
public:
    CommandKeys(QList<QAction*> actions, QObject* parent)
        : QObject(parent), actions_(std::move(actions)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
            for (const QAction* action : actions_) {
                if (action->shortcut() == keys) {
                    return true;  // left unaccepted, so the shortcut fires
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QAction*> actions_;
};

// The layout gives each page of the page control a client area of 529 x 341 pixels inside its
// 537 x 369 frame; the toolkit's style would leave a few pixels more, which the pages' own
// contents (the name page's panel, aligned to the whole page) would then grow into.
class PageControlStyle : public QProxyStyle {
public:
    static constexpr QSize PageSize{529, 341};

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_TabWidgetTabContents && rect.width() >= PageSize.width() &&
            rect.height() >= PageSize.height()) {
            rect = QRect(rect.left() + (rect.width() - PageSize.width()) / 2, rect.top(),
                         PageSize.width(), PageSize.height());
        }
        return rect;
    }
};

}  // namespace

}  // namespace orvane::ui

using namespace orvane::ui;

TfMain::TfMain(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TfMain>()) {
    InstallWindowFonts();
    ui->setupUi(this);
    UsePixelHeights(this);
    FitLabelsToText(this);

    // A fixed dialog-style frame: system menu and close button only, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(635, 516);
    move(147, 26);

    auto* pageStyle = new PageControlStyle;
    pageStyle->setParent(this);
    ui->PageControl1->setStyle(pageStyle);

    tableModel_ = new LetterTableModel(table_, this);
    ui->StringGrid1->setModel(tableModel_);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(ui->ViewInterpretation1);
    PopupMenu1->addAction(ui->SaveInterpretation);
    QAction* separator = PopupMenu1->addSeparator();
    separator->setObjectName(QStringLiteral("N1"));
    PopupMenu1->addAction(ui->Help1);
    PopupMenu1->addAction(ui->AboutOrvane1);
    const QList<QAction*> commands = {ui->ViewInterpretation1, ui->SaveInterpretation, ui->Help1,
                                      ui->AboutOrvane1};
    addActions(commands);  // the keys act wherever the focus is in the window
    auto* keys = new CommandKeys(commands, this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(keys);
    }

    connect(ui->ViewInterpretation1, &QAction::triggered, this, &TfMain::ViewInterpretation1Click);
    connect(ui->SaveInterpretation, &QAction::triggered, this, &TfMain::SaveInterpretationClick);
    connect(ui->Help1, &QAction::triggered, this, &TfMain::Help1Click);
    connect(ui->AboutOrvane1, &QAction::triggered, this, &TfMain::AboutOrvane1Click);
    for (LinkLabel* link : {ui->LabelLink1, ui->LabelLink2, ui->LabelLink3, ui->LabelLink4}) {
        connect(link, &LinkLabel::clicked, this, [this, link] { LabelsClick(link); });
    }

    // The command menu pops up over the text pane, and over every part of the window that has
    // no context menu of its own (the edit fields keep theirs).
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopUpCommands(mapToGlobal(pos)); });
    ui->MemoInterpretations->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->MemoInterpretations, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) {
                PopUpCommands(ui->MemoInterpretations->viewport()->mapToGlobal(pos));
            });
}

TfMain::~TfMain() = default;

void TfMain::SetAboutHandler(std::function<void()> showAbout) {
    showAbout_ = std::move(showAbout);
}

void TfMain::PopUpCommands(const QPoint& globalPos) {
    PopupMenu1->popup(globalPos);
}

void TfMain::ViewInterpretation1Click() {
    ui->MemoInterpretations->setPlainText(InterpretationPlaceholder);
}

void TfMain::Help1Click() {
    ui->MemoInterpretations->setPlainText(HelpText);
}

void TfMain::AboutOrvane1Click() {
    if (showAbout_) {
        showAbout_();
    }
}

void TfMain::SaveInterpretationClick() {
    if (!SaveDialog1.Execute(this)) {
        return;
    }
    // The pane holds its lines separated by CR LF; the file gets them so, then one CR LF.
    QString text = ui->MemoInterpretations->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    text += QStringLiteral("\r\n");
    if (const auto error = SaveFileReplacing(SaveDialog1.fileName, text.toUtf8())) {
        ReportError(error->message);
    }
}

void TfMain::LabelsClick(QObject* sender) {
    const QObject* const links[] = {ui->LabelLink1, ui->LabelLink2, ui->LabelLink3, ui->LabelLink4};
    for (std::size_t i = 0; i < std::size(links); ++i) {
        if (sender == links[i]) {
            // Whether a browser could be started is not reported.
            QDesktopServices::openUrl(QUrl(QString::fromLatin1(LinkAddresses[i])));
            return;
        }
    }
}
