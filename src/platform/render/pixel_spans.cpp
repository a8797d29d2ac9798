/*
 * Lays runs of pixels over a canvas row with two kinds of rounding: textured runs divide by 255,
 * blended untextured colours shift right by eight. With SSE2, runs under a single tint and runs of
 * plain colours go four pixels at a time and leave the last zero to three to a scalar loop; runs
 * with a tint per pixel are scalar throughout. A pixel's place in its run decides which path
 * handles it, so both must give the same bits, and a change to one formula has to be made in the
 * other.
 */
#include "platform/render/pixel_spans.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::spans {
namespace {

constexpr Uint32 kWhite = 0xffffffffu;

// x / 255 truncated, exact for every product of two bytes.
constexpr Uint32 div255(Uint32 x) {
    // The largest product, 255 * 255 = 65025, times 0x8081 still fits in 32 bits. At the first
    // step, 254 gives 0 and 255 gives 1.
    return (x * 0x8081u) >> 23;
}

constexpr Uint32 channel(Uint32 pixel, int shift) {
    return (pixel >> shift) & 0xffu;
}

Uint32 tinted(Uint32 texel, Uint32 tint) {
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        out |= div255(channel(texel, shift) * channel(tint, shift)) << shift;
    }
    return out;
}

// The triangles' blend: the source premultiplied, plus what its alpha leaves of the canvas.
Uint32 blendOver(Uint32 canvas, Uint32 source) {
    // Each share is truncated on its own, and together they stay within alpha + keep = 255, so no
    // channel carries into the next. Red 200 at alpha 128 over red 100 gives 100 + 49 = 149.
    const Uint32 alpha = source >> 24;
    const Uint32 keep = 255 - alpha;
    Uint32 out = (alpha + div255(keep * (canvas >> 24))) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        out |= (div255(channel(source, shift) * alpha) + div255(keep * channel(canvas, shift)))
               << shift;
    }
    return out;
}

// The surface blit's blend: both shares shifted down by eight bits, so opaque and fully
// transparent sources are taken apart to stay exact.
Uint32 blitOver(Uint32 canvas, Uint32 source) {
    const Uint32 alpha = source >> 24;
    if (alpha == 0) {
        return canvas;
    }
    if (alpha == 255) {
        return source;
    }
    // The shift loses more than a division by 255: white at alpha 128 over opaque white gives 127
    // + 126 = 253, where blendOver gives 255. Without the early returns even an opaque 255 would
    // come out as 254.
    const Uint32 keep = 255 - alpha;
    Uint32 out = (((255 * alpha) >> 8) + ((keep * (canvas >> 24)) >> 8)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        out |= (((channel(source, shift) * alpha) >> 8) + ((keep * channel(canvas, shift)) >> 8))
               << shift;
    }
    return out;
}

#if defined(__SSE2__)

// Four pixels at a time, each channel widened to 16 bits: two pixels per register.
__m128i div255(__m128i x) {
    // The high half of the product is a shift by 16, and 7 more make the scalar version's 23. The
    // multiply must be the unsigned one, since 0x8081 has its top bit set.
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

__m128i widenLow(__m128i pixels) {
    return _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
}

__m128i widenHigh(__m128i pixels) {
    return _mm_unpackhi_epi8(pixels, _mm_setzero_si128());
}

// Each pixel's alpha in all four of its lanes.
__m128i alphaLanes(__m128i wide) {
    // Alpha is the top byte of a pixel, so it widens into lane 3 of each half; 0xff selects that
    // lane four times.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xff), 0xff);
}

// The alpha lane of each pixel set to 255, the colour lanes kept.
__m128i withOpaqueAlphaLane(__m128i wide) {
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    return _mm_or_si128(_mm_andnot_si128(alphaLane, wide),
                        _mm_and_si128(alphaLane, _mm_set1_epi16(255)));
}

__m128i blendOverWide(__m128i canvas, __m128i texels, __m128i tint) {
    // Products of two bytes reach at most 65025, so the low 16 bits that mullo keeps are the whole
    // product.
    const __m128i source = div255(_mm_mullo_epi16(texels, tint));
    const __m128i alpha = alphaLanes(source);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // The source's alpha lane is multiplied by 255 rather than by alpha, so the division returns
    // alpha itself and one formula serves all four lanes, as in blendOver.
    return _mm_add_epi16(div255(_mm_mullo_epi16(source, withOpaqueAlphaLane(alpha))),
                         div255(_mm_mullo_epi16(canvas, keep)));
}

__m128i load(const Uint32* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void store(Uint32* p, __m128i pixels) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), pixels);
}

// Which of four pixels' alpha bytes equal the value: a mask of 16 bits, four per pixel.
int alphaIs(__m128i pixels, Uint32 alpha) {
    const __m128i mask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(pixels, mask),
                                             _mm_set1_epi32(static_cast<int>(alpha << 24))));
}

#endif

} // namespace

