/*
 * Writes the results of the frequency, part and pair calculations to a stream, either as text for
 * reading or as JSON with one object a line. Each report function tests options.json first and
 * returns once its objects are printed, so the two forms do not mix. A JSON object starts in
 * Common and is then filled by the Add functions and SetFigure. A text line is put together from
 * small pieces, and the notes among them come back empty when their option is off. Nothing is
 * calculated anew except ratios, periods and halved frequencies.
 */
#include "cli/report.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace cli {
namespace {

using design::Kind;
using json = nlohmann::ordered_json;

std::string Text(double value) { return calc::FormatGeneral15(value, '.'); }

// Each output's frequency in the calculator's fifteen digits, as the
// oscillator's is written; beyond a double's reach, from its exact value.
std::string OutputText(const design::Figure& output) {
    const auto value = output.Double();
    return value ? Text(*value) : design::General(output);
}

// A symbol, or its ASCII stand-in outside UTF-8.
std::string Symbol(const Options& options, const char* unicode, const char* ascii) {
    return options.script == design::Script::Unicode ? unicode : ascii;
}

// There is one overload for each number type, so an exact Decimal or a Figure is formatted as it
// is and not first squeezed into a double. All three use the same 6 digits, which keeps the
// columns alike.
std::string Eng(double value, Kind kind, const Options& options) {
    return design::Engineering(value, kind, 6, options.script);
}
std::string Eng(const design::Decimal& value, Kind kind, const Options& options) {
    return design::Engineering(value, kind, 6, options.script);
}
std::string Eng(const design::Figure& value, Kind kind, const Options& options) {
    return design::Engineering(value, kind, 6, options.script);
}

// `text` padded with spaces to `width` characters (not bytes: "kΩ" is two).
std::string Pad(std::string text, std::size_t width) {
    std::size_t characters = 0;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "4.7 kΩ" has
        // 7 bytes but 6 characters, so a width of 10 adds four spaces.
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    // A longer text is left whole, never cut; the test also keeps the unsigned subtraction from
    // wrapping round.
    if (characters < width) {
        text.append(width - characters, ' ');
    }
    return text;
}

// "+7.84 %" or "-1.79 %": two decimals, the sign always written ("+0.00 %"
// for what rounds to zero); "+2.34E302 %" from a million per cent.
std::string Percent(const design::Figure& value) { return design::PercentText(value) + " %"; }
// Goes through Figure so that both overloads round and sign in the same way.
std::string Percent(double value) { return Percent(design::Figure::Of(value)); }

// "±1 %" of a tolerance.
std::string PlusMinus(const design::Decimal& percent, const Options& options) {
    return Symbol(options, "\xC2\xB1", "+/-") + design::Positional(percent) + " %";
}

// A figure as a number where a double holds it; else null, with its text
// beside it as `name`_text.
void SetFigure(json& object, const std::string& name, const design::Figure& value) {
    // The name is present in either case, so a reader finds the key and sees by the null that it
    // has to look at the text.
    if (const auto number = value.Double()) {
        object[name] = *number;
    } else {
        object[name] = nullptr;
        object[name + "_text"] = design::General(value);
    }
}

void PrintJson(std::FILE* out, const json& object) {
    // dump() without an indent writes no line breaks, and those inside strings are escaped, so
    // each object stays on one line.
    std::fprintf(out, "%s\n", object.dump().c_str());
}

// The fields that every result begins with. The ordered JSON type keeps them in the order of
// insertion, so "result" comes first in each object.
json Common(const char* result, const Options& options) {
    json object{{"result", result},
                {"constant", options.constant == design::Constant::One ? 1.0 : 1.1},
                {"push_pull", options.pushPull},
                {"rt_tolerance_percent", options.tolerances.rtPercent.ToDouble()},
                {"ct_tolerance_percent", options.tolerances.ctPercent.ToDouble()}};
    // Without --ic-spread the key is still written, as null, which differs from 0 standard
    // deviations.
    object["ic_spread_sigmas"] =
        options.tolerances.icSigmas ? json(options.tolerances.icSigmas->ToDouble()) : json();
    return object;
}

// The frequency fields of a result: the oscillator's with its spread and
// period, and each output's in push-pull mode.
void AddFrequency(json& object, const design::Spread& frequency, const Options& options) {
    // The least and largest frequency are written even when no tolerance was given, so the set of
    // keys does not depend on HasSpread.
    object["frequency_hz"] = frequency.nominal;
    object["frequency_text"] = Text(frequency.nominal);
    object["frequency_min_hz"] = frequency.min;
    object["frequency_max_hz"] = frequency.max;
    // A period is taken as a Figure because the reciprocal of a very small double can exceed the
    // largest one; SetFigure then writes null and the text.
    SetFigure(object, "period_s", design::Period(frequency.nominal));
    if (options.pushPull) {
        const design::Figure output = design::Halved(frequency.nominal);
        SetFigure(object, "output_frequency_hz", output);
        object["output_frequency_text"] = OutputText(output);
        SetFigure(object, "output_frequency_min_hz", design::Halved(frequency.min));
        SetFigure(object, "output_frequency_max_hz", design::Halved(frequency.max));
        SetFigure(object, "output_period_s", design::Period(output));
        // In push-pull mode an output may be on for one whole oscillator period out of its two. At
        // 20 kHz that is 50 µs, while the output runs at 10 kHz with a period of 100 µs.
        SetFigure(object, "output_on_time_max_s", design::Period(frequency.nominal));
    }
}

json PartsJson(const design::Decimal& rt, const design::Decimal& ct) {
    json object = json::object();
    SetFigure(object, "rt_ohm", design::Figure::Of(rt));
    SetFigure(object, "ct_farad", design::Figure::Of(ct));
    return object;
}

// The parts of a candidate, what they give, and the error.
void AddCandidate(json& object, const design::Candidate& candidate, const Options& options) {
    // update merges the parts into the object and keeps what the caller has already set, such as
    // the rank or the series.
    object.update(PartsJson(candidate.rt, candidate.ct));
    AddFrequency(object, candidate.frequency, options);
    SetFigure(object, "error_percent", candidate.error);
}

bool HasSpread(const Options& options) {
    // The tolerances count only when they are not zero, but the IC's spread counts as soon as it
    // is given: at 0 standard deviations its drift still applies.
    return !options.tolerances.rtPercent.IsZero() || !options.tolerances.ctPercent.IsZero() ||
           options.tolerances.icSigmas.has_value();
}

// ", each output 9.86 kHz" in push-pull mode.
std::string OutputNote(double frequency, const Options& options) {
    // Halved as a Figure, since half of the smallest double is no longer a double.
    return options.pushPull
               ? ", each output " + Eng(design::Halved(frequency), Kind::Frequency, options)
               : std::string();
}
std::string OutputNote(const design::Decimal& frequency, const Options& options) {
    // The factor is 5 shifted by one decimal place, 0.5, so a wanted 20 kHz is halved exactly to
    // 10 kHz without passing through a double.
    return options.pushPull ? ", each output " + Eng(frequency * design::Decimal("5", -1),
                                                     Kind::Frequency, options)
                            : std::string();
}

// "  min 18.6 kHz, max 21.0 kHz" with tolerances.
std::string SpreadNote(const design::Spread& frequency, const Options& options) {
    return HasSpread(options) ? "  min " + Eng(frequency.min, Kind::Frequency, options) + ", max " +
                                    Eng(frequency.max, Kind::Frequency, options)
                              : std::string();
}

// "RT = 4.7 kΩ ±1 %".
std::string PartText(Kind kind, const design::Decimal& value, const Options& options) {
    // The kind must be resistance or capacitance: whatever is not a resistance is labelled CT and
    // takes CT's tolerance.
    const design::Decimal& tolerance =
        kind == Kind::Resistance ? options.tolerances.rtPercent : options.tolerances.ctPercent;
    return std::string(kind == Kind::Resistance ? "RT" : "CT") + " = " + Eng(value, kind, options) +
           (tolerance.IsZero() ? "" : " " + PlusMinus(tolerance, options));
}

// ", TL494 3 σ and drift ±31 %" with --ic-spread.
std::string IcNote(const Options& options) {
    if (!options.tolerances.icSigmas) {
        return {};
    }
    // IcShare gives a fraction; moving the point two places makes it per cent, so 0.31 is written
    // as 31.
    return ", TL494 " + design::Positional(*options.tolerances.icSigmas) +
           Symbol(options, " \xCF\x83", " sigma") + " and drift " +
           PlusMinus(design::IcShare(options.tolerances).Shifted(2), options);
}

// "f = 21.5686 kHz  +7.84 %" and the notes of a candidate.
std::string CandidateText(const design::Candidate& candidate, const Options& options) {
    // The frequency is padded so that the errors line up below each other. "21.5686 kHz" has 11
    // characters and gets one space, then the fixed one follows.
    return "f = " + Pad(Eng(candidate.frequency.nominal, Kind::Frequency, options), 12) + " " +
           Percent(candidate.error) + OutputNote(candidate.frequency.nominal, options) +
           SpreadNote(candidate.frequency, options);
}

}  // namespace

