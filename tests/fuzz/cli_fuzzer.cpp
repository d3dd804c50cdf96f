// A fuzz target for tl494-calc's whole argument handling, through the
// function main() calls (cli/run.h). The first field picks the script
// (UTF-8 or ASCII), each further field is one argument. Nothing escapes it;
// the exit status is 0, 1 or 2; a failure says why on the error output, and
// a success says something on its output, in ASCII or UTF-8 as the script
// says; messages are UTF-8 (a quote of what was typed too); with --json every line of a success is
// a JSON object whose nulls (but for a spread not asked for) have their text beside them.
// --svg writes no file here, and its picture on the output is UTF-8 whatever
// the script (an SVG file's own encoding).
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/run.h"
#include "fields.h"

namespace {

// A stream into memory, read back once it is closed.
class Captured {
public:
    Captured() : stream_(open_memstream(&data_, &size_)) {
        fuzz::Check(stream_ != nullptr, "open_memstream");
    }
    ~Captured() {
        if (stream_ != nullptr) {
            std::fclose(stream_);
        }
        std::free(data_);
    }
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;

    std::FILE* stream() const { return stream_; }
    std::string Text() {
        std::fclose(stream_);
        stream_ = nullptr;
        return std::string(data_, size_);
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* stream_;
};

bool IsAscii(const std::string& text) {
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

void CheckJsonLines(const std::string& out) {
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        fuzz::Check(end != std::string::npos, "a JSON line without its end");
        const auto object = nlohmann::json::parse(out.substr(start, end - start), nullptr, false);
        fuzz::Check(object.is_object(), "a line that is no JSON object: " + out.substr(start, 200));
        for (const auto& [name, value] : object.items()) {
            if (value.is_null() && name != "ic_spread_sigmas") {
                fuzz::Check(object.contains(name + "_text") && object[name + "_text"].is_string(),
                            "a null without its text: " + name);
            }
        }
        start = end + 1;
    }
}

// Every file tl494-calc is told to write (--svg FILE) goes to an anonymous
// one instead, which vanishes when it is closed: the target touches no file.
std::FILE* Nowhere(const char*) { return std::tmpfile(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const auto script = fields.Choice(2) == 0 ? design::Script::Unicode : design::Script::Ascii;
    const std::vector<std::string> arguments = fields.Rest();
    // A picture on the output is UTF-8 whatever the script.
    bool picture = false;
    for (const std::string& argument : arguments) {
        picture = picture || argument.find("--svg") != std::string::npos;
    }
    Captured out;
    Captured err;
    const int status = cli::Run(arguments, {out.stream(), err.stream(), script, Nowhere});
    const std::string output = out.Text();
    const std::string errors = err.Text();
    fuzz::Check(
        status == cli::kSuccess || status == cli::kCalculationError || status == cli::kUsageError,
        "an exit status of " + std::to_string(status));
    fuzz::Check(status == cli::kSuccess ? !output.empty() : !errors.empty(),
                "silent, with exit status " + std::to_string(status));
    fuzz::Check(errors.empty() || errors.back() == '\n', "a message without its line end");
    // The answers are the tool's own text; the messages may quote what was
    // typed, as typed where it is UTF-8.
    fuzz::Check(script == design::Script::Unicode || picture ? IsUtf8(output) : IsAscii(output),
                "the output is not in its script");
    fuzz::Check(IsUtf8(errors), "a message that is not UTF-8");
    bool json = false;
    bool help = false;
    for (const std::string& argument : arguments) {
        json = json || argument == "--json";
        // -h among short options run together ("-xh") asks for the help too.
        const bool shortOptions = argument.size() > 1 && argument[0] == '-' && argument[1] != '-';
        help = help || argument.starts_with("--help") || argument.starts_with("--version") ||
               (shortOptions && argument.find('h') != std::string::npos);
    }
    if (status == cli::kSuccess && json && !help) {
        CheckJsonLines(output);
    }
    return 0;
}
