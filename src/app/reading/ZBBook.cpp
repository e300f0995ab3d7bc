/*
 * Runs one animated book on screen: it loads the book's movie, then parses its text, and from then
 * on turns pages in answer to the navigation buttons. Loading goes from the constructor to
 * onSwfLoaded to onXMLparsed, which sets opened_ and shows page 0, the cover. A page turn stops
 * the sounds, tears the old page down with closePage, changes page_ and builds the new page with
 * showPage. Words, sentences and animations lock one another out through
 * AnimationControl::disabled and the two block methods, while currentWord_ and currentRead_ hold
 * what is sounding. close() ends everything once, and callbacks that arrive later return on
 * closed_.
 */
#include "app/reading/ZBBook.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "app/core/AppClassSpace.h"
#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/Common.h"
#include "app/core/ContentHost.h"
#include "app/core/ContentPath.h"
#include "app/core/Conversions.h"
#include "app/core/DisplayInfo.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/HandToggle.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/SparkleGenerator.h"
#include "app/core/StringUtil.h"
#include "app/core/Tracking.h"
#include "app/reading/ActivityLoader.h"
#include "app/reading/AnimationControl.h"
#include "app/reading/BookMiniGame.h"
#include "app/reading/SparkleHint.h"
#include "app/reading/VolumeControl.h"
#include "app/reading/ZBBookCover.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "app/text/WordBtn.h"
#include "app/text/XmlParse.h"
#include "app/text/gTextHighlight.h"
#include "platform/Runtime.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timer/Timer.h"
#include "platform/timer/TimerEvent.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {

// Every clip below the container (not the container itself) whose name contains "_loop".
std::vector<Ref<MovieClip>> loopClips(DisplayObjectContainer* c) {
    // The clips are gathered first as strong references, so callers play or stop them after the
    // walk over the display tree and not during it.
    std::vector<Ref<MovieClip>> out;
    if (!c) return out;
    c->forEachDescendant([&](DisplayObject& o) {
        if (auto* mc = o.asMovieClip(); mc && StringUtil::contains(mc->name(), "_loop")) out.emplace_back(mc);
    });
    return out;
}

// The test is by event type, not by handler: an object that already has a listener of this type
// gets no second one. Code that runs again when a page is shown again can therefore call this
// freely.
void listen(EventDispatcher* d, const char* type, const BoundMethod& fn) {
    if (d && !d->hasEventListener(type)) EventHandler::addEvent(d, type, fn);
}

// What single books do differently from the rest, one named case each.
enum class BookCase { OwnMovieSuffix, LoopsFromTheOpening, LongAnimation, WinnersPart };

// One row of the table below. A field left at its default either widens the match (book, page) or
// is not used by that case.
struct BookCaseEntry {
    BookCase id;
    std::string_view book = {};  // empty: every book
    int page = 0;                // 0: every page
    std::string_view text = {};  // the movie suffix, or the start of the button's name
    std::string_view clip = {};  // the animation the long wait rewinds
    int reads = 0;               // read buttons before the girl's part
};

constexpr BookCaseEntry kBookCases[] = {
    // A later edition of the movie, under its own name.
    {.id = BookCase::OwnMovieSuffix, .book = "little-red-hen", .text = "_2.1.82"},
    // Its animations loop from the opening, so the loop timer runs from the start.
    {.id = BookCase::LoopsFromTheOpening, .book = "dog-and-cat"},
    // One animation plays longer than the idle time: after its button the idle wait is longer,
    // and the end of that wait rewinds it.
    {.id = BookCase::LongAnimation, .book = "lemonade-girl", .page = 2, .text = "animate_btn_6", .clip = "animation_6"},
    // After the race the page reads the winner's part only: the girl's from the fourth read button
    // on, the boy's the first three.
    {.id = BookCase::WinnersPart, .page = 10, .reads = 3},
};

// Matches only the id and the book, and returns the first hit. The page is left to the caller:
// WinnersPart names no book, so it is found for any name and must still be compared with page_.
const BookCaseEntry* bookCase(BookCase id, std::string_view book) {
    for (const BookCaseEntry& c : kBookCases)
        if (c.id == id && (c.book.empty() || c.book == book)) return &c;
    return nullptr;
}
}  // namespace

void ZBBook::registerClass() {
    ClassRegistry::instance().add<ZBBook, ContentHost*, std::string, std::string>(CLASS_NAME);
}

