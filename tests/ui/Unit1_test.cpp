// The calculator window: the unit choice, the calculation in both decimal
// separators, errors reaching the box, pasted text, the keyboard, and
// accessibility.
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QTextDocumentFragment>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "app/error_box.h"
#include "calc/calc.h"
#include "desktop/paste.h"
#include "find_child.h"
#include "modal_boxes.h"
#include "ui/Unit1.h"
#include "ui/single_line_edit.h"

namespace {

// Drives the real calculator window with simulated keys, clicks and pastes, then compares what its
// boxes, labels, tool tips and message boxes hold. Before each test or data row `init` builds a
// fresh TForm1 and looks up its controls by name, and `cleanup` destroys both. The decimal
// separator and the clipboard outlive a window, so `init` also puts the separator back to a point.
// Calculations expected to fail run inside CloseBoxesDuring, which records and closes the modal
// boxes they open. The expected frequencies follow 1.1 / (R × C), with R in kilohms and C in the
// checked unit.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The quoted text as the error box shows a line of it.
QString Isolated(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

// Whether the whole text is in view: a line edit scrolls a text wider than
// itself to keep the cursor in view, so with the cursor at the end, the
// first character is still at the left edge only when all of it fits.
bool ShowsItsStart(QLineEdit* edit) {
    // The cursor is put back at the end, so that callers can still test where the window itself
    // left it, as `aResultWiderThanItsBoxHasATip` does.
    const int cursor = edit->cursorPosition();
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
    edit->grab();  // lays the text out as it is painted
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // Asks which character boundary lies at the left edge of the text area, half way down. A
    // scrolled text gives a position above 0; a text that fits, or an empty one, gives 0.
    const bool atStart = edit->cursorPositionAt(QPoint(contents.left(), edit->height() / 2)) == 0;
    edit->setCursorPosition(cursor);
    return atStart;
}

// A tool tip's text as it is shown (markup rendered, entities resolved).
QString ShownAsPlainText(const QString& tip) {
    // Rendering the markup shows what the user would read: a tip holding a raw "<b>1</b>" would
    // come out as "1" and fail a comparison with the typed text, while an escaped one comes back
    // with its tags.
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

}  // namespace

// The window's controls, found by the names the layout gives them.
struct Controls {
    // The pointers are borrowed from `form`, so they are valid only while it lives. None is null:
    // Child ends the whole run through qFatal when a name or a widget type does not match.
    explicit Controls(const QWidget* form)
        : Edit1(Child<QLineEdit>(form, "Edit1")),
          Edit2(Child<QLineEdit>(form, "Edit2")),
          Edit3(Child<QLineEdit>(form, "Edit3")),
          Button1(Child<QPushButton>(form, "Button1")),
          RadioButton1(Child<QRadioButton>(form, "RadioButton1")),
          RadioButton2(Child<QRadioButton>(form, "RadioButton2")),
          RadioButton3(Child<QRadioButton>(form, "RadioButton3")),
          Label1(Child<QLabel>(form, "Label1")),
          Label3(Child<QLabel>(form, "Label3")),
          Label5(Child<QLabel>(form, "Label5")) {}

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* Button1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label5;
};

// QtTest runs the private slots as tests, apart from `init` and `cleanup`, and takes a test's rows
// from the slot of the same name ending in `_data`. A helper must therefore stay outside that
// section, or it would be run as a test. As the class is declared in a .cpp file, its moc output
// is included at the end.
class Unit1Test : public QObject {
    Q_OBJECT

private:
    // Owns the window; `controls_` only points into it. Both are empty between tests, so `ui()`
    // may be used only after `init` has run.
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<Controls> controls_;

    const Controls& ui() const { return *controls_; }
    // Index 0 is microfarads, 1 nanofarads and 2 picofarads, the order that the label and unit
    // arrays in the tests follow too. Another index throws from `at` instead of reading past the
    // array.
    QRadioButton* Radio(int index) const {
        return std::array{ui().RadioButton1, ui().RadioButton2, ui().RadioButton3}.at(
            static_cast<std::size_t>(index));
    }
    // Replaces what the box holds. The text goes in as separate key presses rather than through
    // setText, so the box's own key handling takes part; an empty `text` just leaves the box
    // cleared.
    void Type(QLineEdit* edit, const QString& text) {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // The full text behind the box, which differs from `text()` while an excerpt is shown. The box
    // must be a SingleLineEdit, as the cast gives null for any other.
    static QString Whole(QLineEdit* edit) {
        return qobject_cast<SingleLineEdit*>(edit)->wholeText();
    }
    // Goes through the system clipboard and the platform's paste shortcut, so it overwrites what
    // the clipboard held. Unlike `Type` it does not clear the box first.
    void Paste(QLineEdit* edit, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        edit->setFocus();
        QTest::keySequence(edit, QKeySequence::Paste);
    }

private slots:
    // Runs before every data row too, not just once per test. The separator is a static setting,
    // so without the reset a row that chose a comma would change how later tests read "4.7".
    void init() {
        calc::NumberFormatSettings::setDecimalSeparator('.');
        form_ = std::make_unique<TForm1>();
        controls_ = std::make_unique<Controls>(form_.get());
        form_->show();
        // Focus and key tests need an active window: until then QApplication::focusWidget() may be
        // null. A failure here skips the test itself.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    // The borrowed pointers go before the window they point into.
    void cleanup() {
        controls_.reset();
        form_.reset();
    }

    void startsWithNoUnitAndEmptyBoxes() {
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!Radio(i)->isChecked());
        }
        // The label names microfarads although no unit is checked yet;
        // `withoutAUnitTheButtonDoesNothing` shows that this text alone does not count as a
        // choice.
        QCOMPARE(ui().Label5->text(), U("Мф"));
        QVERIFY(ui().Edit1->text().isEmpty());
        QVERIFY(ui().Edit2->text().isEmpty());
        QVERIFY(ui().Edit3->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ui().Edit1);
    }

    // Worked through for the first row: 4.7 kΩ and 10 nF give 1.1 / (4700 × 0.00000001) =
    // 23404.2553191489, at 15 significant digits. Each row writes its input and its result with
    // the same separator.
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
        // Has to come before the click, as the texts are read and the result is written with this
        // separator.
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

    // All rows run with a comma as separator and nanofarads checked, so "4.7" is refused here
    // though `calculates` accepts it with a point. Isolated wraps the quoted input in Unicode
    // isolate marks, which keep its writing direction from reordering the rest of the message.
    void errorsReachTheBoxAndKeepTheResult_data() {
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("message");
        QTest::newRow("point with Russian separator")
            << "4.7"
            << "10"
            << "'" + Isolated("4.7") + "' is not a valid floating point value.";
        // Empty input is quoted without the isolate marks.
        QTest::newRow("empty resistance") << ""
                                          << "10"
                                          << "'' is not a valid floating point value.";
        // Pairs with the check for Qt::PlainText below: the tags must appear as typed, not turn
        // into bold text.
        QTest::newRow("rich text")
            << "<b>1</b>"
            << "10"
            << "'" + Isolated("<b>1</b>") + "' is not a valid floating point value.";
        QTest::newRow("zero") << "0"
                              << "10"
                              << "Floating point division by zero.";
        // The product of the two inputs is too small for a double and would round to 0, yet the
        // expected message is overflow, not division by zero: neither input is zero, and it is the
        // frequency that is too large.
        QTest::newRow("overflow") << "1e-300"
                                  << "1e-300"
                                  << "Floating point overflow.";
        // Here the input itself does not fit: 1e400 is above the largest double, about 1.8e308.
        // The message is overflow, not that of an invalid number.
        QTest::newRow("input overflow") << "1e400"
                                        << "1"
                                        << "Floating point overflow.";
    }
    void errorsReachTheBoxAndKeepTheResult() {
        QFETCH(QString, r);
        QFETCH(QString, c);
        QFETCH(QString, message);
        calc::NumberFormatSettings::setDecimalSeparator(',');
        // A marker standing for an earlier result; a failed calculation must leave it in place
        // rather than clear the box.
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

    // The second click repeats the same error, so a box suppressed as a duplicate would fail the
    // count. Afterwards 1 kΩ and 1 µF must still give 1.1 / (1000 × 0.000001) = 1100.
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
        // `click()` leaves the focus in Edit2, where a simulated mouse click could move it to the
        // button before the box opens.
        CloseBoxesDuring([this] { ui().Button1->click(); });  // empty boxes: an error
        // Activation and focus come back through window system events after the box has closed, so
        // both checks retry instead of comparing once.
        QTRY_COMPARE(QApplication::activeWindow(), form_.get());
        QTRY_COMPARE(QApplication::focusWidget(), ui().Edit2);
    }

    void withoutAUnitTheButtonDoesNothing() {
        // Text that would raise an error if it were read: no box at all shows that the click stops
        // before parsing.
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
        // Starts away from microfarads, which is already checked, so each step is a real change,
        // and ends on picofarads for the calculation below.
        for (int i : {2, 1, 0, 2}) {
            QTest::mouseClick(Radio(i), Qt::LeftButton);
            QCOMPARE(ui().Label5->text(), U(labels[i]));
            QCOMPARE(ui().Edit3->text(), QString("11"));  // not recomputed
            for (int other = 0; other < 3; ++other) {
                QCOMPARE(Radio(other)->isChecked(), other == i);
            }
        }
        // Only the button applies the new unit: 10 kΩ and 10 pF give 1.1 / (10000 × 0.00000000001)
        // = 11000000.
        QTest::mouseClick(ui().Button1, Qt::LeftButton);
        QCOMPARE(ui().Edit3->text(), QString("11000000"));
    }

    // With no unit checked the first one is a tab stop, so that the keyboard
    // reaches the choice; once one is checked, only the checked one is.
    void tabVisitsTheBoxesTheButtonAndOneUnit() {
        // Notes the focused widget before each Tab, so six steps list the five stops and then the
        // first again, which proves that the chain closes.
        const auto chain = [](int steps) {
            QList<QWidget*> visited;
            for (int i = 0; i < steps; ++i) {
                visited << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return visited;
        };
        ui().Edit1->setFocus();
        QCOMPARE(chain(6), (QList<QWidget*>{ui().Edit1, ui().Edit2, ui().Edit3, ui().Button1,
                                            ui().RadioButton1, ui().Edit1}));
        QVERIFY(!ui().RadioButton1->isChecked());  // reached, not checked
        // Checking from code does not move the focus, hence the return to Edit1 before the second
        // round.
        ui().RadioButton2->setChecked(true);
        ui().Edit1->setFocus();
        QCOMPARE(chain(6), (QList<QWidget*>{ui().Edit1, ui().Edit2, ui().Edit3, ui().Button1,
                                            ui().RadioButton2, ui().Edit1}));
    }

    void theKeyboardAloneChoosesTheUnitAndCalculates() {
        Type(ui().Edit1, "10");
        QTest::keyClick(ui().Edit1, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "10");
        for (int i = 0; i < 3; ++i) {  // to Edit3, Button1, the first unit
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), ui().RadioButton1);
        // Tab only reaches the first unit; Space checks it. The Down key then moves the focus and
        // the check together to the next unit.
        QTest::keyClick(ui().RadioButton1, Qt::Key_Space);
        QVERIFY(ui().RadioButton1->isChecked());
        QTest::keyClick(ui().RadioButton1, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), ui().RadioButton2);
        QVERIFY(ui().RadioButton2->isChecked());
        QCOMPARE(ui().Label5->text(), U("Нф"));
        QTest::keyClick(ui().RadioButton2, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), ui().Button1);
        QTest::keyClick(ui().Button1, Qt::Key_Space);
        QCOMPARE(ui().Edit3->text(), QString("11000"));
    }

