#pragma once
// Every sound that plays goes through the mixer: stop-all, the global volume, and the
// output (a device through SDL2 audio, or a null sink that only keeps the last block,
// which headless runs and tests use). The mix is rendered from the runtime clock once a
// frame, so what the device plays never decides positions or ends.
#include <vector>

#include "platform/core/Object.h"
#include "platform/media/SoundTransform.h"

namespace platform {

class SoundChannel;

class SoundMixer {
public:
    static constexpr int kRate = 44100;  // output frames per second, stereo float

    enum class Output { Null, Device };

    // Stops every channel and silences every timeline sound; no playhead moves.
    static void stopAll();
    static const SoundTransform& soundTransform();
    static void setSoundTransform(const SoundTransform& t);

    // Null by default. Device opens SDL2 audio; when no device opens, a trace line says
    // so and the null sink stays.
    static void setOutput(Output o);
    static Output output();

    // Channels playing now (natural ends not yet delivered included).
    static std::vector<Ref<SoundChannel>> channels();
    // The last block rendered: interleaved stereo floats, and its largest absolute sample.
    static const std::vector<float>& lastMix();
    static float lastMixPeak();

    // Channel and timeline side ----------------------------------------------------------
    static void add(const Ref<SoundChannel>& c);
    static void remove(SoundChannel* c);
};

}  // namespace platform
