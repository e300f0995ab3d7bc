// sound-check: decodes MP3 files with the app's own decoder. Prints one line per file that does
// not decode to some sound ("<file>: <why>"); exits 1 when any file fails.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/media/Mp3Decoder.h"
#include "platform/media/PcmBuffer.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: sound-check <sound.mp3>...\n";
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        platform::PcmBuffer pcm;
        platform::Mp3Decoder dec(pcm);
        std::string why;
        if (!in && bytes.empty())
            why = "cannot be read";
        else if (!dec.feed(bytes) || !dec.finish() || pcm.frames() == 0)
            why = dec.error().empty() ? "no sound in it" : dec.error();
        if (!why.empty()) {
            std::cerr << argv[i] << ": " << why << "\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
