// The About and Help windows and the main menu that opens them.
#include <QAccessible>
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "app/readable_color.h"
#include "find_child.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/link_label.h"

namespace {

// Catches the URLs handed to the desktop for the "mailto" scheme.
class MailCatcher : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its name, "open", through the meta-object, so that method has to
    // stay a slot of a Q_OBJECT class with one QUrl parameter. While the catcher lives, a mailto
    // link starts no real mail program.
    MailCatcher() { QDesktopServices::setUrlHandler("mailto", this, "open"); }
    // The registration is global to the process; without this, later mailto links would still be
    // directed at a destroyed object.
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler("mailto"); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

// Runs `check` on the first modal window shown while `action` runs, once it
// is the active window (until then the focus is still the main window's), then
// closes it with `close`; fails if none becomes active within a few seconds.
template <typename Action, typename Check, typename Close>
bool WhileModal(Action action, Check check, Close close) {
    // `action` is expected to block inside the dialog's own event loop, so the check and the close
    // run from a timer that keeps firing in that loop.
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (!seen && dialog->isVisible() && QApplication::activeWindow() == dialog) {
                // Set before `check` and `close` run, because both may process events and let the
                // timer fire again; each of them therefore runs once at most.
                seen = true;
                check(dialog);
                close(dialog);
            }
        }
    });
    // Closing the stray window ends its event loop, so `action` returns instead of hanging the
    // run. With `poll` as context the shot is dropped when this function returns early, and cannot
    // close a dialog of a later test.
    QTimer::singleShot(5000, &poll, [] {
        if (QWidget* stray = QApplication::activeModalWidget()) {
            stray->close();
        }
    });
    poll.start();
    action();
    return seen;
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;

    QAction* Entry(const char* name) const { return Child<QAction>(form1_.get(), name); }
    QLineEdit* Edit(const char* name) const { return Child<QLineEdit>(form1_.get(), name); }

    // A click on "Рассчитать" delivered as the platform delivers it, so that
    // Qt's blocking of windows behind a modal one applies.
    void ClickCalculateThroughTheWindowSystem() {
        auto* button = Child<QPushButton>(form1_.get(), "Button1");
        // The event goes to the native window, which exists once init() has shown the form, so the
        // button's centre is converted to the form's coordinates.
        QTest::mouseClick(form1_->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(form1_.get(), button->rect().center()));
    }

