#include "content/SGamePackageSave.h"
#include "content/SSaveLoad.h"
#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene/engine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A headless engine whose data folder holds the save file under test. The folder goes when the
// fuzzer ends.
struct SaveFolder {
    SaveFolder() {
        platform::Log::setStderrEcho(false);
        char pattern[] = "/tmp/little-shapes-save-fuzz-XXXXXX";
        folder = mkdtemp(pattern);
        backend.headlessDevice().dataPath = folder;
    }
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Each input starts from an empty folder: no damaged file kept from the one before.
    void empty() {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::error_code ec;
            std::filesystem::remove_all(entry.path(), ec);
        }
    }

    std::string folder;
    platform::HeadlessBackend backend;
    platform::Engine engine{backend};
};

} // namespace

// Whatever the file holds, a load ends with a record every screen can index, and that record
// saves and loads back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SaveFolder save;
    save.empty();
    const std::string path = SSaveLoad::filePath();
    platform::files::writeAtomic(path, std::string(reinterpret_cast<const char*>(data), size));
    SGamePackageSave::DestroyInstance();
    SGamePackageSave& record = SGamePackageSave::GetInstance();
    SSaveLoad::load(true);
    if (record.shapes.size() != SGamePackageSave::kShapeCount) {
        std::abort();
    }
    const std::string loaded = SSaveLoad::toJson(record);
    SSaveLoad::save();
    SGamePackageSave::DestroyInstance();
    SGamePackageSave& reloaded = SGamePackageSave::GetInstance();
    SSaveLoad::load(false);
    if (SSaveLoad::toJson(reloaded) != loaded) {
        std::abort();
    }
    return 0;
}
