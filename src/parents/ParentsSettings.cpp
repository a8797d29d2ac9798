/*
 * Turns the settings record into JSON text and back, and drops the play days too old to keep.
 * Reading starts from a record of defaults; a reader then checks one key at a time and overwrites
 * a field only when its value passes, so a bad key costs only its own field. Rejected keys are
 * gathered in a text the caller owns, while absent keys pass silently.
 */
#include "parents/ParentsSettings.h"

#include "parents/LocalDay.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

bool ParentsSettings::isLimit(int minutes) {
    return std::find(kLimits.begin(), kLimits.end(), minutes) != kLimits.end();
}

// Compares day numbers, so month ends need no special care. With today 2027-01-15, 2027-01-02 is
// 13 days back and stays, while 2027-01-01 is 14 back and goes. Days after today go too, and a
// malformed `today` empties the whole map.
void ParentsSettings::keepRecentDays(const std::string& today) {
    const auto last = local_day::number(today);
    std::erase_if(playSeconds, [&](const auto& entry) {
        const auto day = local_day::number(entry.first);
        return !last || !day || *day > *last || *last - *day >= kDaysKept;
    });
}

namespace parents_json {

namespace {

using nlohmann::json;

json counts(const std::array<int, ParentsSettings::kShapeTypes>& list) {
    return json(std::vector<int>(list.begin(), list.end()));
}

// Copies checked values from one JSON object into fields. It holds references only, so the object
// and the faults text must outlive it.
class Reader {
public:
    Reader(const json& object, std::string& faults) : object_(object), faults_(faults) {}

    void level(const char* key, int& field) {
        number(key, field, [](long long n) { return n >= 0 && n <= ParentsSettings::kFullLevel; });
    }
    void limit(const char* key, int& field) {
        number(key, field, [](long long n) {
            // The bounds come before the cast, so a number too large for int cannot wrap round to
            // an allowed limit. 30 passes; 15 is within the bounds but is not one of the choices.
            return n >= 0 && n <= 60 && ParentsSettings::isLimit(static_cast<int>(n));
        });
    }
    void flag(const char* key, bool& field) {
        take(
            key, [](const json& v) { return v.is_boolean(); },
            [&](const json& v) { field = v.get<bool>(); });
    }
    // Accepts any string, even one that names no day.
    void text(const char* key, std::string& field) {
        take(
            key, [](const json& v) { return v.is_string(); },
            [&](const json& v) { field = v.get<std::string>(); });
    }
    void counts(const char* key, std::array<int, ParentsSettings::kShapeTypes>& field) {
        take(
            key,
            [](const json& v) {
                // All or nothing: a single negative or oversized number, or a list of the wrong
                // length, rejects the whole array, so the copy can index it without further
                // checks.
                return v.is_array() && v.size() == ParentsSettings::kShapeTypes &&
                       std::all_of(v.begin(), v.end(), [](const json& n) {
                           return n.is_number_integer() && n.get<long long>() >= 0 &&
                                  n.get<long long>() <= std::numeric_limits<int>::max();
                       });
            },
            [&](const json& v) {
                for (std::size_t i = 0; i < field.size(); ++i) {
                    field[i] = v[i].get<int>();
                }
            });
    }
    void days(const char* key, std::map<std::string, double>& field) {
        take(
            key,
            [](const json& v) {
                // An empty object passes; one malformed day or negative time rejects all the days
                // together.
                return v.is_object() &&
                       std::all_of(v.items().begin(), v.items().end(), [](const auto& day) {
                           return local_day::number(day.key()) && day.value().is_number() &&
                                  day.value().template get<double>() >= 0;
                       });
            },
            [&](const json& v) {
                for (const auto& [day, seconds] : v.items()) {
                    field[day] = seconds.get<double>();
                }
            });
    }

private:
    template <class Valid> void number(const char* key, int& field, Valid valid) {
        take(
            key, [&](const json& v) { return v.is_number_integer() && valid(v.get<long long>()); },
            [&](const json& v) { field = v.get<int>(); });
    }
    // `apply` runs only on a value that `valid` accepted, which is why the conversions inside it
    // need no type check of their own.
    template <class Valid, class Apply> void take(const char* key, Valid valid, Apply apply) {
        const auto it = object_.find(key);
        if (it == object_.end()) {
            return;
        }
        if (valid(*it)) {
            apply(*it);
        } else {
            // Builds a list such as "narration, placed" for the caller's warning.
            faults_ += faults_.empty() ? "" : ", ";
            faults_ += key;
        }
    }

    const json& object_;
    std::string& faults_;
};

} // namespace

std::string toJson(const ParentsSettings& s) {
    // Starts as an object because a default json value is null: with no days played, null would be
    // written, and the next read would name the key as a fault.
    json days = json::object();
    for (const auto& [day, seconds] : s.playSeconds) {
        days[day] = seconds;
    }
    const json object = {{"musicLevel", s.musicLevel},
                         {"voiceLevel", s.voiceLevel},
                         {"effectsLevel", s.effectsLevel},
                         {"narration", s.narration},
                         {"leftHanded", s.leftHanded},
                         {"playTimeLimit", s.playTimeLimit},
                         {"placed", counts(s.placed)},
                         {"traced", counts(s.traced)},
                         {"playSeconds", days},
                         {"restLiftedOn", s.restLiftedOn}};
    return object.dump(2) + "\n";
}

std::optional<ParentsSettings> fromJson(const std::string& text, std::string& faults) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const json object = json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        return std::nullopt;
    }
    ParentsSettings s;
    Reader read(object, faults);
    read.level("musicLevel", s.musicLevel);
    read.level("voiceLevel", s.voiceLevel);
    read.level("effectsLevel", s.effectsLevel);
    read.flag("narration", s.narration);
    read.flag("leftHanded", s.leftHanded);
    read.limit("playTimeLimit", s.playTimeLimit);
    read.counts("placed", s.placed);
    read.counts("traced", s.traced);
    read.days("playSeconds", s.playSeconds);
    read.text("restLiftedOn", s.restLiftedOn);
    return s;
}

} // namespace parents_json
