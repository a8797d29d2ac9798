#pragma once

namespace platform {

class Device;
class InputQueue;
class LocalClock;

// The machine's services as game code reaches them: through the running engine, never through a
// backend of its own choosing.
namespace services {

Device& device();
// This frame's input: pointer events, the back key, text edits.
InputQueue& input();
// The device's local clock; the system's while no engine runs.
const LocalClock& localClock();

} // namespace services
} // namespace platform
