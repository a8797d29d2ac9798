/*
 * Feeds the audio voices the engine's unscaled time, or 0 while no engine exists, and forwards
 * presenting and quitting to optional callbacks.
 */
#include "platform/headless/headless_backend.h"

#include "platform/scene/engine.h"

namespace platform {

HeadlessBackend::HeadlessBackend()
    : audio_([] { return Engine::exists() ? Engine::current().time().unscaledTime : 0.0; }) {}

void HeadlessBackend::present(Engine& engine) {
    if (onPresent) {
        onPresent(engine);
    }
}

void HeadlessBackend::beginQuit() {
    if (onBeginQuit) {
        onBeginQuit();
    }
}

} // namespace platform
