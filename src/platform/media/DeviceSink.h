#pragma once
// The mix to the sound card through SDL2 audio (queued, no callback of ours); nothing is queued
// while all is quiet. open() fails softly: the caller falls back to the null sink.
#include <cstdint>
#include <string>

#include "platform/media/AudioSink.h"

namespace platform {

class DeviceSink : public AudioSink {
public:
    DeviceSink() = default;
    ~DeviceSink() override;
    DeviceSink(const DeviceSink&) = delete;
    DeviceSink& operator=(const DeviceSink&) = delete;

    // False with error() set when there is no device.
    bool open(int rate);
    const std::string& error() const { return error_; }
    void write(const float* interleaved, std::size_t frames) override;

private:
    void queueLead();
    std::uint32_t device_ = 0;
    int rate_ = 0;
    bool sdlUp_ = false;
    std::string error_;
};

}  // namespace platform
