/*
 * Builds silent WAV files in memory, writes them to disk and measures clip files, so a test can
 * have a clip of any short length without a stored asset.
 */
#include "support/clips.h"

#include "platform/assets/assets.h"
#include "platform/files/files.h"

#include <cstdint>

namespace testsupport {
namespace {

std::string le32(std::uint32_t v) {
    return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
}

// Mono 16-bit PCM at 8000 Hz.
std::string wav(std::uint32_t samples) {
    const std::uint32_t bytes = samples * 2;
    // RIFF's size leaves out its own first 8 bytes, hence 36 more than the samples. The explicit
    // lengths keep the NUL bytes inside the two literals.
    return "RIFF" + le32(36 + bytes) + "WAVE" + "fmt " + le32(16) +
           std::string("\x01\x00\x01\x00", 4) + le32(8000) + le32(16000) +
           std::string("\x02\x00\x10\x00", 4) + "data" + le32(bytes) + std::string(bytes, '\0');
}

} // namespace

void writeWav(const std::string& folder, const std::string& name, float seconds) {
    // Rounds to the nearest sample: 0.3 s gives 2400 samples, which are 4800 bytes of data.
    platform::files::writeAtomic(folder + "/" + name + ".wav",
                                 wav(static_cast<std::uint32_t>(seconds * 8000 + 0.5f)));
}

platform::AudioClipRef makeClip(const std::string& folder, const std::string& name, float seconds) {
    writeWav(folder, name, seconds);
    if (platform::Assets::instance().root() != folder) {
        platform::Assets::instance().setRoot(folder);
    }
    return platform::Assets::instance().clip(name + ".wav");
}

std::optional<float> clipFileLength(const std::string& path) {
    const auto bytes = platform::files::readAll(path);
    return bytes ? platform::audioLength(*bytes) : std::nullopt;
}

} // namespace testsupport
