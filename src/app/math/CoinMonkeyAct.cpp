/*
 * Runs the four stages of the coin activity by reacting to timeline labels. A per-frame poll turns
 * a newly reached label into a step: fill the slots, open them for presses, fly a tapped coin to
 * the tray, or start the deposit. Presses mark items as done, and once a scene's items are done,
 * or the paying coin is found, the code sends the timeline on, so control passes back and forth
 * between movie and code. Tapped coins go through waiting_ and tray_ before their value reaches
 * total_. The hint and idle timers carry serial numbers, so an outdated one does nothing.
 */
#include "app/math/CoinMonkeyAct.h"

#include <algorithm>
#include <cctype>

#include "app/core/Basic.h"
#include "app/core/EventHandler.h"
#include "app/core/HandToggle.h"
#include "app/core/LibrarySound.h"
#include "app/core/SparkleGenerator.h"
#include "app/core/StringUtil.h"
#include "app/math/CoinPlan.h"
#include "app/math/SoundClip.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/display/Filters.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {

constexpr int COIN_FRAMES = 165;  // items on frames below this are coins
constexpr double HINT_WAIT = 10;  // seconds after a pause
// Seconds from the last start of the timers until the music and animations are stopped.
constexpr double IDLE_WAIT = 60;
constexpr int OBJECT_PLAY_FRAMES = 12;

bool has(const std::string& label, const char* what) { return StringUtil::containsNoCase(label, what); }

// Links a slot to its timeline label by number: obj2 and a coin label ending in 2 both give 2.
// Only one digit is read, so obj12 would also give 2; a name without digits gives -1.
int lastDigit(const std::string& s) {
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        if (std::isdigit(static_cast<unsigned char>(*it))) return *it - '0';
    return -1;
}

// An object's animation runs for its frames and stops there.
void playObject(MovieClip* o, const std::string& label) { Basic::playMCDur(o, OBJECT_PLAY_FRAMES, label); }

double trayScale(const std::string& coin) {
    if (coin == "Penny") return 0.475;
    if (coin == "Dime") return 0.5;
    return 0.51;
}

}  // namespace

// The types after the class are the constructor's parameters in order, so a change to one must be
// made in the other.
void CoinMonkeyAct::registerClass() {
    ClassRegistry::instance().add<CoinMonkeyAct, SampleHost*, Ref<MovieClip>, Ref<MovieClip>, std::string>(CLASS_NAME);
}

CoinMonkeyAct::CoinMonkeyAct(SampleHost* host, Ref<MovieClip> root, Ref<MovieClip> nextBtn, std::string season)
    : host_(host), root_(std::move(root)), next_(std::move(nextBtn)), season_(season == "default" ? "" : season) {
    sequence_ = CoinPlan::pickSequence();
    if (next_) {
        next_->setVisible(false);
        EventHandler::addEvent(next_.get(), MouseEvent::MOUSE_DOWN, bind(this, &CoinMonkeyAct::nextHandler));
    }
    // Without a movie no stage starts: stageNo_ stays 0 and stage() keeps returning null, which
    // the other methods check for. The next button is already hidden by then.
    if (!root_) {
        trace("CoinMonkeyAct: no movie");
        return;
    }
    if (auto* m = root_->getChild<MovieClip>("snd_music")) {
        music_ = make<SoundClip>(m);
        music_->play();
    }
    EventHandler::addEvent(root_.get(), Event::ENTER_FRAME, bind(this, &CoinMonkeyAct::frameHandler));
    startStage(1);
}

// The hint lies beside the movie, not in it: it must not outlive the sample on the screen.
CoinMonkeyAct::~CoinMonkeyAct() { clearHint(); }

// The clip is looked up on each call rather than stored, because moving the root to another frame
// changes which stage clip is there. Callers must expect null.
MovieClip* CoinMonkeyAct::stage() const {
    if (!root_ || stageNo_ < 1) return nullptr;
    return root_->getChild<MovieClip>(CoinPlan::stageClip(sequence_[static_cast<std::size_t>(stageNo_ - 1)]));
}

