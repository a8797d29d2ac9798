#pragma once

#include "platform/audio/audio_clip.h"

#include <string>

namespace testsupport {

// Writes a silent WAV of the given length as `<folder>/<name>.wav`.
void writeWav(const std::string& folder, const std::string& name, float seconds);
// The same, loaded as a clip with the assets root set to `folder`.
platform::AudioClipRef makeClip(const std::string& folder, const std::string& name, float seconds);

} // namespace testsupport
