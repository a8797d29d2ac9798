#include "platform/web/page.h"

#include <SDL.h>
#include <emscripten.h>
#include <utility>

namespace platform::web {
namespace {

std::optional<std::string>& queuedScript() {
    static std::optional<std::string> script;
    return script;
}

// What the browser is told the file is, by its ending: only the game's own kinds are named.
const char* mediaTypeOf(const std::string& name) {
    const bool pdf = name.size() >= 4 && name.compare(name.size() - 4, 4, ".pdf") == 0;
    return pdf ? "application/pdf" : "application/octet-stream";
}

} // namespace

// Resolves on the first animation frame at least `ms` after the call; a hidden page has no
// animation frames, so a timer stands in there and the game keeps its clock (throttled).
// (No arrow functions: the macro's text goes through the preprocessor, which spaces out "=>".)
EM_ASYNC_JS(void, waitOnAnimationFrames, (double ms), {
    await new Promise(function(resolve) {
        const due = performance.now() + ms - 2;
        function tick(now) {
            if (now >= due) {
                resolve();
            } else {
                requestAnimationFrame(tick);
            }
        }
        if (document.hidden) {
            setTimeout(resolve, Math.max(0, ms));
        } else {
            requestAnimationFrame(tick);
        }
    });
});

EM_JS(void, consoleLine, (const char* line), { console.log(UTF8ToString(line)); });

EM_JS(void, tellPageScreenShown, (), {
    if (Module.page && Module.page.screenShown) {
        Module.page.screenShown();
    }
});

EM_JS(void, tellPageLanguageSpoken, (const char* code), {
    if (Module.page && Module.page.languageSpoken) {
        Module.page.languageSpoken(UTF8ToString(code));
    }
});

// The link lives for one click; its address for a minute, time enough for the browser to take
// the bytes.
EM_JS(bool, downloadFile, (const char* path, const char* name, const char* type), {
    let bytes;
    try {
        bytes = FS.readFile(UTF8ToString(path));
    } catch (error) {
        return false;
    }
    const kind = {};
    kind.type = UTF8ToString(type);
    const address = URL.createObjectURL(new Blob([bytes], kind));
    function forget() {
        URL.revokeObjectURL(address);
    }
    const link = document.createElement('a');
    link.href = address;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(forget, 60000);
    return true;
});

void waitForNextFrame(double seconds) {
    waitOnAnimationFrames(seconds * 1000.0);
}

std::optional<std::string> takeQueuedScript() {
    return std::exchange(queuedScript(), std::nullopt);
}

void announce(const std::string& line) {
    consoleLine(line.c_str());
}

void screenShown() {
    tellPageScreenShown();
}

void languageSpoken(const std::string& code) {
    tellPageLanguageSpoken(code.c_str());
}

bool download(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return downloadFile(path.c_str(), name.c_str(), mediaTypeOf(name));
}

} // namespace platform::web

// The page's way in: littleShapes.run(text) queues a script for the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void ls_queue_script(const char* text) {
    platform::web::queuedScript() = std::string(text);
}

// The browser's back (Android's back gesture) reaches the game as the back key does.
extern "C" EMSCRIPTEN_KEEPALIVE void ls_page_back() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
}