// The section is the key, except for "folk-tales", where the book's own name is. So "comics" with
// any name gives 0xEEEEEE, "folk-tales" with "carrot-soup" gives 0xFF9900, and an unlisted key
// falls back to 0xFFFFCC.
std::uint32_t ZBBook::backgroundColour(const std::string& section, const std::string& name) {
    static const std::map<std::string, std::uint32_t> colours = {
        {"plays", 0xFFFFCC},          {"fiction-nonfiction", 0xFFFFCC},
        {"greek-myths", 0xFEDE8A},    {"chinese-fables", 0xFEDE8A},
        {"comics", 0xEEEEEE},         {"little-red-hen", 0x99CC66},
        {"sky-is-falling", 0x3399FF}, {"carrot-soup", 0xFF9900},
        {"four-friends", 0x9999CC},   {"little-rooster", 0xFF3333},
        {"the-turnip", 0xCC9999},
    };
    auto it = colours.find(section == "folk-tales" ? name : section);
    return it == colours.end() ? 0xFFFFCC : it->second;
}

// Section "folk-tales" and name "little-red-hen" give
// "/mi/tovel/folk-tales/little-red-hen_2.1.82"; a book without its own suffix ends in "_v". No
// file extension is added here.
std::string ZBBook::moviePath(const std::string& section, const std::string& name) {
    const BookCaseEntry* own = bookCase(BookCase::OwnMovieSuffix, name);
    return "/mi/tovel/" + section + "/" + name + std::string(own ? own->text : "_v");
}

// The text keeps the "_v" suffix even for a book whose movie has a suffix of its own.
std::string ZBBook::textPath(const std::string& section, const std::string& name) {
    return "/xml/" + section + "/" + name + "_v.xml";
}

ZBBook::ZBBook(ContentHost* host, std::string section, std::string name)
    : host_(host), section_(std::move(section)), name_(std::move(name)) {
    setName("ZBBook");
    loopTimer_ = make<Timer>(LOOP_MS);
    EventHandler::addEvent(loopTimer_.get(), TimerEvent::TIMER, bind(this, &ZBBook::onLoopTick));
    idleTimer_ = make<Timer>(IDLE_MS);
    // The callbacks below hold the book weakly and check it on each call, so a load or a hook that
    // outlives the book neither keeps it alive nor reaches a dead object.
    WeakRef<ZBBook> self(this);
    volume_ = make<VolumeControl>([self]() -> ReadBtn* {
        auto* me = self.get();
        return me ? me->currentRead_.get() : nullptr;
    });
    autoRead_ = GlobalVars::obj[RegKey::auto_read].truthy();
    cover_ = make<ZBBookCover>(section_, this);

    LoadRequest request = ActivityLoader::movieRequest(self, &ZBBook::onSwfLoaded);
    request.onInit = [self](LoadEvent& e) {
        if (auto* me = self.get()) me->onMovieInit(e);
    };
    // A path that ContentPath turns down comes back empty, and then no load starts: the book never
    // opens, but the close button still works because close() does not ask for opened_.
    if (std::string movie = ContentPath::accept(moviePath(section_, name_)); !movie.empty())
        movieLoad_ = ActivityLoader::load(movie, request);

    // This hook is static, shared by all animation controls, so the book constructed last receives
    // the calls until close() clears it.
    AnimationControl::onStartAnimation = [self](AnimationControl* c) {
        if (auto* me = self.get()) me->startAnimation(c);
    };
    if (bookCase(BookCase::LoopsFromTheOpening, name_)) loopTimer_->start();
    if (autoRead_) AppFuncs::keepAppAwake(true);
    if (host_)
        if (MovieClip* bg = host_->main_bg()) Conversions::setRGB(*bg, backgroundColour(section_, name_));
    addChild(Basic::addUIGlimLoader(LOADER_COLOUR));
    buildNav();
}

ZBBook::~ZBBook() = default;

// Without the navigation clip the method returns before any listener is added, the viewer-wide
// press and the idle tick included.
void ZBBook::buildNav() {
    nav_ = AppClassSpace::createClip("NavTovel");
    if (!nav_) return;
    if (auto* ctrl = navPart("ctrl_mc")) ctrl->setVisible(false);
    struct Wire {
        const char* name;
        void (ZBBook::*fn)(MouseEvent&);
    };
    for (Wire w : {Wire{"next_btn", &ZBBook::onNextDown}, Wire{"back_btn", &ZBBook::onBackDown},
                   Wire{"close_btn", &ZBBook::onCloseDown}}) {
        DisplayObject* b = navPart(w.name);
        if (!b) continue;
        // With its children out of the way, a press reports the button itself as the target and
        // not some shape inside it.
        if (auto* c = b->asContainer()) c->setMouseChildren(false);
        // Next stays hidden until the text is parsed and back until page 1 is reached; close can
        // be used from the start, also during loading.
        if (std::string(w.name) != "close_btn") b->setVisible(false);
        EventHandler::addEvent(b, MouseEvent::MOUSE_DOWN, bind(this, w.fn));
    }
    EventHandler::addEvent(this, MouseEvent::MOUSE_DOWN, bind(this, &ZBBook::onViewerDown));
    EventHandler::addEvent(idleTimer_.get(), TimerEvent::TIMER, bind(this, &ZBBook::onIdleTick));
    if (auto* c = navPart("close_btn")) {
        AppFuncs::shiftObjX(*c, "right", 20);
        AppFuncs::shiftObjY(*c);
    }
    if (auto* n = navPart("next_btn")) AppFuncs::shiftObjX(*n, "right", 0);
    if (auto* b = navPart("back_btn")) AppFuncs::shiftObjX(*b, "left");
    addChild(nav_);
}

