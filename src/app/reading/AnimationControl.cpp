/*
 * Turns the parameter text in a button's name into a press-driven animation of the clip beside it.
 * The constructor finds the clip, parses the text and lists the controller; press() starts the
 * clip and blinds the listed buttons, onTick() follows the playhead, and reachStop() halts it and
 * gives the buttons back. Controllers affect each other through the shared animControls list,
 * newParam and the hooks, so loops that press or blind others walk a copy of the list. The tick
 * listener is needed only while watching_ or rangeWatching_ is set, and updateTick() adds or
 * removes it to match.
 */
#include "app/reading/AnimationControl.h"

#include <algorithm>
#include <cctype>

#include "app/core/EventHandler.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/timeline/MovieClip.h"

namespace app {
using namespace platform;

std::vector<Ref<AnimationControl>> AnimationControl::animControls;
std::function<void(bool)> AnimationControl::onAnimation;
std::function<void(AnimationControl*)> AnimationControl::onStartAnimation;
std::function<void(AnimationControl*)> AnimationControl::onEndAnimation;
std::string AnimationControl::newParam;
bool AnimationControl::disabled = false;

namespace {
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The digits starting at `pos` (may be none); `pos` moves past them.
std::string digitsAt(const std::string& s, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < s.size() && isDigit(s[pos])) ++pos;
    return s.substr(start, pos - start);
}

// -1 stands for no usable number: no digits, or more than nine, which could make std::stoi throw.
int toInt(const std::string& digits) {
    if (digits.empty() || digits.size() > 9) return -1;
    return std::stoi(digits);
}

void collect(DisplayObjectContainer& c, bool deep, std::vector<DisplayObject*>& out) {
    for (const auto& child : c.children()) {
        if (child->name().starts_with(AnimationControl::PREFIX)) out.push_back(child.get());
        if (deep)
            if (auto* inner = child->asContainer()) collect(*inner, deep, out);
    }
}
}  // namespace

AnimationControl::AnimationControl(DisplayObject* btn) : btn_(btn) {
    // Making any controller lifts the shared press block, even if this one ends up without a clip.
    disabled = false;
    if (!btn) return;
    const std::string& name = btn->name();
    // N runs from the "_" after "animate_btn" to the next "_"; a name without a second "_"
    // gives N = the rest and no parameters.
    std::size_t u1 = name.find('_', 11);
    std::string params;
    if (u1 != std::string::npos) {
        std::size_t u2 = name.find('_', u1 + 1);
        if (u2 == std::string::npos) {
            number_ = name.substr(u1 + 1);
        } else {
            // "animate_btn_3_s10t5" has its separators at 11 and 13, so the number is "3" and the
            // parameters are "s10t5".
            number_ = name.substr(u1 + 1, u2 - u1 - 1);
            params = name.substr(u2 + 1);
        }
    }
    DisplayObjectContainer* parent = btn->parent();
    if (!parent) {
        trace("ERROR: [AnimationControl]");
        trace("discription: Animation button '" + name + "' has not parent!");
        return;
    }
    auto* target = parent->getChild<MovieClip>(TARGET_PREFIX + number_);
    if (!target) {
        trace("ERROR: [AnimationControl]");
        trace("discription: Animation button '" + name + "' has no clip '" + TARGET_PREFIX + number_ + "' beside it!");
        return;
    }
    target_ = Ref<MovieClip>(target);
    armPress();
    parse(params);
    listed_ = true;
    // initPageBtns() drops the Ref it gets from make, so this entry is what holds the controller
    // until kill() erases it.
    animControls.push_back(Ref<AnimationControl>(this));
}

AnimationControl::~AnimationControl() = default;

