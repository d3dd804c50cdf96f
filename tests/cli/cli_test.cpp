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
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Runs the calculator as a separate process and checks its exit status, standard output and
// standard error. A test hands an argument list to Calc, which has RunProgram start the child,
// drain both pipes through ReadBoth and reap it, and gets back an Outcome. Plain-text behaviour is
// mostly a table of Row entries fed to one parameterised test; separate tests cover the wording of
// usage errors, the layout of the help and the JSON, which Lines splits into one object a line.
// The child inherits this process's environment through the variable declared here.
extern char** environ;

namespace {

// What one child run left behind. A status of -1 covers a failed pipe, a failed spawn and a child
// ended by a signal, and no test expects it, so such a run fails its test instead of passing for
// an ordinary exit. The two strings hold the raw bytes of the streams, with no conversion of line
// ends or encoding.
struct Outcome {
    int status = -1;  // the exit status; -1 when it did not start or did not exit
    std::string out;
    std::string err;
};

// Reads both pipes as the child fills them, whichever it writes to, until
// both are at their end: a child blocked on a full pipe of one stream can
// never wait for us reading the other.
void ReadBoth(int out_fd, int err_fd, Outcome& run) {
    // The order matters: index 0 is standard output and index 1 standard error, here and in the
    // array of strings below, so that one index serves for both the pipe and the text it fills.
    std::array<pollfd, 2> pipes{{{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}}};
    std::array<std::string*, 2> texts{&run.out, &run.err};
    std::array<char, 65536> buffer;
    // Counts the pipes not yet at their end. It drops by one as a pipe is retired, and the loop
    // ends at zero, which needs the write ends closed in this process as well as in the child.
    for (int open = 2; open > 0;) {
        // The -1 means no time limit: the call sleeps until a pipe has data, reaches its end or
        // fails. A child that hangs with its outputs open therefore holds the test here.
        if (poll(pipes.data(), pipes.size(), -1) < 0) {
            // A signal handled during the wait is no failure of the pipes, so the wait simply
            // starts again with the same set.
            if (errno == EINTR) {
                continue;
            }
            // Any other failure of poll ends the reading with what has arrived so far. The
            // descriptors stay open, as closing them is the caller's part.
            break;
        }
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            // Asks for any event, not just POLLIN: a pipe whose writer has gone may report only
            // POLLHUP, and it takes a read returning 0 to notice the end and retire the pipe.
            // Skipping a pipe without events also matters, because reading it would block while
            // the other one fills.
            if (pipes[i].fd < 0 || pipes[i].revents == 0) {
                continue;
            }
            // One read for each ready pipe in a round, of at most 65536 bytes. What is left over
            // makes the next poll return at once, so a long output arrives in several rounds while
            // the other pipe still gets its turn.
            const ssize_t n = read(pipes[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                // The length is passed along because the buffer is not null-terminated and the
                // child's output may itself contain null bytes.
                texts[i]->append(buffer.data(), static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // Reached at the end of the stream (0) or on a read error other than an
                // interruption; after EINTR the pipe stays in the set and is tried again. Without
                // the -1, a finished pipe would report its hang-up for ever and be counted down
                // twice.
                pipes[i].fd = -1;  // poll skips it from now on
                --open;
            }
        }
    }
}

// Runs `program` with `arguments`, its two outputs captured.
Outcome RunProgram(const char* program, const std::vector<std::string>& arguments) {
    // The program's path doubles as argv[0]. posix_spawn takes pointers to non-const characters
    // but does not write through them, hence the casts. The vector borrows the strings of the
    // caller, which outlive the call. No shell is involved, so an empty argument or one with
    // spaces or control characters reaches the child as it is.
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // The argument list has no count of its own: the null pointer is what ends it, and leaving it
    // out would let the spawn read past the vector.
    argv.push_back(nullptr);
    Outcome run;
    int out[2];
    int err[2];
    // Element 0 is the read end and element 1 the write end. Setting O_CLOEXEC at creation leaves
    // no moment in which another spawned process could inherit an end and keep the pipe from
    // reaching its end. On failure the status is still -1.
    if (pipe2(out, O_CLOEXEC) != 0) {
        return run;
    }
    // The first pipe is open by now, so a failure here has to close both its ends before
    // returning.
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    // The child's copies lose O_CLOEXEC; the read ends close at exec.
    posix_spawn_file_actions_t actions;
    // Only the two outputs are redirected; the child keeps this process's standard input.
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    // Takes the program as a path and does not search PATH, unlike posix_spawnp. It returns the
    // error number, 0 for success, and pid means something only in that case.
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copies of the write ends must go before the reading starts. A pipe reaches its
    // end only when the last write end is closed, so with these open ReadBoth would wait for ever
    // after the child had exited.
    close(out[1]);
    close(err[1]);
    if (spawned == 0) {
        ReadBoth(out[0], err[0], run);
    }
    // Closed before the wait on purpose: had ReadBoth given up early, a child still writing would
    // otherwise block on a full pipe and never exit. With no reader left, its next write fails or
    // ends it with SIGPIPE.
    close(out[0]);
    close(err[0]);
    int status = 0;
    // The wait also reaps the child, so no zombie is left. WEXITSTATUS means something only after
    // a normal exit, so a child ended by a signal keeps the -1 and is not mistaken for one that
    // returned a small number.
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    return run;
}

// tl494-calc with `arguments`; a cross-built one through the emulator that
// runs this test.
Outcome Calc(const std::vector<std::string>& arguments) {
#ifdef TL494_CALC_EMULATOR
    // Under an emulator the started program is the emulator, and the calculator's path becomes its
    // first argument, ahead of the arguments under test. The exit status seen by the tests is then
    // the one the emulator passes on.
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
    // Both amounts exceed the usual 64 KiB capacity of a Linux pipe and the 65536-byte read
    // buffer. A runner that read standard output to its end first would stall: the shell would be
    // stuck on the 300000 bytes of the error stream and never get to the other. The last echo
    // shows that the error stream is still followed after standard output has been written, and
    // status 3 that the exit status is passed on unchanged.
    const Outcome run = RunProgram("/bin/sh", {"-c",
                                               "head -c 300000 /dev/zero | tr '\\0' e >&2; "
                                               "head -c 200000 /dev/zero | tr '\\0' o; "
                                               "echo tail >&2; exit 3"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, std::string(200000, 'o'));
    EXPECT_EQ(run.err, std::string(300000, 'e') + "tail\n");
}

// One command line and what it must give. The texts in out and err are searched for separately, so
// their order in the row is not checked. An empty out checks nothing, whereas an empty err demands
// that the error stream be empty; a case that warns must therefore list some of its warning.
struct Row {
    // Becomes the last part of the test's name, so it must be unique among the rows and made of
    // letters and digits, as GoogleTest requires of parameter names.
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::vector<std::string> out;          // each must be in the standard output
    std::vector<std::string> err;          // each must be in the error output
    // The default lets a row leave this out; most have nothing to forbid.
    std::vector<std::string> absent = {};  // none may be in either
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row.
// Without it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The signs are spelled as UTF-8 bytes, so the expected text does not depend on the encoding the
// compiler assumes. This is the Greek capital omega, U+03A9, and the next one the micro sign,
// U+00B5; look-alikes such as the ohm sign U+2126 or the Greek mu would not match.
const std::string kOhm = "\xCE\xA9";
const std::string kMicro = "\xC2\xB5";

// Builds the table. Status 0 goes with an answer, with or without warnings, 1 with arguments that
// read well but have no answer, and 2 with a usage error. Figures follow f = constant / (RT × CT):
// 1.1 / (4700 Ω × 10 nF) = 23404.255 Hz, a period of 42.7273 µs. Some literals are split right
// after a hexadecimal escape because the escape takes in every hexadecimal digit that follows:
// "\xB1" joined to "1 %" would be one longer escape.
std::vector<Row> Rows() {
    // Long enough to show that the message shortens what it quotes, yet below the 128 KiB Linux
    // allows for a single argument; a longer one would make the spawn itself fail, and the tool
    // would never see it.
    const std::string hundredThousandDigits(100000, '1');
    return {
        {"WorkedFrequency",
         {"freq", "4k7", "10n"},
         0,
         {"RT = 4.7 k" + kOhm +
          ", CT = 10 nF, constant 1.1\n"
          "f = 23404.2553191489 Hz (23.4043 kHz)\n"
          "period = 42.7273 " +
          kMicro + "s\n"},
         {}},
        {"PushPullGivesEachOutputsFrequencyAndTime",
         {"freq", "4.7k", "10nF", "--push-pull"},
         0,
         {"f = 23404.2553191489 Hz",
          "each output (push-pull) = 11702.1276595745 Hz (11.7021 kHz)\n"
          // (1 − 0.11 / 3.0) × 42.7273 µs, and with 3.3 V at the limit.
          "each output's period = 85.4545 " +
              kMicro + "s, on for at most 41.1606 " + kMicro + "s typical, 41.303 " + kMicro +
              "s at the limit (one oscillator period less the dead time at DTC = 0 V)"},
         {}},
        {"ConstantOne",
         {"freq", "10k", "10n", "--constant", "1.0"},
         0,
         {"f = 10000 Hz (10 kHz)"},
         {}},
        {"TolerancesGiveTheRange",
         {"freq", "4k7", "10n", "--rt-tol", "1%", "--ct-tol", "5"},
         0,
         {"RT = 4.7 k" + kOhm +
              " \xC2\xB1"
              "1 %, CT = 10 nF \xC2\xB1"
              "5 %, constant 1.1\n",
          "f min = 22.0691 kHz (-5.70 %), f max = 24.8849 kHz (+6.33 %)\n",
          "period = 42.7273 " + kMicro + "s, from 40.185 " + kMicro + "s to 45.3123 " + kMicro +
              "s"},
         {}},
        {"ControllersSpreadAndDrift",
         {"freq", "4k7", "10n", "--ic-spread", "3"},
         0,
         {"TL494 3 \xCF\x83 and drift \xC2\xB1"
          "31 %",
          "f min = 16.1489 kHz (-31.00 %)", "f max = 30.6596 kHz (+31.00 %)"},
         {}},
        {"SolveForRt",
         {"solve", "20k", "--ct", "1n"},
         0,
         {"exact       55 k" + kOhm + "\n", "E24  below  51 k" + kOhm, "+7.84 %",
          "E24  above  56 k" + kOhm, "-1.79 %"},
         {}},
        {"ExactPreferredValueIsOneLine",
         {"solve", "20k", "--ct", "5n"},
         0,
         {"  exact, E24  11 k" + kOhm + "        f = 20 kHz       +0.00 %\n"},
         {},
         {"below", "above"}},
        {"SolveForCtInE6WritesNanofarads",
         {"solve", "20kHz", "--rt", "10k", "--series", "E6"},
         0,
         {"exact       5.5 nF\n", "E6   below  4.7 nF", "E6   above  6.8 nF"},
         {},
         {"E-9"}},
        {"ExactValueWithMoreDigits",
         {"solve", "20k", "--ct", "3n"},
         0,
         {"exact       18.3333 k" + kOhm + "   (18.3333333333333 k" + kOhm + ")"},
         {}},
        {"SeriesOfTheSolvedPart",
         {"solve", "20k", "--ct", "1n", "--rt-series", "E96", "--rt-tol", "1"},
         0,
         {"E96  below  54.9 k" + kOhm, "E96  above  56.2 k" + kOhm, "min "},
         {}},
        {"PairsShowEachProductOnce",
         {"solve", "20k", "--count", "2"},
         0,
         {"Pairs for f = 20 kHz, RT in E24 and CT in E12, inside the recommended ranges",
          "  RT 82 k" + kOhm +
              "      CT 680 pF     f = 19.7274 kHz  -1.36 %  also RT/CT "
              "68k/820p, 8.2k/6.8n, 6.8k/8.2n\n"},
         {}},
        {"PairsWithSeparateSeriesAndTolerances",
         {"solve", "20k", "--series", "E24", "--rt-series", "E96", "--ct-series", "E6", "--rt-tol",
          "1%", "--ct-tol", "5%", "--count", "1"},
         0,
         {"RT in E96 and CT in E6", "RT 54.9 k" + kOhm +
                                        "    CT 1 nF       f = 20.0364 kHz  "
                                        "+0.18 %  min 18.8934 kHz, max 21.304 kHz"},
         {}},
        {"PairsWithinBounds",
         {"solve", "20k", "--ct-min", "1n", "--count", "1"},
         0,
         {"CT in E12 from 1 nF to 10 " + kMicro + "F", "  RT 8.2 k" + kOhm + "     CT 6.8 nF"},
         {}},
        {"PairsPushPull",
         {"solve", "100k", "--push-pull", "--count", "3"},
         0,
         {"Pairs for f = 200 kHz, each output 100 kHz", "RT 8.2 k" + kOhm, "CT 680 pF"},
         {}},
        // Every pair is in the running, however far from the exact value.
        {"PairFarFromTheExactValue",
         {"solve", "3674.8", "--series", "E6", "--count", "100"},
         0,
         {"  RT 68 k" + kOhm +
              "      CT 6.8 nF     f = 2.37889 kHz  -35.26 %  also RT/CT "
              "6.8k/68n\n",
          "  RT 220 k" + kOhm + "     CT 1 nF       f = 5 kHz        +36.06 %"},
         {}},
        {"PairBelowTheRecommendedFrequency",
         {"solve", "0.2"},
         0,
         {"  RT 470 k" + kOhm + "     CT 10 " + kMicro + "F      f = 234.043 mHz  +17.02 %\n"},
         {"warning: the oscillator's frequency f = 200 mHz is outside the recommended 1 kHz to "
          "300 kHz"}},
        {"NoPreferredValueInsideTheBounds",
         {"solve", "20k", "--ct-series", "E6", "--ct-min", "480p", "--ct-max", "670p"},
         1,
         {},
         {"tl494-calc: no value of E6 lies in CT from 480 pF to 670 pF"}},
        {"OutsideTheRangesWarns",
         {"freq", "1k", "100p"},
         0,
         {"f = 11000000 Hz"},
         {"warning: RT = 1 k" + kOhm + " is outside the recommended 1.8 k" + kOhm + " to 500 k" +
              kOhm,
          "warning: CT = 100 pF is outside",
          "warning: the oscillator's frequency f = 11 MHz is outside the recommended 1 kHz to "
          "300 kHz\n"}},
        {"BelowOneKilohertzWarns",
         {"freq", "100k", "10u"},
         0,
         {"f = 1.1 Hz"},
         {"warning: the oscillator's frequency f = 1.1 Hz is outside the recommended 1 kHz"}},
        {"PushPullWarningIsAboutTheOscillator",
         {"solve", "200k", "--push-pull", "--count", "1"},
         0,
         {},
         {"warning: the oscillator's frequency f = 400 kHz is outside the recommended 1 kHz to "
          "300 kHz (in push-pull mode each output runs at half of it)"}},
        {"ExtremeValuesInScientificForm",
         {"freq", "1e300", "1e-300"},
         0,
         {"RT = 1E300 " + kOhm + ", CT = 1E-300 F, constant 1.1\n"},
         {"warning: RT = 1E300 " + kOhm + " is outside", "warning: CT = 1E-300 F is outside"}},
        {"TinyFrequencyInScientificForm",
         {"freq", "1e20", "1m"},
         0,
         {"f = 1.1E-17 Hz (1.1E-17 Hz)\n"},
         {"warning: the oscillator's frequency f = 1.1E-17 Hz is outside"}},
        {"GigaReadsBack",
         {"freq", "1G", "1n"},
         0,
         {"RT = 1 G" + kOhm},
         {"warning: RT = 1 G" + kOhm + " is outside"}},
        {"ZeroNamesTheArgument",
         {"freq", "0", "10n"},
         1,
         {},
         {"tl494-calc: RT '0' is zero: Floating point division by zero.\n"},
         {"warning"}},
        {"ZeroFrequencyNamesTheArgument",
         {"solve", "0", "--ct", "1n"},
         1,
         {},
         {"tl494-calc: FREQ '0' is zero: Floating point division by zero.\n"}},
        {"OverflowNamesTheArguments",
         {"freq", "1e-300", "1e-300"},
         1,
         {},
         {"tl494-calc: f of RT '1e-300' and CT '1e-300' is too large for the calculation: "
          "Floating point overflow.\n"}},
        // A value is at most 64 characters (code points); a longer one is
        // refused before it is read, quoted shortened.
        {"HugeArgumentIsQuotedShortened",
         {"freq", hundredThousandDigits, "10n"},
         2,
         {},
         {"tl494-calc: RT: '111111111111111111\xE2\x80\xA6"
          "111111111111111111' (100000 "
          "characters) is longer than 64 characters\n"},
         {"e0", "warning"}},
        // Figures beyond a double's range are answers, written in scientific
        // form: an error of pairs for a frequency far below the parts', the
        // period of a frequency near the least double.
        {"ErrorsBeyondADoubleAreWrittenOut",
         {"solve", "1e-308"},
         0,
         {"RT 470 k" + kOhm + "     CT 10 " + kMicro + "F      f = 234.043 mHz  +2.34E309 %\n"},
         {"warning: the oscillator's frequency f = 1E-308 Hz is outside"}},
        {"ErrorsBeyondADoubleInPushPull",
         {"solve", "1e-320", "--push-pull"},
         0,
         {"Pairs for f = 2E-320 Hz, each output 1E-320 Hz,",
          "f = 234.043 mHz  +1.17E321 %, each output 117.021 mHz\n"},
         {"f = 2E-320 Hz is outside"}},
        {"ErrorOfTheLeastFrequency", {"solve", "4.9e-324"}, 0, {"+4.78E324 %\n"}, {"warning"}},
        {"ErrorsBeyondADoubleInEverySeriesAndCount",
         {"solve", "1e-320", "--series", "E192", "--count", "100"},
         0,
         {"RT 499 k" + kOhm, "+2.2E321 %\n"},
         {"warning"}},
        {"PeriodBeyondADoubleIsWrittenOut",
         {"freq", "1e300", "1e10"},
         0,
         {"f = 1.09999999999999E-310 Hz (1.1E-310 Hz)\nperiod = 9.09091E309 s\n"},
         {"warning"}},
        {"OutputsPeriodBeyondADouble",
         {"freq", "1e308", "999G", "--push-pull"},
         0,
         {"period = 9.08041E319 s\n",
          "each output (push-pull) = 5.50389129467149E-321 Hz (5.50389E-321 Hz)\n",
          "each output's period = 1.8169E320 s, on for at most 8.74746E319 s typical"},
         {"warning"}},
        {"PeriodsOfTheSpreadBeyondADouble",
         {"freq", "1e308", "999G", "--rt-tol", "1", "--ct-tol", "5", "--ic-spread", "3"},
         0,
         {"period = 9.08041E319 s, from 6.52069E319 s to 1.39588E320 s\n"},
         {"warning"}},
        {"ValueOfTheMostCharactersIsCalculated",
         {"freq", "4.7" + std::string(60, '0') + "k", "10n"},
         0,
         {"f = 23404.2553191489 Hz"},
         {}},
        {"ValueOfOneCharacterMoreIsRefused",
         {"solve", "20k", "--ct", "1" + std::string(63, '0') + "p"},
         2,
         {},
         {"tl494-calc: --ct: '100000000000000000\xE2\x80\xA6", "(65 characters) is longer than 64"},
         {"f =", "warning"}},
        // Characters, not bytes: 64 Cyrillic letters are 128 bytes.
        {"LimitCountsCharacters",
         {"freq", std::string(32, '1') + "\xD0\xBA" + std::string(31, '0'), "10n"},
         2,
         {},
         {"tl494-calc: RT: '"},
         {"longer than"}},
        {"ControlCharactersAreWrittenOut",
         {"freq", "4k7\x1B[31m", "10n"},
         2,
         {},
         {"RT: '4k7<U+001B>[31m' is not a resistance"},
         {"\x1B"}},
        // 0xF5 to 0xFF start no UTF-8 sequence: written out, with what follows.
        {"BytesThatAreNoUtf8AreWrittenOut",
         {"freq", "\xF5\x99\x8D", "10n"},
         2,
         {},
         {"RT: '<0xF5><0x99><0x8D>' is not a resistance"},
         {"\xF5"}},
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
        {"EmptyCtIsAUsageError",
         {"solve", "20k", "--ct", ""},
         2,
         {},
         {"--ct: '' is not a capacitance"}},
        {"EmptyRtIsAUsageError",
         {"solve", "20k", "--rt", ""},
         2,
         {},
         {"--rt: '' is not a resistance"}},
        {"MissingValueIsAUsageError", {"solve", "20k", "--ct"}, 2, {}, {"--ct: ''"}},
        {"BothPartsIsAUsageError",
         {"solve", "20k", "--ct", "1n", "--rt", "10k"},
         2,
         {},
         {"--ct and --rt cannot go together"}},
        {"TwiceIsAUsageError",
         {"solve", "20k", "--ct", "1n", "--ct", "2n"},
         2,
         {},
         {"--ct is given 2 times: give it once"}},
        {"CountWithAPartIsAUsageError",
         {"solve", "20k", "--ct", "1n", "--count", "3"},
         2,
         {},
         {"--count is for pairs: it cannot go with --ct"}},
        {"BoundWithAPartIsAUsageError",
         {"solve", "20k", "--rt", "10k", "--ct-min", "1n"},
         2,
         {},
         {"--ct-min is for pairs: it cannot go with --rt"}},
        {"SeriesOfTheGivenPartIsAUsageError",
         {"solve", "20k", "--ct", "1n", "--ct-series", "E6"},
         2,
         {},
         {"--ct-series cannot go with --ct: that part is given"}},
        {"CountInScientificFormIsAUsageError",
         {"solve", "20k", "--count", "1e1"},
         2,
         {},
         {"--count: '1e1' is not a whole number from 1 to 100"}},
        {"CountInHexadecimalIsAUsageError",
         {"solve", "20k", "--count", "0x10"},
         2,
         {},
         {"--count: '0x10' is not a whole number from 1 to 100"}},
        {"CountAboveTheLimitIsAUsageError",
         {"solve", "20k", "--count", "101"},
         2,
         {},
         {"--count: '101' is not a whole number from 1 to 100"}},
        {"BoundsTheWrongWayRoundIsAUsageError",
         {"solve", "20k", "--ct-min", "2n", "--ct-max", "1n"},
         2,
         {},
         {"--ct-min = 2 nF is above --ct-max 1 nF"}},
        {"BoundAboveTheOtherDefaultIsAUsageError",
         {"solve", "20k", "--rt-min", "1M"},
         2,
         {},
         {"--rt-min = 1 M" + kOhm + " is above the recommended maximum 500 k" + kOhm},
         {"warning"}},
        {"BoundsOutsideTheRecommendedRangeWarn",
         {"solve", "20k", "--rt-min", "1M", "--rt-max", "2M", "--count", "1"},
         0,
         {"RT in E24 from 1 M" + kOhm + " to 2 M" + kOhm, "  RT 1 M" + kOhm + "       CT 470 pF"},
         {"warning: --rt-min = 1 M" + kOhm + " is outside the recommended",
          "warning: --rt-max = 2 M" + kOhm + " is outside the recommended"}},
        {"ToleranceOfAHundredIsAUsageError",
         {"freq", "4k7", "10n", "--ct-tol", "100%"},
         2,
         {},
         {"--ct-tol: '100%' is not a tolerance in percent below 100"}},
        {"TooManyStandardDeviationsIsAUsageError",
         {"freq", "4k7", "10n", "--ic-spread", "10"},
         2,
         {},
         {"--ic-spread: '10' is not a number of standard deviations from 0 to 9"}},
        {"UnknownSeriesIsAUsageError",
         {"solve", "20k", "--ct", "1n", "--series", "E7"},
         2,
         {},
         {"--series: 'E7' is not one of E6, E12, E24, E48, E96 and E192"}},
        {"UnknownConstantIsAUsageError",
         {"freq", "4k7", "10n", "--constant", "2"},
         2,
         {},
         {"--constant: '2' is not 1.1 or 1.0"}},
        {"UnknownOptionIsNamed", {"--bogus"}, 2, {}, {"tl494-calc: unknown option '--bogus'\n"}},
        {"UnknownOptionOfACommandIsNamed",
         {"solve", "20k", "--bogus"},
         2,
         {},
         {"tl494-calc: unknown option '--bogus'\n"}},
        // "-hello" is no -h: neither the help nor, with --json, any output.
        {"OptionBeginningWithHIsNoHelp",
         {"freq", "-hello", "10n", "--json"},
         2,
         {},
         {"tl494-calc: unknown option '-hello'\n"},
         {"Usage:"}},
        {"UnknownCommandIsNamed",
         {"bogus"},
         2,
         {},
         {"unknown command 'bogus': give freq, solve or deadtime"}},
        {"ExtraArgumentIsNamed", {"solve", "20k", "30k"}, 2, {}, {"unexpected argument '30k'"}},
        {"MissingArgumentIsNamed", {"freq", "4k7"}, 2, {}, {"freq needs RT and CT"}},
        {"NoCommandIsAUsageError", {}, 2, {}, {"give a command: freq, solve or deadtime"}},
        // Found by fuzzing: after a "--" each command's name was taken as a
        // command, the first run and the rest left unsaid.
        {"OneCommandAtATime",
         {"--", "freq", "4k7", "10n", "solve", "20k"},
         2,
         {},
         {"give one command: freq, solve or deadtime"},
         {"23404"}},
        {"Help",
         {"--help"},
         0,
         {"Usage: tl494-calc [OPTIONS] COMMAND", "freq", "solve", "deadtime"},
         {}},
        // Dead time, worked out by hand: D = (V + 0.11 V) / 3.0 V typical,
        // / 3.3 V at the limit; the duty 1 − D, or (1 − D) / 2 each output.
        {"DeadTimeWithDtcGrounded",
         {"deadtime", "--dtc", "0"},
         0,
         {"DTC = 0 V, single-ended\n",
          "dead time = 3.67 % of each period typical, 3.33 % at the limit\n",
          "max duty = 96.33 % typical, 96.67 % at the limit\n", "note: the model leaves out"},
         {}},
        {"DeadTimeInPushPull",
         {"deadtime", "--dtc", "0V", "--push-pull"},
         0,
         {"max duty of each output = 48.17 % typical, 48.33 % at the limit\n"},
         {}},
        // 1.11 V / 3 V of 1 / (1.1 / (10 kΩ × 10 nF)) = 33.6364 µs.
        {"DeadTimeInSeconds",
         {"deadtime", "--dtc", "1V", "--rt", "10k", "--ct", "10n"},
         0,
         {"DTC = 1 V, single-ended, f = 11 kHz\n",
          ": 33.6364 " + kMicro + "s and 30.5785 " + kMicro + "s\n"},
         {}},
        // 45 % each output: 0.1 × 3.3 V − 0.11 V = 0.22 V; 5 V × 1.8 / 40.8 = 220.588 mV.
        {"DtcForADuty",
         {"deadtime", "--duty", "45%", "--push-pull"},
         0,
         {"DTC for a max duty of 45 % each output, push-pull: 220 mV, solved at the limit\n",
          "max duty of each output = 44.50 % typical, 45.00 % at the limit\n",
          "  R1 39 k" + kOhm + "      R2 1.8 k" + kOhm + "     DTC = 220.588 mV   +0.27 %\n"},
         {}},
        // 2 µs of 50 µs: 4 % at the limit, 0.04 × 3.3 V − 0.11 V = 22 mV.
        {"DtcForADeadTime",
         {"deadtime", "--dead-time", "2us", "--freq", "20k"},
         0,
         {": 22 mV, solved at the limit\n", "4.40 % of each period typical, 4.00 % at the limit"},
         {}},
        // τ = 4.7 µF × 10 kΩ = 47 ms; 47 ms ln(5 / 2.89), 47 ms ln(5 / 0.03).
        {"SoftStartOfACapacitor",
         {"deadtime", "--r2", "10k", "--css", "4.7u"},
         0,
         {"DTC = 0 V from R2 = 10 k" + kOhm +
              " \xC2\xB1"
              "1 % alone",
          "soft start with CSS = 4.7 " + kMicro +
              "F (\xCF\x84 = 47 ms): the outputs begin at 25.7645 ms"
              " typical",
          "the dead time settles by 240.452 ms\n"},
         {}},
        {"SoftStartFindsTheCapacitor",
         {"deadtime", "--r2", "10k", "--soft-start", "240m"},
         0,
         {"soft start within 240 ms: CSS = 4.7 " + kMicro + "F of E12"},
         {}},
        {"MoreDutyThanTheTl494Gives",
         {"deadtime", "--duty", "97"},
         1,
         {},
         {"tl494-calc: a max duty of 97 % is more than the TL494 gives: at most 96.6667 %"}},
        {"MoreDutyEachOutput",
         {"deadtime", "--duty", "48.4", "--push-pull"},
         1,
         {},
         {"a max duty of 48.4 % each output is more than the TL494 gives: at most 48.3333 %"}},
        {"ADeadTimeShorterThanTheLeast",
         {"deadtime", "--dead-time", "1u", "--freq", "20k"},
         1,
         {},
         {"is less than the TL494's least, 1.66667 " + kMicro + "s at the limit"}},
        {"ADeadTimeLongerThanThePeriod",
         {"deadtime", "--dead-time", "60u", "--freq", "20k"},
         1,
         {},
         {"a dead time of 60 " + kMicro + "s is longer than the oscillator's period, 50 " + kMicro +
          "s"}},
        {"DeadTimeAsksOneQuestion",
         {"deadtime", "--dtc", "0.5", "--duty", "45"},
         2,
         {},
         {"give one of --dtc, --r2 (with --r1 or without it), --duty and --dead-time"}},
        {"DeadTimeInSecondsNeedsTheFrequency",
         {"deadtime", "--dead-time", "2u"},
         2,
         {},
         {"--dead-time needs the frequency"}},
        {"SoftStartNeedsTheDivider",
         {"deadtime", "--dtc", "0.5", "--css", "1u"},
         2,
         {},
         {"a soft start needs the divider"}},
        // τ = 1 kΩ × 1E306 F is beyond a double: written exactly, not an
        // internal error.
        {"ASoftStartBeyondADoubleIsAnAnswer",
         {"deadtime", "--r2", "1k", "--css", "1e306"},
         0,
         {"(\xCF\x84 = 1E309 s): the outputs begin at 5.48181E308 s typical",
          "the dead time settles by 5.116E309 s"},
         {}},
        {"AVoltageThatIsNone",
         {"deadtime", "--dtc", "x"},
         2,
         {},
         {"--dtc: 'x' is not a voltage such as 0.5, 0.5V or 500mV"}},
    };
}

// Carries nothing but the Row parameter. Every case starts a process of its own, so the cases
// share no state and may run in any order.
class CalcCommand : public ::testing::TestWithParam<Row> {};

// Runs one row. The checks are EXPECTs, so a single run reports every text that is missing, and
// the status check prints both streams to show what the tool said instead.
TEST_P(CalcCommand, PrintsAndExitsAsExpected) {
    const Row& row = GetParam();
    const Outcome run = Calc(row.arguments);
    EXPECT_EQ(run.status, row.status) << run.out << run.err;
    // A plain search for a substring, in which spaces and line ends count. A row that ends its
    // text with a newline thereby also requires that nothing follow on that line.
    for (const std::string& text : row.out) {
        EXPECT_NE(run.out.find(text), std::string::npos) << "stdout lacks '" << text << "':\n"
                                                         << run.out;
    }
    for (const std::string& text : row.err) {
        EXPECT_NE(run.err.find(text), std::string::npos) << "stderr lacks '" << text << "':\n"
                                                         << run.err;
    }
    // Searches the two streams joined, since a forbidden text is wrong on either: a usage error,
    // for instance, must not leave "Usage:" on standard output.
    for (const std::string& text : row.absent) {
        EXPECT_EQ((run.out + run.err).find(text), std::string::npos) << "'" << text << "' in:\n"
                                                                     << run.out << run.err;
    }
    // Catches a warning that no one expected. Without this, a needless range warning on a good
    // input would pass, as the loops above look only for the listed texts.
    if (row.err.empty()) {
        EXPECT_EQ(run.err, "");
    }
}

// Makes one test of each row, named after it, for example
// Rows/CalcCommand.PrintsAndExitsAsExpected/WorkedFrequency. By default the last part would be the
// row's index, which shifts whenever a row is inserted.
INSTANTIATE_TEST_SUITE_P(Rows, CalcCommand, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& row) {
                             return std::string(row.param.name);
                         });

// Every usage error is the tool's own wording: one line naming the problem,
// and the pointer to --help; none of the parser's phrases.
TEST(Usage, ErrorsAreWordedByTheTool) {
    // Each entry goes wrong in its own way: nothing given, too few or too many arguments, a flag
    // with a value, an option repeated in both its spellings, a series in lower case, a value that
    // looks like an option, an option without its value. The last one lacks both FREQ and the
    // tolerance's value, and must still give the tool's wording.
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"--bogus"},
        {"freq"},
        {"freq", "4k7", "10n", "5"},
        {"freq", "4k7", "10n", "--json=yes"},
        {"solve", "20k", "--ct", "1n", "--ct", "2n"},
        {"solve", "20k", "--ct", "1n", "--rt", "1k"},
        {"solve", "20k", "--count=5", "--count", "6"},
        {"solve", "20k", "--series", "e6"},
        {"solve", "20k", "--count", "-1"},
        {"solve", "20k", "--constant"},
        {"solve", "--rt-tol"},
    };
    // Fragments that would show a message had come through from the argument parser. The search is
    // case-sensitive, so "Excludes" and "excludes" are both listed, and a new message of the
    // tool's own must avoid these fragments too.
    const char* parserPhrases[] = {"required but received",
                                   "following argument",
                                   "is required",
                                   "not in {",
                                   "Excludes",
                                   "excludes",
                                   "Could not convert",
                                   "subcommand",
                                   "Expected",
                                   "TEXT",
                                   "INT"};
    for (const auto& arguments : wrong) {
        const Outcome run = Calc(arguments);
        // Names the command line in the failure messages; the checks sit in a loop and would
        // otherwise not tell which entry failed. For the empty command line it is empty too.
        std::string shown;
        for (const std::string& argument : arguments) {
            shown += argument + " ";
        }
        EXPECT_EQ(run.status, 2) << shown;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix: the message must come first, with nothing printed ahead of it.
        EXPECT_EQ(run.err.rfind("tl494-calc: ", 0), 0u) << shown << run.err;
        // The leading newline requires the pointer to --help to stand on a line of its own, after
        // the message.
        EXPECT_NE(run.err.find("\nRun 'tl494-calc --help' for more.\n"), std::string::npos)
            << shown;
        for (const char* phrase : parserPhrases) {
            EXPECT_EQ(run.err.find(phrase), std::string::npos) << shown << run.err;
        }
    }
}

// The help of each command fits 80 columns and shows every option.
TEST(Help, FitsEightyColumnsAndShowsEveryOption) {
    // Pairs of a command line that asks for help and the names its output must show. An option
    // added to a command is checked only once it is listed here.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> helps = {
        {{"--help"}, {"freq", "solve", "--version", "-h,--help"}},
        {{"freq", "--help"},
         {"RT", "CT", "--push-pull", "--constant", "--rt-tol", "--ct-tol", "--ic-spread",
          "--json"}},
        {{"deadtime", "--help"},
         {"--dtc", "--r1", "--r2", "--duty", "--dead-time", "--rt", "--ct", "--freq", "--series",
          "--count", "--divider-tol", "--soft-start", "--css", "--css-series", "--push-pull",
          "--constant", "--json"}},
        {{"solve", "--help"},
         {"FREQ", "--ct", "--rt", "--series", "--rt-series", "--ct-series", "--count", "--rt-min",
          "--rt-max", "--ct-min", "--ct-max", "--push-pull", "--constant", "--rt-tol", "--ct-tol",
          "--ic-spread", "--json"}},
    };
    for (const auto& [arguments, options] : helps) {
        const Outcome run = Calc(arguments);
        EXPECT_EQ(run.status, 0);
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            std::size_t characters = 0;
            for (const char byte : line) {
                // Counts code points, not bytes: a UTF-8 continuation byte has 10 as its top two
                // bits and adds nothing. The two bytes of Ω, 0xCE and 0xA9, mask to 0xC0 and 0x80
                // and so count as one. Counting bytes would reject a line that fits but contains
                // such signs.
                characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
            }
            EXPECT_LE(characters, 80u) << line;
        }
        for (const std::string& option : options) {
            // The two spaces in front look for the name where an entry of the help begins, so a
            // mention after a single space in running text does not count.
            EXPECT_NE(run.out.find("  " + option), std::string::npos) << option;
        }
    }
}

