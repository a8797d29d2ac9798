#pragma once

#include "platform/core/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Where a script command points: a screen point, or a node path resolved when it runs.
struct ScriptTarget {
    std::optional<Vec2> point;
    std::string path;

    bool given() const { return point || !path.empty(); }
    std::string describe() const;
};

struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        Hold,
        Press,
        Move,
        Release,
        Drag,
        KeyBack,
        KeyEnter,
        Type,
        FingerDown,
        FingerMove,
        FingerUp,
        Screenshot,
        Dump
    };

    Kind kind;
    int line = 0;
    ScriptTarget target;
    ScriptTarget to; // the end of a drag
    double seconds = 0;
    int frames = 0;
    std::string file;
    std::string text; // what `type` types
    int finger = 0;   // which finger, 1 to 10
};

struct ScriptError {
    int line;
    std::string message;
};

// Reads a script: one command per line, '#' starts a comment, a word with spaces is written in
// double quotes.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(std::string_view text);

} // namespace platform
