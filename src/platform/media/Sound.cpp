/*
 * Holds decoded samples and hands out channels that play them. fromBytes() runs a temporary
 * decoder over the whole input; streaming() keeps a decoder that appendBytes() feeds as chunks
 * arrive, writing into the same buffer that channels read. A stream leaves the streaming state
 * once, through finishStream(), failStream() or close(), and calls after that do nothing.
 */
#include "platform/media/Sound.h"

#include "platform/core/Trace.h"
#include "platform/media/Mp3Decoder.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"

namespace platform {

Sound::Sound() : pcm_(std::make_shared<PcmBuffer>()) {}

Sound::~Sound() {
    if (streaming_ && cancel_) cancel_();
}

Ref<Sound> Sound::fromBytes(std::span<const std::uint8_t> mp3) {
    auto s = make<Sound>();
    s->bytesLoaded_ = mp3.size();
    if (mp3.empty()) {
        trace("sound: no MP3 data");
        return s;
    }
    Mp3Decoder dec(*s->pcm_);
    dec.feed(mp3);
    if (!dec.finish()) {
        traceAll("sound: not an MP3 (", mp3.size(), " bytes", dec.error().empty() ? "" : ": ", dec.error(), ")");
        // The decoder still refers to the old buffer, so it must not decode anything after this
        // swap.
        s->pcm_ = std::make_shared<PcmBuffer>();
    } else if (dec.failed()) {
        traceAll("sound: MP3 data broken after ", static_cast<long>(s->length()), " ms (", dec.error(), ")");
    } else {
        s->traceIfShort(dec);
    }
    return s;
}

Ref<Sound> Sound::fromBytes(const std::string& mp3) {
    return fromBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(mp3.data()), mp3.size()));
}

Ref<Sound> Sound::streaming(std::string url) {
    auto s = make<Sound>();
    s->url_ = std::move(url);
    s->streaming_ = true;
    s->decoder_ = std::make_unique<Mp3Decoder>(*s->pcm_);
    return s;
}

void Sound::appendBytes(std::span<const std::uint8_t> chunk) {
    if (!streaming_ || !decoder_) return;
    bytesLoaded_ += chunk.size();
    // Checking failed() first gives one trace line per broken stream; later chunks are counted in
    // bytesLoaded_ but not decoded.
    if (!decoder_->failed() && !decoder_->feed(chunk))
        traceAll("sound: stream broken after ", static_cast<long>(length()), " ms: ", url_, " (", decoder_->error(),
                 ")");
}

void Sound::finishStream() {
    if (!streaming_) return;
    bool ok = decoder_ && decoder_->finish();
    if (!ok && pcm_->frames() == 0)
        traceAll("sound: not an MP3 (", bytesLoaded_, " bytes): ", url_);
    else if (decoder_ && !decoder_->failed())
        traceIfShort(*decoder_);
    // The state is settled before the event goes out, so a listener sees a whole sound and a
    // close() from it does nothing.
    streaming_ = false;
    decoder_.reset();
    cancel_ = nullptr;
    // A listener may drop the last outside reference; this one keeps the sound alive until the
    // dispatch returns.
    Ref<Sound> hold(this);
    Event e(Event::COMPLETE);
    dispatchEvent(e);
}

void Sound::failStream(const std::string& why) {
    if (!streaming_) return;
    traceAll("sound: stream failed: ", url_, " (", why, ")");
    streaming_ = false;
    decoder_.reset();
    cancel_ = nullptr;
    Ref<Sound> hold(this);
    Event e(IO_ERROR);
    dispatchEvent(e);
}

void Sound::close() {
    if (!streaming_) return;
    // Cleared before the canceller runs, so a finish or failure reported during cancelling returns
    // early and raises no event.
    streaming_ = false;
    if (decoder_) decoder_->finish();
    decoder_.reset();
    auto cancel = std::move(cancel_);
    cancel_ = nullptr;
    if (cancel) cancel();
}

void Sound::traceIfShort(const Mp3Decoder& dec) const {
    if (!dec.endedShort() || pcm_->rate() <= 0) return;
    // Multiplies before the integer division to keep the milliseconds: 66150 frames at 44100 give
    // 1500, not 1000.
    const long whole = static_cast<long>(dec.expectedFrames() * 1000 / pcm_->rate());
    traceAll("sound: ended short: ", static_cast<long>(length()), " of ", whole, " ms", url_.empty() ? "" : ": ", url_);
}

double Sound::length() const { return pcm_->lengthMs(); }

bool Sound::isBuffering() const { return streaming_; }

Ref<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform) {
    auto c = make<SoundChannel>(Ref<Sound>(this), startMs, loops, transform);
    SoundMixer::add(c);
    return c;
}

}  // namespace platform