// Parses output that has one JSON object on each line. Text that is not JSON, a blank line
// included, makes parse throw, which GoogleTest reports as a failure of the calling test. Empty
// output gives an empty vector, so callers check the size or use at(0), which throws.
std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> objects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        objects.push_back(nlohmann::json::parse(line));
    }
    return objects;
}

// Follows one frequency through the fields derived from it. Values read straight from the
// arguments are compared exactly, and calculated ones mostly with EXPECT_DOUBLE_EQ, which allows a
// few units in the last place. The ASSERTs come first, so that a failed run or a missing object
// stops the test before objects[0] is touched.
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
    // The text has fifteen significant digits, as in the plain output, while the number beside it
    // keeps the full precision of the double.
    EXPECT_EQ(f["frequency_text"], "23404.2553191489");
    EXPECT_DOUBLE_EQ(f["frequency_hz"].get<double>(), 23404.255319148935);
    // Without tolerances the three figures are one.
    EXPECT_EQ(f["frequency_min_hz"], f["frequency_hz"]);
    EXPECT_EQ(f["frequency_max_hz"], f["frequency_hz"]);
    EXPECT_DOUBLE_EQ(f["period_s"].get<double>(), 4.7e-5 / 1.1);
    EXPECT_EQ(f["push_pull"], true);
    // An exact comparison is sound here, as halving and doubling a double of this size only change
    // its exponent. The same holds for the output's period below, twice the oscillator's.
    EXPECT_EQ(f["output_frequency_hz"].get<double>() * 2, f["frequency_hz"].get<double>());
    // One oscillator period less the dead time at DTC = 0 V: 0.11 V of the
    // ramp's 3.0 V typical, 3.3 V at the limit.
    EXPECT_DOUBLE_EQ(f["output_on_time_max_s"].get<double>(),
                     (1 - 0.11 / 3.0) * f["period_s"].get<double>());
    EXPECT_DOUBLE_EQ(f["output_on_time_max_limit_s"].get<double>(),
                     (1 - 0.11 / 3.3) * f["period_s"].get<double>());
    EXPECT_EQ(f["output_period_s"].get<double>(), 2 * f["period_s"].get<double>());
    // Null means that no spread was asked for, which differs from a spread of 0.
    EXPECT_TRUE(f["ic_spread_sigmas"].is_null());
}

