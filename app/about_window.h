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
    explicit TfAbout(QWidget* parent = nullptr);
    ~TfAbout() override;

    // Shows the window (or brings it to the front when it shows already), with the focus on the
    // web address, whose whole text is selected.
    void Present();

private:
    std::unique_ptr<Ui::TfAbout> ui;
};
