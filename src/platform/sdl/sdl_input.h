#pragma once

#include "platform/backend/pointer_input.h"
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

// Turns SDL's events into the raw pointers of the input queue (the mouse and each finger, which
// the queue makes one pointer of), the back key and text edits. The mouse events SDL makes up
// from touches are skipped, so a tap counts once. A window that loses focus, or an app going to
// the background, loses every pointer, so a lift that happens elsewhere cannot leave one held.
class SdlInput {
public:
    // Window points to engine pixels: the output size over the window size, and the output
    // height, since the engine counts y upward from the bottom.
    void setScreen(Vec2 pixelsPerPoint, Vec2 outputPixels);

    AppEvent translate(const SDL_Event& event, InputQueue& queue) const;

private:
    Vec2 fromWindow(int x, int y) const;
    Vec2 fromTouch(float x, float y) const;
    void finger(PointerAction action, const SDL_TouchFingerEvent& touch, InputQueue& queue) const;
    void key(const SDL_KeyboardEvent& key, InputQueue& queue) const;

    Vec2 scale_{1, 1};
    Vec2 output_{0, 0};
};

} // namespace platform
