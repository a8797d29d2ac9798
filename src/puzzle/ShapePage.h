#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <array>
#include <memory>

class ShapeModel;
class SVGElement;
class SVGLink;
class TrString;
namespace platform {
class Node;
class ParticleEmitter;
class Text;
} // namespace platform

// The puzzle screen: builds the chosen figure's board and tray, narrates every placed piece
// (its shape named, its sides traced and counted) and celebrates the finished figure.
class ShapePage : public platform::ComponentOf<ShapePage> {
public:
    static constexpr int kCelebrationParticles = 500;
    // The board's child that holds the finished figure's face, hidden until the win.
    static constexpr const char* kFaceName = "Face";

    std::shared_ptr<ShapeModel> model;
    SVGLink* link = nullptr;
    platform::Node* canvas = nullptr;
    platform::Node* pieces = nullptr;
    platform::Node* TextContainer = nullptr;
    platform::Text* text = nullptr;
    TrString* ShapeTexts = nullptr;
    TrString* SideTexts = nullptr;
    platform::ParticleEmitter* Particles = nullptr;
    platform::Node* MusicOnButton = nullptr;
    platform::Node* MusicOffButton = nullptr;
    // Raised with the piece's shape type when it is placed, and when its sides have all been
    // traced and counted to the end.
    platform::Event<int> ShapePlaced;
    platform::Event<int> ShapeTraced;

    void SetupShape(int index);

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void PiecePlaced();
    // Names the placed piece and sets its tracing going.
    void NarratePiece();
    void PieceVoiceEnded();
    void SideAnimationEnded();
    void SideVoiceEnded();
    void PieceCompleted();
    void GameEnded();
    void puzzleStopped();

    SVGElement* currentElement() const;
    void clearBoardCallbacks();

    std::array<bool, 7> shapeDescrived{};
    int sides = 0;
    bool isCircle = false;
    int placedType_ = 0;
};
