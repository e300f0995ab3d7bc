/*
 * Moves between a main index, a section index and an activity, and runs the small animations of
 * their buttons. Going down, indexBtnHandler loads a section movie whose init and complete
 * callbacks end in setIndex, and actBtnHandler hides that clip and creates an activity over it;
 * resetMainIndex climbs back one level per call. btnEnable works on the list and clip that
 * isMainIndex_ selects, so the mode has to be right before it is called. Title and anime
 * animations record themselves in shared weak references, which killAll uses to finish whatever it
 * cuts short.
 */
#include "app/shell/ReadingIndex.h"

#include <algorithm>

#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/Common.h"
#include "app/core/DisplayInfo.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/StringUtil.h"
#include "app/core/Txt.h"
#include "app/shell/AppSystem.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Today.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;
using BtnType = IndexRules::BtnType;

std::string ReadingIndex::noticeText =
    "Copyright 2009-CURRENT_YEAR Pelloway Learning. All rights reserved.\n"
    "The stories, pictures and sounds of this app belong to their makers.\n"
    "Made for young readers and the grown-ups who read with them.";

namespace {
MovieClip* clipOf(Event& e) { return dynamic_cast<MovieClip*>(e.currentTarget()); }

// Matches on lower-cased copies but erases from the original, so the rest keeps its case:
// "btnAnimeBoy" without "btnanime" gives "Boy". The search resumes at the place of the cut. The
// part must not be empty, since an empty match would never move on.
std::string withoutNoCase(const std::string& text, const std::string& part) {
    std::string out = text;
    const std::string l = StringUtil::lower(part);
    for (std::size_t p = StringUtil::lower(out).find(l); p != std::string::npos; p = StringUtil::lower(out).find(l, p))
        out.erase(p, l.size());
    return out;
}

// Goes on searching behind the inserted text, so a replacement that itself contains the searched
// word is not replaced again. The searched word must not be empty.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}
}  // namespace

// Only stores the two pointers. No button works until setMainIndex or loadIndex has run, and the
// main clip is held weakly, so its owner has to keep it alive.
ReadingIndex::ReadingIndex(Object* host, MovieClip* mainClip) : parent_obj_(host), main_mc_(mainClip) {}

ReadingIndex::~ReadingIndex() = default;

// Looked up afresh on every call, and null when nothing is registered, which is why the callers
// here test the result before use.
AppSystem* ReadingIndex::appSystem() { return GlobalVars::obj[RegKey::app_system].objectAs<AppSystem>().get(); }

MovieClip* ReadingIndex::main_bg() const {
    AppSystem* as = appSystem();
    return as ? as->main_bg.get() : nullptr;
}

MovieClip* ReadingIndex::shownClip() const { return isMainIndex_ ? main_mc_.get() : index_mc_.get(); }

std::vector<WeakRef<Sprite>>& ReadingIndex::list() { return isMainIndex_ ? mainList_ : sectionList_; }

const std::vector<WeakRef<Sprite>>& ReadingIndex::btn_arr() const { return isMainIndex_ ? mainList_ : sectionList_; }

// The answer changes with content_mc_, so a caller that wants the activity's colour must ask
// before setIndex lets the activity go.
std::uint32_t ReadingIndex::bgColor() const {
    return IndexRules::bgColor(indexName_, content_mc_ != nullptr, section_, actName_);
}

// ---- buttons ----

