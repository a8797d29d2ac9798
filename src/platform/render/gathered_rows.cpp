#include "platform/render/gathered_rows.h"

#include "platform/render/texel_store.h"

#include <algorithm>

namespace platform {
namespace {

// Rows kept at once, and the texels each may hold: enough for the sprites of a busy run, little
// beside the canvas.
constexpr std::size_t kKeptRows = 8;
constexpr std::int64_t kMostTexels = 16 * 1024;

} // namespace

void gatherTexels(const Uint32* row, const int* columns, int count, Uint32* out) {
    // Four at a time where it can: most of the pixels of a screen full of magnified pictures pass
    // through here.
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const Uint32 t0 = row[columns[i]];
        const Uint32 t1 = row[columns[i + 1]];
        const Uint32 t2 = row[columns[i + 2]];
        const Uint32 t3 = row[columns[i + 3]];
        out[i] = t0;
        out[i + 1] = t1;
        out[i + 2] = t2;
        out[i + 3] = t3;
    }
    for (; i < count; ++i) {
        out[i] = row[columns[i]];
    }
}

bool GatheredRows::use(const Texels& texels, std::span<const int> columns, std::int64_t firstRow,
                       std::int64_t lastRow) {
    const std::int64_t rowCount = lastRow - firstRow + 1;
    if (rowCount <= 0 || rowCount * static_cast<std::int64_t>(columns.size()) > kMostTexels) {
        return false;
    }
    for (std::size_t k = 0; k < kept_.size(); ++k) {
        const Rows& r = kept_[k];
        if (r.texels == &texels && r.firstRow == firstRow && r.rowCount == rowCount &&
            std::equal(r.columns.begin(), r.columns.end(), columns.begin(), columns.end())) {
            current_ = k;
            return true;
        }
    }
    if (kept_.size() < kKeptRows) {
        kept_.emplace_back();
        next_ = kept_.size() - 1;
    }
    current_ = next_;
    next_ = (next_ + 1) % kKeptRows;
    Rows& r = kept_[current_];
    r.texels = &texels;
    r.columns.assign(columns.begin(), columns.end());
    r.firstRow = firstRow;
    r.rowCount = rowCount;
    r.pixels.resize(static_cast<std::size_t>(rowCount) * columns.size());
    r.gathered.assign(static_cast<std::size_t>(rowCount), false);
    return true;
}

const Uint32* GatheredRows::row(std::int64_t texelRow) {
    Rows& r = kept_[current_];
    const auto index = static_cast<std::size_t>(texelRow - r.firstRow);
    Uint32* out = r.pixels.data() + index * r.columns.size();
    if (!r.gathered[index]) {
        gatherTexels(r.texels->row(texelRow), r.columns.data(), static_cast<int>(r.columns.size()),
                     out);
        r.gathered[index] = true;
    }
    return out;
}

void GatheredRows::clear() {
    // Their room is kept for the next run.
    for (Rows& r : kept_) {
        r.texels = nullptr;
    }
}

} // namespace platform
