// The Qt face's .ui files against the one source of the windows' layout
// (desktop/layout.h), which the Win32 face is built from: geometry at 96 per
// inch, the windows' framed sizes and screen positions, captions, fonts,
// fixed colours, tab order and the menu. A change to one that is not made to
// the other fails here.
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <QtTest>
#include <optional>

#include "desktop/layout.h"

namespace {

// A string_view need not end in a null character, so the length is passed on explicitly. An empty
// view gives an empty QString, which compares equal to the null one a fresh UiObject holds.
QString U(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a .ui file says of one widget, label, action or menu.
struct UiObject {
    QString className;
    QString parent;  // the nearest enclosing widget that is a group box, or empty
    QRect geometry;
    QString text;    // text, title or windowTitle
    int points = 0;  // 0: the window's font
    bool bold = false;
    bool underline = false;
    // Stays empty unless the object has a palette property with an <active> group, so "no colour
    // of its own" differs from black.
    std::optional<QColor> color;
};

struct UiFile {
    QString topName;
    // Keyed by object name; widgets, menus and actions share the one map, which is how a menu
    // entry's text can be looked up later.
    QMap<QString, UiObject> objects;
    QStringList tabStops;
    QStringList menuActions;  // the top-level menu's entries, "separator" for a line
};

// Reads <rect>, <font>, <string> and the palette's active WindowText colour.
class UiReader {
public:
    // Parses the whole document before returning, because the stream reader keeps a pointer to the
    // local QFile; xml_ must not be read from afterwards. A file that cannot be opened ends the
    // test program through qFatal instead of being compared as an empty form.
    explicit UiReader(const QString& path) {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            qFatal("cannot read %s", qPrintable(path));
        }
        xml_.setDevice(&source);
        while (!xml_.atEnd()) {
            if (xml_.readNext() == QXmlStreamReader::StartElement) {
                Element();
            } else if (xml_.isEndElement() &&
                       (xml_.name() == u"widget" || xml_.name() == u"action")) {
                // Undoes the push Element() made for the same tag. The names tested here must stay
                // the same as those pushed there, or properties would be credited to the wrong
                // object.
                stack_.removeLast();
            }
        }
        // An error also makes atEnd() true and so ends the loop; without this check a partly read
        // form would go on to the comparison.
        if (xml_.hasError()) {
            qFatal("%s: %s", qPrintable(path), qPrintable(xml_.errorString()));
        }
    }

    UiFile file;

private:
    // Handles the start tag the reader stands on. Nested content that is not consumed here or in
    // Property() comes back through the constructor's loop, which is how child widgets are
    // reached.
    void Element() {
        // This refers to the reader's own storage, so it must not be used after a call that moves
        // the reader on.
        const auto name = xml_.name();
        if (name == u"widget" || name == u"action") {
            const QString objectName = xml_.attributes().value(QStringLiteral("name")).toString();
            UiObject object;
            object.className = xml_.attributes().value(QStringLiteral("class")).toString();
            // Searches from the innermost open object outwards, before this one is pushed, so a
            // group box is never its own parent. Plain containers in between are passed over: with
            // a window, a QWidget and a group box open, the parent is the group box.
            for (auto at = stack_.crbegin(); at != stack_.crend(); ++at) {
                if (file.objects[*at].className == u"QGroupBox") {
                    object.parent = *at;
                    break;
                }
            }
            // The outermost widget is the first to start, so only that one finds the name empty.
            if (file.topName.isEmpty()) {
                file.topName = objectName;
            }
            // Recorded before its name goes on the stack, so every name on the stack has an entry
            // in file.objects.
            file.objects.insert(objectName, object);
            stack_.append(objectName);
        } else if (name == u"property" && !stack_.isEmpty()) {
            Property(xml_.attributes().value(QStringLiteral("name")).toString());
        } else if (name == u"tabstop") {
            file.tabStops.append(xml_.readElementText());
        } else if (name == u"addaction" && !stack_.isEmpty() &&
                   file.objects[stack_.last()].className == u"QMenu") {
            file.menuActions.append(xml_.attributes().value(QStringLiteral("name")).toString());
        }
    }

    // Fills in the innermost open widget or action. The geometry, font and palette branches read
    // up to their own </property>; the text branch stops after the string and leaves that end tag
    // to the constructor's loop, which ignores it. Other properties are left alone.
    void Property(const QString& property) {
        UiObject& object = file.objects[stack_.last()];
        if (property == u"geometry") {
            int values[4] = {};
            const char* fields[4] = {"x", "y", "width", "height"};
            // The fields are matched by name, so their order does not matter and a missing one
            // stays 0. readElementText() leaves the reader on the field's end tag, so the
            // remaining passes of the inner loop match nothing.
            while (
                !(xml_.readNext() == QXmlStreamReader::EndElement && xml_.name() == u"property")) {
                for (int i = 0; i < 4; ++i) {
                    if (xml_.isStartElement() && xml_.name() == QLatin1String(fields[i])) {
                        values[i] = xml_.readElementText().toInt();
                    }
                }
            }
            object.geometry = QRect(values[0], values[1], values[2], values[3]);
        } else if (property == u"text" || property == u"title" || property == u"windowTitle") {
            // Steps from <property> to the element inside it, whose text is the value.
            xml_.readNextStartElement();
            object.text = xml_.readElementText();
        } else if (property == u"font") {
            while (
                !(xml_.readNext() == QXmlStreamReader::EndElement && xml_.name() == u"property")) {
                if (xml_.isStartElement() && xml_.name() == u"pointsize") {
                    object.points = xml_.readElementText().toInt();
                } else if (xml_.isStartElement() && xml_.name() == u"bold") {
                    object.bold = xml_.readElementText() == u"true";
                } else if (xml_.isStartElement() && xml_.name() == u"underline") {
                    object.underline = xml_.readElementText() == u"true";
                }
            }
        } else if (property == u"palette") {
            bool active = false;
            int channel[3] = {};
            while (
                !(xml_.readNext() == QXmlStreamReader::EndElement && xml_.name() == u"property")) {
                if (xml_.isStartElement() && xml_.name() == u"active") {
                    active = true;
                } else if (xml_.isEndElement() && xml_.name() == u"active") {
                    // The channels are complete only at the group's end tag: 128, 0 and 0 read
                    // inside <active> become QColor(128, 0, 0). Values in the other groups are
                    // skipped, as the flag is false there.
                    object.color = QColor(channel[0], channel[1], channel[2]);
                    active = false;
                } else if (active && xml_.isStartElement()) {
                    const char* names[3] = {"red", "green", "blue"};
                    for (int i = 0; i < 3; ++i) {
                        if (xml_.name() == QLatin1String(names[i])) {
                            channel[i] = xml_.readElementText().toInt();
                        }
                    }
                }
            }
        }
    }

    QXmlStreamReader xml_;
    // Names of the widgets and actions still open, outermost first.
    QStringList stack_;
};

// The class a control of each kind is in the .ui files, or one derived from
// it there.
QStringList ClassesOf(desktop::Kind kind) {
    switch (kind) {
        case desktop::Kind::GroupBox:
            return {"QGroupBox"};
        case desktop::Kind::Label:
        case desktop::Kind::WrappedLabel:
            return {"QLabel"};
        case desktop::Kind::Link:
            return {"LinkLabel"};
        case desktop::Kind::Edit:
            return {"QLineEdit", "SingleLineEdit", "ResultEdit"};
        case desktop::Kind::Button:
            return {"QPushButton"};
        case desktop::Kind::RadioButton:
            return {"QRadioButton", "UnitRadioButton"};
    }
    // A kind with no case above gets an empty list, which contains no class, so the check of that
    // control fails.
    return {};
}

}  // namespace

