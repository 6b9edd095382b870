// The floor for the start-up benchmark: an empty window of the main window's size, built with the
// same Qt and the same options as Orvane, that does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.setFixedSize(635, 516);
    window.show();
    return QApplication::exec();
}
