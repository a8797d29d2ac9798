/*
 * Holds one settings record for the process together with its change event, and moves it between
 * memory and its file. The first request loads the file; later ones return the same record, which
 * callers edit in place and then write with save, or with changed when listeners must hear of it.
 * A missing or damaged file gives the defaults rather than an error.
 */
#include "parents/ParentsStore.h"

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/device/device.h"
#include "platform/files/files.h"
#include "platform/scene/services.h"

namespace files = platform::files;

namespace {

// The record of this process and its listeners, gone with the process reset.
struct State {
    ParentsSettings settings;
    platform::Event<> changed;
};

} // namespace

std::string ParentsStore::filePath() {
    return platform::services::device().persistentDataPath() + kFileName;
}

ParentsSettings ParentsStore::load() {
    const std::string path = filePath();
    if (!files::exists(path)) {
        platform::Log::info("No Parents.json yet: the parents' settings start from the defaults");
        return {};
    }
    std::string faults;
    const auto text = files::readAll(path);
    auto read = text ? parents_json::fromJson(*text, faults) : std::nullopt;
    if (!read) {
        // Kept for a later look; the next write would overwrite it.
        const std::string aside = path + ".bad";
        platform::Log::warning("Parents.json is damaged (" +
                               std::string(text ? "not a JSON object" : "unreadable") +
                               "); the parents' settings start from the defaults, the file is "
                               "moved to " +
                               aside);
        files::rename(path, aside);
        return {};
    }
    if (!faults.empty()) {
        platform::Log::warning("Parents.json: " + faults + " damaged; those keep their defaults");
    }
    return *read;
}

ParentsSettings& ParentsStore::settings() {
    using Process = platform::ProcessSingleton<State>;
    // Only a newly made record is loaded; loading again would throw away edits not yet saved.
    if (State* existing = Process::existing()) {
        return existing->settings;
    }
    State& made = Process::get();
    made.settings = load();
    return made.settings;
}

bool ParentsStore::save() {
    if (!files::writeAtomic(filePath(), parents_json::toJson(settings()))) {
        platform::Log::error("Saving Parents.json failed; the previous file is kept");
        return false;
    }
    return true;
}

void ParentsStore::changed() {
    // The result is not used: listeners are told even when the write failed, since the record in
    // memory has changed.
    save();
    onChanged().invoke();
}

void ParentsStore::stopListening(int listener) {
    // Looks without creating, as get() would make a fresh record only to remove nothing from it.
    if (State* existing = platform::ProcessSingleton<State>::existing()) {
        existing->changed.removeListener(listener);
    }
}

platform::Event<>& ParentsStore::onChanged() {
    // Loads the record first. If get() below were the one to create it, settings() would later
    // find it existing and hand out bare defaults.
    settings();
    return platform::ProcessSingleton<State>::get().changed;
}
