#include "cli/report.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace cli {
namespace {

using design::Kind;
using json = nlohmann::ordered_json;

std::string Text(double value) { return calc::FormatGeneral15(value, '.'); }

// `text` padded with spaces to `width` characters (not bytes: "kΩ" is two).
std::string Pad(std::string text, std::size_t width) {
    std::size_t characters = 0;
    for (const char byte : text) {
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    if (characters < width) {
        text.append(width - characters, ' ');
    }
    return text;
}

// "+7.84 %" or "-1.79 %": two decimals, the sign always written.
std::string Percent(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f %%", std::fabs(value) < 0.005 ? 0.0 : value);
    return text;
}

void PrintJson(std::FILE* out, const json& object) {
    std::fprintf(out, "%s\n", object.dump().c_str());
}

// The frequency fields of a result: the oscillator's, and each output's in
// push-pull mode.
void AddFrequency(json& object, double frequency, const Options& options) {
    object["frequency_hz"] = frequency;
    object["frequency_text"] = Text(frequency);
    object["push_pull"] = options.pushPull;
    if (options.pushPull) {
        object["output_frequency_hz"] = frequency / 2;
        object["output_frequency_text"] = Text(frequency / 2);
    }
}

// The parts of a candidate, what it gives, and its error.
void AddCandidate(json& object, const design::Candidate& candidate, const Options& options) {
    object["rt_ohm"] = candidate.rt.ToDouble();
    object["ct_farad"] = candidate.ct.ToDouble();
    AddFrequency(object, candidate.frequency, options);
    object["error_percent"] = candidate.errorPercent;
}

json Common(const char* result, const Options& options) {
    return json{{"result", result},
                {"constant", options.constant == design::Constant::One ? 1.0 : 1.1}};
}

std::string OutputNote(double frequency, const Options& options) {
    return options.pushPull ? ", each output " + design::Engineering(frequency / 2, Kind::Frequency)
                            : std::string();
}

}  // namespace

std::string BothForms(double hertz) {
    return Text(hertz) + " Hz (" + design::Engineering(hertz, Kind::Frequency) + ")";
}

void ReportFrequency(std::FILE* out, const design::Notation& rt, const design::Notation& ct,
                     double frequency, const Options& options) {
    const double ohms = rt.value.ToDouble();
    const double farads = ct.value.ToDouble();
    if (options.json) {
        json object = Common("frequency", options);
        object["rt_ohm"] = ohms;
        object["ct_farad"] = farads;
        AddFrequency(object, frequency, options);
        PrintJson(out, object);
        return;
    }
    std::fprintf(out, "RT = %s, CT = %s, constant %s\n",
                 design::Engineering(ohms, Kind::Resistance).c_str(),
                 design::Engineering(farads, Kind::Capacitance).c_str(),
                 std::string(design::ConstantText(options.constant)).c_str());
    std::fprintf(out, "f = %s\n", BothForms(frequency).c_str());
    if (options.pushPull) {
        std::fprintf(out, "each output (push-pull) = %s\n", BothForms(frequency / 2).c_str());
    }
}

void ReportPart(std::FILE* out, Kind part, const design::PartSolution& solution,
                design::Series series, double target, const Options& options) {
    const bool rt = part == Kind::Resistance;
    const char* name = rt ? "RT" : "CT";
    const std::string seriesName(design::SeriesName(series));
    if (options.json) {
        json exact = Common("exact", options);
        exact["part"] = rt ? "rt" : "ct";
        exact["rt_ohm"] = rt ? solution.exact : solution.below.rt.ToDouble();
        exact["ct_farad"] = rt ? solution.below.ct.ToDouble() : solution.exact;
        AddFrequency(exact, target, options);
        PrintJson(out, exact);
        for (const auto& [result, candidate] :
             {std::pair{"below", solution.below}, std::pair{"above", solution.above}}) {
            json object = Common(result, options);
            object["part"] = rt ? "rt" : "ct";
            object["series"] = seriesName;
            AddCandidate(object, candidate, options);
            PrintJson(out, object);
        }
        return;
    }
    const auto& given = rt ? solution.below.ct : solution.below.rt;
    std::fprintf(
        out, "%s for f = %s%s with %s = %s, constant %s:\n", name,
        design::Engineering(target, Kind::Frequency).c_str(), OutputNote(target, options).c_str(),
        rt ? "CT" : "RT",
        design::Engineering(given.ToDouble(), rt ? Kind::Capacitance : Kind::Resistance).c_str(),
        std::string(design::ConstantText(options.constant)).c_str());
    std::fprintf(out, "  exact       %s (%s %s)\n",
                 Pad(design::Engineering(solution.exact, part), 12).c_str(),
                 Text(solution.exact).c_str(), std::string(design::UnitSymbol(part)).c_str());
    for (const auto& [where, candidate] :
         {std::pair{"below", solution.below}, std::pair{"above", solution.above}}) {
        const double value = (rt ? candidate.rt : candidate.ct).ToDouble();
        std::fprintf(out, "  %s %s %s f = %s %s%s\n", Pad(seriesName, 4).c_str(),
                     Pad(where, 6).c_str(), Pad(design::Engineering(value, part), 12).c_str(),
                     Pad(design::Engineering(candidate.frequency, Kind::Frequency), 12).c_str(),
                     Percent(candidate.errorPercent).c_str(),
                     OutputNote(candidate.frequency, options).c_str());
    }
}

void ReportPairs(std::FILE* out, const std::vector<design::Candidate>& pairs,
                 design::Series rtSeries, design::Series ctSeries, double target,
                 const Options& options) {
    if (options.json) {
        int rank = 0;
        for (const design::Candidate& pair : pairs) {
            json object = Common("pair", options);
            object["rank"] = ++rank;
            object["rt_series"] = std::string(design::SeriesName(rtSeries));
            object["ct_series"] = std::string(design::SeriesName(ctSeries));
            AddCandidate(object, pair, options);
            PrintJson(out, object);
        }
        return;
    }
    std::fprintf(out,
                 "Pairs for f = %s%s, RT in %s and CT in %s, inside the recommended ranges, "
                 "constant %s, best first:\n",
                 design::Engineering(target, Kind::Frequency).c_str(),
                 OutputNote(target, options).c_str(),
                 std::string(design::SeriesName(rtSeries)).c_str(),
                 std::string(design::SeriesName(ctSeries)).c_str(),
                 std::string(design::ConstantText(options.constant)).c_str());
    for (const design::Candidate& pair : pairs) {
        std::fprintf(out, "  RT %s CT %s f = %s %s%s\n",
                     Pad(design::Engineering(pair.rt.ToDouble(), Kind::Resistance), 10).c_str(),
                     Pad(design::Engineering(pair.ct.ToDouble(), Kind::Capacitance), 10).c_str(),
                     Pad(design::Engineering(pair.frequency, Kind::Frequency), 12).c_str(),
                     Percent(pair.errorPercent).c_str(),
                     OutputNote(pair.frequency, options).c_str());
    }
}

void WarnIfOutside(Kind kind, double value, const char* name) {
    const design::Range& range = design::RecommendedRange(kind);
    if (!range.Contains(value)) {
        std::fprintf(stderr, "tl494-calc: warning: %s = %s is outside the recommended %s to %s\n",
                     name, design::Engineering(value, kind).c_str(),
                     design::Engineering(range.low, kind).c_str(),
                     design::Engineering(range.high, kind).c_str());
    }
}

}  // namespace cli
