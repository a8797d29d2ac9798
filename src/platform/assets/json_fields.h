#pragma once

#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace platform {

// The fields of one record of a content file, each read with a type check. A field that is
// present with another type (null included) logs one warning naming the record and the field,
// and the caller's default stays; a missing field is the default without a word. A number
// outside its field's range counts as a field of the wrong type. A float's range never reaches
// past the finite floats, so a number like 1e308, which would become infinity, is refused too.
// Nothing is thrown, so a damaged file costs only its damaged fields.
class JsonFields {
public:
    // `where` names the record in warnings, such as "catalogue.json, record 3". A record that
    // is not a JSON object has no fields.
    JsonFields(const nlohmann::json& record, std::string where);

    bool boolean(const char* key, bool fallback) const;
    int integer(const char* key, int fallback, int least = std::numeric_limits<int>::min(),
                int most = std::numeric_limits<int>::max()) const;
    float number(const char* key, float fallback, float least = -std::numeric_limits<float>::max(),
                 float most = std::numeric_limits<float>::max()) const;
    std::string text(const char* key, const std::string& fallback = {}) const;
    std::vector<int> integers(const char* key) const;
    std::vector<std::string> texts(const char* key) const;

private:
    // The field when it is present and passes `isKind`; nullptr otherwise, with a warning when
    // it is present.
    const nlohmann::json* field(const char* key, bool (*isKind)(const nlohmann::json&),
                                const char* kind) const;
    // Whether `value` lies in [least, most], with a warning naming the field when not.
    template <class T> bool inRange(const char* key, T value, T least, T most) const;

    const nlohmann::json& record_;
    std::string where_;
};

} // namespace platform