class LayoutSourceTest : public QObject {
    Q_OBJECT

private slots:
    // The number is the window's index in desktop::kWindows, so these rows depend on that array's
    // order; a mismatch shows up in the test's first comparison, that of the window names.
    void uiFilesFollowTheLayout_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("window");
        QTest::newRow("Unit1") << QStringLiteral(TL494_UI_DIR "/Unit1.ui") << 0;
        QTest::newRow("Unit3") << QStringLiteral(TL494_UI_DIR "/Unit3.ui") << 1;
        QTest::newRow("Unit4") << QStringLiteral(TL494_UI_DIR "/Unit4.ui") << 2;
    }
    void uiFilesFollowTheLayout() {
        QFETCH(QString, file);
        QFETCH(int, window);
        const desktop::Window& layout = *desktop::kWindows.at(static_cast<std::size_t>(window));
        // The reader is a temporary; its result is complete once it is constructed and is taken
        // out before it is destroyed.
        const UiFile ui = UiReader(file).file;

        // The window: its class, caption, screen position and framed size.
        QCOMPARE(ui.topName, U(layout.name));
        // On a const QMap, operator[] returns a value, which this reference keeps alive. A name
        // that is not there gives a default UiObject and adds nothing to the map.
        const UiObject& top = ui.objects[ui.topName];
        QCOMPARE(top.text, U(layout.caption));
        const desktop::Size framed = desktop::FramedSize(layout);
        QCOMPARE(top.geometry, QRect(layout.screenPosition.x, layout.screenPosition.y, framed.width,
                                     framed.height));
        QCOMPARE(top.points, desktop::PointsOf(desktop::kWindowFontHeight));

        // Every control of the layout, and no other.
        QStringList controls;
        for (const desktop::Control& control : layout.controls) {
            const QString name = U(control.name);
            controls.append(name);
            // Checked first, since a lookup of a missing name would yield an empty object and a
            // misleading failure further down.
            QVERIFY2(ui.objects.contains(name), qPrintable(name));
            const UiObject& object = ui.objects[name];
            QVERIFY2(ClassesOf(control.kind).contains(object.className),
                     qPrintable(name + ": " + object.className));
            QCOMPARE(object.parent, U(control.parent));
            QCOMPARE(object.geometry, QRect(control.rect.left, control.rect.top, control.rect.width,
                                            control.rect.height));
            QCOMPARE(object.text, U(control.text));
            // A default Font in the layout means the control takes the window's font, and the .ui
            // file must then give no point size, which reads as 0. Otherwise the layout's height
            // is converted to points before comparing.
            const bool ownFont = control.font != desktop::Font{};
            QCOMPARE(object.points, ownFont ? desktop::PointsOf(control.font.height) : 0);
            QCOMPARE(object.bold, control.font.bold);
            QCOMPARE(object.underline, control.font.underline);
            // QCOMPARE leaves the test function on a mismatch, so past this line both colours are
            // set or neither is, and *object.color below has a value.
            QCOMPARE(object.color.has_value(), control.color.has_value());
            if (control.color) {
                QCOMPARE(*object.color,
                         QColor(control.color->red, control.color->green, control.color->blue));
            }
        }
        // The opposite direction: the loop above finds controls the .ui file lacks, this one finds
        // those it has in excess.
        for (auto at = ui.objects.cbegin(); at != ui.objects.cend(); ++at) {
            // Classes that may appear without being controls of the layout. The empty name is for
            // actions, which carry no class attribute; they are compared with the menu's entries
            // below.
            static const QStringList kFrameworks = {"QMainWindow", "QDialog", "QWidget",
                                                    "QMenuBar",    "QMenu",   ""};
            if (!kFrameworks.contains(at->className) && at.key() != ui.topName) {
                QVERIFY2(controls.contains(at.key()),
                         qPrintable(at.key() + " is not in the layout"));
            }
        }

        // The tab order.
        QStringList tabs;
        for (const desktop::Control* control : desktop::TabSequence(layout)) {
            tabs.append(U(control->name));
        }
        // Whole lists are compared, so a missing, additional or swapped tab stop fails.
        QCOMPARE(ui.tabStops, tabs);

        // The menu, with its entries in order.
        QCOMPARE(layout.menu.has_value(), ui.objects.contains(QStringLiteral("N1")));
        if (layout.menu) {
            const UiObject& menu = ui.objects[U(layout.menu->name)];
            QCOMPARE(menu.className, QStringLiteral("QMenu"));
            QCOMPARE(menu.text, U(layout.menu->caption));
            QStringList entries;
            for (const desktop::MenuEntry& entry : layout.menu->entries) {
                // The .ui file names every separator line "separator", whatever the layout calls
                // it, so it is recognised by its caption. Entries N3, N4, a line and N5 give "N3",
                // "N4", "separator", "N5".
                entries.append(entry.caption == desktop::kSeparatorCaption
                                   ? QStringLiteral("separator")
                                   : U(entry.name));
                if (entry.caption != desktop::kSeparatorCaption) {
                    QCOMPARE(ui.objects[U(entry.name)].text, U(entry.caption));
                }
            }
            QCOMPARE(ui.menuActions, entries);
        }
    }
};

// Runs on a QCoreApplication, with no display needed: the test reads XML and compares values such
// as QRect and QColor, and creates no widgets.
QTEST_GUILESS_MAIN(LayoutSourceTest)
#include "layout_source_test.moc"
