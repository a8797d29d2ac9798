/*
 * Answers device queries from public fields and stores what the setters receive in others, so a
 * caller can choose the facts before a run and read the requests afterwards. Settings keep the
 * last value given, while opened URLs and spoken languages pile up in call order.
 */
#pragma once

#include "platform/device/device.h"

#include <string>
#include <vector>

namespace platform {

class Engine;

// Device facts set by the caller (options or a test) and services that record what was asked.
class HeadlessDevice : public Device {
public:
    SystemLanguage language = SystemLanguage::English;
    Vec2 screen{1280, 800};
    float density = 160;
    std::string dataPath = ".";

    SystemLanguage systemLanguage() const override { return language; }
    Vec2 screenSize() const override { return screen; }
    float dpi() const override { return density; }
    std::string persistentDataPath() const override { return dataPath; }

    void setTargetFrameRate(int fps) override { targetFrameRate = fps; }
    void setVSyncCount(int count) override { vSyncCount = count; }
    void setMultiTouchEnabled(bool enabled) override { multiTouch = enabled; }
    void setTextInputActive(bool active) override { textInputActive = active; }
    void setSpokenLanguage(const std::string& code) override { spokenLanguages.push_back(code); }
    void quit() override;

    // Here -1 marks a rate that has not been set yet, which a reader can tell from a request for
    // 0.
    int targetFrameRate = -1;
    int vSyncCount = -1;
    bool multiTouch = true;
    bool textInputActive = false;
    std::vector<std::string> openedURLs;
    std::vector<std::string> spokenLanguages;
    bool quitCalled = false;

protected:
    bool launchURL(const std::string& address) override;
};

} // namespace platform
