#include "platform/net/EventThreadChannel.h"

#include <map>

#include "platform/Runtime.h"

namespace platform {
namespace {
std::mutex g_mapMutex;
std::map<Runtime*, std::weak_ptr<EventThreadChannel>> g_channels;

// Lives inside a frame hook of the Runtime, so it dies with the Runtime's hooks, which
// the Runtime destroys before its completion queue: the channel is closed before the
// queue it posts to goes away.
struct RuntimeGone {
    RuntimeGone(std::shared_ptr<EventThreadChannel> c, Runtime* r) : channel(std::move(c)), rt(r) {}
    RuntimeGone(const RuntimeGone&) = delete;
    RuntimeGone& operator=(const RuntimeGone&) = delete;
    std::shared_ptr<EventThreadChannel> channel;
    Runtime* rt;
    ~RuntimeGone() {
        channel->detach();
        std::lock_guard<std::mutex> lock(g_mapMutex);
        auto it = g_channels.find(rt);
        if (it != g_channels.end() && it->second.lock() == channel) g_channels.erase(it);
    }
};
}  // namespace

std::shared_ptr<EventThreadChannel> EventThreadChannel::current() {
    Runtime* rt = Runtime::current();
    if (!rt) return nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mapMutex);
        auto it = g_channels.find(rt);
        if (it != g_channels.end())
            if (auto ch = it->second.lock()) return ch;
    }
    auto ch = std::make_shared<EventThreadChannel>(rt);
    auto guard = std::make_shared<RuntimeGone>(ch, rt);
    rt->addFrameHook(FramePhase::Draw, [guard] {});
    std::lock_guard<std::mutex> lock(g_mapMutex);
    g_channels[rt] = ch;
    return ch;
}

bool EventThreadChannel::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!runtime_) return false;
    runtime_->post(std::move(fn));
    return true;
}

Runtime* EventThreadChannel::runtime() {
    std::lock_guard<std::mutex> lock(mutex_);
    return runtime_;
}

void EventThreadChannel::detach() {
    std::lock_guard<std::mutex> lock(mutex_);
    runtime_ = nullptr;
}

}  // namespace platform
