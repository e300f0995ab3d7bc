/*
 * Runs a book whose movie, text pages and narration arrive independently: each arrival leads to
 * checkOpening, which opens the first page once there is enough of all three. From then on
 * showPage is the one way onto a page: it stops what the last page was doing, swaps text page,
 * read button and movie frame, and waits for a drawn frame before enable presses the read button.
 * The text buttons call back through btnCtrl and readCtrl, which switch words and captions and
 * start the picture animation. The ways out meet in closeBook, and closed_ turns away callbacks
 * that come late.
 */
#include "app/reading/VCBook.h"

#include <algorithm>

#include "app/core/Basic.h"
#include "app/core/ContentPath.h"
#include "app/core/DisplayInfo.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/SampleHost.h"
#include "app/core/SparkGenPt.h"
#include "app/reading/ActivityLoader.h"
#include "app/reading/SparkleHint.h"
#include "app/reading/VolumeControl.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextHost.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "app/text/WordBtn.h"
#include "app/text/XmlParse.h"
#include "app/text/gTextHighlight.h"
#include "platform/Runtime.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Trace.h"
#include "platform/display/Filters.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/movie/ClassSpace.h"
#include "platform/text/TextField.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
bool viewerMode() { return GlobalVars::obj[RegKey::viewer].truthy(); }

void listen(EventDispatcher* d, const char* type, const BoundMethod& fn) {
    // Tests for a listener of this type, not for this handler: calling it again adds nothing, but
    // another handler already on the target keeps this one out too.
    if (d && !d->hasEventListener(type)) EventHandler::addEvent(d, type, fn);
}

void pressable(DisplayObject* o) {
    if (!o) return;
    if (auto* c = o->asContainer()) c->setMouseChildren(false);
    if (auto* s = dynamic_cast<Sprite*>(o)) {
        s->setButtonMode(!viewerMode());
        s->setUseHandCursor(!viewerMode());
    }
}

// The sample host, however the screen passed it.
SampleHost* hostArg(const ClassArgs& args) {
    // any_cast matches the exact stored type, never a base or derived one, so each pointer or Ref
    // type a caller may pass is tried in turn. A plain nullptr matches none of them and gives
    // null.
    if (args.empty()) return nullptr;
    const std::any& a = args[0];
    if (auto* p = std::any_cast<SampleHost*>(&a)) return *p;
    if (auto* p = std::any_cast<Object*>(&a)) return dynamic_cast<SampleHost*>(*p);
    if (auto* p = std::any_cast<DisplayObject*>(&a)) return dynamic_cast<SampleHost*>(*p);
    if (auto* p = std::any_cast<MovieClip*>(&a)) return dynamic_cast<SampleHost*>(*p);
    if (auto* p = std::any_cast<Ref<Object>>(&a)) return dynamic_cast<SampleHost*>(p->get());
    if (auto* p = std::any_cast<Ref<MovieClip>>(&a)) return dynamic_cast<SampleHost*>(p->get());
    return nullptr;
}

// A content path of the request, behind the common-path prefix.
std::string requestPath(const std::string& prefix, const std::string& path) {
    // A path that was not accepted must stay empty: with the prefix added it would look like
    // something to load, and the constructor tests for empty.
    std::string safe = ContentPath::accept(path);
    return safe.empty() ? safe : prefix + safe;
}
}  // namespace

void VCBook::registerClass() {
    ClassRegistry::instance().add(CLASS_NAME, [](const ClassArgs& args) -> Ref<Object> {
        SampleHost* host = hostArg(args);
        // Running without a host takes a literal nullptr as first argument. A typed pointer that
        // is null, or an argument of another type, also yields no host but refuses the creation.
        if (args.size() < 2 || (!host && !(std::any_cast<std::nullptr_t>(&args[0])))) return nullptr;
        VCBookRequest request;
        if (const auto* r = std::any_cast<VCBookRequest>(&args[1])) {
            request = *r;
        } else {
            if (!ClassRegistry::arg(args, 1, request.swfURL)) return nullptr;
            if (args.size() > 2 && !ClassRegistry::arg(args, 2, request.xmlStr)) return nullptr;
            if (args.size() > 3 && !ClassRegistry::arg(args, 3, request.datestamp)) return nullptr;
        }
        return make<VCBook>(host, request);
    });
}

