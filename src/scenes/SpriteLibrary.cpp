/*
 * Loads sprite sheets on first use, keeps them by name for the library's lifetime and hands out
 * single frames from them.
 */
#include "scenes/SpriteLibrary.h"

#include "platform/core/log.h"

const platform::SpriteSheet* SpriteLibrary::sheet(const std::string& name) {
    auto found = sheets_.find(name);
    if (found == sheets_.end()) {
        auto loaded = platform::loadSpriteSheet(name);
        // A failed load is stored as null, so a missing sheet is tried only once per library.
        found =
            sheets_
                .emplace(name,
                         loaded ? std::make_shared<const platform::SpriteSheet>(std::move(*loaded))
                                : nullptr)
                .first;
    }
    // The map keeps ownership: the pointer is good only while this library lives.
    return found->second.get();
}

platform::SpriteRef SpriteLibrary::sprite(const std::string& sheetName, const std::string& frame) {
    const platform::SpriteSheet* found = sheet(sheetName);
    const platform::SheetFrame* entry = found ? found->find(frame) : nullptr;
    if (!entry) {
        platform::Log::warning("Sprite \"" + frame + "\" is not in sheet \"" + sheetName + "\"");
        return nullptr;
    }
    return entry->sprite;
}
