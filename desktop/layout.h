// The layout of the calculator's three windows, written once for both
// desktop faces: the Qt face's .ui files are checked against it by a test
// (tests/ui/layout_source_test.cpp), and the Win32 face builds its windows
// from it.
//
// Everything is in pixels at 96 per inch, as the windows were laid out;
// a face scales it by its screen's resolution (MulDiv(v, dpi, 96) on Win32).
// Positions are left, top within the parent's client area; a control's parent
// is the window or one of its group boxes. Texts are UTF-8, the program's own
// words, used exactly as they stand.
//
// What belongs to one face alone is not here: Qt's buddies, custom widget
// classes and accessible descriptions stay in the .ui files, Win32's window
// classes and styles in its window table.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace desktop {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};
struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Rect, Rect) = default;
};
struct Rgb {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The colours the layout names: clMaroon and clNavy of the classic palette.
inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kNavy{0, 0, 128};

// The windows' font: "MS Sans Serif", height −11 (8 points at 96 per inch).
// Heights are a font's character height in pixels, negative as a Windows
// LOGFONT gives it; 8 and 14 points are −11 and −19.
inline constexpr std::string_view kFontFamily = "MS Sans Serif";
inline constexpr int kWindowFontHeight = -11;

struct Font {
    int height = kWindowFontHeight;
    bool bold = false;
    bool underline = false;
    friend constexpr bool operator==(Font, Font) = default;
};

// The points of a font height at 96 pixels per inch, rounded: 8 for −11,
// 14 for −19.
constexpr int PointsOf(int height) {
    const int pixels = height < 0 ? -height : height;
    return (pixels * 72 + 48) / 96;
}

// The frame the windows were laid out with: the classic Windows frame at 96
// per inch, a 4-pixel sizing border on each side and a 19-pixel caption. A
// window's outer size less this frame is the size of what it frames, its
// menu bar included; a face on another frame keeps that size and lets the
// frame grow around it, so that nothing inside is cut.
inline constexpr int kFrameBorder = 4;
inline constexpr int kFrameCaption = 19;

enum class Kind {
    GroupBox,
    Label,         // sizes itself to its text, keeping its top-left corner
    WrappedLabel,  // keeps its size and wraps its text inside it
    Link,          // a label that opens the author's mail address
    Edit,          // a one-line edit box
    Button,        // a push button
    RadioButton,   // one of its group box's exclusive choices
};

// What a control's text is followed by when the window is made: the
// program's version, or one of the author's contacts set when it is built.
enum class Appended { Nothing, Version, AuthorIcq, AuthorEmail };

// Not in the tab order.
inline constexpr int kNoTabStop = -1;

struct Control {
    std::string_view name;  // "Edit1": the component's name, which the code uses
    Kind kind = Kind::Label;
    std::string_view parent;  // a group box's name, or empty for the window
    Rect rect;
    std::string_view text;
    int tabOrder = kNoTabStop;  // among its parent's controls
    Font font{};
    std::optional<Rgb> color{};  // the text's, where the layout fixes one
    Appended appended = Appended::Nothing;
};

// A menu's entry: its component's name and caption; the caption "-" is a
// separator line.
struct MenuEntry {
    std::string_view name;
    std::string_view caption;
};
inline constexpr std::string_view kSeparatorCaption = "-";

struct Menu {
    std::string_view name;  // the top-level item
    std::string_view caption;
    std::span<const MenuEntry> entries;
};

struct Window {
    std::string_view className;  // "TForm1"
    std::string_view name;       // "Form1"
    std::string_view caption;
    Point screenPosition;  // the outer top-left corner
    Size outerSize;
    std::optional<Menu> menu;
    std::span<const Control> controls;
};

// The tables, one control a row.
// clang-format off

// ---------------------------------------------------------------------------
// The calculator window.

inline constexpr std::array kForm1Controls = {
    Control{"GroupBox3", Kind::GroupBox, "", {8, 0, 185, 73}, "Настройки", 3},
    Control{"Label7", Kind::Label, "GroupBox3", {16, 32, 18, 24}, "С:", kNoTabStop, {-19}},
    Control{"RadioButton1", Kind::RadioButton, "GroupBox3", {40, 16, 113, 17}, "Микрофарады", 0},
    Control{"RadioButton2", Kind::RadioButton, "GroupBox3", {40, 32, 113, 17}, "Нанофарады", 1},
    Control{"RadioButton3", Kind::RadioButton, "GroupBox3", {40, 48, 113, 17}, "Пикофарады", 2},
    Control{"GroupBox1", Kind::GroupBox, "", {8, 72, 185, 105}, "Введите данные", 0},
    Control{"Label1", Kind::Label, "GroupBox1", {24, 32, 17, 13}, "R ="},
    Control{"Edit1", Kind::Edit, "GroupBox1", {48, 24, 73, 21}, "", 0},
    Control{"Label4", Kind::Label, "GroupBox1", {128, 32, 23, 13}, "КОм"},
    Control{"Label2", Kind::Label, "GroupBox1", {24, 64, 16, 13}, "C ="},
    Control{"Edit2", Kind::Edit, "GroupBox1", {48, 56, 73, 21}, "", 1},
    // The unit label, set to the unit's label when the window is made.
    Control{"Label5", Kind::Label, "GroupBox1", {128, 64, 17, 13}, "Мф"},
    Control{"Button1", Kind::Button, "", {64, 184, 75, 25}, "Рассчитать", 2},
    Control{"GroupBox2", Kind::GroupBox, "", {8, 216, 185, 65}, "Результат", 1},
    Control{"Label3", Kind::Label, "GroupBox2", {24, 40, 15, 13}, "F ="},
    Control{"Edit3", Kind::Edit, "GroupBox2", {48, 32, 81, 21}, "", 0},
    Control{"Label6", Kind::Label, "GroupBox2", {136, 40, 12, 13}, "Гц"},
};

inline constexpr std::array kMainMenuEntries = {
    MenuEntry{"N3", "О программе"},
    MenuEntry{"N4", "Справка"},
    MenuEntry{"N2", kSeparatorCaption},
    MenuEntry{"N5", "Выход"},
};

inline constexpr Window kForm1{
    "TForm1", "Form1", "TL494", {193, 221}, {208, 358}, Menu{"N1", "Меню", kMainMenuEntries},
    kForm1Controls,
};

// ---------------------------------------------------------------------------
// The About window.

inline constexpr std::array kForm3Controls = {
    Control{"Label1", Kind::Label, "", {32, 8, 132, 24}, "О программе", kNoTabStop,
            {-19, true}, kMaroon},
    Control{"GroupBox1", Kind::GroupBox, "", {8, 40, 185, 65}, "Описание", 0},
    Control{"Label2", Kind::Label, "GroupBox1", {8, 16, 120, 13}, "Версия программы: ",
            kNoTabStop, {}, std::nullopt, Appended::Version},
    Control{"Label3", Kind::Label, "GroupBox1", {8, 32, 113, 13}, "Выпущена: 28.03.2009"},
    Control{"Label4", Kind::Label, "GroupBox1", {8, 48, 112, 13}, "Разработчик: Ровтен"},
    Control{"Button1", Kind::Button, "", {64, 113, 75, 25}, "Закрыть", 1},
};

inline constexpr Window kForm3{
    "TForm3", "Form3", "Form3", {367, 377}, {209, 181}, std::nullopt, kForm3Controls,
};

// ---------------------------------------------------------------------------
// The Help window. The mail link is in the tab order, so that the keyboard
// reaches it too (Enter or Space opens it); the window opens with the focus
// on "Закрыть".

inline constexpr std::array kForm4Controls = {
    Control{"GroupBox1", Kind::GroupBox, "", {8, 8, 193, 65}, "Что это такое?", 0},
    Control{"Label1", Kind::WrappedLabel, "GroupBox1", {8, 16, 161, 41},
            "Программа  для  расчёта  частоты  импульсов  на  выходах  микросхемы  TL494."},
    Control{"GroupBox2", Kind::GroupBox, "", {8, 72, 193, 57}, "Контакты", 1},
    Control{"Label2", Kind::Label, "GroupBox2", {8, 16, 63, 13}, "ICQ: ", kNoTabStop, {},
            std::nullopt, Appended::AuthorIcq},
    Control{"Label3", Kind::Label, "GroupBox2", {8, 32, 30, 13}, "e-mail:"},
    Control{"Label4", Kind::Link, "GroupBox2", {48, 32, 94, 13}, "", 0,
            {kWindowFontHeight, true, true}, kNavy, Appended::AuthorEmail},
    Control{"Button1", Kind::Button, "", {64, 136, 75, 25}, "Закрыть", 2},
};

inline constexpr Window kForm4{
    "TForm4", "Form4", "Справка", {210, 246}, {214, 204}, std::nullopt, kForm4Controls,
};

// clang-format on

inline constexpr std::array<const Window*, 3> kWindows = {&kForm1, &kForm3, &kForm4};

// ---------------------------------------------------------------------------
// What both faces derive from the tables.

// The size of what the window's frame holds (its menu bar and client area):
// the outer size less the classic frame.
constexpr Size FramedSize(const Window& window) {
    return {window.outerSize.width - 2 * kFrameBorder,
            window.outerSize.height - kFrameCaption - 2 * kFrameBorder};
}

// The control named `name`, or none.
const Control* Find(const Window& window, std::string_view name);

// The controls that take the focus, in the order Tab visits them: the
// window's own controls by their tab order, a group box standing for its
// controls by theirs. The radio buttons of a group are all listed, in their
// order, though a face makes only the checked one a tab stop.
std::vector<const Control*> TabSequence(const Window& window);

// The order in which a face that stacks its controls (Win32's z-order, which
// is also its tab order) makes them: the window's controls by tab order, those
// without one first, each group box followed by its own controls as the table
// lists them, so that each label comes just before the box it names.
std::vector<const Control*> CreationOrder(const Window& window);

}  // namespace desktop