DisplayObject* ZBBook::navPart(const std::string& name) const { return nav_ ? nav_->getChildByName(name) : nullptr; }

MovieClip* ZBBook::ctrlPart(const std::string& name) const {
    auto* ctrl = dynamic_cast<DisplayObjectContainer*>(navPart("ctrl_mc"));
    return ctrl ? ctrl->getChild<MovieClip>(name) : nullptr;
}

Sprite* ZBBook::dragBlocker() const { return volume_->blocker(); }

MovieClip* ZBBook::bookClip() const { return root_ ? root_->getChild<MovieClip>("book") : nullptr; }

// --- loading -------------------------------------------------------------------------------

void ZBBook::onMovieInit(LoadEvent& e) {
    if (closed_ || !e.content()) return;
    root_ = Ref<MovieClip>(e.content());
    root_->gotoAndStop(1);
    DisplayInfo::stopAtFrame1(*root_);
}

void ZBBook::onSwfLoaded(LoadEvent& e) {
    if (closed_ || !e.content()) return;
    root_ = Ref<MovieClip>(e.content());
    root_->gotoAndStop(1);
    AppFuncs::resizeObject(*root_, 1280, 800);
    // Index 0 puts the movie beneath the navigation and the loading sign, which the constructor
    // has already added.
    addChildAt(root_, 0);
    WeakRef<ZBBook> self(this);
    std::string path = ContentPath::accept(textPath(section_, name_));
    if (path.empty()) return;
    parser_ = ActivityLoader::parseText(path, self, &ZBBook::onWordDown, &ZBBook::onSentDown, &ZBBook::onXMLparsed);
}

// Opens the book once: a second result is dropped on opened_, and one that comes after closing on
// closed_. Until opened_ is set, the next and back handlers ignore presses.
void ZBBook::onXMLparsed(std::vector<Ref<TextPage>> pages) {
    if (closed_ || opened_) return;
    pages_ = std::move(pages);
    if (!root_) return;
    opened_ = true;
    Basic::rmvGlimLoader();
    Tracking::insideFlash(TextUtils::settings.rateVal);
    idleTimer_->start();
    page_ = 0;
    showPage(true);
    if (auto* n = navPart("next_btn")) n->setVisible(true);
}

// --- pages ---------------------------------------------------------------------------------

void ZBBook::onNextDown(MouseEvent&) {
    if (!opened_ || closed_) return;
    // showPage can close the book, which may release the last outside reference; this one keeps
    // the object alive until the handler returns.
    Ref<ZBBook> hold(this);
    // The word and the sentence end before the click, so that nothing cuts the click.
    stopPageSounds();
    SoundMixer::stopAll();
    LibrarySound::play("switchToggle");
    if (game_) {
        // The game must be asked before closePage, which stops it and empties game_. The record
        // then serves the page being opened: a game on page 3 shapes page 4, and leaving page 4,
        // if it has no game, clears both record and winner.
        record_ = game_->chargeParams();
    } else {
        winner_.clear();
        record_.reset();
    }
    closePage();
    ++page_;
    showPage(true);
}

void ZBBook::onBackDown(MouseEvent&) {
    if (!opened_ || closed_ || page_ <= 0) return;
    Ref<ZBBook> hold(this);
    // A record belongs to the step forward only, so going back drops it. winner_ is left as it
    // was.
    record_.reset();
    stopPageSounds();
    SoundMixer::stopAll();
    LibrarySound::play("switchToggle");
    closePage();
    --page_;
    showPage(false);
}

// Each field is emptied before kill() runs, so a call that comes back into the book during kill()
// finds nothing current and cannot kill the same item twice.
void ZBBook::stopPageSounds() {
    if (Ref<WordBtn> w = std::exchange(currentWord_, nullptr)) w->kill();
    if (Ref<ReadBtn> rb = std::exchange(currentRead_, nullptr)) rb->kill();
}

