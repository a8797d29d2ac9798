#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene/engine.h"

#include <cstdio>

int main() {
    std::puts("little-shapes: the window front end is not built yet; running the headless engine.");
    platform::HeadlessBackend backend;
    platform::Engine engine(backend);
    for (int frame = 0; frame < 25; ++frame) {
        engine.step(backend.nextFrameDelta());
    }
    return 0;
}
