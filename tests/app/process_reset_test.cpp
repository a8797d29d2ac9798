/*
 * Changes the game's process-wide state away from its starting values, calls resetProcessState()
 * once and checks that each piece is back where it began. It covers the singletons, the static
 * variables, the asset root and the shared random generator.
 */
#include "audio/SSoundManager.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "content/SSaveLoad.h"
#include "localisation/Translation.h"
#include "platform/assets/assets.h"
#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "support/engine_fixture.h"

#include <vector>

namespace {

class ProcessResetTest : public testsupport::EngineTest {};

TEST_F(ProcessResetTest, OneCallStartsEveryPieceOfGameStateAfresh) {
    const std::string defaultRoot = platform::Assets::instance().root();
    SGamePackageSave::GetInstance().shapes[3] = true;
    Translation::GetInstance().SetSelectedLanguage(Translation::LNG_FR);
    SoundManager::SSoundManager& manager = SoundManager::SSoundManager::GetInstance();
    SPermanetVariables::ShapeIndex = 7;
    SPermanetVariables::musicOn = false;
    SSaveLoad::loadFinish = [] {};
    platform::Assets::instance().setRoot(dataDir());

    platform::resetProcessState();

    // current() and existing() look without creating anything, so they come before GetInstance(),
    // which would make a new object and hide one that had survived.
    EXPECT_EQ(SGamePackageSave::current(), nullptr);
    EXPECT_EQ(SSaveLoad::pkgInstance, nullptr);
    EXPECT_FALSE(SGamePackageSave::GetInstance().shapes[3]);
    EXPECT_EQ(SSaveLoad::pkgInstance, &SGamePackageSave::GetInstance()) << "the new record saves";
    EXPECT_EQ(SoundManager::SSoundManager::existing(), nullptr);
    EXPECT_NE(&SoundManager::SSoundManager::GetInstance(), &manager);
    EXPECT_EQ(SPermanetVariables::ShapeIndex, 0);
    EXPECT_TRUE(SPermanetVariables::musicOn);
    EXPECT_FALSE(static_cast<bool>(SSaveLoad::loadFinish));
    EXPECT_EQ(platform::Assets::instance().root(), defaultRoot);
    // A new translation has no language chosen yet, which is what -1 stands for; French must not
    // survive.
    EXPECT_EQ(Translation::GetInstance().SelectedLanguage, -1);
}

TEST_F(ProcessResetTest, TheRandomDrawsStartAgainAsInAFreshProcess) {
    auto draws = [](platform::Random& random) {
        std::vector<int> drawn;
        for (int i = 0; i < 8; ++i) {
            drawn.push_back(random.range(0, 1000000));
        }
        return drawn;
    };
    platform::Random fresh;
    const std::vector<int> freshDraws = draws(fresh);
    // Both the seed and the position of the shared generator are moved away from the start, so
    // equal draws afterwards can only come from the reset.
    platform::Random::instance().seed(99);
    draws(platform::Random::instance());

    platform::resetProcessState();

    EXPECT_EQ(draws(platform::Random::instance()), freshDraws);
}

} // namespace