// Undoes what showPage and the reading set up for one page, and is also used by close(). It must
// run before page_ changes and showPage is called, since showPage counts on textPage_ and game_
// being empty for a page that has none.
void ZBBook::closePage() {
    AnimationControl::killAll();
    // Every pending load is cancelled; the loaded book movie itself stays (the loader's own
    // killAll would unload it from the screen).
    for (const Ref<LoadFile>& f : std::vector<Ref<LoadFile>>(LoadFile::files()))
        if (f != movieLoad_) f->kill();
    idleTimer_->reset();
    cover_->closePage();
    stopPageSounds();
    if (theEnd_) {
        // Back at frame 1 its step runs once more and lifts the lock a running animation set.
        EventHandler::removeEvent(theEnd_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBBook::onTheEndDown));
        // The order matters: theEndWrapped runs on this jump and returns at once if theEnd_ is
        // null, so the field is cleared last. textPage_ is also still set here, so the words and
        // read buttons are unlocked with it.
        theEnd_->gotoAndStop(1);
        theEnd_->removeFrameScript(1);
        theEnd_ = nullptr;
    }
    if (counting_) {
        EventHandler::removeEvent(counting_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBBook::onCountingDown));
        counting_ = nullptr;
    }
    if (countingClip_) {
        EventHandler::removeEvent(countingClip_.get(), Event::ENTER_FRAME, bind(this, &ZBBook::onCountingTick));
        countingClip_ = nullptr;
    }
    Basic::rmvGlimLoader();
    if (root_) DisplayInfo::stopAll(*root_);
    if (textPage_ && textPage_->parent()) textPage_->parent()->removeChild(textPage_.get());
    textPage_ = nullptr;
    cancelCoverHint();
    cancelRenderWait();
    if (Ref<BookMiniGame> g = std::exchange(game_, nullptr)) g->stop();
    Common::cancel(pendingStart_);
    Common::cancel(pendingRetry_);
    resetPlayButton();
}

void ZBBook::resetPlayButton() {
    playing_ = false;
    readCount_ = 0;
    if (playBtn_)
        if (auto* pp = playBtn_->getChild<MovieClip>("pp_mc")) pp->gotoAndStop(1);
}

// Page 0 is the cover, pages 1 to n have text, and page n + 1 shows the movie without text. With n
// = 10, page 1 takes pages_[0], page 11 is the textless one, and a step to 12 closes the book. The
// caller must have run closePage first when leaving another page.
void ZBBook::showPage(bool forward) {
    if (closed_) return;
    Ref<ZBBook> hold(this);
    const int p = page_;
    const int n = pageCount();
    loopTimer_->reset();
    loopTimer_->start();
    if (!root_) return;
    if (p == 0) {
        root_->gotoAndStop(1);
        DisplayInfo::stopAtFrame1(*root_);
        auto* title = root_->getChild<MovieClip>("title");
        cover_->setTitle(title);
        cover_->titleBtnsOn();
        AnimationControl::initPageBtns(title, true);
        if (auto* b = navPart("back_btn")) b->setVisible(false);
        if (auto* c = navPart("ctrl_mc")) c->setVisible(false);
        Common::cancel(hintCall_);
        hintCall_ = Tween::delayedCall(COVER_HINT_S, bind(this, &ZBBook::showCoverHint));
    } else {
        if (p == 1 && forward) {
            // Only the step from the cover needs this. Coming back from page 2, the movie already
            // stands at frame 2 and the back button is already visible.
            if (auto* b = navPart("back_btn")) b->setVisible(true);
            cover_->titleBtnsOff();
            root_->gotoAndStop(2);
        }
        if (p <= n) {
            textPage_ = pages_[static_cast<std::size_t>(p - 1)];
            root_->addChild(textPage_);
            // The builder leaves the words off; a shown page takes presses.
            blockWords(true);
            blockReads(true);
        }
        if (autoRead_) {
            // Runs whenever page 1 is shown, also on the way back; setupReadControls guards itself
            // against wiring things twice.
            if (p == 1) setupReadControls();
            if (auto* c = navPart("ctrl_mc")) c->setVisible(p <= n);
            if (textPage_) armAutoRead();
        }
    }
    MovieClip* book = nullptr;
    if (p >= 1 && p <= n + 1) {
        if (auto* cover = root_->getChildByName("book_cover")) cover->setFilters(cover->filters());
        book = bookClip();
        if (book) {
            // The frame number in the book clip is the page number, so the movie and the text stay
            // in step.
            book->gotoAndStop(p);
            DisplayInfo::stopAll(*root_);
            if (book->getChildByName("counting_btn")) {
                armCounting(book);
                // The loop timer's tick stops every clip in the movie when no animation is
                // remembered, which would cut the counting animation short.
                loopTimer_->stop();
            } else {
                AnimationControl::initPageBtns(book, true);
            }
            makeMiniGame(book);
            if (record_) applyRecord(book);
            if (book->getChildByName("theend")) armTheEnd(book);
        } else {
            trace("ZBBook: the movie has no book clip");
        }
    }
    // A movie without a book clip still lets the child turn through the text and close.
    if (p > n + 1 || (book && p > book->totalFrames())) {
        // Reached past page n + 1 or past the last frame of the book clip, whichever comes first.
        // Closing with false plays no click and does not silence running sounds.
        Tracking::nRate(TextUtils::settings.rateVal);
        close(false);
        return;
    }
    // The loop clips stopped at the end of this method start again when this wait is over, since
    // renderDone passes through viewerPressed. The cover has no such wait, so its loops rest until
    // the first press.
    if (p >= 1) startRenderWait();
    WeakRef<ZBBook> self(this);
    AnimationControl::onAnimation = [self](bool start) {
        if (auto* me = self.get()) me->onAnimation(start);
    };
    stopLoopClips(false);
}