void ReadingIndex::btnEnable(bool on) {
    auto& l = list();
    MovieClip* shown = shownClip();
    // The clip is scanned only while the list is empty; later calls reuse the same buttons.
    // Clearing the list is therefore the way to force a new scan, and anime_arr_ is rebuilt along
    // with it.
    if (l.empty() && shown) {
        anime_arr_.clear();
        AppSystem* as = appSystem();
        for (const Ref<DisplayObject>& child : shown->children()) {
            auto* s = dynamic_cast<Sprite*>(child.get());
            if (!s || !IndexRules::isButtonName(s->name())) continue;
            // infoBtnHandler puts the home button inside the section clip, where a scan could meet
            // it. It has its own handlers, so it must not be wired as an index button.
            if (as && s == as->main_btn.get()) continue;
            BtnType t = IndexRules::typeOf(s->name());
            if (t == BtnType::None) continue;
            l.emplace_back(s);
            if (t == BtnType::Anime)
                if (auto* mc = dynamic_cast<MovieClip*>(s)) anime_arr_.emplace_back(mc);
        }
    }
    for (auto& w : l) {
        Sprite* b = w.get();
        // The list holds weak references, so a button that has died since the scan is passed over.
        if (!b) continue;
        b->setMouseChildren(false);
        b->setMouseEnabled(on);
        b->setButtonMode(on);
        BoundMethod h;
        switch (IndexRules::typeOf(b->name())) {
            case BtnType::Title:
                h = bind(this, &ReadingIndex::titleBtnHandler);
                break;
            case BtnType::Info:
                h = bind(this, &ReadingIndex::infoBtnHandler);
                break;
            case BtnType::Bubble:
                h = bind(this, &ReadingIndex::bubbleBtnHandler);
                break;
            case BtnType::Anime:
                h = bind(this, &ReadingIndex::animeBtnHandler);
                break;
            case BtnType::Index:
                h = bind(this, &ReadingIndex::indexBtnHandler);
                break;
            case BtnType::Activity:
                h = bind(this, &ReadingIndex::actBtnHandler);
                break;
            case BtnType::None:
                // This continues the loop over the buttons, so neither an add nor a remove runs
                // with an empty handler.
                continue;
        }
        if (on)
            EventHandler::addEvent(b, MouseEvent::MOUSE_DOWN, h);
        else
            EventHandler::removeEvent(b, MouseEvent::MOUSE_DOWN, h);
    }
}

// The mode is set first because btnEnable picks its list and clip by it. mainList_ is kept between
// visits, so a filled list is wired again without a new scan.
void ReadingIndex::setMainIndex() {
    isMainIndex_ = true;
    indexName_ = "zabrel-index";
    if (MovieClip* m = main_mc_.get()) m->setVisible(true);
    btnEnable(true);
}

// ---- section indexes ----

void ReadingIndex::indexBtnHandler(Event& e) {
    auto* btn = dynamic_cast<DisplayObject*>(e.currentTarget());
    if (!btn) return;
    const std::string name = IndexRules::getActName(btn->name());
    // Checked before anything is changed, so after a refusal the shown index keeps its buttons and
    // its pending kill.
    if (!IndexRules::safeName(name)) {
        trace(std::string(logName()) + ": refused the index name \"" + name + "\"");
        return;
    }
    LibrarySound::play("Beep");
    if (MovieClip* shown = shownClip()) {
        // The shown clip itself, not the clips inside it: a bubble or title stays as it stands.
        shown->gotoAndStop(1);
        shown->setVisible(false);
    }
    // Must come before loadIndex, which switches to section mode: after that, list() would no
    // longer return the buttons being left.
    btnEnable(false);
    cancelKill();
    loadIndex(name);
}

// Switches to section mode at once, before the movie is there. The section list is emptied so that
// setIndex scans the new clip instead of reusing buttons of the last one.
void ReadingIndex::loadIndex(const std::string& name) {
    isMainIndex_ = false;
    indexName_ = name;
    sectionList_.clear();
    indexLoadStarted();
    if (AppSystem* as = appSystem()) as->initIndex(this, bgColor(), LOADER_COLOUR);
    LoadRequest req;
    req.writeFile = true;
    // The load can outlive this controller, so the callbacks hold it weakly and do nothing once it
    // is gone.
    WeakRef<ReadingIndex> self(this);
    req.onInit = [self](LoadEvent& ev) {
        if (auto* s = self.get()) s->onIndexInit(ev);
    };
    req.onComplete = [self](LoadEvent*, const LoadRequest::Bytes&, const std::string&) {
        if (auto* s = self.get()) s->onIndexComplete();
    };
    req.onError = [self](const IOErrorEvent& ev) {
        if (auto* s = self.get()) s->onIndexError(ev.text());
    };
    LoadFile::load(requestPath(name), req);
}

