// A yardstick for the start-up benchmark: the calculator's main window built
// in plain Qt code, with the same widgets, texts, places, fonts and style,
// and nothing else (no layout file, no application layer, no calculation):
// the least any Qt program showing this interface does.
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A label at its place, as large as its text.
QLabel* Label(const char* text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(U(text), parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

template <typename Widget>
Widget* Placed(Widget* widget, int x, int y, int width, int height) {
    widget->setGeometry(x, y, width, height);
    return widget;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("MainWindowInCode"));
    window.resize(200, 331);
    window.move(193, 221);
    QMenu* menu = window.menuBar()->addMenu(U("Меню"));
    menu->addAction(U("О программе"));
    menu->addAction(U("Справка"));
    menu->addSeparator();
    menu->addAction(U("Выход"));

    auto* client = new QWidget;
    window.setCentralWidget(client);

    auto* settings = Placed(new QGroupBox(U("Настройки"), client), 8, 0, 185, 73);
    QLabel* unitLetter = Label("С:", settings, 16, 32);
    QFont large = unitLetter->font();
    large.setPointSize(14);
    unitLetter->setFont(large);
    unitLetter->adjustSize();
    int y = 16;
    for (const char* unit : {"Микрофарады", "Нанофарады", "Пикофарады"}) {
        Placed(new QRadioButton(U(unit), settings), 40, y, 113, 17);
        y += 16;
    }

    auto* input = Placed(new QGroupBox(U("Введите данные"), client), 8, 72, 185, 105);
    Label("R =", input, 24, 32);
    auto* resistance = Placed(new QLineEdit(input), 48, 24, 73, 21);
    Label("КОм", input, 128, 32);
    Label("C =", input, 24, 64);
    Placed(new QLineEdit(input), 48, 56, 73, 21);
    Label("Мф", input, 128, 64);

    Placed(new QPushButton(U("Рассчитать"), client), 64, 184, 75, 25)->setAutoDefault(false);

    auto* result = Placed(new QGroupBox(U("Результат"), client), 8, 216, 185, 65);
    Label("F =", result, 24, 40);
    Placed(new QLineEdit(result), 48, 32, 81, 21);
    Label("Гц", result, 136, 40);

    resistance->setFocus();
    window.show();
    return QApplication::exec();
}
