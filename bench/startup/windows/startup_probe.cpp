// Start-up of Windows programs, side by side, under one Wine: each program
// started in turn (the order rotating each round) and timed from
// CreateProcess to its main window shown (the first of its top-level windows
// that is visible and has a size), then closed (WM_CLOSE) and waited for.
// Prints each program's median and quartiles, and the ratio of each
// program's time to each yardstick's in the same round: its median,
// quartiles and extremes.
// Usage: startup_probe.exe ROUNDS YARDSTICK[,YARDSTICK...] NAME=PROGRAM...
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

namespace {

struct Program {
    std::wstring name;
    std::wstring path;
};

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    RECT rect{};
    if (process == search->process && IsWindowVisible(window) && GetWindowRect(window, &rect) &&
        rect.right > rect.left && rect.bottom > rect.top) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Milliseconds from the start to the main window shown; -1 when it did not
// show within 60 s or did not start.
double TimeToWindow(const Program& program) {
    std::wstring command = L"\"" + program.path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &info)) {
        return -1;
    }
    Search search{info.dwProcessId, nullptr};
    double elapsed = -1;
    for (;;) {
        EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
        QueryPerformanceCounter(&now);
        const double ms = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                          static_cast<double>(frequency.QuadPart);
        if (search.found != nullptr) {
            elapsed = ms;
            break;
        }
        if (ms > 60000 || WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0) {
            break;
        }
        Sleep(1);
    }
    if (search.found != nullptr) {
        PostMessageW(search.found, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(info.hProcess, 30000) != WAIT_OBJECT_0) {
        TerminateProcess(info.hProcess, 1);
    }
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    return elapsed;
}

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fputs("usage: startup_probe.exe ROUNDS YARDSTICK NAME=PROGRAM...\n", stderr);
        return 2;
    }
    const int rounds = _wtoi(argv[1]);
    std::vector<std::wstring> yardsticks;
    for (std::wstring list = argv[2]; !list.empty();) {
        const auto comma = list.find(L',');
        yardsticks.push_back(list.substr(0, comma));
        list = comma == std::wstring::npos ? L"" : list.substr(comma + 1);
    }
    std::vector<Program> programs;
    for (int i = 3; i < argc; ++i) {
        const std::wstring argument = argv[i];
        const auto equals = argument.find(L'=');
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
    }
    // One round unmeasured: the first start of each loads its files.
    for (const Program& program : programs) {
        TimeToWindow(program);
    }
    std::map<std::wstring, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const Program& program =
                programs[(i + static_cast<std::size_t>(round)) % programs.size()];
            const double ms = TimeToWindow(program);
            if (ms < 0) {
                std::fprintf(stderr, "%ls did not show its window\n", program.name.c_str());
                return 1;
            }
            times[program.name].push_back(ms);
        }
    }
    std::printf("%d rounds; milliseconds from CreateProcess to the main window shown\n", rounds);
    std::printf("%-12s %8s %8s %8s\n", "program", "median", "q1", "q3");
    for (const Program& program : programs) {
        const auto& t = times[program.name];
        std::printf("%-12ls %8.1f %8.1f %8.1f\n", program.name.c_str(), Quantile(t, 0.5),
                    Quantile(t, 0.25), Quantile(t, 0.75));
    }
    for (const std::wstring& yardstick : yardsticks) {
        std::printf("\nagainst %ls, round by round: median (q1 to q3; lowest to highest)\n",
                    yardstick.c_str());
        for (const Program& program : programs) {
            if (program.name == yardstick) {
                continue;
            }
            std::vector<double> ratios;
            for (int round = 0; round < rounds; ++round) {
                ratios.push_back(times[program.name][static_cast<std::size_t>(round)] /
                                 times[yardstick][static_cast<std::size_t>(round)]);
            }
            std::printf("%-12ls %.3f (%.3f to %.3f; %.3f to %.3f)\n", program.name.c_str(),
                        Quantile(ratios, 0.5), Quantile(ratios, 0.25), Quantile(ratios, 0.75),
                        Quantile(ratios, 0.0), Quantile(ratios, 1.0));
        }
    }
    return 0;
}
