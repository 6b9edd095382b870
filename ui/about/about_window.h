// Orvane: the About window.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TfAbout;
}

// A small fixed window with the copyright line, the other products, the web address and the
// tools Orvane is written with. Created hidden once; closing it only hides it, and it shows
// again where the user left it. Neither Enter nor Esc closes it.
class TfAbout : public QWidget {
    Q_OBJECT
public:
    // A window of its own that belongs to `owner`: the window manager keeps it with the owner
    // (above it, no taskbar entry of its own). Without an owner it stands alone.
    explicit TfAbout(QWidget* owner = nullptr);
    ~TfAbout() override;

    // Shows the window (or brings it to the front when it shows already), with the focus on the
    // web address, whose whole text is selected.
    void Present();

private:
    // Gives the texts their pixel heights and the word-wrapped labels their heights, once,
    // before the window first shows.
    void FitTexts();

    std::unique_ptr<Ui::TfAbout> ui;
    bool textsFitted_ = false;
};
