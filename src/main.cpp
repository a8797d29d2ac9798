#include "platform/launcher/launcher.h"
#include "scenes/GameScenes.h"

// SDL renames main where the platform starts the program itself (Android, iOS).
#include <SDL_main.h>

#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return platform::runLittleShapes(arguments, game_scenes::registerAll, LS_VERSION);
}
