#pragma once
// Decoded sound: interleaved float samples at the source's own rate. A stream's buffer
// grows while it fills.
#include <cstddef>
#include <vector>

namespace platform {

class PcmBuffer {
public:
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    double lengthMs() const { return rate_ > 0 ? frames() * 1000.0 / rate_ : 0.0; }
    const std::vector<float>& samples() const { return samples_; }

    void setFormat(int rate, int channels) {
        rate_ = rate;
        channels_ = channels;
    }
    std::vector<float>& mutableSamples() { return samples_; }

    // Left and right of one frame (mono is copied to both sides); 0 outside the data.
    void frameAt(std::size_t frame, float& left, float& right) const {
        if (frame >= frames()) {
            left = right = 0;
            return;
        }
        const float* f = samples_.data() + frame * channels_;
        left = f[0];
        right = channels_ > 1 ? f[1] : f[0];
    }

private:
    int rate_ = 0;
    int channels_ = 0;
    std::vector<float> samples_;
};

}  // namespace platform
