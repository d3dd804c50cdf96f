// tl494-calc's help, laid out by CLI11 in 80 columns.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace cli {

// Help lines are at most this many characters.
inline constexpr std::size_t kHelpWidth = 80;

// `text` broken at spaces into lines of at most `width` characters (a word
// longer than that stands alone); each "\n" in it starts a new line.
std::string Wrap(std::string_view text, std::size_t width);

// CLI11's help with every text wrapped to kHelpWidth: descriptions in the
// right-hand column, the command's description and the footer across the
// whole width; an option's value shown by its option text alone ("--ct CT");
// the command and the positional arguments as needed, not optional.
class HelpFormatter : public CLI::Formatter {
public:
    HelpFormatter();
    std::string make_description(const CLI::App* app) const override;
    std::string make_footer(const CLI::App* app) const override;
    std::string make_subcommand(const CLI::App* sub) const override;
    std::string make_option_opts(const CLI::Option* option) const override;
    std::string make_option_desc(const CLI::Option* option) const override;
    // Arguments every command needs, without CLI11's brackets.
    std::string make_usage(const CLI::App* app, std::string name) const override;
};

}  // namespace cli
