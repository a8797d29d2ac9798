#pragma once

#include "platform/core/types.h"
#include "platform/sdl/renderer_choice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The executable's command line.
struct Options {
    bool headless = false;
    bool windowed = false;
    // Screen size for --headless, window size otherwise.
    std::optional<Vec2> size;
    std::optional<float> dpi;
    // What draws a window: chosen by the machine unless asked.
    WindowRenderer renderer = WindowRenderer::Automatic;
    std::string dataDir;
    std::string assetsDir;
    std::string systemLanguage;
    std::optional<std::uint64_t> seed;
    std::string script;
    std::string log;
    std::string trace;
    bool version = false;
    bool help = false;
};

// What is wrong with a command line, naming the option.
struct OptionsError {
    std::string message;
};

std::variant<Options, OptionsError> parseOptions(const std::vector<std::string>& arguments);
std::string usage();

} // namespace platform
