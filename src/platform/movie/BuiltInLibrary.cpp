/*
 * Hands the program's own symbols to the one ClassSpace, parsing movie text first and passing
 * factories straight on.
 */
#include "platform/movie/BuiltInLibrary.h"

#include "platform/core/Trace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"

namespace platform {

bool BuiltInLibrary::addMovie(std::string_view movieText, const std::string& name) {
    MovieParseResult r = MovieParser::parse(movieText, name);
    if (!r) {
        trace("built-in library: " + r.error);
        return false;
    }
    // True follows even if every name was taken: the list add() returns is dropped.
    ClassSpace::get().add(MovieLibrary::create(r.movie));
    return true;
}

bool BuiltInLibrary::addFactory(const std::string& className, ClassSpace::Factory make) {
    return ClassSpace::get().addFactory(className, std::move(make));
}

}  // namespace platform
