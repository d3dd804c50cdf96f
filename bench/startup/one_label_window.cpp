// The yardstick for the start-up benchmark: the least a Qt 6 Widgets program
// with text can do, one window with one label. Any window with text starts
// fontconfig, FreeType and HarfBuzz, which the empty window never does.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("TL494"));
    window.setWindowTitle(QStringLiteral("OneLabel"));
    window.resize(200, 331);
    window.show();
    return QApplication::exec();
}
