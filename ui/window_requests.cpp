/*
 * Answers the main window's requests by finding or making the window asked for, then filling and
 * presenting it. No pointers are kept here: the children of `main` are the only record of what has
 * been made, so each helper looks there first and creates only on a miss. Signals between windows
 * are connected in that creation branch, which keeps them to one connection per window.
 */
#include "window_requests.h"

#include "about/about_window.h"
#include "main/main_window.h"
#include "people/people_window.h"
#include "profile/profile_window.h"
#include "shared/book_access.h"

namespace orvane::ui {

namespace {

// The windows are made when first asked for: start-up pays nothing for a window that may never
// show, and opens no book.
template <class Window>
Window* Made(TfMain& main) {
    // Gives null until the first object of that type is made; passing `&main` as parent is what
    // lets the next call find it.
    return main.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
}

BookAccess& BookOf(TfMain& main) {
    auto* book = Made<BookAccess>(main);
    if (book == nullptr) {
        const Surroundings& surroundings = main.GivenSurroundings();
        book = new BookAccess(surroundings.bookPath, surroundings.reportError, &main);
    }
    return *book;
}

// Declared early because the two makers refer to each other, though only from handlers that run on
// a later signal, so making one window never makes the other.
PeopleWindow& PeopleOf(TfMain& main);

ProfileWindow& ProfileOf(TfMain& main) {
    auto* profile = Made<ProfileWindow>(main);
    if (profile == nullptr) {
        profile = new ProfileWindow(main.GivenSurroundings(), BookOf(main), &main);
        if (const auto date = main.TypedBirthdate()) {
            profile->SetDate(*date);
        }
        // The signals below report only later changes, so the present name and system are handed
        // over first.
        profile->SetSubject(main.SubjectName(), main.System());
        QObject::connect(&main, &TfMain::subjectChanged, profile, &ProfileWindow::SetSubject);
        QObject::connect(&main, &TfMain::birthdateEdited, profile, &ProfileWindow::FollowBirthdate);
        QObject::connect(profile, &ProfileWindow::peopleRequested, &main,
                         [&main] { PeopleOf(main).Present(); });
    }
    return *profile;
}

PeopleWindow& PeopleOf(TfMain& main) {
    auto* people = Made<PeopleWindow>(main);
    if (people == nullptr) {
        people = new PeopleWindow(main.GivenSurroundings(), BookOf(main), &main);
        QObject::connect(people, &PeopleWindow::openRequested, &main,
                         [&main](const QString& name, const std::optional<Date>& born) {
                             main.TakeName(name);  // the profile window follows the name
                             ProfileWindow& profile = ProfileOf(main);
                             // Comes after ProfileOf, which may have just set the typed date; the
                             // person's date replaces it, even when it is empty.
                             profile.SetDate(born);
                             profile.Present();
                         });
        QObject::connect(people, &PeopleWindow::compareRequested, &main,
                         [&main](const QString& name, const std::optional<Date>& born) {
                             ProfileWindow& profile = ProfileOf(main);
                             profile.SetSecond(name, born);
                             profile.Present();
                         });
    }
    return *people;
}

}  // namespace

void ShowAboutOnRequest(TfMain& main, TfAbout& about) {
    QObject::connect(&main, &TfMain::aboutRequested, &about, &TfAbout::Present);
}

void ShowProfileOnRequest(TfMain& main) {
    QObject::connect(&main, &TfMain::profileRequested, &main, [&main] {
        ProfileWindow& profile = ProfileOf(main);
        profile.SetSubject(main.SubjectName(), main.System());
        profile.Present();
    });
}

}  // namespace orvane::ui
