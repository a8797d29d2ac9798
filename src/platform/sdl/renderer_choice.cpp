/*
 * Decides whether a window is drawn by SDL's accelerated renderer or by the canvas, in a chain of
 * tests where the first match wins, and words the reason for the log.
 */
#include "platform/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can hold outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

bool isSoftwareOpenGL(std::string_view glRenderer) {
    // The list below is in lower case, so "GDI Generic" matches only once lowered.
    const std::string name = lowerCase(glRenderer);
    constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "swrast", "software",
                                              "gdi generic"};
    return std::any_of(std::begin(kSoftware), std::end(kSoftware),
                       [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

RendererChoice chooseWindowRenderer(WindowRenderer wanted,
                                    const std::optional<AcceleratedRenderer>& accelerated) {
    if (wanted == WindowRenderer::Canvas) {
        return {WindowRenderer::Canvas, "asked for"};
    }
    if (!accelerated) {
        return {WindowRenderer::Canvas, "no accelerated renderer"};
    }
    // Reads like "opengl on llvmpipe", or just "direct3d" without a driver name.
    const std::string what =
        accelerated->name +
        (accelerated->glRenderer.empty() ? "" : " on " + accelerated->glRenderer);
    // Comes before the software tests, so an explicit request gets even a renderer that runs on
    // the CPU.
    if (wanted == WindowRenderer::Accelerated) {
        return {WindowRenderer::Accelerated, what + ", asked for"};
    }
    if (accelerated->software) {
        return {WindowRenderer::Canvas, what + " draws in software"};
    }
    if (isSoftwareOpenGL(accelerated->glRenderer)) {
        return {WindowRenderer::Canvas, what + " rasterises on the CPU"};
    }
    return {WindowRenderer::Accelerated, what};
}

// The match is exact and case-sensitive: "Auto" gives none.
std::optional<WindowRenderer> windowRendererNamed(std::string_view name) {
    if (name == "auto") {
        return WindowRenderer::Automatic;
    }
    if (name == "accelerated") {
        return WindowRenderer::Accelerated;
    }
    if (name == "canvas") {
        return WindowRenderer::Canvas;
    }
    return std::nullopt;
}

} // namespace platform
