/*
 * Fits CLI11's help into 80 columns. The formatter's overrides pass descriptions and the footer
 * through Wrap before CLI11 places them, so the line breaks are already in the text. The usage
 * line goes the other way: the base class builds it and the brackets are then edited out of the
 * finished string.
 */
#include "cli/help.h"

#include <sstream>

namespace cli {
namespace {

// The left-hand column, option names and their values.
constexpr std::size_t kNameColumn = 28;

}  // namespace

std::string Wrap(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineStart = 0;  // in `wrapped`
    // The bound includes text.size(), so a text that ends in a break, or an empty one, takes a
    // last pass with an empty word.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
        const std::string_view word = text.substr(begin, end - begin);
        // Repeated spaces give empty words, which are skipped, so a run of them shrinks to one
        // space.
        if (!word.empty()) {
            const std::size_t line = wrapped.size() - lineStart;
            // The 1 is the joining space: at width 10, a line of 6 takes a word of 3 (6 + 1 + 3 =
            // 10), while a word of 4 starts a new line.
            if (line > 0 && line + 1 + word.size() > width) {
                wrapped += '\n';
                lineStart = wrapped.size();
            } else if (line > 0) {
                wrapped += ' ';
            }
            wrapped += word;
        }
        if (end < text.size() && text[end] == '\n') {
            wrapped += '\n';
            lineStart = wrapped.size();
        }
        begin = end + 1;
    }
    return wrapped;
}

HelpFormatter::HelpFormatter() { column_width(kNameColumn); }

std::string HelpFormatter::make_description(const CLI::App* app) const {
    return Wrap(app->get_description(), kHelpWidth) + "\n";
}

std::string HelpFormatter::make_footer(const CLI::App* app) const {
    return Wrap(app->get_footer(), kHelpWidth) + "\n";
}

std::string HelpFormatter::make_subcommand(const CLI::App* sub) const {
    std::stringstream out;
    CLI::detail::format_help(out, sub->get_display_name(),
                             Wrap(sub->get_description(), kHelpWidth - kNameColumn), kNameColumn);
    return out.str();
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    return option->get_option_text().empty() ? std::string() : " " + option->get_option_text();
}

std::string HelpFormatter::make_usage(const CLI::App* app, std::string name) const {
    std::string usage = CLI::Formatter::make_usage(app, std::move(name));
    // Changes the first match alone and does nothing when the text is absent, as with [SUBCOMMAND]
    // in a command's own usage.
    const auto replace = [&usage](const std::string& from, const std::string& to) {
        if (const std::size_t at = usage.find(from); at != std::string::npos) {
            usage.replace(at, from.size(), to);
        }
    };
    replace("[SUBCOMMAND]", "COMMAND");
    for (const CLI::Option* positional :
         app->get_options([](const CLI::Option* option) { return option->get_positional(); })) {
        replace("[" + positional->get_name() + "]", positional->get_name());
    }
    return usage;
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
    return Wrap(option->get_description(), kHelpWidth - kNameColumn);
}

}  // namespace cli
