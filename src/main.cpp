#include "platform/script/launcher.h"

#if LS_HAVE_GAME_SCENES
#include "scenes/GameScenes.h"
#else
#include "platform/script/demo_scene.h"
#endif

// SDL renames main where the platform starts the program itself (Android, iOS).
#include <SDL_main.h>

#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return platform::runLittleShapes(
        arguments,
        [](platform::SceneManager& scenes) {
#if LS_HAVE_GAME_SCENES
            game_scenes::registerAll(scenes);
#else
            platform::registerDemoScene(scenes);
#endif
        },
        LS_VERSION);
}
