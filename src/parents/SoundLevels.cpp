/*
 * Rescales the stored percentages to fractions and passes them on in the order music, voice,
 * effects, narration.
 */
#include "parents/SoundLevels.h"

#include "audio/SSoundManager.h"
#include "parents/ParentsSettings.h"

namespace parents {

namespace {

float share(int percent) {
    // The cast comes first: 50 gives 0.5, where integer division would give 0.
    return static_cast<float>(percent) / ParentsSettings::kFullLevel;
}

} // namespace

void applySoundLevels(const ParentsSettings& settings) {
    SoundManager::SSoundManager::GetInstance().setLevels(
        {share(settings.musicLevel), share(settings.voiceLevel), share(settings.effectsLevel),
         settings.narration});
}

} // namespace parents
