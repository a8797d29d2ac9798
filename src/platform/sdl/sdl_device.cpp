/*
 * Answers the engine's questions about the machine through SDL, with the language, density and
 * data folder given at construction taking precedence. The screen size, and the density where the
 * system's own is not used, rest on what setScreen last stored, so they are current only if it is
 * called again after a change. Two free functions turn SDL's locale list and preference path into
 * plain strings, and the device builds its language and data folder on them.
 */
#include "platform/sdl/sdl_device.h"

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/scene/engine.h"
#if defined(__EMSCRIPTEN__)
#include "platform/files/files.h"
#include "platform/web/page.h"
#endif

namespace platform {
namespace {

// The density the engine's sizes are drawn for: one pixel per point.
constexpr float kBaseDpi = 160;

} // namespace

std::string preferredLocaleCode(const SDL_Locale* locales) {
    // SDL ends the list with an entry whose language is null, so an empty list is caught here as
    // well as a null one.
    if (!locales || !locales[0].language) {
        return "und";
    }
    std::string code = locales[0].language;
    if (locales[0].country) {
        code += std::string("-") + locales[0].country;
    }
    return code;
}

std::string gameDataFolder() {
    char* made = SDL_GetPrefPath("LittleShapes", "LittleShapes");
    if (!made) {
        Log::error(std::string("No folder for the game's files (") + SDL_GetError() +
                   "); the progress is saved in the working folder");
        return ".";
    }
    // SDL hands the buffer over to the caller, so the path is copied before the buffer is freed.
    std::string path = made;
    SDL_free(made);
    // The size check keeps a bare root: "/data/game/" becomes "/data/game", while "/" stays as it
    // is.
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) {
        path.pop_back();
    }
    return path;
}

SdlDevice::SdlDevice(Overrides overrides) : overrides_(std::move(overrides)) {}

SystemLanguage SdlDevice::systemLanguage() const {
    if (overrides_.language) {
        return *overrides_.language;
    }
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const std::string code = preferredLocaleCode(locales);
    // The code has to be copied out first, since the entries live in the memory freed here.
    // SDL_free accepts the null that an unknown locale gives.
    SDL_free(locales);
    return systemLanguageFromCode(code);
}

float SdlDevice::dpi() const {
    // Zero, the default, means no override. Without one, a desktop window with 2 pixels per point
    // gives 160 * 2 = 320.
    if (overrides_.dpi > 0) {
        return overrides_.dpi;
    }
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    // Phones and tablets report their density truthfully.
    float diagonal = 0;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 && diagonal > 0) {
        return diagonal;
    }
#endif
    // Desktops often do not: take the window's pixels per point instead.
    return kBaseDpi * pixelsPerPoint_;
}

std::string SdlDevice::persistentDataPath() const {
    if (!overrides_.dataPath.empty()) {
        return overrides_.dataPath;
    }
    // Asked once and kept, fallback included, so a missing folder is not logged again on each
    // call.
    if (prefPath_.empty()) {
        prefPath_ = gameDataFolder();
    }
    return prefPath_;
}

void SdlDevice::setVSyncCount(int count) {
    // Without a renderer the call has no effect and the count is not remembered. Any positive
    // count becomes 1.
    if (renderer_) {
        SDL_RenderSetVSync(renderer_, count > 0 ? 1 : 0);
    }
}

bool SdlDevice::launchURL(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::warning("The address " + address + " cannot be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlDevice::quit() {
#if defined(__EMSCRIPTEN__)
    // There is no quitting a page: the game stays where it is, its progress already saved.
    Log::info("A page cannot quit; the game goes on");
#else
    Trace::write("quit");
    // Quitting is only a request to the running engine; with no engine there is nothing to ask.
    if (Engine::exists()) {
        Engine::current().requestQuit();
    }
#endif
}

void SdlDevice::setTextInputActive(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

#if defined(__EMSCRIPTEN__)
// The download holds its own copy: the page's storage keeps none.
void SdlDevice::offerFile(const std::string& path) {
    if (!web::download(path)) {
        Log::warning("The browser was not given " + path + " to download");
    }
    files::remove(path);
}

void SdlDevice::setSpokenLanguage(const std::string& code) {
    web::languageSpoken(code);
}
#endif

void SdlDevice::setScreen(Vec2 outputPixels, float pixelsPerPoint) {
    screen_ = outputPixels;
    // A ratio of zero or below becomes 1, which keeps the density worked out from it above zero.
    pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

} // namespace platform
