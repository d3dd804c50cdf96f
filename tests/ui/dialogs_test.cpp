// The About and Help windows and the main menu that opens them.
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Catches the URLs handed to the desktop for the "mailto" scheme.
class MailCatcher : public QObject {
    Q_OBJECT

public:
    MailCatcher() { QDesktopServices::setUrlHandler("mailto", this, "open"); }
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler("mailto"); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

// Runs `check` on the first modal window shown while `action` runs, then
// closes it with `close`; fails if none is shown within a few seconds.
template <typename Action, typename Check, typename Close>
bool WhileModal(Action action, Check check, Close close) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (!seen && dialog->isVisible() && QApplication::focusWidget() != nullptr) {
                seen = true;
                check(dialog);
                close(dialog);
            }
        }
    });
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

    // A click on "Рассчитать" delivered as the platform delivers it, so that
    // Qt's blocking of windows behind a modal one applies.
    void ClickCalculateThroughTheWindowSystem() {
        QPushButton* button = form1_->controls().Button1;
        QTest::mouseClick(form1_->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(form1_.get(), button->rect().center()));
    }

private slots:
    void init() {
        form1_ = std::make_unique<TForm1>();
        form3_ = std::make_unique<TForm3>();
        form4_ = std::make_unique<TForm4>();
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
        const auto& ui = form1_->controls();
        QCOMPARE(ui.MainMenu1->actions().size(), 1);
        QCOMPARE(ui.N1->title(), U("Меню"));
        const QList<QAction*> entries = ui.N1->actions();
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0], ui.N3);
        QCOMPARE(entries[1], ui.N4);
        QVERIFY(entries[2]->isSeparator());
        QCOMPARE(entries[3], ui.N5);
        QCOMPARE(ui.N3->text(), U("О программе"));
        QCOMPARE(ui.N4->text(), U("Справка"));
        QCOMPARE(ui.N5->text(), U("Выход"));
        for (QAction* entry : entries) {
            QVERIFY(entry->shortcut().isEmpty());
            QVERIFY(!entry->text().contains('&'));
        }
    }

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
        QAction* action = entry == 3 ? form1_->controls().N3 : form1_->controls().N4;
        QDialog* expected = entry == 3 ? static_cast<QDialog*>(form3_.get()) : form4_.get();
        QPushButton* close = entry == 3 ? form3_->controls().Button1 : form4_->controls().Button1;
        form1_->controls().Edit1->setText("1");
        form1_->controls().Edit2->setText("1");
        form1_->controls().RadioButton1->setChecked(true);
        int result = -1;
        QObject::connect(expected, &QDialog::finished, expected, [&result](int r) { result = r; });

        const bool shown = WhileModal(
            [action] { action->trigger(); },
            [&](QDialog* dialog) {
                QCOMPARE(dialog, expected);
                QCOMPARE(QApplication::focusWidget(), close);
                ClickCalculateThroughTheWindowSystem();
                QVERIFY2(form1_->controls().Edit3->text().isEmpty(),
                         "the main window calculated while the dialog was open");
                QVERIFY(!form1_->controls().MainMenu1->isActiveWindow());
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
        QVERIFY(shown);
        QVERIFY(!expected->isVisible());
        QCOMPARE(result, int(QDialog::Rejected));
    }

    void aDialogReopensWhereItWasLeft() {
        QRect moved;
        WhileModal(
            [this] { form1_->controls().N3->trigger(); },
            [&moved](QDialog* dialog) {
                dialog->setGeometry(dialog->geometry().translated(13, 7).adjusted(0, 0, 20, 10));
                moved = dialog->geometry();
            },
            [](QDialog* dialog) { dialog->reject(); });
        QRect again;
        WhileModal([this] { form1_->controls().N3->trigger(); },
                   [&again](QDialog* dialog) { again = dialog->geometry(); },
                   [](QDialog* dialog) { dialog->reject(); });
        QCOMPARE(again, moved);
    }

    // The process's exit code after "Выход" is checked on the real program in
    // the end-to-end test.
    void exitClosesTheMainWindowWhateverTheBoxesHold() {
        form1_->controls().Edit1->setText("not a number");
        form1_->controls().RadioButton1->setChecked(true);
        form1_->controls().N5->trigger();
        QVERIFY(!form1_->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);  // no question, no error
    }

    void aboutTextsAndColours() {
        const auto& ui = form3_->controls();
        QCOMPARE(form3_->windowTitle(), QString("Form3"));
        QCOMPARE(ui.Label1->text(), U("О программе"));
        QCOMPARE(ui.GroupBox1->title(), U("Описание"));
        QCOMPARE(ui.Label2->text(), U("Версия программы: 0.1"));
        QCOMPARE(ui.Label3->text(), U("Выпущена: 28.03.2009"));
        QCOMPARE(ui.Label4->text(), U("Разработчик: Ровтен"));
        QCOMPARE(ui.Button1->text(), U("Закрыть"));
        ui.Label1->ensurePolished();
        QCOMPARE(ui.Label1->palette().color(QPalette::WindowText), QColor("#800000"));
        QVERIFY(ui.Label1->font().bold());
        QCOMPARE(form3_->size(), QSize(201, 154));
        form3_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form3_.get()));
        for (QLabel* label : {ui.Label2, ui.Label3, ui.Label4}) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
    }

    void helpTextsLinkAndColours() {
        const auto& ui = form4_->controls();
        QCOMPARE(form4_->windowTitle(), U("Справка"));
        QCOMPARE(ui.Label1->text(),
                 U("Программа  для  расчёта  частоты  импульсов  на  выходах  микросхемы  TL494."));
        QVERIFY(ui.Label1->wordWrap());
        QCOMPARE(ui.Label1->size(), QSize(161, 41));
        QVERIFY(ui.Label2->text().startsWith("ICQ: "));
        QVERIFY(ui.Label2->text().size() > 5);
        QCOMPARE(ui.Label3->text(), QString("e-mail:"));
        QVERIFY(ui.Label4->text().contains('@'));
        ui.Label4->ensurePolished();
        QCOMPARE(ui.Label4->palette().color(QPalette::WindowText), QColor("#000080"));
        QVERIFY(ui.Label4->font().bold());
        QVERIFY(ui.Label4->font().underline());
        QCOMPARE(ui.Label4->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(ui.Label4->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form4_->size(), QSize(206, 177));
    }

    void theMailLinkMakesOneRequestPerClick() {
        MailCatcher catcher;
        form4_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form4_.get()));
        ClickableLabel* link = form4_->controls().Label4;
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
    application.setQuitOnLastWindowClosed(false);
    DialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dialogs_test.moc"
