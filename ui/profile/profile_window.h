// Orvane: the profile window: the core numbers of the main window's name with their working and
// meanings, and the name's inclusion chart, under rules and a birth date chosen here; and, with a
// second person typed here, the two people's numbers side by side.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>

#include "orvane/compatibility.h"
#include "orvane/date.h"
#include "orvane/name_rules.h"
#include "profile/birthdate_follower.h"
#include "profile/profile_reading.h"
#include "shared/surroundings.h"

namespace Ui {
class ProfileWindow;
}

namespace orvane::ui {

class BookAccess;
class ChartRows;
class GridRows;
class KeepControl;
class NumberRows;
class PairRows;
class YearsRows;

// A window of its own that belongs to `owner` (the window manager keeps it with the owner), and
// modeless. Closing it only hides it. Its options and date last as long as the window: nothing
// is written anywhere. While it is hidden it works nothing out.
class ProfileWindow : public QWidget {
    Q_OBJECT
public:
    // `book` is the program's book of people, which Keep keeps the person shown in.
    ProfileWindow(const Surroundings& surroundings, BookAccess& book, QWidget* owner);
    ~ProfileWindow() override;

    // The name field's text and the letter system (a position in LetterSystems).
    void SetSubject(const QString& name, std::size_t system);
    // Puts the date into the date field, or empties it for none.
    void SetDate(const std::optional<Date>& date);
    // Sets the second person beside the first, added when there is none yet.
    void SetSecond(const QString& name, const std::optional<Date>& date);
    // The birthdate page's digits, as the user changed them, and the date they read as when
    // they read as one: the date field takes that date. Any other text leaves the date field as
    // it is, but for a reading of its first digits that the user typed on past.
    void FollowBirthdate(const QString& digits, const std::optional<Date>& date);
    // Shows the window up to date, or brings it to the front when it shows already.
    void Present();

signals:
    // "People..." was chosen; the program shows the People window.
    void peopleRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MakeYearsSection();
    void MakeSecondPerson();

    // Works the reading out again and shows it when the window shows; marks it out of date
    // otherwise.
    void Update();
    void Recalculate();
    void ShowReading();
    // Shows the years ahead, when what they are worked out from changed since they were shown:
    // a key typed in the name neither works them out again nor repaints them.
    void ShowYears();
    NameRules Rules() const;

    // The second person, added and removed: its fields show or go, and while it is there the
    // window reads it with the same rules as the first.
    void AddSecond();
    void RemoveSecond();
    void ShowSecondFields();
    // The second person's name or date changed: the first person's reading holds.
    void UpdateSecond();
    // Reads the second person, when there is one, and compares the two.
    void ReadSecond();
    // Shows what is read of the second person: its characters that count nothing, and the two
    // side by side at the top of the reading. Nothing above the rows changes height as either
    // name is typed (the first person's karmic debts, which come and go, are below them), so
    // they keep their places.
    void ShowPair();
    // Whether the window sets two people side by side: a second person added, and both named.
    bool Compared() const;

    // The paper the report is laid out for.
    QPageSize Paper() const;
    void SavePdfClick();
    void PrintClick();
    void CopyClick();

    std::unique_ptr<Ui::ProfileWindow> ui;
    Surroundings surroundings_;
    QString name_;
    std::size_t system_ = 0;
    // The two people and their comparison; the second is nobody until one is added.
    PairReading pair_;
    Reading& reading_ = pair_.people[0];  // the main window's person
    // The second person: none; added, and read as the fields say; or added, and to be read
    // again (just added, or the fields changed while the window was hidden). Add makes it
    // OutOfDate, reading it Read, Remove None; a field changed while hidden OutOfDate again.
    enum class Second { None, Read, OutOfDate };
    Second second_ = Second::None;
    bool HasSecond() const { return second_ != Second::None; }
    bool outOfDate_ = true;
    bool placed_ = false;  // the first showing puts the window over its owner
    std::unique_ptr<NumberRows> numbers_;
    std::unique_ptr<ChartRows> chart_;
    std::unique_ptr<GridRows> grid_;
    std::unique_ptr<PairRows> pairRows_;
    std::unique_ptr<YearsRows> years_;
    KeepControl* keep_ = nullptr;
    std::optional<YearsInputs> yearsShown_;
    QString pdfFolder_;  // where the last PDF went, offered again while it is there
    // Save as PDF and Print each open a dialog; a second command while one is open (two keys
    // pressed in quick succession) is ignored.
    bool dialogOpen_ = false;
    BirthdateFollower birthdate_;
};

}  // namespace orvane::ui