void ReadingIndex::onIndexInit(LoadEvent& e) {
    MovieClip* root = e.content();
    if (!root) return;
    index_mc_ = Ref<MovieClip>(root);
    // Everything in the movie is halted on arrival; setIndex later starts only the clips whose
    // names contain "_ani".
    DisplayInfo::stopAll(*root);
    addChildAt(Ref<DisplayObject>(root), 0);
}

void ReadingIndex::onIndexComplete() {
    Ref<ReadingIndex> keep(this);
    MovieClip* sec = index_mc_.get();
    // The init callback must have stored the clip and put it in this container. If it did not, or
    // the clip has been taken out since, the load counts as failed.
    if (!sec || sec->parent() != this) {
        onIndexError("the section index movie " + indexName_ + " gave no clip");
        return;
    }
    if (AppSystem* as = appSystem()) as->updateIndex(sec);
    indexLoaded();
}

void ReadingIndex::indexLoaded() { setIndex(); }

// Goes back by sending the home button a mouse press, so a failed load takes the same road as a
// reader who presses that button. The button is held in a Ref, as its own handlers may drop it
// during the dispatch.
void ReadingIndex::onIndexError(const std::string& text) {
    Ref<ReadingIndex> keep(this);  // the way back removes this controller
    trace("ioErrorHandler: " + text);
    AppSystem* as = appSystem();
    if (!as || !as->main_btn) {
        // A hosted sub-index has no home button of its own: at least stop the loading animation.
        Basic::rmvGlimLoader();
        return;
    }
    MouseEvent press(MouseEvent::MOUSE_DOWN);
    Ref<MovieClip> btn = as->main_btn;
    btn->dispatchEvent(press);
}

// Serves both the first showing of a loaded section and the return from an activity. In the second
// case the list is still filled, so btnEnable wires the known buttons again.
void ReadingIndex::setIndex() {
    if (content_mc_) {
        // Emptied before the activity is removed, so code that runs during the removal,
        // afterActivityRemoved included, already sees no activity.
        Ref<DisplayObject> act = std::exchange(content_mc_, nullptr);
        if (auto* mc = dynamic_cast<MovieClip*>(act.get())) mc->gotoAndStop(1);
        if (act->parent()) act->parent()->removeChild(act.get());
        afterActivityRemoved();
    }
    MovieClip* sec = index_mc_.get();
    if (!sec) {
        trace(std::string(logName()) + ": no section index to show");
        return;
    }
    if (sec->parent() != this) addChildAt(index_mc_, 0);
    // The frame is chosen before the children are walked, because a frame change can replace the
    // clips that stand on the timeline.
    if (GlobalVars::obj[RegKey::smallScreen].truthy() && indexName_ == "fnf-index") sec->gotoAndStop(2);
    for (const Ref<DisplayObject>& child : sec->children())
        if (child->name().find("_ani") != std::string::npos)
            if (auto* mc = dynamic_cast<MovieClip*>(child.get())) mc->play();
    // The 30 seconds start again whenever the section comes into view.
    killAnimations();
    btnEnable(true);
    if (sectionList_.empty()) trace(std::string(logName()) + ": the section index " + indexName_ + " holds no buttons");
    sec->setVisible(true);
    AppFuncs::keepAppAwake(false);
}

// ---- activities ----

