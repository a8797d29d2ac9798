/*
 * Turns the argument list into an Options value, or into a message about the first thing wrong
 * with it. Plain switches are handled in the loop, while options with a value go through one table
 * that pairs a setter, which checks and stores the text, with the phrase used in error messages.
 * No file or folder is looked at here, so whether a path can be used is left to the caller.
 */
#include "platform/launcher/options.h"

#include "platform/core/float_chars.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace platform {
namespace {

// The whole text must be the number: "160dpi" is refused because reading stops at the "d". Zero is
// refused too, which leaves 0 free to mean "no dpi given" in the launcher.
std::optional<float> positiveNumber(const std::string& text) {
    float value = 0;
    const auto [end, error] = floatFromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<Vec2> screenSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    // The zeros matter. On an empty part or an overflow from_chars leaves the value alone, yet its
    // end pointer can still match: "1280x" and "99999999999x800" both pass the pointer tests and
    // are caught by the tests for 0.
    int w = 0;
    int h = 0;
    const char* begin = text.data();
    const char* mid = begin + x;
    const char* end = begin + text.size();
    if (std::from_chars(begin, mid, w).ptr != mid || std::from_chars(mid + 1, end, h).ptr != end ||
        w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        return std::nullopt;
    }
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

// from_chars takes no sign for an unsigned type, so "-1" is refused, as is a number too large for
// 64 bits.
std::optional<std::uint64_t> unsignedNumber(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

using ValueSetter = std::function<bool(Options&, const std::string&)>;

// A setter returns false to refuse its value. Those for files, folders and the language refuse
// only empty text, since an empty string in Options means "not given".
const std::map<std::string, std::pair<ValueSetter, const char*>>& valueOptions() {
    static const std::map<std::string, std::pair<ValueSetter, const char*>> table{
        {"--size",
         {[](Options& o, const std::string& v) {
              // The assignment yields the optional itself, so the cast tells whether the text
              // could be read.
              return static_cast<bool>(o.size = screenSize(v));
          },
          "a size WxH such as 1280x800"}},
        {"--dpi",
         {[](Options& o, const std::string& v) {
              return static_cast<bool>(o.dpi = positiveNumber(v));
          },
          "a positive number"}},
        {"--renderer",
         {[](Options& o, const std::string& v) {
              const auto renderer = windowRendererNamed(v);
              // An unknown name leaves the renderer as it was; the return value below reports the
              // failure.
              o.renderer = renderer.value_or(o.renderer);
              return renderer.has_value();
          },
          "auto, accelerated or canvas"}},
        {"--seed",
         {[](Options& o, const std::string& v) {
              return static_cast<bool>(o.seed = unsignedNumber(v));
          },
          "a whole number"}},
        {"--data-dir",
         {[](Options& o, const std::string& v) { return !(o.dataDir = v).empty(); }, "a folder"}},
        {"--assets",
         {[](Options& o, const std::string& v) { return !(o.assetsDir = v).empty(); }, "a folder"}},
        {"--system-language",
         {[](Options& o, const std::string& v) { return !(o.systemLanguage = v).empty(); },
          "a language code such as en or zh-Hans"}},
        {"--script",
         {[](Options& o, const std::string& v) { return !(o.script = v).empty(); }, "a file"}},
        {"--log",
         {[](Options& o, const std::string& v) { return !(o.log = v).empty(); }, "a file"}},
        {"--trace",
         {[](Options& o, const std::string& v) { return !(o.trace = v).empty(); }, "a file"}},
    };
    return table;
}

} // namespace

// A repeated option overwrites its earlier value, so the last one counts.
std::variant<Options, OptionsError> parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--windowed") {
            options.windowed = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (auto it = valueOptions().find(argument); it != valueOptions().end()) {
            const auto& [set, expected] = it->second;
            if (i + 1 >= arguments.size()) {
                return OptionsError{argument + " needs a value: " + expected};
            }
            // The next argument is taken as the value whatever it looks like: "--log --trace" asks
            // for a log file named "--trace". Advancing i keeps it from being read as an option as
            // well.
            const std::string& value = arguments[++i];
            if (!set(options, value)) {
                return OptionsError{argument + " expects " + expected + ", not '" + value + "'"};
            }
        } else {
            return OptionsError{"unknown option '" + argument + "'"};
        }
    }
    return options;
}

std::string usage() {
    return "usage: little-shapes [--headless] [--windowed] [--size WxH] [--dpi N] [--data-dir "
           "DIR]\n"
           "                     [--assets DIR] [--renderer auto|accelerated|canvas]\n"
           "                     [--system-language CODE] [--seed N] [--script FILE]\n"
           "                     [--log FILE] [--trace FILE] [--version] [--help]\n";
}

} // namespace platform
