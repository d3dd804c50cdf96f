// A function of a system DLL that the program needs only now and then (the
// shell's for the mail link, COM's and accessibility's for a screen reader),
// loaded the first time it is asked for rather than with the program, so
// that the start loads only what showing the calculator needs.
#pragma once

#include <windows.h>

namespace win {

// `name` of `dll` as a `Function`, or nullptr when either cannot be loaded.
template <typename Function>
Function* SystemFunction(const wchar_t* dll, const char* name) {
    const HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) {
        return nullptr;
    }
    // The loader gives the function as a FARPROC; it is this one's.
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace win