void blendTexels(Uint32* dst, const Uint32* texels, int count, Uint32 tint) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i tintWide = widenLow(_mm_set1_epi32(static_cast<int>(tint)));
    const bool white = tint == kWhite;
    for (; i + 4 <= count; i += 4) {
        const __m128i source = load(texels + i);
        // A texel of alpha 0 still has alpha 0 after tinting, and blendOver would then return the
        // canvas unchanged, so the group needs no load or store of the canvas.
        if (alphaIs(source, 0) == 0xffff) {
            continue;
        }
        // Only a white tint leaves texels as they are, so only then may opaque ones be stored
        // directly; another tint can change their colours or make them translucent.
        if (white && alphaIs(source, 255) == 0xffff) {
            store(dst + i, source);
            continue;
        }
        const __m128i canvas = load(dst + i);
        const __m128i low = blendOverWide(widenLow(canvas), widenLow(source), tintWide);
        const __m128i high = blendOverWide(widenHigh(canvas), widenHigh(source), tintWide);
        // The lanes never exceed 255 here, so the saturating pack only narrows them.
        store(dst + i, _mm_packus_epi16(low, high));
    }
#endif
    // Finishes what is left of the run, or all of it without SSE2: of 7 pixels, 4 go above and 3
    // here.
    for (; i < count; ++i) {
        dst[i] = blendOver(dst[i], tinted(texels[i], tint));
    }
}

void blendTexels(Uint32* dst, const Uint32* texels, const Uint32* tints, int count) {
    for (int i = 0; i < count; ++i) {
        dst[i] = blendOver(dst[i], tinted(texels[i], tints[i]));
    }
}

void copyTexels(Uint32* dst, const Uint32* texels, int count, Uint32 tint) {
    // Multiplying by 255 and dividing by 255 returns every channel unchanged, so a plain copy
    // gives the same pixels. The count must not be negative, as the cast would turn it into a huge
    // size, and the two runs must not overlap.
    if (tint == kWhite) {
        std::memcpy(dst, texels, static_cast<std::size_t>(count) * sizeof(Uint32));
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i tintWide = widenLow(_mm_set1_epi32(static_cast<int>(tint)));
    for (; i + 4 <= count; i += 4) {
        const __m128i source = load(texels + i);
        const __m128i low = div255(_mm_mullo_epi16(widenLow(source), tintWide));
        const __m128i high = div255(_mm_mullo_epi16(widenHigh(source), tintWide));
        store(dst + i, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) {
        dst[i] = tinted(texels[i], tint);
    }
}

void copyTexels(Uint32* dst, const Uint32* texels, const Uint32* tints, int count) {
    for (int i = 0; i < count; ++i) {
        dst[i] = tinted(texels[i], tints[i]);
    }
}

void blendColour(Uint32* dst, int count, Uint32 colour) {
    const Uint32 alpha = colour >> 24;
    if (alpha == 0) {
        return;
    }
    // With both extremes of alpha handled before the loops, the vector code below needs none of
    // the masks that blendColours uses.
    if (alpha == 255) {
        std::fill(dst, dst + count, colour);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i source = widenLow(_mm_set1_epi32(static_cast<int>(colour)));
    const __m128i alphaWide = alphaLanes(source);
    // The colour is the same for the whole run, so its share of the result is worked out once;
    // only the canvas share changes from pixel to pixel.
    const __m128i share =
        _mm_srli_epi16(_mm_mullo_epi16(source, withOpaqueAlphaLane(alphaWide)), 8);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alphaWide);
    for (; i + 4 <= count; i += 4) {
        const __m128i canvas = load(dst + i);
        const __m128i low =
            _mm_add_epi16(share, _mm_srli_epi16(_mm_mullo_epi16(widenLow(canvas), keep), 8));
        const __m128i high =
            _mm_add_epi16(share, _mm_srli_epi16(_mm_mullo_epi16(widenHigh(canvas), keep), 8));
        store(dst + i, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) {
        dst[i] = blitOver(dst[i], colour);
    }
}

void blendColours(Uint32* dst, const Uint32* colours, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i source = load(colours + i);
        const __m128i canvas = load(dst + i);
        const __m128i alpha = _mm_and_si128(source, alphaMask);
        // Comparing the isolated alpha bytes gives all ones or all zeros across a whole pixel, so
        // these masks select entire pixels and stand in for the two early returns of blitOver.
        const __m128i none = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
        const __m128i whole = _mm_cmpeq_epi32(alpha, alphaMask);
        auto over = [](__m128i canvasWide, __m128i sourceWide) {
            const __m128i alphaWide = alphaLanes(sourceWide);
            const __m128i share =
                _mm_srli_epi16(_mm_mullo_epi16(sourceWide, withOpaqueAlphaLane(alphaWide)), 8);
            const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alphaWide);
            return _mm_add_epi16(share, _mm_srli_epi16(_mm_mullo_epi16(canvasWide, keep), 8));
        };
        // Every pixel is blended, the extremes included; their slightly darkened results are
        // discarded by the masks.
        const __m128i blended = _mm_packus_epi16(over(widenLow(canvas), widenLow(source)),
                                                 over(widenHigh(canvas), widenHigh(source)));
        // Fully transparent sources leave the canvas, opaque ones replace it, as the blit does.
        const __m128i kept =
            _mm_or_si128(_mm_and_si128(none, canvas), _mm_andnot_si128(none, blended));
        store(dst + i, _mm_or_si128(_mm_and_si128(whole, source), _mm_andnot_si128(whole, kept)));
    }
#endif
    for (; i < count; ++i) {
        dst[i] = blitOver(dst[i], colours[i]);
    }
}

} // namespace platform::spans
