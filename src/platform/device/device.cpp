/*
 * Checks an address before launchURL() gets it; an accepted one is traced whether or not the
 * launch succeeds, a refused one only logged.
 */
#include "platform/device/device.h"

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/utf8.h"
#include "platform/device/web_address.h"

namespace platform {

bool Device::openURL(const std::string& address) {
    if (!isWebAddress(address)) {
        Log::warning("Not opened: '" + utf8::printable(address) + "' is not a web address");
        return false;
    }
    Trace::write("url " + address);
    return launchURL(address);
}

} // namespace platform