// Takes the parts out in a fixed order, each cut from p once read, so that letters in handed text
// or frame links are not taken for settings. What is left is a play-range or a run of
// single-letter settings.
void AnimationControl::parse(std::string p) {
    // A running animation may have handed parameters to this number.
    if (!newParam.empty()) {
        // Only the first "a" followed by a digit counts. "a3s20" gives number 3 the text "s20" in
        // place of its own parameters and is then used up; for another number it stays in
        // newParam.
        for (std::size_t i = 0; i < newParam.size(); ++i) {
            if (newParam[i] != 'a' || i + 1 >= newParam.size() || !isDigit(newParam[i + 1])) continue;
            std::size_t pos = i + 1;
            std::string n = digitsAt(newParam, pos);
            if (n == number_) {
                p = newParam.substr(0, i) + newParam.substr(pos);
                newParam.clear();
            }
            break;
        }
    }
    if (std::size_t up = p.find("up"); up != std::string::npos) {
        lift();
        p.erase(up, 2);
    }
    // Cut before m and f are looked for, as the tail is meant for another controller: "n15a3m"
    // hands over "a3m" at frame 15 and leaves this one silent.
    if (std::size_t n = p.find('n'); n != std::string::npos) {
        std::string tail = p.substr(n + 1);
        p.erase(n);
        std::size_t pos = 0;
        nextParamFrame_ = toInt(digitsAt(tail, pos));
        nextParamText_ = tail.substr(pos);
    }
    if (std::size_t m = p.find('m'); m != std::string::npos) {
        p.erase(m, 1);
        sound_ = true;
    }
    // Frame links stand last: f<F> then a<n> names up to the next f<F>.
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i] != 'f' || !isDigit(p[i + 1])) continue;
        // "f12a3a4f20a5" gives frame 12 the clips animation_3 and animation_4, and frame 20 the
        // clip animation_5.
        std::string linkText = p.substr(i);
        p.erase(i);
        std::size_t pos = 0;
        while (pos < linkText.size()) {
            ++pos;  // the "f"
            std::string frame = digitsAt(linkText, pos);
            std::size_t end = pos;
            while (end < linkText.size() &&
                   !(linkText[end] == 'f' && end + 1 < linkText.size() && isDigit(linkText[end + 1])))
                ++end;
            std::string names = linkText.substr(pos, end - pos);
            auto& list = links_[frame];
            std::size_t a = 0;
            while ((a = names.find('a', a)) != std::string::npos) {
                std::size_t next = names.find('a', a + 1);
                std::string id = names.substr(a + 1, next == std::string::npos ? std::string::npos : next - a - 1);
                if (!id.empty()) list.push_back(TARGET_PREFIX + id);
                a = next;
            }
            pos = end;
        }
        break;
    }
    if (!p.empty() && p[0] == 'g') {
        // A play-range stands alone: "g<A>_<B>" or "g<B>".
        std::string range = p.substr(1);
        std::size_t u = range.find('_');
        if (u == std::string::npos) {
            rangeA_ = 1;
            rangeB_ = toInt(range);
        } else {
            rangeA_ = toInt(range.substr(0, u));
            rangeB_ = toInt(range.substr(u + 1));
        }
        if (rangeA_ < 1 || rangeB_ < 1) {
            rangeA_ = rangeB_ = -1;
        } else {
            target_->gotoAndPlay(rangeA_);
            rangeWatching_ = true;
            updateTick();
        }
    } else {
        // "s10s25t5" gives stops 10 and 25 and restart 5. An unknown character is skipped alone; a
        // setting without a usable number is skipped too, save "o" and "l", which need none.
        for (std::size_t i = 0; i < p.size();) {
            char c = p[i];
            if (std::string_view("stobl").find(c) == std::string_view::npos) {
                ++i;
                continue;
            }
            std::size_t pos = i + 1;
            std::string digits = digitsAt(p, pos);
            i = pos;
            int value = toInt(digits);
            if (c == 's' && value >= 1) {
                stops_.push_back(value);
            } else if (c == 't' && value >= 1) {
                restart_ = value;
            } else if (c == 'b' && value >= 0) {
                // clicks_ starts at -1 and is raised before the comparison, so presses count from
                // 0: b3 stores 2 and flips on the third press, b0 stores -1 and never matches.
                toggle_ = value - 1;
                if (value >= 1) btn_->setVisible(false);
            } else if (c == 'o') {
                onePlay_ = true;
                if (!digits.empty()) chained_ = TARGET_PREFIX + digits;
            } else if (c == 'l') {
                loop_ = true;
                target_->play();
                break;
            }
        }
    }
    params_ = p;
    // A press runs out by itself only at a stop frame, so a button without one takes no mouse
    // presses; frame links and chains can still start it.
    if (stops_.empty()) btn_->setMouseEnabled(false);
}

