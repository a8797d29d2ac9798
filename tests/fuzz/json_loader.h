#pragma once

#include "platform/assets/assets.h"
#include "platform/core/log.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace fuzz {

// Loaders meet the content as parsed JSON; whatever shape it has, they must return without
// throwing or crashing. Sound paths lead into an empty folder, so no clip is ever read.
inline nlohmann::json parsedOrNull(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::Log::setStderrEcho(false);
        platform::Assets::instance().setRoot("/nonexistent/fuzzing-assets");
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    return nlohmann::json::parse(text, nullptr, false);
}

} // namespace fuzz

// One fuzz target per loader: `LOADER(json)` is called on every input that parses as JSON.
#define LS_JSON_LOADER_FUZZER(LOADER)                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {            \
        const nlohmann::json json = fuzz::parsedOrNull(data, size);                                \
        if (!json.is_discarded()) {                                                                \
            LOADER(json);                                                                          \
        }                                                                                          \
        return 0;                                                                                  \
    }
