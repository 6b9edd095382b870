// Orvane: the program's windows, created in their order.
#pragma once

#include "about/about_window.h"
#include "main/main_window.h"
#include "window_requests.h"

// The main window first, then the About window, created hidden and owned by the main window;
// "About Orvane" shows the one About window, "Numerology Profile..." the one profile window (made
// when first asked for). All live as long as the program.
struct Program {
    Program() {
        orvane::ui::ShowAboutOnRequest(fMain, fAbout);
        orvane::ui::ShowProfileOnRequest(fMain);
    }

    TfMain fMain;
    TfAbout fAbout{&fMain};  // destroyed first, so the main window never deletes it
};