TEST(Json, TolerancesGiveMinimumNominalAndMaximum) {
    const Outcome run = Calc(
        {"freq", "4k7", "10n", "--rt-tol", "1", "--ct-tol", "5%", "--ic-spread", "2", "--json"});
    ASSERT_EQ(run.status, 0);
    // Must be a copy: at(0) refers into a vector that is gone at the end of this statement, so a
    // reference would dangle.
    const auto f = Lines(run.out).at(0);
    EXPECT_EQ(f["rt_tolerance_percent"], 1.0);
    EXPECT_EQ(f["ct_tolerance_percent"], 5.0);
    EXPECT_EQ(f["ic_spread_sigmas"], 2.0);
    const double nominal = 1.1 / (4700 * 1e-8);
    // The lowest frequency takes both parts at their largest, the highest both at their smallest,
    // since f falls as RT × CT grows. The 0.21 goes with 2 standard deviations, as 31 % goes with
    // 3 in the table above: 10 % for each and 1 % more. From 23404.26 Hz this gives about 17434.57
    // Hz and 30110.74 Hz.
    EXPECT_NEAR(f["frequency_min_hz"].get<double>(), nominal * (1 - 0.21) / (1.01 * 1.05), 1e-9);
    EXPECT_NEAR(f["frequency_max_hz"].get<double>(), nominal * (1 + 0.21) / (0.99 * 0.95), 1e-9);
}