std::string BothForms(double hertz, design::Script script) {
    return Text(hertz) + " Hz (" + design::Engineering(hertz, Kind::Frequency, 6, script) + ")";
}

void ReportFrequency(std::FILE* out, const design::Notation& rt, const design::Notation& ct,
                     const design::Spread& frequency, const Options& options) {
    if (options.json) {
        json object = Common("frequency", options);
        object.update(PartsJson(rt.value, ct.value));
        AddFrequency(object, frequency, options);
        PrintJson(out, object);
        return;
    }
    const design::Figure period = design::Period(frequency.nominal);
    // The strings behind these c_str() pointers are temporaries that live until the end of the
    // statement. A pointer stored beforehand and used here would dangle.
    std::fprintf(
        out, "%s, %s, constant %s%s\n", PartText(Kind::Resistance, rt.value, options).c_str(),
        PartText(Kind::Capacitance, ct.value, options).c_str(),
        std::string(design::ConstantText(options.constant)).c_str(), IcNote(options).c_str());
    std::fprintf(out, "f = %s\n", BothForms(frequency.nominal, options.script).c_str());
    if (HasSpread(options)) {
        // The deviations come from the ratio to the nominal value: 19 kHz against 20 kHz is 0.95,
        // less 1 and times 100 gives -5 %. The nominal frequency must not be zero.
        std::fprintf(out, "f min = %s (%s), f max = %s (%s)\n",
                     Eng(frequency.min, Kind::Frequency, options).c_str(),
                     Percent((frequency.min / frequency.nominal - 1) * 100).c_str(),
                     Eng(frequency.max, Kind::Frequency, options).c_str(),
                     Percent((frequency.max / frequency.nominal - 1) * 100).c_str());
    }
    std::fprintf(out, "period = %s", Eng(period, Kind::Time, options).c_str());
    if (HasSpread(options)) {
        // The ends are swapped, as the highest frequency has the shortest period: 16 to 25 kHz
        // becomes 40 to 62.5 µs.
        std::fprintf(out, ", from %s to %s",
                     Eng(design::Period(frequency.max), Kind::Time, options).c_str(),
                     Eng(design::Period(frequency.min), Kind::Time, options).c_str());
    }
    std::fprintf(out, "\n");
    if (options.pushPull) {
        const design::Figure output = design::Halved(frequency.nominal);
        std::fprintf(out, "each output (push-pull) = %s Hz (%s)\n", OutputText(output).c_str(),
                     Eng(output, Kind::Frequency, options).c_str());
        std::fprintf(out,
                     "each output's period = %s, on for at most %s (one oscillator period, less "
                     "the dead time)\n",
                     Eng(design::Period(output), Kind::Time, options).c_str(),
                     Eng(period, Kind::Time, options).c_str());
    }
}

