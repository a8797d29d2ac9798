/*
 * Sorts the device into tablet or phone by which of two banners its screen can hold, scaled from
 * 160 dpi to its own pixels.
 */
#include "app/TamberUtils.h"

#include "platform/device/device.h"
#include "platform/scene/services.h"

namespace Tamber {

Utils::TypeDevice Utils::typeOfScreen(float widthPixels, float heightPixels, float density) {
    const float s = density / 160.0f;
    struct Pair {
        float width, height;
        TypeDevice type;
    };
    // The larger banner is tried first, since a screen that holds it holds the smaller one too. At
    // 420 dpi s is 2.625, so 1080 by 1920 misses the 1911 pixels needed across but passes 840:
    // phone.
    constexpr Pair kPairs[] = {{728, 90, TD_Tablet}, {320, 50, TD_Smartphone}};
    for (const auto& pair : kPairs) {
        if (widthPixels >= s * pair.width && heightPixels >= s * pair.height) {
            return pair.type;
        }
    }
    return TD_Tablet;
}

Utils::TypeDevice Utils::getTypeDevice() {
    const auto& device = platform::services::device();
    const auto screen = device.screenSize();
    return typeOfScreen(screen.x, screen.y, device.dpi());
}

} // namespace Tamber
