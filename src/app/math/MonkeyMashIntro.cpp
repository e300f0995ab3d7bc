/*
 * Hangs two frame scripts on the intro movie, one that brings up Next and one that stops the
 * movie. The first also starts a one-shot timer for the orb hint. On a press, nextHandler() calls
 * destroy(), which takes off the scripts, the timer, the sparkles and the timelines, and only then
 * asks the host for the game.
 */
#include "app/math/MonkeyMashIntro.h"

#include "app/core/EventHandler.h"
#include "app/math/LedgerTimeline.h"
#include "app/math/StagedActivityHost.h"
#include "platform/core/BoundMethod.h"
#include "platform/timer/Timeouts.h"

namespace app {
using namespace platform;

MonkeyMashIntro::MonkeyMashIntro(StagedActivityHost* host, MovieClip* movie, MovieClip* nextBtn)
    : host_(host), movie_(movie), next_(nextBtn) {
    if (!movie) return;
    movie->addFrameScript(NEXT_FRAME, bind(this, &MonkeyMashIntro::showNext));
    movie->addFrameScript(STOP_FRAME, bind(this, &MonkeyMashIntro::stopMovie));
}

MonkeyMashIntro::~MonkeyMashIntro() { clearTimeout(hintTimer_); }

void MonkeyMashIntro::playIntro() {
    if (MovieClip* m = movie_.get()) m->play();
}

void MonkeyMashIntro::showNext() {
    MovieClip* n = next_.get();
    if (!n) return;
    n->setVisible(true);
    LedgerTimeline::pulse(*n, 1.3, 0.3);
    // If the movie passes this frame again, the earlier timer goes first, so one hint at most is
    // waiting.
    clearTimeout(hintTimer_);
    hintTimer_ = setTimeout(HINT_DELAY_MS, bind(this, &MonkeyMashIntro::nextHint));
}

void MonkeyMashIntro::nextHint() {
    // The timer has fired, so its id no longer stands for anything pending.
    hintTimer_ = 0;
    if (host_) host_->addSparklesOrb(next_.get(), 1, true);
}

void MonkeyMashIntro::stopMovie() {
    if (MovieClip* m = movie_.get()) m->stop();
}

void MonkeyMashIntro::nextHandler() {
    Ref<MonkeyMashIntro> keep(this);  // the host forgets this controller inside playMain()
    destroy();
    if (host_) host_->playMain();
}

void MonkeyMashIntro::destroy() {
    if (MovieClip* m = movie_.get()) {
        m->removeFrameScript(NEXT_FRAME);
        m->removeFrameScript(STOP_FRAME);
        m->stop();
    }
    clearTimeout(hintTimer_);
    hintTimer_ = 0;
    if (MovieClip* n = next_.get()) {
        n->setVisible(false);
        n->setScale(1);  // a pulse cut short must not leave the button enlarged
    }
    if (host_) host_->clearSparkles();
    EventHandler::removeAllTimelines();
}

}  // namespace app
