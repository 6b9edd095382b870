// A window test that meets a message box it did not ask for. It must fail at once, naming the
// box, and not hang: CTest checks what it printed.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "gui_test.h"
#include "main/main_window.h"

class DialogGuardProbe : public QObject {
    Q_OBJECT

private slots:
    void pastingANonDigitWithTheRealErrorBox() {
        TfMain window;  // the program's own error report: a real message box
        window.show();
        auto* birthdate = Find<QLineEdit>(&window, "Edit1");
        birthdate->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("12a4"));
        birthdate->paste();
    }
};

ORVANE_GUI_TEST_MAIN(DialogGuardProbe)
#include "dialog_guard_probe.moc"
