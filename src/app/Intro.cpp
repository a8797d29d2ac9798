#include "app/Intro.h"

#include "app/menus/LanguagePopup.h"
#include "audio/SSoundManager.h"
#include "content/SGamePackageSave.h"
#include "content/SSaveLoad.h"
#include "localisation/TrSoundsData.h"
#include "localisation/Translation.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/services.h"

void Intro::start() {
    auto& device = platform::services::device();
    device.setVSyncCount(0);
    device.setTargetFrameRate(25);
    device.setMultiTouchEnabled(false);
    // The progress must survive the window being closed or the app being sent away.
    device.onEnterBackground = [] { SSaveLoad::save(); };
    device.onQuitRequested = [&device] {
        SSaveLoad::save();
        device.quit();
    };
    SGamePackageSave::GetInstance();
    Translation::GetInstance();
    SSaveLoad::loadFinish = [this] { GotoNextScene(); };
    SSaveLoad::load(true);
}

void Intro::onDestroy() {
    // The callback points at this component, which goes with the start scene.
    SSaveLoad::loadFinish = nullptr;
}

void Intro::GotoNextScene() {
    if (wentOn_) {
        return;
    }
    wentOn_ = true;
    auto& record = SGamePackageSave::GetInstance();
    auto& translation = Translation::GetInstance();
    translation.SetSelectedLanguage(record.langSelected);
    record.langSelected = translation.SelectedLanguage;
    SoundManager::SSoundManager::GetInstance();
    // The start scene's own texts were laid out before the saved language was known.
    if (platform::Scene* scene = node().scene()) {
        translation.resetLanguage(scene->root());
    }
    if (voices) {
        voices->useLanguage = LanguagePopup::voiceCodeOf(record.langSelected);
    }
    AsynchronousLoad(kMainScene);
}

void Intro::AsynchronousLoad(int _story_idx) {
    // Step 0 waits for the next frame; step 1 starts the load; step 2 polls it every frame and
    // lets the switch happen once progress reads 0.9.
    startRoutine(
        [step = 0, _story_idx, load = std::shared_ptr<platform::SceneLoad>()](float) mutable {
            if (step == 0) {
                step = 1;
                return true;
            }
            if (step == 1) {
                load = platform::Engine::current().scenes().loadSceneAsync(_story_idx);
                step = 2;
            }
            if (load->isDone()) {
                return false;
            }
            if (load->progress() == 0.9f) {
                load->allowSceneActivation = true;
            }
            return true;
        });
}