// `part` names the component solved for and `given` is the value of the other one, so a resistance
// here means that `given` is a capacitance. Each choice made on `rt` below keeps the two apart.
void ReportPart(std::FILE* out, Kind part, const design::Decimal& given,
                const design::PartSolution& solution, design::Series series,
                const design::Decimal& target, const Options& options) {
    const bool rt = part == Kind::Resistance;
    const std::string seriesName(design::SeriesName(series));
    if (options.json) {
        json exact = Common("exact", options);
        exact["part"] = rt ? "rt" : "ct";
        const design::Figure value = design::Figure::Of(solution.exact);
        // The solved and the given value change places with `part`, so rt_ohm and ct_farad always
        // carry their own quantity.
        SetFigure(exact, "rt_ohm", rt ? value : design::Figure::Of(given));
        SetFigure(exact, "ct_farad", rt ? design::Figure::Of(given) : value);
        exact["frequency_hz"] = target.ToDouble();
        exact["series"] = seriesName;
        exact["preferred"] = solution.exactIsPreferred;
        PrintJson(out, exact);
        for (const auto& [result, candidate] :
             {std::pair{"below", solution.below}, std::pair{"above", solution.above}}) {
            // When the exact value is itself in the series there is nothing on either side to
            // compare. The candidate held in `below` then stands for it, is labelled "preferred",
            // and the break leaves `above` out.
            json object = Common(solution.exactIsPreferred ? "preferred" : result, options);
            object["part"] = rt ? "rt" : "ct";
            object["series"] = seriesName;
            AddCandidate(object, candidate, options);
            PrintJson(out, object);
            if (solution.exactIsPreferred) {
                break;
            }
        }
        return;
    }
    std::fprintf(out, "%s for f = %s%s with %s, constant %s%s:\n", rt ? "RT" : "CT",
                 Eng(target, Kind::Frequency, options).c_str(), OutputNote(target, options).c_str(),
                 PartText(rt ? Kind::Capacitance : Kind::Resistance, given, options).c_str(),
                 std::string(design::ConstantText(options.constant)).c_str(),
                 IcNote(options).c_str());
    const std::string shown = design::Engineering(solution.exact, part, 6, options.script);
    if (solution.exactIsPreferred) {
        // In all three kinds of row the value starts after 14 characters: here 2, 11 and 1, and
        // for the neighbours 2, 4, 1, 6 and 1. A change to one width has to be matched in the
        // others.
        std::fprintf(out, "  %s %s %s\n", Pad("exact, " + seriesName, 11).c_str(),
                     Pad(shown, 12).c_str(), CandidateText(solution.below, options).c_str());
        return;
    }
    // Fifteen digits too, when they say more.
    const std::string precise = design::Engineering(solution.exact, part, 15, options.script);
    std::fprintf(out, "  exact       %s\n",
                 (precise == shown ? shown : Pad(shown, 12) + " (" + precise + ")").c_str());
    // The text form of the same two neighbours as in the JSON branch, reached only when the exact
    // value is not in the series.
    for (const auto& [where, candidate] :
         {std::pair{"below", solution.below}, std::pair{"above", solution.above}}) {
        std::fprintf(out, "  %s %s %s %s\n", Pad(seriesName, 4).c_str(), Pad(where, 6).c_str(),
                     Pad(Eng(rt ? candidate.rt : candidate.ct, part, options), 12).c_str(),
                     CandidateText(candidate, options).c_str());
    }
}

