/*
 * Checks that the tween components can be driven by operation name; the test body runs no frames.
 * A table pairs a way to add one component with the names asked of it. The loop puts each
 * component on a node of its own, runs its operations in table order and then looks through the
 * log. A component keeps the state its earlier operations left, while the log is cleared before
 * the next one.
 */
#include "tween/AudioVolumenTween.h"
#include "tween/AxisTween.h"
#include "tween/UIAlphaTween.h"
#include "tween/UIColorTween.h"
#include "tween/UINumberTween.h"
#include "tween/UIPositionToTween.h"
#include "tween/UIPositionTween.h"
#include "tween/UIRotationTween.h"
#include "tween/UIScaleTween.h"
#include "tween/UIShakeTween.h"
#include "tween/UISliderTween.h"
#include "tween/UISpriteTween.h"
#include "tween/UITransformToObjectTween.h"
#include "tween/UIUVPositionTween.h"
#include "tween_fixture.h"

#include <functional>

namespace {

// Content calls the tweens' operations by name: every member answers each name it authors.
struct Member {
    const char* kind;
    std::function<platform::Component&(platform::Node&)> add;
    std::vector<const char*> operations;
};

// Gives addComponent one signature for all component types, so that its instances fit the add
// field; T must derive from platform::Component for the return to convert.
template <class T> platform::Component& add(platform::Node& node) {
    return node.addComponent<T>();
}

// PlayTween comes first in each list, so the later names reach a component that has already been
// asked to play. The names keep their letter case: the rotation entry says stop where the scale
// entry says Stop.
TEST_F(TweenTest, EveryMemberAnswersTheOperationsItsContentNames) {
    const std::vector<Member> members = {
        {"UIPositionTween",
         add<UIPositionTween>,
         {"PlayTween", "ReverseTween", "ToggleTween", "PlaybackTween", "Reset", "SetFrom",
          "SetTo"}},
        {"UIPositionToTween", add<UIPositionToTween>, {"PlayTween", "SetTo"}},
        {"UIRotationTween",
         add<UIRotationTween>,
         {"PlayTween", "ReverseTween", "ToggleTween", "stop", "SetFrom", "SetTo"}},
        {"UIScaleTween",
         add<UIScaleTween>,
         {"PlayTween", "ReverseTween", "ToggleTween", "ResetPositions", "SetAsReversed", "Pause",
          "Resume", "Stop", "SetFrom", "SetTo"}},
        {"UIUVPositionTween",
         add<UIUVPositionTween>,
         {"PlayTween", "ReverseTween", "ToggleTween", "ResetPositions", "Pause", "Resume", "Stop",
          "SetFrom", "SetTo"}},
        {"UIAlphaTween",
         add<UIAlphaTween>,
         {"PlayTween", "ReverseTween", "Stop", "SetFrom", "SetTo"}},
        {"UIColorTween", add<UIColorTween>, {"PlayTween", "ReverseTween", "ToggleTween"}},
        {"UISpriteTween", add<UISpriteTween>, {"PlayTween", "ReverseTween", "ToggleTween"}},
        {"UITransformToObjectTween",
         add<UITransformToObjectTween>,
         {"PlayTween", "ReverseTween", "ToggleTween"}},
        {"AudioVolumenTween",
         add<AudioVolumenTween>,
         {"PlayTween", "ReverseTween", "ToggleTween", "Reset"}},
        {"PositionAxisTween", add<PositionAxisTween>, {"PlayTween", "ReverseTween"}},
        {"UIShakeTween", add<UIShakeTween>, {"PlayTween"}},
        {"UINumberTween", add<UINumberTween>, {"PlayTween", "AddPlayTween"}},
        {"UISliderTween", add<UISliderTween>, {"PlayTween", "AddPlayTween"}},
        {"UISliderToTween", add<UISliderToTween>, {"PlayTween"}},
    };
    for (const Member& member : members) {
        platform::Node& host = root().createChild(member.kind);
        platform::Component& component = member.add(host);
        for (const char* operation : member.operations) {
            // The value tweens take their end value; the others ignore or default the argument.
            const bool ran = component.runOperation(operation, 1.0f) ||
                             component.runOperation(operation, platform::OperationArgument{});
            EXPECT_TRUE(ran) << member.kind << "." << operation;
        }
        // A name answered at the second attempt must not have left this warning at the first.
        // Other messages, such as the one about missing sprites, do not fail the test.
        EXPECT_FALSE(log.contains(platform::LogLevel::Warning, "does not exist")) << member.kind;
        log.clear();
    }
}

} // namespace
