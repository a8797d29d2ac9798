/*
 * Follows a back press through the queue: beginFrame brings it into the frame, the first
 * takeBackPress uses it up, backPressed still reports it, and the next beginFrame clears it.
 */
#include "platform/backend/input_queue.h"

#include <gtest/gtest.h>

namespace {

using platform::InputQueue;

TEST(InputQueue, TheFirstToTakeABackPressAnswersItAndTheNextFrameStartsAfresh) {
    InputQueue queue;
    queue.pushBack();
    queue.beginFrame({});
    EXPECT_TRUE(queue.takeBackPress());
    EXPECT_FALSE(queue.takeBackPress()) << "one press is answered once";
    EXPECT_TRUE(queue.backPressed()) << "it still went down this frame";
    queue.beginFrame({});
    EXPECT_FALSE(queue.takeBackPress()) << "no press this frame";
    queue.pushBack();
    queue.beginFrame({});
    EXPECT_TRUE(queue.takeBackPress());
}

} // namespace
