#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// One run of the game's executable on a script, in a fresh folder that holds its data folder,
// its output files and whatever the script writes (dump and screenshot names are relative to
// it). The folder is removed with the run.
class GameRun {
public:
    // Headless at 1280x800 and 160 dpi unless the arguments say otherwise; the log goes to
    // "log.txt" and the trace to "trace.txt" in the run's folder.
    explicit GameRun(const std::string& script, const std::vector<std::string>& arguments = {});
    // Runs the executable with exactly these arguments (no script, no headless), in a folder.
    static GameRun withArguments(const std::vector<std::string>& arguments);
    // Only the folder, for runs started by hand with `shell`.
    static GameRun emptyFolder() { return GameRun(); }
    ~GameRun();
    GameRun(GameRun&&) noexcept;
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    int status() const { return status_; }
    const std::string& standardOutput() const { return stdout_; }
    const std::string& standardError() const { return stderr_; }
    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    // A file the run wrote, or nothing.
    std::optional<std::string> file(const std::string& name) const;
    std::optional<nlohmann::json> json(const std::string& name) const;
    std::vector<std::string> logLines() const { return lines("log.txt"); }
    std::vector<std::string> traceLines() const { return lines("trace.txt"); }

    // Runs the command line in the run's folder; the exit status of the command.
    static int shell(const std::string& command);

private:
    GameRun();
    void run(const std::vector<std::string>& arguments);
    std::vector<std::string> lines(const std::string& name) const;

    std::string folder_;
    int status_ = -1;
    std::string stdout_;
    std::string stderr_;
};

// The executable under test.
std::string gameExecutable();
// Quotes a word for the shell.
std::string shellQuoted(const std::string& word);

// How many of a run's lines (log or trace) hold `text`, and whether any does.
int countLines(const std::vector<std::string>& lines, const std::string& text);
bool anyLine(const std::vector<std::string>& lines, const std::string& text);

} // namespace e2e
