/*
 * Keeps one PairReading in step with the window's fields and shows it, saves it as PDF, prints it
 * or copies it as text. A changed field of the first person goes to Update, which recalculates at
 * once while the window is visible and otherwise sets outOfDate_ for Present to catch up on.
 * Recalculate reads the first person into reading_, which is pair_.people[0], then the second if
 * needed, compares the two and calls ShowReading. The second person's own fields take the shorter
 * path through UpdateSecond. Compared() decides whether the output commands use the pair or the
 * first person alone.
 */
#include "profile/profile_window.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "orvane/letter_systems.h"
#include "profile/chart_rows.h"
#include "profile/elided_label.h"
#include "profile/grid_rows.h"
#include "profile/keep_control.h"
#include "profile/number_rows.h"
#include "profile/pair_rows.h"
#include "profile/profile_report.h"
#include "profile/stage_chart.h"
#include "profile/wrapped_label.h"
#include "profile/years_rows.h"
#include "shared/button_key.h"
#include "shared/calendar_popup.h"
#include "shared/date_field.h"
#include "shared/engine_text.h"
#include "shared/error_report.h"
#include "shared/focus_in_view.h"
#include "shared/name_field.h"
#include "shared/placement.h"
#include "shared/save_file.h"
#include "ui_profile_window.h"

