/*
 * Turns the text of a script into a list of commands ready to be played. parseScript goes line by
 * line: splitLine cuts the line into words, the grammar table says which kinds of word the command
 * takes, and readWord checks each word and stores it in the command. The first problem ends the
 * parse with its line number, so the caller gets the complete list or none of it. Node paths are
 * kept as text, because their nodes may appear only while the script plays.
 */
#include "platform/launcher/script.h"

#include "platform/core/float_chars.h"

#include <charconv>
#include <cmath>
#include <map>

namespace platform {
namespace {

using Kind = ScriptCommand::Kind;

// When error is set, words holds just what came before the fault, so error has to be tested first.
struct Words {
    std::vector<std::string> words;
    std::string error;
};

Words splitLine(std::string_view line) {
    Words out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Outside quotes a '#' ends the line even in the middle of a word: "tap 10,20#start" gives
        // "tap" and "10,20".
        if (c == '#') {
            break;
        }
        // '\r' counts as a blank, so files with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Quotes work only at the start of a word, and there is no escape for a quote inside. The
        // pair "" gives an empty word, and text right after the closing quote starts a new one.
        if (c == '"') {
            const auto close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                out.error = "unclosed quote";
                return out;
            }
            out.words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        // The character at i is no blank, '#' or quote here, so end moves by at least one and the
        // outer loop cannot stall.
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
               line[end] != '#') {
            ++end;
        }
        out.words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// Accepts a finite number that fills the whole word. Sign and range are left to the callers.
std::optional<double> number(const std::string& text) {
    double value = 0;
    const auto [end, error] = floatFromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Cannot fail: whatever is not two numbers around the first comma becomes a path. "10,20" is a
// point, while "10,2o" is looked up as a node and reported only when the command runs.
ScriptTarget target(const std::string& word) {
    const auto comma = word.find(',');
    if (comma != std::string::npos) {
        const auto x = number(word.substr(0, comma));
        const auto y = number(word.substr(comma + 1));
        if (x && y) {
            return {Vec2{static_cast<float>(*x), static_cast<float>(*y)}, {}};
        }
    }
    return {std::nullopt, word};
}

// The letters stand in the order of the words, so a word's position picks its letter.
struct Grammar {
    Kind kind;
    // Words after the command: t target, s seconds, n frames, f file, k the key name, x text,
    // i a finger's number, a what the finger does.
    std::string required;
    std::string optional;
};

// "key" and "finger" start with a provisional kind, which readWord may change once it sees the
// word that decides. The target of "finger" is optional here only because of "up"; lacksItsPlace
// demands it for the other two.
const std::map<std::string, Grammar>& grammar() {
    static const std::map<std::string, Grammar> table{
        {"wait", {Kind::Wait, "s", ""}},
        {"frames", {Kind::Frames, "n", ""}},
        {"tap", {Kind::Tap, "t", ""}},
        {"hold", {Kind::Hold, "ts", ""}},
        {"press", {Kind::Press, "t", ""}},
        {"move", {Kind::Move, "t", ""}},
        {"release", {Kind::Release, "t", ""}},
        {"drag", {Kind::Drag, "tt", "s"}},
        {"key", {Kind::KeyBack, "k", ""}},
        {"screenshot", {Kind::Screenshot, "f", ""}},
        {"dump", {Kind::Dump, "f", ""}},
        {"type", {Kind::Type, "x", ""}},
        {"finger", {Kind::FingerDown, "ia", "t"}},
    };
    return table;
}

const char* describeWord(char w) {
    switch (w) {
    case 't':
        return "a target (X,Y or a node path)";
    case 's':
        return "seconds";
    case 'n':
        return "a number of frames";
    case 'f':
        return "a file name";
    case 'x':
        return "a text";
    case 'i':
        return "a finger's number";
    case 'a':
        return "'down', 'move' or 'up'";
    default:
        return "the key 'back' or 'enter'";
    }
}

// As many fingers as a touch screen follows at once, and a child has.
constexpr int kMostFingers = 10;

// A day of game time: longer waits are typing mistakes, and would not fit the frame counter.
constexpr double kLongestWait = 24 * 60 * 60;
// 86400 * 25 = 2,160,000 frames, which fits an int, so the cast in readWord cannot overflow.
constexpr double kMostFrames = kLongestWait * 25;

// Returns nothing when the word fits, otherwise the rest of a sentence that parseScript begins
// with the command's name. The caller keeps targets across the words of one line.
std::optional<std::string> readWord(char w, const std::string& word, ScriptCommand& c,
                                    int& targets) {
    switch (w) {
    // The first target of a line fills target and the second fills to; only "drag" takes two.
    case 't':
        (targets++ == 0 ? c.target : c.to) = target(word);
        return std::nullopt;
    case 's': {
        const auto s = number(word);
        if (!s || *s < 0 || *s > kLongestWait) {
            return "expects seconds (at most a day), not '" + word + "'";
        }
        c.seconds = *s;
        return std::nullopt;
    }
    case 'n': {
        const auto n = number(word);
        // Checked as a double before the cast: 2.5 fails the floor test, while 2.0 passes as 2.
        if (!n || *n < 0 || *n != std::floor(*n) || *n > kMostFrames) {
            return "expects a whole number of frames (at most a day's), not '" + word + "'";
        }
        c.frames = static_cast<int>(*n);
        return std::nullopt;
    }
    case 'f':
        c.file = word;
        return std::nullopt;
    case 'x':
        c.text = word;
        return std::nullopt;
    case 'i': {
        const auto n = number(word);
        if (!n || *n < 1 || *n > kMostFingers || *n != std::floor(*n)) {
            return "expects a finger's number from 1 to " + std::to_string(kMostFingers) +
                   ", not '" + word + "'";
        }
        c.finger = static_cast<int>(*n);
        return std::nullopt;
    }
    // "down" changes nothing, because the table has already set FingerDown.
    case 'a':
        if (word == "move") {
            c.kind = Kind::FingerMove;
        } else if (word == "up") {
            c.kind = Kind::FingerUp;
        } else if (word != "down") {
            return "does 'down', 'move' or 'up', not '" + word + "'";
        }
        return std::nullopt;
    default:
        if (word == "enter") {
            c.kind = Kind::KeyEnter;
        } else if (word != "back") {
            return "knows only the keys 'back' and 'enter', not '" + word + "'";
        }
        return std::nullopt;
    }
}

// A finger goes down or moves somewhere; it may lift where it is.
bool lacksItsPlace(const ScriptCommand& c) {
    return (c.kind == Kind::FingerDown || c.kind == Kind::FingerMove) && !c.target.given();
}

} // namespace

std::string ScriptTarget::describe() const {
    if (point) {
        char text[64];
        std::snprintf(text, sizeof text, "%g,%g", point->x, point->y);
        return text;
    }
    return path;
}

std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    std::size_t start = 0;
    // With <=, text that is empty or ends in a line feed still gives one last empty line, which
    // adds no command.
    while (start <= text.size()) {
        const std::size_t feed = text.find('\n', start);
        const std::string_view line = text.substr(
            start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
        ++lineNumber;
        const Words words = splitLine(line);
        if (!words.error.empty()) {
            return ScriptError{lineNumber, words.error};
        }
        if (!words.words.empty()) {
            const std::string& name = words.words[0];
            const auto it = grammar().find(name);
            if (it == grammar().end()) {
                return ScriptError{lineNumber, "unknown command '" + name + "'"};
            }
            const Grammar& g = it->second;
            const std::size_t given = words.words.size() - 1;
            // given is also the index of the first missing word: "hold 10,20" has one of "ts", so
            // the message asks for seconds.
            if (given < g.required.size()) {
                return ScriptError{lineNumber,
                                   "'" + name + "' needs " + describeWord(g.required[given])};
            }
            if (given > g.required.size() + g.optional.size()) {
                return ScriptError{lineNumber, "'" + name + "' has too many arguments"};
            }
            // The values go by position and must follow the order of the fields in ScriptCommand.
            ScriptCommand command{g.kind, lineNumber, {}, {}, 0, 0, {}, {}, 0};
            // Set before the words are read, so that a time given on the line replaces it.
            if (g.kind == Kind::Drag) {
                command.seconds = 0.5;
            }
            const std::string pattern = g.required + g.optional;
            int targets = 0;
            for (std::size_t k = 0; k < given; ++k) {
                if (auto problem = readWord(pattern[k], words.words[k + 1], command, targets)) {
                    return ScriptError{lineNumber, "'" + name + "' " + *problem};
                }
            }
            // Can be judged only after all words are read, as the kind and the target come from
            // different ones. An empty quoted target counts as missing.
            if (lacksItsPlace(command)) {
                return ScriptError{lineNumber, "'finger " + words.words[1] + " " + words.words[2] +
                                                   "' needs " + describeWord('t')};
            }
            commands.push_back(std::move(command));
        }
        if (feed == std::string_view::npos) {
            break;
        }
        start = feed + 1;
    }
    return commands;
}

} // namespace platform
