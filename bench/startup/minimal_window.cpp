// The yardstick for the start-up benchmark: a Qt 6 Widgets program that shows
// one empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("MinimalWindow"));
    window.resize(200, 331);
    window.show();
    return QApplication::exec();
}
