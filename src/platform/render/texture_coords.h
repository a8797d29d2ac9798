#pragma once

#include "platform/core/types.h"

#include <SDL.h>

namespace platform {

// A mesh's texture coordinate (counted from the picture's bottom-left) as the draw list hands it
// on (counted from its top-left), for a picture of the given size in texels. Software
// rasterisers cut coordinate times size to a whole texel: a frame edge that float arithmetic
// left a hair short of its texel edge would fall to the texel before it, and the frame would
// sample the row or column beside its picture. A coordinate within a small part of a texel of an
// edge is put on that edge, so the cut lands on it. A size of 0 leaves the coordinate as it is.
SDL_FPoint textureCoordinate(Vec2 uv, SDL_Point size);

} // namespace platform
