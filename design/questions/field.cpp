/*
 * Translates between a Field and its text id through one table, kIds. FieldId uses the enum's
 * number as the index, so the table must follow the order of Field, which a compile-time check
 * enforces. FieldOf goes the other way by scanning the ids.
 */
#include "design/questions/field.h"

#include <array>

namespace design {
namespace {

struct Id {
    Field field;
    std::string_view id;
};

constexpr std::array<Id, kFieldCount> kIds = {{
    {Field::Frequency, "frequency"},
    {Field::Rt, "rt"},
    {Field::Ct, "ct"},
    {Field::Series, "series"},
    {Field::RtSeries, "rtSeries"},
    {Field::CtSeries, "ctSeries"},
    {Field::Count, "count"},
    {Field::RtMin, "rtMin"},
    {Field::RtMax, "rtMax"},
    {Field::CtMin, "ctMin"},
    {Field::CtMax, "ctMax"},
    {Field::Constant, "constant"},
    {Field::RtTolerance, "rtTolerance"},
    {Field::CtTolerance, "ctTolerance"},
    {Field::IcSpread, "icSpread"},
    {Field::Dtc, "dtc"},
    {Field::R1, "r1"},
    {Field::R2, "r2"},
    {Field::Duty, "duty"},
    {Field::DeadTime, "deadTime"},
    {Field::DividerTolerance, "dividerTolerance"},
    {Field::SoftStart, "softStart"},
    {Field::Css, "css"},
    {Field::CssSeries, "cssSeries"},
}};

// Each field's id at its own number.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < kIds.size(); ++i) {
        // An entry left out of the table is zero-initialised, so its field reads as 0 and fails
        // here at any index but 0.
        if (static_cast<std::size_t>(kIds[i].field) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InOrder(), "kIds lists every field once, in the order of Field");

}  // namespace

std::string_view FieldId(Field field) { return kIds[static_cast<std::size_t>(field)].id; }

// The match is exact and case-sensitive: "rt" gives Field::Rt, "RT" gives none.
std::optional<Field> FieldOf(std::string_view id) {
    for (const Id& entry : kIds) {
        if (entry.id == id) {
            return entry.field;
        }
    }
    return std::nullopt;
}

}  // namespace design