VCBook::VCBook(SampleHost* host, VCBookRequest request) : host_(host), datestamp_(std::move(request.datestamp)) {
    setName("VCBook");
    const std::string prefix = GlobalVars::obj[RegKey::commonPath].truthy() ? "../.." : "";
    // The callbacks below hold the viewer weakly: a load that ends after the viewer is gone finds
    // null and does nothing, and no callback keeps the viewer alive.
    WeakRef<VCBook> self(this);
    volume_ = make<VolumeControl>([self]() -> ReadBtn* {
        auto* me = self.get();
        return me ? me->read_btn_.get() : nullptr;
    });

    // The bar and the blocker come first, so that an answer from the file cache finds them.
    nav_ = host_ ? Ref<MovieClip>(host_->navMc()) : nullptr;
    for (const char* b : {"next_btn", "back_btn", "close_btn"}) {
        DisplayObject* o = navPart(b);
        if (!o) continue;
        if (auto* c = o->asContainer()) c->setMouseChildren(false);
        if (std::string(b) != "close_btn")
            if (auto* s = dynamic_cast<Sprite*>(o)) {
                s->setButtonMode(!viewerMode());
                s->setUseHandCursor(!viewerMode());
            }
    }
    listen(navPart("next_btn"), MouseEvent::MOUSE_DOWN, bind(this, &VCBook::onNextDown));
    listen(navPart("back_btn"), MouseEvent::MOUSE_DOWN, bind(this, &VCBook::onBackDown));
    listen(navPart("close_btn"), MouseEvent::MOUSE_DOWN, bind(this, &VCBook::onCloseDown));
    for (const char* b : {"ctrl_mc", "next_btn", "back_btn"})
        if (auto* o = navPart(b)) o->setVisible(false);
    blocker_ = Basic::drawDisableArea();

    LoadRequest movieRequest;
    movieRequest.onInit = [self](LoadEvent& e) {
        if (auto* me = self.get()) me->onMovieInit(e);
    };
    movieRequest.onProgress = [self](const ProgressEvent&) {
        if (auto* me = self.get()) me->onMovieProgress();
    };
    movieRequest.onComplete = [self](LoadEvent* e, const LoadRequest::Bytes&, const std::string&) {
        if (auto* me = self.get()) me->onMovieComplete(e);
    };
    movieRequest.onError = [self](const IOErrorEvent& e) {
        if (auto* me = self.get()) me->onMovieError(e.text());
    };
    movieRequest.writeFile = true;
    const std::string moviePath = requestPath(prefix, request.swfURL);
    // closeBook calls back into the host, which has not been given this viewer while the
    // constructor still runs; posting the failure avoids that.
    if (moviePath.empty()) {
        // Nothing to load: fails like a missing file, on the next turn of the loop.
        Runtime::get().post([self] {
            if (auto* me = self.get()) me->onMovieError("no movie path");
        });
    } else {
        movieLoad_ = ActivityLoader::load(moviePath, movieRequest);
    }

    const std::string textPath = requestPath(prefix, request.xmlStr);
    if (!textPath.empty())
        parser_ = ActivityLoader::parseText(textPath, self, &VCBook::btnCtrl, &VCBook::readCtrl, &VCBook::onXMLparsed);
    TextUtils::settings.HLbg = true;
}

VCBook::~VCBook() { cancelRenderWait(); }

DisplayObject* VCBook::navPart(const std::string& name) const { return nav_ ? nav_->getChildByName(name) : nullptr; }

