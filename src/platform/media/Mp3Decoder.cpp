/*
 * Turns MP3 bytes into interleaved float samples appended to the caller's PcmBuffer, which must
 * outlive all decoding calls. The constructor prepares an mpg123 handle in feed mode; feed() hands
 * over bytes and drain() pulls out whatever is ready. finish() drains once more and reads the
 * promised length, which endedShort() compares with the frames produced. Failure is sticky: once
 * failed_ is set nothing more is decoded, but samples already in the buffer stay.
 */
#include "platform/media/Mp3Decoder.h"

#include <mutex>
#include <vector>

#include <mpg123.h>

#include "platform/media/PcmBuffer.h"

namespace platform {
namespace {
void initOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}
}  // namespace

Mp3Decoder::Mp3Decoder(PcmBuffer& out) : out_(out) {
    initOnce();
    int err = MPG123_OK;
    handle_ = mpg123_new(nullptr, &err);
    if (!handle_) {
        failed_ = true;
        error_ = mpg123_plain_strerror(err);
        return;
    }
    mpg123_param(handle_, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    // 16-bit at whatever rate and channel count the file has; the mixer converts.
    mpg123_format_none(handle_);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle_) != MPG123_OK) {
        failed_ = true;
        error_ = mpg123_strerror(handle_);
    }
}

Mp3Decoder::~Mp3Decoder() {
    if (handle_) {
        mpg123_close(handle_);
        mpg123_delete(handle_);
    }
}

bool Mp3Decoder::feed(std::span<const std::uint8_t> bytes) {
    if (failed_) return false;
    if (!bytes.empty() && mpg123_feed(handle_, bytes.data(), bytes.size()) != MPG123_OK) {
        failed_ = true;
        error_ = mpg123_strerror(handle_);
        return false;
    }
    return drain();
}

bool Mp3Decoder::drain() {
    std::vector<unsigned char> chunk(32768);
    for (;;) {
        size_t done = 0;
        int rc = mpg123_read(handle_, chunk.data(), chunk.size(), &done);
        if (done > 0 && formatKnown_) {
            auto* s = reinterpret_cast<const std::int16_t*>(chunk.data());
            auto& dst = out_.mutableSamples();
            size_t n = done / sizeof(std::int16_t);
            dst.reserve(dst.size() + n);
            // Scales 16-bit values to -1.0 up to just under 1.0: -32768 gives -1.0, 16384 gives
            // 0.5.
            for (size_t i = 0; i < n; ++i) dst.push_back(s[i] / 32768.0f);
        }
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, enc = 0;
            mpg123_getformat(handle_, &rate, &channels, &enc);
            // A stream that changes format halfway keeps its first one.
            if (!formatKnown_) out_.setFormat(static_cast<int>(rate), channels);
            formatKnown_ = true;
            continue;
        }
        if (rc == MPG123_OK) continue;
        // Running out of input is the normal end of a chunk: a partial MPEG frame waits inside
        // mpg123 for the next feed().
        if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) return true;
        failed_ = true;
        error_ = mpg123_strerror(handle_);
        return false;
    }
}

bool Mp3Decoder::finish() {
    if (!failed_) drain();
    // In feed mode the length is known only from an encoder's info header (lame writes one).
    if (handle_) {
        off_t n = mpg123_length(handle_);
        expected_ = n > 0 ? static_cast<std::int64_t>(n) : 0;
    }
    // Judged by what came out, not by failed_, so data that breaks after some sound still counts
    // as playable.
    return out_.frames() > 0;
}

// With 44100 frames promised, 42948 decoded are enough (42948 + 1152 = 44100), while 42947 count
// as short.
bool Mp3Decoder::endedShort() const {
    // One MPEG frame (1152 samples) of slack for rounding in the header's count.
    return expected_ > 0 && static_cast<std::int64_t>(out_.frames()) + 1152 < expected_;
}

}  // namespace platform
