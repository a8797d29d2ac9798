#pragma once

#include "platform/scene/component.h"

#include <string>

// Puts one translated string into the text label of its own node.
class TrText : public platform::ComponentOf<TrText> {
public:
    std::string groupId;
    std::string stringId;

    void resetTranslate() { initTranslate(); }

protected:
    void start() override { initTranslate(); }

private:
    friend class Translation;
    void initTranslate();
};

// Keys of localised components are plain identifiers, looked up in lower case.
std::string lowerKey(std::string key);
