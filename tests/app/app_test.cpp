// The application layer: the decimal separator from the Qt locale, the error
// box and the guarded dispatch of handlers.
#include <QAbstractButton>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtTest>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "app/application.h"
#include "app/decimal_separator.h"
#include "app/dispatch.h"
#include "app/display_check.h"
#include "app/error_box.h"
#include "app/readable_color.h"
#include "app/screen_placement.h"
#include "calc/calc.h"
#include "desktop/decimal_separator.h"
#include "modal_boxes.h"

namespace {

// Hands over the symbol's own UTF-16 units with their count; no copy is made here, so the pointer
// is good only while symbol lives, which covers the call.
char SeparatorOf(const QString& symbol) {
    return desktop::DecimalSeparatorOf({reinterpret_cast<const char16_t*>(symbol.utf16()),
                                        static_cast<std::size_t>(symbol.size())});
}

// The error box's table of cases (tests/design/error_text_cases.json).
QJsonObject ErrorTextCases() {
    // The path is fixed when the test is built. A file that cannot be opened ends the whole run,
    // because errorBoxText would otherwise loop over an empty table and pass without comparing
    // anything.
    QFile file(QStringLiteral(TL494_ERROR_TEXT_CASES));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", TL494_ERROR_TEXT_CASES);
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A text of the table: a string, or pieces (a string, {"code": "U+XXXX"}, or
// {"repeat": TEXT, "count": N}).
QString CaseText(const QJsonValue& text) {
    // A plain string is the end of the recursion; an array is joined piece by piece. The array
    // ["x", {"code": "U+0041"}, {"repeat": "ab", "count": 3}] becomes "xAababab".
    if (text.isString()) {
        return text.toString();
    }
    QString whole;
    for (const QJsonValue piece : text.toArray()) {
        if (piece.isString()) {
            whole += piece.toString();
        } else if (piece.toObject().contains("code")) {
            // mid(2) drops the "U+", and the rest is read in base 16, so "U+202E" gives 0x202E.
            const char32_t code = piece["code"].toString().mid(2).toUInt(nullptr, 16);
            // A code point from 0x10000 up takes two UTF-16 units, which fromUcs4 writes: U+1F600
            // becomes D83D DE00. A smaller one is a single unit and is appended as it stands.
            if (code >= 0x10000) {
                whole += QString::fromUcs4(&code, 1);
            } else {
                whole += QChar(static_cast<char16_t>(code));  // a lone surrogate too
            }
        } else {
            // The repeated text goes through CaseText again, so it may itself be an array with
            // codes or further repeats in it.
            whole += CaseText(piece["repeat"]).repeated(piece["count"].toInt());
        }
    }
    return whole;
}

QStringList CaseLines(const QJsonValue& lines) {
    QStringList texts;
    for (const QJsonValue line : lines.toArray()) {
        texts << CaseText(line);
    }
    return texts;
}

// A radio button as the application's style draws it, on `palette`.
struct DrawnRadio {
    QImage image;
    QRect indicator;
};
// Draws a button that is never shown, by grabbing it into an image. A null style leaves the
// application's own in force. A style that is given stays the caller's, since setStyle takes no
// ownership, and it must outlive this call.
DrawnRadio DrawRadio(const QPalette& palette, bool checked, QStyle* style = nullptr) {
    QRadioButton radio;
    if (style != nullptr) {
        radio.setStyle(style);
    }
    radio.setPalette(palette);
    radio.setChecked(checked);
    radio.resize(17, 17);
    QStyleOptionButton option;
    // initFrom copies the button's current rectangle, palette and state, so it has to come after
    // the size and the palette are set; the indicator's place is worked out from that rectangle.
    option.initFrom(&radio);
    return {radio.grab().toImage(),
            radio.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &radio)};
}

// The most a pixel contrasts with `background` along the ray from the
// indicator's centre in the direction (dx, dy), out to a little past its
// edge: where the ray crosses the drawn circle.
double RayContrast(const DrawnRadio& drawn, int dx, int dy, const QColor& background) {
    const qreal ratio = drawn.image.devicePixelRatio();  // the image is in device pixels
    const QPoint centre = (QPointF(drawn.indicator.center()) * ratio).toPoint();
    // This is the floor of the result: a ray on which no pixel differs from the background gives
    // 1.
    double most = 1;
    // The indicator is measured in logical pixels, so its reach is scaled as the centre was. For a
    // width of 13 the integer half is 6, plus 2 is 8: steps 0 to 8 at ratio 1, and 0 to 16 at
    // ratio 2.
    for (int step = 0; step <= qRound((drawn.indicator.width() / 2 + 2) * ratio); ++step) {
        const QPoint at = centre + QPoint(dx, dy) * step;
        // The ray may run past the edge of the small image, where there is no pixel to read; such
        // steps are passed over.
        if (drawn.image.rect().contains(at)) {
            most = std::max(most, app::ContrastRatio(drawn.image.pixelColor(at), background));
        }
    }
    return most;
}

QPalette SchemePalette(const char* window, const char* base, const char* text) {
    QPalette palette{QColor(window), QColor(window)};  // the edge shades derived from it
    palette.setColor(QPalette::Base, QColor(base));
    // The two-colour constructor picks its own text colours from the window colour. These three
    // roles are set afterwards so that the row's colour replaces them.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, QColor(text));
    }
    return palette;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot named with _data fills a table, and the test of
// the same name runs once for each row, reading the row with QFETCH. The number format's separator
// is shared by the whole process, so init sets it anew. The box tests enter modal loops, so
// something must close the box from inside the loop or the test never returns.
class AppTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so the separator that
    // localeChangeRefreshesTheSeparator leaves behind does not reach the tests after it.
    void init() { calc::NumberFormatSettings::setDecimalSeparator('.'); }

    // The separator of the Qt locale's decimal symbol, by the rule of
    // desktop/decimal_separator.h (whose own cases are in tests/desktop).
    void separator_data() {
        // Columns have to be declared before the first row, and a row's values must follow in the
        // same order and with the same types: here a QString and then a char, not a string.
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<char>("separator");
        // The locales are named outright rather than taken from the system, so the rows do not
        // depend on the machine's settings.
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia).decimalPoint()
                                 << ',';
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany).decimalPoint() << ',';
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates).decimalPoint()
                                 << '.';
        QTest::newRow("C") << QLocale::c().decimalPoint() << '.';
        // The Arabic decimal separator, U+066B, is not an ASCII character.
        QTest::newRow("Arabic (Egypt)")
            << QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint() << '.';
    }
    void separator() {
        QFETCH(QString, symbol);
        QFETCH(char, separator);
        QCOMPARE(SeparatorOf(symbol), separator);
    }

    // A locale change reads the system's separator again.
    void localeChangeRefreshesTheSeparator() {
        // A marker that no locale is expected to use. With the '.' from init, a change that was
        // ignored would go unnoticed wherever the system's separator is a point as well.
        calc::NumberFormatSettings::setDecimalSeparator('#');
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers the event before it returns, so the new separator can be read on the
        // next line; a posted event would wait for the event loop.
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(calc::NumberFormatSettings::decimalSeparator(),
                 SeparatorOf(QLocale::system().decimalPoint()));
    }

    // The box's text for a message, and for the text it quotes, by the rules
    // of design/text/error_text.h: the table of cases the page's test reads too.
    void errorBoxText() {
        // A row is a pair, the message and then the expected text of the box, both in the forms
        // CaseText reads. The first mismatch leaves the function, so the rows after it are not
        // compared in that run.
        for (const QJsonValue row : ErrorTextCases()["period"].toArray()) {
            QCOMPARE(app::ErrorBoxText(CaseText(row[0])), CaseText(row[1]));
        }
    }

    void errorBoxDisplay_data() {
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QStringList>("shown");    // the lines of the quoted text in the box
        QTest::addColumn<QStringList>("details");  // and in the details
        QTest::addColumn<bool>("complete");
        for (const QJsonValue row : ErrorTextCases()["display"].toArray()) {
            QTest::newRow(row["name"].toString().toUtf8().constData())
                << CaseText(row["quoted"]) << CaseLines(row["shown"]) << CaseLines(row["details"])
                << row["complete"].toBool();
        }
    }
    void errorBoxDisplay() {
        QFETCH(QString, quoted);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, details);
        QFETCH(bool, complete);
        // Builds the expected quotation: each line stands between U+2068 and U+2069, which keep
        // its text direction from reordering what is around it, and the lines are joined with
        // '\n'. The lines "a" and "b" therefore get two pairs of marks, not one pair around both.
        // The list is taken by value because it is changed in place.
        const auto isolated = [](QStringList lines) {
            for (QString& line : lines) {
                line = QChar(0x2068) + line + QChar(0x2069);
            }
            return lines.join('\n');
        };
        const QString message = "'" + quoted + "' is not a valid floating point value";
        // The quoted text starts at 1, just behind the opening apostrophe, and its length is in
        // UTF-16 units: for "4.7" the place is 1 and the length 3.
        const auto content = app::ErrorBoxDisplay({message, 1, quoted.size()});
        QCOMPARE(content.shown, "'" + isolated(shown) + "' is not a valid floating point value.");
        QCOMPARE(content.details,
                 "'" + isolated(details) + "' is not a valid floating point value.");
        // The whole message keeps the quoted text raw, without isolates or visible codes; only the
        // period is added.
        QCOMPARE(content.whole, message + ".");
        QCOMPARE(content.complete, complete);
    }

    // A megabyte of text quoted: the box stays on the screen with OK in
    // reach, its details hold the whole message, and Ctrl+C copies it.
    void aHugeErrorFitsTheScreen_data() {
        QTest::addColumn<QString>("quoted");
        QTest::newRow("a megabyte of digits") << QString(1 << 20, '7');
        QString mixed;
        // One pass adds 22 units, so 47663 passes end at 1048586, slightly over the limit. The
        // piece mixes both kinds of line end, a tab, Cyrillic and a right-to-left override, which
        // the row of digits has none of.
        while (mixed.size() < (1 << 20)) {
            mixed += QString::fromUtf8("12,5 Ом\nvalue\tx ") + QChar(0x202E) + "abc\r\n";
        }
        QTest::newRow("a megabyte of mixed lines") << mixed;
    }
    void aHugeErrorFitsTheScreen() {
        QFETCH(QString, quoted);
        const QString message = "'" + quoted + "' is not a valid floating point value";
        QRect frame;
        QRect available;
        bool okVisible = false;
        QString details;
        QTimer poll;
        poll.setInterval(10);
        // ShowErrorBox does not return until the box is closed, so the box is looked at from a
        // timer that its modal loop keeps serving. The findings are copied to locals and checked
        // afterwards: a failed QVERIFY in here would leave only the lambda, and the box would stay
        // open.
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer may fire before the box is on the screen; that tick does nothing and the
            // next one tries again.
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            frame = box->frameGeometry();
            available = box->screen()->availableGeometry();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            okVisible = ok->isVisible() && box->rect().contains(ok->geometry());
            details = box->detailedText();
            // The copy must come before the click, which closes the box.
            QTest::keySequence(box, QKeySequence::Copy);
            // Ends the modal loop; without it ShowErrorBox would wait for ever.
            ok->click();
        });
        // The timer has to be running before the call below, which blocks.
        poll.start();
        app::ShowErrorBox({message, 1, quoted.size()});
        poll.stop();
        // A default QRect is invalid, so this fails if no tick ever found the box, and the checks
        // below then do not run on empty values.
        QVERIFY(frame.isValid());
        QVERIFY2(available.contains(frame), qPrintable(QString("%1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        QVERIFY(okVisible);
        // The details hold all of it, as ErrorBoxDisplay makes it visible.
        QCOMPARE(details, app::ErrorBoxDisplay({message, 1, quoted.size()}).details);
        QCOMPARE(QGuiApplication::clipboard()->text(), message + ".");
    }

    // The message holds markup and an ampersand on purpose: read as rich text it would lose its
    // tags, while here the box has to carry the characters unchanged, with the period added.
    void errorBoxIsACriticalPlainTextBoxWithOneButton() {
        const auto boxes = CloseBoxesDuring([] { app::ShowErrorBox("<b>1</b> & more"); });
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].title, app::ApplicationTitle());
        QCOMPARE(boxes[0].text, QString("<b>1</b> & more."));
        QCOMPARE(boxes[0].format, Qt::PlainText);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(boxes[0].modality, Qt::ApplicationModal);
    }

    void handlerErrorsReachTheBoxAndTheLoopCarriesOn() {
        QPushButton button;
        int calls = 0;
        // The handler throws a calculation error on the first click, a standard exception on the
        // second and nothing on the third. Three calls with two boxes show that neither exception
        // got out through Qt's signal delivery or cut the connection.
        app::ConnectHandler(&button, &QPushButton::clicked, &button, [&calls] {
            ++calls;
            if (calls == 1) {
                throw calc::CalcError::Overflow();
            }
            if (calls == 2) {
                throw std::runtime_error("Out of paper!");
            }
        });
        const auto boxes = CloseBoxesDuring([&button] {
            button.click();
            button.click();
            button.click();
        });
        QCOMPARE(calls, 3);
        QCOMPARE(boxes.size(), std::size_t{2});
        QCOMPARE(boxes[0].text, QString("Floating point overflow."));
        // The text already ends in an exclamation mark, so no period follows it, unlike the
        // overflow text above.
        QCOMPARE(boxes[1].text, QString("Out of paper!"));
    }

    // The box isolates exactly the text a calculation error quotes, where the
    // error says it stands, even when the same characters are in the wording.
    void calcErrorsShowTheTextTheyQuote_data() {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("shown");
        const auto message = [](const QString& quote) {
            return "'" + quote + "' is not a valid floating point value.";
        };
        const auto isolated = [](const QString& text) {
            return QChar(0x2068) + text + QChar(0x2069);
        };
        QTest::newRow("a number") << QByteArray("4.7") << message(isolated("4.7"));
        // The message then begins with three apostrophes, so looking for the quotation by its
        // delimiters would find the wrong place; only the position carried by the error settles
        // it.
        QTest::newRow("a quote") << QByteArray("'") << message(isolated("'"));
        QTest::newRow("words of the message")
            << QByteArray("is not a valid") << message(isolated("is not a valid"));
        QTest::newRow("a tab") << QByteArray("a\tb") << message(isolated("a<U+0009>b"));
        // The length is given because a byte array made from the bare literal would end at the
        // NUL; the test likewise passes data and size together.
        QTest::newRow("a NUL") << QByteArray("a\0b", 3) << message(isolated("a<U+0000>b"));
        QTest::newRow("Cyrillic") << QByteArray("4,7 кОм")
                                  << message(isolated(QString::fromUtf8("4,7 кОм")));
        // An empty quotation gets no isolates: the two apostrophes stand side by side.
        QTest::newRow("nothing") << QByteArray() << message("");
    }
    void calcErrorsShowTheTextTheyQuote() {
        QFETCH(QByteArray, typed);
        QFETCH(QString, shown);
        const auto boxes = CloseBoxesDuring([&typed] {
            // The exception is wrapped without being thrown, so ShowHandlerError can be tested
            // apart from ConnectHandler.
            app::ShowHandlerError(std::make_exception_ptr(
                calc::CalcError::InvalidNumber(std::string_view(typed.data(), typed.size()))));
        });
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].text, shown);
    }

    void displayLines_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("missing");  // before starting: empty when a display may be there
        QTest::addColumn<QString>("unreachable");  // when it could not be opened
        QTest::addColumn<QString>("failed");       // before Qt's messages, for any other failure
        const QString none =
            "no display to show the calculator on: neither DISPLAY (an X server) nor "
            "WAYLAND_DISPLAY (a Wayland compositor) is set";
        const QString failed = "the display platform could not be started; Qt said:";
        // The values run in column order: the three settings, then the missing, unreachable and
        // failed lines. With nothing set, the first two lines are the same text.
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "" << none << none << failed;
        // A display that is named may exist, so there is nothing to report before starting; only
        // the attempt to open it can tell, and the later line then quotes the name.
        QTest::newRow("an X display")
            << ""
            << ":99"
            << ""
            << ""
            << "cannot open the X display \":99\" (DISPLAY): no X server answers there" << failed;
        QTest::newRow("a Wayland display")
            << ""
            << ""
            << "wayland-0"
            << ""
            << "cannot open the Wayland display \"wayland-0\" (WAYLAND_DISPLAY), and DISPLAY is "
               "not set"
            << failed;
        // Neither display variable is set here and yet the missing line is empty: a platform
        // chosen by name takes precedence over the check for displays, and the later lines name it
        // instead.
        QTest::newRow("a platform chosen")
            << "vnc"
            << ""
            << ""
            << ""
            << "the display platform \"vnc\" (QT_QPA_PLATFORM) could not be started"
            << "the display platform \"vnc\" (QT_QPA_PLATFORM) could not be started; Qt said:";
    }
    void displayLines() {
        QFETCH(QString, platform);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        QFETCH(QString, missing);
        QFETCH(QString, unreachable);
        QFETCH(QString, failed);
        // The settings come from the row and not from the process's environment, so the result
        // does not depend on where the tests run.
        const app::DisplayEnvironment environment{platform, x11, wayland};
        QCOMPARE(app::MissingDisplayLine(environment), missing);
        QCOMPARE(app::UnreachableDisplayLine(environment), unreachable);
        QCOMPARE(app::PlatformFailureLine(environment), failed);
    }

    void theApplicationHasItsIcon() {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(32, 32).toImage();
        // QIcon may return a smaller pixmap than was asked for, so the size is checked before
        // pixels are read at fixed places.
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);      // a transparent corner
        QCOMPARE(image.pixelColor(16, 16).alpha(), 255);  // the chip's body
    }

    // A window that does not fit its screen's free area moves just enough,
    // or to the area's corner when it is larger; otherwise it stays.
    void placeInside_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("placed");
        const QRect screen(0, 0, 1024, 768);
        const QRect calculator(193, 221, 202, 356);
        QTest::newRow("it fits: it stays") << calculator << screen << QPoint(193, 221);
        QTest::newRow("exactly the area") << screen << screen << QPoint(0, 0);
        // The frame's bottom is at 221 + 356 = 577, which is 65 past 512, so the top moves to 156;
        // the left edge already fits and stays.
        QTest::newRow("past the bottom: up just enough")
            << calculator << QRect(0, 0, 683, 512) << QPoint(193, 156);
        // Only the left edge changes: 1024 - 202 = 822.
        QTest::newRow("past the right edge")
            << QRect(900, 100, 202, 356) << screen << QPoint(822, 100);
        QTest::newRow("above and left of the area, a panel at the top")
            << QRect(-10, 5, 202, 356) << QRect(0, 30, 1024, 738) << QPoint(0, 30);
        // At 356 high the frame cannot fit into 300, so its top goes to the area's top and the
        // overflow is at the bottom. Across, 193 + 202 = 395 fits into 800, so the two directions
        // are settled separately.
        QTest::newRow("taller than the area: its top edge")
            << calculator << QRect(0, 0, 800, 300) << QPoint(193, 0);
        QTest::newRow("larger both ways: the corner")
            << QRect(50, 50, 400, 400) << QRect(10, 20, 300, 300) << QPoint(10, 20);
        // The area does not start at 0. Across, 1100 to 1300 lies within 1024 to 2304 and stays;
        // down, 900 + 331 passes 1024, so the top becomes 693.
        QTest::newRow("a second screen to the right")
            << QRect(1100, 900, 200, 331) << QRect(1024, 0, 1280, 1024) << QPoint(1100, 693);
    }
    void placeInside() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, placed);
        QCOMPARE(app::PlaceInside(frame, area), placed);
        frame.moveTopLeft(placed);
        // Checks the table itself as well: the placed frame must lie inside the area exactly when
        // it is no larger in either direction, so a row that fits but is placed partly outside
        // fails too.
        QCOMPARE(area.contains(frame),
                 frame.width() <= area.width() && frame.height() <= area.height());
    }

    // A background is dark when its WCAG relative luminance is below 0.18:
    // greys on either side of that, colours whose channels all lie on one
    // side of mid-grey, and colours whose channels lie on both sides (the
    // luminances worked out apart).
    void isDark_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("dark");
        QTest::newRow("the classic window grey (0.871)") << QColor("#f0f0f0") << false;
        QTest::newRow("white") << QColor(Qt::white) << false;
        QTest::newRow("black") << QColor(Qt::black) << true;
        QTest::newRow("Breeze Dark (0.036)") << QColor("#31363b") << true;
        // This grey and the next are neighbours in 8 bits and lie on either side of 0.18, so a
        // small error in the limit or the curve changes one of them.
        QTest::newRow("grey 118 (0.181)") << QColor("#767676") << false;
        QTest::newRow("grey 117 (0.178)") << QColor("#757575") << true;
        // A single full channel has the luminance of its weight, 0.2126 for red and 0.0722 for
        // blue, so an average of the channels could not tell these two apart.
        QTest::newRow("red (0.213)") << QColor("#ff0000") << false;
        QTest::newRow("blue (0.072)") << QColor("#0000ff") << true;
        QTest::newRow("olive (0.200)") << QColor("#808000") << false;
        // This row and the next differ in the green channel alone, 0x8a against 0x7a, which is
        // enough to cross the limit.
        QTest::newRow("green, light enough (0.194)") << QColor("#3a8a3a") << false;
        QTest::newRow("green, not light enough (0.151)") << QColor("#3a7a3a") << true;
        QTest::newRow("teal (0.167)") << QColor("#2a7a9a") << true;
        QTest::newRow("a light red (0.204)") << QColor("#c06060") << false;
    }
    void isDark() {
        QFETCH(QColor, background);
        QFETCH(bool, dark);
        QCOMPARE(app::IsDark(background), dark);
    }
    // Every grey a colour can hold (16 bits a channel), against the
    // luminance of the WCAG definition.
    void isDarkForEveryGrey() {
        // In a grey the three channels are equal, so the weighted sum reduces to the sum of the
        // weights times one linear value. The curve is a straight line up to 0.04045 and a power
        // above it.
        const auto luminance = [](double channel) {
            const double linear =
                channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
            return (0.2126 + 0.7152 + 0.0722) * linear;
        };
        // The counter is an int: a 16-bit one would wrap from 0xFFFF to 0 and the loop would not
        // end.
        for (int level = 0; level <= 0xFFFF; ++level) {
            const auto value = static_cast<quint16>(level);
            const QColor grey = QColor::fromRgba64(value, value, value);
            const bool dark = luminance(level / 65535.0) < 0.18;
            // There are no data rows here, so the message has to name the level that failed.
            QVERIFY2(app::IsDark(grey) == dark,
                     qPrintable(QString("grey %1 of 65535: dark %2").arg(level).arg(dark)));
        }
    }

    // On a dark scheme the circle of a radio button stands out from the
    // window on every side, checked or not, and the mark from the circle's
    // inside; on a light one it is drawn exactly as the classic style draws it.
    void radioCirclesStandOutOnADarkScheme_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("Breeze Dark") << SchemePalette("#31363b", "#232629", "#eff0f1");
        QTest::newRow("black") << SchemePalette("#000000", "#000000", "#ffffff");
        QTest::newRow("dark grey, black edges") << SchemePalette("#404040", "#303030", "#e0e0e0");
    }
    void radioCirclesStandOutOnADarkScheme() {
        QFETCH(QPalette, palette);
        const QColor background = palette.color(QPalette::Window);
        for (const bool checked : {false, true}) {
            const DrawnRadio drawn = DrawRadio(palette, checked);
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    // The two loops give the eight directions 45 degrees apart; (0, 0) is no
                    // direction and would stay on the centre pixel.
                    if (dx == 0 && dy == 0) {
                        continue;
                    }
                    const double contrast = RayContrast(drawn, dx, dy, background);
                    // Each direction has to reach the contrast by itself, so a circle that is
                    // visible on one side and lost in the window on the other does not pass.
                    QVERIFY2(contrast >= app::kIndicatorContrast,
                             qPrintable(QString("%1 towards %2,%3: %4 : 1")
                                            .arg(checked ? "checked" : "unchecked")
                                            .arg(dx)
                                            .arg(dy)
                                            .arg(contrast)));
                }
            }
            // The centre pixel belongs to the mark only when the button is checked; otherwise it
            // is the circle's inside. The mark is compared with Base, the colour it lies on, not
            // with the window.
            if (checked) {
                const QColor mark = drawn.image.pixelColor(
                    (QPointF(drawn.indicator.center()) * drawn.image.devicePixelRatio()).toPoint());
                QVERIFY(app::ContrastRatio(mark, palette.color(QPalette::Base)) >=
                        app::kIndicatorContrast);
            }
        }
    }
    void radioCirclesAreClassicOnALightScheme() {
        // Qt's own "Windows" style, held here because the buttons only borrow it; it has to
        // outlive the DrawRadio calls below.
        const std::unique_ptr<QStyle> classic(QStyleFactory::create("Windows"));
        for (const QPalette& palette :
             {SchemePalette("#f0f0f0", "#ffffff", "#000000"), classic->standardPalette()}) {
            for (const bool checked : {false, true}) {
                // The first image uses the application's style and the second the plain one, with
                // the same palette and state; the images must be equal pixel for pixel, not merely
                // alike.
                QCOMPARE(DrawRadio(palette, checked).image,
                         DrawRadio(palette, checked, classic.get()).image);
            }
        }
    }

    void handlersReceiveTheSignalsArguments() {
        QPushButton button;
        // Without this a click would not change the button's state, and toggled would not be
        // emitted.
        button.setCheckable(true);
        bool last = false;
        app::ConnectHandler(&button, &QPushButton::toggled, &button,
                            [&last](bool on) { last = on; });
        // The button goes from unchecked to checked, so the signal carries true. Since last began
        // as false, finding it true shows that the argument itself came through.
        button.click();
        QVERIFY(last);
    }
};

// The application is made first because widgets, the clipboard and the style need it, and being
// declared first it is also destroyed last. The exit code is qExec's result, 0 when no test
// failed.
int main(int argc, char** argv) {
    app::Application application(argc, argv);
    AppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_test.moc"
