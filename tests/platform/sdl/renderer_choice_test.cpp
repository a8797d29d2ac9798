/*
 * Checks how the window's renderer is chosen, as pure functions that need no window.
 * isSoftwareOpenGL judges a driver by its name, and chooseWindowRenderer combines the wanted
 * renderer with the accelerated one found, if there is one, into a choice and a reason in words.
 */
#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(RendererChoice, SoftwareOpenGLDriversAreKnownByTheirNames) {
    for (const char* software :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa X11 swrast",
          "GDI Generic", "Apple Software Renderer"}) {
        EXPECT_TRUE(isSoftwareOpenGL(software)) << software;
    }
    // The empty name belongs here too: a renderer that reports no driver name is not taken for
    // software.
    for (const char* gpu :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2",
          "AMD Radeon RX 580 (radeonsi)", "virgl (ANGLE)", "Adreno (TM) 640", ""}) {
        EXPECT_FALSE(isSoftwareOpenGL(gpu)) << gpu;
    }
}

TEST(RendererChoice, TheCanvasDrawsWhereTheAcceleratedRendererWouldRunOnTheCPU) {
    const AcceleratedRenderer gpu{"opengl", false, "Mesa Intel(R) UHD Graphics 620"};
    const AcceleratedRenderer llvmpipe{"opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)"};
    // With no driver name to go by, this one is recognised by its flag alone; metal, equally
    // nameless but unflagged, stays accelerated.
    const AcceleratedRenderer flaggedSoftware{"software", true, ""};
    const AcceleratedRenderer metal{"metal", false, ""};
    // An explicit wish beats the software check, so llvmpipe is kept when acceleration is asked
    // for. It cannot beat absence: with nothing found the canvas draws.
    const struct {
        WindowRenderer wanted;
        std::optional<AcceleratedRenderer> found;
        WindowRenderer chosen;
        const char* reason;
    } cases[] = {
        {WindowRenderer::Automatic, gpu, WindowRenderer::Accelerated, "opengl on Mesa Intel"},
        {WindowRenderer::Automatic, metal, WindowRenderer::Accelerated, "metal"},
        {WindowRenderer::Automatic, llvmpipe, WindowRenderer::Canvas, "rasterises on the CPU"},
        {WindowRenderer::Automatic, flaggedSoftware, WindowRenderer::Canvas, "in software"},
        {WindowRenderer::Automatic, std::nullopt, WindowRenderer::Canvas, "no accelerated"},
        {WindowRenderer::Accelerated, llvmpipe, WindowRenderer::Accelerated, "asked for"},
        {WindowRenderer::Accelerated, std::nullopt, WindowRenderer::Canvas, "no accelerated"},
        {WindowRenderer::Canvas, gpu, WindowRenderer::Canvas, "asked for"},
    };
    for (const auto& c : cases) {
        const RendererChoice choice = chooseWindowRenderer(c.wanted, c.found);
        SCOPED_TRACE(choice.reason);
        EXPECT_EQ(choice.renderer, c.chosen);
        // Only a fragment of the reason is compared, so its wording can change around that.
        EXPECT_NE(choice.reason.find(c.reason), std::string::npos);
    }
}

} // namespace
