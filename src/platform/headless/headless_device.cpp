/*
 * Keeps a record of each URL and quit request, and passes a quit on only when an engine exists.
 */
#include "platform/headless/headless_device.h"

#include "platform/core/trace.h"
#include "platform/scene/engine.h"

namespace platform {

bool HeadlessDevice::launchURL(const std::string& address) {
    openedURLs.push_back(address);
    return true;
}

void HeadlessDevice::quit() {
    quitCalled = true;
    Trace::write("quit");
    if (Engine::exists()) {
        Engine::current().requestQuit();
    }
}

} // namespace platform