    void aClickAnywhereAcrossAUnitChecksIt() {
        // Past the end of the caption, near the right edge of the button.
        QRadioButton* radio = ui().RadioButton3;
        QTest::mouseClick(radio, Qt::LeftButton, {},
                          QPoint(radio->width() - 3, radio->height() / 2));
        QVERIFY(radio->isChecked());
        QCOMPARE(ui().Label5->text(), U("Пф"));
    }

    // Every row must leave just "4.7", whichever line break follows it and whether or not text
    // comes after. U+2028 is Unicode's own line separator and counts as a break like the others.
    void pastedTextKeepsItsFirstLine_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("from a terminal") << "4.7\n";
        QTest::newRow("from a spreadsheet cell") << "4.7\r\n";
        QTest::newRow("two lines") << "4.7\n10";
        QTest::newRow("line separator") << QString("4.7") + QChar(0x2028) + "x";
    }
    void pastedTextKeepsItsFirstLine() {
        QFETCH(QString, pasted);
        ui().RadioButton2->setChecked(true);
        Paste(ui().Edit1, pasted);
        Type(ui().Edit2, "10");
        QCOMPARE(ui().Edit1->text(), QString("4.7"));
        QTest::mouseClick(ui().Button1, Qt::LeftButton);
        QCOMPARE(ui().Edit3->text(), QString("23404.2553191489"));
    }

    // A paste longer than QLineEdit's default limit of 32,767 characters is
    // kept whole: 32,764 zeros and 5e-3 is 0.005 kΩ, which gives 220000 Hz
    // with 1 µF (cut at the limit it would read 0.5 kΩ and give 2200).
    void aLongPasteIsNotCutShort() {
        ui().RadioButton1->setChecked(true);
        Paste(ui().Edit1, QString(32764, '0') + "5e-3");
        // 32,764 zeros and the four characters of "5e-3" make 32,768, one more than the default
        // limit. The whole text is measured because the box may show only an excerpt.
        QCOMPARE(Whole(ui().Edit1).size(), 32768);
        Type(ui().Edit2, "1");
        QTest::mouseClick(ui().Button1, Qt::LeftButton);
        QCOMPARE(ui().Edit3->text(), QString("220000"));
    }

    // A megabyte pasted is kept whole and calculated whole, but the box lays
    // out only a bounded excerpt of it: QLineEdit shapes all it holds on every
    // change, paint and cursor blink, which for a megabyte takes seconds.
    void aMegabytePasteIsKeptWholeAndShownShortened_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("digits") << QString(1 << 20, '7');
        QString mixed;
        // Stops at the first size of at least 1,048,576 UTF-16 units. The piece has a tab, a
        // right-to-left override and a character that takes two units, so a cut by plain count
        // could split a pair. It has no line break, which would end the pasted text early.
        while (mixed.size() < (1 << 20)) {
            mixed += U("12,5 Ом value\tx \u202eabc \U0001F600");
        }
        QTest::newRow("mixed, with surrogate pairs") << mixed;
    }
    void aMegabytePasteIsKeptWholeAndShownShortened() {
        QFETCH(QString, pasted);
        auto* edit = qobject_cast<SingleLineEdit*>(ui().Edit1);
        Paste(edit, pasted);
        QCOMPARE(edit->wholeText(), pasted);
        QVERIFY(edit->showsExcerpt());
        QVERIFY(edit->isReadOnly());
        QVERIFY(edit->text().size() <= static_cast<qsizetype>(desktop::kLongestShown));
        QVERIFY(edit->text().contains(QChar(0x2026)));
        // The ellipsis occurs in neither pasted text, so it splits the excerpt cleanly: what
        // precedes it must begin the pasted text and what follows must end it. The exact lengths
        // are checked in `aShortenedTextGivesWayToWhatIsTyped`.
        QVERIFY(pasted.startsWith(edit->text().section(QChar(0x2026), 0, 0)));
        QVERIFY(pasted.endsWith(edit->text().section(QChar(0x2026), 1)));

        ui().RadioButton1->setChecked(true);
        Type(ui().Edit2, "1");
        // Both rows fail: the mixed text is no number, and a million sevens are far beyond a
        // double. Had the calculation read something shorter, such as a few leading digits, it
        // could have succeeded without a box.
        const auto boxes =
            CloseBoxesDuring([this] { QTest::mouseClick(ui().Button1, Qt::LeftButton); });
        QCOMPARE(boxes.size(), std::size_t{1});  // the whole megabyte is not a number
        QVERIFY(edit->showsExcerpt());

        // As one unit: Ctrl+C copies all of it, and a paste replaces all of it.
        edit->setFocus();
        QTest::keySequence(edit, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
        Paste(edit, "4.7");
        QCOMPARE(edit->text(), QString("4.7"));
        QVERIFY(!edit->showsExcerpt());
        QVERIFY(!edit->isReadOnly());
    }
    // "excerpt" in the last two columns is a marker for "unchanged", not a text to expect. The key
    // is stored as an int and cast back when it is pressed.
    void aShortenedTextGivesWayToWhatIsTyped_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("afterUndo");
        QTest::newRow("a digit") << int(Qt::Key_5) << "5"
                                 << "";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << ""
                                   << "";
        QTest::newRow("Delete") << int(Qt::Key_Delete) << ""
                                << "";
        QTest::newRow("End only moves") << int(Qt::Key_End) << "excerpt"
                                        << "excerpt";
    }
    void aShortenedTextGivesWayToWhatIsTyped() {
        QFETCH(int, key);
        QFETCH(QString, left);
        QFETCH(QString, afterUndo);
        auto* edit = qobject_cast<SingleLineEdit*>(ui().Edit2);
        // One character over the limit is the shortest text that gets an excerpt, so this also
        // pins the boundary.
        const QString pasted(static_cast<qsizetype>(desktop::kLongestShown) + 1, '1');
        Paste(edit, pasted);
        const QString excerpt = edit->text();
        QCOMPARE(excerpt, QString(static_cast<qsizetype>(desktop::kExcerptEnds), '1') +
                              QChar(0x2026) +
                              QString(static_cast<qsizetype>(desktop::kExcerptEnds), '1'));
        QTest::keyClick(edit, static_cast<Qt::Key>(key));
        // The excerpt is deleted or replaced as one unit: Backspace leaves nothing rather than one
        // character fewer, and a digit leaves only itself. A key that just moves the cursor must
        // keep the full text behind the excerpt.
        QCOMPARE(edit->wholeText(), left == "excerpt" ? pasted : left);
        QCOMPARE(edit->text(), left == "excerpt" ? excerpt : left);
        // Undo cannot bring the excerpt back as a text of its own.
        QTest::keySequence(edit, QKeySequence::Undo);
        QCOMPARE(edit->wholeText(), afterUndo == "excerpt" ? pasted : afterUndo);
    }

    void enterInAnEditBoxDoesNotCalculate() {
        QTest::mouseClick(ui().RadioButton1, Qt::LeftButton);
        Type(ui().Edit1, "1");
        Type(ui().Edit2, "1");
        // Return and the keypad's Enter are separate keys in Qt, so both are tried. The default
        // and autoDefault flags are checked as well, since in a dialog they let Enter press a
        // button from another control.
        QTest::keyClick(ui().Edit2, Qt::Key_Return);
        QTest::keyClick(ui().Edit2, Qt::Key_Enter);
        QVERIFY(ui().Edit3->text().isEmpty());
        QVERIFY(!ui().Button1->isDefault());
        QVERIFY(!ui().Button1->autoDefault());
    }

    // A screen reader says each box's label and its unit; the capacitance's
    // unit follows the choice (with none chosen, that of the label, Мф).
    void inputsAreNamedByTheirLabelsAndDescribedByTheirUnits() {
        // Joins name and description with a space, so "R = кОм" is the name "R =" followed by the
        // unit. The interface belongs to Qt's cache and must not be deleted.
        const auto heard = [](QLineEdit* edit) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
            return accessible->text(QAccessible::Name) + " " +
                   accessible->text(QAccessible::Description);
        };
        QCOMPARE(heard(ui().Edit1), U("R = кОм"));
        QCOMPARE(heard(ui().Edit2), U("C = мкФ"));
        QCOMPARE(heard(ui().Edit3), U("F = Гц"));
        const char* units[] = {"C = мкФ", "C = нФ", "C = пФ"};
        // Microfarads are already announced with nothing chosen, so the loop visits that unit only
        // after two others, where the description has to change back.
        for (int i : {1, 2, 0, 2}) {
            QTest::mouseClick(Radio(i), Qt::LeftButton);
            QCOMPARE(heard(ui().Edit2), U(units[i]));
        }
        // The labels on the screen keep the layout's texts.
        QCOMPARE(Child<QLabel>(form_.get(), "Label4")->text(), U("КОм"));
        QCOMPARE(Child<QLabel>(form_.get(), "Label6")->text(), U("Гц"));
    }

    // A result wider than its box has a tool tip with all of it, shown as
    // plain text; one that fits has none. The box itself keeps its size.
    void aResultWiderThanItsBoxHasATip_data() {
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("c");
        QTest::addColumn<int>("radio");
        QTest::newRow("23404.2553191489") << "4.7"
                                          << "10" << 1;
        QTest::newRow("366.666666666667") << "1"
                                          << "3" << 0;
        QTest::newRow("1100") << "1"
                              << "1" << 0;
        QTest::newRow("11") << "10"
                            << "10" << 0;
        QTest::newRow("4400000000") << "0.5"
                                    << "0.5" << 2;
        QTest::newRow("1.1E-297") << "1e300"
                                  << "1" << 0;
    }
    void aResultWiderThanItsBoxHasATip() {
        QFETCH(QString, r);
        QFETCH(QString, c);
        QFETCH(int, radio);
        const QSize size = ui().Edit3->size();
        Type(ui().Edit1, r);
        Type(ui().Edit2, c);
        QTest::mouseClick(Radio(radio), Qt::LeftButton);
        QTest::mouseClick(ui().Button1, Qt::LeftButton);
        const QString result = ui().Edit3->text();
        QVERIFY(!result.isEmpty());
        // Whether a result fits depends on the font and style, so the expected tip is worked out
        // from the box itself and not fixed for each row.
        QCOMPARE(ShownAsPlainText(ui().Edit3->toolTip()), ShowsItsStart(ui().Edit3) ? "" : result);
        QCOMPARE(ui().Edit3->size(), size);
        QCOMPARE(ui().Edit3->cursorPosition(), 0);
    }
    void theTipFollowsWhatTheBoxHolds() {
        Type(ui().Edit3, "<b>1</b> 23456789012345");  // typed by the user
        // Confirms that this text really is too wide here; otherwise no tip would be due and the
        // next check would mean nothing.
        QVERIFY(!ShowsItsStart(ui().Edit3));
        QCOMPARE(ShownAsPlainText(ui().Edit3->toolTip()), QString("<b>1</b> 23456789012345"));
        Type(ui().Edit3, "12");
        QVERIFY(ShowsItsStart(ui().Edit3));
        // Compares the raw tip, so that one with empty markup, which would read as empty text,
        // does not pass.
        QCOMPARE(ui().Edit3->toolTip(), QString());
    }

    void labelsFitTheirTextWithoutCoveringTheBoxes() {
        for (QLabel* label : {ui().Label1, ui().Label3, ui().Label5}) {
            // A label narrower than its size hint would cut its text off, as a wider font could
            // cause.
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        // QRect's right() is the last column inside the rectangle, so a strict comparison means
        // that label and box share no pixel, though they may touch.
        QVERIFY(ui().Label1->geometry().right() < ui().Edit1->geometry().left());
        QVERIFY(ui().Label3->geometry().right() < ui().Edit3->geometry().left());
    }

    // For a top-level window pos() is the corner of the frame, not of the area inside it.
    void theWindowOpensAtTheLayoutsScreenPosition() { QCOMPARE(form_->pos(), QPoint(193, 221)); }
};

// Written out instead of using QTEST_MAIN so that the tests run under the program's own
// application class. It is created first because widgets need an application object. qExec returns
// the number of failed tests, so 0 means success.
int main(int argc, char** argv) {
    app::Application application(argc, argv);
    Unit1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Unit1_test.moc"
