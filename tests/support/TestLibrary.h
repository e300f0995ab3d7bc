#pragma once
// Library classes for tests: a movie text added to the class space, and a movie of sound
// classes made from MP3 bytes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "support/MovieText.h"

namespace testing_support {

// The library of a movie text; null, failing the test and naming the movie, when it does not
// parse.
inline std::shared_ptr<platform::MovieLibrary> libraryFrom(const std::string& json, const std::string& name) {
    auto r = platform::MovieParser::parse(json, name);
    EXPECT_TRUE(r) << name << ": " << r.error;
    return r ? platform::MovieLibrary::create(r.movie) : nullptr;
}

// Parses the movie text and adds its class-named symbols; a movie that does not parse fails
// the test, naming it.
inline void addLibrary(const std::string& json, const std::string& name) {
    if (auto lib = libraryFrom(json, name)) platform::ClassSpace::get().add(lib);
}

// A movie whose symbols are sounds: each class name plays the MP3 bytes given with it.
inline std::string soundLibrary(const std::vector<std::pair<std::string, std::string>>& classAndMp3) {
    movie_text::MovieText m(10, 10);
    int id = 0;
    for (const auto& [cls, mp3] : classAndMp3) m.sound("s" + std::to_string(id++), cls, mp3);
    return m.text();
}

}  // namespace testing_support
