// libFuzzer target: any bytes through the movie checker, and a movie that passes is built,
// so the builder meets every shape of movie the checker lets through.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime* runtime = [] {
        platform::TraceSink::setWriter([](std::string_view) {});
        platform::TraceSink::setKeep(false);
        return new platform::Runtime();
    }();
    (void)runtime;
    auto r = platform::MovieParser::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.zmv");
    if (!r) return 0;
    auto lib = platform::MovieLibrary::create(r.movie);
    auto root = lib->createRoot();
    for (std::size_t i = 0; i < r.movie->symbols.size() && i < 64; ++i) {
        if (r.movie->symbols[i].kind == platform::SymbolKind::Sound) continue;  // the decoder has its own tests
        lib->createInstance(i);
    }
    return 0;
}