void AnimationControl::lift() {
    DisplayObjectContainer* holder = target_->parent();
    DisplayObjectContainer* btnHolder = btn_->parent();
    if (!holder || !btnHolder) return;
    if (holder->name() == "book" && holder->parent()) {
        DisplayObjectContainer* root = holder->parent();
        // Both positions are taken in global space before the moves, since afterwards the old
        // parents no longer apply.
        Point targetAt = holder->localToGlobal({target_->x(), target_->y()});
        Point btnAt = btnHolder->localToGlobal({btn_->x(), btn_->y()});
        root->addChild(target_);
        root->addChild(btn_);
        Point t = root->globalToLocal(targetAt);
        Point b = root->globalToLocal(btnAt);
        target_->setX(t.x);
        target_->setY(t.y);
        btn_->setX(b.x);
        btn_->setY(b.y);
        target_->setScaleX(holder->scaleX());
        target_->setScaleY(holder->scaleY());
        btn_->setScaleX(btn_->scaleX() * holder->scaleX());
        btn_->setScaleY(btn_->scaleY() * holder->scaleY());
        target_->setMouseEnabled(false);
        target_->setMouseChildren(false);
        lifted_ = true;
    } else {
        holder->addChild(target_);
        btnHolder->addChild(btn_);
    }
}

void AnimationControl::initPageBtns(DisplayObjectContainer* container, bool deep) {
    if (!container) return;
    // Collect first, then build: a controller may lift its button and clip to another parent,
    // which would change the child lists during the walk.
    std::vector<DisplayObject*> found;
    collect(*container, deep, found);
    std::vector<Ref<DisplayObject>> hold(found.begin(), found.end());
    for (auto& b : hold) make<AnimationControl>(b.get());
}

void AnimationControl::sostLoopAnime(bool on) {
    auto list = animControls;
    for (auto& c : list) {
        if (!c->loop_ || !c->target_) continue;
        if (on)
            c->target_->play();
        else
            c->target_->gotoAndStop(1);
    }
}

void AnimationControl::killAll() {
    onAnimation = nullptr;
    while (!animControls.empty()) {
        Ref<AnimationControl> c = animControls.front();
        c->kill();
        if (!animControls.empty() && animControls.front() == c) animControls.erase(animControls.begin());
    }
}

// press() marks only sound-carrying controllers active, so a silent animation that it started is
// not counted here, nor reset by stop().
bool AnimationControl::activeMC() {
    return std::any_of(animControls.begin(), animControls.end(), [](const auto& c) { return c->active_; });
}

void AnimationControl::stop() {
    auto list = animControls;
    for (auto& c : list) {
        if (!c->active_) continue;
        c->target_->gotoAndStop(c->restart_ >= 1 ? c->restart_ : 1);
        c->watching_ = false;
        c->updateTick();
        c->armPress();
        c->btn_->setMouseEnabled(c->pressable());
        c->setActive(false);
    }
}

void AnimationControl::resetAll() {
    killAll();
    onStartAnimation = nullptr;
    onEndAnimation = nullptr;
    newParam.clear();
    disabled = false;
}

void AnimationControl::setActive(bool on) {
    active_ = on;
    if (onAnimation && sound_) onAnimation(on);
}

void AnimationControl::onDown(Event&) { press(); }

void AnimationControl::onEventDownBtn() { press(); }

// Reached by mouse, frame links and chains alike; the last two do not look at the button's mouse
// state, so blinding does not hold them back.
void AnimationControl::press() {
    if (!target_) return;
    Ref<AnimationControl> hold(this);
    // Refused before counting, so a blocked press does not use up one of the K presses of b<K>.
    if (sound_ && disabled) return;
    ++clicks_;
    if (sound_) setActive(true);
    if (clicks_ == toggle_) btn_->setVisible(!btn_->visible());
    // With t5 on a 40-frame clip, a press after a stop at 40 plays from 5; after a stop at 10 it
    // goes on from there.
    if (restart_ >= 1 && !firstStart_ && target_->currentFrame() == target_->totalFrames())
        target_->gotoAndPlay(restart_);
    else
        target_->play();
    for (auto& c : std::vector<Ref<AnimationControl>>(animControls)) c->btn_->setMouseEnabled(false);
    if (sound_ && onAnimation) onAnimation(true);
    disarmPress();
    watching_ = true;
    // No frame has this number, so links on the frame where the press begins can fire at the next
    // tick.
    lastLinkFrame_ = -1;
    updateTick();
    if (onStartAnimation) onStartAnimation(this);
}

