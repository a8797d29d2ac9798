#pragma once

#include "platform/sdl/renderer_choice.h"

#include <SDL.h>
#include <optional>

namespace platform {

// What SDL's accelerated renderer is, with the OpenGL driver's own name when it draws through
// OpenGL: SDL calls a software OpenGL accelerated all the same.
AcceleratedRenderer describeRenderer(SDL_Renderer* renderer);

// What SDL's accelerated renderer would be (none inside when there is none), learnt in a child
// process before this one starts SDL: an OpenGL driver never leaves a process once loaded (a
// software one brings tens of megabytes of shader compiler), so the game loads it only when it
// draws with it. None when the child gave no answer, or where processes cannot be forked.
std::optional<std::optional<AcceleratedRenderer>> probeAcceleratedApart();

} // namespace platform
