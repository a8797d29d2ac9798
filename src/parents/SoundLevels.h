#pragma once

struct ParentsSettings;

namespace parents {

// Hands the grown-up's levels and the narration switch to the sound manager.
void applySoundLevels(const ParentsSettings& settings);

} // namespace parents
