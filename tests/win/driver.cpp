// Drives the real tl494.exe through window messages, as a user does with the
// mouse and the keyboard, and checks what its windows show: the worked values
// and edge cases of the calculation, the error box and its caption, the
// separator of the regional settings and its change while the program runs,
// the layout at the screen's DPI, the tab order and the keyboard, the modal
// About and Help, the mail link, the show commands, hostile pastes and the
// exit code.
//
// Usage: driver.exe FOLDER MAIL-RECORD CHECK...
//   FOLDER       holds tl494.exe and the DLLs that change the decimal symbol
//                of a running program (sdecimal_*.dll)
//   MAIL-RECORD  the file the mail program of the prefix's settings appends
//                its arguments to
//   CHECK        a check's name, or "all" for every check of the driver's
//                locale (the checks need en_US.UTF-8 or ru_RU.UTF-8: Wine
//                gives a program the locale of the Unix environment it
//                starts in, the driver's)
// It prints "ok - NAME" or "FAIL - NAME: WHY" for each check and exits with
// the number that failed. Every wait says what it waited for when it runs
// out.
#include <windows.h>

#include <oleacc.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "desktop/layout.h"
#include "win/control_ids.h"

namespace {

using desktop::kForm1;
using desktop::kForm3;
using desktop::kForm4;

// How long a step may take on a loaded machine before it counts as lost.
constexpr auto kPatience = std::chrono::seconds(30);

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

// A text for a failure's message: at most 120 characters, invisible ones
// written out.
std::string Shown(std::wstring_view text) {
    std::wstring shown;
    for (const wchar_t ch : text.substr(0, 120)) {
        if (ch < 0x20 || (ch >= 0x2000 && ch <= 0x206F) || (ch >= 0xD800 && ch <= 0xDFFF)) {
            wchar_t code[12];
            swprintf(code, 12, L"<U+%04X>", static_cast<unsigned>(ch));
            shown += code;
        } else {
            shown += ch;
        }
    }
    if (text.size() > 120) {
        shown += L"… (" + std::to_wstring(text.size()) + L" characters)";
    }
    return "\"" + Utf8(shown) + "\"";
}

// What the program under test shows, for a failure's message.
std::string CurrentState();

[[noreturn]] void Fail(const std::string& why) { throw Failure(why + CurrentState()); }

void Expect(bool condition, const std::string& why) {
    if (!condition) {
        Fail(why);
    }
}

// Waits until `done()` is true; fails naming `what` when it is not within
// kPatience.
template <typename Done>
void WaitFor(const std::string& what, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            Fail("waited " + std::to_string(kPatience.count()) + " s for " + what);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A window's text, read by message (another process's windows too), however
// long; a window that does not answer within kPatience fails the check.
std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 30000, &length)) {
        Fail("the window did not answer WM_GETTEXTLENGTH");
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 30000, &copied)) {
        Fail("the window did not answer WM_GETTEXT");
    }
    text.resize(copied);
    return text;
}

void SetTextOf(HWND window, const std::wstring& text) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                             SMTO_ABORTIFHUNG, 30000, &result)) {
        Fail("the window did not answer WM_SETTEXT");
    }
}

// Waits until the window's text is `expected`.
void ExpectText(HWND window, const std::wstring& expected, const std::string& name) {
    std::wstring text;
    WaitFor(name + " to read " + Shown(expected) + " (it reads " + Shown(TextOf(window)) + ")",
            [&] { return (text = TextOf(window)) == expected; });
}

