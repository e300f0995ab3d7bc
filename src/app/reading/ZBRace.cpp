/*
 * Runs a timed race on a three-frame movie clip: frame 1 holds the race, frames 2 and 3 the boy's
 * and the girl's winner clips. Pressing start attaches the button handlers and a per-frame tick;
 * the button presses move one shared count, and the tick loops the runners and watches the timer
 * clip. When the timer reaches its last frame, the count picks the winner clip and the page record
 * that chargeParams hands out. The tick listener must come off the race clip before the winner
 * clip gets its own.
 */
#include "app/reading/ZBRace.h"

#include <algorithm>
#include <string>

#include "app/core/EventHandler.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/ClassRegistry.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"

namespace app {

using platform::bind;
using platform::Event;
using platform::MouseEvent;
using platform::MovieClip;
using platform::Ref;

namespace {
// Both ends are included, so range(1, 27) gives 27 numbers; from above to gives an empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

MovieClip* childClip(MovieClip* parent, const char* name) {
    return parent ? parent->getChild<MovieClip>(name) : nullptr;
}

void setShown(MovieClip* c, bool v) {
    if (c) c->setVisible(v);
}

void playClip(MovieClip* c) {
    if (c) c->play();
}

void playFrom(MovieClip* c, int frame) {
    if (c) c->gotoAndPlay(frame);
}
}  // namespace

void ZBRace::registerClass() {
    platform::ClassRegistry::instance().add<ZBRace, Ref<MovieClip>, BookMiniGame::Options>(CLASS_NAME);
}

PageRecord ZBRace::girlRecord() {
    PageRecord r;
    r.clearWords = range(1, 27);
    r.clearReads = std::vector<int>{1, 2, 3};
    r.mcShow = std::vector<std::string>{"animate_btn_11_s50t47", "animation_11"};
    r.mcHide = std::vector<std::string>{"animate_btn_10_s35t32", "animation_10"};
    r.winner = "girl";
    return r;
}

// Mirrors girlRecord: the clips shown there are hidden here and the other way round, so the two
// must be edited together.
PageRecord ZBRace::boyRecord() {
    PageRecord r;
    r.clearWords = range(28, 66);
    r.clearReads = std::vector<int>{4, 5, 6};
    r.mcShow = std::vector<std::string>{"animate_btn_10_s35t32", "animation_10"};
    r.mcHide = std::vector<std::string>{"animate_btn_11_s50t47", "animation_11"};
    r.winner = "boy";
    return r;
}

// The record starts as the girl's, so chargeParams reports her until the timer ends with the boy
// ahead. The movie goes to frame 1 before the lookups because the parts are children of that
// frame's clip.
ZBRace::ZBRace(Ref<MovieClip> clip, Options) : mc_(std::move(clip)), record_(girlRecord()) {
    if (!mc_) return;
    mc_->gotoAndStop(1);
    frame_ = Ref<MovieClip>(childClip(mc_.get(), "f1"));
    apple1_ = Ref<MovieClip>(part("btnApple1"));
    apple2_ = Ref<MovieClip>(part("btnApple2"));
    boyBtn_ = Ref<MovieClip>(part("btnBoy"));
    girlBtn_ = Ref<MovieClip>(part("btnGirl"));
    start_ = Ref<MovieClip>(childClip(mc_.get(), "btnStart"));
    setShown(apple1_.get(), true);
    setShown(apple2_.get(), true);
    setShown(start_.get(), true);
    if (start_) EventHandler::addEvent(start_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBRace::onStart));
}

MovieClip* ZBRace::part(const char* name) const { return childClip(frame_.get(), name); }

void ZBRace::listenTick(MovieClip* clip, void (ZBRace::*fn)(Event&)) {
    if (clip) EventHandler::addEvent(clip, Event::ENTER_FRAME, bind(this, fn));
}

// The clip that was listened to is kept apart from frame_, which changes when the winner clip
// appears. Emptying the member first makes a repeated call do nothing.
void ZBRace::unlistenTick() {
    if (auto t = std::exchange(ticking_, nullptr))
        EventHandler::removeEvent(t.get(), Event::ENTER_FRAME, bind(this, &ZBRace::onTick));
    if (auto t = std::exchange(winnerTicking_, nullptr))
        EventHandler::removeEvent(t.get(), Event::ENTER_FRAME, bind(this, &ZBRace::onWinnerTick));
}