// Does both halves of the job: true plays the loop clips, false stops them. Before the movie is
// there the list is empty and nothing happens.
void ZBBook::stopLoopClips(bool play) {
    for (auto& c : loopClips(root_.get())) {
        if (play)
            c->play();
        else
            c->stop();
    }
}

// --- cover hint and rendering wait ---------------------------------------------------------

void ZBBook::showCoverHint() {
    hintCall_ = nullptr;
    DisplayObject* next = navPart("next_btn");
    if (!next || closed_) return;
    cancelCoverHint();
    hint_ = make<SparkleGenerator>();
    addChild(hint_);
    hint_->addSparkles(next, 3, 0xFFFFFF, 10, 1);
    hint_->handToggle(next, nullptr, "right", 60, -60);
    if (hint_->ht) hint_->ht->setScale(2);
}

void ZBBook::cancelCoverHint() {
    Common::cancel(hintCall_);
    // Also catches a hint call that is no longer held in hintCall_, because it is looked up by its
    // target method.
    Tween::killDelayedCallsTo(bind(this, &ZBBook::showCoverHint));
    SparkleHint::remove(hint_);
}

// The wait has two stages: renderWait_ first, then a delayed call to renderDone. Either may be the
// pending one when a page closes, so cancelRenderWait drops both.
void ZBBook::startRenderWait() {
    cancelRenderWait();
    renderWait_.start(this,
                      [this]() { renderCall_ = Tween::delayedCall(RENDER_WAIT_S, bind(this, &ZBBook::renderDone)); });
}

void ZBBook::cancelRenderWait() {
    renderWait_.cancel();
    Common::cancel(renderCall_);
}

void ZBBook::renderDone() {
    renderCall_ = nullptr;
    if (closed_) return;
    for (const char* b : {"next_btn", "back_btn"})
        if (auto* o = navPart(b)) o->setMouseEnabled(true);
    // Counts as a press without a target: it starts the loop clips and the idle wait, and cannot
    // select the long wait, which needs a named target.
    viewerPressed(nullptr);
}

// --- closing page and counting button ------------------------------------------------------

void ZBBook::armTheEnd(MovieClip* book) {
    auto* end = book->getChild<MovieClip>("theend");
    if (!end) return;
    theEnd_ = Ref<MovieClip>(end);
    end->setMouseChildren(false);
    end->setMouseEnabled(true);
    // The step sits on frame 1, so it fires when the animation has run through and come round to
    // the start.
    end->addFrameScript(1, bind(this, &ZBBook::theEndWrapped));
    listen(end, MouseEvent::MOUSE_DOWN, bind(this, &ZBBook::onTheEndDown));
}

// Ignored while something else holds the lock or an animation is active. The lock taken here is
// given back by theEndWrapped, when the clip returns to frame 1.
void ZBBook::onTheEndDown(MouseEvent&) {
    if (!theEnd_ || AnimationControl::disabled || AnimationControl::activeMC()) return;
    blockWords(false);
    blockReads(false);
    AnimationControl::disabled = true;
    // Starts at frame 2 because the step on frame 1 would stop the clip and lift the lock at once.
    theEnd_->gotoAndPlay(2);
    theEnd_->setMouseEnabled(false);
}

void ZBBook::theEndWrapped() {
    if (!theEnd_) return;
    theEnd_->stop();
    blockWords(true);
    blockReads(true);
    theEnd_->setMouseEnabled(true);
    AnimationControl::disabled = false;
}

void ZBBook::armCounting(MovieClip* book) {
    auto* btn = book->getChild<MovieClip>("counting_btn");
    if (!btn) return;
    counting_ = Ref<MovieClip>(btn);
    listen(btn, MouseEvent::MOUSE_DOWN, bind(this, &ZBBook::onCountingDown));
}

void ZBBook::onCountingDown(MouseEvent&) {
    MovieClip* book = bookClip();
    auto* clip = book ? book->getChild<MovieClip>("animation_4") : nullptr;
    if (!counting_ || !clip) return;
    // The button is deaf while the clip runs; onCountingTick puts the listener back when the clip
    // stops.
    EventHandler::removeEvent(counting_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBBook::onCountingDown));
    countingClip_ = Ref<MovieClip>(clip);
    clip->play();
    listen(clip, Event::ENTER_FRAME, bind(this, &ZBBook::onCountingTick));
}

