#pragma once

#include "platform/device/device.h"

#include <SDL.h>
#include <optional>
#include <string>

namespace platform {

// The machine's facts and services through SDL. Options given on the command line (language,
// density, data folder) take the place of what SDL would report.
class SdlDevice : public Device {
public:
    struct Overrides {
        std::optional<SystemLanguage> language;
        float dpi = 0;
        std::string dataPath;
    };

    explicit SdlDevice(Overrides overrides);

    SystemLanguage systemLanguage() const override;
    Vec2 screenSize() const override { return screen_; }
    float dpi() const override;
    std::string persistentDataPath() const override;

    void setTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
    void setVSyncCount(int count) override;
    // The game follows one pointer either way: the backend tracks only the first finger down.
    void setMultiTouchEnabled(bool) override {}
    void quit() override;
    void setTextInputActive(bool active) override;
#if defined(__EMSCRIPTEN__)
    void offerFile(const std::string& path) override;
    void setSpokenLanguage(const std::string& code) override;
#endif

    int targetFrameRate() const {
        return targetFrameRate_;
    }
    // Called by the backend when the window's sizes are known or change.
    void setScreen(Vec2 outputPixels, float pixelsPerPoint);
    void setRenderer(SDL_Renderer* renderer) {
        renderer_ = renderer;
    }

protected:
    bool launchURL(const std::string& address) override;

private:
    Overrides overrides_;
    Vec2 screen_{0, 0};
    float pixelsPerPoint_ = 1;
    int targetFrameRate_ = 25;
    SDL_Renderer* renderer_ = nullptr;
    mutable std::string prefPath_;
};

// The platform's folder for the game's files, made if missing, without a trailing slash; the
// working folder, with an error line saying so, when the platform has none.
std::string gameDataFolder();

// The locale code ("fr-CA", "zh-TW") of SDL's preferred locale list's first entry; "und" when
// SDL knows none.
std::string preferredLocaleCode(const SDL_Locale* locales);

} // namespace platform
