/*
 * Reads typed fields out of one JSON record, giving the caller's fallback, or an empty list, where
 * a field cannot be used. Each reader hands field a key, a predicate and a phrase for the warning,
 * then converts only if a pointer comes back. The number readers also pass the value through
 * inRange. Because the predicates run first, the later get calls meet no type they would throw on.
 */
#include "platform/assets/json_fields.h"

#include "platform/core/log.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {
namespace {

using nlohmann::json;

bool isBoolean(const json& value) {
    return value.is_boolean();
}

// A number written as 3.0 is parsed as floating point, so it is refused although its value is
// whole.
bool isInteger(const json& value) {
    if (!value.is_number_integer()) {
        return false;
    }
    // Unsigned values past the signed range would wrap.
    if (value.is_number_unsigned()) {
        // 3000000000 is above 2147483647 and is refused here; 18446744073709551615 read as long
        // long would become -1 and pass the signed check below.
        return value.get<unsigned long long>() <=
               static_cast<unsigned long long>(std::numeric_limits<int>::max());
    }
    const auto n = value.get<long long>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

bool isNumber(const json& value) {
    return value.is_number();
}

bool isString(const json& value) {
    return value.is_string();
}

// An empty array passes, while a single bad element refuses the whole list.
bool isIntegerList(const json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), isInteger);
}

bool isStringList(const json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), isString);
}

} // namespace

// Only a reference to the record is kept, so the record must outlive this object.
JsonFields::JsonFields(const json& record, std::string where)
    : record_(record), where_(std::move(where)) {}

const json* JsonFields::field(const char* key, bool (*isKind)(const json&),
                              const char* kind) const {
    if (!record_.is_object()) {
        return nullptr;
    }
    const auto it = record_.find(key);
    if (it == record_.end()) {
        return nullptr;
    }
    if (!isKind(*it)) {
        Log::warning(where_ + ": \"" + key + "\" is not " + kind + "; the default is kept");
        return nullptr;
    }
    // Points into the record itself, so it is good only while the record stays unchanged.
    return &*it;
}

bool JsonFields::boolean(const char* key, bool fallback) const {
    const json* value = field(key, isBoolean, "a boolean");
    return value ? value->get<bool>() : fallback;
}

template <class T> bool JsonFields::inRange(const char* key, T value, T least, T most) const {
    // Written so that NaN fails too.
    if (value >= least && value <= most) {
        return true;
    }
    std::ostringstream warning;
    warning << where_ << ": \"" << key << "\" is " << value << ", outside " << least << " to "
            << most << "; the default is kept";
    Log::warning(warning.str());
    return false;
}

int JsonFields::integer(const char* key, int fallback, int least, int most) const {
    const json* value = field(key, isInteger, "a whole number");
    // The fallback is returned as given, without a range check, so it may lie outside least to
    // most.
    return value && inRange(key, value->get<int>(), least, most) ? value->get<int>() : fallback;
}

float JsonFields::number(const char* key, float fallback, float least, float most) const {
    const json* value = field(key, isNumber, "a number");
    // Checked as read, before it is narrowed: a double past the float range has no float.
    const double number = value ? value->get<double>() : 0;
    return value && inRange<double>(key, number, least, most) ? static_cast<float>(number)
                                                              : fallback;
}

std::string JsonFields::text(const char* key, const std::string& fallback) const {
    const json* value = field(key, isString, "a text");
    return value ? value->get<std::string>() : fallback;
}

// A missing field, a refused one and an empty array all give the same empty list; only the refused
// one logs.
std::vector<int> JsonFields::integers(const char* key) const {
    const json* value = field(key, isIntegerList, "a list of whole numbers");
    return value ? value->get<std::vector<int>>() : std::vector<int>{};
}

std::vector<std::string> JsonFields::texts(const char* key) const {
    const json* value = field(key, isStringList, "a list of texts");
    return value ? value->get<std::vector<std::string>>() : std::vector<std::string>{};
}

} // namespace platform
