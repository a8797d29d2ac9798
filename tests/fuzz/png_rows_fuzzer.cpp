#include "platform/assets/png_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The reader takes a path, as the texture cache gives it: each input is written to a scratch
// file that is removed as soon as the reader has it open, so none is left behind by a crash.
const std::string& scratchFile() {
    static const std::string path = "/tmp/ls-png-fuzz-" + std::to_string(getpid());
    return path;
}

bool writeInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(scratchFile().c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

constexpr int kBandRows = 32;

} // namespace

// A picture read as the texture cache reads it, in bands of rows and then one row past its end,
// whatever the file holds and whatever size its header claims.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!writeInput(data, size)) {
        return 0;
    }
    std::string error;
    auto rows = platform::PngRows::open(scratchFile(), platform::PngRows::Order::Argb, error);
    std::remove(scratchFile().c_str());
    if (!rows) {
        return 0;
    }
    // Whatever the header claims, the reader opens nothing past the most pixels a side, so a
    // band of rows stays small.
    if (rows->width() > platform::PngRows::kMostSide ||
        rows->height() > platform::PngRows::kMostSide) {
        std::abort();
    }
    const std::size_t pitch = static_cast<std::size_t>(rows->width()) * 4;
    std::vector<std::uint8_t> band(pitch * kBandRows);
    for (int y = 0; y < rows->height(); y += kBandRows) {
        if (!rows->read(band.data(), std::min(kBandRows, rows->height() - y), pitch)) {
            return 0;
        }
    }
    if (rows->read(band.data(), 1, pitch)) {
        std::abort(); // a row past the picture's last must be refused
    }
    return 0;
}
