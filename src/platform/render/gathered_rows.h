#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct Texels;

// Rows of a picture read through a column table (its texels scaled to a span of pixels), kept for
// the later triangles of a run that read the same rows through the same table: a run of one
// sprite drawn many times at one size gathers each of its rows once, and copies it after that.
class GatheredRows {
public:
    // Makes the rows firstRow to lastRow of the picture through the columns the current ones;
    // false when they are too many to keep, and each is to be gathered where it is drawn.
    bool use(const Texels& texels, std::span<const int> columns, std::int64_t firstRow,
             std::int64_t lastRow);
    // A row of the current ones, gathered the first time it is asked for.
    const Uint32* row(std::int64_t texelRow);
    // Forgets every row: the pictures may change before the next run.
    void clear();

private:
    struct Rows {
        const Texels* texels = nullptr;
        std::vector<int> columns;
        std::int64_t firstRow = 0;
        std::int64_t rowCount = 0;
        std::vector<Uint32> pixels;
        std::vector<bool> gathered;
    };

    std::vector<Rows> kept_;
    std::size_t current_ = 0;
    // Where the next rows not kept yet go, round the kept ones.
    std::size_t next_ = 0;
};

// The texels of a picture's row at the given columns.
void gatherTexels(const Uint32* row, const int* columns, int count, Uint32* out);

} // namespace platform
