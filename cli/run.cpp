/*
 * Turns the words of a command line into one of three calculations and an exit status. Commands
 * builds the CLI11 parser and the option objects of each subcommand, parses, and only then hands
 * those objects to the matching Run function. Trouble on the way travels as exceptions: a
 * UsageError ends in Usage, a CalculationError in a message and status 1, and Run catches what is
 * left so that nothing passes its noexcept. Results, help and calculation errors leave through
 * Finish, which flushes the output and can turn a success into a failure.
 */
#include "cli/run.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "cli/facts.h"
#include "cli/help.h"
#include "cli/options.h"
#include "design/design.h"
#include "tl494/version.h"

namespace cli {
namespace {

// What is still to be written goes out; a failed write is an error.
int Finish(const Console& console, int status) {
    // Cleared first, because the stream's error flag may stem from an earlier write while this
    // flush succeeds; a leftover errno would then be reported as the reason.
    errno = 0;
    if (std::fflush(console.out) != 0 || std::ferror(console.out) != 0) {
        const int reason = errno;
        Say(console, reason != 0 ? std::string("write error: ") + std::strerror(reason)
                                 : std::string("write error"));
        return kCalculationError;
    }
    return status;
}

// Its callers return this status directly, without Finish, so a usage error stays 2 whatever the
// state of console.out.
int Usage(const Console& console, const std::string& message) {
    Say(console, message);
    Put(console, console.err, "Run 'tl494-calc --help' for more.\n");
    return kUsageError;
}

// The tool's one short option is -h: an argument such as "-hello" (before
// any "--") is an unknown option, where CLI11 would read -h -e -l -l -o and
// print the help, even with --json.
void RefuseGroupedHelp(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            return;
        }
        // A plain "-h" has size 2 and "--help" has a second dash, so both pass on to CLI11.
        if (argument.size() > 2 && argument[0] == '-' && argument[1] == 'h') {
            RefuseExtras({argument}, false);
        }
    }
}

// The recommended ranges, in ASCII as help texts are, and the exit statuses.
std::string Footer() {
    return "Recommended ranges: RT " + RecommendedText(design::Kind::Resistance) + ", CT " +
           RecommendedText(design::Kind::Capacitance) + ", the oscillator's frequency " +
           RecommendedText(design::Kind::Frequency) +
           " (a warning on stderr outside them).\n"
           "Exit status: 0 success, 1 calculation error, no pair or a failed write, 2 usage "
           "error.";
}

int Commands(const std::vector<std::string>& arguments, const Console& console) {
    CLI::App app{
        "Oscillator frequency of a TL494 PWM controller, f = " +
            std::string(design::ConstantText(design::kDefaultConstant)) +
            " / (RT * CT), and the parts for a frequency. Values as schematics write them: "
            "4.7k, 4k7, 10n, 10nF, 2u2, 2R2, 20kHz, 1.5MHz.",
        "tl494-calc"};
    app.formatter(std::make_shared<HelpFormatter>());
    // Options begin with "-" on every system, so that "/tmp/x.svg" is a file
    // name on Windows too (CLI11 would take "/x" for an option there);
    // subcommands take the setting from here.
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", std::string("tl494-calc ") + tl494::kVersion);
    // No command at all is allowed here, so that a missing one gets the message at the end of this
    // function.
    app.require_subcommand(0, 1);
    // CLI11 then keeps unknown arguments in remaining() instead of throwing a parse error, and
    // RefuseExtras deals with them after the parse.
    app.allow_extras();
    app.footer(Footer());

    CLI::App* freqCommand =
        app.add_subcommand("freq",
                           "The oscillator frequency of RT and CT, its period, and its spread with "
                           "tolerances");
    freqCommand->allow_extras();
    const FreqOptions freq(freqCommand);
    const CommonOptions freqCommon(freqCommand);

    CLI::App* solveCommand = app.add_subcommand(
        "solve",
        "The parts for a frequency: with --ct the resistor, with --rt the capacitor (exact, and "
        "the nearest preferred values); with neither, the best pairs of preferred values, each "
        "RC product once");
    solveCommand->allow_extras();
    const SolveOptions solve(solveCommand);
    const CommonOptions solveCommon(solveCommand);

    CLI::App* deadtimeCommand = app.add_subcommand(
        "deadtime",
        "The dead time and the maximum duty for a DTC voltage or a divider (--dtc, --r2), or DTC "
        "and the divider for a duty or a dead time (--duty, --dead-time); a soft start with --css "
        "or --soft-start");
    deadtimeCommand->allow_extras();
    const DeadTimeOptions deadtime(deadtimeCommand);

    try {
        // This has to come before the parse, which would already have answered a grouped -h with
        // the help.
        RefuseGroupedHelp(arguments);
    } catch (const UsageError& error) {
        return Usage(console, error.what());
    }
    try {
        // CLI11 takes the arguments last first.
        app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) {  // --help, --version
            // CLI11 writes to a std::ostream while the console holds C streams, so the text is
            // collected in strings first and handed to Put.
            std::ostringstream out;
            std::ostringstream err;
            const int status = app.exit(error, out, err);
            Put(console, console.out, out.str());
            Put(console, console.err, err.str());
            return Finish(console, status);
        }
        return Usage(console, "cannot read the arguments");
    }

    try {
        // The app's own leftovers come before the count of commands, so a mistyped command name is
        // treated as an unknown argument and not as a missing command.
        RefuseExtras(app.remaining(), true);
        // After a "--" CLI11 takes each command's name as one more command.
        const int commands = (freqCommand->parsed() ? 1 : 0) + (solveCommand->parsed() ? 1 : 0) +
                             (deadtimeCommand->parsed() ? 1 : 0);
        if (commands > 1) {
            throw UsageError("give one command: freq, solve or deadtime");
        }
        if (freqCommand->parsed()) {
            RefuseExtras(freqCommand->remaining(), false);
            RunFreq(freq, freqCommon, console);
        } else if (solveCommand->parsed()) {
            RefuseExtras(solveCommand->remaining(), false);
            RunSolve(solve, solveCommon, console);
        } else if (deadtimeCommand->parsed()) {
            RefuseExtras(deadtimeCommand->remaining(), false);
            RunDeadTime(deadtime, console);
        } else {
            throw UsageError("give a command: freq, solve or deadtime");
        }
    } catch (const UsageError& error) {
        return Usage(console, error.what());
    } catch (const CalculationError& error) {
        Say(console, error.what());
        return Finish(console, kCalculationError);
    }
    return Finish(console, kSuccess);
}

}  // namespace

int Run(const std::vector<std::string>& arguments, const Console& console) noexcept {
    // bad_alloc derives from std::exception, so its handler has to stand first. The handlers use
    // plain C output because building a std::string could throw again, and an exception leaving a
    // noexcept function ends the process.
    try {
        return Commands(arguments, console);
    } catch (const std::bad_alloc&) {
        std::fputs("tl494-calc: out of memory\n", console.err);
    } catch (const std::exception& error) {
        std::fprintf(console.err, "tl494-calc: internal error: %s\n", error.what());
    } catch (...) {
        std::fputs("tl494-calc: internal error\n", console.err);
    }
    return kCalculationError;
}

}  // namespace cli
