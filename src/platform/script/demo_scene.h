#pragma once

namespace platform {

class SceneManager;

// A small scene that shows the engine at work when the game's own scenes are not built in: a
// carousel of shapes to page through, a burst of particles for a tapped shape, and a piece to
// drag about. Registered as the start scene (build index 0).
void registerDemoScene(SceneManager& scenes);

} // namespace platform