void ReadingIndex::actBtnHandler(Event& e) {
    auto* btn = dynamic_cast<DisplayObject*>(e.currentTarget());
    MovieClip* sec = index_mc_.get();
    if (!btn || !sec) return;
    // Turned off first so that a second press cannot open another activity. Each way out below
    // that opens nothing has to turn them on again.
    btnEnable(false);
    const std::string formed = IndexRules::getActName(btn->name());
    section_ = IndexRules::sectionOf(formed);
    actName_ = IndexRules::activityName(formed, section_);
    const std::string cls = IndexRules::activityClass(section_, actName_);
    if (cls.empty() || !IndexRules::safeName(actName_)) {
        trace(std::string(logName()) + ": \"" + formed + "\" names no section; nothing opens");
        btnEnable(true);
        return;
    }
    // Asked before the section is hidden and its animations are killed, so an unknown class costs
    // no more than a press.
    if (!ClassRegistry::instance().has(cls)) {
        trace(std::string(logName()) + ": no activity class " + cls + "; nothing opens");
        btnEnable(true);
        return;
    }
    sec->setVisible(false);
    // Also cancels the pending 30-second kill, which would otherwise fire later and stop the new
    // activity.
    killAll();
    // The cast picks the ContentHost base out of this class's several bases, so the activity is
    // handed a pointer of exactly that type.
    Ref<DisplayObject> act = refCast<DisplayObject>(
        ClassRegistry::instance().create(cls, {static_cast<ContentHost*>(this), section_, actName_}));
    if (!act) {
        trace(std::string(logName()) + ": the activity " + cls + " could not be made; nothing opens");
        // The section is already hidden and stopped here, so setIndex is used to show it, start
        // its clips and wire its buttons again.
        setIndex();
        return;
    }
    LibrarySound::play("Beep");
    content_mc_ = act;
    addChild(act);
    if (AppSystem* as = appSystem()) as->hideCommon();
    if (GlobalVars::obj[RegKey::auto_read].truthy()) AppFuncs::keepAppAwake(true);
}

void ReadingIndex::resetMainIndex() {
    // Steps back one level: with an activity open it returns to the section index, otherwise it
    // drops the section and shows the main index.
    if (content_mc_) {
        const std::uint32_t colour = bgColor();  // still the activity's colour
        if (AppSystem* as = appSystem()) as->resetIndex(colour, nullptr, false);
        setIndex();
        return;
    }
    if (MovieClip* sec = index_mc_.get()) {
        // Keeps the clip alive while it is taken off its parent.
        Ref<MovieClip> keep(sec);
        sec->gotoAndStop(1);
        if (sec->parent()) {
            sec->parent()->removeChild(sec);
        } else {
            trace(std::string(logName()) + ": the section index was not on show");
            LoadFile::killAll();
        }
    }
    // Emptied while section mode is left, so the next section starts with a fresh scan.
    sectionList_.clear();
    index_mc_ = nullptr;
    setMainIndex();
    LibrarySound::play("Beep");
}

void ReadingIndex::destroy() {
    if (MovieClip* sec = index_mc_.get()) sec->gotoAndStop(1);
}

// ---- title, bubbles, anime ----

void ReadingIndex::titleBtnHandler(Event& e) {
    MovieClip* clip = clipOf(e);
    if (!clip) return;
    btnEnable(false);
    titleClip_ = WeakRef<MovieClip>(clip);
    clip->gotoAndPlay(2);
    // Counts frames from frame 2 to the last one: a clip of 50 frames gets 48, and 2 + 48 is 50.
    // Very short clips still get one frame, so titleEnd is never scheduled with zero or less.
    const int frames = std::max(1, clip->totalFrames() - 2);
    Tween::delayedCallFrames(frames, bind(this, &ReadingIndex::titleEnd, WeakRef<MovieClip>(clip)));
}

void ReadingIndex::titleEnd(WeakRef<MovieClip> clip) {
    titleClip_ = {};
    if (MovieClip* c = clip.get()) c->gotoAndStop(1);
    // Silences every sound of the app, not just the title's.
    SoundMixer::stopAll();
    btnEnable(true);
}

void ReadingIndex::closeBubbles() {
    // The pending auto-close goes too, so that the timer of an earlier bubble does not cut short
    // one opened later.
    Tween::killDelayedCallsTo(bind(this, &ReadingIndex::bubbleClose, WeakRef<MovieClip>()));
    MovieClip* sec = index_mc_.get();
    if (!sec) return;
    for (const Ref<DisplayObject>& child : sec->children())
        if (child->name().find("Bubble") != std::string::npos)
            if (auto* mc = dynamic_cast<MovieClip*>(child.get())) mc->gotoAndStop(1);
}

