/*
 * Steps through a range of sprites on a repeating timer and raises events at the end of each pass.
 * `Play` loads the current animation's range and starts the timer, and each `AdvanceAnimation`
 * shows one frame, then moves on. Switching by name reloads the range while the timer keeps its
 * pace. Placement of each frame is left to the `PacketImage`.
 */
#include "spriteanim/SimplePackedAnimation.h"

#include "spriteanim/PacketImage.h"

#include "platform/core/log.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

#include <algorithm>

// A rate of 25 gives 0.04 seconds between frames; a rate of 0 or less keeps the initial 1/12.
// Later changes to `frameRate` do not reach `seconds`.
void SimplePackedAnimation::awake() {
    index = 0;
    if (frameRate > 0) {
        seconds = 1.0f / frameRate;
    } else {
        platform::Log::warning("SimplePackedAnimation on \"" + nodeName() +
                               "\" has a frame rate of 0 or less; it plays at 12");
    }
    lastSize_ = node().size();
}

std::string SimplePackedAnimation::anim() const {
    return index < static_cast<int>(animations.size()) ? animations[index].name : std::string();
}

// An unknown name changes nothing, and of two equal names the first is used. After a finite
// animation has ended, this alone does not restart the timer.
void SimplePackedAnimation::anim(const std::string& name) {
    const auto found = std::find_if(animations.begin(), animations.end(),
                                    [&](const PackedAnimation& a) { return a.name == name; });
    if (found == animations.end()) {
        return;
    }
    index = static_cast<int>(found - animations.begin());
    SetAnimation();
}

void SimplePackedAnimation::Play() {
    if (animations.empty()) {
        return;
    }
    SetAnimation();
    invokeRepeating("AdvanceAnimation", 0, seconds);
}

void SimplePackedAnimation::SetAnimation() {
    if (index >= static_cast<int>(animations.size())) {
        return;
    }
    const PackedAnimation& a = animations[index];
    CurrentFrame = a.start;
    StartFrame = a.start;
    EndFrame = a.end;
    loop = a.loops;
    reportedBadFrame_ = false;
}

void SimplePackedAnimation::update() {
    const platform::Vec2 size = node().size();
    if (size != lastSize_) {
        lastSize_ = size;
        if (image) {
            image->SetPosition(true);
        }
    }
}

// A bad frame leaves the previous picture up but still takes its turn in the timing.
void SimplePackedAnimation::showFrame(int frame) {
    if (frame < 0 || frame >= static_cast<int>(Sprites.size())) {
        if (!reportedBadFrame_) {
            reportedBadFrame_ = true;
            platform::Log::error("SimplePackedAnimation on \"" + nodeName() + "\": frame " +
                                 std::to_string(frame) + " of \"" + anim() + "\" is outside its " +
                                 std::to_string(Sprites.size()) + " sprites; it is skipped");
        }
        return;
    }
    if (image) {
        // The sprite goes in before the placement, which looks up the frame by the sprite's name.
        image->setSprite(Sprites[frame]);
        image->SetPosition(false);
    }
}

// With start 4, end 5 and 2 loops it shows 4, 5, 4, 5. `loop` falls to 1 and then 0, where the
// timer stops. With 0 loops it goes to -1 and further down, so it does not meet the stop test.
void SimplePackedAnimation::AdvanceAnimation() {
    showFrame(CurrentFrame);
    if (++CurrentFrame <= EndFrame) {
        return;
    }
    --loop;
    AnimationLoop.invoke();
    // A listener may have switched the animation: read the pass count again. A fresh endless
    // animation also holds 0 there, and it has not run out.
    if (loop == 0 && index < static_cast<int>(animations.size()) && animations[index].loops > 0) {
        // Cancelled before the event, so that a listener calling `Play` keeps the timer it starts.
        cancelInvoke();
        AnimationEnded.invoke();
    } else {
        CurrentFrame = StartFrame;
    }
}

const platform::OperationTable& SimplePackedAnimation::operations() const {
    static const auto table = platform::OperationTable::of<SimplePackedAnimation>(
        {{"AdvanceAnimation", &SimplePackedAnimation::AdvanceAnimation},
         {"Play", &SimplePackedAnimation::Play},
         {"anim", [](SimplePackedAnimation& animation, const std::string& name) {
              animation.anim(name);
          }}});
    return table;
}

void SimplePackedAnimation::remapReferences(const platform::CloneMap& map) {
    // The image is a plain pointer to a component on another node, so a clone needs it redirected
    // along with the event targets.
    map.remap(image);
    AnimationEnded.remapReferences(map);
    AnimationLoop.remapReferences(map);
}
