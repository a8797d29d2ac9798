#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {
namespace {

// A clip file's bytes, or a window of them.
using Bytes = std::string_view;

// Where a stream's header ends: the Vorbis identification header and WAV's chunk list come first.
constexpr std::size_t kHeadBytes = 4096;
// Most streams end in a short page; the long read is there for the longest pages Ogg allows.
constexpr std::size_t kShortTail = 8192;
constexpr std::size_t kMaxOggPage = 27 + 255 + 255 * 255;
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

std::uint32_t le32(const char* bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint64_t le64(const char* p) {
    return le32(p) | (std::uint64_t(le32(p + 4)) << 32);
}

// Up to `count` bytes from `offset`, fewer where the data ends.
Bytes readAt(Bytes data, std::uint64_t offset, std::size_t count) {
    return offset >= data.size() ? Bytes() : data.substr(static_cast<std::size_t>(offset), count);
}

std::uint32_t vorbisRate(const Bytes& head) {
    static const char kId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    for (std::size_t i = 0; i + 16 < head.size(); ++i) {
        if (std::memcmp(&head[i], kId, sizeof kId) == 0) {
            return le32(&head[i + 12]);
        }
    }
    return 0;
}

// The end of the Ogg page starting at `i`, or 0 when no whole page header is there.
std::size_t oggPageEnd(const Bytes& d, std::size_t i) {
    if (i + 27 > d.size() || std::memcmp(&d[i], "OggS", 4) != 0 || d[i + 4] != 0) {
        return 0;
    }
    const std::size_t segments = static_cast<unsigned char>(d[i + 26]);
    if (i + 27 + segments > d.size()) {
        return 0;
    }
    std::size_t end = i + 27 + segments;
    for (std::size_t s = 0; s < segments; ++s) {
        end += static_cast<unsigned char>(d[i + 27 + s]);
    }
    return end;
}

// The granule position of the last page that finishes a packet. Pages are found back from the
// end, each ending where the next one starts, so "OggS" inside audio data is not taken for one.
// A stream cut short has no such chain: with `cutShort`, its last whole page counts then.
std::optional<std::uint64_t> lastGranule(const Bytes& tail, bool cutShort) {
    std::optional<std::uint64_t> lastWholePage;
    std::size_t end = tail.size();
    for (std::size_t i = tail.size(); i-- > 0;) {
        const std::size_t pageEnd = oggPageEnd(tail, i);
        if (pageEnd == 0 || pageEnd > tail.size()) {
            continue;
        }
        const std::uint64_t granule = le64(&tail[i + 6]);
        if (pageEnd == end && granule != kNoGranule) {
            return granule;
        }
        if (pageEnd == end) {
            end = i;
        } else if (!lastWholePage && granule != kNoGranule) {
            lastWholePage = granule;
        }
    }
    return cutShort ? lastWholePage : std::nullopt;
}

std::optional<std::uint64_t> lastGranuleInTail(Bytes data, std::size_t window, bool cutShort) {
    const std::size_t count = std::min(data.size(), window);
    return lastGranule(data.substr(data.size() - count), cutShort);
}

std::optional<float> oggLength(Bytes data, Bytes head) {
    const std::uint32_t rate = vorbisRate(head);
    if (rate == 0) {
        return std::nullopt;
    }
    // The short read may hold only the inside of a long page, where a chain cannot be told from
    // audio data; only the long read, which holds two whole pages, may take a cut stream's page.
    auto granule = lastGranuleInTail(data, kShortTail, false);
    if (!granule) {
        granule = lastGranuleInTail(data, 2 * kMaxOggPage, true);
    }
    if (!granule) {
        return std::nullopt;
    }
    return static_cast<float>(static_cast<double>(*granule) / rate);
}

// Walks the chunk list by its sizes; the samples themselves are never read.
std::optional<float> wavLength(Bytes data) {
    std::uint32_t byteRate = 0;
    for (std::uint64_t at = 12; at + 8 <= data.size();) {
        const Bytes header = readAt(data, at, 20);
        if (header.size() < 8) {
            return std::nullopt;
        }
        const std::uint32_t chunkSize = le32(&header[4]);
        if (std::memcmp(header.data(), "fmt ", 4) == 0 && header.size() >= 20) {
            byteRate = le32(&header[16]);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (byteRate == 0) {
                return std::nullopt;
            }
            return static_cast<float>(static_cast<double>(chunkSize) / byteRate);
        }
        at += 8 + std::uint64_t{chunkSize} + (chunkSize & 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<float> audioLength(std::string_view data) {
    if (data.size() < 12) {
        return std::nullopt;
    }
    const Bytes head = readAt(data, 0, kHeadBytes);
    if (head.starts_with("OggS")) {
        return oggLength(data, head);
    }
    if (head.starts_with("RIFF") && head.substr(8, 4) == "WAVE") {
        return wavLength(data);
    }
    return std::nullopt;
}

} // namespace platform