// The order of the objects is part of what is checked: exact, then below, then above. The exact
// resistance is 1.1 / (20 kHz × 1 nF) = 55 kΩ, which E24 lacks, so its neighbours 51 kΩ and 56 kΩ
// follow.
TEST(Json, ASolutionIsOneObjectPerResult) {
    const Outcome run = Calc({"solve", "20k", "--ct", "1n", "--json"});
    ASSERT_EQ(run.status, 0);
    const auto objects = Lines(run.out);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["result"], "exact");
    EXPECT_EQ(objects[0]["preferred"], false);
    EXPECT_DOUBLE_EQ(objects[0]["rt_ohm"].get<double>(), 55000);
    EXPECT_EQ(objects[1]["result"], "below");
    EXPECT_EQ(objects[1]["series"], "E24");
    EXPECT_EQ(objects[1]["rt_ohm"], 51000.0);
    // "Below" refers to the part, not the frequency: a smaller resistance oscillates faster, so
    // the error is positive, 55 / 51 − 1 = 7.843137 %.
    EXPECT_NEAR(objects[1]["error_percent"].get<double>(), 7.843137, 1e-6);
    EXPECT_EQ(objects[2]["result"], "above");
    EXPECT_EQ(objects[2]["rt_ohm"], 56000.0);
}