MovieClip* CoinMonkeyAct::stageChild(const char* name) const {
    MovieClip* s = stage();
    return s ? s->getChild<MovieClip>(name) : nullptr;
}

// Expects n from 1 up to the length of sequence_. All state of the previous stage is dropped
// before the new timeline plays, so its first labels meet empty lists and a total of 0.
void CoinMonkeyAct::startStage(int n) {
    stageNo_ = n;
    const std::string& name = sequence_[static_cast<std::size_t>(n - 1)];
    scenes_ = CoinPlan::scenes(name, n, season_);
    scene_ = 0;
    items_.clear();
    tray_.clear();
    trayCoins_.clear();
    waiting_.clear();
    total_ = 0;
    lastFrame_ = 0;
    lastLabel_.clear();
    firstScene_ = true;
    // The root has to move first: stage() searches its children, and the new stage's clip belongs
    // to this frame.
    root_->gotoAndStop(n);
    MovieClip* s = stage();
    if (!s) {
        trace("CoinMonkeyAct: no stage clip " + CoinPlan::stageClip(name));
        return;
    }
    if (season_ == "winter") {
        for (const char* bgName : {"bg", "bg2"})
            if (auto* bg = s->getChild<DisplayObjectContainer>(bgName))
                if (DisplayObject* w = bg->getChildByName("winter")) w->setVisible(true);
    }
    if (MovieClip* replay = stageChild("replay_btn")) {
        replay->setVisible(false);
        replay->setMouseChildren(false);
        EventHandler::addEvent(replay, MouseEvent::MOUSE_DOWN, bind(this, &CoinMonkeyAct::replayHandler));
    }
    s->gotoAndPlay(1);
}

// A stopped timeline reports the same label on every ENTER_FRAME. Remembering the frame and label
// last handled keeps a stop from restarting the timers, or a coin label from being handled, again
// and again.
void CoinMonkeyAct::frameHandler(Event&) {
    MovieClip* s = stage();
    if (!s) return;
    const std::string label = s->currentFrameLabel();
    if (label.empty()) return;
    if (s->currentFrame() == lastFrame_ && label == lastLabel_) return;  // once per labelled frame
    lastFrame_ = s->currentFrame();
    lastLabel_ = label;
    onLabel(label);
}

void CoinMonkeyAct::onLabel(const std::string& label) {
    MovieClip* s = stage();
    // The order of these substring tests matters, since the first match wins. A label such as
    // CountStop must be caught here, and coinToSlot must be tested before the plain coin test
    // further down, which would also match it.
    if (has(label, "stop")) {
        s->stop();
        enableItems(true);
        const std::string l = StringUtil::lower(label);
        // A count stop shows both the replay and the next button, an end stop only the next
        // button. Other stops wait for taps, with the hint due at once in a stage's first scene
        // and after HINT_WAIT seconds in later ones.
        if (l.find("countstop") != std::string::npos)
            if (MovieClip* replay = stageChild("replay_btn")) replay->setVisible(true);
        if (l.find("countstop") != std::string::npos || l.find("endstop") != std::string::npos)
            showNext();
        else
            startHintTimer(firstScene_ ? 0 : HINT_WAIT);
        return;
    }
    if (has(label, "objChoose")) return chooseItems();
    if (has(label, "MusicEnd")) {
        if (music_) music_->stop();
        return;
    }
    if (has(label, "coinToSlot")) {
        s->stop();
        later(0.083, &CoinMonkeyAct::depositNext);
        return;
    }
    // The label coinOutSlot also ends up here. It has no digit, so flyToTray gets -1 and finds no
    // tapped coin with that number.
    if (has(label, "coin")) return flyToTray(lastDigit(label));
    if (has(label, "amtSound")) return playSound("please" + std::to_string(CoinPlan::price(sequence_.back())));
    if (has(label, "collectStart")) return;
    if (has(label, "bgIn")) return bgIn();
    if (has(label, "rewardText")) return rewardText();
}