Sprite* VCBook::volumeBlocker() const { return volume_->blocker(); }

void VCBook::setNavMouse(bool on) {
    // Close is not in the list, so it stays as it was while a page is settling.
    for (const char* b : {"next_btn", "back_btn"})
        if (auto* o = navPart(b)) o->setMouseEnabled(on);
}

// --- loading and opening -------------------------------------------------------------------

void VCBook::onMovieInit(LoadEvent& e) {
    if (closed_ || !e.content()) return;
    movie_ = Ref<MovieClip>(e.content());
    if (GlobalVars::obj[RegKey::webContent].truthy())
        if (auto* bg = movie_->getChildByName("bg")) bg->setVisible(false);
    // The root's frames are the book's pages, so the movie is parked on the first one instead of
    // playing through them.
    movie_->gotoAndStop(1);
    DisplayInfo::stopAtFrame1(*movie_);
    if (host_) host_->resizeObject(*movie_, 1280, 800);
}

void VCBook::onMovieProgress() {
    if (closed_ || !movie_ || ready_) return;
    // The third frame must be in. A movie of one or two frames never passes this test and becomes
    // ready through onMovieComplete.
    if (movie_->framesLoaded() > 2) becomeReady();
}

void VCBook::onMovieComplete(LoadEvent* e) {
    if (closed_) return;
    if (!movie_ && e && e->content()) {
        // A movie whose init was not seen (answered from the cache) is set up here.
        LoadEvent& ev = *e;
        onMovieInit(ev);
    }
    becomeReady();
}

void VCBook::onMovieError(const std::string& text) {
    trace("ioErrorHandler: " + text);
    closeBook(false);
}

void VCBook::becomeReady() {
    // Progress and completion both lead here; the flag lets only the first through.
    if (ready_) return;
    ready_ = true;
    checkOpening();
}

void VCBook::onXMLparsed(std::vector<Ref<TextPage>> pages) {
    if (closed_) return;
    pages_ = std::move(pages);
    if (host_) host_->sendInsideFlash(TextUtils::settings.rateVal);
    // Pages whose first paragraph has no narration are left out of the queue.
    preload_.clear();
    // Filled in step with preload_ but not popped as sounds load, so soundsNeeded can still look
    // pages up after preload_ has drained.
    queuedPages_.clear();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        auto& rbs = pages_[i]->readBtn_arr;
        if (!rbs.empty() && !rbs.front()->sndFile.empty()) {
            preload_.push_back(rbs.front());
            queuedPages_.push_back(static_cast<int>(i));
        }
    }
    nextPreload();
    checkOpening();
}

int VCBook::soundsNeeded(int page) const {
    // Counts the narrated pages up to and including this one. With narration on pages 0, 2 and 3
    // the list is {0, 2, 3}: page 1 needs 1 sound and page 2 needs 2.
    return static_cast<int>(std::count_if(queuedPages_.begin(), queuedPages_.end(), [&](int q) { return q <= page; }));
}

// A book with one narrated page opens after that one sound, and a book with none does not wait for
// sound.
int VCBook::openingNeed() const { return std::min(2, static_cast<int>(queuedPages_.size())); }

void VCBook::nextPreload() {
    if (closed_ || preload_.empty()) return;
    Ref<ReadBtn> rb = preload_.front();
    // Taken off the queue before loading starts, so a callback that runs at once and asks for the
    // next sound does not get this button again.
    preload_.pop_front();
    WeakRef<VCBook> self(this);
    rb->loadSound(
        [self](ReadBtn&) {
            if (auto* me = self.get()) me->soundArrived();
        },
        datestamp_);
}

void VCBook::soundArrived() {
    if (closed_) return;
    ++loadedSnd_;
    if (!isLoaded) checkOpening();
    // With four sounds queued the opening needs two: the first arrival asks for the second, and
    // the second may open the book. If movie or pages are still missing then, loading rests at two
    // until checkOpening resumes it.
    if ((!isLoaded && loadedSnd_ < openingNeed()) || (isLoaded && !preload_.empty())) nextPreload();
}

