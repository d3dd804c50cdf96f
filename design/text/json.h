// JSON as the engine's answers are written for scripts (tl494-calc --json)
// and for the page: objects with their members in order, arrays, strings,
// numbers, true, false and null. Small and exact, so that the page's module
// carries no general JSON library: a double is written in the shortest form
// that reads back as the same double (worked out on exact decimals, the same
// on every platform), laid out as the common JSON libraries lay it out
// ("55000.0", "4.636363636363636e-05").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace design {

class Json {
public:
    Json() = default;  // null
    Json(std::nullptr_t) {}
    Json(bool value) : kind_(Kind::Bool), boolean_(value) {}
    Json(double value) : kind_(Kind::Number), number_(value) {}
    Json(int value) : kind_(Kind::Integer), integer_(value) {}
    Json(std::size_t value) : kind_(Kind::Integer), integer_(static_cast<long long>(value)) {}
    Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    // A UTF-16 text: written as UTF-8, a lone surrogate as its escape
    // ("\ud800"), which JSON readers give back as it was.
    Json(std::u16string_view value);

    static Json Object() { return Json(Kind::Object); }
    static Json Array() { return Json(Kind::Array); }

    // A member of an object (replacing one of that name), or an item of an
    // array.
    Json& Set(std::string_view name, Json value);
    Json& Push(Json value);
    bool Has(std::string_view name) const;

    // The JSON text, on one line.
    std::string Dump() const;

private:
    enum class Kind { Null, Bool, Number, Integer, String, Text16, Object, Array };
    explicit Json(Kind kind) : kind_(kind) {}
    void DumpTo(std::string& out) const;

    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    double number_ = 0;
    long long integer_ = 0;
    std::string text_;
    std::u16string text16_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
};

}  // namespace design
