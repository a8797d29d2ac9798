#pragma once

#include "platform/audio/audio_clip.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Voices per language, found by key in the bank's language.
struct TrSoundsData {
    struct AudioEntry {
        std::string stringId;
        // Found when first asked for if its file was not there when the bank was read (a page
        // receives the voices of the other languages after the game has started).
        mutable platform::AudioClipRef voice;
        // The clip's file, while it is still to come.
        std::string path{};
    };
    struct Narration {
        std::string languageId;
        std::vector<AudioEntry> narrations;
    };

    static inline const std::string no_language = "unknown";
    // Spoken words: the music ducks under them.
    static constexpr bool holdsVoices = true;

    // The language whose voices play; empty follows the current language; "unknown" silences.
    // It lives on the shared bank, so every player of the bank follows it.
    std::string useLanguage;
    std::vector<Narration> voicesCollection;
    // The bank's file, named when a player asks it for a key it lacks.
    std::string file = "a voice bank";

    // The voice for `id` in the bank's language; nothing when the bank is silenced, has no record
    // for the language, or its record lacks the key (warned of once per language and key).
    platform::AudioClipRef getAudioClip(const std::string& id) const;

    // {"useLanguage": "", "voicesCollection": [{"languageId": "es", "narrations":
    //   [{"stringId": "triangle", "voice": "<clip path under the assets folder>"}]}]}
    // A field of the wrong type keeps its default, with a warning naming `file`. A clip whose
    // file is not there is a silent pause until the file arrives; an unreadable one is warned of.
    // A voiced language the bank holds no record for is warned of once, here: its voices are
    // silent pauses.
    static std::shared_ptr<TrSoundsData> fromJson(const nlohmann::json& json,
                                                  const std::string& file = "a voice bank");

private:
    void warnUnvoicedLanguages() const;
    void warnMissing(const std::string& language, const std::string& id) const;
    mutable std::set<std::pair<std::string, std::string>> warnedMissing_;
};
