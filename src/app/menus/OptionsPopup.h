#pragma once

#include "platform/scene/component.h"

#include <memory>
#include <string>

struct WebAddresses;

// The popup behind the parental gate; each entry opens one of the game's web pages. It is the
// only place in the game that opens a page, and only while it is shown.
class OptionsPopup : public platform::ComponentOf<OptionsPopup> {
public:
    std::shared_ptr<const WebAddresses> addresses;

    void TermAndConditions();
    void PrivacyPolicy();
    void MoreApps();
    void Facebook();
    void Twitter();
    void Web();
    // Leads to the same page as Web.
    void Tutorial() { Web(); }

    const platform::OperationTable& operations() const override;

    // A page opens in the system's browser, away from the game: a double tap, or a second tap
    // before the browser has come up, would open the same page twice.
    static constexpr double kRepeatSeconds = 1.0;

private:
    void open(std::string (*page)(const WebAddresses&));

    std::string lastPage_;
    double lastOpenedAt_ = 0;
};
