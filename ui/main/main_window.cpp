#include "main/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QMenu>
#include <QRadioButton>
#include <QUrl>
#include <array>
#include <limits>

#include "main/autosize.h"
#include "main/birthdate_example.h"
#include "main/command_keys.h"
#include "main/commands.h"
#include "main/focus_watcher.h"
#include "main/letter_table_model.h"
#include "main/page_control_style.h"
#include "orvane/birthdate.h"
#include "orvane/letter_table.h"
#include "shared/engine_text.h"
#include "shared/fixed_colours.h"
#include "shared/fixed_frame.h"
#include "shared/fonts.h"
#include "shared/key_filter.h"
#include "shared/name_field.h"
#include "shared/products.h"
#include "shared/save_file.h"
#include "ui_main_window.h"

// The characters that the birthdate field takes from the keyboard, over the 256 single-byte
// codes. (The name field's are every name field's: UseNameFieldRules.)
namespace Main {
using CharSet = std::array<bool, 256>;

constexpr CharSet DigitChars = [] {
    CharSet set{};
    for (char c = '0'; c <= '9'; ++c) {
        set[static_cast<unsigned char>(c)] = true;
    }
    return set;
}();

bool Contains(const CharSet& set, QChar c) {
    return c.unicode() < set.size() && set[c.unicode()];
}
}  // namespace Main

namespace {

const QColor FocusColour(255, 255, 217);  // pale yellow
const QColor ExitColour(255, 255, 255);   // white

}  // namespace

using namespace orvane::ui;

TfMain::TfMain(Surroundings surroundings, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfMain>()), surroundings_(std::move(surroundings)) {
    InstallWindowFonts();
    ui->setupUi(this);
    // The result fields' captions, in the order of the results.
    QLabel* const captions[] = {ui->Label6, ui->Label1, ui->Label2, ui->Label3, ui->Label4};
    static_assert(std::size(captions) == orvane::NameResultFields.size());
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        captions[i]->setText(FromEngine(orvane::NameResultFields[i].caption));
    }
    ui->Label10->setText(ProductsBlurb);
    UsePixelHeights(this);
    FixTextOnFixedBackgrounds(this);
    KeepLightFace(ui->Panel2);  // for its blue links
    FitCaptionBesideField(ui->Label1, ui->EditDDEachName);
    FitCaptionBesideField(ui->Label2, ui->EditSDEachName);
    FitCaptionBesideField(ui->Label3, ui->EditDDAll);
    FitCaptionBesideField(ui->Label4, ui->EditFinalDigit);
    FitLabelsToText(this);  // the captions above keep what they got
    UseFixedFrame(this);

    auto* pageStyle = new PageControlStyle;
    pageStyle->setParent(this);
    ui->PageControl1->setStyle(pageStyle);

    tableModel_ = new LetterTableModel(table_, this);
    ui->StringGrid1->setModel(tableModel_);
    ui->StringGrid1->setTextElideMode(Qt::ElideNone);  // a cell cuts its text off, no "..."

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(ui->ViewInterpretation1);
    PopupMenu1->addAction(ui->SaveInterpretation);
    QAction* separator = PopupMenu1->addSeparator();
    separator->setObjectName(QStringLiteral("N1"));
    PopupMenu1->addAction(ui->Help1);
    PopupMenu1->addAction(ui->AboutOrvane1);
    PopupMenu1->addAction(ui->NumerologyProfile1);
    const QList<QAction*> commands = {ui->ViewInterpretation1, ui->SaveInterpretation, ui->Help1,
                                      ui->AboutOrvane1, ui->NumerologyProfile1};
    addActions(commands);  // the keys act wherever the focus is in the window
    auto* keys = new CommandKeys(commands, this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(keys);
    }

    connect(ui->ViewInterpretation1, &QAction::triggered, this, &TfMain::ViewInterpretation1Click);
    connect(ui->SaveInterpretation, &QAction::triggered, this, &TfMain::SaveInterpretationClick);
    connect(ui->Help1, &QAction::triggered, this, &TfMain::Help1Click);
    connect(ui->AboutOrvane1, &QAction::triggered, this, &TfMain::AboutOrvane1Click);
    connect(ui->NumerologyProfile1, &QAction::triggered, this, &TfMain::NumerologyProfile1Click);
    for (LinkLabel* link : {ui->LabelLink1, ui->LabelLink2, ui->LabelLink3, ui->LabelLink4}) {
        connect(link, &LinkLabel::clicked, this, [this, link] { LabelsClick(link); });
    }

    // The command menu pops up over the text pane, and over every part of the window that has
    // no context menu of its own (the edit fields keep theirs).
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });
    ui->MemoInterpretations->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->MemoInterpretations, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) {
                PopupMenu1->popup(ui->MemoInterpretations->viewport()->mapToGlobal(pos));
            });

    // No field stops at QLineEdit's usual 32,767 characters: a long name is taken whole, and
    // its results are shown whole.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        field->setMaxLength(std::numeric_limits<int>::max());
    }

    // The name page.
    UseNameFieldRules(ui->EditName, [this](QChar& key) { EditNameKeyPress(key); });
    ui->EditName->installEventFilter(
        new FocusWatcher([this] { EditEnter(); }, [this] { EditExit(); }, this));
    connect(ui->EditName, &QLineEdit::textChanged, this, &TfMain::EditNameChange);
    // One item of RGSystem per letter system, in their order, captioned from the systems' table.
    systems_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < orvane::LetterSystems.size(); ++i) {
        auto* item =
            ui->RGSystem->findChild<QRadioButton*>(QStringLiteral("RGSystemItem%1").arg(i));
        if (item == nullptr) {
            qFatal("The form has no RGSystemItem%zu for the letter system \"%s\".", i,
                   orvane::LetterSystems[i].id.data());
        }
        item->setText(FromEngine(orvane::LetterSystems[i].caption));
        systems_->addButton(item, static_cast<int>(i));
    }
    systems_->button(0)->setChecked(true);
    // A choice of the system that is not selected; a click on the selected one changes nothing.
    connect(systems_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            RGSystemClick();
        }
    });

    // The birthdate page.
    new KeyPressFilter(ui->Edit1,
                       [this](const QString& text, QChar& key) { Edit1KeyPress(text, key); });
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TfMain::Edit1Change);
    connect(ui->Edit1, &QLineEdit::textEdited, this, &TfMain::Edit1Edited);

    FormCreate();
}