void VCBook::checkOpening() {
    if (closed_ || isLoaded) return;
    // The movie, the text and the sounds can finish in any order. Whichever comes too early
    // returns here, and a later arrival tries again.
    if (pages_.empty() || loadedSnd_ < openingNeed() || !ready_ || !movie_) return;
    // Keeps the viewer alive to the end of the method, even if a call below drops the last outside
    // reference. The other methods that hold themselves do it for the same reason.
    Ref<VCBook> hold(this);
    // Set before the next preload, because a sound that answers at once would otherwise come back
    // through soundArrived and open the book a second time.
    isLoaded = true;
    nextPreload();
    Basic::rmvGlimLoader();
    page_ = 0;
    showPage();
    // Back is left out, as there is nothing before page 0.
    for (const char* b : {"ctrl_mc", "next_btn"})
        if (auto* o = navPart(b)) o->setVisible(true);
    // Comes after showPage, which picks the read button: without one setVolume does nothing.
    setupVolume();
    // Index 0 puts the movie behind the text page that showPage has already added.
    addChildAt(movie_, 0);
}

// --- pages ---------------------------------------------------------------------------------

void VCBook::showPage() {
    if (closed_ || page_ < 0 || page_ >= pageCount()) return;
    Ref<VCBook> hold(this);
    // Runs before the swap, while the read button, word and animation are still those of the page
    // being left.
    kill();
    if (textPage_) {
        // Needs the old text page and the old captions_: clearing the list first would leave the
        // press listeners on those clips.
        btnCtrl(false);
        if (textPage_->parent()) textPage_->parent()->removeChild(textPage_.get());
        captions_.clear();
    }
    textPage_ = pages_[static_cast<std::size_t>(page_)];
    if (TextUtils::settings.rateVal == "m_vocarium_letsEat") {
        // At distance 0 the shadow is not shifted, so it forms an even dark rim and the angle has
        // no effect. Words without a text field are skipped.
        DropShadowFilter shadow;
        shadow.distance = 0;
        shadow.angle = 90;
        shadow.color = 0x000000;
        shadow.alpha = 0.7;
        shadow.blurX = shadow.blurY = 4;
        shadow.strength = 2;
        shadow.quality = 2;
        for (auto& w : textPage_->word_arr)
            if (w->getTextVal() == "white" && w->txt) w->txt->setFilters({shadow});
    }
    if (host_) host_->resizeObject(*textPage_, 1280, 800);
    addChild(textPage_);
    auto* ctrl = dynamic_cast<DisplayObjectContainer*>(navPart("ctrl_mc"));
    // The old button leaves the bar even when the new page has none; read_btn_ then stays null and
    // enable presses nothing.
    if (Ref<ReadBtn> old = std::exchange(read_btn_, nullptr))
        if (old->btn && old->btn->parent()) old->btn->parent()->removeChild(old->btn.get());
    auto& rbs = textPage_->readBtn_arr;
    if (TextUtils::settings.autoRead && !rbs.empty() && !rbs.front()->sndFile.empty()) {
        read_btn_ = rbs.front();
        ReadBtn::setTarget(textPage_.get());
        if (read_btn_->btn) {
            read_btn_->btn->setScale(0.8);
            read_btn_->btn->setX(-130.65);
            read_btn_->btn->setY(0);
            if (ctrl) ctrl->addChild(read_btn_->btn);
        }
        // Added after the text page, so it lies over it until enable takes it away.
        addChild(blocker_);
    }
    if (movie_) {
        // Pages count from 0 and frames from 1: page 3 is on frame 4.
        movie_->gotoAndStop(page_ + 1);
        DisplayInfo::stopAll(*movie_);
        // Collected only after the jump, since the children are those of the frame now shown. The
        // loop runs over a copy that holds a reference to each child.
        for (const auto& c : std::vector<Ref<DisplayObject>>(movie_->children()))
            if (auto* mc = c->asMovieClip(); mc && mc->name().find("_btn") != std::string::npos)
                captions_.emplace_back(mc);
        if (read_btn_ && read_btn_->gTextOn) {
            auto* img = movie_->getChild<MovieClip>("imgTxt_btn");
            if (!img) img = movie_->getChild<MovieClip>("img_txt");
            gTextHighlight::setGTextMc(img);
        }
    }
    startRenderWait();
}