namespace orvane::ui {

namespace {

// The birth date that a date field gives a reading: none for an empty field, and why for a text
// that is no date.
void TakeBirthDate(const QLineEdit* field, PersonFields& person) {
    const QString text = field->text().trimmed();
    if (!text.isEmpty()) {
        person.born = DateIn(field);
        if (!person.born) {
            // born and bornError both stay unset for a blank field, so an empty bornError means
            // "no date or a good one"; Recalculate passes just that to Keep.
            person.bornError = NotADateText(text);
        }
    }
}

}  // namespace

ProfileWindow::ProfileWindow(const Surroundings& surroundings, BookAccess& book, QWidget* owner)
    : QWidget(owner), ui(std::make_unique<Ui::ProfileWindow>()), surroundings_(surroundings) {
    ui->setupUi(this);
    // A dialog to Qt, which tells the window manager that it belongs to its owner (on X11,
    // WM_TRANSIENT_FOR), yet modeless; it can be made larger to read more at once.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Closing it never ends the program; closing the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The items go in in the order of YRuleNames, because Rules() uses the box's index as a
    // position in that table.
    for (const YRuleName& y : YRuleNames) {
        ui->YRuleBox->addItem(FromEngine(y.choice));
    }
    // Names and ignored characters are shown as typed, never read as markup.
    for (QLabel* label : findChildren<QLabel*>()) {
        // Reaches the labels that exist by now; a label made later in the constructor has to set
        // its own format.
        label->setTextFormat(Qt::PlainText);
    }
    ui->NoNameLabel->setText(NoNameText);
    QStringList sections;
    for (const ReadingSectionField& section : ReadingSections) {
        sections << FromEngine(section.caption);
    }
    ui->ReadingArea->setAccessibleName(sections.join(QStringLiteral(", ")));
    KeepFocusInView(*ui->ReadingArea);
    ui->DateEdit->setMinimumWidth(DateFieldWidth(ui->DateEdit));
    ui->ChartCaption->setText(
        FromEngine(ReadingSections[static_cast<std::size_t>(ReadingSection::Chart)].caption));
    QFont bold = ui->ChartCaption->font();
    bold.setBold(true);
    ui->ChartCaption->setFont(bold);
    numbers_ = std::make_unique<NumberRows>(ui->ReadingContents, ui->NumbersGrid);
    chart_ = std::make_unique<ChartRows>(ui->ReadingContents, ui->ChartColumn);
    ui->ChartCaption->setFixedWidth(chart_->Width());
    // GridRows is given the place YearsSection holds in the layout at this moment, and the chart's
    // width, so chart_ has to be made first.
    grid_ = std::make_unique<GridRows>(ui->ReadingContentsLayout,
                                       ui->ReadingContentsLayout->indexOf(ui->YearsSection),
                                       chart_->Width());

    const QDate today = surroundings_.today.date;
    BindDateField(this,
                  {.field = ui->DateEdit,
                   .calendarButton = ui->DateCalendarButton,
                   .resetButton = ui->DateClearButton,
                   .calendarName = QStringLiteral("Birth date calendar"),
                   .calendarObject = QStringLiteral("DateCalendar")},
                  today);

    // Comes after numbers_ is made, since years_ takes its first column's width from NumbersGrid,
    // the grid that NumberRows was given.
    MakeYearsSection();
    // The years are read on today until another day is typed, and Today brings it back.
    const QString todayText = ToDateText(today);
    BindDateField(this,
                  {.field = ui->OnEdit,
                   .calendarButton = ui->OnCalendarButton,
                   .resetButton = ui->OnTodayButton,
                   .resetText = todayText,
                   .calendarName = QStringLiteral("Calendar of the day read on"),
                   .calendarObject = QStringLiteral("OnCalendar")},
                  today);
    // Set before the connections below, so that filling in today's date does not call Update.
    ui->OnEdit->setText(todayText);
    connect(ui->OnEdit, &QLineEdit::textChanged, this, &ProfileWindow::Update);
    connect(ui->DateEdit, &QLineEdit::textChanged, this, &ProfileWindow::Update);
    connect(ui->YRuleBox, &QComboBox::currentIndexChanged, this, &ProfileWindow::Update);
    connect(ui->KeepMastersBox, &QCheckBox::toggled, this, &ProfileWindow::Update);
    connect(ui->ReduceWordsBox, &QCheckBox::toggled, this, &ProfileWindow::Update);
    connect(ui->SavePdfButton, &QPushButton::clicked, this, &ProfileWindow::SavePdfClick);
    connect(ui->PrintButton, &QPushButton::clicked, this, &ProfileWindow::PrintClick);
    connect(ui->CopyButton, &QPushButton::clicked, this, &ProfileWindow::CopyClick);
    connect(ui->CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Has to be set before the first Recalculate, which uses keep_ without a null check.
    keep_ = new KeepControl(book, ui->KeepButton, ui->KeepStatus);
    connect(ui->PeopleButton, &QPushButton::clicked, this, &ProfileWindow::peopleRequested);
    ClickAtOnceOnKey(ui->PeopleButton);
    MakeSecondPerson();
}

// Defined here, where the row classes and Ui::ProfileWindow are complete types; the header only
// declares them, and unique_ptr cannot delete an incomplete type.
ProfileWindow::~ProfileWindow() = default;

void ProfileWindow::MakeYearsSection() {
    QFont bold = font();
    bold.setBold(true);
    ui->YearsCaption->setFont(bold);
    ui->YearsCaption->setText(
        FromEngine(ReadingSections[static_cast<std::size_t>(ReadingSection::Cycles)].caption));
    ui->OnEdit->setFixedWidth(DateFieldWidth(ui->OnEdit));
    // The captions' column as wide as the core numbers' above, so that the two read as one.
    years_ = std::make_unique<YearsRows>(ui->YearsBody, ui->PeriodsGrid, ui->StagesTable,
                                         ui->NumbersGrid->columnMinimumWidth(0));
}

// The second person: its name field takes what the main window's takes, its date field behaves
// as the first person's, and the rows that set the two side by side are made once.
void ProfileWindow::MakeSecondPerson() {
    UseNameFieldRules(ui->SecondNameEdit);
    ui->SecondDateEdit->setMinimumWidth(DateFieldWidth(ui->SecondDateEdit));
    BindDateField(this,
                  {.field = ui->SecondDateEdit,
                   .calendarButton = ui->SecondDateCalendarButton,
                   .resetButton = ui->SecondDateClearButton,
                   .calendarName = QStringLiteral("Second person's birth date calendar"),
                   .calendarObject = QStringLiteral("SecondDateCalendar")},
                  surroundings_.today.date);
    connect(ui->SecondNameEdit, &QLineEdit::textChanged, this, &ProfileWindow::UpdateSecond);
    connect(ui->SecondDateEdit, &QLineEdit::textChanged, this, &ProfileWindow::UpdateSecond);
    connect(ui->AddSecondButton, &QPushButton::clicked, this, &ProfileWindow::AddSecond);
    connect(ui->RemoveSecondButton, &QPushButton::clicked, this, &ProfileWindow::RemoveSecond);
    QFont bold = ui->PairCaption->font();
    bold.setBold(true);
    // The comparison's heading, and under it the first person's name over their own reading.
    ui->PairCaption->setFont(bold);
    ui->OwnCaption->setFont(bold);
    pairRows_ = std::make_unique<PairRows>(ui->PairBody, ui->PairGrid,
                                           ui->NumbersGrid->columnMinimumWidth(0));
    // second_ is still None here, so these two calls show the Add button's row and hide the second
    // person's fields and the comparison.
    ShowSecondFields();
    ShowPair();
}

// `system` must be a valid position in LetterSystems, as ShowReading indexes the table with it
// directly.
void ProfileWindow::SetSubject(const QString& name, std::size_t system) {
    name_ = name;
    system_ = system;
    Update();
}

void ProfileWindow::SetDate(const std::optional<Date>& date) {
    // Its change updates the reading.
    ui->DateEdit->setText(date ? FromEngine(DateText(*date)) : QString());
}

void ProfileWindow::SetSecond(const QString& name, const std::optional<Date>& date) {
    {
        // The second person is read once, with both fields set.
        const QSignalBlocker nameBlocker(ui->SecondNameEdit);
        const QSignalBlocker dateBlocker(ui->SecondDateEdit);
        ui->SecondNameEdit->setText(name);
        ui->SecondDateEdit->setText(date ? FromEngine(DateText(*date)) : QString());
    }
    // Called after the blockers are gone. It serves for a second person who is there already too:
    // they become OutOfDate and are read at once, or by Present if the window is hidden.
    AddSecond();
}

void ProfileWindow::FollowBirthdate(const QString& digits, const std::optional<Date>& date) {
    // Follow sees the field's present text as well as the digits; when it returns nothing, the
    // field is left alone.
    if (const auto text = birthdate_.Follow(digits, date, ui->DateEdit->text())) {
        ui->DateEdit->setText(*text);  // its change updates the reading
    }
}

void ProfileWindow::Present() {
    // Calls Recalculate directly because the window may not be visible yet, when Update would only
    // set the flag again. outOfDate_ starts true, so the first Present always reads.
    if (outOfDate_) {
        Recalculate();
    }
    PresentBesideOwner(this, placed_);
}

void ProfileWindow::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape as a QDialog does, even with the Qt::Dialog window
    // flag, so the key is handled here.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

NameRules ProfileWindow::Rules() const {
    NameRules rules;
    rules.system = system_;
    // currentIndex() is -1 when nothing is selected; max turns that into 0, the first rule in the
    // table.
    rules.y =
        YRuleNames.at(static_cast<std::size_t>(std::max(0, ui->YRuleBox->currentIndex()))).rule;
    rules.keepMasters = ui->KeepMastersBox->isChecked();
    rules.reduceWords = ui->ReduceWordsBox->isChecked();
    return rules;
}

void ProfileWindow::Update() {
    if (isVisible()) {
        Recalculate();
    } else {
        // However many changes come while the window is hidden, they cost one reading at the next
        // Present.
        outOfDate_ = true;
    }
}

void ProfileWindow::Recalculate() {
    PersonFields person{.name = name_, .rules = Rules(), .on = DateIn(ui->OnEdit)};
    TakeBirthDate(ui->DateEdit, person);
    // reading_ is pair_.people[0], so this also renews the first half of the pair; it has to come
    // before either Compare below.
    ReadPerson(person, reading_);
    keep_->Show(name_, person.born, person.bornError.isEmpty());
    // The second person's reading hangs on their own fields and the rules alone: a key typed in
    // the first name compares the two again without reading the second name (which may have a
    // million letters) once more.
    if (second_ == Second::OutOfDate || (HasSecond() && pair_.people[1].rules != person.rules)) {
        // Ticking KeepMastersBox, for example, makes the new rules differ from those stored with
        // the second reading, so the second person is read again. ReadSecond does its own Compare,
        // so both branches leave the comparison matching the new reading_.
        ReadSecond();
    } else if (HasSecond()) {
        Compare(pair_.people[0], pair_.people[1], pair_.comparison);
    }
    outOfDate_ = false;
    ShowReading();
}

void ProfileWindow::AddSecond() {
    // Set first, because ShowSecondFields and UpdateSecond both ask HasSecond(). The fields are
    // then shown before the name field is given the focus.
    second_ = Second::OutOfDate;
    ShowSecondFields();
    ui->SecondNameEdit->setFocus(Qt::OtherFocusReason);
    UpdateSecond();
    // The two side by side open the reading, where the user looks as the name is typed.
    ui->ReadingArea->verticalScrollBar()->setValue(0);
}

void ProfileWindow::RemoveSecond() {
    second_ = Second::None;
    {
        // Without the blockers each clear() that changes a field would run UpdateSecond while the
        // old second reading is still in pair_.
        const QSignalBlocker nameBlocker(ui->SecondNameEdit);
        const QSignalBlocker dateBlocker(ui->SecondDateEdit);
        ui->SecondNameEdit->clear();
        ui->SecondDateEdit->clear();
    }
    // Emptied so that nothing of the removed person is left for ShowPair to show. The first
    // person's reading does not depend on the second and is not read again.
    pair_.people[1] = Reading{};
    pair_.comparison = Comparison{};
    ShowSecondFields();
    // Works only after ShowSecondFields has made the Add button's row visible again.
    ui->AddSecondButton->setFocus(Qt::OtherFocusReason);
    ShowPair();
}

void ProfileWindow::ShowSecondFields() {
    ui->SubjectForm->setRowVisible(ui->AddSecondButton, !HasSecond());
    // setRowVisible takes any widget of a row and shows or hides the whole row, so naming the
    // caption covers the field beside it.
    for (QWidget* caption : {ui->SecondNameCaption, ui->SecondDateCaption}) {
        ui->SubjectForm->setRowVisible(caption, HasSecond());
    }
}

void ProfileWindow::UpdateSecond() {
    if (isVisible()) {
        ReadSecond();
        ShowPair();
    } else {
        // With no second person second_ must stay None: HasSecond() is true for any other value,
        // so OutOfDate would add one.
        if (HasSecond()) {
            second_ = Second::OutOfDate;
        }
        // Needed as well as second_, because Present looks at this flag alone; Recalculate then
        // finds OutOfDate and reads the second person.
        outOfDate_ = true;
    }
}

void ProfileWindow::ReadSecond() {
    if (!HasSecond()) {
        return;
    }
    second_ = Second::Read;
    // `on` is left unset: the day the years are read on belongs to the first person's reading
    // only.
    PersonFields person{.name = ui->SecondNameEdit->text(), .rules = Rules()};
    TakeBirthDate(ui->SecondDateEdit, person);
    ReadPerson(person, pair_.people[1]);
    // Relies on people[0] being current. It is, both from Recalculate, which has just read it, and
    // from UpdateSecond, which comes here only while the window is visible and Update keeps it
    // fresh.
    Compare(pair_.people[0], pair_.people[1], pair_.comparison);
}

bool ProfileWindow::Compared() const {
    return HasSecond() && pair_.people[0].hasName && pair_.people[1].hasName;
}

void ProfileWindow::ShowPair() {
    const Reading& second = pair_.people[1];
    // Three states follow: with no second person the whole section is hidden; with one not yet
    // named the note shows; once named, the headings and rows replace the note.
    const bool named = HasSecond() && second.hasName;
    ui->SubjectForm->setRowVisible(ui->SecondIgnoredLabel, named && !second.ignored.empty());
    ui->SecondIgnoredLabel->SetText(FromEngine(second.ignored));
    ui->PairSection->setVisible(HasSecond());
    ui->PairNote->setVisible(HasSecond() && !named);
    for (QWidget* shown :
         {static_cast<QWidget*>(ui->PairCaption), static_cast<QWidget*>(ui->PairBody),
          static_cast<QWidget*>(ui->OwnCaption)}) {
        shown->setVisible(named);
    }
    // The rows are filled only when both people are named, so with the first name empty they keep
    // their earlier contents.
    if (Compared()) {
        ui->PairCaption->SetText(FromEngine(PairHeading(pair_)));
        ui->OwnCaption->SetText(FromEngine(reading_.name));
        pairRows_->Show(pair_);
    }
}

void ProfileWindow::ShowReading() {
    ui->SystemLabel->setText(FromEngine(LetterSystems[system_].caption));
    const bool hasName = reading_.hasName;
    ui->ReadingPages->setCurrentWidget(hasName ? ui->ReadingPage : ui->NoNamePage);
    ui->SubjectForm->setRowVisible(ui->NameLabel, hasName);
    ui->SubjectForm->setRowVisible(ui->IgnoredLabel, hasName && !reading_.ignored.empty());
    for (QPushButton* button : {ui->SavePdfButton, ui->PrintButton, ui->CopyButton}) {
        button->setEnabled(hasName);
    }
    // Comes before the early return because the second person's fields have to follow their state
    // even while the first person has no name.
    ShowPair();
    if (!hasName) {
        return;
    }
    ui->NameLabel->SetText(FromEngine(reading_.name));
    ui->IgnoredLabel->SetText(FromEngine(reading_.ignored));
    numbers_->Show(reading_);
    chart_->Show(reading_);
    grid_->Show(reading_);
    ShowYears();
}

void ProfileWindow::ShowYears() {
    if (!reading_.on) {
        // Why there are none hangs on the fields' texts, not on the years: said afresh each
        // time (a label given the text it shows neither changes nor repaints).
        yearsShown_.reset();
        // Forgetting yearsShown_ matters when a day is cleared and the same day typed again: the
        // years would otherwise compare equal below, and the body would stay hidden.
        ui->YearsBody->setVisible(false);
        const QString onText = ui->OnEdit->text().trimmed();
        // The missing birth date is named first, so with both fields empty the note asks for the
        // birth date and not for the day.
        ui->YearsNote->setText(
            !reading_.born     ? QStringLiteral("The years ahead need the birth date.")
            : onText.isEmpty() ? QStringLiteral("Type the day to read the years on.")
                               : NotADateText(onText));
        return;
    }
    if (yearsShown_ == reading_.years) {
        return;
    }
    yearsShown_ = reading_.years;
    ui->YearsBody->setVisible(true);
    ui->YearsNote->setText(FromEngine(OnSentence(reading_)));
    years_->Show(reading_);
    ui->StagesView->SetBands(StageBandsOf(reading_));
}

QPageSize ProfileWindow::Paper() const {
    return ReportPageSize(surroundings_.paperLocale);
}

void ProfileWindow::SavePdfClick() {
    // The flag is tested before any dialog opens, and the rollback below resets it on every way
    // out, the early returns included.
    if (dialogOpen_) {
        return;
    }
    const QScopedValueRollback<bool> open(dialogOpen_, true);
    const QString suggested =
        QDir(SaveFolder(pdfFolder_))
            .filePath(PdfFileName(FromEngine(Compared() ? PairNames(pair_) : reading_.name)));
    const std::optional<QString> chosen = surroundings_.choosePdfFile(this, suggested);
    // No path, or an empty one, ends the command without an error.
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    // Remembered before the file is written, so the next dialog starts from this folder even if
    // the save fails.
    pdfFolder_ = QFileInfo(*chosen).absolutePath();
    // Made after the dialog has closed, from the reading as it stands then.
    const QByteArray pdf = Compared() ? ReportPdf(pair_, Paper()) : ReportPdf(reading_, Paper());
    if (pdf.isEmpty()) {
        // An empty file is no PDF, and would replace a good one.
        surroundings_.reportError(ErrorReportText(ReportFailedText));
        return;
    }
    if (const auto error = SaveFileReplacing(*chosen, pdf)) {
        surroundings_.reportError(ErrorReportText(*error));
    }
}

void ProfileWindow::PrintClick() {
    if (dialogOpen_) {
        return;
    }
    const QScopedValueRollback<bool> open(dialogOpen_, true);
    const std::unique_ptr<QPrinter> printer = surroundings_.choosePrinter(this, Paper());
    // A null printer ends the command quietly; only a failure in PrintReport is reported.
    if (!printer) {
        return;
    }
    const auto error = Compared() ? PrintReport(*printer, pair_) : PrintReport(*printer, reading_);
    if (error) {
        surroundings_.reportError(ErrorReportText(*error));
    }
}

void ProfileWindow::CopyClick() {
    // Chooses between pair and single person as the PDF and the print do. It opens no dialog, so
    // it leaves dialogOpen_ alone.
    QGuiApplication::clipboard()->setText(
        FromEngine(Compared() ? PairText(pair_) : ReadingText(reading_)));
}

}  // namespace orvane::ui