void CoinMonkeyAct::chooseItems() {
    MovieClip* s = stage();
    items_.clear();
    if (!s || scene_ >= static_cast<int>(scenes_.size())) return;
    std::vector<MovieClip*> slots;
    for (int i = 0; i < s->numChildren(); ++i) {
        auto* c = dynamic_cast<MovieClip*>(s->getChildAt(i));
        if (c && c->name().find("obj") != std::string::npos) slots.push_back(c);
    }
    // Child order in the movie need not follow the slot numbers, so the slots are sorted by digit
    // to line up with the scene's list of names.
    std::stable_sort(slots.begin(), slots.end(),
                     [](MovieClip* a, MovieClip* b) { return lastDigit(a->name()) < lastDigit(b->name()); });
    const auto& scene = scenes_[static_cast<std::size_t>(scene_)];
    const bool end = stageNo_ == 4;
    // Slots this scene leaves empty take no presses.
    for (std::size_t i = scene.size(); i < slots.size(); ++i) slots[i]->setMouseEnabled(false);
    for (std::size_t i = 0; i < slots.size() && i < scene.size(); ++i) {
        Item item;
        item.name = scene[i];
        item.clip = WeakRef<MovieClip>(slots[i]);
        std::string frame = item.name;
        // On the last stage coins lie still, showing tails when the draw is below one third and
        // heads otherwise. On the other stages they spin, for example with the label PennySpin.
        if (CoinPlan::isCoin(item.name)) frame += end ? (Random::next() * 3 < 1 ? "T" : "H") : "Spin";
        // A slot keeps its clip across scenes: undo what the last scene did to it.
        slots[i]->setVisible(true);
        slots[i]->setAlpha(1);
        slots[i]->setScaleX(1);
        slots[i]->setScaleY(1);
        slots[i]->setFilters({});
        slots[i]->gotoAndStop(frame);
        // The coin test reads the frame the clip has just moved to, so it must follow gotoAndStop.
        item.coin = slots[i]->currentFrame() < COIN_FRAMES;
        slots[i]->setMouseChildren(false);
        // Presses stay off until the timeline reaches a stop label, where enableItems(true) opens
        // the slots.
        slots[i]->setMouseEnabled(false);
        // A slot keeps its press listener from an earlier scene.
        if (!slots[i]->hasEventListener(MouseEvent::MOUSE_DOWN))
            EventHandler::addEvent(slots[i], MouseEvent::MOUSE_DOWN, bind(this, &CoinMonkeyAct::itemPressHandler));
        items_.push_back(item);
    }
    // Spinning coins turn on their own timeline.
    for (auto& it : items_)
        if (MovieClip* c = it.clip.get(); c && it.coin && !end)
            if (auto* spin = c->getChild<MovieClip>("spin_mc")) spin->play();
}

// Items already done stay closed even when the others are opened.
void CoinMonkeyAct::enableItems(bool on) {
    for (auto& it : items_)
        if (MovieClip* c = it.clip.get()) {
            c->setMouseEnabled(on && !it.done);
            c->setButtonMode(on && !it.done);
        }
}

// The result points into items_, so it is valid only until chooseItems or startStage rebuilds that
// list.
CoinMonkeyAct::Item* CoinMonkeyAct::itemOf(DisplayObject* clip) {
    for (auto& it : items_)
        if (it.clip.get() == clip) return &it;
    return nullptr;
}

void CoinMonkeyAct::itemPressHandler(Event& e) {
    Item* item = itemOf(dynamic_cast<DisplayObject*>(e.currentTarget()));
    if (!item || item->done) return;
    clearHint();
    // Raising the serial cancels the pending idle timeout. Only a press that follows such a
    // timeout restarts the music.
    ++idleSerial_;
    if (idle_ && music_) music_->play();
    idle_ = false;
    if (stageNo_ == 4) return endStageTap(*item);
    if (item->coin)
        tapCoin(*item);
    else
        tapObject(*item);
}

