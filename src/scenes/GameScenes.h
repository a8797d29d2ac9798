#pragma once

namespace platform {
class SceneManager;
}

// The game's two scenes: the start scene (build index 0) and the main scene (build index 1).
namespace game_scenes {

constexpr int kStartScene = 0;
constexpr int kMainScene = 1;

void registerAll(platform::SceneManager& scenes);

} // namespace game_scenes