// The pairs are printed as they come: the caller must pass them sorted with the best first, as the
// heading and the ranks say so and nothing is sorted here. An empty list gives no JSON at all, and
// only the heading as text.
void ReportPairs(std::FILE* out, const std::vector<design::Candidate>& pairs,
                 const design::PairSearch& search, bool defaultBounds,
                 const design::Decimal& target, const Options& options) {
    const std::string rtSeries(design::SeriesName(search.rtSeries));
    const std::string ctSeries(design::SeriesName(search.ctSeries));
    if (options.json) {
        int rank = 0;
        for (const design::Candidate& pair : pairs) {
            json object = Common("pair", options);
            // Raised before it is stored, so ranks start at 1.
            object["rank"] = ++rank;
            object["rt_series"] = rtSeries;
            object["ct_series"] = ctSeries;
            AddCandidate(object, pair, options);
            // Created as an array so that a pair without alternatives shows [] and not null.
            json alternatives = json::array();
            for (const design::Parts& parts : pair.alternatives) {
                alternatives.push_back(PartsJson(parts.rt, parts.ct));
            }
            object["alternatives"] = alternatives;
            PrintJson(out, object);
        }
        return;
    }
    const auto bounds = [&](const design::Range& range, Kind kind) {
        return " from " + Eng(range.low, kind, options) + " to " + Eng(range.high, kind, options);
    };
    // With the default bounds a single phrase after CT's series covers both parts; otherwise each
    // series is followed by its own limits.
    std::fprintf(out, "Pairs for f = %s%s, RT in %s%s and CT in %s%s, constant %s%s, best first:\n",
                 Eng(target, Kind::Frequency, options).c_str(), OutputNote(target, options).c_str(),
                 rtSeries.c_str(), defaultBounds ? "" : bounds(search.rt, Kind::Resistance).c_str(),
                 ctSeries.c_str(),
                 defaultBounds ? ", inside the recommended ranges"
                               : bounds(search.ct, Kind::Capacitance).c_str(),
                 std::string(design::ConstantText(options.constant)).c_str(),
                 IcNote(options).c_str());
    for (const design::Candidate& pair : pairs) {
        std::string also;
        for (const design::Parts& parts : pair.alternatives) {
            // The first alternative brings the label and later ones only a comma, so a pair
            // without any adds nothing to its line.
            also += (also.empty() ? "  also RT/CT " : ", ") +
                    design::Compact(parts.rt, options.script) + "/" +
                    design::Compact(parts.ct, options.script);
        }
        std::fprintf(out, "  RT %s CT %s %s%s\n",
                     Pad(Eng(pair.rt, Kind::Resistance, options), 10).c_str(),
                     Pad(Eng(pair.ct, Kind::Capacitance, options), 10).c_str(),
                     CandidateText(pair, options).c_str(), also.c_str());
    }
}

}  // namespace cli
