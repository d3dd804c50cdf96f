// Start-up of desktop programs, measured exactly from outside in an X server
// without a window manager: the time from starting a program to the map of
// its top-level window (the MapNotify the server sends to a client watching
// the root window, no polling), to its first paint (the first DAMAGE
// notification on that window), and its peak resident memory and CPU time
// (from wait4 after it is ended).
//
//   startup_probe ROUNDS YARDSTICK[,YARDSTICK...] NAME=COMMAND [NAME=COMMAND ...]
//
// The programs run one after the other, ROUNDS times, the order rotating
// each round. Printed: for each program the median and quartiles of each
// figure; then, for each YARDSTICK (a NAME), each program's medians against
// the yardstick's.
// A COMMAND is split at spaces; its window is found by its _NET_WM_PID.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Parses the command line into named programs, runs each of them once to warm up and then in
// rotating rounds, and prints tables of medians and ratios. One Display serves the whole run: it
// subscribes to the root window before any program starts, so RunOnce can spawn first and call
// Watch afterwards while events queue on the connection. Watch supplies the two window times,
// wait4 the CPU time and memory, and RunOnce joins them into a Sample. Samples are gathered by
// program name, and Column and Quantile reduce them one figure at a time.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string name;
    // The first word is the program, which posix_spawnp looks up through PATH; the rest are its
    // arguments.
    std::vector<std::string> arguments;
};

// One successful run. Both times count from just before the spawn, so paintMs includes mapMs. All
// the figures are doubles so that one pointer-to-member type can select any of them in the report.
struct Sample {
    double mapMs;
    double paintMs;
    double rssKiB;
    double cpuMs;
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The X connection, watching the root window's children, with DAMAGE.
class Display {
public:
    Display() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            std::fprintf(stderr, "startup_probe: cannot open the display\n");
            std::exit(1);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // Substructure events on the root report the creation and mapping of its direct children,
        // which are the top-level windows as long as no window manager reparents them.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);

        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
            std::exit(1);
        }
        // The server assigns extension event codes at run time, so the code to compare with is its
        // base plus the offset of the notification.
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // DAMAGE expects a client to announce its version before making other requests. Only the
        // exchange matters, so the reply is freed unread.
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));

        // 11 is the length of the name. The 0 before it asks the server to create the atom if no
        // client has used it yet, so it is valid before any program sets the property.
        auto* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, 11, "_NET_WM_PID"), nullptr);
        pidAtom_ = atom->atom;
        std::free(atom);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Starts the program and waits for its window's map and first paint.
    // Returns nothing when it showed no window within `limit`.
    std::optional<std::pair<Clock::duration, Clock::duration>> Watch(pid_t pid,
                                                                     Clock::time_point start,
                                                                     Clock::duration limit) {
        // One damage object for each window created during this call. They are destroyed at the
        // end so that they do not pile up on the connection over the rounds.
        std::map<xcb_window_t, xcb_damage_damage_t> damages;
        xcb_window_t window = XCB_NONE;
        Clock::duration mapped{};
        std::optional<std::pair<Clock::duration, Clock::duration>> result;
        // The steps follow in order: a window is created, the program's own window is mapped, then
        // that window is damaged. A map read 80 ms after the start and a damage event read at 95
        // ms give the pair (80, 95).
        while (!result) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                xcb_poll_for_event(connection_), &std::free);
            if (!event) {
                // Checked only when the queue is empty, so events that have already arrived are
                // handled before the wait is given up.
                if (xcb_connection_has_error(connection_) != 0 || Clock::now() - start > limit) {
                    break;
                }
                // Sleeps until the server sends something. The 50 ms cap only makes sure that the
                // limit is checked even when the server stays silent.
                pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
                poll(&fd, 1, 50);
                continue;
            }
            // Taken before the event is examined, so the round trip made by PidOf is not added to
            // the map time.
            const auto now = Clock::now();
            // The top bit only marks events sent by another client with SendEvent; without the
            // mask those would not match their type.
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                // Watch every new top-level window for damage from its
                // creation on, so that no paint comes before the watch.
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                // At this level the server reports when the damaged area stops being empty.
                // Nothing here empties it again, so a window reports its first damage and then
                // stays quiet.
                xcb_damage_create(connection_, damage, created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                damages[created->window] = damage;
                // Sends the request at once; left in xcb's buffer, it could reach the server after
                // the program has painted.
                xcb_flush(connection_);
            } else if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                // Override-redirect windows, such as menus and tooltips, do not count as the main
                // window, nor do windows of other processes. The first match is kept and later
                // maps are ignored.
                if (!map->override_redirect && PidOf(map->window) == pid) {
                    window = map->window;
                    mapped = now - start;
                }
            } else if (type == damageEvent_ && window != XCB_NONE) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
                if (damage->drawable == window) {
                    result = std::make_pair(mapped, now - start);
                }
            }
        }
        for (const auto& [created, damage] : damages) {
            xcb_damage_destroy(connection_, damage);
        }
        xcb_flush(connection_);
        return result;
    }

