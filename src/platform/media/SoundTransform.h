#pragma once
// Loudness and balance of one channel, or of the whole mix (SoundMixer::soundTransform).
namespace platform {

struct SoundTransform {
    double volume = 1.0;  // 0 silent .. 1 full; larger values amplify
    double pan = 0.0;     // -1 left .. 0 centre .. 1 right

    SoundTransform() = default;
    SoundTransform(double vol, double panning = 0.0) : volume(vol), pan(panning) {}

    // Gains for the left and right output, volume and pan together.
    double leftGain() const { return volume * (pan > 0 ? 1.0 - pan : 1.0); }
    double rightGain() const { return volume * (pan < 0 ? 1.0 + pan : 1.0); }
};

}  // namespace platform