void VCBook::startRenderWait() {
    cancelRenderWait();
    // The frame callback captures a bare this; the owner passed beside it is checked before the
    // callback runs. A page left before the frame is drawn is caught by cancelRenderWait, one left
    // during the 0.5 s after it by Tween::killAll, and kill does both.
    renderWait_.start(this, [this]() { Tween::delayedCall(ENABLE_S, bind(this, &VCBook::enable)); });
}

void VCBook::cancelRenderWait() { renderWait_.cancel(); }

void VCBook::enable() {
    if (closed_) return;
    Ref<VCBook> hold(this);
    setNavMouse(true);
    if (read_btn_ && read_btn_->btn) {
        // The page reads itself by way of a made-up press, so automatic reading goes through the
        // button's own press listeners.
        MouseEvent e(MouseEvent::MOUSE_DOWN);
        read_btn_->btn->dispatchEvent(e);
    }
    if (blocker_ && blocker_->parent()) blocker_->parent()->removeChild(blocker_.get());
}

void VCBook::kill() {
    Ref<VCBook> hold(this);
    destroyDemo();
    cancelRenderWait();
    stopAnimation();
    // word_ is emptied before the word is stopped, so a callback finds no current word. The read
    // button is stopped but kept, because showPage and killAll still have to take it out of the
    // bar.
    if (Ref<WordBtn> w = std::exchange(word_, nullptr)) w->kill();
    if (Ref<ReadBtn> rb = read_btn_) rb->kill();
}

void VCBook::destroyDemo() {
    Tween::killAll();
    SparkleHint::remove(hint_);
}

void VCBook::onNextDown(MouseEvent&) {
    if (!isLoaded || closed_ || waiting_) return;
    Ref<VCBook> hold(this);
    setNavMouse(false);
    // Reading stops at the press, even when the next page has to be waited for.
    kill();
    const int frames = movie_ ? movie_->framesLoaded() : 0;
    // The target is page_ + 1, which sits on frame page_ + 2: from page 1, frame 3 must be loaded
    // and soundsNeeded(2) sounds must have arrived. The last page skips both tests, because goNext
    // closes the book there.
    if (page_ < pageCount() - 1 && (page_ + 2 > frames || soundsNeeded(page_ + 1) > loadedSnd_)) {
        if (auto* n = navPart("next_btn")) n->setVisible(false);
        waiting_ = true;
        listen(movie_.get(), Event::ENTER_FRAME, bind(this, &VCBook::onWaitTick));
        addChild(Basic::addUIGlimLoader(LOADER_COLOUR));
        return;
    }
    goNext();
}

void VCBook::onWaitTick(Event&) {
    if (!waiting_ || !movie_) return;
    // The same two conditions as in onNextDown, the other way round; change them together.
    if (movie_->framesLoaded() < page_ + 2 || loadedSnd_ < soundsNeeded(page_ + 1)) return;
    waiting_ = false;
    // The listener goes before the page turns, so the next tick cannot turn again. It also has to
    // go for a later wait to start, since listen adds nothing while one is present.
    EventHandler::removeEvent(movie_.get(), Event::ENTER_FRAME, bind(this, &VCBook::onWaitTick));
    Basic::rmvGlimLoader();
    goNext();
}

