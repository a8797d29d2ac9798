#pragma once

#include "platform/scene/component.h"

#include <memory>

struct TrSoundsData;
namespace platform {
class SceneLoad;
}

// Start-up: frame pacing, the process-wide singletons, the saved progress and language, then the
// main scene, loaded in the background and switched to once it is ready.
class Intro : public platform::ComponentOf<Intro> {
public:
    static constexpr int kMainScene = 1;

    std::shared_ptr<TrSoundsData> voices;

protected:
    void start() override;
    void onDestroy() override;

private:
    void GotoNextScene();
    void AsynchronousLoad(int _story_idx);

    bool wentOn_ = false;
};