void CoinMonkeyAct::tapCoin(Item& item) {
    MovieClip* c = item.clip.get();
    item.done = true;
    if (c) c->setMouseEnabled(false);
    auto* spin = c ? c->getChild<MovieClip>("spin_mc") : nullptr;
    // The face is fixed by where the spin was when tapped: frames 11 to 34 are heads, the rest
    // tails, as is a coin without a spin clip. It is read before the clip moves on to its still
    // face.
    item.heads = spin && spin->currentFrame() >= 11 && spin->currentFrame() <= 34;
    if (spin) spin->stop();
    if (c) {
        c->gotoAndStop(item.name + (item.heads ? "H" : "T"));
        GlowFilter g;
        g.color = 0xFFFF00;
        g.alpha = 0.85;
        g.blurX = g.blurY = 10;
        c->setFilters({g});
    }
    playSound("ding");
    // Queues the slot digit until the timeline's coin label with the same digit calls flyToTray.
    waiting_.push_back(c ? lastDigit(c->name()) : -1);
    trayCoins_.push_back(item.name + (item.heads ? "H" : "T"));
    // The objects left play their animations, half a second apart.
    double delay = 0;
    for (auto& other : items_) {
        if (other.done || other.coin) continue;
        // Marking the objects as done at once means that only untapped coins can still hold the
        // scene open.
        other.done = true;
        if (MovieClip* o = other.clip.get()) {
            o->setMouseEnabled(false);
            const std::string play = other.name + "_play";
            // The clip may be gone by the time the call runs, so the call holds a weak reference
            // and checks it.
            WeakRef<MovieClip> weak(o);
            Tween::delayedCall(delay, BoundMethod::fromFunction([weak, play] {
                                   if (MovieClip* m = weak.get()) playObject(m, play);
                               }));
        }
        delay += 0.5;
    }
    const bool last = std::none_of(items_.begin(), items_.end(), [](const Item& i) { return !i.done; });
    // Leaves time for the object animations started here, plus half a second for each waiting coin
    // after the first. Two objects and one waiting coin give 1 + 0 = 1 second; no objects and two
    // waiting coins give 0 + 0.5.
    if (last) endScene(delay + 0.5 * std::max<double>(0, static_cast<double>(waiting_.size()) - 1));
}

void CoinMonkeyAct::tapObject(Item& item) {
    item.done = true;
    if (MovieClip* o = item.clip.get()) {
        o->setMouseEnabled(false);
        playObject(o, item.name + "_play");
    }
    const bool last = std::none_of(items_.begin(), items_.end(), [](const Item& i) { return !i.done; });
    if (last) endScene(0.5);
}

// Closes the slots before the wait, so that no press arrives between the scene's end and the jump
// to the next one.
void CoinMonkeyAct::endScene(double delay) {
    enableItems(false);
    firstScene_ = false;
    Tween::delayedCall(delay, bind(this, &CoinMonkeyAct::nextScene));
}

void CoinMonkeyAct::nextScene() {
    MovieClip* s = stage();
    if (!s) return;
    // scene_ counts from 0 and the labels from 1: leaving the first scene makes scene_ 1 and plays
    // Go2. After the last scene the counting part starts instead.
    ++scene_;
    if (scene_ < static_cast<int>(scenes_.size()))
        s->gotoAndPlay("Go" + std::to_string(scene_ + 1));
    else
        s->gotoAndPlay("CountStart");
}