void AnimationControl::onTick(Event&) {
    if (!target_) return;
    Ref<AnimationControl> hold(this);
    int f = target_->currentFrame();
    if (nextParamFrame_ >= 1 && f == nextParamFrame_) newParam = nextParamText_;
    if (f != lastLinkFrame_) {
        lastLinkFrame_ = f;
        fireLinks(f);
    }
    // Tested with >= and not ==, in case the playhead is already past the end of the range at this
    // tick.
    if (rangeWatching_ && f >= rangeB_) {
        target_->stop();
        firstStart_ = false;
        rangeWatching_ = false;
    }
    if (watching_ && std::find(stops_.begin(), stops_.end(), f) != stops_.end()) reachStop();
    updateTick();
}

void AnimationControl::fireLinks(int frame) {
    auto it = links_.find(std::to_string(frame));
    if (it == links_.end()) return;
    for (const auto& name : it->second) pressAllNamed(name);
}

void AnimationControl::pressAllNamed(const std::string& targetName) {
    for (auto& c : std::vector<Ref<AnimationControl>>(animControls))
        if (c->target_ && c->target_->name() == targetName) c->onEventDownBtn();
}

void AnimationControl::reachStop() {
    // The hook runs before anything changes: it still sees watching() true and the clip not yet
    // stopped.
    if (onEndAnimation) onEndAnimation(this);
    watching_ = false;
    // Each button goes back to its own armed state: loops, play-ranges and spent one-plays
    // stay blind.
    for (auto& c : std::vector<Ref<AnimationControl>>(animControls))
        if (!c->watching_) c->btn_->setMouseEnabled(c->pressable());
    target_->stop();
    armPress();
    // With "s10s40o2" on a 40-frame clip, the stop at 10 leaves the button usable; the one at 40
    // retires it and presses animation_2.
    if (target_->currentFrame() == target_->totalFrames() && onePlay_) {
        disarmPress();
        finished_ = true;
        btn_->setMouseEnabled(false);
        // Comes after the loop above, because the chained press blinds the buttons again.
        if (!chained_.empty()) pressAllNamed(chained_);
    }
    if (sound_) setActive(false);
    firstStart_ = false;
}

// Halts the clip on its current frame without running onEndAnimation or touching any button's
// mouse state.
void AnimationControl::stopAnime() {
    if (!target_) return;
    watching_ = false;
    updateTick();
    target_->stop();
    armPress();
    if (sound_) setActive(false);
}

void AnimationControl::kill() {
    // Erasing the list entry may drop the last reference while this method still runs.
    Ref<AnimationControl> hold(this);
    // A lifted pair hangs on the movie root beside "book", no longer inside it, so it has to be
    // taken off here.
    if (target_ && lifted_) {
        DisplayObjectContainer* holder = target_->parent();
        if (holder && holder->getChildByName("book")) {
            holder->removeChild(target_.get());
            if (btn_->parent()) btn_->parent()->removeChild(btn_.get());
        }
    }
    disarmPress();
    watching_ = false;
    rangeWatching_ = false;
    updateTick();
    if (target_) target_->gotoAndStop(1);
    auto it = std::find(animControls.begin(), animControls.end(), hold);
    if (it != animControls.end()) animControls.erase(it);
}

void AnimationControl::armPress() {
    // Repeated calls add nothing; a down listener from any source counts as armed.
    if (!btn_ || btn_->hasEventListener(MouseEvent::MOUSE_DOWN)) return;
    EventHandler::addEvent(btn_.get(), MouseEvent::MOUSE_DOWN, bind(this, &AnimationControl::onDown));
}

void AnimationControl::disarmPress() {
    if (btn_) EventHandler::removeEvent(btn_.get(), MouseEvent::MOUSE_DOWN, bind(this, &AnimationControl::onDown));
}

void AnimationControl::updateTick() {
    bool want = watching_ || rangeWatching_;
    bool has = hasEventListener(Event::ENTER_FRAME);
    if (want && !has)
        EventHandler::addEvent(this, Event::ENTER_FRAME, bind(this, &AnimationControl::onTick));
    else if (!want && has)
        EventHandler::removeEvent(this, Event::ENTER_FRAME, bind(this, &AnimationControl::onTick));
}

}  // namespace app