void TfMain::FormCreate() {
    table_.FillLetters();
    tableModel_->Refresh();

    RGSystemClick();

    Help1Click();

    const Today& today = surroundings_.today;
    ui->Labelexample->setText(ExampleLine(today.date, today.locale));
    ui->Edit1->setText(BirthdateDigits(today.date));  // its change shows today's results
}

std::array<QLineEdit*, orvane::NameResultFields.size()> TfMain::NameResultEdits() const {
    return {ui->EditOneToOne, ui->EditDDEachName, ui->EditSDEachName, ui->EditDDAll,
            ui->EditFinalDigit};
}

void TfMain::ClearNameResults() {
    for (QLineEdit* field : NameResultEdits()) {
        field->clear();
    }
}

void TfMain::RGSystemClick() {
    ClearNameResults();
    table_.Apply(System());
    tableModel_->Refresh();
    CalculateFirstLevelNumbersForName();
    SubjectChange();
}

void TfMain::EditNameChange() {
    ClearNameResults();
    CalculateFirstLevelNumbersForName();
    SubjectChange();
}

QString TfMain::SubjectName() const {
    const QString text = ui->EditName->text();
    return text == NamePlaceholder ? QString() : text;
}

void TfMain::TakeName(const QString& name) {
    ui->EditName->selectAll();
    ui->EditName->insert(name);
}

std::size_t TfMain::System() const {
    return static_cast<std::size_t>(systems_->checkedId());
}

void TfMain::SubjectChange() {
    emit subjectChanged(SubjectName(), System());
}

void TfMain::CalculateFirstLevelNumbersForName() {
    // The engine works on bytes: every character outside ASCII becomes bytes above 127, which
    // match no letter and add nothing, as the character itself would.
    const auto error = orvane::CalculateFirstLevelNumbersForName(ForEngine(ui->EditName->text()),
                                                                 table_, nameResults_);
    const auto edits = NameResultEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i]->setText(FromEngine(nameResults_.*orvane::NameResultFields[i].text));
    }
    if (error) {
        ReportError(FromEngine(error->Message()));
    }
}