void CoinMonkeyAct::flyToTray(int digit) {
    MovieClip* s = stage();
    MovieClip* tray = stageChild("tray");
    if (!s) return;
    // Only a tapped coin is in the queue, so the label of an untapped slot does nothing. Removing
    // the entry lets each tap fly once.
    auto it = std::find(waiting_.begin(), waiting_.end(), digit);
    if (it == waiting_.end()) return;
    waiting_.erase(it);
    Item* item = nullptr;
    for (auto& i : items_)
        if (MovieClip* c = i.clip.get(); c && i.coin && lastDigit(c->name()) == digit) item = &i;
    if (!item) return;
    MovieClip* from = item->clip.get();
    // A new clip with the same timeline makes the flight, while the slot's own clip is only
    // hidden, as the slot is used again by later scenes.
    Ref<MovieClip> coin = make<MovieClip>();
    if (from) {
        coin->setTimeline(from->timeline());
        coin->gotoAndStop(item->name + (item->heads ? "H" : "T"));
        coin->setX(from->x());
        coin->setY(from->y());
        from->setVisible(false);
    }
    // "c<k>" names belong to the movie's own tray coins.
    coin->setName("tray_c" + std::to_string(tray_.size()));
    s->addChild(coin);
    // Coins are laid 57.3 apart from left to right. The third one, with two already in the tray,
    // goes to 32.75 + 114.6 = 147.35 from the tray's x.
    const double x = (tray ? tray->x() : 0) + 32.75 + 57.3 * static_cast<double>(tray_.size());
    const double y = (tray ? tray->y() : 0) + 33.75;
    TweenVars v;
    v.x = x;
    v.y = y;
    v.scale = trayScale(item->name);
    Tween::to(coin.get(), 1, v);
    tray_.push_back(coin);
    playSound("flyIn");
}

void CoinMonkeyAct::depositNext() {
    // Only the last coin is handled per call; depositStep calls back here while coins remain.
    if (tray_.empty()) {
        // Nothing to count: the stage goes on rather than waiting at the slot.
        if (MovieClip* s = stage()) s->gotoAndPlay("coinOutSlot");
        return;
    }
    if (MovieClip* monkey = stageChild("monkey")) monkey->gotoAndPlay("deposit");
    depositing_ = static_cast<int>(tray_.size()) - 1;
    MovieClip* slot = stageChild("slot");
    Ref<MovieClip> coin = tray_.back();
    TweenVars v;
    if (slot) {
        v.x = slot->x();
        v.y = slot->y() - 20;
    }
    Tween::to(coin.get(), 0.333, v);
    TweenVars in;
    if (slot) {
        in.x = slot->x();
        in.y = slot->y();
    }
    in.alpha = 0;
    // The second tween starts as the first ends, so the coin stops above the slot and then sinks
    // in while fading. Both are over after 1.003 seconds, before step 2 removes the coin at 1.08.
    in.delay = 0.333;
    Tween::to(coin.get(), 0.67, in);
    WeakRef<CoinMonkeyAct> self(this);
    auto step = [self](int n) {
        return BoundMethod::fromFunction([self, n] {
            if (CoinMonkeyAct* a = self.get()) a->depositStep(n);
        });
    };
    Tween::delayedCall(0.417, step(0));
    Tween::delayedCall(1, step(1));
    Tween::delayedCall(1.08, step(2));
}

