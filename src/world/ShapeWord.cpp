#include "world/ShapeWord.h"

#include "world/ShapeListDragger.h"
#include "world/Trash.h"
#include "world/WeatherDrag.h"
#include "world/WordItem.h"

#include "app/tutorial/Tutorial.h"
#include "audio/UISound.h"
#include "audio_cues/Sounds.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "content/ShapeModel.h"
#include "platform/backend/input_queue.h"
#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/operations.h"
#include "platform/scene/screen_point.h"
#include "platform/scene/services.h"
#include "platform/ui/particle_emitter.h"

#include <algorithm>
#include <utility>
#include <vector>

using platform::Node;
using platform::Vec2;
using platform::Vec3;

namespace {

// The trash waiting for the tutorial's figure, before one is held.
constexpr float kTrashHintAlpha = 0.5f;
// The tutorial's step that asks for a figure pulled up into the world.
constexpr int kPullingStep = 8;

Vec2 pointerPosition() {
    return platform::services::input().pointerPosition();
}

} // namespace

void ShapeWord::start() {
    platform::setShown(DragItem, false);
    platform::setShown(trash, false);
}

void ShapeWord::onEnable() {
    if (Particles) {
        Particles->node().setActive(false);
        Particles->clear();
    }
    showSoundButtons();
    playWeatherSound();
}

void ShapeWord::onDisable() {
    stopWeatherSounds();
    // Hidden under the finger that holds a figure: the figures let go of it as they are hidden
    // too, without telling the page.
    StopMoving();
}

void ShapeWord::update() {
    if (isDragging && DragItem) {
        // The page is drawn in screen space, where the pointer's position is the holder's.
        DragItem->setPosition(Vec3(pointerPosition(), 0));
    }
    // The tutorial moves on to and past its trash step without telling the page.
    showTrash();
}

bool ShapeWord::isUnlocked(int index) const {
    const auto& shapes = SGamePackageSave::GetInstance().shapes;
    return index >= 0 && index < static_cast<int>(shapes.size()) && shapes[index];
}

void ShapeWord::StartDrag(int index) {
    dragItemIndex = index;
    if (!isUnlocked(index)) {
        // Remembered for the end of the press, which asks for the figure's puzzle.
        return;
    }
    if (!model || !model->contains(index) || !model->data[index].WordTemplate || !DragItem) {
        platform::Log::error("Figure " + std::to_string(index) + " has no world template");
        return;
    }
    const ShapeModel::Shape& figure = model->data[index];
    Node& copy = platform::instantiate(*figure.WordTemplate, *DragItem);
    if (figure.canFly) {
        // Fliers are held by their middle.
        copy.pivot = {0.5f, 0.5f};
    }
    copy.setLocalPosition({0, 0, 0});
    DragItem->setPosition(Vec3(pointerPosition(), 0));
    DragItem->setActive(true);
    isDragging = true;
    // The icon and the trash answer in this frame: the palette reports a pull from its own
    // update, after this page's.
    if (listDragger) {
        listDragger->ItemTaken();
    }
    showTrash();
    clearTheWayToTheTrash();
}

void ShapeWord::onPointerUp(platform::PointerEventData& event) {
    if (event.cancelled) {
        // Hidden under the finger (the back key): nothing is dropped, no puzzle asked for.
        if (isDragging || dragItemIndex >= 0) {
            endPress();
        }
    } else if (isDragging) {
        endFigureDrag(event.position);
    } else if (dragItemIndex >= 0) {
        endLockedPress();
    }
}

void ShapeWord::endFigureDrag(Vec2 screenPoint) {
    // The trash stands in the world: a figure let go on it goes in it, as one held up from the
    // world does.
    if (trash::takes(trashRectangle, screenPoint)) {
        trash::throwAway();
    } else if (WordContainer &&
               platform::rectangleContainsScreenPoint(*WordContainer, screenPoint)) {
        dropFigure();
    }
    endPress();
}

