#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How a window draws: through SDL's accelerated renderer, or through our span rasteriser into
// the window's pixels. Automatic takes the accelerated renderer unless it runs on the CPU anyway.
enum class WindowRenderer { Automatic, Accelerated, Canvas };

// What SDL's accelerated renderer turned out to be on this machine.
struct AcceleratedRenderer {
    // SDL's name for it: "opengl", "opengles2", "direct3d", "metal", ...
    std::string name;
    // SDL flagged it as drawing in software.
    bool software = false;
    // The OpenGL driver's own name (GL_RENDERER) when it draws through OpenGL; empty otherwise.
    std::string glRenderer;
};

struct RendererChoice {
    WindowRenderer renderer = WindowRenderer::Canvas; // Accelerated or Canvas
    std::string reason;
};

// Whether an OpenGL driver of that name rasterises on the CPU (Mesa's llvmpipe, softpipe and
// swrast, Windows' and Apple's generic ones): slower and far larger than our own rasteriser.
bool isSoftwareOpenGL(std::string_view glRenderer);

// The window's renderer for what was asked, given the accelerated renderer SDL gave (none when
// it gave none).
RendererChoice chooseWindowRenderer(WindowRenderer wanted,
                                    const std::optional<AcceleratedRenderer>& accelerated);

// "auto", "accelerated", "canvas"; none for anything else.
std::optional<WindowRenderer> windowRendererNamed(std::string_view name);

} // namespace platform