void CoinMonkeyAct::depositStep(int step) {
    // Skips a step whose coin is gone: depositing_ is -1 after a finished deposit, and startStage
    // empties the tray.
    if (depositing_ < 0 || depositing_ >= static_cast<int>(tray_.size())) return;
    if (step == 0) return playSound("swish");
    if (step == 1) {
        playSound("ding");
        const std::string coin = tray_[static_cast<std::size_t>(depositing_)]->name();
        const std::string face = trayCoins_[static_cast<std::size_t>(depositing_)];
        // The last letter is the face and is cut off to get the coin's name, so PennyH is looked
        // up as Penny.
        total_ += CoinPlan::coinValue(face.substr(0, face.size() - 1));
        (void)coin;
        // Frame 1 shows a total of 0, so the frame is one more than the total: 6 is on frame 7.
        if (MovieClip* num = stageChild("changeNum")) num->gotoAndStop(total_ + 1);
        return;
    }
    // Both lists lose their last entry together, as the next deposit reads them with the same
    // index.
    Ref<MovieClip> done = tray_.back();
    if (done->parent()) done->parent()->removeChild(done.get());
    tray_.pop_back();
    trayCoins_.pop_back();
    depositing_ = -1;
    if (!tray_.empty()) {
        // A running total uses the count sounds; the last coin gets the cents sound and, after
        // 0.76 seconds, sends the timeline on.
        playSound("count" + std::to_string(total_));
        depositNext();
        return;
    }
    playSound("cents" + std::to_string(total_));
    WeakRef<CoinMonkeyAct> self(this);
    Tween::delayedCall(0.76, BoundMethod::fromFunction([self] {
                           CoinMonkeyAct* a = self.get();
                           if (MovieClip* s = a ? a->stage() : nullptr) s->gotoAndPlay("coinOutSlot");
                       }));
}

void CoinMonkeyAct::replayHandler(Event&) {
    clearHint();
    // The button is closed for 3 seconds, so repeated presses cannot start the sound over itself.
    if (MovieClip* replay = stageChild("replay_btn")) replay->setMouseEnabled(false);
    playSound("worth" + std::to_string(total_));
    WeakRef<CoinMonkeyAct> self(this);
    Tween::delayedCall(3, BoundMethod::fromFunction([self] {
                           CoinMonkeyAct* a = self.get();
                           if (MovieClip* r = a ? a->stageChild("replay_btn") : nullptr) r->setMouseEnabled(true);
                       }));
}

// A wrong choice shrinks away and the others stay open for another try. The right one closes every
// item and starts the count directly, without going through nextScene.
void CoinMonkeyAct::endStageTap(Item& item) {
    const int price = CoinPlan::price(sequence_.back());
    const bool right = CoinPlan::coinValue(item.name) == price;
    MovieClip* c = item.clip.get();
    if (!right) {
        item.done = true;
        playSound("swish");
        if (c) {
            c->setMouseEnabled(false);
            TweenVars v;
            v.scale = 0;
            Tween::to(c, 0.65, v);
        }
        return;
    }
    playSound("ding");
    // The paying coin is counted like a tapped one.
    waiting_.push_back(c ? lastDigit(c->name()) : -1);
    trayCoins_.push_back(item.name + "H");
    item.heads = true;
    for (auto& other : items_) {
        other.done = true;
        MovieClip* o = other.clip.get();
        if (!o) continue;
        o->setMouseEnabled(false);
        // The paying coin keeps its alpha, because flyToTray still has to send it to the tray.
        if (&other == &item) continue;
        TweenVars v;
        v.alpha = 0;
        Tween::to(o, 0.65, v);
    }
    if (MovieClip* c0 = stageChild("c0")) {
        TweenVars v;
        v.x = c0->x() - 200;
        v.alpha = 0;
        Tween::to(c0, 0.65, v);
    }
    if (MovieClip* s = stage()) s->gotoAndPlay("CountStart");
}

void CoinMonkeyAct::bgIn() {
    MovieClip* bg = stageChild("bg");
    if (!bg) return;
    bg->gotoAndPlay(CoinPlan::seasonLabel(season_));
    WeakRef<MovieClip> weak(bg);
    // Lets the season's animation run for nine frames from its label, then holds it there.
    Tween::delayedCallFrames(9, BoundMethod::fromFunction([weak] {
                                 if (MovieClip* b = weak.get()) b->stop();
                             }));
}

void CoinMonkeyAct::rewardText() {
    MovieClip* reward = stageChild("reward_mc");
    if (!reward) return;
    if (season_ == "valentine") {
        reward->gotoAndPlay("HappyValentinesDay");
        return;
    }
    static const char* WORDS[] = {"Fantastic", "YouDidIt", "SuperCool", "Awesome"};
    reward->gotoAndPlay(WORDS[Random::below(4)]);
    WeakRef<MovieClip> weak(reward);
    Tween::delayedCallFrames(20, BoundMethod::fromFunction([weak] {
                                 if (MovieClip* r = weak.get()) r->stop();
                             }));
}

