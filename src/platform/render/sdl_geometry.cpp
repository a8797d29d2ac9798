/*
 * Passes each operation straight to SDL, setting the blend mode beforehand because SDL keeps it as
 * state between draws instead of taking it with the call.
 */
#include "platform/render/sdl_geometry.h"

namespace platform {

void SdlGeometry::setClip(const std::optional<SDL_Rect>& clip) {
    SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

void SdlGeometry::drawTriangles(const TriangleRun& run) {
    const SDL_BlendMode mode = run.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    // SDL blends textured geometry by the texture's own mode and untextured geometry by the
    // renderer's draw mode.
    if (run.texture) {
        SDL_SetTextureBlendMode(run.texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, run.texture, run.vertices, run.vertexCount, run.indices,
                       run.indexCount);
}

void SdlGeometry::fillRect(const SDL_Rect& rect, SDL_Color color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
}

} // namespace platform