void TfMain::EditNameKeyPress(QChar& key) {
    FilterNameKey(key);
}

void TfMain::EditEnter() {
    if (!nameFieldEntered_) {
        nameFieldEntered_ = true;
        FixBackground(ui->EditName, QPalette::Base, FocusColour);
    }
}

void TfMain::EditExit() {
    nameFieldEntered_ = false;
    FixBackground(ui->EditName, QPalette::Base, ExitColour);
    if (ui->EditName->text().isEmpty()) {
        ui->EditName->setText(NamePlaceholder);  // its change recomputes the results
    }
}

void TfMain::Edit1KeyPress(const QString& text, QChar& key) {
    if (key == Backspace) {
        return;
    }
    // Typing stops at the digits of a whole date.
    if (text.size() >= static_cast<qsizetype>(orvane::MostDateDigits) ||
        !Main::Contains(Main::DigitChars, key)) {
        key = QChar(0);
    }
}

void TfMain::Edit1Change() {
    ui->Labelprimary->clear();
    ui->Labelfinal->clear();
    CalculateBirthdate();
}

void TfMain::ShowRow(const QString& primary, const QString& secondary, const QString& final,
                     bool finalShown) {
    ui->Labelprimary->setText(primary);
    ui->Labelsecondary->setText(secondary);
    ui->Labelfinal->setText(final);
    for (QLabel* label : {ui->Labelprimary, ui->Labelsecondary, ui->Labelfinal}) {
        FitLabelToText(label);
    }
    ui->Labelsecondslash->setVisible(finalShown);
    ui->Labelfinal->setVisible(finalShown);
}

void TfMain::CalculateBirthdate() {
    const auto result = orvane::ReduceBirthdate(ForEngine(ui->Edit1->text()));
    if (!result) {
        // No number of an earlier text stays on show: the row is empty until the next change.
        ShowRow(QString(), QString(), QString(), false);
        ReportError(FromEngine(result.error().error.Message()));
        return;
    }
    const orvane::BirthdateResults& r = result.value();
    ShowRow(QString::number(r.primary), QString::number(r.secondary), QString::number(r.final),
            r.finalShown);
}

void TfMain::Edit1Edited() {
    birthdateEdited_ = true;
    emit birthdateEdited(ui->Edit1->text(), TypedBirthdate());
}

std::optional<orvane::Date> TfMain::TypedBirthdate() const {
    if (!birthdateEdited_) {
        return std::nullopt;
    }
    // A pasted million digits need not be converted to be no date.
    const QString text = ui->Edit1->text();
    if (text.size() > static_cast<qsizetype>(orvane::MostDateDigits)) {
        return std::nullopt;
    }
    const std::vector<orvane::Date> dates = orvane::DatesOfDigits(ForEngine(text));
    if (dates.size() != 1) {
        return std::nullopt;
    }
    return dates.front();
}

TfMain::~TfMain() = default;

void TfMain::ReportError(const QString& message) {
    surroundings_.reportError(ErrorReportText(message));
}

void TfMain::ViewInterpretation1Click() {
    ui->MemoInterpretations->setPlainText(InterpretationPlaceholder);
}

void TfMain::Help1Click() {
    ui->MemoInterpretations->setPlainText(HelpText);
}

void TfMain::AboutOrvane1Click() {
    emit aboutRequested();
}

void TfMain::NumerologyProfile1Click() {
    emit profileRequested();
}

void TfMain::SaveInterpretationClick() {
    const std::optional<QString> chosen = surroundings_.chooseSaveFile(this, saveFileName_);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    saveFileName_ = *chosen;
    // The pane holds its lines separated by CR LF; the file gets them so, then one CR LF.
    QString text = ui->MemoInterpretations->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    text += QStringLiteral("\r\n");
    if (const auto error = SaveFileReplacing(saveFileName_, text.toUtf8())) {
        ReportError(*error);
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