// Checked on every frame until the current label contains "stop" in any letter case, so "Stop_2"
// ends a run as well as "stop". The clip stays where it stopped, and the next press plays on from
// there.
void ZBBook::onCountingTick(Event&) {
    if (!countingClip_) return;
    const std::string label = StringUtil::lower(countingClip_->currentLabel());
    if (!StringUtil::contains(label, "stop")) return;
    countingClip_->stop();
    EventHandler::removeEvent(countingClip_.get(), Event::ENTER_FRAME, bind(this, &ZBBook::onCountingTick));
    countingClip_ = nullptr;
    if (counting_) listen(counting_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBBook::onCountingDown));
}

// --- mini-games and the page record --------------------------------------------------------

void ZBBook::makeMiniGame(MovieClip* book) {
    // Goes through a copy of the children, since building a game may alter the clip's child list.
    // game_ holds a single game, so a later match replaces an earlier one.
    for (const auto& child : std::vector<Ref<DisplayObject>>(book->children())) {
        std::string game;
        std::string cls = BookMiniGame::className(child->name(), &game);
        if (cls.empty()) continue;
        auto* clip = child->asMovieClip();
        if (!clip || !ClassRegistry::instance().has(cls)) {
            trace("ZBBook: no mini-game class " + (cls.empty() ? child->name() : cls) + "; the page shows without it");
            continue;
        }
        auto made =
            ClassRegistry::instance().createAs<BookMiniGame>(cls, {Ref<MovieClip>(clip), BookMiniGame::Options{game}});
        if (made) game_ = made;
    }
}

// Needs record_ to be set. A list that is absent leaves its buttons alone, while an empty one
// shows them all, unless automatic reading keeps the read buttons hidden.
void ZBBook::applyRecord(MovieClip* book) {
    const PageRecord& r = *record_;
    auto listed = [](const std::optional<std::vector<int>>& list, int i) {
        return list && std::find(list->begin(), list->end(), i) != list->end();
    };
    if (textPage_) {
        if (r.clearWords) {
            int i = 0;
            // Positions count from 1 and skip words without a button. With clearWords {2} and
            // three buttons, the first and third are shown and the second is hidden.
            for (auto& w : std::vector<Ref<WordBtn>>(textPage_->word_arr))
                if (w->btn) w->btn->setVisible(!listed(r.clearWords, ++i));
        }
        if (r.clearReads) {
            int i = 0;
            for (auto& rb : std::vector<Ref<ReadBtn>>(textPage_->readBtn_arr))
                if (rb->btn) rb->btn->setVisible(!listed(r.clearReads, ++i) && !autoRead_);
        }
    }
    for (const auto& name : r.mcShow.value_or(std::vector<std::string>{}))
        if (auto* o = book->getChildByName(name)) o->setVisible(true);
    // Hiding comes after showing, so a name in both lists ends up hidden.
    for (const auto& name : r.mcHide.value_or(std::vector<std::string>{}))
        if (auto* o = book->getChildByName(name)) o->setVisible(false);
    if (r.winner && !r.winner->empty()) winner_ = *r.winner;
}

// --- reading -------------------------------------------------------------------------------

void ZBBook::blockWords(bool enable) {
    if (!textPage_) return;
    for (auto& w : std::vector<Ref<WordBtn>>(textPage_->word_arr)) {
        w->btnEnable(false);
        w->btnEnable(enable);
    }
}

void ZBBook::blockReads(bool enable) {
    if (!textPage_) return;
    for (auto& rb : std::vector<Ref<ReadBtn>>(textPage_->readBtn_arr)) {
        rb->btnEnable(false);
        rb->btnEnable(enable);
    }
}

// Called with false when a word starts and true when it ends. A starting word cuts off the
// sentence being read, and animations stay locked until the word is over.
void ZBBook::onWordDown(bool enable, WordBtn* word) {
    if (closed_) return;
    Ref<ZBBook> hold(this);
    if (!enable)
        if (Ref<ReadBtn> rb = std::exchange(currentRead_, nullptr)) rb->kill();
    currentWord_ = Ref<WordBtn>(word);
    AnimationControl::disabled = !enable;
    blockWords(enable);
}

// The counterpart for sentences, and the motor of automatic reading: when a sentence ends, it
// either finishes the run or asks autoReadStep for the next one. In automatic mode currentRead_ is
// tested before it is set again, so a sentence that was killed, and whose field was emptied, does
// not lead on to the next.
void ZBBook::onSentDown(bool enable, ReadBtn* rb) {
    if (closed_) return;
    Ref<ZBBook> hold(this);
    if (!autoRead_) currentRead_ = Ref<ReadBtn>(rb);
    if (!enable)
        if (Ref<WordBtn> w = std::exchange(currentWord_, nullptr)) w->kill();
    if (enable && currentRead_) {
        if (readCount_ >= readEnd_) {
            blockWords(true);
            blockReads(true);
            stopAutoRead();
        } else {
            autoReadStep();
        }
    }
    AnimationControl::disabled = !enable;
    // Sets the field again after autoReadStep has emptied it. The first retry therefore only
    // empties it once more, and the second presses the next button: the pause between sentences is
    // twice AUTO_RETRY_S.
    currentRead_ = Ref<ReadBtn>(rb);
    if (textPage_) {
        blockWords(enable);
        blockReads(enable);
    }
    if (game_ && game_->takesSentenceCalls()) game_->endAnimation();
}