// With 5 nF the exact resistance is 1.1 / (20 kHz × 5 nF) = 11 kΩ, itself an E24 value. One
// "preferred" object then replaces the pair of neighbours, and its error must be exactly 0, not a
// rounding remainder.
TEST(Json, AnExactPreferredValueIsOneResult) {
    const Outcome run = Calc({"solve", "20k", "--ct", "5n", "--json"});
    ASSERT_EQ(run.status, 0);
    const auto objects = Lines(run.out);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["result"], "exact");
    EXPECT_EQ(objects[0]["preferred"], true);
    EXPECT_EQ(objects[1]["result"], "preferred");
    EXPECT_EQ(objects[1]["rt_ohm"], 11000.0);
    EXPECT_EQ(objects[1]["error_percent"], 0.0);
}

TEST(Json, PairsAreRankedObjectsWithTheirAlternatives) {
    const Outcome run = Calc({"solve", "100k", "--push-pull", "--json"});
    ASSERT_EQ(run.status, 0);
    const auto objects = Lines(run.out);
    // No --count is given, so this also fixes the default number of pairs at five.
    ASSERT_EQ(objects.size(), 5u);
    double last = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]["result"], "pair");
        EXPECT_EQ(objects[i]["rank"], i + 1);
        // Errors are signed, and pairs above and below the wanted frequency are ranked together,
        // so it is the size that must not fall from one object to the next. Starting from 0 lets
        // the first pair pass.
        const double error = std::abs(objects[i]["error_percent"].get<double>());
        EXPECT_GE(error, last);
        last = error;
        // The same product, so the same error.
        const double product =
            objects[i]["rt_ohm"].get<double>() * objects[i]["ct_farad"].get<double>();
        for (const auto& other : objects[i]["alternatives"]) {
            // Compares the ratio of the products with 1, which makes the tolerance relative. The
            // products are around 1e-5, where an absolute difference of 1e-15 would mean something
            // else, and the rounding of different factors rules out plain equality.
            EXPECT_NEAR(other["rt_ohm"].get<double>() * other["ct_farad"].get<double>() / product,
                        1, 1e-15);
        }
    }
    // For 20 kHz the best pair is 82 kΩ with 680 pF, a product of 55.76 µs. The alternatives are
    // the three other pairs with that product: 68 kΩ and 820 pF, 8.2 kΩ and 6.8 nF, 6.8 kΩ and 8.2
    // nF. The object is copied out of a temporary vector, so it has to be held by value.
    const auto first = Lines(Calc({"solve", "20k", "--json"}).out).at(0);
    const auto& twoProducts = first["alternatives"];
    ASSERT_EQ(twoProducts.size(), 3u);
    EXPECT_EQ(twoProducts[0]["rt_ohm"], 68000.0);
    EXPECT_EQ(twoProducts[0]["ct_farad"], 8.2e-10);
}

