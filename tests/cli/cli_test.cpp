// tl494-calc as a user and a script run it: what it prints, on which stream,
// and its exit status; and its JSON read back.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace {

struct Outcome {
    int status = -1;  // the exit status; -1 when it did not start or did not exit
    std::string out;
    std::string err;
};

// Reads both pipes as the child fills them, whichever it writes to, until
// both are at their end: a child blocked on a full pipe of one stream can
// never wait for us reading the other.
void ReadBoth(int out_fd, int err_fd, Outcome& run) {
    std::array<pollfd, 2> pipes{{{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}}};
    std::array<std::string*, 2> texts{&run.out, &run.err};
    std::array<char, 65536> buffer;
    for (int open = 2; open > 0;) {
        if (poll(pipes.data(), pipes.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            if (pipes[i].fd < 0 || pipes[i].revents == 0) {
                continue;
            }
            const ssize_t n = read(pipes[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                texts[i]->append(buffer.data(), static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                pipes[i].fd = -1;  // poll skips it from now on
                --open;
            }
        }
    }
}

// Runs `program` with `arguments`, its two outputs captured.
Outcome RunProgram(const char* program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    Outcome run;
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        return run;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    // The child's copies lose O_CLOEXEC; the read ends close at exec.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (spawned == 0) {
        ReadBoth(out[0], err[0], run);
    }
    close(out[0]);
    close(err[0]);
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    return run;
}

// tl494-calc with `arguments`; a cross-built one through the emulator that
// runs this test.
Outcome Calc(const std::vector<std::string>& arguments) {
#ifdef TL494_CALC_EMULATOR
    std::vector<std::string> command{TL494_CALC};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(TL494_CALC_EMULATOR, command);
#else
    return RunProgram(TL494_CALC, arguments);
#endif
}

// A child that fills both pipes many times over, the error stream first, is
// read whole: the runner cannot dead-lock on either stream.
TEST(Runner, ReadsBothStreamsWhateverTheirSizeAndOrder) {
    const Outcome run = RunProgram("/bin/sh", {"-c",
                                               "head -c 300000 /dev/zero | tr '\\0' e >&2; "
                                               "head -c 200000 /dev/zero | tr '\\0' o; "
                                               "echo tail >&2; exit 3"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, std::string(200000, 'o'));
    EXPECT_EQ(run.err, std::string(300000, 'e') + "tail\n");
}

struct Row {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::vector<std::string> out;  // each must be in the standard output
    std::vector<std::string> err;  // each must be in the error output
};
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

std::vector<Row> Rows() {
    return {
        {"WorkedFrequency",
         {"freq", "4k7", "10n"},
         0,
         {"f = 23404.2553191489 Hz (23.4043 kHz)"},
         {}},
        {"PushPull",
         {"freq", "4.7k", "10nF", "--push-pull"},
         0,
         {"f = 23404.2553191489 Hz", "each output (push-pull) = 11702.1276595745 Hz (11.7021 kHz)"},
         {}},
        {"ConstantOne",
         {"freq", "10k", "10n", "--constant", "1.0"},
         0,
         {"f = 10000 Hz (10 kHz)"},
         {}},
        {"SolveForRt",
         {"solve", "20k", "--ct", "1n"},
         0,
         {"exact       55 k\xCE\xA9", "E24  below  51 k\xCE\xA9", "+7.84 %",
          "E24  above  56 k\xCE\xA9", "-1.79 %"},
         {}},
        {"SolveForCtInE6",
         {"solve", "20kHz", "--rt", "10k", "--series", "E6"},
         0,
         {"exact       5.5 nF", "E6   below  4.7 nF", "E6   above  6.8 nF"},
         {}},
        {"SolvePairsPushPull",
         {"solve", "100k", "--push-pull", "--count", "3"},
         0,
         {"Pairs for f = 200 kHz, each output 100 kHz", "RT 8.2 k\xCE\xA9", "CT 680 pF"},
         {}},
        {"OutsideTheRangesWarns",
         {"freq", "1k", "100p"},
         0,
         {"f = 11000000 Hz"},
         {"warning: RT = 1 k\xCE\xA9 is outside the recommended 1.8 k\xCE\xA9 to 500 k\xCE\xA9",
          "warning: CT = 100 pF is outside", "warning: f = 11 MHz is outside"}},
        {"ZeroIsTheWindowsDivisionByZero",
         {"freq", "0", "10n"},
         1,
         {},
         {"tl494-calc: Floating point division by zero."}},
        {"OverflowIsTheWindowsOverflow",
         {"freq", "1e-300", "1e-300"},
         1,
         {},
         {"tl494-calc: Floating point overflow."}},
        {"CommaIsAUsageError",
         {"freq", "4,7k", "10n"},
         2,
         {},
         {"RT: '4,7k' is not a resistance such as", "Run 'tl494-calc --help'"}},
        {"WrongUnitIsAUsageError",
         {"solve", "20k", "--ct", "10nH"},
         2,
         {},
         {"--ct: '10nH' is not a capacitance"}},
        {"BothPartsIsAUsageError",
         {"solve", "20k", "--ct", "1n", "--rt", "10k"},
         2,
         {},
         {"excludes"}},
        {"UnknownSeriesIsAUsageError",
         {"solve", "20k", "--ct", "1n", "--series", "E7"},
         2,
         {},
         {"E7"}},
        {"NoCommandIsAUsageError", {}, 2, {}, {"A subcommand is required"}},
        {"Help", {"--help"}, 0, {"Usage: tl494-calc", "freq", "solve"}, {}},
    };
}

class CalcCommand : public ::testing::TestWithParam<Row> {};

TEST_P(CalcCommand, PrintsAndExitsAsExpected) {
    const Row& row = GetParam();
    const Outcome run = Calc(row.arguments);
    EXPECT_EQ(run.status, row.status) << run.out << run.err;
    for (const std::string& text : row.out) {
        EXPECT_NE(run.out.find(text), std::string::npos) << "stdout lacks '" << text << "':\n"
                                                         << run.out;
    }
    for (const std::string& text : row.err) {
        EXPECT_NE(run.err.find(text), std::string::npos) << "stderr lacks '" << text << "':\n"
                                                         << run.err;
    }
    if (row.err.empty()) {
        EXPECT_EQ(run.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CalcCommand, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& row) {
                             return std::string(row.param.name);
                         });

std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> objects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        objects.push_back(nlohmann::json::parse(line));
    }
    return objects;
}

TEST(Json, AFrequencyIsOneObjectWithNamedFieldsAndUnits) {
    const Outcome run = Calc({"freq", "4k7", "10n", "--push-pull", "--json"});
    ASSERT_EQ(run.status, 0);
    const auto objects = Lines(run.out);
    ASSERT_EQ(objects.size(), 1u);
    const auto& f = objects[0];
    EXPECT_EQ(f["result"], "frequency");
    EXPECT_EQ(f["rt_ohm"], 4700.0);
    EXPECT_EQ(f["ct_farad"], 1e-8);
    EXPECT_EQ(f["constant"], 1.1);
    EXPECT_EQ(f["frequency_text"], "23404.2553191489");
    EXPECT_DOUBLE_EQ(f["frequency_hz"].get<double>(), 23404.255319148935);
    EXPECT_EQ(f["push_pull"], true);
    EXPECT_EQ(f["output_frequency_hz"].get<double>() * 2, f["frequency_hz"].get<double>());
}

TEST(Json, ASolutionIsOneObjectPerResult) {
    const Outcome run = Calc({"solve", "20k", "--ct", "1n", "--json"});
    ASSERT_EQ(run.status, 0);
    const auto objects = Lines(run.out);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["result"], "exact");
    EXPECT_DOUBLE_EQ(objects[0]["rt_ohm"].get<double>(), 55000);
    EXPECT_EQ(objects[1]["result"], "below");
    EXPECT_EQ(objects[1]["series"], "E24");
    EXPECT_EQ(objects[1]["rt_ohm"], 51000.0);
    EXPECT_NEAR(objects[1]["error_percent"].get<double>(), 7.843137, 1e-6);
    EXPECT_EQ(objects[2]["result"], "above");
    EXPECT_EQ(objects[2]["rt_ohm"], 56000.0);
}

TEST(Json, PairsAreRankedObjects) {
    const Outcome run = Calc({"solve", "100k", "--push-pull", "--json"});
    ASSERT_EQ(run.status, 0);
    const auto objects = Lines(run.out);
    ASSERT_EQ(objects.size(), 5u);
    double last = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]["result"], "pair");
        EXPECT_EQ(objects[i]["rank"], i + 1);
        const double error = std::abs(objects[i]["error_percent"].get<double>());
        EXPECT_GE(error, last);
        last = error;
    }
}

}  // namespace