private slots:
    // New windows for each row keep text, focus and dialog positions from leaking between tests.
    void init() {
        form1_ = std::make_unique<TForm1>();
        form3_ = std::make_unique<TForm3>();
        form4_ = std::make_unique<TForm4>();
        // Needed before a menu entry is triggered: TForm1 silently opens nothing while its dialog
        // pointers are null.
        form1_->UseDialogs(form3_.get(), form4_.get());
        form1_->show();
        QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
    }
    void cleanup() {
        form1_.reset();
        form3_.reset();
        form4_.reset();
    }

    void menuHasItsEntriesInOrderWithoutShortcuts() {
        auto* menu = Child<QMenu>(form1_.get(), "N1");
        const QList<QAction*> entries = menu->actions();
        // A failed comparison leaves the function, so the indexing below stays in range. The
        // separator counts as an action, hence four.
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0], Entry("N3"));
        QCOMPARE(entries[1], Entry("N4"));
        QVERIFY(entries[2]->isSeparator());
        QCOMPARE(entries[3], Entry("N5"));
        for (QAction* entry : entries) {
            QVERIFY(entry->shortcut().isEmpty());
        }
    }

    // Two dialogs times five ways of closing give ten rows, named like "Help by escape".
    void dialogsOpenModallyWithFocusOnTheirButton_data() {
        QTest::addColumn<int>("entry");  // 3: About, 4: Help
        QTest::addColumn<QString>("how");
        for (int entry : {3, 4}) {
            for (const char* how : {"button", "escape", "enter", "space", "close box"}) {
                QTest::addRow("%s by %s", entry == 3 ? "About" : "Help", how)
                    << entry << QString(how);
            }
        }
    }
    void dialogsOpenModallyWithFocusOnTheirButton() {
        QFETCH(int, entry);
        QFETCH(QString, how);
        QAction* action = Entry(entry == 3 ? "N3" : "N4");
        QDialog* expected = entry == 3 ? static_cast<QDialog*>(form3_.get()) : form4_.get();
        auto* close = Child<QPushButton>(expected, "Button1");
        // Both boxes are filled and a unit is checked so that Button1Click would get past its
        // early return; otherwise an empty result box would not prove that the click was blocked.
        Edit("Edit1")->setText("1");
        Edit("Edit2")->setText("1");
        Child<QRadioButton>(form1_.get(), "RadioButton1")->setChecked(true);
        Edit("Edit2")->setFocus();
        // -1 is neither Rejected (0) nor Accepted (1), so a dialog that never finished is told
        // apart from both.
        int result = -1;
        QObject::connect(expected, &QDialog::finished, expected, [&result](int r) { result = r; });

        const bool shown =
            WhileModal([action] { action->trigger(); },
                       [&](QDialog* dialog) {
                           // A failure in this lambda is recorded and leaves only the lambda, so
                           // WhileModal still goes on to close the dialog.
                           QCOMPARE(dialog, expected);
                           QCOMPARE(QApplication::focusWidget(), close);
                           ClickCalculateThroughTheWindowSystem();
                           QVERIFY2(Edit("Edit3")->text().isEmpty(),
                                    "the main window calculated while the dialog was open");
                           QVERIFY(!form1_->isActiveWindow());
                       },
                       [&](QDialog* dialog) {
                           if (how == "button") {
                               QTest::mouseClick(close, Qt::LeftButton);
                           } else if (how == "escape") {
                               QTest::keyClick(dialog, Qt::Key_Escape);
                           } else if (how == "enter") {
                               QTest::keyClick(close, Qt::Key_Return);
                           } else if (how == "space") {
                               QTest::keyClick(close, Qt::Key_Space);
                           } else {
                               dialog->close();
                           }
                       });
        // The five-second fallback also closes the dialog with Rejected, so the checks below could
        // pass without the dialog ever having become active; this one rules that out.
        QVERIFY(shown);
        QVERIFY(!expected->isVisible());
        QCOMPARE(result, int(QDialog::Rejected));
        // The main window is active again, its focus where it was.
        QTRY_COMPARE(QApplication::activeWindow(), form1_.get());
        // Focus comes back together with the activation, so it is read only after the wait above
        // has succeeded.
        QCOMPARE(QApplication::focusWidget(), Edit("Edit2"));
    }

    // An ordinary frame, as the main window has: system menu, minimise and
    // maximise boxes, close box.
    void dialogsHaveTheOrdinaryFrame() {
        for (QDialog* dialog :
             {static_cast<QDialog*>(form3_.get()), static_cast<QDialog*>(form4_.get())}) {
            const Qt::WindowFlags flags = dialog->windowFlags();
            for (const Qt::WindowType hint :
                 {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                  Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
                QVERIFY2(flags.testFlag(hint), qPrintable(dialog->objectName()));
            }
        }
    }

    void dialogsFirstOpenAtTheirLayoutsScreenPositions() {
        // Neither dialog has been shown yet, so these are the positions left by construction.
        QCOMPARE(form3_->pos(), QPoint(367, 377));
        QCOMPARE(form4_->pos(), QPoint(210, 246));
    }

    void aDialogReopensWhereItWasLeft() {
        QRect moved;
        WhileModal(
            [this] { Entry("N3")->trigger(); },
            [&moved](QDialog* dialog) {
                // Both position and size change, by different amounts: 300x200 at (100, 100) would
                // become 320x210 at (113, 107).
                dialog->setGeometry(dialog->geometry().translated(13, 7).adjusted(0, 0, 20, 10));
                // Read back rather than computed, since the dialog's size limits may alter the
                // requested rectangle.
                moved = dialog->geometry();
            },
            [](QDialog* dialog) { dialog->reject(); });
        QRect again;
        WhileModal([this] { Entry("N3")->trigger(); },
                   [&again](QDialog* dialog) { again = dialog->geometry(); },
                   [](QDialog* dialog) { dialog->reject(); });
        QCOMPARE(again, moved);
    }

    // The process's exit code after "Выход" is checked on the real program in
    // the end-to-end test.
    void exitClosesTheMainWindowWhateverTheBoxesHold() {
        Edit("Edit1")->setText("not a number");
        Child<QRadioButton>(form1_.get(), "RadioButton1")->setChecked(true);
        // N5Click only closes the window and reads no box, so the invalid text never reaches the
        // calculation.
        Entry("N5")->trigger();
        QVERIFY(!form1_->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);  // no question, no error
    }

    void aboutShowsTheProjectsVersion() {
        QCOMPARE(Child<QLabel>(form3_.get(), "Label2")->text(),
                 QString::fromUtf8("Версия программы: ") + TL494_PROJECT_VERSION);
    }

    void aboutLabelsFitTheirText() {
        // Shown first, so that the style and font are applied before the widths are compared.
        form3_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form3_.get()));
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
            auto* label = Child<QLabel>(form3_.get(), name);
            QVERIFY2(label->width() >= label->sizeHint().width(), name);
        }
    }

    // The maroon title and the navy link keep the layout's colours on a light
    // background, and become readable shades of them on a dark one.
    void fixedColoursStayReadable_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("light, as on Windows") << QColor("#f0f0f0") << true;
        QTest::newRow("white") << QColor(Qt::white) << true;
        QTest::newRow("Breeze Dark") << QColor("#31363b") << false;
        QTest::newRow("black") << QColor(Qt::black) << false;
    }
    void fixedColoursStayReadable() {
        QFETCH(QColor, background);
        QFETCH(bool, unchanged);
        const QPalette saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Window, background);
        QApplication::setPalette(palette);
        const QList<QPair<QDialog*, QPair<const char*, QColor>>> labels = {
            {form3_.get(), {"Label1", QColor("#800000")}},
            {form4_.get(), {"Label4", QColor("#000080")}},
        };
        for (const auto& [dialog, label] : labels) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QColor shown =
                Child<QLabel>(dialog, label.first)->palette().color(QPalette::WindowText);
            QVERIFY2(app::ContrastRatio(shown, background) >= 4.5, qPrintable(shown.name()));
            QCOMPARE(shown == label.second, unchanged);
            QCOMPARE(shown.hslHue(), label.second.hslHue());
            dialog->hide();
        }
        QApplication::setPalette(saved);
    }

    // Minimising About or Help minimises the program, so that no window is
    // left on the screen ignoring its input; restoring the calculator brings
    // the dialog back, active, on top of it.
    void minimisingADialogMinimisesTheProgram_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("calculatorMinimised");  // rather than the dialog
        QTest::newRow("About minimised") << 3 << false;
        QTest::newRow("Help minimised") << 4 << false;
        QTest::newRow("the calculator minimised under About") << 3 << true;
    }
    void minimisingADialogMinimisesTheProgram() {
        QFETCH(int, entry);
        QFETCH(bool, calculatorMinimised);
        const bool shown =
            WhileModal([&] { Entry(entry == 3 ? "N3" : "N4")->trigger(); },
                       [&](QDialog* dialog) {
                           (calculatorMinimised ? static_cast<QWidget*>(form1_.get()) : dialog)
                               ->showMinimized();
                           QTRY_VERIFY(form1_->isMinimized());
                           QTRY_VERIFY(dialog->isMinimized());
                           form1_->showNormal();
                           QTRY_VERIFY(!dialog->isMinimized());
                           QTRY_COMPARE(QApplication::activeWindow(), dialog);
                           QVERIFY(!form1_->isMinimized());
                       },
                       [](QDialog* dialog) { dialog->reject(); });
        QVERIFY(shown);
        QTRY_COMPARE(QApplication::activeWindow(), form1_.get());
    }

    // Without a modal window, minimising the calculator is just that.
    void withoutADialogTheCalculatorMinimisesAlone() {
        form4_->show();  // a window of the program, not modal
        QVERIFY(QTest::qWaitForWindowExposed(form4_.get()));
        form1_->showMinimized();
        QTRY_VERIFY(form1_->isMinimized());
        QVERIFY(!form4_->isMinimized());
        form4_->hide();
    }

    // The mail link: Tab reaches it from "Закрыть" and back; Enter and Space
    // open it (a key held down, once); each opening of the window starts
    // on "Закрыть" again.
    void theMailLinkWorksFromTheKeyboard() {
        MailCatcher catcher;
        auto* link = Child<LinkLabel>(form4_.get(), "Label4");
        auto* close = Child<QPushButton>(form4_.get(), "Button1");
        for (int opening = 0; opening < 2; ++opening) {
            const bool shown = WhileModal(
                [this] { Entry("N4")->trigger(); },
                [&](QDialog*) {
                    QCOMPARE(QApplication::focusWidget(), close);
                    QTest::keyClick(close, Qt::Key_Tab);
                    QCOMPARE(QApplication::focusWidget(), link);
                    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                        QTest::keyClick(link, key);
                    }
                    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
                    QApplication::sendEvent(link, &held);
                    QVERIFY(form4_->isVisible());  // Enter opened the link, not the button
                    QTest::keyClick(link, Qt::Key_Tab);
                    QCOMPARE(QApplication::focusWidget(), close);
                    QTest::keyClick(close, Qt::Key_Tab);  // the link has the focus at closing
                },
                [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
            QVERIFY(shown);
        }
        QCOMPARE(catcher.urls.size(), 6);
    }

    // To assistive technology the link is a link named by its address, which
    // the keyboard can reach and which can be pressed; on the screen it looks
    // as the layout's label does until it has the focus.
    void theMailLinkIsALink() {
        MailCatcher catcher;
        form4_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form4_.get()));
        auto* link = Child<LinkLabel>(form4_.get(), "Label4");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), link->text());
        QVERIFY(accessible->state().focusable);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(catcher.urls.size(), 1);

        Child<QPushButton>(form4_.get(), "Button1")->setFocus();
        QLabel label(link->text(), link->parentWidget());
        label.setGeometry(link->geometry());
        label.setFont(link->font());
        label.setPalette(link->palette());
        label.setTextFormat(link->textFormat());
        QCOMPARE(link->grab().toImage(), label.grab().toImage());
        link->setFocus();
        QVERIFY(link->grab().toImage() != label.grab().toImage());  // the focus is shown
        form4_->hide();
    }

    // Unfocused, the link is drawn as a plain label with its text, font and
    // colours is, at the scales of a high-resolution screen too, before and
    // after it has had the focus: its text stays where it is.
    void theMailLinkIsDrawnAsALabelAtEveryScale_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("1.5") << qreal(1.5);
        QTest::newRow("2") << qreal(2);
    }
    void theMailLinkIsDrawnAsALabelAtEveryScale() {
        QFETCH(qreal, scale);
        form4_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form4_.get()));
        auto* link = Child<LinkLabel>(form4_.get(), "Label4");
        auto* close = Child<QPushButton>(form4_.get(), "Button1");
        QLabel label(link->text(), link->parentWidget());
        label.setGeometry(link->geometry());
        label.setFont(link->font());
        label.setPalette(link->palette());
        label.setTextFormat(link->textFormat());
        const auto drawn = [scale](QWidget* widget) {
            QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            widget->render(&image);
            return image;
        };
        close->setFocus();
        QCOMPARE(drawn(link), drawn(&label));
        link->setFocus();
        QVERIFY(link->hasFocus());
        close->setFocus();
        QCOMPARE(drawn(link), drawn(&label));
        form4_->hide();
    }

    void theMailLinkMakesOneRequestPerClick() {
        MailCatcher catcher;
        form4_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form4_.get()));
        auto* link = Child<LinkLabel>(form4_.get(), "Label4");
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::RightButton);
        QCOMPARE(catcher.urls.size(), 2);
        for (const QUrl& url : catcher.urls) {
            QCOMPARE(url.scheme(), QString("mailto"));
            QCOMPARE(url.path(), link->text());
        }
        QVERIFY(form4_->isVisible());  // the window stays open
    }
};

int main(int argc, char** argv) {
    app::Application application(argc, argv);
    // Tests close and hide windows, the main one included; without this, closing the last one
    // could ask the application to quit in the middle of the run.
    application.setQuitOnLastWindowClosed(false);
    DialogsTest test;
    // The exit code is the number of failed tests, zero when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "dialogs_test.moc"
