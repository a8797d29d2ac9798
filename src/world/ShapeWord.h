#pragma once

#include "platform/graphics/sprite.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "world/WorldDepths.h"

#include <array>
#include <memory>

class ShapeListDragger;
class ShapeModel;
class UISound;
class WeatherDrag;
class WordItem;
namespace platform {
class Image;
class Node;
class ParticleEmitter;
} // namespace platform

// The world page: a landscape in five layers that follows the weather, the palette from which
// unlocked figures are pulled up into the world, the figures living there, the trash shown while
// one is held (and while the tutorial asks for a figure on it, dimmed until one is on its way),
// and the weather's ambient sound with its on and off buttons.
class ShapeWord : public platform::ComponentOf<ShapeWord>, public platform::PointerUpHandler {
public:
    // At most this many figures live in the world: dropping one more deletes the oldest.
    static constexpr int kMaxFigures = 50;
    static constexpr int kLayerCount = 5;
    static constexpr int kWeatherCount = 4;
    static constexpr int kRainWeather = 2;
    static constexpr int kSnowWeather = 0;

    // The pictures of the five landscape layers for one weather.
    struct WeatherLayers {
        platform::SpriteRef Layer0, Layer1, Layer2, Layer3, Layer4;
    };

    std::shared_ptr<ShapeModel> model;
    platform::Node* MusicOnButton = nullptr;
    platform::Node* MusicOffButton = nullptr;
    std::array<WeatherLayers, kWeatherCount> Weathers{};
    std::array<platform::Image*, kLayerCount> Layers{};
    WeatherDrag* weatherDrag = nullptr;
    platform::Node* RainPS = nullptr;
    platform::Node* SnowPS = nullptr;
    UISound* weatherSounds = nullptr;
    platform::Node* trash = nullptr;
    platform::Node* trashRectangle = nullptr;
    platform::Node* WordContainer = nullptr;
    platform::Node* DragItem = nullptr;
    ShapeListDragger* listDragger = nullptr;
    platform::ParticleEmitter* Particles = nullptr;
    platform::Event<> LockedPressed;
    // The ground lines and the sky band handed to every figure dropped into the world.
    WorldDepths depths;

    void StartDrag(int index);
    void StartMoving();
    void StopMoving();
    void WeatherChanged(int weather);
    void ToggleWeatherMusic();
    void UnlockElement();

    // The end of a press on the palette, handed on by it.
    void onPointerUp(platform::PointerEventData& event) override;
    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void dropFigure();
    void endFigureDrag(platform::Vec2 screenPoint);
    // The copy under the finger goes, and the palette is free for the next press.
    void endPress();
    void endLockedPress();
    void makeRoomForOneMore();
    void forgetFigure(platform::Node& figure);
    void adopt(WordItem& figure);
    void showTrash();
    // A figure is held or carried: the tutorial's pointing hand makes way for it.
    void clearTheWayToTheTrash();
    void stopWeatherSounds();
    void playWeatherSound();
    void showSoundButtons();
    bool isUnlocked(int index) const;

    bool isDragging = false;
    int dragItemIndex = -1;
    bool figureHeld = false;
    bool weatherSoundOn = true;
    int currentWeather = 1;
    static constexpr int kNoWeather = -1;
    // The weather whose loop this page started and has not stopped since.
    int soundingWeather = kNoWeather;
    // Figures dropped so far: the world container's order is the order of depth, not of age.
    int arrivals = 0;
};
