#pragma once
// A playable sound: decoded PCM held in memory.
//   - fromBytes(): MP3 bytes decoded whole (library sounds, cached narration).
//   - streaming(): a sound that a transfer fills chunk by chunk (appendBytes, finishStream);
//     it can be played at once and plays what has arrived so far. It dispatches
//     Event::COMPLETE when the stream has ended and "ioError" when it failed.
// MP3 bytes that do not decode give a sound of length 0 (with a trace line); its play
// ends at once: the channel's "soundComplete" comes in the next completion phase. A file cut
// short plays what it holds, with a trace line saying the sound ended short.
// Event thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/media/SoundTransform.h"

namespace platform {

class SoundChannel;
class PcmBuffer;
class Mp3Decoder;

class Sound : public EventDispatcher {
public:
    static constexpr const char* IO_ERROR = "ioError";

    // An empty sound (length 0), as a load that gave nothing leaves.
    Sound();
    ~Sound() override;

    static Ref<Sound> fromBytes(std::span<const std::uint8_t> mp3);
    static Ref<Sound> fromBytes(const std::string& mp3);
    // A sound to be filled by a transfer; `url` is only for trace lines.
    static Ref<Sound> streaming(std::string url = {});

    // Streaming: feed the next chunk of MP3 bytes / say the stream is whole / say it failed.
    void appendBytes(std::span<const std::uint8_t> chunk);
    void finishStream();
    void failStream(const std::string& why);
    // Stops a stream early: the transfer is cancelled, the sound keeps what arrived and
    // raises no event. Does nothing to a sound that is whole.
    void close();
    // The transfer's side: how close() (or the sound's end) stops the transfer.
    void setStreamCanceller(std::function<void()> cancel) { cancel_ = std::move(cancel); }

    // Milliseconds of sound decoded so far (the whole sound once loaded).
    double length() const;
    bool isBuffering() const;  // a stream still filling
    std::size_t bytesLoaded() const { return bytesLoaded_; }
    const std::string& url() const { return url_; }

    // Plays from startMs; `loops` is how many times the sound is played (0 and 1: once).
    Ref<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform& transform = {});

    // For the mixer and tests: the decoded samples.
    const PcmBuffer& pcm() const { return *pcm_; }

private:
    // A trace line when the decoder came out with less than the file's header promises.
    void traceIfShort(const Mp3Decoder& dec) const;

    std::shared_ptr<PcmBuffer> pcm_;
    std::unique_ptr<Mp3Decoder> decoder_;  // while streaming
    std::function<void()> cancel_;
    std::string url_;
    std::size_t bytesLoaded_ = 0;
    bool streaming_ = false;
};

}  // namespace platform
