#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

struct png_struct_def;
struct png_info_def;

namespace platform {

// A PNG file read a band of rows at a time, as 8-bit pixels with alpha whatever the file's own
// format, so a large picture can go to the GPU without ever being held whole in memory.
class PngRows {
public:
    // How the four bytes of a pixel lie in memory.
    enum class Order {
        Rgba, // R, G, B, A: SDL's RGBA32
        Argb, // the native 32-bit word 0xAARRGGBB: SDL's ARGB8888
    };

    // A damaged header can claim any size up to 2^31 a side: a picture past this many pixels a
    // side (and so past 64 Mpx) is refused before anything is made for it.
    static constexpr int kMostSide = 8192;

    // Why there is no reader. Only an interlaced PNG and a picture of another kind may still be
    // decoded whole, by another decoder; the size of an interlaced one has been checked.
    enum class Refusal { Unreadable, NotPng, Interlaced, TooLarge, Damaged };

    // None, with the reason in error (and its kind in refusal), for a file that is missing, not
    // a PNG, claims more than kMostSide pixels a side, or is interlaced, whose rows come in
    // passes over the whole picture.
    static std::unique_ptr<PngRows> open(const std::string& path, Order order, std::string& error,
                                         Refusal* refusal = nullptr);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The next count rows into pixels, a row every pitch bytes; false, with the reason in
    // error(), when the data is damaged or runs past the picture's last row.
    bool read(std::uint8_t* pixels, int count, std::size_t pitch);
    const std::string& error() const { return error_; }

private:
    PngRows() = default;
    bool start(std::FILE* file, Order order);
    static void onError(png_struct_def* png, const char* message);

    std::FILE* file_ = nullptr;
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int nextRow_ = 0;
    std::string error_;
    Refusal refusal_ = Refusal::Damaged;
};

} // namespace platform
