#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A sound asset: its name (the file stem), its length and where its data lives. Decoding is the
// audio device's business.
struct AudioClip {
    std::string name;
    std::string path;
    float length = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// The length of an Ogg Vorbis or WAV file's bytes, from its headers; nothing for anything else.
std::optional<float> audioLength(std::string_view bytes);

} // namespace platform
