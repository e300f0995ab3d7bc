#pragma once
// MP3 to PCM through libmpg123 in feed mode, so whole files and streams that arrive in
// chunks take the same path. Gapless decoding drops the encoder's delay and padding, so
// the sample count is the one that was encoded.
#include <cstdint>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace platform {

class PcmBuffer;

class Mp3Decoder {
public:
    explicit Mp3Decoder(PcmBuffer& out);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Decodes what it can of the bytes given so far; false once the data is broken.
    bool feed(std::span<const std::uint8_t> bytes);
    // No more bytes come: decodes the rest. False when nothing playable came out.
    bool finish();
    bool failed() const { return failed_; }
    // After finish(): the frames the file's own header promises (0 when it names none), and
    // whether fewer than that came out, as when the file was cut short.
    std::int64_t expectedFrames() const { return expected_; }
    bool endedShort() const;
    const std::string& error() const { return error_; }

private:
    bool drain();
    ::mpg123_handle_struct* handle_ = nullptr;
    PcmBuffer& out_;
    std::int64_t expected_ = 0;
    bool formatKnown_ = false;
    bool failed_ = false;
    std::string error_;
};

}  // namespace platform
