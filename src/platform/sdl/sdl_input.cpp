/*
 * Turns one SDL event at a time into entries on the input queue, and returns an AppEvent for what
 * concerns the app beyond input. Mouse positions come in window points and touches as fractions of
 * the window; both leave as engine pixels counted from the bottom. The conversion uses the sizes
 * setScreen last stored, so these must be set before pointer events are translated and again after
 * a resize. Nothing else is kept between events, so the translator does not know which pointers
 * are down.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/backend/input_queue.h"

namespace platform {

void SdlInput::setScreen(Vec2 pixelsPerPoint, Vec2 outputPixels) {
    scale_ = pixelsPerPoint;
    output_ = outputPixels;
}

Vec2 SdlInput::fromWindow(int x, int y) const {
    // With an output of 2560x1600 and a scale of 2, the window point (100, 50) gives x = 200 and y
    // = 1600 - 100 = 1500.
    return {static_cast<float>(x) * scale_.x, output_.y - static_cast<float>(y) * scale_.y};
}

Vec2 SdlInput::fromTouch(float x, float y) const {
    // Touches run from 0 to 1 with y downward, so no scale is needed: (0.25, 0.25) on an output of
    // 2560x1600 gives (640, 1200).
    return {x * output_.x, (1 - y) * output_.y};
}

void SdlInput::finger(PointerAction action, const SDL_TouchFingerEvent& touch,
                      InputQueue& queue) const {
    queue.push({action, fromTouch(touch.x, touch.y), PointerSource::Touch, touch.fingerId});
}

void SdlInput::key(const SDL_KeyboardEvent& key, InputQueue& queue) const {
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // Holding the key goes back once. Backspace below lets repeats through, so holding it
        // keeps deleting.
        if (!key.repeat) {
            queue.pushBack();
        }
        break;
    case SDLK_BACKSPACE:
        queue.pushTextEdit({TextEdit::Kind::Backspace, {}});
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (!key.repeat) {
            queue.pushTextEdit({TextEdit::Kind::Submit, {}});
        }
        break;
    default:
        break;
    }
}

AppEvent SdlInput::translate(const SDL_Event& event, InputQueue& queue) const {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            const auto action =
                event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
            queue.push({action, fromWindow(event.button.x, event.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            queue.push({PointerAction::Move, fromWindow(event.motion.x, event.motion.y)});
        }
        break;
    case SDL_FINGERDOWN:
        finger(PointerAction::Down, event.tfinger, queue);
        break;
    case SDL_FINGERMOTION:
        finger(PointerAction::Move, event.tfinger, queue);
        break;
    case SDL_FINGERUP:
        finger(PointerAction::Up, event.tfinger, queue);
        break;
    case SDL_KEYDOWN:
        key(event.key, queue);
        break;
    case SDL_TEXTINPUT:
        // One event can carry several characters of UTF-8, as when an input method commits a whole
        // word.
        queue.pushTextEdit({TextEdit::Kind::Insert, event.text.text});
        break;
    case SDL_QUIT:
        return AppEvent::Quit;
    case SDL_APP_WILLENTERBACKGROUND:
    // Termination is reported as going to the background, so the caller handles both by one path.
    case SDL_APP_TERMINATING:
        // A lift that happens out there never comes back to us.
        queue.pushPointersLost();
        return AppEvent::WillEnterBackground;
    case SDL_APP_DIDENTERBACKGROUND:
        queue.pushPointersLost();
        return AppEvent::EnteredBackground;
    case SDL_APP_DIDENTERFOREGROUND:
        return AppEvent::EnteredForeground;
    case SDL_APP_LOWMEMORY:
        return AppEvent::LowMemory;
    case SDL_WINDOWEVENT:
        // Losing focus changes only the queue: neither check below matches it, and the result is
        // None.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            queue.pushPointersLost();
        }
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            return AppEvent::Resized;
        }
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED) {
            return AppEvent::Exposed;
        }
        break;
    default:
        break;
    }
    return AppEvent::None;
}

} // namespace platform
