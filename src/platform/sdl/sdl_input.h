#pragma once

#include "platform/core/types.h"

#include <SDL.h>

namespace platform {

class InputQueue;

// What an SDL event means to the app beyond input.
enum class AppEvent {
    None,
    Quit,
    WillEnterBackground,
    EnteredBackground,
    EnteredForeground,
    LowMemory,
    Resized,
    // The window's picture was lost (uncovered, restored) and has to be drawn again.
    Exposed
};

// Turns SDL's events into the engine's one pointer stream, the back key and text edits. Mouse
// and touch are one pointer: the first finger down is followed until it lifts, other fingers
// are ignored, and the mouse events SDL makes up from touches are skipped, so a tap counts once.
class SdlInput {
public:
    // Window points to engine pixels: the output size over the window size, and the output
    // height, since the engine counts y upward from the bottom.
    void setScreen(Vec2 pixelsPerPoint, Vec2 outputPixels);

    AppEvent translate(const SDL_Event& event, InputQueue& queue);

private:
    Vec2 fromWindow(int x, int y) const;
    Vec2 fromTouch(float x, float y) const;
    void key(const SDL_KeyboardEvent& key, InputQueue& queue) const;

    Vec2 scale_{1, 1};
    Vec2 output_{0, 0};
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool mouseDown_ = false;
};

} // namespace platform