void CoinMonkeyAct::showNext() {
    if (!next_) return;
    next_->setVisible(true);
    next_->setMouseEnabled(true);
    startHintTimer(HINT_WAIT);
}

void CoinMonkeyAct::nextHandler(Event&) {
    // The button is hidden on the first press, so a second one stops here and cannot skip a stage.
    if (!next_ || !next_->visible()) return;
    clearHint();
    next_->setVisible(false);
    SoundMixer::stopAll();
    LibrarySound::play("switchToggle");
    if (stageNo_ < 4) {
        startStage(stageNo_ + 1);
        return;
    }
    // Closing may release the last reference to this object; the local one keeps it alive until
    // the call returns.
    Ref<CoinMonkeyAct> keep(this);
    if (host_) host_->closeBtnHandler();
}

// Started calls are not cancelled. Each keeps the serial it began with and does nothing if the
// counter has moved on, so calling this again replaces both timers.
void CoinMonkeyAct::startHintTimer(double seconds) {
    const unsigned serial = ++hintSerial_;
    const unsigned idle = ++idleSerial_;
    WeakRef<CoinMonkeyAct> self(this);
    Tween::delayedCall(seconds, BoundMethod::fromFunction([self, serial] {
                           if (CoinMonkeyAct* a = self.get(); a && a->hintSerial_ == serial) a->showHint();
                       }));
    Tween::delayedCall(IDLE_WAIT, BoundMethod::fromFunction([self, idle] {
                           if (CoinMonkeyAct* a = self.get(); a && a->idleSerial_ == idle) a->idleTimeout();
                       }));
}

void CoinMonkeyAct::showHint() {
    DisplayObject* target = nullptr;
    // A visible next button comes first. Otherwise the last stage points at an unused coin worth
    // the price, and the other stages at the first untapped coin.
    if (next_ && next_->visible()) {
        target = next_.get();
    } else if (stageNo_ == 4) {
        const int price = CoinPlan::price(sequence_.back());
        for (auto& it : items_)
            if (!it.done && CoinPlan::coinValue(it.name) == price) target = it.clip.get();
    } else {
        for (auto& it : items_)
            if (!it.done && it.coin) {
                target = it.clip.get();
                break;
            }
    }
    if (!target || !root_) return;
    clearHint();
    hint_ = make<SparkleGenerator>();
    DisplayObjectContainer* layer = root_->parent() ? root_->parent() : root_.get();
    layer->addChild(hint_);
    hint_->addSparklesOrb(target, 1);
    hint_->handToggle(target, nullptr, "right", 0, 0);
    if (hint_->ht) {
        hint_->ht->setScaleX(1.5);
        hint_->ht->setScaleY(1.5);
    }
}

// Besides removing a hint on screen, this raises the serial, so a hint still waiting for its time
// will not appear.
void CoinMonkeyAct::clearHint() {
    ++hintSerial_;
    if (Ref<SparkleGenerator> h = std::move(hint_)) {
        h->clearSparkles();
        h->clearHandToggle();
        if (h->parent()) h->parent()->removeChild(h.get());
    }
}

// Sets idle_ so that the next item press knows the music has to be started again.
void CoinMonkeyAct::idleTimeout() {
    if (!root_) return;
    idle_ = true;
    MovieClip::stopAll(*root_);
    if (music_) music_->stop();
}

void CoinMonkeyAct::playSound(const std::string& name) { LibrarySound::play(name); }

void CoinMonkeyAct::later(double seconds, void (CoinMonkeyAct::*fn)()) { Tween::delayedCall(seconds, bind(this, fn)); }

}  // namespace app
