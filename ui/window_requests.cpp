#include "window_requests.h"

#include "about/about_window.h"
#include "main/main_window.h"
#include "profile/profile_window.h"

namespace orvane::ui {

void ShowAboutOnRequest(TfMain& main, TfAbout& about) {
    QObject::connect(&main, &TfMain::aboutRequested, &about, &TfAbout::Present);
}

void ShowProfileOnRequest(TfMain& main) {
    // Made when first asked for: start-up pays nothing for a window that may never show.
    QObject::connect(&main, &TfMain::profileRequested, &main, [&main] {
        auto* profile = main.findChild<ProfileWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (profile == nullptr) {
            profile = new ProfileWindow(main.GivenSurroundings(), &main);
            if (const auto date = main.TypedBirthdate()) {
                profile->SetDate(*date);
            }
            QObject::connect(&main, &TfMain::subjectChanged, profile, &ProfileWindow::SetSubject);
            QObject::connect(&main, &TfMain::birthdateEdited, profile,
                             &ProfileWindow::FollowBirthdate);
        }
        profile->SetSubject(main.SubjectName(), main.System());
        profile->Present();
    });
}

}  // namespace orvane::ui
