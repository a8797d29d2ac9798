/*
 * Starts the game through the shell and gathers what it leaves behind. Each object owns one
 * temporary folder: the private constructor makes it, `run` works inside it and the destructor
 * deletes it. The status and both output streams are kept in memory, while the log, trace and
 * dumps are read from disk on each call, so they last only as long as the object.
 */
#include "e2e/support/game_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace e2e {

std::string gameExecutable() {
    return LS_GAME_EXECUTABLE;
}

// Nothing can be escaped inside single quotes, so a quote in the word closes them, adds an escaped
// quote and opens them again: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

int GameRun::shell(const std::string& command) {
    const int raw = std::system(command.c_str());
    // `system` returns a wait status, not the exit code; -1 stands for a command that did not exit
    // normally.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

GameRun::GameRun() {
    // `mkdtemp` writes the folder's name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/little-shapes-e2e-XXXXXX";
    folder_ = mkdtemp(pattern);
}

GameRun::GameRun(const std::string& script, const std::vector<std::string>& arguments) : GameRun() {
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game starts.
    std::ofstream(path("script.txt")) << script;
    std::vector<std::string> all{"--headless",
                                 "--data-dir",
                                 path("data"),
                                 "--assets",
                                 std::string(LS_SOURCE_DIR) + "/assets",
                                 "--log",
                                 path("log.txt"),
                                 "--trace",
                                 path("trace.txt"),
                                 "--script",
                                 path("script.txt")};
    all.insert(all.end(), arguments.begin(), arguments.end());
    run(all);
}

GameRun GameRun::withArguments(const std::vector<std::string>& arguments) {
    GameRun r;
    r.run(arguments);
    return r;
}

GameRun::GameRun(GameRun&& other) noexcept
    : folder_(std::move(other.folder_)), status_(other.status_), stdout_(std::move(other.stdout_)),
      stderr_(std::move(other.stderr_)) {
    // A moved-from string may keep its text; cleared, it stops the other's destructor from
    // deleting the folder.
    other.folder_.clear();
}

GameRun::~GameRun() {
    if (!folder_.empty()) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
}

void GameRun::run(const std::vector<std::string>& arguments) {
    std::string command = "cd " + shellQuoted(folder_) + " && " + shellQuoted(gameExecutable());
    for (const auto& a : arguments) {
        command += " " + shellQuoted(a);
    }
    command += " > stdout.txt 2> stderr.txt";
    status_ = shell(command);
    stdout_ = file("stdout.txt").value_or("");
    stderr_ = file("stderr.txt").value_or("");
}

std::optional<std::string> GameRun::file(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::optional<nlohmann::json> GameRun::json(const std::string& name) const {
    const auto text = file(name);
    if (!text) {
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, reported below as nothing, like
    // a missing file.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

std::vector<std::string> GameRun::lines(const std::string& name) const {
    std::vector<std::string> out;
    std::istringstream in(file(name).value_or(""));
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

int countLines(const std::vector<std::string>& lines, const std::string& text) {
    // Counts lines, not occurrences: a line holding the text twice counts once.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

bool anyLine(const std::vector<std::string>& lines, const std::string& text) {
    return countLines(lines, text) > 0;
}

} // namespace e2e
