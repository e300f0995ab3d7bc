#include "platform/net/Transfer.h"

#include "platform/net/EventThreadChannel.h"
#include "platform/net/TransferRouter.h"
#include "platform/net/TransferWait.h"

namespace platform {

Transfer::Transfer(const URLRequest& request, Handlers handlers, std::shared_ptr<EventThreadChannel> channel)
    : request_(request), url_(request.url()), handlers_(std::move(handlers)), channel_(std::move(channel)) {}

Transfer::~Transfer() { TransferWait::end(this); }

std::shared_ptr<Transfer> Transfer::start(const URLRequest& request, Handlers handlers) {
    auto t = std::make_shared<Transfer>(request, std::move(handlers), EventThreadChannel::current());
    TransferRouter::route(t);
    return t;
}

void Transfer::cancel() {
    if (cancelled_.exchange(true)) return;
    TransferWait::end(this);
    // Dropping the handlers here also drops whatever they hold.
    handlers_ = Handlers();
    auto hook = std::move(cancelHook_);
    cancelHook_ = nullptr;
    if (hook) hook();
}

void Transfer::post(std::function<void(Transfer&)> fn) {
    if (!channel_) return;
    auto self = shared_from_this();
    channel_->post([self, fn = std::move(fn)] {
        if (self->cancelled_.load() || self->finished_) return;
        fn(*self);
    });
}

void Transfer::finish() {
    finished_ = true;
    handlers_ = Handlers();
    cancelHook_ = nullptr;
}

// Each handler is copied before it runs: it may cancel the transfer, which drops the originals.
void Transfer::deliverOpen() {
    post([](Transfer& t) {
        if (auto f = t.handlers_.onOpen) f();
    });
}

void Transfer::deliverStatus(int status, std::string contentType) {
    post([status, type = std::move(contentType)](Transfer& t) {
        t.status_ = status;
        t.contentType_ = type;
        if (auto f = t.handlers_.onHttpStatus) f(status);
    });
}

void Transfer::deliverData(Bytes chunk, std::uint64_t total) {
    // The cap is checked as bytes arrive (and against a length announced in advance), on the
    // transport's own thread, so nothing past it is ever kept.
    if (overCap_.load()) return;
    const std::uint64_t cap = request_.maxBytes();
    if (arrived_.fetch_add(chunk.size()) + chunk.size() > cap || total > cap) {
        overCap_ = true;
        deliverError(NetError::make(NetErrorKind::Stream, url_,
                                    "larger than the " + std::to_string(cap) + "-byte limit for this content"));
        return;
    }
    // The runtime lets go of each posted call once it has run, and with it of the chunk.
    post([chunk = std::move(chunk), total](Transfer& t) {
        t.loaded_ += chunk.size();
        t.total_ = total;
        if (auto f = t.handlers_.onData) f(chunk);
        if (t.cancelled_.load()) return;
        if (auto f = t.handlers_.onProgress) f(t.loaded_, t.total_);
    });
}

void Transfer::deliverComplete() {
    post([](Transfer& t) {
        auto f = t.handlers_.onComplete;
        t.finish();
        if (f) f();
    });
    TransferWait::end(this);  // after the post: a waiter then finds the end queued
}

void Transfer::deliverError(NetError error) {
    post([error = std::move(error)](Transfer& t) {
        if (error.status) t.status_ = error.status;
        auto f = t.handlers_.onError;
        t.finish();
        if (f) f(error);
    });
    TransferWait::end(this);
}

}  // namespace platform
