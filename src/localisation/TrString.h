/*
 * Holds a list of string entries with a current index and the label to write to; a language
 * refresh enters through initTranslate, which Translation may call as a friend.
 */
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace platform {
class Text;
}

// Writes one of a list of translated strings, chosen by index or at random, into a label.
class TrString : public platform::ComponentOf<TrString> {
public:
    struct TrStringElement {
        std::string OriginalText;
        std::string stringId;
    };

    platform::Text* TextToWrite = nullptr;
    int CurrentIndex = -1;
    bool FillOnStart = false;
    bool FillRandom = false;
    std::string groupId;
    std::vector<TrStringElement> strings;

    void UseIndex(int i);
    void UseRandom();
    void resetTranslate() { initTranslate(); }
    std::string GetStringIndex(int i) const;
    std::string GetStringRandom() const;

    const platform::OperationTable& operations() const override;
    // The label is a raw pointer outside this component's own data, so a clone runs it through the
    // map rather than simply keeping the copied address.
    void remapReferences(const platform::CloneMap& map) override { map.remap(TextToWrite); }

protected:
    void onEnable() override;

private:
    friend class Translation;
    void initTranslate();
};
