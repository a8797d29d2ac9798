/*
 * Picks one of a list of translation keys, either by index or at random, and writes its
 * translation to a label or returns it. UseIndex and UseRandom record their choice in CurrentIndex
 * and leave the writing to initTranslate; the GetString methods touch neither the index nor the
 * label. Keys go through lowerKey before each lookup.
 */
#include "localisation/TrString.h"

#include "localisation/TrText.h"
#include "localisation/Translation.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/graphics/text.h"

void TrString::onEnable() {
    if (!FillOnStart) {
        return;
    }
    if (FillRandom) {
        UseRandom();
    } else {
        UseIndex(CurrentIndex);
    }
}

void TrString::UseIndex(int i) {
    // Only -1 empties the label, and CurrentIndex keeps the last real choice. Other indexes
    // outside the list are ignored and leave the old text standing.
    if (i == -1) {
        if (TextToWrite) {
            TextToWrite->setText("");
        } else {
            platform::Log::warning("TrString.UseIndex(-1) without a label to empty");
        }
        return;
    }
    if (i >= 0 && i < static_cast<int>(strings.size())) {
        CurrentIndex = i;
        initTranslate();
    }
}

void TrString::UseRandom() {
    // An empty list has no valid index, so whatever is drawn then, the range check in
    // initTranslate stops it before strings is read.
    CurrentIndex = platform::Random::instance().range(0, static_cast<int>(strings.size()));
    initTranslate();
}

void TrString::initTranslate() {
    if (!TextToWrite || CurrentIndex < 0 || CurrentIndex >= static_cast<int>(strings.size())) {
        return;
    }
    Translation::GetInstance().getString(*TextToWrite, lowerKey(strings[CurrentIndex].stringId));
}

std::string TrString::GetStringIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(strings.size())) {
        // The caller receives this as ordinary text, so a label filled from it would show these
        // words.
        return "Out Of Index";
    }
    return Translation::GetInstance().getString(lowerKey(strings[i].stringId));
}

std::string TrString::GetStringRandom() const {
    // Unlike UseRandom, this method indexes the list directly after the draw, so the empty case
    // has to leave first.
    if (strings.empty()) {
        platform::Log::warning("TrString.GetStringRandom on an empty list");
        return "";
    }
    const int i = platform::Random::instance().range(0, static_cast<int>(strings.size()));
    return Translation::GetInstance().getString(lowerKey(strings[i].stringId));
}

const platform::OperationTable& TrString::operations() const {
    static const auto table =
        platform::OperationTable::of<TrString>({{"UseIndex", &TrString::UseIndex},
                                                {"UseRandom", &TrString::UseRandom},
                                                {"resetTranslate", &TrString::resetTranslate}});
    return table;
}
