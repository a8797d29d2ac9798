#pragma once

#include "platform/core/callback.h"
#include "platform/core/process_state.h"

#include <optional>
#include <string>

class SGamePackageSave;

// Turns the progress record into the save file and back: Base64 of the UTF-8 bytes of one
// compact JSON object with the keys "shapes", "tutorial" and "langSelected", in that order.
class SSaveLoad {
public:
    static inline const std::string m_FileName = "/SaveGame.dat";
    // Invoked after a load that was asked to report.
    static inline platform::Callback loadFinish;
    // The record that save writes and load overwrites; not owned.
    static inline SGamePackageSave* pkgInstance = nullptr;

    static void save();
    static void load(bool callback);
    static void resetSave();

    static std::string filePath();
    // The record's JSON text exactly as the file holds it (before Base64).
    static std::string toJson(const SGamePackageSave& record);
    // Overwrites the record from JSON text, each known key on its own: a key of the wrong type
    // keeps its field's value, with a warning. Returns false, changing nothing, when the text is
    // not a JSON object.
    static bool overwriteFromJson(SGamePackageSave& record, const std::string& text);

private:
    static void loadFile(SGamePackageSave& record);

    // The last load found a save file it could not read; saves leave it alone.
    static inline bool fileUnreadable = false;
    // A new process has no load listener and has read nothing yet.
    static inline const bool resetRegistered = platform::registerProcessReset([] {
        loadFinish = nullptr;
        fileUnreadable = false;
    });
};
