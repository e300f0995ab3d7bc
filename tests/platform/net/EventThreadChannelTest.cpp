/*
 * Follows one channel through the life of a second, nested runtime: work posted from another
 * thread waits for that runtime's next frame, and is refused once the runtime is destroyed.
 */
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/net/EventThreadChannel.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {
class EventThreadChannelTest : public testing_support::TestRuntime {};
}  // namespace

TEST_F(EventThreadChannelTest, PostsReachTheirRuntimeAndAreDroppedOnceItHasGone) {
    EXPECT_EQ(EventThreadChannel::current(), EventThreadChannel::current()) << "one channel per runtime";
    std::shared_ptr<EventThreadChannel> channel;
    int ran = 0;
    {
        auto inner = std::make_unique<Runtime>();
        channel = EventThreadChannel::current();
        ASSERT_EQ(channel->runtime(), inner.get());
        // Joining first means the post has happened before the frame runs.
        std::thread([&] { EXPECT_TRUE(channel->post([&] { ++ran; })); }).join();
        inner->runFrame();
        EXPECT_EQ(ran, 1);
        // Accepted while the runtime lives, yet dropped because no further frame comes.
        std::thread([&] { EXPECT_TRUE(channel->post([&] { ++ran; })); }).join();  // never run
    }
    EXPECT_EQ(channel->runtime(), nullptr);
    // Starts as true so that the false below must come from post().
    bool posted = true;
    std::thread([&] { posted = channel->post([&] { ++ran; }); }).join();
    EXPECT_FALSE(posted);
    rt().runFrame();
    EXPECT_EQ(ran, 1) << "nothing meant for the dead runtime runs on another";
    EXPECT_NE(EventThreadChannel::current(), channel) << "the current runtime has its own";
}
