#pragma once

#include "platform/core/types.h"
#include "platform/device/system_language.h"

#include <string>

namespace platform {

// Facts about the machine and the services it offers the game.
class Device {
public:
    virtual ~Device() = default;

    virtual SystemLanguage systemLanguage() const = 0;
    // Screen size in pixels and density in dots per inch.
    virtual Vec2 screenSize() const = 0;
    virtual float dpi() const = 0;
    // Folder where the game keeps its files, without a trailing slash.
    virtual std::string persistentDataPath() const = 0;

    virtual void setTargetFrameRate(int fps) = 0;
    virtual void setVSyncCount(int count) = 0;
    virtual void setMultiTouchEnabled(bool enabled) = 0;
    // Returns true when something was launched to show the address.
    virtual bool openURL(const std::string& address) = 0;
    virtual void quit() = 0;
};

} // namespace platform
