/*
 * Looks a sound up by class name and plays it at once; callers must expect a null channel, since a
 * failure at either step is only traced and never thrown.
 */
#include "app/shell/LibrarySound.h"

#include "platform/core/Trace.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/movie/ClassSpace.h"

namespace app {
using namespace platform;

Ref<SoundChannel> LibrarySound::play(const std::string& className) {
    Ref<Sound> snd = ClassSpace::get().createSound(className);
    if (!snd) {
        trace("snd error " + className + ": no such library sound");
        return nullptr;
    }
    Ref<SoundChannel> ch = snd->play();
    if (!ch) trace("snd error " + className + ": the sound could not be played");
    return ch;
}

}  // namespace app