void ShapeWord::endPress() {
    if (DragItem) {
        if (DragItem->childCount() > 0) {
            platform::destroy(DragItem->child(0));
        }
        DragItem->setActive(false);
    }
    if (listDragger) {
        listDragger->ItemDropped();
    }
    dragItemIndex = -1;
    isDragging = false;
    showTrash();
}

void ShapeWord::dropFigure() {
    const ShapeModel::Shape& figure = model->data[dragItemIndex];
    if (!figure.WordTemplate) {
        return;
    }
    makeRoomForOneMore();
    Node& copy = platform::instantiate(*figure.WordTemplate, *WordContainer);
    copy.setPosition(DragItem->position());
    if (auto* item = copy.getComponent<WordItem>()) {
        adopt(*item);
    }
    withCues([](Sounds& cues) { cues.puzzlePlayClick(); });
    // A child who pulls a figure up before tapping the hint of that step away has done what it
    // asks; left there, the tutorial would not take the figure on the trash that comes next.
    if (Tutorial::isAt(kPullingStep)) {
        Tutorial::instance()->NextStep();
    }
}

void ShapeWord::makeRoomForOneMore() {
    // Figures the trash took this frame are still children until the frame ends. The container
    // is kept in order of depth, so the oldest are found by their arrival.
    std::vector<std::pair<int, Node*>> living;
    for (const auto& child : WordContainer->children()) {
        if (!child->isDestroyPending()) {
            const auto* item = child->getComponent<WordItem>();
            living.emplace_back(item ? item->arrival : 0, child.get());
        }
    }
    std::stable_sort(living.begin(), living.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i + kMaxFigures <= living.size(); ++i) {
        forgetFigure(*living[i].second);
    }
}

void ShapeWord::forgetFigure(Node& figure) {
    if (auto* item = figure.getComponent<WordItem>()) {
        item->startMove.removeAllListeners();
        item->stopMove.removeAllListeners();
    }
    platform::destroy(figure);
}

void ShapeWord::adopt(WordItem& figure) {
    figure.startMove.addListener([this] { StartMoving(); });
    figure.stopMove.addListener([this] { StopMoving(); });
    figure.trashRect = trashRectangle;
    figure.depths = depths;
    figure.arrival = ++arrivals;
}

void ShapeWord::endLockedPress() {
    if (listDragger) {
        listDragger->ItemDropped();
    }
    if (!isUnlocked(dragItemIndex)) {
        platform::Log::info("Locked Pressed");
        SPermanetVariables::ShapeIndex = dragItemIndex;
        LockedPressed.invoke();
    }
    dragItemIndex = -1;
}

void ShapeWord::StartMoving() {
    figureHeld = true;
    if (weatherDrag) {
        weatherDrag->interactable = false;
    }
    showTrash();
    clearTheWayToTheTrash();
}

void ShapeWord::StopMoving() {
    figureHeld = false;
    if (weatherDrag) {
        weatherDrag->interactable = true;
    }
    showTrash();
}

void ShapeWord::clearTheWayToTheTrash() {
    // The tutorial's hand points at the trash, over the world: the figure the child now carries
    // there would go behind it.
    if (Tutorial::isAt(trash::kTutorialStep)) {
        Tutorial::instance()->HideClickedHand();
    }
}

void ShapeWord::showTrash() {
    // At the tutorial's trash step the child is shown where the figure goes before holding one;
    // any figure on its way, held up from the world or fresh from the palette, can go in it.
    const bool asked = Tutorial::isAt(trash::kTutorialStep);
    platform::setShown(trash, figureHeld || asked);
    if (auto* picture = trash ? trash->getComponent<platform::Image>() : nullptr) {
        picture->color.a = figureHeld || isDragging ? 1 : kTrashHintAlpha;
    }
}

