/*
 * Plays the intro movie and reacts to its timeline: frame scripts start sounds, reveal Next and
 * stop the movie. The constructor leaves the movie stopped until playIntro(); nextHandler() then
 * tears everything down and asks the host for the main movie. Movie and button are weak
 * references, so they are checked before each use.
 */
#include "app/math/RobotIntro.h"

#include "app/core/EventHandler.h"
#include "app/math/StagedActivityHost.h"
#include "platform/core/BoundMethod.h"
#include "platform/events/Event.h"
#include "platform/timer/Timeouts.h"

namespace app {
using namespace platform;

namespace {
// The frames destroy() clears; keep them in step with those the constructor registers.
constexpr int SCRIPT_FRAMES[] = {11, 74, 103, 146, RobotIntro::NEXT_FRAME, RobotIntro::STOP_FRAME};
}

RobotIntro::RobotIntro(StagedActivityHost* host, MovieClip* movie, MovieClip* nextBtn)
    : host_(host), movie_(movie), next_(nextBtn) {
    if (!movie) return;
    movie->addFrameScript(11, bind(this, &RobotIntro::frame11));
    movie->addFrameScript(74, bind(this, &RobotIntro::frame74));
    movie->addFrameScript(103, bind(this, &RobotIntro::frame103));
    movie->addFrameScript(146, bind(this, &RobotIntro::frame146));
    movie->addFrameScript(NEXT_FRAME, bind(this, &RobotIntro::showNext));
    movie->addFrameScript(STOP_FRAME, bind(this, &RobotIntro::stopMovie));
    movie->stop();
}

// The pending hint is bound to this object, so it must not fire after the object is gone.
RobotIntro::~RobotIntro() { clearTimeout(hintTimer_); }

void RobotIntro::playIntro() {
    MovieClip* m = movie_.get();
    if (!m || destroyed_) return;
    m->play();
    // Checks on each frame for the movie's end, besides the script at STOP_FRAME.
    EventHandler::addEvent(m, Event::ENTER_FRAME, bind(this, &RobotIntro::watch));
}

void RobotIntro::watch(Event&) {
    MovieClip* m = movie_.get();
    // The last frame stops the movie so it does not loop back to frame 1, and the watcher then
    // removes itself.
    if (!m || m->currentFrame() < m->totalFrames()) return;
    m->stop();
    EventHandler::removeEvent(m, Event::ENTER_FRAME, bind(this, &RobotIntro::watch));
}

void RobotIntro::playSound(const char* name) {
    MovieClip* m = movie_.get();
    auto* clip = m ? m->getChild<MovieClip>(name) : nullptr;
    if (!clip) return;
    // One SoundClip is kept per clip and replayed; a second wrapper is made only for a clip not
    // met before.
    for (auto& s : sounds_)
        if (s->clip() == clip) {
            s->play();
            return;
        }
    sounds_.push_back(make<SoundClip>(clip));
    sounds_.back()->play();
}

void RobotIntro::frame11() { playSound("snd_intro"); }
void RobotIntro::frame74() { playSound("snd_transition"); }
void RobotIntro::frame103() { playSound("snd_10ones"); }
void RobotIntro::frame146() { playSound("snd_10rows"); }

void RobotIntro::showNext() {
    if (MovieClip* n = next_.get()) n->setVisible(true);
    // Restarting the timer keeps a single hint pending if the frame is reached again.
    clearTimeout(hintTimer_);
    hintTimer_ = setTimeout(HINT_DELAY_MS, bind(this, &RobotIntro::nextHint));
}

void RobotIntro::nextHint() {
    // This timer has fired, so its id is forgotten and not cleared later.
    hintTimer_ = 0;
    if (host_) host_->addSparkles(next_.get(), 3, 0xFFFFCC, 10, true, 1);
}

void RobotIntro::stopMovie() {
    if (MovieClip* m = movie_.get()) m->stop();
}

void RobotIntro::nextHandler() {
    // Scripts, timer and button are dealt with before the host starts the main movie, so the intro
    // cannot act on it.
    destroy();
    if (host_) host_->playMain();
}

void RobotIntro::destroy() {
    // From here playIntro() does nothing, as the frame scripts it relies on are gone.
    destroyed_ = true;
    if (MovieClip* m = movie_.get()) {
        for (int f : SCRIPT_FRAMES) m->removeFrameScript(f);
        EventHandler::removeEvent(m, Event::ENTER_FRAME, bind(this, &RobotIntro::watch));
    }
    clearTimeout(hintTimer_);
    hintTimer_ = 0;
    if (MovieClip* n = next_.get()) n->setVisible(false);
}

}  // namespace app
