#pragma once

#include "platform/core/callback.h"
#include "platform/core/types.h"
#include "platform/device/local_clock.h"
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
    // Returns true when something was launched to show the address. Only a web address is
    // passed on (see isWebAddress); anything else is refused with a warning.
    bool openURL(const std::string& address);
    virtual void quit() = 0;
    // The local date and time; the system's unless a backend keeps its own.
    virtual const LocalClock& localClock() const { return systemClock_; }
    // Shows or hides the keyboard for a focused text field (on screen where the device has one).
    virtual void setTextInputActive(bool active) { (void)active; }
    // Puts a file the game wrote for the user (the colouring pages) in their hands: where the
    // data folder is out of their reach (a browser), it is downloaded and not kept; elsewhere it
    // stays where it was written.
    virtual void offerFile(const std::string& path) { (void)path; }
    // The language the game speaks from now on ("es"), told each time it is set: a page that
    // fetches the voices a language at a time fetches these first, now and on its next start.
    virtual void setSpokenLanguage(const std::string& code) { (void)code; }

    // Set by the game. The window is being closed: the game saves and quits, as the back key
    // does on its main menu; without a listener the backend quits at once.
    Callback onQuitRequested;
    // The app is going to the background, where it may be ended without notice: save now.
    Callback onEnterBackground;

protected:
    // Shows a checked web address; true when something was launched.
    virtual bool launchURL(const std::string& address) = 0;

private:
    SystemLocalClock systemClock_;
};

} // namespace platform
