// A DLL that, loaded into a running program, changes the user's decimal
// symbol to TL494_SDECIMAL, as the regional settings do; it then declines
// to stay loaded, so that it can be loaded again. Wine keeps the locale's
// values per process, so the change is made in the program's own.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, TL494_SDECIMAL);
        return FALSE;
    }
    return TRUE;
}