private:
    // Asks for one 32-bit CARDINAL. A missing property or one of another type yields 0, which
    // equals no spawned child's process id.
    pid_t PidOf(xcb_window_t window) {
        auto* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = 0;
        if (reply != nullptr && xcb_get_property_value_length(reply) == 4) {
            pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
        }
        std::free(reply);
        return pid;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
};

// Returns nothing when no window was seen in time or the wait failed; a program that cannot be
// started ends the whole probe. The child is waited for before the return, so the next program
// does not start beside it.
std::optional<Sample> RunOnce(Display& display, const Program& program) {
    std::vector<char*> argv;
    for (const auto& argument : program.arguments) {
        // The pointers borrow from program.arguments, which must stay unchanged until the spawn.
        // The cast only satisfies the signature, as posix_spawnp does not modify the strings.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Keeps the program's own output out of the printed tables.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Read before the spawn, so that creating the process counts as part of the start-up.
    const auto start = Clock::now();
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, hence strerror(error) and not errno.
    if (error != 0) {
        std::fprintf(stderr, "startup_probe: cannot start %s: %s\n", argv[0], std::strerror(error));
        std::exit(1);
    }
    const auto times = display.Watch(pid, start, std::chrono::seconds(15));
    // Sent after a time-out too, since the wait below blocks until the program has ended.
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, whereas getrusage would add up all children
    // waited for so far. It covers the child's whole life, including its shutdown.
    if (wait4(pid, &status, 0, &usage) < 0) {
        return std::nullopt;
    }
    if (!times) {
        return std::nullopt;
    }
    // User and system time together: 0 s with 42,000 and 8,500 microseconds gives 50,500, which is
    // 50.5 ms.
    const auto micros = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000L +
                        usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    const double cpu = static_cast<double>(micros) / 1e3;
    return Sample{Milliseconds(times->first), Milliseconds(times->second),
                  static_cast<double>(usage.ru_maxrss), cpu};
}

// The value below which a fraction `q` of the sorted values lie (linear).
double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    // Needs at least one value. For 10, 20, 30, 40 and q = 0.25 the position is 0.75, between the
    // first two values, and the result is 10 + 0.75 * 10 = 17.5.
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    // Keeps the upper neighbour in range when the position is the last value, as with q = 1 or a
    // single value.
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (at - static_cast<double>(low)) * (values[high] - values[low]);
}