void ZBBook::onAnimation(bool start) {
    blockWords(!start);
    blockReads(!start);
}

// Keeps the controller weakly and makes sure the loop timer runs, so that onLoopTick later stops
// this animation and not the whole movie.
void ZBBook::startAnimation(AnimationControl* controller) {
    remembered_ = WeakRef<AnimationControl>(controller);
    if (!loopTimer_->running()) loopTimer_->start();
}

// Needs textPage_ to be set. The read buttons are hidden because the reading presses them itself,
// after a short delay that closePage can still cancel.
void ZBBook::armAutoRead() {
    for (auto& rb : std::vector<Ref<ReadBtn>>(textPage_->readBtn_arr))
        if (rb->btn) rb->btn->setVisible(false);
    Common::cancel(pendingStart_);
    if (playBtn_) {
        playBtn_->setAlpha(1);
        playBtn_->setMouseEnabled(true);
    }
    pendingStart_ = Tween::delayedCall(AUTO_START_S, bind(this, &ZBBook::startAutoRead));
}

void ZBBook::startAutoRead() {
    pendingStart_ = nullptr;
    if (!textPage_ || closed_) return;
    playing_ = true;
    if (playBtn_)
        if (auto* pp = playBtn_->getChild<MovieClip>("pp_mc")) pp->gotoAndStop(2);
    readCount_ = 0;
    readEnd_ = static_cast<int>(textPage_->readBtn_arr.size());
    // The run covers indexes readCount_ up to, but not including, readEnd_. With six buttons on
    // page 10, "girl" reads 3 to 5, "boy" reads 0 to 2, and without a winner all six are read.
    if (const BookCaseEntry* race = bookCase(BookCase::WinnersPart, name_); race && page_ == race->page) {
        if (winner_ == "girl") readCount_ = race->reads;
        if (winner_ == "boy") readEnd_ = race->reads;
    }
    autoReadStep();
}

void ZBBook::autoReadStep() {
    pendingRetry_ = nullptr;
    if (!textPage_ || textPage_->readBtn_arr.empty() || readCount_ >= readEnd_) return;
    if (currentRead_) {
        currentRead_ = nullptr;
        Common::cancel(pendingRetry_);
        pendingRetry_ = Tween::delayedCall(AUTO_RETRY_S, bind(this, &ZBBook::autoReadStep));
        return;
    }
    // readEnd_ can exceed the number of buttons: on a race page with two buttons, the boy's part
    // still ends at 3, and the run must stop at index 2.
    if (readCount_ < 0 || readCount_ >= static_cast<int>(textPage_->readBtn_arr.size())) return;
    Ref<ReadBtn> rb = textPage_->readBtn_arr[static_cast<std::size_t>(readCount_)];
    // Counted up before the press, so that a callback from the press already sees the next index.
    // It also makes the clip names below start at 1: the first button goes with "mc_sound1".
    ++readCount_;
    // Disable first, as in blocking: the ledger refuses a second press listener.
    rb->btnEnable(false);
    rb->btnEnable(true);
    Common::press(rb->btn.get());
    if (rb->gTextOn) {
        MovieClip* book = bookClip();
        auto* clip = book ? book->getChild<MovieClip>("mc_sound" + std::to_string(readCount_)) : nullptr;
        gTextHighlight::setGTextMc(clip);
    }
}

// Does nothing unless a run is on, so onSentDown may call it for hand-pressed sentences too. The
// pending calls are cancelled after the kill, which also covers a retry scheduled during it.
void ZBBook::stopAutoRead() {
    if (!playing_) return;
    Ref<ZBBook> hold(this);
    playing_ = false;
    if (playBtn_)
        if (auto* pp = playBtn_->getChild<MovieClip>("pp_mc")) pp->gotoAndStop(1);
    if (Ref<ReadBtn> rb = std::exchange(currentRead_, nullptr)) rb->kill();
    // Only the viewer's own pending calls: a mini-game's motions on the page go on (the maze's
    // hero finishes its step, the monster keeps its schedule).
    for (Ref<Tween>* t : {&pendingStart_, &pendingRetry_, &hintCall_, &renderCall_}) Common::cancel(*t);
    TextUtils::readCtrl(true);
}