void VCBook::goNext() {
    Ref<VCBook> hold(this);
    // Next may have been hidden by a wait, and back is hidden on page 0; after a turn forward both
    // apply. If the book closes instead, killAll hides them again.
    for (const char* b : {"next_btn", "back_btn"})
        if (auto* o = navPart(b)) o->setVisible(true);
    if (page_ < pageCount() - 1) {
        ++page_;
        showPage();
        LibrarySound::play("Ding");
    } else {
        // The host gets the rate before closeBook tells it that the book is closed.
        if (host_) host_->sendNRate(TextUtils::settings.rateVal);
        closeBook(false);
    }
}

void VCBook::onBackDown(MouseEvent&) {
    if (!isLoaded || closed_ || waiting_ || page_ <= 0) return;
    Ref<VCBook> hold(this);
    setNavMouse(false);
    kill();
    // There is no loading test on the way back: an earlier page had its frame and sounds when it
    // was passed.
    if (auto* n = navPart("next_btn")) n->setVisible(true);
    --page_;
    if (page_ == 0)
        if (auto* b = navPart("back_btn")) b->setVisible(false);
    showPage();
}

// --- reading -------------------------------------------------------------------------------

void VCBook::btnCtrl(bool on, WordBtn* word) {
    if (closed_) return;
    Ref<VCBook> hold(this);
    word_ = Ref<WordBtn>(word);
    if (textPage_)
        for (auto& w : std::vector<Ref<WordBtn>>(textPage_->word_arr)) {
            // Off first: the ledger refuses a second press listener on a button that has one.
            w->btnEnable(false);
            if (on) w->btnEnable(true);
        }
    // Set here as well, because stopAnimation returns before touching the flag when no animation
    // is running.
    Basic::exitFlag = true;
    stopAnimation();
    captionsOn(on);
}

void VCBook::readCtrl(bool on, ReadBtn*) {
    if (closed_) return;
    Ref<VCBook> hold(this);
    // Must come before btnCtrl, which overwrites word_ with null: the word would then be forgotten
    // without being stopped.
    if (Ref<WordBtn> w = std::exchange(word_, nullptr)) w->kill();
    btnCtrl(on);
    auto* ani = movie_ ? movie_->getChild<MovieClip>("ani_mc") : nullptr;
    // The animation starts only after narration that has finished, and after btnCtrl, which would
    // stop it again. playAnimation clears sndFinish, so a further call does not replay it.
    if (on && read_btn_ && read_btn_->sndFinish) {
        if (ani) playAnimation();
        if (firstTime_ && page_ == 0) {
            firstTime_ = false;
            showHint();
        }
    } else if (!on && ani) {
        ani->gotoAndStop(1);
    }
}

void VCBook::playAnimation() {
    auto* ani = movie_ ? movie_->getChild<MovieClip>("ani_mc") : nullptr;
    if (!ani) return;
    // btnCtrl has just raised this flag, so it is lowered before the clip starts.
    Basic::exitFlag = false;
    ani_ = Ref<MovieClip>(ani);
    Basic::playSndMC(ani, bind(this, &VCBook::stopAnimation), ani->totalFrames());
    if (read_btn_) read_btn_->sndFinish = false;
}

void VCBook::stopAnimation() {
    // Emptied first, so the end callback and an outside stop cannot both act on the same clip.
    Ref<MovieClip> ani = std::exchange(ani_, nullptr);
    if (!ani) return;
    Basic::exitFlag = true;
    // An animation that has played out stays on its last picture; one cut short goes back to its
    // first.
    if (ani->currentFrame() == ani->totalFrames())
        ani->stop();
    else
        ani->gotoAndStop(1);
}

void VCBook::captionsOn(bool on) {
    for (auto& c : std::vector<Ref<MovieClip>>(captions_)) {
        if (on) {
            pressable(c.get());
            listen(c.get(), MouseEvent::MOUSE_DOWN, bind(this, &VCBook::onCaptionDown));
        } else {
            EventHandler::removeEvent(c.get(), MouseEvent::MOUSE_DOWN, bind(this, &VCBook::onCaptionDown));
        }
    }
}

