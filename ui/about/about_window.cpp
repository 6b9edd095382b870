#include "about/about_window.h"

#include "orvane/version.h"
#include "shared/fixed_colours.h"
#include "shared/fixed_frame.h"
#include "shared/fonts.h"
#include "shared/products.h"
#include "ui_about_window.h"

TfAbout::TfAbout(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::TfAbout>()) {
    orvane::ui::InstallWindowFonts();
    ui->setupUi(this);
    // It belongs to the main window when it has one; it stays modeless all the same.
    orvane::ui::UseFixedFrame(this, owner != nullptr ? Qt::Dialog : Qt::Window);
    // Closing the About window never ends the program; closing the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);

    ui->Label1->setText(ui->Label1->text().arg(QStringLiteral(ORVANE_VERSION)));
    ui->Label4->setText(orvane::ui::ProductsBlurb);

    // Its texts have colours of their own, blue and red.
    orvane::ui::KeepLightFace(this);
    // The address field has the window's own colour; its text can be selected, not changed.
    QPalette palette = ui->Edit1->palette();
    palette.setColor(QPalette::Base, this->palette().color(QPalette::Window));
    ui->Edit1->setPalette(palette);
    ui->Edit1->setFocus();
}

TfAbout::~TfAbout() = default;

// Nothing of the window shows before the command asks for it, so its texts get their fonts and
// sizes then: at start-up they would load a face (the 13-pixel one of its texts) that nothing on
// screen draws yet.
void TfAbout::FitTexts() {
    orvane::ui::UsePixelHeights(this);
    // The two word-wrapped labels stack from the top, each as high as its text.
    const int copyrightHeight = ui->Label1->heightForWidth(width());
    ui->Label1->setGeometry(0, 0, width(), copyrightHeight);
    ui->Label4->setGeometry(0, copyrightHeight, width(), ui->Label4->heightForWidth(width()));
    textsFitted_ = true;
}

void TfAbout::Present() {
    if (!textsFitted_) {
        FitTexts();
    }
    show();
    raise();
    activateWindow();
    ui->Edit1->setFocus(Qt::ActiveWindowFocusReason);
    ui->Edit1->selectAll();
}
