/*
 * Forwards to the current engine's backend, looked up afresh on each call; localClock alone checks
 * for an engine first and has a fallback.
 */
#include "platform/scene/services.h"

#include "platform/backend/backend.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"

namespace platform::services {

Device& device() {
    return Engine::current().backend().device();
}

InputQueue& input() {
    return Engine::current().backend().input();
}

const LocalClock& localClock() {
    static const SystemLocalClock withoutEngine;
    return Engine::exists() ? device().localClock() : withoutEngine;
}

} // namespace platform::services