// As many products as asked for, each at least as good as the next.
TEST(Json, AHundredPairsAreAHundredProductsInOrder) {
    // 100 is the largest count the tool accepts.
    const Outcome run = Calc({"solve", "2.81", "--series", "E24", "--count", "100", "--json"});
    ASSERT_EQ(run.status, 0);
    const auto objects = Lines(run.out);
    ASSERT_EQ(objects.size(), 100u);
    // Starts at 1 so that each object has one before it to compare with. Equal errors are allowed,
    // since one product may lie as far above the wanted frequency as another lies below.
    for (std::size_t i = 1; i < objects.size(); ++i) {
        EXPECT_LE(std::abs(objects[i - 1]["error_percent"].get<double>()),
                  std::abs(objects[i]["error_percent"].get<double>()));
    }
}

// A figure beyond a double's range is null, with its text beside it (to
// fifteen digits of the figure worked out here in long double, whose range
// holds it); every other null is a spread not asked for.
TEST(Json, FiguresBeyondADoubleAreNullWithTheirText) {
    // About 1.1e-310, below the normal range of a double. The divisor 1e310 would already overflow
    // one, hence the long double literals throughout.
    const long double f = 1.1L / (1e300L * 1e10L);
    // Each case names a member that must be null and the value its text must have; the error, for
    // instance, is 1.1 / 4.7 / 1e-308 × 100, about 2.34e309. The period divides by f rounded to a
    // double first: down there doubles lie 4.9e-324 apart, some 4.5e-14 of f, so the unrounded f
    // could miss the tolerance of 1e-14 used below.
    const struct {
        std::vector<std::string> arguments;
        std::string name;
        long double value;
    } cases[] = {
        {{"solve", "1e-308", "--json"},
         "error_percent",
         (1.1L / (470e3L * 10e-6L) / 1e-308L) * 100},
        // The period of the frequency as the calculation gives it, a double.
        {{"freq", "1e300", "1e10", "--json"}, "period_s", 1 / static_cast<long double>(double(f))},
        {{"solve", "1e-300", "--ct", "1n", "--json"}, "rt_ohm", 1.1L / (1e-300L * 1e-9L)},
    };
    for (const auto& [arguments, name, value] : cases) {
        const Outcome run = Calc(arguments);
        ASSERT_EQ(run.status, 0) << name << run.err;
        const auto objects = Lines(run.out);
        ASSERT_FALSE(objects.empty());
        EXPECT_TRUE(objects[0][name].is_null()) << name;
        ASSERT_TRUE(objects[0][name + "_text"].is_string()) << name;
        const std::string text = objects[0][name + "_text"];
        // strtold, because the text is beyond what strtod can return: that would give infinity.
        // Fifteen digits can be off by up to 5e-15 of the value, so the bounds of 1e-14 leave room
        // for that and for the rounding of the division.
        const long double ratio = std::strtold(text.c_str(), nullptr) / value;
        EXPECT_TRUE(ratio > 1 - 1e-14L && ratio < 1 + 1e-14L) << name << " " << text;
        for (const auto& object : objects) {
            // Goes through the members of every object, not just the first one and the member
            // named in the case, so another figure that becomes null without its text is noticed
            // too. Members nested inside arrays are not visited.
            for (const auto& [member, figure] : object.items()) {
                if (figure.is_null() && member != "ic_spread_sigmas") {
                    EXPECT_TRUE(object.contains(member + "_text")) << member;
                }
            }
        }
    }
}

