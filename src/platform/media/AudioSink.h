#pragma once
// Where the rendered mix goes: interleaved stereo floats at SoundMixer::kRate.
#include <cstddef>

namespace platform {

class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void write(const float* interleaved, std::size_t frames) = 0;
};

}  // namespace platform
