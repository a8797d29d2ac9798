/*
 * Chooses a sprite by comparing each entry's languageId with the current language code, and can
 * fill the list from the language table. ResetImage must run again for a later language change to
 * show.
 */
#include "localisation/TrImage.h"

#include "localisation/Translation.h"
#include "localisation/TranslationData.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/graphics/image.h"

#include <algorithm>

void TrImage::ResetImage() {
    auto* image = getComponent<platform::Image>();
    if (!image) {
        platform::Log::warning("TrImage on \"" + nodeName() + "\" has no image");
        return;
    }
    const std::string code = Translation::GetInstance().getSystemLanguage();
    auto it = std::find_if(Images.begin(), Images.end(),
                           [&](const TranslationEntry& e) { return e.languageId == code; });
    // The default is used only when no entry matches; a matching entry with an empty sprite is
    // still taken.
    image->sprite = it != Images.end() ? it->image : defaultImage;
    image->setVerticesDirty();
}

void TrImage::addTableLanguages() {
    auto& assets = platform::Assets::instance();
    auto table =
        assets.hasDataAsset("languages") ? assets.load<TranslationData>("languages") : nullptr;
    if (!table) {
        platform::Log::info("TrImage: Try create without TranslationData");
        return;
    }
    if (!table->Languages) {
        return;
    }
    for (const auto& language : *table->Languages) {
        // Images grows during the loop, so a language that stands twice in the table is added
        // once.
        const bool listed =
            std::any_of(Images.begin(), Images.end(), [&](const TranslationEntry& e) {
                return e.languageId == language.languageId;
            });
        if (!listed) {
            // The default is copied as it is now: setting defaultImage later does not alter
            // entries already added.
            Images.push_back({language.languageId, defaultImage});
        }
    }
}
