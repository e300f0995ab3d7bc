/*
 * Reads text, sound and clip from the loader on request, so the event stores no copy.
 */
#include "app/core/LoadEvent.h"

#include "app/core/LoadFile.h"

namespace app {

const std::string& LoadEvent::data() const { return loader_.text(); }

platform::Sound* LoadEvent::sound() const { return loader_.sound(); }

platform::MovieClip* LoadEvent::content() const { return loader_.content(); }

}  // namespace app
