#include "profile/profile_window.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "orvane/letter_systems.h"
#include "orvane/meanings.h"
#include "profile/calendar_popup.h"
#include "profile/profile_report.h"
#include "profile/wrapped_label.h"
#include "shared/engine_text.h"
#include "shared/error_report.h"
#include "shared/save_file.h"
#include "ui_profile_window.h"

namespace orvane::ui {

namespace {

// The rules of YRuleBox's items, in their order.
constexpr std::array<YRule, 3> YRuleItems{YRule::Auto, YRule::Vowel, YRule::Consonant};

// The widest marks a number can have: a karmic debt leads to 4, 5, 7 or 1, never to a master
// number, so no number has both marks.
const QString WidestMarks = QStringLiteral("karmic debt 19");

// What stands in a number's place when it cannot be worked out; its note says why.
const QString NoValue = QStringLiteral("\u2014");

// The characters of a text that is no date that its note quotes; the field takes a few more.
constexpr qsizetype DateQuotedLimit = 40;

// The characters of the name that a PDF file's suggested name takes.
constexpr qsizetype FileNameNameLimit = 60;

// Every meaning a number's value can have.
const QStringList& AllMeanings() {
    static const QStringList meanings = [] {
        QStringList texts;
        for (const NumberMeaning& meaning : ValueMeanings) {
            texts << FromEngine(meaning.text);
        }
        return texts;
    }();
    return meanings;
}

QDate ToQDate(const Date& date) {
    return QDate(date.year, date.month, date.day);
}

// "JOHN SMITH - numerology profile.pdf": the start of the name, without the characters that
// some system's file names may not hold.
QString PdfFileName(const QString& name) {
    QString start;
    for (const QChar c : name.left(FileNameNameLimit)) {
        const bool forbidden = c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c);
        start += forbidden ? QChar(u'_') : c;
    }
    if (!start.isEmpty() && start.back().isHighSurrogate()) {
        start.chop(1);  // half of a character cut in two
    }
    start = start.trimmed();
    const QString rest = QStringLiteral("numerology profile.pdf");
    return start.isEmpty() ? rest : start + QStringLiteral(" - ") + rest;
}

QString DefaultPdfFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// The longest run of characters without a space that a label's line may have to hold.
constexpr qsizetype LongestRun = 32;

// The text with a zero-width space (a place to break the line, which shows nothing) in each
// longer run: a word-wrapped label breaks lines at spaces only, and a name of one long word
// would otherwise make the window as wide as the word.
QString Breakable(const QString& text) {
    QString breakable;
    qsizetype run = 0;
    for (const QChar c : text) {
        if (run == LongestRun && !c.isLowSurrogate()) {
            breakable += u'\u200B';
            run = 0;
        }
        breakable += c;
        run = c.isSpace() ? 0 : run + 1;
    }
    return breakable;
}

// Shows `text` in `label`, or hides the label when there is none.
void ShowText(QLabel* label, const QString& text) {
    label->setText(Breakable(text));
    label->setVisible(!text.isEmpty());
}

// A label of a number's row, in the window's own font made bold when `bold`.
QLabel* RowLabel(QWidget* parent, const QString& name, bool bold, bool wrap) {
    QLabel* label = wrap ? new WrappedLabel(parent) : new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

}  // namespace

ProfileWindow::ProfileWindow(const Surroundings& surroundings, QWidget* owner)
    : QWidget(owner),
      ui(std::make_unique<Ui::ProfileWindow>()),
      surroundings_(surroundings),
      pdfFolder_(DefaultPdfFolder()) {
    ui->setupUi(this);
    // A dialog to Qt, which tells the window manager that it belongs to its owner (on X11,
    // WM_TRANSIENT_FOR), yet modeless; it can be made larger to read more at once.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Closing it never ends the program; closing the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (ui->YRuleBox->count() != static_cast<int>(YRuleItems.size())) {
        qFatal("YRuleBox has %d items for %zu rules.", ui->YRuleBox->count(), YRuleItems.size());
    }
    // Names and ignored characters are shown as typed, never read as markup.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
    ui->NoNameLabel->setText(NoNameText);
    // Room for a whole date, in any font and at any scale.
    ui->DateEdit->setMinimumWidth(
        ui->DateEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) +
        ui->DateEdit->fontMetrics().averageCharWidth() * 3);
    QFont bold = ui->ChartCaption->font();
    bold.setBold(true);
    ui->ChartCaption->setFont(bold);
    MakeNumberRows();
    // The chart's column keeps one width, whatever its lines say: a column that widened with
    // "Karmic lessons: 2, 3, 4, 6, 8 and 9" would narrow the numbers' texts and move every row.
    const int chartSide = ui->ChartView->sizeHint().width();
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->ChartCaption), static_cast<QWidget*>(ui->ChartView),
          static_cast<QWidget*>(ui->LessonsLabel), static_cast<QWidget*>(ui->PassionLabel)}) {
        widget->setFixedWidth(chartSide);
    }

    calendarPopup_ = new CalendarPopup(this, QStringLiteral("Birth date calendar"),
                                       [this](const QDate& date) { CalendarPicked(date); });
    calendarPopup_->setObjectName(QStringLiteral("DateCalendarPopup"));
    calendarPopup_->Calendar()->setObjectName(QStringLiteral("DateCalendar"));
    // The whole range of the date field; QDateEdit would stop at the year 100.
    calendarPopup_->Calendar()->setDateRange(ToQDate(FirstDate), ToQDate(LastDate));
    connect(ui->DateCalendarButton, &QToolButton::clicked, this, &ProfileWindow::OpenCalendar);
    connect(ui->DateClearButton, &QToolButton::clicked, this, [this] {
        ui->DateEdit->clear();
        ui->DateEdit->setFocus(Qt::OtherFocusReason);
    });
    connect(ui->DateEdit, &QLineEdit::textChanged, this, &ProfileWindow::Update);
    connect(ui->YRuleBox, &QComboBox::currentIndexChanged, this, &ProfileWindow::Update);
    connect(ui->KeepMastersBox, &QCheckBox::toggled, this, &ProfileWindow::Update);
    connect(ui->ReduceWordsBox, &QCheckBox::toggled, this, &ProfileWindow::Update);
    connect(ui->SavePdfButton, &QPushButton::clicked, this, &ProfileWindow::SavePdfClick);
    connect(ui->PrintButton, &QPushButton::clicked, this, &ProfileWindow::PrintClick);
    connect(ui->CopyButton, &QPushButton::clicked, this, &ProfileWindow::CopyClick);
    connect(ui->CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

ProfileWindow::~ProfileWindow() = default;

void ProfileWindow::MakeNumberRows() {
    QWidget* contents = ui->ReadingContents;
    QGridLayout* grid = ui->NumbersGrid;
    QFont valueFont = font();
    valueFont.setBold(true);
    if (valueFont.pointSizeF() > 0) {
        valueFont.setPointSizeF(valueFont.pointSizeF() * 1.6);
    } else {
        valueFont.setPixelSize(valueFont.pixelSize() * 8 / 5);
    }
    int gridRow = 0;
    int captionWidth = 0;
    for (const CoreNumberField& field : CoreNumberFields) {
        const QString key = FromEngine(field.key);
        if (gridRow > 0) {
            auto* line = new QFrame(contents);
            line->setObjectName(key + QStringLiteral("Rule"));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            grid->addWidget(line, gridRow++, 0, 1, 3);
        }
        // The caption with the marks under it, in bold: a master number or a karmic debt is
        // seen at once. The first two columns are as wide as their widest possible text, so
        // that nothing moves sideways as the numbers change.
        auto* heading = new QWidget(contents);
        heading->setObjectName(key + QStringLiteral("Heading"));
        auto* headingLines = new QVBoxLayout(heading);
        headingLines->setContentsMargins(0, 0, 0, 0);
        headingLines->setSpacing(2);
        QLabel* caption = RowLabel(heading, key + QStringLiteral("Caption"), true, false);
        caption->setText(FromEngine(field.caption));
        NumberRow row{};
        row.marks = RowLabel(heading, key + QStringLiteral("Marks"), true, false);
        headingLines->addWidget(caption);
        headingLines->addWidget(row.marks);
        headingLines->addStretch();
        captionWidth = std::max({captionWidth, caption->sizeHint().width(),
                                 row.marks->fontMetrics().horizontalAdvance(WidestMarks)});
        row.value = RowLabel(contents, key + QStringLiteral("Value"), true, false);
        row.value->setFont(valueFont);
        row.value->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        row.value->setAccessibleName(FromEngine(field.caption));
        row.value->setFixedWidth(QFontMetrics(valueFont).horizontalAdvance(QStringLiteral("88")));

        auto* details = new QWidget(contents);
        details->setObjectName(key + QStringLiteral("Details"));
        auto* lines = new QVBoxLayout(details);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        row.working = RowLabel(details, key + QStringLiteral("Working"), false, true);
        // The arrows of a working may come from a fallback face with taller lines than the
        // window's (Wine's Tahoma has no arrow): a line with one keeps its room throughout.
        static_cast<WrappedLabel*>(row.working)->KeepRoomFor({QStringLiteral("0 \u2192 0")});
        row.meaningTitle = RowLabel(details, key + QStringLiteral("MeaningTitle"), true, false);
        // The meaning, or the note that says why there is none. Whichever meaning it shows, it
        // keeps the room of the longest, so that the rows below stay put while the user types.
        row.meaning = static_cast<WrappedLabel*>(
            RowLabel(details, key + QStringLiteral("Meaning"), false, true));
        for (QLabel* label : {row.working, static_cast<QLabel*>(row.meaningTitle),
                              static_cast<QLabel*>(row.meaning)}) {
            lines->addWidget(label);
        }
        lines->addStretch();

        grid->addWidget(heading, gridRow, 0);
        grid->addWidget(row.value, gridRow, 1, Qt::AlignTop);
        grid->addWidget(details, gridRow, 2);
        ++gridRow;
        rows_.push_back(row);
    }
    // The karmic debts the numbers carry, under them all: they come and go as the user types,
    // and move nothing above them. (The reading's vertical scroll bar always shows, as the form
    // says: one that came and went with them would narrow the texts and move every row.)
    debtsCaption_ = RowLabel(contents, QStringLiteral("DebtsCaption"), true, false);
    debtsCaption_->setText(QStringLiteral("Karmic debts"));
    debts_ = RowLabel(contents, QStringLiteral("DebtsLabel"), false, true);
    grid->addWidget(debtsCaption_, gridRow++, 0, 1, 3);
    grid->addWidget(debts_, gridRow++, 0, 1, 3);

    grid->setColumnMinimumWidth(0, captionWidth);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(gridRow, 1);  // the rows keep together at the top
}

void ProfileWindow::SetSubject(const QString& name, std::size_t system) {
    name_ = name;
    system_ = system;
    Update();
}

void ProfileWindow::SetDate(const Date& date) {
    ui->DateEdit->setText(DateText(date));  // its change updates the reading
}

void ProfileWindow::FollowBirthdate(const QString& digits, const std::optional<Date>& date) {
    // Typed digit by digit, a date passes through readings of its first digits: "121" is
    // 2 January 1 on the way to "12141984". A reading that the user typed on past, to a text
    // that is no date or more than one, was not meant, and the date it replaced comes back.
    const bool typedOn = following_ && digits.size() > followedDigits_.size() &&
                         digits.startsWith(followedDigits_) &&
                         ui->DateEdit->text() == followedDate_;
    if (date) {
        if (!typedOn) {
            dateBeforeFollowing_ = ui->DateEdit->text();
        }
        SetDate(*date);
        following_ = true;
        followedDigits_ = digits;
        followedDate_ = ui->DateEdit->text();
        return;
    }
    if (typedOn) {
        ui->DateEdit->setText(dateBeforeFollowing_);
    }
    following_ = false;
}

void ProfileWindow::Present() {
    if (outOfDate_) {
        Recalculate();
    }
    if (!placed_) {
        placed_ = true;
        Place();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void ProfileWindow::Place() {
    const QWidget* owner = parentWidget();
    const QRect room = (owner != nullptr ? owner->screen() : screen())->availableGeometry();
    // The window manager's frame, not there before the first showing, is taken to be as wide
    // as the owner's.
    QMargins frameMargins;
    if (owner != nullptr) {
        const QRect inner = owner->geometry(), outer = owner->frameGeometry();
        frameMargins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QSize frameSize(frameMargins.left() + frameMargins.right(),
                          frameMargins.top() + frameMargins.bottom());
    resize(size().boundedTo(room.size() * 0.9 - frameSize));
    // Beside its owner, whose name field stays in sight while the numbers follow it: to the
    // right where the screen has room, else as far right (or left) as it goes.
    QRect frame(QPoint(0, 0), size() + frameSize);
    if (owner != nullptr) {
        const QRect ownerFrame = owner->frameGeometry();
        frame.moveLeft(ownerFrame.right() + 1);
        frame.moveTop(ownerFrame.top());
        if (frame.right() > room.right() && ownerFrame.left() - frame.width() >= room.left()) {
            frame.moveRight(ownerFrame.left() - 1);
        }
    } else {
        frame.moveCenter(room.center());
    }
    // On the screen; its top left corner first where it does not fit.
    frame.moveLeft(
        std::max(room.left(), std::min(frame.left(), room.left() + room.width() - frame.width())));
    frame.moveTop(
        std::max(room.top(), std::min(frame.top(), room.top() + room.height() - frame.height())));
    move(frame.topLeft());  // a window's position is its frame's
}

void ProfileWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

NameRules ProfileWindow::Rules() const {
    NameRules rules;
    rules.system = system_;
    rules.y = YRuleItems.at(static_cast<std::size_t>(std::max(0, ui->YRuleBox->currentIndex())));
    rules.keepMasters = ui->KeepMastersBox->isChecked();
    rules.reduceWords = ui->ReduceWordsBox->isChecked();
    return rules;
}

void ProfileWindow::Update() {
    if (isVisible()) {
        Recalculate();
    } else {
        outOfDate_ = true;
    }
}

void ProfileWindow::Recalculate() {
    ReadingRequest request{name_, std::nullopt, Rules(), {}};
    const QString dateText = ui->DateEdit->text().trimmed();
    if (!dateText.isEmpty()) {
        request.born = TypedDate();
        if (!request.born) {
            const QByteArray quoted =
                (dateText.size() <= DateQuotedLimit ? dateText
                                                    : dateText.left(DateQuotedLimit) + u'\u2026')
                    .toUtf8();
            request.bornError = FromEngine(DateErrorMessage(ForEngine(quoted)));
        }
    }
    reading_ = MakeReading(request);
    outOfDate_ = false;
    ShowReading();
}

void ProfileWindow::ShowReading() {
    ui->SystemLabel->setText(FromEngine(LetterSystems[system_].caption));
    const bool hasName = reading_.hasName;
    ui->ReadingPages->setCurrentWidget(hasName ? ui->ReadingPage : ui->NoNamePage);
    ui->SubjectForm->setRowVisible(ui->NameLabel, hasName);
    ui->SubjectForm->setRowVisible(ui->IgnoredLabel, hasName && !reading_.ignored.isEmpty());
    for (QPushButton* button : {ui->SavePdfButton, ui->PrintButton, ui->CopyButton}) {
        button->setEnabled(hasName);
    }
    if (!hasName) {
        return;
    }
    ui->NameLabel->setText(Breakable(reading_.name));
    ui->IgnoredLabel->setText(Breakable(reading_.ignored));
    QStringList debts;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ReadingNumber& number = reading_.numbers[i];
        const NumberRow& row = rows_[i];
        row.value->setText(number.value.isEmpty() ? NoValue : number.value);
        ShowText(row.marks, number.marks);
        ShowText(row.working, number.working);
        ShowText(row.meaningTitle, number.meaningTitle);
        const bool meant = !number.meaning.isEmpty();
        row.meaning->KeepRoomFor(meant ? AllMeanings() : QStringList());
        ShowText(row.meaning, meant ? number.meaning : number.note);
        if (!number.debtMeaning.isEmpty() && !debts.contains(number.debtMeaning)) {
            debts << number.debtMeaning;
        }
    }
    debtsCaption_->setVisible(!debts.isEmpty());
    ShowText(debts_, debts.join(QStringLiteral("\n")));
    ui->ChartView->SetChart(reading_.chart);
    ui->LessonsLabel->setText(reading_.lessons);
    ui->PassionLabel->setText(reading_.passion);
}

std::optional<Date> ProfileWindow::TypedDate() const {
    return ParseDate(ForEngine(ui->DateEdit->text().trimmed().toUtf8()));
}

void ProfileWindow::OpenCalendar() {
    const std::optional<Date> date = TypedDate();
    calendarPopup_->Open(ui->DateEdit, date ? ToQDate(*date) : surroundings_.today.date);
}

void ProfileWindow::CalendarPicked(const QDate& date) {
    ui->DateEdit->setText(DateText(Date{date.year(), date.month(), date.day()}));
    ui->DateEdit->setFocus(Qt::PopupFocusReason);
}

void ProfileWindow::SavePdfClick() {
    const QString suggested = QDir(pdfFolder_).filePath(PdfFileName(reading_.name));
    const std::optional<QString> chosen = surroundings_.choosePdfFile(this, suggested);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    pdfFolder_ = QFileInfo(*chosen).absolutePath();
    const QByteArray pdf = ReportPdf(reading_, ReportPageSize(QLocale::system()));
    if (pdf.isEmpty()) {
        // An empty file is no PDF, and would replace a good one.
        surroundings_.reportError(ErrorReportText(QStringLiteral("The report could not be made")));
        return;
    }
    if (const auto error = SaveFileReplacing(*chosen, pdf)) {
        surroundings_.reportError(ErrorReportText(*error));
    }
}

void ProfileWindow::PrintClick() {
    const std::unique_ptr<QPrinter> printer = surroundings_.choosePrinter(this);
    if (!printer) {
        return;
    }
    if (const auto error = PrintReport(*printer, reading_)) {
        surroundings_.reportError(ErrorReportText(*error));
    }
}

void ProfileWindow::CopyClick() {
    QGuiApplication::clipboard()->setText(ReadingText(reading_));
}

}  // namespace orvane::ui
