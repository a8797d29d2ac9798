#pragma once

#include "platform/core/process_state.h"

#include <cstdint>

// State the screens hand to each other while the app runs; never saved.
class SPermanetVariables {
public:
    // Catalogue index of the figure the puzzle plays, or that was last picked.
    static inline std::int32_t ShapeIndex = 0;
    static inline bool musicOn = true;

    // Back to the values of a fresh process.
    static void Reset() {
        ShapeIndex = 0;
        musicOn = true;
    }

private:
    static inline const bool resetRegistered = platform::registerProcessReset(&Reset);
};
