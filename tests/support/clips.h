#pragma once

#include "platform/audio/audio_clip.h"

#include <optional>
#include <string>

namespace testsupport {

// Writes a silent WAV of the given length as `<folder>/<name>.wav`.
void writeWav(const std::string& folder, const std::string& name, float seconds);
// The same, loaded as a clip with the assets root set to `folder`.
platform::AudioClipRef makeClip(const std::string& folder, const std::string& name, float seconds);
// The length of the clip file at `path` as the game reads it; nothing when it cannot be read.
std::optional<float> clipFileLength(const std::string& path);

} // namespace testsupport
