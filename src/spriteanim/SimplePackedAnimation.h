#pragma once

#include "platform/core/types.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <string>
#include <vector>

class PacketImage;

// A named range of frames in the player's sprite list, played a number of passes.
struct PackedAnimation {
    std::string name;
    int start = 0;
    int end = 0; // inclusive
    // Passes before the player stops; 0 or less plays without end.
    int loops = 0;
};

// Plays named frame ranges out of one sprite list at a fixed frame rate through a PacketImage,
// counting passes: `AnimationLoop` after every pass, `AnimationEnded` when a finite animation's
// last pass is over (its last frame stays shown).
class SimplePackedAnimation : public platform::ComponentOf<SimplePackedAnimation> {
public:
    std::vector<platform::SpriteRef> Sprites;
    std::vector<PackedAnimation> animations;
    // Frames per second; read once, when the player is created.
    float frameRate = 12;
    PacketImage* image = nullptr;
    platform::Event<> AnimationEnded;
    platform::Event<> AnimationLoop;

    // The current animation's name; writing another known name makes it current from its first
    // frame, without starting or stopping the player.
    std::string anim() const;
    void anim(const std::string& name);
    // Starts the repeating advance from the current animation's first frame. A second Play
    // while running adds a second advance beside the first.
    void Play();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onEnable() override { Play(); }
    // Every pending call of the player is cancelled: it stops on the frame it shows.
    void onDisable() override { cancelInvoke(); }
    // Follows changes of its rectangle's size, which move the image's frame.
    void update() override;

private:
    void SetAnimation();
    void AdvanceAnimation();
    void showFrame(int frame);

    int index = 0;
    float seconds = 1.0f / 12;
    int CurrentFrame = 0;
    int StartFrame = 0;
    int EndFrame = 0;
    int loop = 0;
    platform::Vec2 lastSize_{0, 0};
    // A frame outside the sprite list is reported once per animation set.
    bool reportedBadFrame_ = false;
};