void ShapeWord::WeatherChanged(int weather) {
    if (weather < 0 || weather >= kWeatherCount) {
        platform::Log::warning("No weather " + std::to_string(weather));
        return;
    }
    currentWeather = weather;
    const WeatherLayers& pictures = Weathers[weather];
    const std::array<platform::SpriteRef, kLayerCount> layers = {
        pictures.Layer0, pictures.Layer1, pictures.Layer2, pictures.Layer3, pictures.Layer4};
    for (int i = 0; i < kLayerCount; ++i) {
        if (Layers[i]) {
            Layers[i]->setOverrideSprite(layers[i]);
        }
    }
    platform::setShown(RainPS, weather == kRainWeather);
    platform::setShown(SnowPS, weather == kSnowWeather);
    playWeatherSound();
}

void ShapeWord::ToggleWeatherMusic() {
    weatherSoundOn = !weatherSoundOn;
    showSoundButtons();
    playWeatherSound();
}

void ShapeWord::showSoundButtons() {
    platform::setShown(MusicOnButton, weatherSoundOn);
    platform::setShown(MusicOffButton, !weatherSoundOn);
}

void ShapeWord::stopWeatherSounds() {
    // Only the weathers' own sounds: the cue of the tap that led into or out of the world is
    // already playing and must be heard.
    if (!weatherSounds) {
        return;
    }
    for (int weather = 0; weather < static_cast<int>(weatherSounds->soundIndex.size()); ++weather) {
        weatherSounds->Stop(weather);
    }
    soundingWeather = kNoWeather;
}

void ShapeWord::playWeatherSound() {
    // A weather chosen as the page goes away is heard when it comes up again.
    if (!weatherSounds || !node().activeInHierarchy()) {
        return;
    }
    // Coming up, the page starts its weather's loop and the selector then reports that same
    // weather: a loop cut and started again within the frame is heard as a click, so a loop that
    // is already the wanted one goes on.
    const int wanted = weatherSoundOn ? currentWeather : kNoWeather;
    if (wanted == soundingWeather) {
        return;
    }
    stopWeatherSounds();
    if (weatherSoundOn) {
        weatherSounds->Play(currentWeather);
        soundingWeather = currentWeather;
    }
}

void ShapeWord::UnlockElement() {
    const int idx = SPermanetVariables::ShapeIndex;
    if (!listDragger || idx < 0 || idx >= static_cast<int>(listDragger->Items.size())) {
        return;
    }
    listDragger->CenterElement(idx);
    // A puzzle left unfinished leaves its figure locked: there is nothing to celebrate.
    if (Particles && listDragger->Items[idx] && isUnlocked(idx)) {
        Particles->node().setPosition(listDragger->Items[idx]->position());
        Particles->node().setActive(true);
        Particles->play();
    }
}

const platform::OperationTable& ShapeWord::operations() const {
    static const auto table = platform::OperationTable::of<ShapeWord>(
        {{"StartDrag", &ShapeWord::StartDrag},
         {"WeatherChanged", &ShapeWord::WeatherChanged},
         {"ToggleWeatherMusic", &ShapeWord::ToggleWeatherMusic},
         {"UnlockElement", &ShapeWord::UnlockElement},
         {"StartMoving", &ShapeWord::StartMoving},
         {"StopMoving", &ShapeWord::StopMoving}});
    return table;
}

void ShapeWord::remapReferences(const platform::CloneMap& map) {
    map.remap(MusicOnButton);
    map.remap(MusicOffButton);
    for (auto*& layer : Layers) {
        map.remap(layer);
    }
    map.remap(weatherDrag);
    map.remap(RainPS);
    map.remap(SnowPS);
    map.remap(weatherSounds);
    map.remap(trash);
    map.remap(trashRectangle);
    map.remap(WordContainer);
    map.remap(DragItem);
    map.remap(listDragger);
    map.remap(Particles);
    LockedPressed.remapReferences(map);
}
