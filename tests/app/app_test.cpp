// The application layer: the title rule, the decimal separator from the
// locale, the error box and the guarded dispatch of handlers.
#include <QAbstractButton>
#include <QClipboard>
#include <QEvent>
#include <QIcon>
#include <QImage>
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
#include "app/application_title.h"
#include "app/decimal_separator.h"
#include "app/dispatch.h"
#include "app/display_check.h"
#include "app/error_box.h"
#include "app/readable_color.h"
#include "app/screen_placement.h"
#include "calc/calc.h"
#include "modal_boxes.h"

namespace {

// A radio button as the application's style draws it, on `palette`.
struct DrawnRadio {
    QImage image;
    QRect indicator;
};
DrawnRadio DrawRadio(const QPalette& palette, bool checked, QStyle* style = nullptr) {
    QRadioButton radio;
    if (style != nullptr) {
        radio.setStyle(style);
    }
    radio.setPalette(palette);
    radio.setChecked(checked);
    radio.resize(17, 17);
    QStyleOptionButton option;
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
    double most = 1;
    for (int step = 0; step <= qRound((drawn.indicator.width() / 2 + 2) * ratio); ++step) {
        const QPoint at = centre + QPoint(dx, dy) * step;
        if (drawn.image.rect().contains(at)) {
            most = std::max(most, app::ContrastRatio(drawn.image.pixelColor(at), background));
        }
    }
    return most;
}

QPalette SchemePalette(const char* window, const char* base, const char* text) {
    QPalette palette{QColor(window), QColor(window)};  // the edge shades derived from it
    palette.setColor(QPalette::Base, QColor(base));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, QColor(text));
    }
    return palette;
}

}  // namespace

class AppTest : public QObject {
    Q_OBJECT

private slots:
    void init() { calc::NumberFormatSettings::setDecimalSeparator('.'); }

