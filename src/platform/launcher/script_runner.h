#pragma once

#include "platform/launcher/script.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;
class SoftwareCanvas;

// Plays a script against the running engine, stepping its frames: input goes into the backend's
// input queue as the machine's own would. The script ends early when the game quits.
class ScriptRunner {
public:
    ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands, std::string scriptName);
    ~ScriptRunner();

    // Runs to the end; false when a command failed (`error` says where and why).
    bool run();
    const std::string& error() const { return error_; }

private:
    bool execute(const ScriptCommand& command);
    bool resolve(const ScriptCommand& command, const ScriptTarget& target, Vec2& point);
    bool fail(const ScriptCommand& command, const std::string& message);
    void step(int frames);
    void waitSeconds(double seconds);
    void pointer(int action, Vec2 at);
    // A touch finger, as the device reports it: apart from the mouse, several at once.
    bool finger(const ScriptCommand& command, Vec2 at);
    bool screenshot(const ScriptCommand& command);
    bool dump(const ScriptCommand& command);

    Engine& engine_;
    std::vector<ScriptCommand> commands_;
    std::string name_;
    std::string error_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    // The fingers that are down, where they last were.
    std::map<int, Vec2> fingers_;
};

} // namespace platform
