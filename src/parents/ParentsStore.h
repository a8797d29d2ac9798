#pragma once

#include "parents/ParentsSettings.h"
#include "platform/scene/event.h"

#include <string>

// Keeps the parents' settings and the game's counts in "Parents.json" beside the save, written
// the way the save is (a temporary file, synced, renamed over the old one). Read once, on first
// use; a missing file starts from the defaults, a damaged one too, with one warning.
class ParentsStore {
public:
    static inline const std::string kFileName = "/Parents.json";

    // The settings, read from the file on the first call of the process.
    static ParentsSettings& settings();
    // Writes the settings; false (logged) when the file could not be written.
    static bool save();
    // A grown-up changed a setting: writes it and tells the listeners.
    static void changed();
    // Raised after every change a grown-up made.
    static platform::Event<>& onChanged();
    // Removes a listener of onChanged; nothing to do once the process state has gone.
    static void stopListening(int listener);

    static std::string filePath();

private:
    static ParentsSettings load();
};
