#pragma once
// The MP3 and WAV made at build time, and small readers for them.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace media_test {

inline std::string fixture(const std::string& name) { return std::string(ZB_MEDIA_FIXTURES) + "/" + name; }

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct WavInfo {
    int rate = 0;
    int channels = 0;
    std::size_t frames = 0;
};

// Walks the RIFF chunks for "fmt " and "data" (16-bit PCM, as espeak-ng writes).
inline WavInfo wavInfo(const std::string& path) {
    std::string b = readFile(path);
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
    };
    WavInfo w;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        std::uint32_t size = u32(at + 4);
        if (id == "fmt ") {
            w.channels = std::uint8_t(b[at + 10]) | std::uint8_t(b[at + 11]) << 8;
            w.rate = static_cast<int>(u32(at + 12));
        } else if (id == "data") {
            // espeak-ng writing to a file may leave the size field unset; trust the file length.
            std::size_t bytes = std::min<std::size_t>(size, b.size() - at - 8);
            if (w.channels > 0) w.frames = bytes / (2 * w.channels);
            break;
        }
        at += 8 + size + (size & 1);
    }
    return w;
}

}  // namespace media_test
