/*
 * Opens a PNG, checks its header and then decodes it in order, a band of rows per call. Here open
 * makes the object and start sets up libpng, choosing conversions that bring each pixel to four
 * bytes. Errors inside libpng go through onError, which stores the message and jumps back to the
 * setjmp of whichever method is running. The destructor releases whatever start had reached.
 */
#include "platform/assets/png_rows.h"

#include <bit>
#include <csetjmp>
#include <png.h>

namespace platform {

void PngRows::onError(png_struct_def* png, const char* message) {
    static_cast<PngRows*>(png_get_error_ptr(png))->error_ = message;
    // libpng does not allow its error handler to return, so control has to leave by the jump.
    png_longjmp(png, 1);
}

std::unique_ptr<PngRows> PngRows::open(const std::string& path, Order order, std::string& error,
                                       Refusal* refusal) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot be opened";
        if (refusal) {
            *refusal = Refusal::Unreadable;
        }
        return nullptr;
    }
    std::unique_ptr<PngRows> rows(new PngRows());
    if (!rows->start(file, order)) {
        error = rows->error_;
        if (refusal) {
            *refusal = rows->refusal_;
        }
        return nullptr;
    }
    return rows;
}

// Every local here is plain, so leaving through libpng's long jump skips no destructor.
bool PngRows::start(std::FILE* file, Order order) {
    // Stored before any check, so the destructor closes the file on every early return below.
    file_ = file;
    png_byte signature[8];
    if (std::fread(signature, 1, sizeof signature, file) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        error_ = "not a PNG file";
        refusal_ = Refusal::NotPng;
        return false;
    }
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, nullptr);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    // refusal_ keeps its initial Damaged here, as it does after a jump from libpng.
    if (!info_) {
        error_ = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png_))) {
        return false;
    }
    png_init_io(png_, file);
    // The eight signature bytes are already consumed, so libpng must be told not to expect them.
    png_set_sig_bytes(png_, sizeof signature);
    png_read_info(png_, info_);
    const png_uint_32 claimedWidth = png_get_image_width(png_, info_);
    const png_uint_32 claimedHeight = png_get_image_height(png_, info_);
    if (claimedWidth > kMostSide || claimedHeight > kMostSide) {
        error_ = "it claims " + std::to_string(claimedWidth) + "x" + std::to_string(claimedHeight) +
                 " pixels, more than " + std::to_string(kMostSide) + " a side";
        refusal_ = Refusal::TooLarge;
        return false;
    }
    if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) {
        error_ = "interlaced";
        refusal_ = Refusal::Interlaced;
        return false;
    }
    // Palettes, low-depth grays and transparency chunks are expanded, 16-bit samples cut to 8,
    // gray turned into RGB, and an opaque alpha added where the picture has none.
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
    if (order == Order::Argb) {
        // The word 0xAARRGGBB lies in memory as B, G, R, A on a little-endian machine and as A, R,
        // G, B on a big-endian one.
        if constexpr (std::endian::native == std::endian::little) {
            png_set_bgr(png_);
        } else {
            png_set_swap_alpha(png_);
        }
    }
    png_read_update_info(png_, info_);
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
    return true;
}

PngRows::~PngRows() {
    png_destroy_read_struct(png_ ? &png_ : nullptr, info_ ? &info_ : nullptr, nullptr);
    if (file_) {
        std::fclose(file_);
    }
}

bool PngRows::read(std::uint8_t* pixels, int count, std::size_t pitch) {
    // With height_ 100 and nextRow_ 96, a count of 4 passes and 5 is refused. Subtracting keeps a
    // huge count from overflowing a sum.
    if (count < 0 || count > height_ - nextRow_) {
        error_ = "rows past the end of the picture";
        return false;
    }
    // Set again on each call, because the jump point made in start died when start returned.
    if (setjmp(png_jmpbuf(png_))) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        png_read_row(png_, pixels + static_cast<std::size_t>(i) * pitch, nullptr);
        ++nextRow_;
    }
    return true;
}

} // namespace platform
