#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneManager;

// Registers the scenes the program starts with: the start scene at build index 0 (the game's
// scenes library registers its start and main scenes here).
using SceneRegistration = std::function<void(SceneManager&)>;

// The whole program: reads the options, sets up logging, tracing, the random seed, the assets
// and data folders, opens the backend they ask for, starts scene 0 and runs it until the game
// quits, or plays the script and stops. Returns the exit status: 0 after a normal quit, 1 when
// the machine cannot run the game, 2 for bad options or a failed script line.
int runLittleShapes(const std::vector<std::string>& arguments, const SceneRegistration& scenes,
                    std::string_view version);

} // namespace platform
