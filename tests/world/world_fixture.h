#pragma once

#include "app/tutorial/Tutorial.h"
#include "audio/SSoundManager.h"
#include "audio/UISound.h"
#include "audio_cues/Sounds.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "content/ShapeModel.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "spriteanim/SimplePackedAnimation.h"
#include "support/clips.h"
#include "support/engine_fixture.h"
#include "world/FigureNoticeReceiver.h"
#include "world/WordItem.h"

#include <memory>
#include <string>
#include <vector>

// A headless world: the game's cues with effect clips named by meaning, a world container of
// 1000 x 600 units whose top-left corner is at screen (100, 700), and figure templates of
// 100 x 100 units standing on their bottom middle.
class WorldTest : public testsupport::InputTest {
protected:
    static constexpr float kWorldWidth = 1000;
    static constexpr float kWorldHeight = 600;
    static inline const platform::Vec2 kWorldTopLeft{100, 700};

    WorldTest() {
        SGamePackageSave::GetInstance();
        buildSounds();
        world.anchorMin = world.anchorMax = {0, 0};
        world.pivot = {0, 1};
        world.sizeDelta = {kWorldWidth, kWorldHeight};
        world.anchoredPosition = kWorldTopLeft;
        world.addComponent<FigureNoticeReceiver>();
        frames(1);
    }
    // A figure template, kept out of the scene as the catalogue keeps its templates.
    std::shared_ptr<platform::Node> figureTemplate(const std::string& name = "Figure") {
        auto figure = std::make_shared<platform::Node>(name);
        figure->sizeDelta = {100, 100};
        figure->pivot = {0.5f, 0};
        auto& picture = figure->createChild("Picture");
        picture.stretchToParent();
        picture.addComponent<platform::Image>();
        auto& player = figure->addComponent<SimplePackedAnimation>();
        for (int i = 0; i < 4; ++i) {
            auto sprite = std::make_shared<platform::Sprite>();
            sprite->name = std::to_string(i);
            player.Sprites.push_back(sprite);
        }
        player.animations = {{"first", 0, 0, 0},
                             {"idle", 0, 0, 0},
                             {"walk", 1, 1, 0},
                             {"action", 2, 2, 0},
                             {"stop", 3, 3, 0}};
        auto& sound = figure->addComponent<platform::AudioSource>();
        sound.clip = testsupport::makeClip(dataDir(), "figure_sound", 0.5f);
        auto& item = figure->addComponent<WordItem>();
        item.animator = &player;
        item.changeStateTime = 1000; // no behaviour choice unless a test asks for one
        return figure;
    }

    // A copy of a template in the world, its pivot at local (x, y).
    WordItem& place(const platform::Node& figureTemplate, float x, float y) {
        platform::Node& copy = platform::instantiate(figureTemplate, world);
        copy.setLocalPosition({x, y, 0});
        return *copy.getComponent<WordItem>();
    }

    platform::Vec3 at(const WordItem& item) const { return item.node().localPosition(); }
    std::string animation(const WordItem& item) const { return item.animator->anim(); }
    // The screen point of a local point of the world.
    platform::Vec2 screenOf(platform::Vec2 local) const { return kWorldTopLeft + local; }

    // With the pointer already down at `from`: moves in steps of at most 10 pixels, a frame
    // each, then lets go.
    void dragTo(platform::Vec2 from, platform::Vec2 to) {
        const int steps = std::max(1, static_cast<int>(glm::length(to - from) / 10));
        for (int s = 1; s <= steps; ++s) {
            move(from + (to - from) * (static_cast<float>(s) / steps));
        }
        release(to);
    }

    platform::Node& world = root().createChild("WordContainer");
    UISound* weatherSounds = nullptr;

private:
    void buildSounds() {
        auto effects = std::make_shared<SoundsData>();
        const std::vector<std::string> names = {"slide1", "slide2", "slide3", "click",  "clack",
                                                "win1",   "win2",   "win3",   "remove", "snow",
                                                "sun",    "rain",   "night"};
        for (const auto& name : names) {
            effects->sounds.push_back({name, testsupport::makeClip(dataDir(), name, 0.3f)});
        }
        platform::Node& node = root().createChild("Sounds");
        node.setActive(false);
        auto& puzzleFx = node.createChild("Puzzle").addComponent<UISound>();
        puzzleFx.soundData = effects;
        puzzleFx.soundIndex = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        weatherSounds = &node.createChild("Weather").addComponent<UISound>();
        weatherSounds->soundData = effects;
        weatherSounds->soundIndex = {9, 10, 11, 12};
        weatherSounds->PlayOnLoop = true;
        node.addComponent<Sounds>().puzzleFx = &puzzleFx;
        node.setActive(true);
    }
};