void ReadingIndex::bubbleBtnHandler(Event& e) {
    MovieClip* bubble = clipOf(e);
    if (!bubble || !index_mc_.get()) return;
    // Read before closeBubbles sends every bubble to frame 1, after which an open bubble could not
    // be told from a closed one. A bubble on frame 5 gives 5 and only closes; one on frame 1 goes
    // on to play.
    const int was = bubble->currentFrame();
    closeBubbles();
    if (was > 1) return;  // a press on an open bubble only closes it
    const int k = Common::getRnd(14, 1);
    Basic::playMC(bubble, "anim" + std::to_string(k));
    Tween::delayedCall(BUBBLE_CLOSE_S, bind(this, &ReadingIndex::bubbleClose, WeakRef<MovieClip>(bubble)));
}

void ReadingIndex::bubbleClose(WeakRef<MovieClip> bubble) {
    if (MovieClip* b = bubble.get()) b->gotoAndStop(1);
}

// Changes only whether the anime buttons take the mouse. Their listeners stay, so btnEnable is not
// needed between two animations.
void ReadingIndex::animeEnable(bool on) {
    for (auto& w : anime_arr_)
        if (MovieClip* a = w.get()) a->setMouseEnabled(on);
}

// Finds the first sibling whose name contains the key followed by "shad" in any case, so "boy"
// finds "BoyShadow". The key must already be in lower case. Null means the button plays without a
// shadow.
MovieClip* ReadingIndex::shadowOf(const MovieClip& btn, const std::string& key) const {
    DisplayObjectContainer* p = btn.parent();
    if (!p) return nullptr;
    const std::string want = key + "shad";
    for (const Ref<DisplayObject>& child : p->children())
        if (child.get() != &btn && StringUtil::lower(child->name()).find(want) != std::string::npos)
            if (auto* mc = dynamic_cast<MovieClip*>(child.get())) return mc;
    return nullptr;
}

void ReadingIndex::animeBtnHandler(Event& e) {
    MovieClip* btn = clipOf(e);
    if (!btn) return;
    animeEnable(false);
    // The key is what is left of the name, in lower case: "btnAnimeDragon" gives "dragon".
    const std::string key = StringUtil::lower(withoutNoCase(btn->name(), "btnAnime"));
    playAnime(key, *btn);
}

// The key decides how many animations there are to draw from: one for "boy", two for "dragon",
// three for the rest. A draw of 2 plays "fm2" on the button and on its shadow, so the two move
// together. The clips are recorded before the button starts, because animeEnd and killAll reset
// what is recorded.
bool ReadingIndex::playAnime(const std::string& key, MovieClip& btn) {
    const int range = key == "boy" ? 1 : key == "dragon" ? 2 : 3;
    const int k = Common::getRnd(range);
    const std::string label = "fm" + std::to_string(k);
    MovieClip* shadow = shadowOf(btn, key);
    if (shadow) shadow->gotoAndPlay(label);
    animeClip_ = WeakRef<MovieClip>(&btn);
    animeShadow_ = WeakRef<MovieClip>(shadow);
    animeTitle_ = false;
    Basic::playMC(&btn, label, bind(this, &ReadingIndex::animeEnd));
    return true;
}

void ReadingIndex::animeEnd(Event&) {
    if (MovieClip* b = animeClip_.get()) b->gotoAndStop(1);
    if (MovieClip* s = animeShadow_.get()) s->gotoAndStop(1);
    animeClip_ = {};
    animeShadow_ = {};
    animeEnable(true);
    // Restarts the 30 seconds, so they run from the end of the last anime animation.
    killAnimations();
}

void ReadingIndex::titleAnimeEnd(Event&) {
    if (MovieClip* b = animeClip_.get()) b->gotoAndStop(1);
    animeClip_ = {};
    animeTitle_ = false;
    animeEnable(true);
    GlobalVars::obj.set(RegKey::infoBtnPress, true);
}

// ---- info panel ----

