#include "platform/media/DeviceSink.h"

#include <cstdio>
#include <vector>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

DeviceSink::~DeviceSink() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (sdlUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {
// The audio library writes its own complaints to standard error while it looks for a device
// (a machine without one gets a screenful); the program reports a missing device itself.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};
}  // namespace

bool DeviceSink::open(int rate) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    sdlUp_ = true;
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the event thread
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        error_ = SDL_GetError();
        return false;
    }
    rate_ = rate;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void DeviceSink::queueLead() {
    // A little silence ahead, so frame-to-frame jitter does not starve the device.
    std::vector<float> lead(static_cast<std::size_t>(rate_ / 16) * 2, 0.0f);
    SDL_QueueAudio(device_, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
}

void DeviceSink::write(const float* interleaved, std::size_t frames) {
    if (!device_ || frames == 0) return;
    // Blocks follow the runtime clock; if the device fell behind by more than half a
    // second, drop what is queued rather than let the delay grow.
    const Uint32 limit = static_cast<Uint32>(rate_ / 2) * 2 * sizeof(float);
    const Uint32 queued = SDL_GetQueuedAudioSize(device_);
    if (queued > limit) SDL_ClearQueuedAudio(device_);
    // Nothing is queued while all is quiet; a sound after a quiet spell starts with the lead.
    if (queued == 0) queueLead();
    SDL_QueueAudio(device_, interleaved, static_cast<Uint32>(frames * 2 * sizeof(float)));
}

}  // namespace platform
