#include "platform/media/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/media/DeviceSink.h"
#include "platform/media/NullSink.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"

namespace platform {
namespace {

// At most this much of the past is rendered in one go: a long jump of the manual clock
// (or a stalled frame) must not turn into seconds of work or of queued audio.
constexpr double kMaxBlockMs = 500;

// What the mixer knows about one runtime. It lives as long as the frame hook that it
// registers: the hook owns a token whose end (the runtime's end) drops this state, so a
// new runtime (every test makes one) starts with no channels and full volume.
struct MixState {
    Runtime* runtime = nullptr;
    std::weak_ptr<int> token;
    std::vector<Ref<SoundChannel>> active;
    SoundTransform global;
    long long mixedUpTo = 0;  // output frames rendered, counted from clock time 0
    bool quiet = true;        // nothing sounded in the last block
    std::vector<float> lastMix;
    float lastPeak = 0;
};

std::unique_ptr<MixState> g_state;
std::unique_ptr<AudioSink> g_sink = std::make_unique<NullSink>();
SoundMixer::Output g_output = SoundMixer::Output::Null;

void onFrame();

long long outputFrameAt(double ms) {
    return static_cast<long long>(std::floor(ms * SoundMixer::kRate / 1000.0 + 1e-6));
}

MixState& state() {
    Runtime* rt = Runtime::current();
    if (g_state && g_state->runtime == rt && (!rt || !g_state->token.expired())) return *g_state;
    g_state = std::make_unique<MixState>();
    g_state->runtime = rt;
    if (rt) {
        MixState* mine = g_state.get();
        std::shared_ptr<int> token(new int(0), [mine](int* p) {
            delete p;
            if (g_state.get() == mine) {
                // Release channels outside the reset so a channel's end never re-enters the state.
                auto gone = std::move(g_state);
            }
        });
        g_state->token = token;
        g_state->mixedUpTo = outputFrameAt(rt->now());
        rt->addFrameHook(FramePhase::Completions, [token] { onFrame(); });
        // Frames keep coming while a channel plays: its mix is written and its end reported.
        rt->addBusyCheck([mine] { return g_state.get() == mine && !mine->active.empty(); });
    }
    return *g_state;
}

// Renders the output frames that came due since the last call, each at its own clock time,
// so blocks join up exactly whatever the frame times are.
void render(MixState& s, double now) {
    long long upTo = outputFrameAt(now);
    // After a quiet spell (a window runs no frames while nothing plays) the past held nothing to
    // hear: mixing it would only queue its silence ahead of the sound that just started.
    const double pastMs = s.quiet ? s.runtime->frameMs() + 1 : kMaxBlockMs;
    s.mixedUpTo = std::max(s.mixedUpTo, upTo - static_cast<long long>(pastMs * SoundMixer::kRate / 1000));
    auto frames = static_cast<std::size_t>(std::max(0LL, upTo - s.mixedUpTo));
    const long long first = s.mixedUpTo;
    s.mixedUpTo = upTo;
    s.lastMix.assign(frames * 2, 0.0f);
    const double step = 1000.0 / SoundMixer::kRate;
    bool sounding = false;
    for (auto& c : s.active) {
        if (!c->isPlaying()) continue;
        sounding = true;
        const PcmBuffer& pcm = c->sound()->pcm();
        if (pcm.rate() <= 0) continue;
        const SoundTransform& t = c->soundTransform();
        const float gl = static_cast<float>(t.leftGain() * s.global.leftGain());
        const float gr = static_cast<float>(t.rightGain() * s.global.rightGain());
        for (std::size_t i = 0; i < frames; ++i) {
            double at = (first + static_cast<long long>(i)) * step;
            double off = c->sourceOffset(c->elapsedAt(at));
            if (off < 0) continue;
            float l, r;
            pcm.frameAt(static_cast<std::size_t>(off * pcm.rate() / 1000.0), l, r);
            s.lastMix[2 * i] += l * gl;
            s.lastMix[2 * i + 1] += r * gr;
        }
    }
    float peak = 0;
    for (float v : s.lastMix) peak = std::max(peak, std::fabs(v));
    s.lastPeak = peak;
    // Silence is not queued: the device plays its own while its queue is empty, and a sound
    // that starts after a quiet spell is not held back behind the silence of that spell.
    if (frames && sounding) g_sink->write(s.lastMix.data(), frames);
    s.quiet = !sounding;
}

void onFrame() {
    MixState& s = state();
    if (!s.runtime) return;
    double now = s.runtime->now();
    render(s, now);
    std::vector<Ref<SoundChannel>> ended;
    auto snapshot = s.active;
    for (auto& c : snapshot) {
        c->settle(now);
        double total = c->totalMs();
        if (total >= 0 && c->elapsedAt(now) >= total) {
            c->markEnded(now);
            ended.push_back(c);
        }
    }
    if (ended.empty()) return;
    auto& act = state().active;
    act.erase(std::remove_if(
                  act.begin(), act.end(),
                  [&](const Ref<SoundChannel>& c) { return std::find(ended.begin(), ended.end(), c) != ended.end(); }),
              act.end());
    for (auto& c : ended) {
        Event e(Event::SOUND_COMPLETE);
        c->dispatchEvent(e);
    }
}

}  // namespace

void SoundMixer::stopAll() {
    auto channels = state().active;
    for (auto& c : channels) c->stop();
}

const SoundTransform& SoundMixer::soundTransform() { return state().global; }

void SoundMixer::setSoundTransform(const SoundTransform& t) { state().global = t; }

void SoundMixer::setOutput(Output o) {
    if (o == g_output) return;
    if (o == Output::Device) {
        auto dev = std::make_unique<DeviceSink>();
        if (!dev->open(kRate)) {
            traceAll("sound: no audio device (", dev->error(), "), playing silently");
            return;
        }
        g_sink = std::move(dev);
    } else {
        g_sink = std::make_unique<NullSink>();
    }
    g_output = o;
}

SoundMixer::Output SoundMixer::output() { return g_output; }

std::vector<Ref<SoundChannel>> SoundMixer::channels() { return state().active; }

const std::vector<float>& SoundMixer::lastMix() { return state().lastMix; }

float SoundMixer::lastMixPeak() { return state().lastPeak; }

void SoundMixer::add(const Ref<SoundChannel>& c) { state().active.push_back(c); }

void SoundMixer::remove(SoundChannel* c) {
    auto& act = state().active;
    act.erase(std::remove_if(act.begin(), act.end(), [c](const Ref<SoundChannel>& r) { return r.get() == c; }),
              act.end());
}

}  // namespace platform
