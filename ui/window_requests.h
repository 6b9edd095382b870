// Orvane: the program's windows put together. A window asks for another by a signal and reads
// no other window's header; the signals are answered here, the one place above the windows.
#pragma once

class TfAbout;
class TfMain;

namespace orvane::ui {

// "About Orvane" in `main` shows `about`.
void ShowAboutOnRequest(TfMain& main, TfAbout& about);

// "Numerology Profile..." in `main` shows its profile window. The window is made the first
// time, as a window of its own that belongs to `main` (and goes with it), with the surroundings
// `main` was given and the date typed on its birthdate page when that reads as one date; from
// then on it follows the main window's name, letter system and birthdate page.
//
// "People..." in the profile window shows the People window, made the first time in the same
// way. Its Open puts a person's name into `main`'s name field and their date into the profile
// window, and its Compare sets them beside the profile window's person; either shows the profile
// window. Both windows keep and read people through one access to the book of people, which
// belongs to `main` and opens the book when a window first needs it.
void ShowProfileOnRequest(TfMain& main);

}  // namespace orvane::ui
