#pragma once
// A thread-safe way to hand work to one Runtime's event thread that stays safe when that
// Runtime is destroyed first: posts after that are dropped. Worker threads keep the
// channel; the Runtime is never touched once it has gone.
#include <functional>
#include <memory>
#include <mutex>

namespace platform {

class Runtime;

class EventThreadChannel {
public:
    // The channel of the current Runtime (event thread); null when there is none.
    static std::shared_ptr<EventThreadChannel> current();

    // Any thread. False when the Runtime has gone and fn was dropped.
    bool post(std::function<void()> fn);
    // Event thread: the Runtime, or null once it has been destroyed.
    Runtime* runtime();

    explicit EventThreadChannel(Runtime* rt) : runtime_(rt) {}
    void detach();

private:
    std::mutex mutex_;
    Runtime* runtime_;
};

}  // namespace platform