void ReadingIndex::infoBtnHandler(Event&) {
    // Works as a toggle on the panel's visibility. The first press comes from an info button of
    // the section; the closing one comes from the home button, which is wired to this same handler
    // while the panel is open.
    MovieClip* sec = index_mc_.get();
    if (!sec) return;
    auto* info = sec->getChild<DisplayObjectContainer>("info_mc");
    if (!info) {
        trace(std::string(logName()) + ": the section index has no info_mc");
        return;
    }
    LibrarySound::play("Beep");
    AppSystem* as = appSystem();
    if (!info->visible()) {
        btnEnable(false);
        // Only after btnEnable(false) has taken the listeners off: the emptied list makes the
        // btnEnable(true) on closing scan the section again.
        list().clear();
        info->setVisible(true);
        if (!notice_) {
            auto* copyright = info->getChild<TextField>("copyright");
            const std::string text = replaceAll(noticeText, "CURRENT_YEAR", std::to_string(Today::now().year));
            TextProps props;
            const TextFormat format = copyright ? copyright->defaultTextFormat() : TextFormat{};
            const double size = format.size.value_or(12);
            // One line more than there are line breaks. Three lines at size 12 give 3 * 15.6 + 10
            // = 56.8 for the height.
            const auto lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
            props.name = "notice_txt";
            props.multiline = true;
            props.autoWidth = true;
            props.height = lines * (size * 1.3) + 10;
            props.x = (copyright ? copyright->x() : 0) + 10;
            props.y = (copyright ? copyright->y() : 0) - 10;
            notice_ = Txt::CreateText(text, format, props);
            info->addChild(notice_);
            if (copyright) copyright->setVisible(false);
        }
        if (as && as->main_btn) {
            as->toggleMainBtn(true);
            sec->addChild(as->main_btn);
            EventHandler::addEvent(as->main_btn.get(), MouseEvent::MOUSE_DOWN,
                                   bind(this, &ReadingIndex::infoBtnHandler));
        }
        return;
    }
    // Taken off before the button goes back to its usual work, or its next press would open the
    // panel again.
    if (as && as->main_btn)
        EventHandler::removeEvent(as->main_btn.get(), MouseEvent::MOUSE_DOWN,
                                  bind(this, &ReadingIndex::infoBtnHandler));
    info->setVisible(false);
    if (as) as->toggleMainBtn(false, this);
    btnEnable(true);
}

// ---- the 30-second kill ----

void ReadingIndex::killAnimations() {
    // Any earlier kill is dropped first, so at most one is pending and each call starts a full 30
    // seconds.
    cancelKill();
    Tween::delayedCall(KILL_S, bind(this, &ReadingIndex::killAll));
}

void ReadingIndex::cancelKill() { Tween::killDelayedCallsTo(bind(this, &ReadingIndex::killAll)); }

// Stops the section, the activity and every running tween, then repairs the state that depended on
// the calls just lost. The order matters: the end calls are gone after Tween::killAll, so their
// work is done by hand below it.
void ReadingIndex::killAll() {
    Basic::rmvGlimLoader();
    cancelKill();
    closeBubbles();
    MovieClip* sec = index_mc_.get();
    if (sec) DisplayInfo::stopAll(*sec);
    if (auto* act = dynamic_cast<DisplayObjectContainer*>(content_mc_.get())) DisplayInfo::stopAll(*act);
    Tween::killAll();

    // A title animation loses its end call here: end it now, so the buttons come back.
    if (MovieClip* t = titleClip_.get()) {
        titleClip_ = {};
        t->gotoAndStop(1);
        btnEnable(true);
    }
    // An anime button stopped short of its "stop" label would stay blind for good.
    MovieClip* a = animeClip_.get();
    // Only a button inside the section clip was stopped above. One on the main index was not, so
    // its record is left for animeEnd.
    if (a && sec && sec->contains(a)) {
        a->gotoAndStop(1);
        if (MovieClip* s = animeShadow_.get()) s->gotoAndStop(1);
        // Does what titleAnimeEnd would have done had the animation reached its end.
        if (animeTitle_) GlobalVars::obj.set(RegKey::infoBtnPress, true);
        animeClip_ = {};
        animeShadow_ = {};
        animeTitle_ = false;
        animeEnable(true);
    }
}

}  // namespace app
