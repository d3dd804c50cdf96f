#include "design/questions/field.h"

namespace design {
namespace {

struct Id {
    Field field;
    std::string_view id;
};

constexpr std::array<Id, kFields.size()> kIds = {{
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

}  // namespace

std::string_view FieldId(Field field) {
    for (const Id& id : kIds) {
        if (id.field == field) {
            return id.id;
        }
    }
    return {};
}

std::optional<Field> FieldOf(std::string_view id) {
    for (const Id& entry : kIds) {
        if (entry.id == id) {
            return entry.field;
        }
    }
    return std::nullopt;
}

}  // namespace design
