/*
 * Shares one channel per Runtime through a map of weak pointers. The shutdown hook holds a strong
 * pointer, so the channel lives on between callers; when it runs, it detaches the channel and
 * removes its map entry.
 */
#include "platform/net/EventThreadChannel.h"

#include <map>

#include "platform/Runtime.h"

namespace platform {
namespace {
std::mutex g_mapMutex;
std::map<Runtime*, std::weak_ptr<EventThreadChannel>> g_channels;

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
    // Closed before the runtime lets go of its queue: later posts are dropped.
    rt->addShutdownHook([ch, rt] {
        ch->detach();
        std::lock_guard<std::mutex> lock(g_mapMutex);
        auto it = g_channels.find(rt);
        if (it != g_channels.end() && it->second.lock() == ch) g_channels.erase(it);
    });
    std::lock_guard<std::mutex> lock(g_mapMutex);
    g_channels[rt] = ch;
    return ch;
}

bool EventThreadChannel::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!runtime_) return false;
    // Called with the lock held, so detach() cannot return while a post is under way, and the
    // Runtime cannot go on shutting down beneath it.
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
