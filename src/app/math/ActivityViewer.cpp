/*
 * Gives a sample viewer its tint, nav bar, movie loading and a close that runs once. Loads call
 * back through a weak reference and the serial_ they were started under; closeRoad() raises that
 * number, so a late arrival is dropped. closeRoad() cancels loads and listeners and stops sounds
 * and clips before it calls the subclass's tearDown(), and only then plays the close sound.
 */
#include "app/math/ActivityViewer.h"

#include "app/core/AppClassSpace.h"
#include "app/core/Conversions.h"
#include "app/core/EventHandler.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/LoadRequest.h"
#include "platform/core/Trace.h"
#include "platform/media/SoundMixer.h"

namespace app {
using namespace platform;

ActivityViewer::ActivityViewer(SampleHost* dresser, SampleHost* ret, std::uint32_t tint)
    : dresser_(dresser), ret_(ret) {
    // A null dresser, or one without a background, just means no tint.
    if (MovieClip* bg = dresser_ ? dresser_->mainBg() : nullptr) Conversions::setRGB(*bg, tint);
}

ActivityViewer::~ActivityViewer() = default;

void ActivityViewer::setIndex() {
    if (ret_) ret_->setIndex();
}

MovieClip* ActivityViewer::makeNavBar(const std::string& className) {
    nav_ = AppClassSpace::createClip(className);
    if (!nav_) {
        trace("ActivityViewer: no nav bar " + className + " in the library");
        return nullptr;
    }
    addChild(nav_);
    return nav_.get();
}

void ActivityViewer::loadMovie(const std::string& path, bool writeFile, std::function<void(Ref<MovieClip>)> arrived,
                               std::function<void()> failed) {
    LoadRequest req;
    req.writeFile = writeFile;
    WeakRef<ActivityViewer> self(this);
    const unsigned serial = serial_;
    req.onInit = [](LoadEvent& e) {
        // Clips are stopped at init, so the movie is already still when `arrived` gets it at
        // completion.
        if (MovieClip* root = e.content()) MovieClip::stopAll(*root);
    };
    req.onComplete = [self, serial, arrived](LoadEvent* e, const LoadRequest::Bytes&, const std::string&) {
        ActivityViewer* v = self.get();
        // A movie that completes without content is dropped here too, and neither callback runs.
        if (!v || v->closed_ || v->serial_ != serial || !e || !e->content()) return;
        if (arrived) arrived(Ref<MovieClip>(e->content()));
    };
    req.onError = [self, serial, path, failed](const IOErrorEvent&) {
        trace("ActivityViewer: " + path + " could not be loaded");
        ActivityViewer* v = self.get();
        // The trace line above is written even after close; only the callback is held back.
        if (v && !v->closed_ && v->serial_ == serial && failed) failed();
    };
    LoadFile::load(path, req);
}

void ActivityViewer::closeRoad(const std::string& sound, bool waitForSound) {
    if (closed_) return;
    closed_ = true;
    ++serial_;
    LoadFile::killAll();
    EventHandler::removeAllEvents();
    // Must come before the close sound, which it would otherwise cut off.
    SoundMixer::stopAll();
    MovieClip::stopAll(*this);
    tearDown();
    Ref<ActivityViewer> keep(this);  // setIndex() removes the viewer from its host
    if (nav_) {
        if (DisplayObject* next = nav_->getChildByName("next_btn")) next->setVisible(false);
        if (!waitForSound) nav_->setVisible(false);
    }
    if (!waitForSound) {
        LibrarySound::play(sound);
        setIndex();
        return;
    }
    // The bar stays (its close button pressed) while the sound plays.
    WeakRef<ActivityViewer> self(this);
    LibrarySound::play(sound, [self] {
        ActivityViewer* v = self.get();
        // If the viewer is destroyed before the sound ends, the host's setIndex() isn't called
        // from here.
        if (!v) return;
        // setIndex() may drop the last other reference, so this one keeps the viewer alive to the
        // end of the callback.
        Ref<ActivityViewer> hold(v);
        if (v->nav_) v->nav_->setVisible(false);
        v->closeSoundEnded();
        v->setIndex();
    });
}

}  // namespace app