void ZBRace::stop() {
    if (start_) EventHandler::removeEvent(start_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBRace::onStart));
    for (auto* a : {apple1_.get(), apple2_.get()})
        if (a) EventHandler::removeEvent(a, MouseEvent::MOUSE_DOWN, bind(this, &ZBRace::onApple));
    if (boyBtn_) EventHandler::removeEvent(boyBtn_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBRace::onBoy));
    if (girlBtn_) EventHandler::removeEvent(girlBtn_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBRace::onGirl));
    unlistenTick();
    setShown(start_.get(), true);
}

void ZBRace::onStart(Event&) {
    for (auto* a : {apple1_.get(), apple2_.get()}) {
        if (!a) continue;
        a->setMouseChildren(false);
        EventHandler::addEvent(a, MouseEvent::MOUSE_DOWN, bind(this, &ZBRace::onApple));
    }
    if (start_) {
        EventHandler::removeEvent(start_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBRace::onStart));
        start_->setVisible(false);
    }
    if (boyBtn_) EventHandler::addEvent(boyBtn_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBRace::onBoy));
    if (girlBtn_) EventHandler::addEvent(girlBtn_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBRace::onGirl));
    for (const char* n : {"girl", "boy", "bg", "timer"}) playClip(part(n));
    // A race already ticking keeps its one listener.
    if (frame_ && !ticking_) {
        ticking_ = frame_;
        listenTick(frame_.get(), &ZBRace::onTick);
    }
}

// The boy's frame steers both runners, so they restart together. Normally they loop over frames 1
// to 26; after an apple they run on once to frame 80, then return to the short loop.
void ZBRace::onTick(Event&) {
    MovieClip* boy = part("boy");
    MovieClip* girl = part("girl");
    // Runner clips shorter than the apple stretch never stand at its end; they loop at their own.
    if (boy && boy->currentFrame() == std::min(loopEnd_, boy->totalFrames())) {
        playFrom(boy, 1);
        playFrom(girl, 1);
        loopEnd_ = RUN_LOOP_END;
    }
    MovieClip* timer = part("timer");
    // Without a timer clip the race goes on with no winner.
    if (!timer || timer->currentFrame() != timer->totalFrames()) return;
    unlistenTick();
    // A count of 4 leaves the girl's record in place and shows frame 3; a count of 5 switches to
    // the boy's record and frame 2.
    if (count_ < BOY_WINS_AT) {
        mc_->gotoAndStop(3);
        frame_ = Ref<MovieClip>(childClip(mc_.get(), "f3"));
    } else {
        record_ = boyRecord();
        mc_->gotoAndStop(2);
        frame_ = Ref<MovieClip>(childClip(mc_.get(), "f2"));
    }
    if (frame_) {
        frame_->play();
        winnerTicking_ = frame_;
        listenTick(frame_.get(), &ZBRace::onWinnerTick);
    }
}

void ZBRace::onWinnerTick(Event&) {
    // Holds the winner clip on its last frame instead of letting it loop.
    if (!frame_ || frame_->currentFrame() != frame_->totalFrames()) return;
    frame_->stop();
    unlistenTick();
}

void ZBRace::onApple(Event& e) {
    // Once the count reaches 5, apples have no effect and stay visible.
    if (count_ > 4) return;
    if (auto* apple = dynamic_cast<platform::DisplayObject*>(e.currentTarget())) apple->setVisible(false);
    playFrom(part("boy"), RUN_LOOP_END);
    playFrom(part("girl"), RUN_LOOP_END);
    // Must go with the jump to frame 26: that is also the short loop's end, so with the old limit
    // the tick could send the runners straight back to frame 1.
    loopEnd_ = APPLE_LOOP_END;
}

// The count stays within 0 to 9 and the positions follow it. Three boy presses and one girl press
// leave a count of 2, with the boy 36 px left of his start and the girl 36 px right of hers.
void ZBRace::onBoy(Event&) {
    if (count_ >= TOTAL) return;
    ++count_;
    if (auto* b = part("boy")) b->setX(b->x() - STEP);
    if (auto* g = part("girl")) g->setX(g->x() + STEP);
}

void ZBRace::onGirl(Event&) {
    if (count_ <= 0) return;
    --count_;
    if (auto* b = part("boy")) b->setX(b->x() + STEP);
    if (auto* g = part("girl")) g->setX(g->x() - STEP);
}

}  // namespace app
