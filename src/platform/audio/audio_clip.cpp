#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint64_t le64(const unsigned char* p) {
    return le32(p) | (std::uint64_t(le32(p + 4)) << 32);
}

std::optional<float> oggLength(const std::vector<unsigned char>& d) {
    // The sample rate is in the identification header; the length is the granule position of
    // the last page.
    static const unsigned char kId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    std::uint32_t rate = 0;
    for (std::size_t i = 0; i + 16 < d.size() && i < 4096; ++i) {
        if (std::memcmp(&d[i], kId, sizeof kId) == 0) {
            rate = le32(&d[i + 12]);
            break;
        }
    }
    if (rate == 0 || d.size() < 27) {
        return std::nullopt;
    }
    for (std::size_t i = d.size() - 27 + 1; i-- > 0;) {
        if (d[i] == 'O' && d[i + 1] == 'g' && d[i + 2] == 'g' && d[i + 3] == 'S') {
            const std::uint64_t granule = le64(&d[i + 6]);
            return static_cast<float>(static_cast<double>(granule) / rate);
        }
    }
    return std::nullopt;
}

std::optional<float> wavLength(const std::vector<unsigned char>& d) {
    std::uint32_t byteRate = 0;
    for (std::size_t i = 12; i + 8 <= d.size();) {
        const std::uint32_t size = le32(&d[i + 4]);
        if (std::memcmp(&d[i], "fmt ", 4) == 0 && i + 20 <= d.size()) {
            byteRate = le32(&d[i + 16]);
        } else if (std::memcmp(&d[i], "data", 4) == 0) {
            if (byteRate == 0) {
                return std::nullopt;
            }
            return static_cast<float>(static_cast<double>(size) / byteRate);
        }
        i += 8 + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<float> readAudioLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (data.size() >= 12 && std::memcmp(data.data(), "OggS", 4) == 0) {
        return oggLength(data);
    }
    if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 &&
        std::memcmp(data.data() + 8, "WAVE", 4) == 0) {
        return wavLength(data);
    }
    return std::nullopt;
}

} // namespace platform
