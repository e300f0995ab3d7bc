/*
 * Keeps one loading animation at a time and runs clips until an end condition is met. A play call
 * stores the callback in a per-clip record, starts the clip and registers a tick method of one
 * shared watcher for ENTER_FRAME. Each tick tests its condition or exitFlag; when either holds,
 * the listener is removed, the clip stops and the callback runs unless the flag was set. exitFlag
 * is shared by all players, and the tick that ends a player clears it.
 */
#include "app/core/Basic.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "app/core/Conversions.h"
#include "app/core/EventHandler.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/movie/ClassSpace.h"
#include "platform/timeline/MovieClip.h"

namespace app {
using namespace platform;

bool Basic::exitFlag = false;

namespace {
// The slot owns a reference, so the animation stays alive even before a caller has added it to a
// container.
Ref<DisplayObject>& current() {
    static Ref<DisplayObject> c;
    return c;
}

// Position is written every time, falling back to 512, 384; the other fields are touched only when
// given, so the object otherwise keeps its own values.
void applyProps(DisplayObject& o, const LoaderProps& p) {
    o.setX(p.x.value_or(512));
    o.setY(p.y.value_or(384));
    if (p.scaleX) o.setScaleX(*p.scaleX);
    if (p.scaleY) o.setScaleY(*p.scaleY);
    if (p.alpha) o.setAlpha(*p.alpha);
    if (p.rotation) o.setRotation(*p.rotation);
    if (p.visible) o.setVisible(*p.visible);
    if (p.name) o.setName(*p.name);
}

// Returns a clip even when the library lacks the class, so callers need no null test; the tint is
// applied to either kind.
Ref<MovieClip> makeLoader(std::uint32_t colour) {
    Ref<MovieClip> mc = ClassSpace::get().createClip("GlimLoader");
    if (!mc) {
        // Without the common library, a plain ring stands in for the spinning figure.
        trace("GlimLoader: library class not found");
        mc = make<MovieClip>();
        mc->graphics().lineStyle(6, 0xFFFFFF);
        mc->graphics().drawCircle(0, 0, 24);
    }
    Conversions::setRGB(*mc, colour);
    return mc;
}

// What each player keeps per clip, as the clip's own fields would be.
struct PlayState {
    WeakRef<MovieClip> clip;
    BoundMethod sndFunc;
    int fm = 1;
    int cnt = 0, dur = 0;
    // Shared by playMCDur and playMC, while playSndMC uses sndFunc; starting either of the first
    // two replaces the callback stored here.
    BoundMethod func;
};

std::map<const MovieClip*, PlayState>& states() {
    static std::map<const MovieClip*, PlayState> s;
    return s;
}

// Finds or creates the clip's record, first dropping the records of clips that no longer exist.
// The map key is a bare address, which a new clip may reuse, so the weak reference is compared as
// well and a mismatch starts a blank record.
PlayState& stateOf(MovieClip* mc) {
    auto& s = states();
    for (auto it = s.begin(); it != s.end();) it = it->second.clip.expired() ? s.erase(it) : std::next(it);
    PlayState& st = s[mc];
    if (st.clip.get() != mc) {
        st = PlayState{};
        st.clip = WeakRef<MovieClip>(mc);
    }
    return st;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The ledger needs listeners with identity: one watcher object with a method per player.
class PlayerWatch : public Object {
public:
    // Listeners are matched by object and method, so adding and removing must both go through this
    // single instance.
    static PlayerWatch& get() {
        static Ref<PlayerWatch> w = make<PlayerWatch>();
        return *w;
    }

    void frameTick(Event& e) {
        auto* mc = dynamic_cast<MovieClip*>(e.currentTarget());
        if (!mc) return;
        PlayState& st = stateOf(mc);
        if (mc->currentFrame() != st.fm && !Basic::exitFlag) return;
        traceAll(mc->name(), ": ", mc->currentFrame(), " ", st.sndFunc ? "function" : "null", " ",
                 Basic::exitFlag ? "true" : "false");
        Ref<MovieClip> hold(mc);
        EventHandler::removeEvent(mc, Event::ENTER_FRAME, bind(this, &PlayerWatch::frameTick));
        mc->gotoAndStop(st.fm);
        // The stored callback is emptied before it is called, so a callback that starts playSndMC
        // on the same clip does not have its new callback wiped.
        BoundMethod cb = std::exchange(stateOf(mc).sndFunc, BoundMethod{});
        if (cb && !Basic::exitFlag) cb(&e);
        Basic::exitFlag = false;
    }

    void countTick(Event& e) {
        auto* mc = dynamic_cast<MovieClip*>(e.currentTarget());
        if (!mc) return;
        PlayState& st = stateOf(mc);
        ++st.cnt;
        // With dur 3, ticks one and two return here and the third ends the run; a dur of 0 or less
        // ends on the first tick.
        if (st.cnt < st.dur && !Basic::exitFlag) return;
        // The callback may drop the last other reference to the clip, and stateOf is still called
        // with it afterwards.
        Ref<MovieClip> hold(mc);
        EventHandler::removeEvent(mc, Event::ENTER_FRAME, bind(this, &PlayerWatch::countTick));
        mc->stop();
        BoundMethod cb = std::exchange(stateOf(mc).func, BoundMethod{});
        if (cb && !Basic::exitFlag) cb(&e);
        Basic::exitFlag = false;
        PlayState& after = stateOf(mc);
        after.cnt = 0;
        after.dur = 0;
    }

    void labelTick(Event& e) {
        auto* mc = dynamic_cast<MovieClip*>(e.currentTarget());
        if (!mc) return;
        // Label text is lowered first, so "EndStop" matches as well as "stop".
        if (lower(mc->currentLabel()).find("stop") == std::string::npos && !Basic::exitFlag) return;
        Ref<MovieClip> hold(mc);
        EventHandler::removeEvent(mc, Event::ENTER_FRAME, bind(this, &PlayerWatch::labelTick));
        mc->stop();
        BoundMethod cb = std::exchange(stateOf(mc).func, BoundMethod{});
        if (cb && !Basic::exitFlag) cb(&e);
        Basic::exitFlag = false;
    }
};

// An empty label means play on from the current frame.
void playFrom(MovieClip& mc, const std::string& label) {
    if (label.empty())
        mc.play();
    else
        mc.gotoAndPlay(label);
}
}  // namespace

Ref<MovieClip> Basic::addGlimLoader(std::uint32_t colour, const LoaderProps& props) {
    rmvGlimLoader();
    Ref<MovieClip> mc = makeLoader(colour);
    applyProps(*mc, props);
    current() = mc;
    return mc;
}

Ref<Sprite> Basic::addUIGlimLoader(std::uint32_t colour, double padding, const LoaderProps& props) {
    rmvGlimLoader();
    auto plate = make<Sprite>();
    Ref<MovieClip> mc = makeLoader(colour);
    // With padding 30, a clip 50 wide and 50 high gets a plate of 95 x 80. The plate is drawn
    // around its own origin, where the clip is added.
    double w = mc->width() + 1.5 * padding, h = mc->height() + padding;
    plate->graphics().beginFill(0x000000, 0.7);
    plate->graphics().drawRoundRect(-w / 2, -h / 2, w, h, 2 * padding, 2 * padding);
    plate->graphics().endFill();
    plate->addChild(mc);
    applyProps(*plate, props);
    current() = plate;
    return plate;
}

void Basic::rmvGlimLoader() {
    // The slot is cleared first, while the local reference keeps the object alive through removal.
    // An animation never added to a container has no parent and is just released.
    Ref<DisplayObject> c = std::exchange(current(), nullptr);
    if (c && c->parent()) c->parent()->removeChild(c.get());
}

DisplayObject* Basic::currentLoader() { return current().get(); }

void Basic::playSndMC(MovieClip* clip, const BoundMethod& callback, int frame) {
    if (!clip) {
        trace("playSndMC: no clip");
        return;
    }
    PlayState& st = stateOf(clip);
    st.sndFunc = callback;
    st.fm = frame;
    // Starting past frame 1 keeps the default end frame 1 from matching before the clip has played
    // through.
    clip->gotoAndPlay(2);
    EventHandler::addEvent(clip, Event::ENTER_FRAME, bind(&PlayerWatch::get(), &PlayerWatch::frameTick));
}

void Basic::playMCDur(MovieClip* clip, int frames, const std::string& label, const BoundMethod& callback) {
    if (!clip) {
        trace("playMCDur: no clip");
        return;
    }
    PlayState& st = stateOf(clip);
    st.cnt = 0;
    st.dur = frames;
    st.func = callback;
    playFrom(*clip, label);
    EventHandler::addEvent(clip, Event::ENTER_FRAME, bind(&PlayerWatch::get(), &PlayerWatch::countTick));
}

void Basic::playMC(MovieClip* clip, const std::string& label, const BoundMethod& callback) {
    if (!clip) {
        trace("playMC: no clip");
        return;
    }
    stateOf(clip).func = callback;
    playFrom(*clip, label);
    EventHandler::addEvent(clip, Event::ENTER_FRAME, bind(&PlayerWatch::get(), &PlayerWatch::labelTick));
}

Ref<Sprite> Basic::drawDisableArea() {
    auto s = make<Sprite>();
    // Alpha 0 keeps the area unseen while still giving the sprite a shape. It spans -300 to 1300
    // across and -200 to 800 down.
    s->graphics().beginFill(0xFF0000, 0);
    s->graphics().drawRect(-300, -200, 1600, 1000);
    s->graphics().endFill();
    s->setVisible(false);
    return s;
}

// Clears the flag rather than raising it, so players still running keep their listeners and
// callbacks.
void Basic::killAll() {
    exitFlag = false;
    rmvGlimLoader();
}

void Basic::killSnd() { exitFlag = false; }

}  // namespace app
