// The calculator window: the unit choice, the calculation in both decimal
// separators, errors reaching the box, the keyboard, and accessibility.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "app/error_box.h"
#include "calc/calc.h"
#include "modal_boxes.h"
#include "ui/Unit1.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

class Unit1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    const Ui::TForm1& ui() const { return form_->controls(); }
    QRadioButton* Radio(int index) const {
        return std::array{ui().RadioButton1, ui().RadioButton2, ui().RadioButton3}.at(
            static_cast<std::size_t>(index));
    }
    void Type(QLineEdit* edit, const QString& text) {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

private slots:
    void init() {
        calc::NumberFormatSettings::setDecimalSeparator('.');
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void startsWithNoUnitAndEmptyBoxes() {
        QCOMPARE(form_->windowTitle(), QString("TL494"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!Radio(i)->isChecked());
        }
        QCOMPARE(ui().Label5->text(), U("Мф"));
        QVERIFY(ui().Edit1->text().isEmpty());
        QVERIFY(ui().Edit2->text().isEmpty());
        QVERIFY(ui().Edit3->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ui().Edit1);
    }

    void calculates_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("c");
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma, nanofarads") << ',' << "4,7"
                                           << "10" << 1 << "23404,2553191489";
        QTest::newRow("point, nanofarads") << '.' << "4.7"
                                           << "10" << 1 << "23404.2553191489";
        QTest::newRow("comma, microfarads") << ',' << "1"
                                            << "3" << 0 << "366,666666666667";
        QTest::newRow("point, picofarads") << '.' << "0.5"
                                           << "0.5" << 2 << "4400000000";
    }
    void calculates() {
        QFETCH(char, separator);
        QFETCH(QString, r);
        QFETCH(QString, c);
        QFETCH(int, radio);
        QFETCH(QString, shown);
        calc::NumberFormatSettings::setDecimalSeparator(separator);
        Type(ui().Edit1, r);
        Type(ui().Edit2, c);
        QTest::mouseClick(Radio(radio), Qt::LeftButton);
        const auto boxes =
            CloseBoxesDuring([this] { QTest::mouseClick(ui().Button1, Qt::LeftButton); });
        QCOMPARE(boxes.size(), std::size_t{0});
        QCOMPARE(ui().Edit3->text(), shown);
        QCOMPARE(ui().Edit3->cursorPosition(), 0);  // the leading digits are in view
    }

    void errorsReachTheBoxAndKeepTheResult_data() {
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("message");
        QTest::newRow("point with Russian separator")
            << "4.7"
            << "10"
            << "'4.7' is not a valid floating point value.";
        QTest::newRow("empty resistance") << ""
                                          << "10"
                                          << "'' is not a valid floating point value.";
        QTest::newRow("rich text") << "<b>1</b>"
                                   << "10"
                                   << "'<b>1</b>' is not a valid floating point value.";
        QTest::newRow("zero") << "0"
                              << "10"
                              << "Floating point division by zero.";
        QTest::newRow("overflow") << "1e-300"
                                  << "1e-300"
                                  << "Floating point overflow.";
        QTest::newRow("input overflow") << "1e400"
                                        << "1"
                                        << "Floating point overflow.";
    }
    void errorsReachTheBoxAndKeepTheResult() {
        QFETCH(QString, r);
        QFETCH(QString, c);
        QFETCH(QString, message);
        calc::NumberFormatSettings::setDecimalSeparator(',');
        ui().Edit3->setText("previous");
        Type(ui().Edit1, r);
        Type(ui().Edit2, c);
        QTest::mouseClick(ui().RadioButton2, Qt::LeftButton);
        const auto boxes =
            CloseBoxesDuring([this] { QTest::mouseClick(ui().Button1, Qt::LeftButton); });
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].title, app::ApplicationTitle());
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].format, Qt::PlainText);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(ui().Edit3->text(), QString("previous"));
    }

    void twoErrorsInARowGiveTwoBoxesAndTheWindowStaysUsable() {
        Type(ui().Edit1, "x");
        Type(ui().Edit2, "1");
        QTest::mouseClick(ui().RadioButton1, Qt::LeftButton);
        const auto boxes = CloseBoxesDuring([this] {
            QTest::mouseClick(ui().Button1, Qt::LeftButton);
            QTest::mouseClick(ui().Button1, Qt::LeftButton);
        });
        QCOMPARE(boxes.size(), std::size_t{2});
        Type(ui().Edit1, "1");
        QTest::mouseClick(ui().Button1, Qt::LeftButton);
        QCOMPARE(ui().Edit3->text(), QString("1100"));
    }

    void focusReturnsWhereItWasAfterTheBox() {
        QTest::mouseClick(ui().RadioButton1, Qt::LeftButton);
        ui().Edit2->setFocus();
        CloseBoxesDuring([this] { ui().Button1->click(); });  // empty boxes: an error
        QTRY_COMPARE(QApplication::activeWindow(), form_.get());
        QTRY_COMPARE(QApplication::focusWidget(), ui().Edit2);
    }

    void withoutAUnitTheButtonDoesNothing() {
        Type(ui().Edit1, "not a number");
        ui().Edit3->setText("kept");
        const auto boxes =
            CloseBoxesDuring([this] { QTest::mouseClick(ui().Button1, Qt::LeftButton); });
        QCOMPARE(boxes.size(), std::size_t{0});
        QCOMPARE(ui().Edit3->text(), QString("kept"));
    }

    void aUnitChangesOnlyTheLabel() {
        const char* labels[] = {"Мф", "Нф", "Пф"};
        Type(ui().Edit1, "10");
        Type(ui().Edit2, "10");
        QTest::mouseClick(ui().RadioButton1, Qt::LeftButton);
        QTest::mouseClick(ui().Button1, Qt::LeftButton);
        QCOMPARE(ui().Edit3->text(), QString("11"));
        for (int i : {2, 1, 0, 2}) {
            QTest::mouseClick(Radio(i), Qt::LeftButton);
            QCOMPARE(ui().Label5->text(), U(labels[i]));
            QCOMPARE(ui().Edit3->text(), QString("11"));  // not recomputed
            for (int other = 0; other < 3; ++other) {
                QCOMPARE(Radio(other)->isChecked(), other == i);
            }
        }
        QTest::mouseClick(ui().Button1, Qt::LeftButton);
        QCOMPARE(ui().Edit3->text(), QString("11000000"));
    }

    void tabVisitsTheBoxesTheButtonAndOnlyTheCheckedUnit() {
        const auto chain = [this](int steps) {
            QList<QWidget*> visited;
            for (int i = 0; i < steps; ++i) {
                visited << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return visited;
        };
        ui().Edit1->setFocus();
        QCOMPARE(chain(5),
                 (QList<QWidget*>{ui().Edit1, ui().Edit2, ui().Edit3, ui().Button1, ui().Edit1}));
        ui().RadioButton2->setChecked(true);
        ui().Edit1->setFocus();
        QCOMPARE(chain(6), (QList<QWidget*>{ui().Edit1, ui().Edit2, ui().Edit3, ui().Button1,
                                            ui().RadioButton2, ui().Edit1}));
    }

    void enterInAnEditBoxDoesNotCalculate() {
        QTest::mouseClick(ui().RadioButton1, Qt::LeftButton);
        Type(ui().Edit1, "1");
        Type(ui().Edit2, "1");
        QTest::keyClick(ui().Edit2, Qt::Key_Return);
        QTest::keyClick(ui().Edit2, Qt::Key_Enter);
        QVERIFY(ui().Edit3->text().isEmpty());
        QVERIFY(!ui().Button1->isDefault());
        QVERIFY(!ui().Button1->autoDefault());
    }

    void textsAreExactAndCarryNoAccelerator() {
        const QList<QPair<QWidget*, QString>> texts = {
            {ui().GroupBox3, U("Настройки")},
            {ui().GroupBox1, U("Введите данные")},
            {ui().GroupBox2, U("Результат")},
            {ui().RadioButton1, U("Микрофарады")},
            {ui().RadioButton2, U("Нанофарады")},
            {ui().RadioButton3, U("Пикофарады")},
            {ui().Button1, U("Рассчитать")},
            {ui().Label1, "R ="},
            {ui().Label2, "C ="},
            {ui().Label3, "F ="},
            {ui().Label4, U("КОм")},
            {ui().Label6, U("Гц")},
            {ui().Label7, U("С:")},
        };
        for (const auto& [widget, text] : texts) {
            QString shown;
            if (auto* box = qobject_cast<QGroupBox*>(widget)) {
                shown = box->title();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                shown = button->text();
            } else {
                shown = qobject_cast<QLabel*>(widget)->text();
            }
            QCOMPARE(shown, text);
            QVERIFY2(!shown.contains('&'), qPrintable(widget->objectName()));
        }
    }

    void inputsAreNamedByTheirLabels() {
        const QList<QPair<QLineEdit*, QString>> inputs = {
            {ui().Edit1, "R ="}, {ui().Edit2, "C ="}, {ui().Edit3, "F ="}};
        for (const auto& [edit, name] : inputs) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
            QVERIFY(accessible != nullptr);
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
    }

    void controlsSitWhereTheLayoutPutsThem() {
        QCOMPARE(ui().GroupBox1->geometry(), QRect(8, 72, 185, 105));
        QCOMPARE(ui().Edit1->geometry(), QRect(48, 24, 73, 21));
        QCOMPARE(ui().Button1->geometry(), QRect(64, 184, 75, 25));
        QCOMPARE(ui().Edit3->geometry(), QRect(48, 32, 81, 21));
        QCOMPARE(form_->size(), QSize(200, 331));
        // Labels fit their text without overlapping the box to their right.
        QVERIFY(ui().Label1->geometry().right() < ui().Edit1->geometry().left());
        QVERIFY(ui().Label3->geometry().right() < ui().Edit3->geometry().left());
    }
};

int main(int argc, char** argv) {
    app::Application application(argc, argv);
    Unit1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Unit1_test.moc"