void ZBBook::onPlayDown(MouseEvent&) {
    // Play after a stop is a restart, not a resume: startAutoRead sets the count back to the
    // beginning of the page's part.
    if (playing_)
        stopAutoRead();
    else
        startAutoRead();
}

void ZBBook::setupReadControls() {
    auto* ctrl = navPart("ctrl_mc");
    if (!ctrl) return;
    ctrl->setVisible(true);
    if (MovieClip* play = ctrlPart("play_btn")) {
        playBtn_ = Ref<MovieClip>(play);
        if (auto* pp = play->getChild<MovieClip>("pp_mc")) pp->gotoAndStop(1);
        play->setMouseChildren(false);
        play->setButtonMode(true);
        play->setUseHandCursor(true);
        listen(play, MouseEvent::MOUSE_DOWN, bind(this, &ZBBook::onPlayDown));
    }
    // The starting volume is set only when the control is first attached, so returning to page 1
    // keeps the volume the reader chose.
    if (volume_->attached()) return;
    volume_->attach(ctrl->asContainer(), this);
    volume_->set(START_VOLUME);
}

// --- timers and presses --------------------------------------------------------------------

void ZBBook::onViewerDown(MouseEvent& e) { viewerPressed(dynamic_cast<DisplayObject*>(e.target())); }

void ZBBook::viewerPressed(DisplayObject* target) {
    if (closed_) return;
    AnimationControl::sostLoopAnime(true);
    stopLoopClips(true);
    if (idleTimer_->running()) idleTimer_->reset();
    const BookCaseEntry* longOne = bookCase(BookCase::LongAnimation, name_);
    // The name is matched by its start, so any button whose name begins with "animate_btn_6"
    // selects the long wait on that page.
    if (longOne && page_ == longOne->page && target && target->name().starts_with(longOne->text)) {
        idleTimer_->reset();
        idleTimer_->setDelay(IDLE_LONG_MS);
    }
    idleTimer_->start();
}

void ZBBook::onIdleTick(Event&) {
    idleTimer_->stop();
    const BookCaseEntry* longOne = bookCase(BookCase::LongAnimation, name_);
    // The delay itself marks that the long wait was running. It is put back to the normal length
    // here, so the long wait applies once for each press of that button.
    if (longOne && idleTimer_->delay() == IDLE_LONG_MS) {
        idleTimer_->setDelay(IDLE_MS);
        for (auto& c : std::vector<Ref<AnimationControl>>(AnimationControl::animControls)) {
            MovieClip* t = c->_animationTarget();
            if (t && t->name() == longOne->clip) {
                t->gotoAndStop(1);
                DisplayInfo::stopAtFrame1(*t);
                break;
            }
        }
    }
    // After the idle time the loops rest; the next press anywhere on the viewer starts them again
    // through viewerPressed.
    AnimationControl::sostLoopAnime(false);
    stopLoopClips(false);
}

// Works as a one-shot, since each branch stops the timer. With a mini-game nothing else is
// stopped, without a remembered animation the whole movie is, and otherwise only the remembered
// target and its loop clips.
void ZBBook::onLoopTick(Event&) {
    Ref<AnimationControl> c(remembered_.get());
    MovieClip* target = c ? c->_animationTarget() : nullptr;
    if (game_ || (!target && !root_)) {
        loopTimer_->stop();
    } else if (!target) {
        DisplayInfo::stopAll(*root_);
        loopTimer_->stop();
    } else {
        DisplayInfo::stopAll(*target);
        for (auto& l : loopClips(target)) l->stop();
        remembered_ = nullptr;
        loopTimer_->stop();
    }
}

// --- close ---------------------------------------------------------------------------------

void ZBBook::onCloseDown(MouseEvent&) { close(true); }

// Runs once; the closed_ test also stops a second call made from within the first. The flag is set
// before closePage, so word and sentence callbacks raised by the teardown return without touching
// the page.
void ZBBook::close(bool pressed) {
    if (closed_) return;
    Ref<ZBBook> hold(this);
    AppFuncs::keepAppAwake(false);
    EventHandler::removeAllEvents();
    closed_ = true;
    closePage();
    if (pressed) {
        SoundMixer::stopAll();
        LibrarySound::play("switchToggle");
    }
    if (parser_) parser_->kill();
    parser_ = nullptr;
    // This also takes the book movie's own load, which closePage spares so that the movie survives
    // page turns.
    LoadFile::killAll();
    movieLoad_ = nullptr;
    loopTimer_->stop();
    idleTimer_->stop();
    idleTimer_ = make<Timer>(IDLE_MS);
    pages_.clear();
    Basic::rmvGlimLoader();
    if (root_ && root_->parent()) root_->parent()->removeChild(root_.get());
    root_ = nullptr;
    // The hook is shared, so it is cleared here and does not stay bound to a closed book.
    AnimationControl::onStartAnimation = nullptr;
    if (host_) host_->resetMainIndex();
}

}  // namespace app