    void title_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/tl494"
                               << "tl494";
        QTest::newRow("two dots") << "/opt/x/CALC.V2.EXE"
                                  << "Calc";
        QTest::newRow("upper case") << "/opt/TL494"
                                    << "Tl494";
        QTest::newRow("cyrillic") << QString::fromUtf8("/opt/КАЛЬКУЛЯТОР.ЕХЕ")
                                  << QString::fromUtf8("Калькулятор");
        QTest::newRow("first letter kept")
            << QString::fromUtf8("/opt/жУК") << QString::fromUtf8("жук");
        QTest::newRow("dot first") << "/opt/.hidden"
                                   << "";
        QTest::newRow("dots in folders") << "/opt/v1.2/Calc"
                                         << "Calc";
        QTest::newRow("no folder") << "MIXED.Case"
                                   << "Mixed";
    }
    void title() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(app::ApplicationTitleFromPath(path), title);
    }

    // The separator of a decimal symbol: the symbol itself when it is one
    // ASCII character, "." for any other.
    void separator_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<char>("separator");
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia).decimalPoint()
                                 << ',';
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany).decimalPoint() << ',';
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates).decimalPoint()
                                 << '.';
        QTest::newRow("C") << QLocale::c().decimalPoint() << '.';
        // The Arabic decimal separator, U+066B, is not an ASCII character.
        QTest::newRow("Arabic (Egypt)")
            << QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint() << '.';
        QTest::newRow("another ASCII character") << "'" << '\'';
        QTest::newRow("two characters") << ",," << '.';
        QTest::newRow("empty") << "" << '.';
        QTest::newRow("one non-ASCII character") << QString(QChar(0x00B7)) << '.';
    }
    void separator() {
        QFETCH(QString, symbol);
        QFETCH(char, separator);
        QCOMPARE(app::DecimalSeparatorOf(symbol), separator);
    }

    // A locale change reads the system's separator again.
    void localeChangeRefreshesTheSeparator() {
        calc::NumberFormatSettings::setDecimalSeparator('#');
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(calc::NumberFormatSettings::decimalSeparator(),
                 app::DecimalSeparatorOf(QLocale::system().decimalPoint()));
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("quote") << "'x' is not a valid floating point value"
                               << "'x' is not a valid floating point value.";
        QTest::newRow("period") << "Done."
                                << "Done.";
        QTest::newRow("parenthesis") << "Failed (x)"
                                     << "Failed (x)";
        QTest::newRow("exclamation") << "Failed!"
                                     << "Failed!";
        QTest::newRow("hyphen, below the period") << "a-"
                                                  << "a-";
        QTest::newRow("slash, above the period") << "a/"
                                                 << "a/.";
        QTest::newRow("cyrillic") << QString::fromUtf8("Ошибка") << QString::fromUtf8("Ошибка.");
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(app::ErrorBoxText(message), shown);
    }

    // The quoted text of a message, as the box shows it: its invisible
    // characters made visible, each line isolated; in the box wrapped and
    // shortened in the middle, in the details whole.
    void errorBoxDisplay_data() {
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QStringList>("shown");    // the lines of the quoted text in the box
        QTest::addColumn<QStringList>("details");  // and in the details
        QTest::addColumn<bool>("complete");
        const QString digits48(48, '1');
        QTest::newRow("short") << "4.7" << QStringList{"4.7"} << QStringList{"4.7"} << true;
        QTest::newRow("wrapped at 48") << digits48 + "22" << QStringList{digits48, "22"}
                                       << QStringList{digits48 + "22"} << false;
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600, a surrogate pair
        QTest::newRow("a character outside the BMP is one column and never cut")
            << QString(47, 'x') + face + "y" << QStringList{QString(47, 'x') + face, "y"}
            << QStringList{QString(47, 'x') + face + "y"} << false;
        QTest::newRow("a written-out character is never cut")
            << QString(45, 'x') + QChar(0x202E) + "y" << QStringList{QString(45, 'x'), "<U+202E>y"}
            << QStringList{QString(45, 'x') + "<U+202E>y"} << false;
        const QString tags = QString::fromUtf8("\xF3\xA0\x80\x81\xF3\xA0\x81\x81");
        QTest::newRow("tag characters written out")  // U+E0001 and U+E0041
            << "a" + tags + "b" << QStringList{"a<U+E0001><U+E0041>b"}
            << QStringList{"a<U+E0001><U+E0041>b"} << true;
        QTest::newRow("a lone surrogate written out")
            << QString("a") + QChar(0xD800) + "b" << QStringList{"a<U+D800>b"}
            << QStringList{"a<U+D800>b"} << true;
        QTest::newRow("its own line breaks")
            << "a\nb\r\nc" << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"} << true;
        QTest::newRow("a tab and a zero-width space written out")
            << QString("a\tb") + QChar(0x200B) << QStringList{"a<U+0009>b<U+200B>"}
            << QStringList{"a<U+0009>b<U+200B>"} << true;
        QTest::newRow("a right-to-left override shown")
            << QString("ab") + QChar(0x202E) + "cd" << QStringList{"ab<U+202E>cd"}
            << QStringList{"ab<U+202E>cd"} << true;
        QTest::newRow("a pop of the isolate shown")
            << QString("x") + QChar(0x2069) + QChar(0x202E) << QStringList{"x<U+2069><U+202E>"}
            << QStringList{"x<U+2069><U+202E>"} << true;
        QStringList ten;
        for (int i = 1; i <= 10; ++i) {
            ten << QString::number(i);
        }
        QTest::newRow("ten lines shortened in the middle")
            << ten.join('\n')
            << QStringList{"1", "2", "3", QString(QChar(0x2026)), "7", "8", "9", "10"} << ten
            << false;
        QTest::newRow("one long line shortened in the middle")
            << QString(48 * 5, 'a') + QString(48 * 4, 'b')
            << QStringList{QString(48, 'a'),       QString(48, 'a'), QString(48, 'a'),
                           QString(QChar(0x2026)), QString(48, 'b'), QString(48, 'b'),
                           QString(48, 'b'),       QString(48, 'b')}
            << QStringList{QString(48 * 5, 'a') + QString(48 * 4, 'b')} << false;
        QString faces;
        for (int i = 0; i < 48 * 9; ++i) {
            faces += face;
        }
        const QString faceLine = faces.left(48 * 2);  // 48 characters
        QTest::newRow("a long line outside the BMP shortened in the middle")
            << faces << QStringList{faceLine, faceLine, faceLine, QString(QChar(0x2026)),
                                    faceLine, faceLine, faceLine, faceLine}
            << QStringList{faces} << false;
    }
    void errorBoxDisplay() {
        QFETCH(QString, quoted);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, details);
        QFETCH(bool, complete);
        const auto isolated = [](QStringList lines) {
            for (QString& line : lines) {
                line = QChar(0x2068) + line + QChar(0x2069);
            }
            return lines.join('\n');
        };
        const QString message = "'" + quoted + "' is not a valid floating point value";
        const auto content = app::ErrorBoxDisplay({message, 1, quoted.size()});
        QCOMPARE(content.shown, "'" + isolated(shown) + "' is not a valid floating point value.");
        QCOMPARE(content.details,
                 "'" + isolated(details) + "' is not a valid floating point value.");
        QCOMPARE(content.whole, message + ".");
        QCOMPARE(content.complete, complete);
    }

    // A megabyte of text quoted: the box stays on the screen with OK in
    // reach, its details hold the whole message, and Ctrl+C copies it.
    void aHugeErrorFitsTheScreen_data() {
        QTest::addColumn<QString>("quoted");
        QTest::newRow("a megabyte of digits") << QString(1 << 20, '7');
        QString mixed;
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
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            frame = box->frameGeometry();
            available = box->screen()->availableGeometry();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            okVisible = ok->isVisible() && box->rect().contains(ok->geometry());
            details = box->detailedText();
            QTest::keySequence(box, QKeySequence::Copy);
            ok->click();
        });
        poll.start();
        app::ShowErrorBox({message, 1, quoted.size()});
        poll.stop();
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
        QTest::newRow("a quote") << QByteArray("'") << message(isolated("'"));
        QTest::newRow("words of the message")
            << QByteArray("is not a valid") << message(isolated("is not a valid"));
        QTest::newRow("a tab") << QByteArray("a\tb") << message(isolated("a<U+0009>b"));
        QTest::newRow("a NUL") << QByteArray("a\0b", 3) << message(isolated("a<U+0000>b"));
        QTest::newRow("Cyrillic") << QByteArray("4,7 кОм")
                                  << message(isolated(QString::fromUtf8("4,7 кОм")));
        QTest::newRow("nothing") << QByteArray() << message("");
    }
    void calcErrorsShowTheTextTheyQuote() {
        QFETCH(QByteArray, typed);
        QFETCH(QString, shown);
        const auto boxes = CloseBoxesDuring([&typed] {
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
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "" << none << none << failed;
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
        const app::DisplayEnvironment environment{platform, x11, wayland};
        QCOMPARE(app::MissingDisplayLine(environment), missing);
        QCOMPARE(app::UnreachableDisplayLine(environment), unreachable);
        QCOMPARE(app::PlatformFailureLine(environment), failed);
    }

    void theApplicationHasItsIcon() {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(32, 32).toImage();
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
        QTest::newRow("past the bottom: up just enough")
            << calculator << QRect(0, 0, 683, 512) << QPoint(193, 156);
        QTest::newRow("past the right edge")
            << QRect(900, 100, 202, 356) << screen << QPoint(822, 100);
        QTest::newRow("above and left of the area, a panel at the top")
            << QRect(-10, 5, 202, 356) << QRect(0, 30, 1024, 738) << QPoint(0, 30);
        QTest::newRow("taller than the area: its top edge")
            << calculator << QRect(0, 0, 800, 300) << QPoint(193, 0);
        QTest::newRow("larger both ways: the corner")
            << QRect(50, 50, 400, 400) << QRect(10, 20, 300, 300) << QPoint(10, 20);
        QTest::newRow("a second screen to the right")
            << QRect(1100, 900, 200, 331) << QRect(1024, 0, 1280, 1024) << QPoint(1100, 693);
    }
    void placeInside() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, placed);
        QCOMPARE(app::PlaceInside(frame, area), placed);
        frame.moveTopLeft(placed);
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
        QTest::newRow("grey 118 (0.181)") << QColor("#767676") << false;
        QTest::newRow("grey 117 (0.178)") << QColor("#757575") << true;
        QTest::newRow("red (0.213)") << QColor("#ff0000") << false;
        QTest::newRow("blue (0.072)") << QColor("#0000ff") << true;
        QTest::newRow("olive (0.200)") << QColor("#808000") << false;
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
        const auto luminance = [](double channel) {
            const double linear =
                channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
            return (0.2126 + 0.7152 + 0.0722) * linear;
        };
        for (int level = 0; level <= 0xFFFF; ++level) {
            const auto value = static_cast<quint16>(level);
            const QColor grey = QColor::fromRgba64(value, value, value);
            const bool dark = luminance(level / 65535.0) < 0.18;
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
                    if (dx == 0 && dy == 0) {
                        continue;
                    }
                    const double contrast = RayContrast(drawn, dx, dy, background);
                    QVERIFY2(contrast >= app::kIndicatorContrast,
                             qPrintable(QString("%1 towards %2,%3: %4 : 1")
                                            .arg(checked ? "checked" : "unchecked")
                                            .arg(dx)
                                            .arg(dy)
                                            .arg(contrast)));
                }
            }
            if (checked) {
                const QColor mark = drawn.image.pixelColor(
                    (QPointF(drawn.indicator.center()) * drawn.image.devicePixelRatio()).toPoint());
                QVERIFY(app::ContrastRatio(mark, palette.color(QPalette::Base)) >=
                        app::kIndicatorContrast);
            }
        }
    }
    void radioCirclesAreClassicOnALightScheme() {
        const std::unique_ptr<QStyle> classic(QStyleFactory::create("Windows"));
        for (const QPalette& palette :
             {SchemePalette("#f0f0f0", "#ffffff", "#000000"), classic->standardPalette()}) {
            for (const bool checked : {false, true}) {
                QCOMPARE(DrawRadio(palette, checked).image,
                         DrawRadio(palette, checked, classic.get()).image);
            }
        }
    }

    void handlersReceiveTheSignalsArguments() {
        QPushButton button;
        button.setCheckable(true);
        bool last = false;
        app::ConnectHandler(&button, &QPushButton::toggled, &button,
                            [&last](bool on) { last = on; });
        button.click();
        QVERIFY(last);
    }
};

int main(int argc, char** argv) {
    app::Application application(argc, argv);
    AppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_test.moc"