template <typename Field>
std::vector<double> Column(const std::vector<Sample>& samples, Field field) {
    std::vector<double> values;
    for (const Sample& sample : samples) {
        values.push_back(sample.*field);
    }
    return values;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: startup_probe ROUNDS YARDSTICK[,YARDSTICK...] NAME=COMMAND "
                     "[NAME=COMMAND ...]\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<std::string> yardsticks;
    std::istringstream names(argv[2]);
    for (std::string name; std::getline(names, name, ',');) {
        yardsticks.push_back(name);
    }
    std::vector<Program> programs;
    for (int i = 3; i < argc; ++i) {
        const std::string given = argv[i];
        // Only the first equals sign separates, so the command may hold more: a=prog --x=1 gives
        // the name a and the words prog and --x=1.
        const auto equals = given.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "startup_probe: %s is not NAME=COMMAND\n", argv[i]);
            return 2;
        }
        Program program{given.substr(0, equals), {}};
        std::istringstream words(given.substr(equals + 1));
        for (std::string word; words >> word;) {
            program.arguments.push_back(word);
        }
        programs.push_back(program);
    }

    // Checked before anything runs, so a mistyped name costs no measuring time and each yardstick
    // has samples to divide by later.
    for (const std::string& yardstick : yardsticks) {
        if (std::none_of(programs.begin(), programs.end(),
                         [&](const Program& program) { return program.name == yardstick; })) {
            std::fprintf(stderr, "startup_probe: no program named %s\n", yardstick.c_str());
            return 2;
        }
    }

    Display display;
    std::map<std::string, std::vector<Sample>> samples;
    for (const Program& program : programs) {
        RunOnce(display, program);  // once, unmeasured, to warm the caches
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            // With programs A, B, C the rounds run A B C, then B C A, then C A B, so that no
            // program keeps the same place or the same predecessor at the start of a round.
            const Program& program =
                programs[(i + static_cast<std::size_t>(round)) % programs.size()];
            std::optional<Sample> sample;
            // A start that shows no window (seen now and then while the X
            // server is busy) is tried again, at most twice.
            for (int attempt = 0; attempt < 3 && !sample; ++attempt) {
                sample = RunOnce(display, program);
            }
            if (!sample) {
                std::fprintf(stderr, "startup_probe: %s showed no window\n", program.name.c_str());
                // Gives up without printing the rounds measured so far, so the tables always rest
                // on complete rounds.
                return 1;
            }
            samples[program.name].push_back(*sample);
        }
    }

    std::printf("%d rounds; median [first quartile, third quartile]\n", rounds);
    std::printf("%-12s %24s %24s %24s %24s\n", "", "window mapped (ms)", "first paint (ms)",
                "peak RSS (KiB)", "CPU time (ms)");
    // The order must match the column headings printed above; the short labels are used in the
    // ratio tables.
    const std::pair<const char*, double Sample::*> fields[] = {{"map", &Sample::mapMs},
                                                               {"paint", &Sample::paintMs},
                                                               {"rss", &Sample::rssKiB},
                                                               {"cpu", &Sample::cpuMs}};
    for (const Program& program : programs) {
        std::printf("%-12s", program.name.c_str());
        for (const auto& [label, field] : fields) {
            const auto values = Column(samples[program.name], field);
            char cell[64];
            // Formatted into one string first, so that the whole cell is padded to its column's
            // width.
            std::snprintf(cell, sizeof cell, "%.1f [%.1f, %.1f]", Quantile(values, 0.5),
                          Quantile(values, 0.25), Quantile(values, 0.75));
            std::printf(" %24s", cell);
        }
        std::printf("\n");
    }
    for (const std::string& yardstick : yardsticks) {
        std::printf("\nmedians against %s's:\n", yardstick.c_str());
        for (const Program& program : programs) {
            std::printf("%-12s", program.name.c_str());
            for (const auto& [label, field] : fields) {
                // A ratio of two medians, not a median of ratios per round: 120 ms against 80 ms
                // prints 1.500, and the yardstick's own row prints 1.000.
                const double ours = Quantile(Column(samples[program.name], field), 0.5);
                const double theirs = Quantile(Column(samples[yardstick], field), 0.5);
                std::printf("  %s %.3f", label, ours / theirs);
            }
            std::printf("\n");
        }
    }
    return 0;
}