// A dead-time answer as one object, its divider's spread as _min and _max
// twins, and each divider found as one more.
TEST(Json, DeadTimeWithItsSpreadAndItsDividers) {
    // The divider, 10 kΩ over 1 kΩ, takes 1/11 of 5 V, so DTC is 0.4545 V. No tolerance is given,
    // so the limits checked below also fix the default of 1 % for the resistors.
    const Outcome given =
        Calc({"deadtime", "--r1", "10k", "--r2", "1k", "--freq", "20k", "--json"});
    ASSERT_EQ(given.status, 0) << given.err;
    const auto objects = Lines(given.out);
    ASSERT_EQ(objects.size(), 1u);
    const auto& d = objects[0];
    EXPECT_EQ(d["result"], "deadtime");
    EXPECT_DOUBLE_EQ(d["dtc_volt"].get<double>(), 5.0 / 11);
    // 4.75 V × 0.99 / (10.1 + 0.99) with no bias; 5.25 V × 1.01 / (9.9 + 1.01)
    // and 10 µA through 10.1 kΩ ‖ 1.01 kΩ.
    EXPECT_NEAR(d["dtc_volt_min"].get<double>(), 4.75 * 0.99 / 11.09, 1e-15);
    EXPECT_NEAR(d["dtc_volt_max"].get<double>(),
                5.25 * 1.01 / 10.91 + 1e-5 * 10100 * 1010 / 11110.0, 1e-15);
    // The dead time is (DTC + 0.11 V) over the ramp: 0.5645 V / 3.0 V = 18.82 % typical and / 3.3
    // V = 17.11 % at the limit. At 20 kHz the period is 50 µs, so the typical figure comes to
    // about 9.41 µs.
    EXPECT_NEAR(d["dead_time_percent"].get<double>(), (5.0 / 11 + 0.11) / 3 * 100, 1e-12);
    EXPECT_NEAR(d["dead_time_limit_percent"].get<double>(), (5.0 / 11 + 0.11) / 3.3 * 100, 1e-12);
    EXPECT_NEAR(d["dead_time_s"].get<double>(), (5.0 / 11 + 0.11) / 3 / 20000, 1e-18);
    // The spread must enclose both nominal figures: its minimum lies below the one at the limit,
    // which is the smaller of the two, and its maximum above the typical one.
    EXPECT_LT(d["dead_time_percent_min"].get<double>(), d["dead_time_limit_percent"].get<double>());
    EXPECT_GT(d["dead_time_percent_max"].get<double>(), d["dead_time_percent"].get<double>());
    EXPECT_EQ(d["r1_ohm"], 10000.0);
    EXPECT_EQ(d["r2_ohm"], 1000.0);

    // The opposite question, from a duty to dividers. 45 % for each of two outputs leaves 10 % of
    // dead time, which at the limit needs 0.1 × 3.3 V − 0.11 V = 0.22 V.
    const Outcome found =
        Calc({"deadtime", "--duty", "45", "--push-pull", "--count", "3", "--json"});
    ASSERT_EQ(found.status, 0) << found.err;
    const auto lines = Lines(found.out);
    // The answer itself comes first, then the three dividers asked for with --count.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[0]["dtc_volt"].get<double>(), 0.22, 1e-15);
    EXPECT_EQ(lines[1]["result"], "divider");
    EXPECT_EQ(lines[1]["rank"], 1);
    EXPECT_EQ(lines[1]["r1_ohm"], 39000.0);
    EXPECT_EQ(lines[1]["r2_ohm"], 1800.0);
    // The voltage the preferred parts really give, 5 V × 1.8 / (39 + 1.8) = 0.2206 V, not the 0.22
    // V that was aimed at.
    EXPECT_DOUBLE_EQ(lines[1]["dtc_volt"].get<double>(), 5 * 1.8 / 40.8);
}

}  // namespace
