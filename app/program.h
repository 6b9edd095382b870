// Orvane: the program's two windows, created in their order.
#pragma once

#include "about/about_window.h"
#include "main/main_window.h"

// The main window first, then the About window, created hidden and owned by the main window;
// "About Orvane" shows the one About window. Both live as long as the program.
struct Program {
    Program() { QObject::connect(&fMain, &TfMain::aboutRequested, &fAbout, &TfAbout::Present); }

    TfMain fMain;
    TfAbout fAbout{&fMain};  // destroyed first, so the main window never deletes it
};
