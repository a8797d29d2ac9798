/*
 * Feeds raw bytes to the parents' settings reader and aborts if an accepted result holds a level
 * or play time limit outside the allowed values, or does not survive being written and read again.
 */
#include "parents/ParentsSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Whatever Parents.json holds, what is read stays in range, and writes and reads back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string faults;
    const auto read =
        parents_json::fromJson(std::string(reinterpret_cast<const char*>(data), size), faults);
    if (!read) {
        return 0;
    }
    for (int level : {read->musicLevel, read->voiceLevel, read->effectsLevel}) {
        if (level < 0 || level > ParentsSettings::kFullLevel) {
            std::abort();
        }
    }
    if (!ParentsSettings::isLimit(read->playTimeLimit)) {
        std::abort();
    }
    const std::string written = parents_json::toJson(*read);
    std::string again;
    const auto reread = parents_json::fromJson(written, again);
    // The second read must also report no faults, so the writer may only produce text the reader
    // fully accepts.
    if (!reread || !again.empty() || parents_json::toJson(*reread) != written) {
        std::abort();
    }
    return 0;
}
