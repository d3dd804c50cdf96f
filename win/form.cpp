/*
 * Builds a window from its layout and runs it: Create makes the frame, menu and controls at a
 * screen's DPI, and LayOut places and sizes the same controls anew when the DPI changes. The two
 * share controls_, which pairs each control's layout with its handle, and fonts_, which holds the
 * fonts made for the current dpi_. Messages enter through WindowProc, which finds the form in the
 * window's user data and hands them to HandleMessage; commands go on to OnCommand, and what is not
 * handled there to OnMessage and then to the system. ShowModal runs a message loop of its own
 * until modal_ is cleared.
 */
#include "win/form.h"

#include <commctrl.h>

#include <stdexcept>

#include "tl494/version.h"
#include "win/application.h"
#include "win/author_contacts.h"
#include "win/control_ids.h"
#include "win/error_box.h"
#include "win/link_label.h"
#include "win/single_line_edit.h"
#include "win/text.h"

namespace win {
namespace {

constexpr wchar_t kFormClass[] = L"TL494Form";
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

// Layout units are pixels at 96 DPI: 10 units at 144 DPI give 15 pixels. MulDiv rounds to the
// nearest pixel.
int Scale(int value, UINT dpi) { return MulDiv(value, static_cast<int>(dpi), 96); }

void RegisterFormClass(HINSTANCE instance, LPCWSTR className, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = Application::Instance().icon();
    windowClass.hIconSm = Application::Instance().smallIcon();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour given in place of a brush must be its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

// The window class and styles of a control of each kind.
struct ControlClass {
    LPCWSTR name;
    DWORD style;
    DWORD exStyle;
};
ControlClass ClassOf(const desktop::Control& control) {
    switch (control.kind) {
        case desktop::Kind::GroupBox:
            return {WC_BUTTONW, BS_GROUPBOX, 0};
        case desktop::Kind::Label:
            return {WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
        case desktop::Kind::WrappedLabel:
            return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
        case desktop::Kind::Link:
            return {kLinkLabelClass, WS_TABSTOP, 0};
        case desktop::Kind::Edit:
            return {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case desktop::Kind::Button:
            return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0};
        case desktop::Kind::RadioButton:
            // Checked by the window itself, so that reaching the choice with
            // Tab checks nothing (see TForm1).
            return {WC_BUTTONW, BS_RADIOBUTTON | BS_NOTIFY, 0};
    }
    // Reached only by a value outside the enumeration, as each case above returns.
    return {WC_STATICW, 0, 0};
}

// The text a control is made with: the layout's, and what follows it.
std::string Text(const desktop::Control& control) {
    std::string text(control.text);
    switch (control.appended) {
        case desktop::Appended::Nothing:
            break;
        case desktop::Appended::Version:
            text += tl494::kVersion;
            break;
        case desktop::Appended::AuthorIcq:
            text += contacts::kAuthorIcq;
            break;
        case desktop::Appended::AuthorEmail:
            text += contacts::kAuthorEmail;
            break;
    }
    return text;
}

// Being called at all proves that the family exists; returning 0 ends the enumeration at the first
// hit.
int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FamilyInstalled(const wchar_t* family) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, family, LF_FACESIZE);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The layout's "MS Sans Serif". Windows has it as a bitmap font, which does
// not scale; where its TrueType twin of the same design, "Microsoft Sans
// Serif", is installed (on every Windows since 2000), that one.
const std::wstring& FontFamily() {
    // Looked up once, on first use, and kept for the life of the process.
    static const std::wstring family = FamilyInstalled(L"Microsoft Sans Serif")
                                           ? L"Microsoft Sans Serif"
                                           : Wide(desktop::kFontFamily);
    return family;
}

// Keeps a window inside its screen's free area: moved just enough to lie in
// it, to its top-left corner if it is larger.
void KeepOnScreen(HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return;
    }
    const RECT& work = monitor.rcWork;
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    LONG left = frame.left;
    LONG top = frame.top;
    if (left + width > work.right) {
        left = work.right - width;
    }
    if (top + height > work.bottom) {
        top = work.bottom - height;
    }
    // The left and top edges are corrected last, so they win for a window larger than the work
    // area. With a work area from 0 to 1920, a window 400 wide at 1700 moves to 1520, while one
    // 2000 wide first gets -80 and then 0.
    left = left < work.left ? work.left : left;
    top = top < work.top ? work.top : top;
    if (left != frame.left || top != frame.top) {
        SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

bool HighContrast() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace

Form::Form(const desktop::Window& layout) : layout_(layout) {}

// The window goes before the fonts: destroying it destroys its controls, which use the fonts until
// then.
Form::~Form() {
    Application::Instance().RemoveForm(this);
    if (handle_ != nullptr) {
        DestroyWindow(handle_);
    }
    for (const auto& [key, font] : fonts_) {
        DeleteObject(font);
    }
}

// Makes the window, then its controls, and calls OnCreated last, when the controls exist and are
// placed. Throws when the window or a control cannot be made.
void Form::Create() {
    Application& application = Application::Instance();
    // The static initialiser runs once for the process, so both classes are registered before the
    // first window and not again for later ones.
    static const bool registered =
        (RegisterFormClass(application.instance(), kFormClass, WindowProc),
         RegisterLinkLabelClass(application.instance()), true);
    (void)registered;
    // Made at the DPI of the screen the layout puts it on; a window that
    // turns out to be on another is laid out again for its own.
    UINT dpi = GetDpiForSystem();
    const RECT frame = FrameFor(dpi);
    // `this` travels as the creation parameter to WM_NCCREATE, where WindowProc ties the window to
    // the form. The application's window is the owner, so the form has no taskbar button of its
    // own.
    handle_ = CreateWindowExW(kFormExStyle, kFormClass, Wide(layout_.caption).c_str(), kFormStyle,
                              frame.left, frame.top, frame.right - frame.left,
                              frame.bottom - frame.top, application.handle(),
                              layout_.menu ? MakeMenu() : nullptr, application.instance(), this);
    if (handle_ == nullptr) {
        throw std::runtime_error("cannot create the window " + std::string(layout_.name));
    }
    application.AddForm(this);
    // Must be set before MakeControls, because PlaceOf and FontFor scale by it.
    dpi_ = dpi;
    MakeControls();
    if (const UINT own = GetDpiForWindow(handle_); own != 0 && own != dpi_) {
        LayOut(own, nullptr);
    } else {
        KeepOnScreen(handle_);
    }
    OnCreated();
}

// The layout gives the position of the frame's outer corner but a size without the system's
// borders and title. AdjustWindowRectExForDpi grows the rectangle around the origin, which makes
// its left and top negative or zero, so the outer size is the difference of the edges.
RECT Form::FrameFor(UINT dpi) const {
    const desktop::Size framed = desktop::FramedSize(layout_);
    RECT outer{0, 0, Scale(framed.width, dpi), Scale(framed.height, dpi)};
    AdjustWindowRectExForDpi(&outer, kFormStyle, FALSE, kFormExStyle, dpi);
    const int left = Scale(layout_.screenPosition.x, dpi);
    const int top = Scale(layout_.screenPosition.y, dpi);
    return {left, top, left + outer.right - outer.left, top + outer.bottom - outer.top};
}

// A control's rectangle is relative to its group, but the windows are all direct children of the
// form, so the group's corner is added. With a group at 8,16 and a control at 10,20 in it, 144 DPI
// gives 27,54. The sum is scaled, not each part, so rounding happens once. The parent's name must
// be that of a control in the same layout.
RECT Form::PlaceOf(const desktop::Control& control) const {
    desktop::Point origin;
    if (!control.parent.empty()) {
        const desktop::Control* group = desktop::Find(layout_, control.parent);
        origin = {group->rect.left, group->rect.top};
    }
    const int left = Scale(origin.x + control.rect.left, dpi_);
    const int top = Scale(origin.y + control.rect.top, dpi_);
    return {left, top, left + Scale(control.rect.width, dpi_),
            top + Scale(control.rect.height, dpi_)};
}

// The bar holds one popup with the layout's entries. The window owns the bar once it is created
// with it and destroys it, popup included, along with itself.
HMENU Form::MakeMenu() const {
    const HMENU bar = CreateMenu();
    const HMENU entries = CreatePopupMenu();
    // Separators use up an index too, which keeps the ids equal to those of MenuEntryId: the entry
    // after a separator at index 1 gets 1002.
    for (std::size_t i = 0; i < layout_.menu->entries.size(); ++i) {
        const desktop::MenuEntry& entry = layout_.menu->entries[i];
        if (entry.caption == desktop::kSeparatorCaption) {
            AppendMenuW(entries, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuW(entries, MF_STRING, static_cast<UINT_PTR>(kFirstMenuId + i),
                        Wide(entry.caption).c_str());
        }
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(entries),
                Wide(layout_.menu->caption).c_str());
    return bar;
}

void Form::MakeControls() {
    const HINSTANCE instance = Application::Instance().instance();
    const HDC measure = GetDC(handle_);
    for (const desktop::Control* control : desktop::CreationOrder(layout_)) {
        const ControlClass made = ClassOf(*control);
        // Each of the window's own controls starts a group for the arrow
        // keys, and so do the radio buttons: the first of them ends the
        // group of the label before it.
        const bool startsGroup =
            control->parent.empty() ||
            (control->kind == desktop::Kind::RadioButton && control->tabOrder == 0);
        // The id follows from the place in the layout's table, not from the order of creation, so
        // that it agrees with ControlId. The subtraction needs CreationOrder to return pointers
        // into that same table.
        const auto id = static_cast<INT_PTR>(kFirstControlId + (control - layout_.controls.data()));
        const RECT place = PlaceOf(*control);
        // Creation order matters beyond looks: Tab and the arrow keys follow the order of the
        // sibling windows, which is the order they are made in.
        const HWND handle = CreateWindowExW(
            made.exStyle, made.name, Wide(Text(*control)).c_str(),
            WS_CHILD | WS_VISIBLE | made.style | (startsGroup ? WS_GROUP : 0), place.left,
            place.top, place.right - place.left, place.bottom - place.top, handle_,
            reinterpret_cast<HMENU>(id), instance, nullptr);
        if (handle == nullptr) {
            throw std::runtime_error("cannot create the control " + std::string(control->name));
        }
        if (control->kind == desktop::Kind::Edit) {
            MakeSingleLineEdit(handle);
        }
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(control->font)), FALSE);
        // A control is recorded only now, so notifications it sends while being made are not found
        // by HandleMessage and go no further.
        controls_.push_back({control, handle});
        FitToText(controls_.back(), measure);
    }
    ReleaseDC(handle_, measure);
}

// Null when the layout has no control of that name or the controls are not made yet.
HWND Form::Control(std::string_view name) const {
    for (const Made& made : controls_) {
        if (made.layout->name == name) {
            return made.handle;
        }
    }
    return nullptr;
}

const Form::Made* Form::Find(HWND control) const {
    for (const Made& made : controls_) {
        if (made.handle == control) {
            return &made;
        }
    }
    return nullptr;
}

// Gives one shared font for each height, weight and underline. The key holds the unscaled height,
// so an entry is valid only for the dpi_ it was made at, which is why LayOut empties the map. The
// form owns the fonts; callers must not delete them.
HFONT Form::FontFor(const desktop::Font& font) {
    const auto key = std::make_tuple(font.height, font.bold, font.underline);
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    LOGFONTW wanted{};
    wanted.lfHeight = Scale(font.height, dpi_);
    wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    wanted.lfUnderline = font.underline ? TRUE : FALSE;
    wanted.lfCharSet = DEFAULT_CHARSET;
    wanted.lfOutPrecision = OUT_DEFAULT_PRECIS;
    wanted.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(wanted.lfFaceName, FontFamily().c_str(), LF_FACESIZE);
    const HFONT made = CreateFontIndirectW(&wanted);
    fonts_.emplace(key, made);
    return made;
}

// Applies a new DPI to the existing windows, so texts and focus are kept. `suggested` is the frame
// the system proposes with WM_DPICHANGED and is used as it is; without one the frame comes from
// the layout and is moved onto the screen. A DPI of 0 counts as 96.
void Form::LayOut(UINT dpi, const RECT* suggested) {
    dpi_ = dpi == 0 ? 96 : dpi;
    // The old fonts are set aside, not deleted: the controls still use them until each is sent its
    // new one below.
    auto oldFonts = std::move(fonts_);
    fonts_.clear();
    const RECT frame = suggested != nullptr ? *suggested : FrameFor(dpi_);
    SetWindowPos(handle_, nullptr, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (suggested == nullptr) {
        KeepOnScreen(handle_);
    }
    const HDC measure = GetDC(handle_);
    for (const Made& made : controls_) {
        const RECT place = PlaceOf(*made.layout);
        SetWindowPos(made.handle, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(made.handle, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(made.layout->font)),
                     FALSE);
        FitToText(made, measure);
    }
    ReleaseDC(handle_, measure);
    // By now no control refers to these fonts any more.
    for (const auto& [key, font] : oldFonts) {
        DeleteObject(font);
    }
    InvalidateRect(handle_, nullptr, TRUE);
}

// Shrinks or widens a one-line label or link to its present text, so a link reacts to clicks only
// where its text is. A wrapped label keeps the layout's size, which its line breaks depend on.
void Form::FitToText(const Made& made, HDC measure) {
    if (made.layout->kind != desktop::Kind::Label && made.layout->kind != desktop::Kind::Link) {
        return;
    }
    const std::wstring text = WindowText(made.handle);
    const HGDIOBJ previous = SelectObject(measure, FontFor(made.layout->font));
    RECT extent{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and only sets the extent; DT_NOPREFIX measures an ampersand as the
    // character it is.
    DrawTextW(measure, text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // The caller's device context serves several controls and must not keep hold of a font that
    // may be deleted later.
    SelectObject(measure, previous);
    SetWindowPos(made.handle, nullptr, 0, 0, extent.right, extent.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The new text may be longer or shorter, so a label or link is measured again. A window that is
// not one of the form's controls just gets the text.
void Form::SetText(HWND control, std::string_view utf8) {
    SetWindowTextW(control, Wide(utf8).c_str());
    if (const Made* made = Find(control)) {
        const HDC measure = GetDC(handle_);
        FitToText(*made, measure);
        ReleaseDC(handle_, measure);
    }
}

void Form::Show(int command) {
    ShowWindow(handle_, command);
    // Shown without activation, for instance minimised, the form must not pull the keyboard focus
    // to itself.
    if (focus_ != nullptr && GetActiveWindow() == handle_) {
        SetFocus(focus_);
    }
}

// Shows the form and returns only when it is closed or the program terminates. The window is made
// at the first call and merely hidden at the end, so later calls find the same controls with their
// contents.
void Form::ShowModal() {
    if (handle_ == nullptr) {
        Create();
    }
    Application& application = Application::Instance();
    // Read before the other windows are disabled and this one is activated, since both change the
    // answer.
    const HWND active = GetActiveWindow();
    const HWND focus = GetFocus();
    const std::vector<HWND> disabled = DisableThreadWindows(handle_);
    modal_ = true;
    // Each opening starts at this control, if one is set, rather than where the focus was when the
    // form was last left.
    if (openingFocus_ != nullptr) {
        focus_ = openingFocus_;
    }
    ShowWindow(handle_, SW_SHOW);
    SetActiveWindow(handle_);
    if (focus_ != nullptr) {
        SetFocus(focus_);
    }
    application.RunUntil([this] { return !modal_; });
    // The loop also ends when the program terminates, and then the flag is still set.
    modal_ = false;
    // The other windows come back before this one goes, so that the
    // activation passes to the window that had it rather than elsewhere.
    EnableAgain(disabled);
    if (active != nullptr && IsWindow(active)) {
        SetActiveWindow(active);
    }
    ShowWindow(handle_, SW_HIDE);
    if (focus != nullptr && IsWindow(focus)) {
        SetFocus(focus);
    }
}

void Form::OnClose() { CloseModal(); }

bool Form::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

// Enter does nothing while the focus is on an edit, a link or a radio button. BM_CLICK makes the
// button notify its parent as a mouse click does, so the click arrives through WM_COMMAND like any
// other.
void Form::PressFocusedButton() {
    const HWND focus = GetFocus();
    if (const Made* made = Find(focus);
        made != nullptr && made->layout->kind == desktop::Kind::Button) {
        SendMessageW(focus, BM_CLICK, 0, 0);
    }
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Stored here because CreateWindowExW has not returned yet, while the messages sent during
        // creation already need the handle in HandleMessage.
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, arrive before WM_NCCREATE, when no form is
    // attached.
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return Guarded([&] { return form->HandleMessage(message, wParam, lParam); });
}

// Cases that return keep the message from OnMessage and from the system's default handling; those
// that break pass it on to both in turn.
LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const auto control = reinterpret_cast<HWND>(lParam);
            // A control sends its own handle along; menu entries and the keyboard navigation send
            // null. Control ids start at 100, so no control answers to IDOK or IDCANCEL and Enter
            // and Escape arrive without a handle.
            if (control != nullptr) {
                if (const Made* made = Find(control)) {
                    OnCommand(made->layout, id, HIWORD(wParam));
                }
            } else if (id == IDOK) {  // Enter, from the keyboard navigation
                PressFocusedButton();
            } else if (id == IDCANCEL) {  // Escape
                // Escape closes only a form shown by ShowModal; elsewhere it is ignored.
                if (modal_) {
                    OnClose();
                }
            } else if (HIWORD(wParam) == 0) {
                OnCommand(nullptr, id, 0);
            }
            return 0;
        }
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_SYSCOMMAND:
            // The system uses the low four bits for itself, so they are masked off before
            // comparing. Minimising one form minimises the whole program.
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                Application::Instance().Minimize();
                return 0;
            }
            break;
        // The focused control is remembered when the form is deactivated and gets the focus back
        // on activation. The default handling would give the focus to the form's own window, hence
        // the return without it. A high word other than 0 means the window is minimised, when no
        // control should take the focus.
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(handle_, focus)) {
                    focus_ = focus;
                }
            } else if (focus_ != nullptr && HIWORD(wParam) == 0) {
                SetFocus(focus_);
            }
            return 0;
        case WM_SETFOCUS:
            // The form itself has no use for the keyboard, so focus that lands on it goes on to
            // the remembered control.
            if (focus_ != nullptr) {
                SetFocus(focus_);
            }
            return 0;
        case WM_DPICHANGED:
            LayOut(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            // Only controls with a colour in the layout are treated here; the rest keep the
            // default colours. In high contrast the user's system colours replace the layout's, so
            // that the text stays legible.
            if (const Made* made = Find(reinterpret_cast<HWND>(lParam));
                made != nullptr && made->layout->color) {
                const auto dc = reinterpret_cast<HDC>(wParam);
                const desktop::Rgb color = *made->layout->color;
                const bool link = made->layout->kind == desktop::Kind::Link;
                SetTextColor(dc, HighContrast() ? GetSysColor(link ? COLOR_HOTLIGHT : COLOR_BTNTEXT)
                                                : RGB(color.red, color.green, color.blue));
                SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                // The returned brush paints the control's background. It belongs to the system and
                // must not be deleted.
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            }
            break;
        default:
            break;
    }
    LRESULT result = 0;
    // `result` counts only when OnMessage returns true; otherwise the default procedure decides.
    if (OnMessage(message, wParam, lParam, result)) {
        return result;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace win
