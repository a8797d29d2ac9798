#pragma once

#include <SDL.h>

namespace platform::spans {

// Runs of ARGB8888 pixels written over a row of the canvas. Tints are ARGB8888 too. The
// arithmetic is that of SDL's software renderer to the last bit, so that pictures drawn here and
// there match: a texel is tinted channel by channel (c * tint / 255, truncated), premultiplied
// by its alpha and laid over the canvas with / 255; an untextured colour is laid over with the
// >> 8 arithmetic of SDL's surface blits. Fully transparent pixels leave the canvas as it is.

// Textured and blended.
void blendTexels(Uint32* dst, const Uint32* texels, int count, Uint32 tint);
void blendTexels(Uint32* dst, const Uint32* texels, const Uint32* tints, int count);
// Textured and not blended: the tinted texel, its alpha included, replaces the canvas pixel.
void copyTexels(Uint32* dst, const Uint32* texels, int count, Uint32 tint);
void copyTexels(Uint32* dst, const Uint32* texels, const Uint32* tints, int count);
// Untextured and blended.
void blendColour(Uint32* dst, int count, Uint32 colour);
void blendColours(Uint32* dst, const Uint32* colours, int count);

} // namespace platform::spans
