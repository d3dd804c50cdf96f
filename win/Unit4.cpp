#include "win/Unit4.h"

#include <objbase.h>
#include <shellapi.h>

#include <string>

#include "win/author_contacts.h"
#include "win/system_function.h"
#include "win/text.h"

namespace win {

TForm4::TForm4() : Form(desktop::kForm4) {}

void TForm4::OnCreated() { FocusOnShowing(Control("Button1")); }

void TForm4::OnCommand(const desktop::Control* control, int, int notification) {
    if (control == nullptr || notification != BN_CLICKED) {
        return;
    }
    if (control->name == "Label4") {
        Label4Click();
    } else if (control->name == "Button1") {
        Button1Click();
    }
}

void TForm4::Label4Click() {
    // The shell may hand the request to a handler that lives in COM; it asks
    // for an apartment on the calling thread, made once.
    static const HRESULT com = [] {
        const auto initialize =
            SystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        return initialize != nullptr
                   ? initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)
                   : E_FAIL;
    }();
    (void)com;
    static const auto execute =
        SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (execute == nullptr) {
        return;
    }
    // The address is only ever the built-in setting (checked to be one plain
    // address when the program is built); whether a mail program takes it
    // is not checked.
    const std::wstring mail = L"mailto:" + Wide(std::string_view(contacts::kAuthorEmail));
    execute(handle(), L"open", mail.c_str(), nullptr, nullptr, SW_SHOW);
}

void TForm4::Button1Click() { CloseModal(); }

}  // namespace win
