#pragma once

namespace platform {

// A part of the engine that lives in a folder above the scene tree (the tween engine): the engine
// owns it without knowing its type, creates it on first use and destroys it before anything else.
class EngineExtension {
public:
    virtual ~EngineExtension() = default;
};

} // namespace platform