void VCBook::onCaptionDown(MouseEvent& e) {
    auto* clip = dynamic_cast<MovieClip*>(e.currentTarget());
    if (!clip || closed_) return;
    Ref<VCBook> hold(this);
    Basic::exitFlag = false;
    caption_ = Ref<MovieClip>(clip);
    // No caption takes a press while one is playing; captionDone gives the presses back.
    captionsOn(false);
    Basic::playSndMC(clip, bind(this, &VCBook::captionDone), 1);
}

void VCBook::captionDone() {
    caption_ = nullptr;
    // A clip that ends after closing must not put listeners back.
    if (!closed_) captionsOn(true);
}

void VCBook::showHint() {
    DisplayObject* next = navPart("next_btn");
    if (!next || !nav_ || closed_) return;
    Point at = next->localToGlobal(Point{0, 0});
    hint_ = make<SparkGenPt>();
    hint_->addSparkPt(at, 3, 0xFFFFCC, 17, 1);
    hint_->handPt(at, nullptr, "right", 120, 50, false, 1.5);
    // The hint lies over the next button, so it lets the mouse through to it.
    hint_->setMouseEnabled(false);
    hint_->setMouseChildren(false);
    nav_->addChild(hint_);
}

// --- volume --------------------------------------------------------------------------------

void VCBook::setupVolume() {
    // Over the host's bar as well, so that the drag catches the pointer anywhere.
    DisplayObjectContainer* blockerParent = nav_ && nav_->parent() ? nav_->parent() : this;
    auto* ctrl = dynamic_cast<DisplayObjectContainer*>(navPart("ctrl_mc"));
    volume_->attach(ctrl, blockerParent, !viewerMode());
    setVolume(START_VOLUME);
}

// Without a read button the slider stays where the movie put it.
void VCBook::setVolume(double v) {
    if (read_btn_) volume_->set(v);
}

// --- close ---------------------------------------------------------------------------------

void VCBook::onCloseDown(MouseEvent&) { closeBook(true); }

void VCBook::closeBook(bool pressed) {
    // The road runs once: a press on close after a movie error does not call the host again. The
    // host is called last, as it may let go of the viewer, which hold keeps alive until the
    // return.
    if (closed_) return;
    Ref<VCBook> hold(this);
    killAll();
    closed_ = true;
    if (pressed) LibrarySound::play("Beep");
    if (host_) host_->closeDownHandler();
}

void VCBook::killAll() {
    Ref<VCBook> hold(this);
    EventHandler::removeAllEvents();
    kill();
    for (const char* b : {"ctrl_mc", "next_btn", "back_btn"})
        if (auto* o = navPart(b)) o->setVisible(false);
    Basic::exitFlag = false;
    stopAnimation();
    captionsOn(false);
    waiting_ = false;
    if (parser_) parser_->kill();
    preload_.clear();
    if (read_btn_) {
        // showPage made the text page the target; it is cleared before the pages are released, so
        // that it does not point to one that is gone.
        ReadBtn::setTarget(nullptr);
        if (read_btn_->btn && read_btn_->btn->parent()) read_btn_->btn->parent()->removeChild(read_btn_->btn.get());
    }
    // Has to run while read_btn_ is still held, since setVolume ignores the call without one.
    setVolume(START_VOLUME);
    // Whatever the slider showed, the next reader starts from the middle.
    TextUtils::vol = START_VOLUME;
    volume_->detach();
    if (textPage_ && textPage_->parent()) textPage_->parent()->removeChild(textPage_.get());
    pages_.clear();
    textPage_ = nullptr;
    word_ = nullptr;
    read_btn_ = nullptr;
    caption_ = nullptr;
    captions_.clear();
    // The forwarders stay; only the reader they call is forgotten.
    TextUtils::clearHost();
}

}  // namespace app
