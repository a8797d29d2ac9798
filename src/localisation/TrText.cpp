/*
 * Looks up a component's string by its lower-cased key and writes the result into the text label
 * on the same node; without a label it only logs a warning.
 */
#include "localisation/TrText.h"

#include "localisation/Translation.h"
#include "platform/core/log.h"
#include "platform/graphics/text.h"

#include <algorithm>
#include <cctype>

std::string lowerKey(std::string key) {
    // std::tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

void TrText::initTranslate() {
    auto* label = getComponent<platform::Text>();
    if (!label) {
        platform::Log::warning("TrText on \"" + nodeName() + "\" has no text label");
        return;
    }
    Translation::GetInstance().getString(*label, lowerKey(stringId));
}
