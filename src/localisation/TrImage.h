#pragma once

#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

// Swaps the sprite of its node's image for the one of the current language.
class TrImage : public platform::ComponentOf<TrImage> {
public:
    struct TranslationEntry {
        std::string languageId;
        platform::SpriteRef image;
    };

    platform::SpriteRef defaultImage;
    std::vector<TranslationEntry> Images;

    void ResetImage();
    // What authoring does on adding the component: one entry per language of the table, with
    // the default sprite, for those not listed yet.
    void addTableLanguages();

protected:
    void start() override { ResetImage(); }
};