void PutOnClipboard(const std::wstring& text) {
    WaitFor("the clipboard", [] { return OpenClipboard(nullptr) != 0; });
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    CopyMemory(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::wstring ClipboardText() {
    WaitFor("the clipboard", [] { return OpenClipboard(nullptr) != 0; });
    std::wstring text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// A key pressed and let go on `target`, as the keyboard sends it to the
// window with the focus.
void PressKey(HWND target, UINT key) {
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(target, WM_KEYDOWN, key, 1 | scan);
    if (key == VK_SPACE) {
        PostMessageW(target, WM_CHAR, L' ', 1 | scan);
    }
    PostMessageW(target, WM_KEYUP, key, 1 | scan | (LPARAM{3} << 30));
}

class Program;
// The program a check is driving, for what a failure says of its state.
const Program* current = nullptr;

// The program under test: started with a show command and a locale, its
// windows found by their classes and captions, ended when the check ends.
class Program {
public:
    Program(const std::wstring& exe, const std::string& locale, WORD show = SW_SHOWNORMAL) {
        // Wine takes a program's locale from the Unix environment it starts
        // in, which a child shares with the driver: the driver runs in the
        // check's locale.
        wchar_t own[LOCALE_NAME_MAX_LENGTH] = {};
        GetUserDefaultLocaleName(own, LOCALE_NAME_MAX_LENGTH);
        std::wstring wanted = Wide(locale.substr(0, locale.find('.')));
        std::replace(wanted.begin(), wanted.end(), L'_', L'-');
        Expect(wanted == own, "the check needs " + locale + ", the driver runs in " + Utf8(own));
        std::wstring command = L"\"" + exe + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = show;
        if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &info_)) {
            Fail("cannot start " + Utf8(exe) + ": error " + std::to_string(GetLastError()));
        }
        WaitFor("the program to take input",
                [this] { return WaitForInputIdle(info_.hProcess, 100) == 0; });
        WaitFor("the calculator window", [this] { return (form1_ = Form(L"TL494")) != nullptr; });
        if (show != SW_SHOWMINNOACTIVE) {
            WaitFor("the calculator window to be shown",
                    [this] { return IsWindowVisible(form1_) != 0; });
        }
        WaitFor("the application's window", [this] {
            return (application_ = TopLevel(L"TL494Application", nullptr)) != nullptr;
        });
        current = this;
    }
    ~Program() {
        current = nullptr;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(info_.hProcess, 99);
            WaitForSingleObject(info_.hProcess, 10000);
        }
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    HWND form1() const { return form1_; }
    HWND application() const { return application_; }
    HANDLE process() const { return info_.hProcess; }
    DWORD thread() const { return info_.dwThreadId; }

    // A top-level window of the program's, by class, and caption if given.
    HWND TopLevel(const wchar_t* className, const wchar_t* caption) const {
        Search search{info_.dwProcessId, className, caption, nullptr, nullptr};
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    HWND Form(const wchar_t* caption) const { return TopLevel(L"TL494Form", caption); }
    HWND about() const { return Form(L"Form3"); }
    HWND help() const { return Form(L"Справка"); }

    HWND Control(const desktop::Window& window, std::string_view name) const {
        const HWND form = window.name == kForm1.name   ? form1_
                          : window.name == kForm3.name ? about()
                                                       : help();
        const HWND control = GetDlgItem(form, win::ControlId(window, name));
        Expect(control != nullptr, "no control " + std::string(name));
        return control;
    }
    HWND operator[](std::string_view name) const { return Control(kForm1, name); }

    // The window with the keyboard focus in the program.
    HWND Focus() const {
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        GetGUIThreadInfo(info_.dwThreadId, &gui);
        return gui.hwndFocus;
    }
    void ExpectFocus(HWND control, const std::string& name) const {
        WaitFor("the focus on " + name, [&] { return Focus() == control; });
    }

    // About ("N3") or Help ("N4") opened from the menu and closed again.
    void OpenAndClose(std::string_view entry) const {
        const auto window = [&] { return entry == "N3" ? about() : help(); };
        Menu(entry);
        WaitFor(std::string(entry) + "'s window to open",
                [&] { return IsWindowVisible(window()) != 0; });
        PostMessageW(window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        WaitFor(std::string(entry) + "'s window to close",
                [&] { return IsWindowVisible(window()) == 0; });
    }

    // A click on a button (posted: it may open a modal window).
    void Click(HWND button) const { PostMessageW(button, BM_CLICK, 0, 0); }
    void Menu(std::string_view entry) const {
        PostMessageW(form1_, WM_COMMAND, MAKEWPARAM(win::MenuEntryId(kForm1, entry), 0), 0);
    }
    void ChooseUnit(int index) const {
        static const wchar_t* const kSuffixes[] = {L"Мф", L"Нф", L"Пф"};
        const char* radios[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
        Click((*this)[radios[index]]);
        ExpectText((*this)["Label5"], kSuffixes[index], "the unit label");
    }
    // R and C typed, "Рассчитать" pressed.
    void Calculate(const std::wstring& r, const std::wstring& c) const {
        SetTextOf((*this)["Edit1"], r);
        SetTextOf((*this)["Edit2"], c);
        Click((*this)["Button1"]);
    }

    // The error box the program shows: its text, its caption, and who owns
    // it; closed with its OK button.
    struct Box {
        std::wstring text;
        std::wstring caption;
        HWND owner;
    };
    HWND WaitForBox() const {
        HWND box = nullptr;
        WaitFor("an error box", [&] {
            box = TopLevel(L"#32770", nullptr);
            return box != nullptr && IsWindowVisible(box);
        });
        return box;
    }
    static std::wstring BoxText(HWND box) {
        std::wstring text;
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (ClassOf(child) == L"Static") {
                const std::wstring shown = TextOf(child);
                text = shown.size() > text.size() ? shown : text;
            }
        }
        return text;
    }
    Box CloseBox() const {
        const HWND box = WaitForBox();
        Box read{BoxText(box), TextOf(box), GetWindow(box, GW_OWNER)};
        const HWND ok = FindWindowExW(box, nullptr, L"Button", nullptr);
        Expect(ok != nullptr, "the error box has no button");
        PostMessageW(ok, BM_CLICK, 0, 0);
        WaitFor("the error box to close", [&] { return !IsWindow(box) || !IsWindowVisible(box); });
        return read;
    }
    void ExpectNoBox() const {
        const HWND box = TopLevel(L"#32770", nullptr);
        Expect(box == nullptr || !IsWindowVisible(box),
               "an unexpected box: " + Shown(BoxText(box)));
    }

    // The process's exit code, once it has ended.
    DWORD WaitForExit() const {
        WaitFor("the program to end",
                [this] { return WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0; });
        DWORD code = 0;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

    // Loads `dll` into the program (its DllMain does the work), as a tool
    // of the system's regional settings would change them.
    void Load(const std::wstring& dll) const {
        const std::size_t bytes = (dll.size() + 1) * sizeof(wchar_t);
        void* remote = VirtualAllocEx(info_.hProcess, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
        Expect(remote != nullptr &&
                   WriteProcessMemory(info_.hProcess, remote, dll.c_str(), bytes, nullptr),
               "cannot write into the program");
        const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(RemoteLoadLibrary());
        const HANDLE loader =
            CreateRemoteThread(info_.hProcess, nullptr, 0, load, remote, 0, nullptr);
        Expect(loader != nullptr, "cannot start a thread in the program");
        Expect(WaitForSingleObject(loader, 30000) == WAIT_OBJECT_0,
               "waited 30 s for " + Utf8(dll) + " to load");

        CloseHandle(loader);
        VirtualFreeEx(info_.hProcess, remote, 0, MEM_RELEASE);
    }

    // What the program shows: its visible windows, and where the focus is.
    std::string State() const {
        std::string state;
        Search search{info_.dwProcessId, nullptr, nullptr, nullptr, &state};
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        const HWND focus = Focus();
        state += " focus: " + (focus != nullptr ? Utf8(ClassOf(focus)) + " " +
                                                      std::to_string(GetDlgCtrlID(focus))
                                                : std::string("none"));
        return state;
    }

private:
    // Where LoadLibraryW is in the program: at the same offset in the same
    // module as in the driver, which need not be loaded at the same address.
    void* RemoteLoadLibrary() const {
        const auto own = reinterpret_cast<const char*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW"));
        HMODULE module = nullptr;
        Expect(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                      GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                  reinterpret_cast<LPCWSTR>(own), &module) != 0,
               "no module holds LoadLibraryW");
        wchar_t name[MAX_PATH] = {};
        GetModuleBaseNameW(GetCurrentProcess(), module, name, MAX_PATH);
        HMODULE modules[512];
        DWORD bytes = 0;
        Expect(EnumProcessModulesEx(info_.hProcess, modules, sizeof modules, &bytes,
                                    LIST_MODULES_ALL) != 0,
               "cannot list the program's modules");
        for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
            wchar_t theirs[MAX_PATH] = {};
            GetModuleBaseNameW(info_.hProcess, modules[i], theirs, MAX_PATH);
            if (lstrcmpiW(theirs, name) == 0) {
                return reinterpret_cast<char*>(modules[i]) +
                       (own - reinterpret_cast<const char*>(module));
            }
        }
        Fail("the program has no " + Utf8(name));
    }

    // A search of the program's top-level windows: for the first of a class
    // (and caption), or, with `state`, for what the visible ones show.
    struct Search {
        DWORD process;
        const wchar_t* className;
        const wchar_t* caption;
        HWND found;
        std::string* state;
    };
    static BOOL CALLBACK Visit(HWND window, LPARAM lParam) {
        auto* search = reinterpret_cast<Search*>(lParam);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != search->process) {
            return TRUE;
        }
        if (search->state != nullptr) {
            if (IsWindowVisible(window)) {
                *search->state += " [" + Utf8(ClassOf(window)) + " " + Shown(TextOf(window));
                if (ClassOf(window) == L"#32770") {
                    *search->state += ": " + Shown(BoxText(window));
                }
                *search->state += IsWindowEnabled(window) ? "]" : " disabled]";
            }
            return TRUE;
        }
        if (ClassOf(window) == search->className &&
            (search->caption == nullptr || TextOf(window) == search->caption)) {
            search->found = window;
            return FALSE;
        }
        return TRUE;
    }

    PROCESS_INFORMATION info_{};
    HWND form1_ = nullptr;
    HWND application_ = nullptr;
};

std::string CurrentState() {
    return current != nullptr ? "\n  the program shows:" + current->State() : std::string();
}

// What the checks share: the folder of the programs and the mail record.
struct Setting {
    std::wstring folder;
    std::wstring mailRecord;
    std::wstring Exe(const wchar_t* name = L"tl494.exe") const { return folder + L"\\" + name; }
    // A copy of tl494.exe under another name.
    std::wstring Copy(const wchar_t* name) const {
        const std::wstring copy = Exe(name);
        Expect(CopyFileW(Exe().c_str(), copy.c_str(), FALSE) != 0, "cannot copy to " + Utf8(name));
        return copy;
    }
};

// The message of a rejected text, as the box shows it: the quote isolated.
std::wstring Rejected(const std::wstring& typed) {
    const std::wstring quoted = typed.empty() ? typed : L"\u2068" + typed + L"\u2069";
    return L"'" + quoted + L"' is not a valid floating point value.";
}

// ---------------------------------------------------------------------------
// The checks.

// The worked values of the calculation, typed with ".".
void WorkedValues(const Setting& setting) {
    struct Row {
        const wchar_t* r;
        const wchar_t* c;
        int unit;
        const wchar_t* shown;
    };
    const Row rows[] = {
        {L"10", L"0.01", 0, L"11000"},
        {L"1", L"1", 0, L"1100"},
        {L"1", L"3", 0, L"366.666666666667"},
        {L"4.7", L"10", 1, L"23404.2553191489"},
        {L"2.2", L"4.7", 1, L"106382.978723404"},
        {L"100", L"1000", 2, L"11000"},
        {L"0.5", L"0.5", 2, L"4400000000"},
        {L"-10", L"0.01", 0, L"-11000"},
        {L"1e300", L"1e300", 0, L"0"},
        // The same R and C in each unit.
        {L"10", L"10", 0, L"11"},
        {L"10", L"10", 1, L"11000"},
        {L"10", L"10", 2, L"11000000"},
    };
    const Program program(setting.Exe(), "en_US.UTF-8");
    for (const Row& row : rows) {
        program.ChooseUnit(row.unit);
        program.Calculate(row.r, row.c);
        ExpectText(program["Edit3"], row.shown,
                   "F for R = " + Utf8(row.r) + ", C = " + Utf8(row.c));
    }
    program.ExpectNoBox();
}

// What the number syntax accepts and rejects, and the three errors, each in
// a box captioned with the title, the result kept.
void NumberEdgeCases(const Setting& setting) {
    const Program program(setting.Exe(), "ru_RU.UTF-8");
    program.ChooseUnit(0);
    struct Accepted {
        const wchar_t* r;
        const wchar_t* shown;
    };
    const Accepted accepted[] = {
        {L" 12 ", L"91,6666666666667"},
        {L"1e3", L"1,1"},
        {L"1E+3", L"1,1"},
        {L"1e", L"1100"},
        {L",5", L"2200"},
        {L"5,", L"220"},
        {L"1e-4999", nullptr},  // zero: a division by zero
    };
    for (const Accepted& row : accepted) {
        program.Calculate(row.r, L"1");
        if (row.shown != nullptr) {
            ExpectText(program["Edit3"], row.shown, "F for R = " + Shown(row.r));
        } else {
            const auto box = program.CloseBox();
            Expect(box.text == L"Floating point division by zero.",
                   "R = 1e-4999: the box says " + Shown(box.text));
        }
    }
    SetTextOf(program["Edit3"], L"kept");
    struct Rejection {
        const wchar_t* r;
        const wchar_t* c;
        std::wstring message;
    };
    const Rejection rejected[] = {
        {L"4.7", L"1", Rejected(L"4.7")},
        {L"\t12", L"1", Rejected(L"<U+0009>12")},
        {L"", L"1", Rejected(L"")},
        {L"1e6000", L"1", Rejected(L"1e6000")},
        {L"1e4999", L"1", Rejected(L"1e4999")},
        {L"abc", L"xyz", Rejected(L"abc")},  // both bad: the resistance's named
        {L",", L"1", L"Floating point division by zero."},
        {L"0", L"1", L"Floating point division by zero."},
        {L"1e600", L"1", L"Floating point overflow."},
        {L"1e-300", L"1e-300", L"Floating point overflow."},
    };
    for (const Rejection& row : rejected) {
        program.Calculate(row.r, row.c);
        const auto box = program.CloseBox();
        Expect(box.text == row.message, "R = " + Shown(row.r) + ": the box says " +
                                            Shown(box.text) + ", not " + Shown(row.message));
        Expect(box.caption == L"tl494", "the box's caption is " + Shown(box.caption));
        Expect(box.owner == program.application(), "the box is not owned by the application");
        ExpectText(program["Edit3"], L"kept", "the result after an error");
    }
}

// Russian regional settings: "," in and out; "." rejected.
void RussianSeparator(const Setting& setting) {
    const Program program(setting.Exe(), "ru_RU.UTF-8");
    program.ChooseUnit(1);
    program.Calculate(L"4,7", L"10");
    ExpectText(program["Edit3"], L"23404,2553191489", "F for 4,7 and 10 nF");
    program.Calculate(L"4.7", L"10");
    const auto box = program.CloseBox();
    Expect(box.text == Rejected(L"4.7"), "4.7: the box says " + Shown(box.text));
}

// The box's caption is the program's file name before its first dot, all
// but its first letter lower-cased, Cyrillic too.
void RenamedCaptions(const Setting& setting) {
    struct Name {
        const wchar_t* file;
        const wchar_t* title;
    };
    for (const Name name : {Name{L"CALC.V2.EXE", L"Calc"}, Name{L"Калькулятор.exe", L"Калькулятор"},
                            Name{L"КАЛЬКУЛЯТОР.EXE", L"Калькулятор"}}) {
        const Program program(setting.Copy(name.file), "en_US.UTF-8");
        Expect(TextOf(program.application()) == name.title,
               "the taskbar button of " + Utf8(name.file) + " reads " +
                   Shown(TextOf(program.application())));
        program.ChooseUnit(0);
        program.Calculate(L"x", L"1");
        const auto box = program.CloseBox();
        Expect(box.caption == name.title,
               Utf8(name.file) + ": the box's caption is " + Shown(box.caption));
    }
}

// Two errors in a row give two boxes; the window stays usable, the focus
// back on "Рассчитать" after each.
void TwoErrorsInARow(const Setting& setting) {
    const Program program(setting.Exe(), "en_US.UTF-8");
    program.ChooseUnit(1);
    program.Calculate(L"4.7", L"10");
    ExpectText(program["Edit3"], L"23404.2553191489", "the first result");
    SetTextOf(program["Edit1"], L"4,7");
    for (int i = 0; i < 2; ++i) {
        program.Click(program["Button1"]);
        const auto box = program.CloseBox();
        Expect(box.text == Rejected(L"4,7"),
               "error " + std::to_string(i + 1) + ": " + Shown(box.text));
        program.ExpectFocus(program["Button1"], "Рассчитать after the box");
    }
    ExpectText(program["Edit3"], L"23404.2553191489", "the result after two errors");
    SetTextOf(program["Edit1"], L"1");
    SetTextOf(program["Edit2"], L"3");
    program.ChooseUnit(0);
    PressKey(program["Button1"], VK_SPACE);
    ExpectText(program["Edit3"], L"366.666666666667", "F after the errors, from Space");
}

// Pressing "Рассчитать" before any unit does nothing, whatever the boxes
// hold; a unit chosen after a result changes only the label.
void UnitChoice(const Setting& setting) {
    const Program program(setting.Exe(), "en_US.UTF-8");
    for (const char* radio : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
        Expect(SendMessageW(program[radio], BM_GETCHECK, 0, 0) == BST_UNCHECKED,
               std::string(radio) + " is checked at the start");
    }
    ExpectText(program["Label5"], L"Мф", "the unit label at the start");
    program.Calculate(L"abc", L"");
    Sleep(300);
    program.ExpectNoBox();
    Expect(TextOf(program["Edit3"]).empty(), "a result without a unit");
    program.ChooseUnit(2);
    program.Calculate(L"10", L"10");
    ExpectText(program["Edit3"], L"11000000", "F in picofarads");
    program.ChooseUnit(0);
    Expect(TextOf(program["Edit3"]) == L"11000000", "a unit chosen after the result changed it");
    program.ChooseUnit(1);
    Expect(SendMessageW(program["RadioButton1"], BM_GETCHECK, 0, 0) == BST_UNCHECKED,
           "two units checked");
}

// The keyboard alone: the focus in R at the start; Tab visits R, C, F,
// "Рассчитать" and one unit (reaching it checks nothing); Space checks a
// unit and the arrows move between them; Enter in a box does not calculate,
// Space or Enter on "Рассчитать" does.
void Keyboard(const Setting& setting) {
    const Program program(setting.Exe(), "en_US.UTF-8");
    program.ExpectFocus(program["Edit1"], "R = at the start");
    const char* order[] = {"Edit2", "Edit3", "Button1", "RadioButton1", "Edit1"};
    for (const char* next : order) {
        PressKey(program.Focus(), VK_TAB);
        program.ExpectFocus(program[next], next);
    }
    Expect(SendMessageW(program["RadioButton1"], BM_GETCHECK, 0, 0) == BST_UNCHECKED,
           "reaching the units with Tab checked one");
    // To the units, Space, then the arrow keys.
    for (int i = 0; i < 4; ++i) {
        PressKey(program.Focus(), VK_TAB);
    }
    program.ExpectFocus(program["RadioButton1"], "the first unit");
    PressKey(program["RadioButton1"], VK_SPACE);
    ExpectText(program["Label5"], L"Мф", "the label after Space");
    WaitFor("Space to check Микрофарады", [&] {
        return SendMessageW(program["RadioButton1"], BM_GETCHECK, 0, 0) == BST_CHECKED;
    });
    PressKey(program["RadioButton1"], VK_DOWN);
    program.ExpectFocus(program["RadioButton2"], "Нанофарады after Down");
    ExpectText(program["Label5"], L"Нф", "the label after Down");
    PressKey(program["RadioButton2"], VK_DOWN);
    ExpectText(program["Label5"], L"Пф", "the label after a second Down");
    // Only the checked unit is a tab stop now: Tab from F, then "Рассчитать",
    // reaches Пикофарады.
    SetTextOf(program["Edit1"], L"10");
    SetTextOf(program["Edit2"], L"10");
    PressKey(program.Focus(), VK_TAB);
    program.ExpectFocus(program["Edit1"], "R = after the units");
    PressKey(program["Edit1"], VK_RETURN);
    Sleep(300);
    Expect(TextOf(program["Edit3"]).empty(), "Enter in a box calculated");
    for (int i = 0; i < 3; ++i) {
        PressKey(program.Focus(), VK_TAB);
    }
    program.ExpectFocus(program["Button1"], "Рассчитать");
    PressKey(program["Button1"], VK_SPACE);
    ExpectText(program["Edit3"], L"11000000", "F after Space on Рассчитать");
    // Enter on the focused button presses it too, as on any Windows button.
    SetTextOf(program["Edit3"], L"");
    PressKey(program["Button1"], VK_RETURN);
    ExpectText(program["Edit3"], L"11000000", "F after Enter on Рассчитать");
    PressKey(program["Button1"], VK_TAB);
    program.ExpectFocus(program["RadioButton3"], "the checked unit");
}

// About and Help open modally from the menu, the calculator disabled until
// they close; each opens with the focus on "Закрыть", closes with Enter, its
// close box or Escape, and opens again where and as large as it was left;
// the focus returns where it was.
void ModalWindows(const Setting& setting) {
    const Program program(setting.Exe(), "en_US.UTF-8");
    program.ExpectFocus(program["Edit1"], "R = at the start");
    struct Modal {
        const char* entry;
        const desktop::Window& layout;
    };
    for (const Modal modal : {Modal{"N3", kForm3}, Modal{"N4", kForm4}}) {
        const std::string name(modal.layout.name);
        const auto window = [&] {
            return modal.layout.name == kForm3.name ? program.about() : program.help();
        };
        RECT moved{};
        // Closed by Enter on "Закрыть", by the close box, by Escape.
        for (int opening = 0; opening < 3; ++opening) {
            program.Menu(modal.entry);
            WaitFor(name + " to open", [&] { return IsWindowVisible(window()) != 0; });
            WaitFor("the calculator to be disabled while " + name + " is open",
                    [&] { return IsWindowEnabled(program.form1()) == 0; });
            const HWND close = program.Control(modal.layout, "Button1");
            program.ExpectFocus(close, "Закрыть in " + name);
            if (opening == 0) {
                GetWindowRect(window(), &moved);
                OffsetRect(&moved, 37, 23);
                moved.right += 11;
                moved.bottom += 7;
                SetWindowPos(window(), nullptr, moved.left, moved.top, moved.right - moved.left,
                             moved.bottom - moved.top, SWP_NOZORDER | SWP_NOACTIVATE);
                PressKey(close, VK_RETURN);
            } else if (opening == 1) {
                RECT now{};
                GetWindowRect(window(), &now);
                Expect(EqualRect(&now, &moved) != 0, name + " did not open where it was left");
                PostMessageW(window(), WM_SYSCOMMAND, SC_CLOSE, 0);
            } else {
                PressKey(close, VK_ESCAPE);
            }
            WaitFor(name + " to close", [&] { return IsWindowVisible(window()) == 0; });
            WaitFor("the calculator to be enabled again",
                    [&] { return IsWindowEnabled(program.form1()) != 0; });
            program.ExpectFocus(program["Edit1"], "R = after " + name);
        }
    }
}

// The mail link: a click, and Enter on it, each hand the shell one mailto:
// request; Help stays open.
void MailLink(const Setting& setting) {
    DeleteFileW(setting.mailRecord.c_str());
    const auto requests = [&] {
        std::wstring record;
        if (FILE* file = _wfopen(setting.mailRecord.c_str(), L"rb")) {
            char buffer[4096];
            std::string bytes;
            for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) {
                bytes.append(buffer, n);
            }
            fclose(file);
            record = Wide(bytes);
        }
        return record;
    };
    const Program program(setting.Exe(), "en_US.UTF-8");
    program.Menu("N4");
    WaitFor("Help to open", [&] { return IsWindowVisible(program.help()) != 0; });
    const HWND link = program.Control(kForm4, "Label4");
    const std::wstring address = TextOf(link);
    Expect(address.find(L'@') != std::wstring::npos, "the link reads " + Shown(address));
    const std::wstring one = L"mailto:" + address + L"\n";
    PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    WaitFor("the mail program to get " + Shown(one), [&] { return requests() == one; });
    PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    WaitFor("a second request", [&] { return requests() == one + one; });
    Expect(IsWindowVisible(program.help()) != 0, "Help closed after the link");
    // From the keyboard: Tab from "Закрыть" to the link, Enter.
    PressKey(program.Control(kForm4, "Button1"), VK_TAB);
    program.ExpectFocus(link, "the mail link");
    PressKey(link, VK_RETURN);
    WaitFor("a third request, from Enter", [&] { return requests() == one + one + one; });
}

// The separator follows the regional settings while the program runs: a
// change announced by WM_SETTINGCHANGE, or by a restarted taskbar.
void SeparatorChange(const Setting& setting) {
    const Program program(setting.Exe(), "ru_RU.UTF-8");
    program.ChooseUnit(1);
    program.Calculate(L"4,7", L"10");
    ExpectText(program["Edit3"], L"23404,2553191489", "F with ,");
    const auto announce = [&](UINT message) {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(program.application(), message, 0, reinterpret_cast<LPARAM>(L"intl"),
                            SMTO_ABORTIFHUNG, 30000, &result);
    };
    struct Change {
        const wchar_t* dll;
        UINT message;
        const wchar_t* r;
        const wchar_t* shown;
    };
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    const Change changes[] = {
        {L"sdecimal_dot.dll", WM_SETTINGCHANGE, L"4.7", L"23404.2553191489"},
        {L"sdecimal_comma.dll", taskbarCreated, L"4,7", L"23404,2553191489"},
        // Longer than one character: ".".
        {L"sdecimal_long.dll", WM_SETTINGCHANGE, L"4.7", L"23404.2553191489"},
    };
    for (const Change& change : changes) {
        program.Load(setting.Exe(change.dll));
        announce(change.message);
        SetTextOf(program["Edit3"], L"");
        program.Calculate(change.r, L"10");
        ExpectText(program["Edit3"], change.shown,
                   "F for " + Utf8(change.r) + " after " + Utf8(change.dll));
    }
    program.Load(setting.Exe(L"sdecimal_comma.dll"));  // as the locale has it
}

// The show command the program was started with: maximised; the whole
// program minimised, and restored by its taskbar button; minimising the
// calculator, or a dialog, minimises the program.
void ShowCommands(const Setting& setting) {
    {
        const Program program(setting.Exe(), "en_US.UTF-8", SW_SHOWMAXIMIZED);
        WaitFor("the calculator maximised", [&] { return IsZoomed(program.form1()) != 0; });
    }
    {
        const Program program(setting.Exe(), "en_US.UTF-8", SW_SHOWMINNOACTIVE);
        WaitFor("the program minimised", [&] { return IsIconic(program.application()) != 0; });
        Expect(IsWindowVisible(program.form1()) == 0, "the calculator is shown, minimised");
        PostMessageW(program.application(), WM_SYSCOMMAND, SC_RESTORE, 0);
        WaitFor("the calculator after restoring",
                [&] { return IsWindowVisible(program.form1()) != 0; });
        program.ExpectFocus(program["Edit1"], "R = after restoring");
    }
    {
        const Program program(setting.Exe(), "en_US.UTF-8");
        PostMessageW(program.form1(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        WaitFor("the program minimised by the calculator's box", [&] {
            return IsIconic(program.application()) != 0 && IsWindowVisible(program.form1()) == 0;
        });
        PostMessageW(program.application(), WM_SYSCOMMAND, SC_RESTORE, 0);
        WaitFor("the calculator restored", [&] { return IsWindowVisible(program.form1()) != 0; });
        program.Menu("N3");
        WaitFor("About to open", [&] { return IsWindowVisible(program.about()) != 0; });
        PostMessageW(program.about(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        WaitFor("the program minimised by About's box", [&] {
            return IsIconic(program.application()) != 0 && IsWindowVisible(program.about()) == 0 &&
                   IsWindowVisible(program.form1()) == 0;
        });
        PostMessageW(program.application(), WM_SYSCOMMAND, SC_RESTORE, 0);
        WaitFor("About and the calculator restored", [&] {
            return IsWindowVisible(program.about()) != 0 && IsWindowVisible(program.form1()) != 0;
        });
        Expect(IsWindowEnabled(program.form1()) == 0, "the calculator is enabled under About");
        program.ExpectFocus(program.Control(kForm3, "Button1"), "Закрыть after restoring");
    }
}

// The application's window carries the title on the taskbar and owns the
// windows; "Выход" and the close box end the program with code 0.
void ApplicationAndExit(const Setting& setting) {
    {
        const Program program(setting.Exe(), "en_US.UTF-8");
        Expect(TextOf(program.application()) == L"tl494",
               "the taskbar button reads " + Shown(TextOf(program.application())));
        Expect(IsWindowVisible(program.application()) != 0 &&
                   GetWindow(program.application(), GW_OWNER) == nullptr,
               "the application's window does not stand on the taskbar");
        program.OpenAndClose("N3");
        program.OpenAndClose("N4");
        for (const HWND form : {program.form1(), program.about(), program.help()}) {
            Expect(GetWindow(form, GW_OWNER) == program.application(),
                   "a window is not owned by the application");
        }
        Expect(TextOf(program.form1()) == L"TL494", "the calculator's caption");
        SetTextOf(program["Edit1"], L"not a number");
        program.Menu("N5");
        const DWORD code = program.WaitForExit();
        Expect(code == 0, "Выход: exit code " + std::to_string(code));
    }
    {
        const Program program(setting.Exe(), "en_US.UTF-8");
        PostMessageW(program.form1(), WM_SYSCOMMAND, SC_CLOSE, 0);
        const DWORD code = program.WaitForExit();
        Expect(code == 0, "the close box: exit code " + std::to_string(code));
    }
}

// Pastes: the first line of a multi-line text; a megabyte kept whole and
// calculated, its error box short; marks that reorder text, and lone
// surrogates, written out or replaced in the box, never cutting it.
void HostilePastes(const Setting& setting) {
    const Program program(setting.Exe(), "en_US.UTF-8");
    program.ChooseUnit(0);
    const auto paste = [&](HWND edit, const std::wstring& text) {
        SetTextOf(edit, L"");
        PutOnClipboard(text);
        PostMessageW(edit, WM_PASTE, 0, 0);
    };
    struct Lines {
        std::wstring pasted;
        std::wstring kept;
    };
    const Lines lines[] = {
        {L"4.7\r\n", L"4.7"}, {L"4.7\n10\n", L"4.7"}, {L"12\u20283", L"12"},
        {L"\r\n5", L""},      {L"7\u0085x", L"7"},    {L"8\v9", L"8"},
    };
    for (const Lines& line : lines) {
        paste(program["Edit1"], line.pasted);
        ExpectText(program["Edit1"], line.kept, "R = after pasting " + Shown(line.pasted));
    }
    // A megabyte, past the edit control's default limit of 32,767.
    const std::wstring megabyte(1'000'000, L'7');
    paste(program["Edit1"], megabyte);
    WaitFor("the megabyte in R =", [&] {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(program["Edit1"], WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 30000,
                            &length);
        return length == megabyte.size();
    });
    SetTextOf(program["Edit2"], L"1");
    program.Click(program["Button1"]);
    const auto big = program.CloseBox();
    Expect(big.text.size() < 2000 && big.text.find(L'\u2026') != std::wstring::npos &&
               big.text.find(L"is not a valid floating point value.") != std::wstring::npos,
           "the box for a megabyte: " + Shown(big.text));
    paste(program["Edit1"], L"\u202E1");
    ExpectText(program["Edit1"], L"\u202E1", "R = with a right-to-left override");
    program.Click(program["Button1"]);
    const auto marks = program.CloseBox();
    Expect(marks.text == Rejected(L"<U+202E>1"), "the override's box: " + Shown(marks.text));
    paste(program["Edit1"], std::wstring(L"5") + L'\xD800');
    ExpectText(program["Edit1"], std::wstring(L"5") + L'\xD800', "R = with a lone surrogate");
    program.Click(program["Button1"]);
    const auto lone = program.CloseBox();
    Expect(lone.text == Rejected(L"5\uFFFD"), "the lone surrogate's box: " + Shown(lone.text));
    // The program is still whole.
    SetTextOf(program["Edit1"], L"1");
    SetTextOf(program["Edit2"], L"3");
    program.Click(program["Button1"]);
    ExpectText(program["Edit3"], L"366.666666666667", "F after the pastes");
}

// Ctrl+C in the error box copies the whole message, where the box shows its
// quote shortened.
void ErrorBoxCopy(const Setting& setting) {
    const Program program(setting.Exe(), "en_US.UTF-8");
    program.ChooseUnit(0);
    const std::wstring long_(5000, L'x');
    program.Calculate(long_, L"1");
    const HWND box = program.WaitForBox();
    PutOnClipboard(L"");
    // A posted key carries no state of Ctrl: Ctrl+C comes from the keyboard.
    INPUT keys[4] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
    }
    keys[0].ki.wVk = VK_CONTROL;
    keys[1].ki.wVk = 'C';
    keys[2].ki.wVk = 'C';
    keys[2].ki.dwFlags = KEYEVENTF_KEYUP;
    keys[3].ki.wVk = VK_CONTROL;
    keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
    // The keys go to the foreground window: the box, once the window
    // manager has made it so (under load that comes a while after).
    SetForegroundWindow(box);
    WaitFor("the error box to be the foreground window",
            [&] { return GetForegroundWindow() == box; });
    SendInput(4, keys, sizeof(INPUT));
    const std::wstring whole = L"'" + long_ + L"' is not a valid floating point value.";
    // Under load a late focus event may take the keys to another window:
    // the box is made the foreground again and the keys sent again every 2 s
    // until the clipboard holds the message (a copy more changes nothing).
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    auto sent = std::chrono::steady_clock::now();
    for (std::wstring copied = ClipboardText(); copied != whole; copied = ClipboardText()) {
        if (std::chrono::steady_clock::now() - sent > std::chrono::seconds(2)) {
            SetForegroundWindow(box);
            SendInput(4, keys, sizeof(INPUT));
            sent = std::chrono::steady_clock::now();
        }
        if (std::chrono::steady_clock::now() > deadline) {
            Fail("waited " + std::to_string(kPatience.count()) +
                 " s for Ctrl+C to copy the whole message; the clipboard holds " +
                 std::to_string(copied.size()) + " characters: " + Shown(copied.substr(0, 80)));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    program.CloseBox();
}

// The layout at the screen's DPI: each control where the layout puts it,
// scaled by the window's DPI; the window's framed size too; nothing cut.
void Layout(const Setting& setting) {
    const Program program(setting.Exe(), "en_US.UTF-8");
    program.OpenAndClose("N3");
    program.OpenAndClose("N4");
    for (const desktop::Window* layout : desktop::kWindows) {
        const HWND window = layout == &kForm1   ? program.form1()
                            : layout == &kForm3 ? program.about()
                                                : program.help();
        const UINT dpi = GetDpiForWindow(window);
        const auto scale = [dpi](int value) { return MulDiv(value, static_cast<int>(dpi), 96); };
        const std::string name(layout->name);
        RECT client{};
        GetClientRect(window, &client);
        // The menu bar: between the frame's top edge and the client area.
        RECT frame{0, 0, 0, 0};
        AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                                 FALSE, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
                                 dpi);
        RECT outerFrame{};
        GetWindowRect(window, &outerFrame);
        POINT clientOrigin{0, 0};
        ClientToScreen(window, &clientOrigin);
        const int menu = static_cast<int>(clientOrigin.y - (outerFrame.top - frame.top));
        Expect(layout->menu.has_value() == (menu > 0),
               name + ": a menu bar of " + std::to_string(menu) + " pixels");
        const desktop::Size framed = desktop::FramedSize(*layout);
        Expect(client.right == scale(framed.width) && client.bottom + menu == scale(framed.height),
               name + ": the framed area is " + std::to_string(client.right) + " x " +
                   std::to_string(client.bottom + menu) + " at " + std::to_string(dpi) +
                   " dpi, not " + std::to_string(scale(framed.width)) + " x " +
                   std::to_string(scale(framed.height)));
        RECT outer{};
        GetWindowRect(window, &outer);
        if (dpi == 96) {
            // Wine's frame is the classic one the windows were laid out with.
            Expect(outer.right - outer.left == layout->outerSize.width &&
                       outer.bottom - outer.top == layout->outerSize.height,
                   name + ": the outer size is " + std::to_string(outer.right - outer.left) +
                       " x " + std::to_string(outer.bottom - outer.top));
            Expect(layout->name != kForm1.name || (outer.left == kForm1.screenPosition.x &&
                                                   outer.top == kForm1.screenPosition.y),
                   "the calculator does not open at its layout's screen position");
        }
        for (const desktop::Control& control : layout->controls) {
            const HWND made = GetDlgItem(window, win::ControlId(*layout, control.name));
            Expect(made != nullptr, name + ": no " + std::string(control.name));
            RECT at{};
            GetWindowRect(made, &at);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&at), 2);
            desktop::Point origin;
            if (!control.parent.empty()) {
                const desktop::Control* group = desktop::Find(*layout, control.parent);
                origin = {group->rect.left, group->rect.top};
            }
            const std::string what =
                name + "." + std::string(control.name) + " at " + std::to_string(dpi) + " dpi";
            Expect(at.left == scale(origin.x + control.rect.left) &&
                       at.top == scale(origin.y + control.rect.top),
                   what + " is at " + std::to_string(at.left) + ", " + std::to_string(at.top));
            if (control.kind == desktop::Kind::Label || control.kind == desktop::Kind::Link) {
                // Sized to its text: as tall as its font, inside the window.
                const int height = at.bottom - at.top;
                const int font = scale(-control.font.height);
                Expect(height >= font && height <= font * 3 / 2 + 2 && at.right > at.left,
                       what + " is " + std::to_string(at.right - at.left) + " x " +
                           std::to_string(height));
            } else {
                Expect(at.right - at.left == scale(control.rect.width) &&
                           at.bottom - at.top == scale(control.rect.height),
                       what + " is " + std::to_string(at.right - at.left) + " x " +
                           std::to_string(at.bottom - at.top));
            }
            Expect(at.right <= client.right && at.bottom <= client.bottom,
                   what + " is cut by the window's edge");
        }
    }
}

// Each box has its label's text as its accessible name; the mail link is a
// link named by its address.
void Accessibility(const Setting& setting) {
    const Program program(setting.Exe(), "en_US.UTF-8");
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const auto accessible = [](HWND window) {
        IAccessible* object = nullptr;
        const HRESULT got =
            AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                       __uuidof(IAccessible), reinterpret_cast<void**>(&object));
        char code[16];
        std::snprintf(code, sizeof code, "%08lx", static_cast<unsigned long>(got));
        Expect(SUCCEEDED(got) && object != nullptr,
               "no accessible object for " + Utf8(ClassOf(window)) + ": " + code);
        return object;
    };
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    for (const auto& [edit, label] :
         {std::pair{"Edit1", L"R ="}, std::pair{"Edit2", L"C ="}, std::pair{"Edit3", L"F ="}}) {
        IAccessible* object = accessible(program[edit]);
        BSTR name = nullptr;
        object->get_accName(self, &name);
        const std::wstring read = name != nullptr ? std::wstring(name, SysStringLen(name)) : L"";
        SysFreeString(name);
        object->Release();
        Expect(read == label, std::string(edit) + "'s accessible name is " + Shown(read));
    }
    program.OpenAndClose("N4");
    IAccessible* link = accessible(program.Control(kForm4, "Label4"));
    VARIANT role{};
    link->get_accRole(self, &role);
    BSTR name = nullptr;
    link->get_accName(self, &name);
    const std::wstring read = name != nullptr ? std::wstring(name, SysStringLen(name)) : L"";
    SysFreeString(name);
    link->Release();
    Expect(role.vt == VT_I4 && role.lVal == ROLE_SYSTEM_LINK, "the mail link's role is not a link");
    Expect(read == TextOf(program.Control(kForm4, "Label4")), "the link's name is " + Shown(read));
    CoUninitialize();
}

// tl494-calc.exe: its arguments read as UTF-16 ("10µ"), a picture written to
// a Cyrillic file name, its text on a console in UTF-16 (which a console
// shows whatever its code page), and to a pipe as UTF-8 bytes with line
// feeds.
void CommandLine(const Setting& setting) {
    const std::wstring calc = setting.Exe(L"tl494-calc.exe");
    const std::wstring picture = setting.folder + L"\\схема частоты.svg";
    DeleteFileW(picture.c_str());
    // run(arguments, pipe): the exit code, and what it wrote to the pipe.
    const auto run = [&](const std::wstring& arguments, bool pipe, std::string* out) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE reader = nullptr;
        HANDLE writer = nullptr;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (pipe) {
            Expect(CreatePipe(&reader, &writer, &inherit, 0) != 0, "cannot make a pipe");
            SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdOutput = writer;
            startup.hStdError = writer;
            startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        }
        std::wstring command = L"\"" + calc + L"\" " + arguments;
        PROCESS_INFORMATION info{};
        Expect(CreateProcessW(calc.c_str(), command.data(), nullptr, nullptr, pipe ? TRUE : FALSE,
                              0, nullptr, nullptr, &startup, &info) != 0,
               "cannot start tl494-calc.exe");
        if (pipe) {
            CloseHandle(writer);
            char buffer[4096];
            DWORD read = 0;
            while (ReadFile(reader, buffer, sizeof buffer, &read, nullptr) && read > 0) {
                out->append(buffer, read);
            }
            CloseHandle(reader);
        }
        Expect(WaitForSingleObject(info.hProcess, 30000) == WAIT_OBJECT_0,
               "waited 30 s for tl494-calc.exe " + Utf8(arguments));
        DWORD code = 0;
        GetExitCodeProcess(info.hProcess, &code);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
        return code;
    };

    std::string bytes;
    Expect(run(L"freq 10k 0.01µ", true, &bytes) == 0, "freq 10k 0.01µ failed: " + bytes);
    const std::string expected =
        "RT = 10 kΩ, CT = 10 nF, constant 1.1\nf = 11000 Hz (11 kHz)\nperiod = 90.9091 µs\n";
    Expect(bytes == expected, "to a pipe: " + Shown(Wide(bytes)));

    std::string none;
    Expect(run(L"freq 4k7 10n --svg \"" + picture + L"\"", true, &none) == 0,
           "--svg to a Cyrillic name failed: " + none);
    Expect(GetFileAttributesW(picture.c_str()) != INVALID_FILE_ATTRIBUTES,
           "no picture named " + Utf8(picture));

    // On a console of its own, read back from the console's screen.
    FreeConsole();
    Expect(AllocConsole() != 0, "cannot make a console");
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    Expect(screen != INVALID_HANDLE_VALUE, "cannot open the console's screen");
    Expect(run(L"freq 10k 0.01µ", false, nullptr) == 0, "freq 10k 0.01µ on a console failed");
    CONSOLE_SCREEN_BUFFER_INFO buffer{};
    GetConsoleScreenBufferInfo(screen, &buffer);
    // The first three rows.
    std::wstring shown;
    for (SHORT row = 0; row < 3; ++row) {
        std::wstring text(static_cast<std::size_t>(buffer.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(text.size()),
                                    COORD{0, row}, &read);
        text.resize(read);
        text.erase(text.find_last_not_of(L' ') + 1);
        shown += text + L"\n";
    }
    CloseHandle(screen);
    FreeConsole();
    Expect(shown == Wide(expected), "on a console: " + Shown(shown));
}

// A window as it is on the screen (its frame too), written as a 24-bit BMP.
void SaveShot(HWND window, const std::wstring& file) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, previous);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    const int stride = (width * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42;
    fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
    fileHeader.bfSize = fileHeader.bfOffBits + static_cast<DWORD>(pixels.size());
    FILE* out = _wfopen(file.c_str(), L"wb");
    Expect(out != nullptr, "cannot write " + Utf8(file));
    fwrite(&fileHeader, sizeof fileHeader, 1, out);
    fwrite(&header, sizeof header, 1, out);
    fwrite(pixels.data(), 1, pixels.size(), out);
    fclose(out);
}

// Not a check: the screenshots of the documentation, into FOLDER\shots: the
// calculator with a result, About, Help, and an error box.
void Screenshots(const Setting& setting) {
    const std::wstring shots = setting.folder + L"\\shots";
    CreateDirectoryW(shots.c_str(), nullptr);
    const Program program(setting.Exe(), "ru_RU.UTF-8");
    program.ChooseUnit(1);
    program.Calculate(L"4,7", L"10");
    ExpectText(program["Edit3"], L"23404,2553191489", "the result");
    PostMessageW(program["Edit1"], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 5));
    PostMessageW(program["Edit1"], WM_LBUTTONUP, 0, MAKELPARAM(40, 5));
    Sleep(500);  // the caret's paint
    SaveShot(program.form1(), shots + L"\\main-window.bmp");
    for (const auto& [entry, file] :
         {std::pair{"N3", L"about-window.bmp"}, std::pair{"N4", L"help-window.bmp"}}) {
        const auto window = [&, entry = std::string(entry)] {
            return entry == "N3" ? program.about() : program.help();
        };
        program.Menu(entry);
        WaitFor("the window of " + std::string(entry),
                [&] { return IsWindowVisible(window()) != 0; });
        Sleep(500);
        SaveShot(window(), shots + L"\\" + file);
        PostMessageW(window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        WaitFor("the window to close", [&] { return IsWindowVisible(window()) == 0; });
    }
    // A quote's isolating marks (U+2068, U+2069) are drawn as boxes by Wine,
    // which Windows does not: the box shows an error without one.
    program.Calculate(L"0", L"10");
    const HWND box = program.WaitForBox();
    Sleep(500);
    SaveShot(box, shots + L"\\error-box.bmp");
    program.CloseBox();
}

struct Check {
    std::function<void(const Setting&)> run;
    const char* locale;  // the one the driver must run in
};

const std::map<std::string, Check>& Checks() {
    static const std::map<std::string, Check> checks = {
        {"worked-values", {WorkedValues, "en_US"}},
        {"number-edge-cases", {NumberEdgeCases, "ru_RU"}},
        {"russian-separator", {RussianSeparator, "ru_RU"}},
        {"renamed-captions", {RenamedCaptions, "en_US"}},
        {"two-errors", {TwoErrorsInARow, "en_US"}},
        {"unit-choice", {UnitChoice, "en_US"}},
        {"keyboard", {Keyboard, "en_US"}},
        {"modal-windows", {ModalWindows, "en_US"}},
        {"mail-link", {MailLink, "en_US"}},
        {"separator-change", {SeparatorChange, "ru_RU"}},
        {"show-commands", {ShowCommands, "en_US"}},
        {"application-and-exit", {ApplicationAndExit, "en_US"}},
        {"hostile-pastes", {HostilePastes, "en_US"}},
        {"error-box-copy", {ErrorBoxCopy, "en_US"}},
        {"layout", {Layout, "en_US"}},
        {"accessibility", {Accessibility, "en_US"}},
        {"command-line", {CommandLine, "en_US"}},
        {"screenshots", {Screenshots, "ru_RU"}},
    };
    return checks;
}

// The driver's own locale, as the checks name theirs: "ru_RU".
std::string DriverLocale() {
    wchar_t own[LOCALE_NAME_MAX_LENGTH] = {};
    GetUserDefaultLocaleName(own, LOCALE_NAME_MAX_LENGTH);
    std::string name = Utf8(own);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fputs("usage: driver.exe FOLDER MAIL-RECORD CHECK...\n", stderr);
        return 2;
    }
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const Setting setting{argv[1], argv[2]};
    std::vector<std::string> wanted;
    for (int i = 3; i < argc; ++i) {
        const std::string name = Utf8(argv[i]);
        if (name == "all") {
            for (const auto& [check, what] : Checks()) {
                if (what.locale == DriverLocale() && check != "screenshots") {
                    wanted.push_back(check);
                }
            }
        } else if (Checks().count(name) != 0) {
            wanted.push_back(name);
        } else {
            std::fprintf(stderr, "no check %s\n", name.c_str());
            return 2;
        }
    }
    int failed = 0;
    for (const std::string& name : wanted) {
        try {
            Checks().at(name).run(setting);
            std::printf("ok - %s\n", name.c_str());
        } catch (const std::exception& failure) {
            std::printf("FAIL - %s: %s\n", name.c_str(), failure.what());

            ++failed;
        }
        std::fflush(stdout);
    }
    return failed;
}
