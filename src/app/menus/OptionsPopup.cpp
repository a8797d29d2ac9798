/*
 * Sends every entry of the popup through open, which decides whether a page may open at all. The
 * entries differ only in the small function they pass to pick an address, so the checks and the
 * memory of the last page are shared by all of them.
 */
#include "app/menus/OptionsPopup.h"

#include "app/menus/WebAddresses.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/services.h"

// The address is asked for only after the null check, so the functions passed in can use the
// addresses freely. They are plain function pointers, so their lambdas cannot capture anything.
void OptionsPopup::open(std::string (*page)(const WebAddresses&)) {
    if (!node().activeInHierarchy()) {
        platform::Log::warning("A web page was asked for while the options are closed");
        return;
    }
    if (!addresses) {
        platform::Log::warning("The web addresses are not set: no page opens");
        return;
    }
    const std::string address = page(*addresses);
    const double now = platform::Time::unscaledTime();
    // Only the same address is held back: after a page opens at 10.0, a tap at 10.4 is dropped and
    // one at 11.0 opens it again, while another page opens at once. A dropped tap does not move
    // lastOpenedAt_, so steady tapping cannot block a page for good. Web and Tutorial share an
    // address and count as one page.
    if (address == lastPage_ && now - lastOpenedAt_ < kRepeatSeconds) {
        platform::Log::info("The page " + address + " was asked for again at once: it opens once");
        return;
    }
    lastPage_ = address;
    lastOpenedAt_ = now;
    platform::services::device().openURL(address);
}

void OptionsPopup::TermAndConditions() {
    open([](const WebAddresses& a) { return a.termsOfUse(); });
}

void OptionsPopup::PrivacyPolicy() {
    open([](const WebAddresses& a) { return a.privacyPolicy(); });
}

void OptionsPopup::MoreApps() {
    open([](const WebAddresses& a) { return a.moreApps(); });
}

void OptionsPopup::Facebook() {
    open([](const WebAddresses& a) { return a.facebook; });
}

void OptionsPopup::Twitter() {
    open([](const WebAddresses& a) { return a.twitter; });
}

void OptionsPopup::Web() {
    open([](const WebAddresses& a) { return a.apps(); });
}

const platform::OperationTable& OptionsPopup::operations() const {
    static const auto table = platform::OperationTable::of<OptionsPopup>(
        {{"TermAndConditions", &OptionsPopup::TermAndConditions},
         {"PrivacyPolicy", &OptionsPopup::PrivacyPolicy},
         {"MoreApps", &OptionsPopup::MoreApps},
         {"Facebook", &OptionsPopup::Facebook},
         {"Twitter", &OptionsPopup::Twitter},
         {"Web", &OptionsPopup::Web},
         {"Tutorial", &OptionsPopup::Tutorial}});
    return table;
}
