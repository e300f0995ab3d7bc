/*
 * Runs a drag-and-match word game from load to close. The movie and the book text load
 * independently, and tryStart() sets up one random page once both are in. A tile that reaches its
 * box presses a word button of the unseen text page; the button reports back through onWordDown(),
 * where wordNow_ decides what follows: mark the box, or read the next word of the sentence. After
 * the whole sentence onSentDown() plays the stars, and then boxes and sentence can be pressed to
 * hear them again. close() sets closed_ first, which turns later callbacks away.
 */
#include "app/reading/WShapes.h"

#include <algorithm>
#include <cmath>

#include "app/core/AppClassSpace.h"
#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/Common.h"
#include "app/core/ContentHost.h"
#include "app/core/ContentPath.h"
#include "app/core/Conversions.h"
#include "app/core/DisplayInfo.h"
#include "app/core/EventHandler.h"
#include "app/core/HandToggle.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/SparkleGenerator.h"
#include "app/core/StringUtil.h"
#include "app/core/Tracking.h"
#include "app/reading/ActivityLoader.h"
#include "app/reading/PromptSound.h"
#include "app/reading/SparkleHint.h"
#include "app/reading/TovelBar.h"
#include "app/text/ReadBtn.h"
#include "app/text/SoundLoad.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "app/text/WordBtn.h"
#include "app/text/XmlParse.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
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

bool sentenceEnd(const std::string& s) { return s == "." || s == "!" || s == "?"; }

TextField* field(DisplayObjectContainer* c, const std::string& name) {
    return c ? c->getChild<TextField>(name) : nullptr;
}

// A tile's word and letter fields lie over its button: presses must reach the button.
void fieldsTakeNoPresses(DisplayObjectContainer* tile) {
    if (!tile) return;
    for (int i = 0; i < tile->numChildren(); ++i)
        if (auto* f = dynamic_cast<TextField*>(tile->getChildAt(i))) f->setMouseEnabled(false);
}
}  // namespace

void WShapes::registerClass() {
    // The template arguments repeat the constructor's parameters and must change together with
    // them.
    ClassRegistry::instance().add<WShapes, ContentHost*, std::string, std::string>(CLASS_NAME);
}

std::string WShapes::moviePath(const std::string& section, const std::string& name) {
    return "/mi/tovel/" + section + "/" + name + "_v";
}
std::string WShapes::textPath(const std::string& section, const std::string& name) {
    return "/xml/" + section + "/" + name + "_v.xml";
}
std::string WShapes::promptPath(const std::string& section, const std::string& prompt) {
    return "/ms/" + section + "/" + prompt + ".mp3";
}

std::vector<std::string> WShapes::chooseWords(const std::vector<std::string>& pageWords, const std::string& name,
                                              std::vector<std::string>* dropped) {
    std::vector<std::string> list;
    // Walks the page backwards, so the sentence's last word gets index 0. "The cat sat on my mat
    // ." becomes mat, my, on, sat, cat, The.
    for (auto it = pageWords.rbegin(); it != pageWords.rend(); ++it)
        if (!sentenceEnd(*it)) list.push_back(*it);
    auto drop = [&](std::size_t at) {
        if (dropped) dropped->push_back(list[at]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    };
    // Both drops start at index 1, which is what protects index 0. With the six words above,
    // "ws-guess" first loses "my" or "on"; the loop then takes one of indexes 1 to 4 from the five
    // left. Index 4 exists because the loop runs only while there are more than four words.
    if (list.size() > TILES && name == "ws-guess") drop(1 + static_cast<std::size_t>(Common::pick(2)));
    while (list.size() > TILES) drop(1 + static_cast<std::size_t>(Common::pick(TILES)));
    return list;
}

WShapes::WShapes(ContentHost* host, std::string section, std::string name)
    : host_(host), section_(std::move(section)), name_(std::move(name)) {
    setName("WShapes");
    // The book settings overwrite both; the page is never shown either way.
    TextUtils::settings.HLbg = true;
    TextUtils::settings.lineSpc = 1.25;
    if (host_)
        if (MovieClip* bg = host_->main_bg()) Conversions::setRGB(*bg, BACKGROUND);

    // The load callbacks hold the activity weakly, so a load that ends late does not keep it
    // alive.
    WeakRef<WShapes> self(this);
    LoadRequest request = ActivityLoader::movieRequest(self, &WShapes::onMovieLoaded);
    // Runs before onMovieLoaded() and hides the sentence early, so it is not seen before the child
    // has built it.
    request.onInit = [](LoadEvent& e) {
        if (MovieClip* root = e.content()) {
            DisplayInfo::stopAll(*root);
            if (auto* sents = root->getChildByName("sents")) sents->setVisible(false);
        }
    };
    addChild(Basic::addUIGlimLoader(LOADER_COLOUR));
    buildNav();

    std::string movie = ContentPath::accept(moviePath(section_, name_));
    std::string text = ContentPath::accept(textPath(section_, name_));
    if (!movie.empty()) movieLoad_ = ActivityLoader::load(movie, request);
    if (!text.empty() && !closed_)
        parser_ =
            ActivityLoader::parseText(text, self, &WShapes::onWordDown, &WShapes::onSentDown, &WShapes::onXMLparsed);
}

void WShapes::buildNav() {
    nav_ = TovelBar::build(bind(this, &WShapes::onNextDown), bind(this, &WShapes::onCloseDown), {});
    if (nav_) addChild(nav_);
}

DisplayObject* WShapes::navPart(const std::string& name) const { return TovelBar::part(nav_.get(), name); }
MovieClip* WShapes::rootClip(const std::string& name) const {
    return root_ ? root_->getChild<MovieClip>(name) : nullptr;
}
// Tiles count from 1 in the movie, while words_ counts from 0: tile k carries words_[k - 1].
MovieClip* WShapes::tile(int k) const { return rootClip("w" + std::to_string(k)); }
MovieClip* WShapes::boxes() const { return rootClip("mcSents"); }
MovieClip* WShapes::sentClip() const {
    MovieClip* sents = rootClip("sents");
    return sents ? sents->getChild<MovieClip>("sent") : nullptr;
}

// --- loading -------------------------------------------------------------------------------

void WShapes::onMovieLoaded(LoadEvent& e) {
    // Only the first movie is taken; one that arrives after closing, or without content, is
    // dropped.
    if (closed_ || root_ || !e.content()) return;
    root_ = Ref<MovieClip>(e.content());
    root_->gotoAndStop(1);
    AppFuncs::resizeObject(*root_, MOVIE_W, MOVIE_H);
    DisplayInfo::stopAll(*root_);
    // Index 0 puts the movie beneath the loader and the navigation bar, which were added earlier.
    addChildAt(root_, 0);
    tryStart();
}

void WShapes::onXMLparsed(std::vector<Ref<TextPage>> pages) {
    if (closed_ || pagesIn_) return;
    pages_ = std::move(pages);
    pagesIn_ = true;
    tryStart();
}

void WShapes::tryStart() {
    // Both load callbacks call this. The earlier one returns here, the later one gets through, and
    // started_ keeps the setup from running twice.
    if (started_ || closed_ || !root_ || !pagesIn_) return;
    if (pages_.empty()) {
        trace("WShapes: the book text has no pages");
        return;
    }
    started_ = true;
    Basic::rmvGlimLoader();
    // The rate value at the start is kept as the opening report; close() stores its own when the
    // activity is finished.
    opened_ = TextUtils::settings.rateVal;
    Tracking::insideFlash(opened_);
    setupPage(Common::pick(static_cast<int>(pages_.size())));
}

// --- the page ------------------------------------------------------------------------------

void WShapes::setupPage(int p) {
    // Pages count from 0 and movie frames from 1, so page 2 shows frame 3 of both mcSents and
    // sents. Without these two clips the setup stops here, after the counters are reset.
    page_ = p;
    textPage_ = pages_[static_cast<std::size_t>(p)];
    wordCount_ = 0;
    wordNow_.clear();
    MovieClip* mcSents = boxes();
    MovieClip* sents = rootClip("sents");
    if (!mcSents || !sents) {
        trace("WShapes: the movie has no mcSents or sents clip");
        return;
    }
    mcSents->gotoAndStop(p + 1);
    sents->gotoAndStop(p + 1);
    MovieClip* btnSent = rootClip("btnSent");
    if (btnSent) btnSent->setMouseEnabled(false);
    // One random frame from 1 to 4 is used for both box halves, so that they match.
    const int look = 1 + Common::pick(4);
    for (const char* b : {"boxUp", "boxDown"})
        if (MovieClip* c = rootClip(b)) c->gotoAndStop(look);
    sents->setMouseEnabled(false);
    sents->setMouseChildren(false);
    if (MovieClip* up = rootClip("boxUp")) {
        up->setMouseEnabled(false);
        up->setMouseChildren(false);
    }
    for (auto& rb : textPage_->readBtn_arr)
        if (rb->btn) rb->btn->setVisible(false);
    // Alpha goes to 0 for all three, but only mcSents fades in at the end of the setup. The other
    // two wait until four words have landed.
    for (const char* b : {"boxDown", "sents", "mcSents"})
        if (MovieClip* c = rootClip(b)) c->setAlpha(0);

    std::vector<std::string> pageWords;
    for (auto& w : textPage_->word_arr) pageWords.push_back(w->getTextVal());
    std::vector<std::string> dropped;
    words_ = chooseWords(pageWords, name_, &dropped);
    // A word without a tile must lose its box too, otherwise the child would face a box that
    // cannot be filled. Boxes are found by name: "cat" belongs to "w_cat".
    for (const auto& d : dropped)
        if (auto* box = mcSents->getChildByName("w_" + d)) mcSents->removeChild(box);

    for (int k = 1; k <= TILES; ++k) {
        MovieClip* t = tile(k);
        if (!t) continue;
        t->gotoAndStop(1);
        // A short sentence leaves the last tiles with an empty word; they are hidden further down,
        // and the hints pass over them.
        const std::string word = k <= static_cast<int>(words_.size()) ? words_[static_cast<std::size_t>(k - 1)] : "";
        if (auto* f = field(t, "txt1")) f->setText(word);
        if (auto* b = t->getChildByName("btn")) {
            // The button is stretched to the word's length: seven letters give scale 1, three
            // letters about 0.43.
            b->setScaleX(static_cast<double>(word.size()) / 7);
            if (auto* bc = dynamic_cast<Sprite*>(b)) bc->setButtonMode(true);
            if (!b->hasEventListener(MouseEvent::MOUSE_DOWN))
                EventHandler::addEvent(b, MouseEvent::MOUSE_DOWN, bind(this, &WShapes::onTileDown));
        }
        // Only the tile itself stops taking presses; its child button still gets them and calls
        // onTileDown().
        t->setMouseEnabled(false);
        fieldsTakeNoPresses(t);
        t->setVisible(!word.empty());
        const int n = mcSents->numChildren();
        if (n > 0) {
            // Each round moves one random box to a random place, which mixes the order. The Ref
            // keeps the box alive while its index changes.
            Ref<DisplayObject> box = mcSents->getChildAt(Common::pick(n));
            mcSents->setChildIndex(box.get(), Common::pick(n));
        }
    }
    // Must follow the mixing, because the places and numbers are given out by child order.
    layoutBoxes();
    if (btnSent) root_->setChildIndex(btnSent, root_->numChildren() - 1);
    DisplayInfo::stopAll(*root_);
    for (const char* b : {"boxDown", "sents"})
        if (MovieClip* c = rootClip(b)) c->setVisible(false);
    // With wordCount_ at 0 this leaves btnSent alone, so the sentence button stays off.
    block(true);
    playPrompt("words_begin");
    Tween::to(mcSents, FADE_S, {.alpha = 1});
    scheduleTileHint();
}

void WShapes::layoutBoxes() {
    MovieClip* mcSents = boxes();
    if (!mcSents || mcSents->numChildren() < TILES) return;
    // In the movie's own pixels, whatever the fitting scale: the two boxes of a row share the
    // movie's width with three equal gaps, so the rows stand centred on the board.
    const double W = MOVIE_W;
    const char* numbers[] = {"1.", "2.", "3.", "4."};
    for (int row = 0; row < 2; ++row) {
        DisplayObject* left = mcSents->getChildAt(row * 2);
        DisplayObject* right = mcSents->getChildAt(row * 2 + 1);
        const double wl = left->width(), wr = right->width();
        // Example: boxes 400 and 300 wide leave 580 pixels, so the gap is 193. The left centre
        // lands at 393 and the right one at 937.
        const double g = std::floor((W - wl - wr) / 3);
        auto place = [&](DisplayObject* box, double centre) {
            // Boxes may be drawn off their origin: the centre of their bounds is what is placed.
            Rectangle b = box->getBounds(mcSents);
            // Moves the box by the distance between the wanted centre and its present one. A box
            // at x 100 whose bounds start at 60 and are 200 wide has its centre at 160; to bring
            // that to 393, x becomes 333.
            box->setX(box->x() + centre - (b.x + b.width / 2));
            box->setY(row == 0 ? 180 : 380);
        };
        place(left, g + wl / 2);
        place(right, W - g - wr / 2);
    }
    // Numbers follow the mixed order, so "1." is always top left and "4." bottom right, whatever
    // the words.
    for (int i = 0; i < TILES; ++i)
        if (auto* f = field(mcSents->getChildAt(i)->asContainer(), "txt")) f->setText(numbers[i]);
}

// --- prompts and hints ---------------------------------------------------------------------

void WShapes::playPrompt(const std::string& prompt) {
    // One prompt at a time: both a prompt still loading and one already playing are given up
    // before the next is asked for.
    stopPrompt();
    lastPrompt_ = prompt;
    std::string path = ContentPath::accept(promptPath(section_, prompt));
    if (path.empty()) return;
    WeakRef<WShapes> self(this);
    LoadRequest request;
    request.onComplete = [self](LoadEvent* e, const LoadRequest::Bytes& bytes, const std::string&) {
        // The load may outlive the activity, so the weak reference and closed_ are checked before
        // anything sounds.
        WShapes* me = self.get();
        if (!me || me->closed_) return;
        me->promptLoad_ = nullptr;
        PromptSound::play(e, bytes, me->prompt_, bind(me, &WShapes::onPromptEnd));
    };
    request.onError = [](const IOErrorEvent& e) { trace("ioErrorHandler: " + e.text()); };
    promptLoad_ = SoundLoad::load(path, request);
}

void WShapes::stopPrompt() { PromptSound::stop(promptLoad_, prompt_, bind(this, &WShapes::onPromptEnd)); }

void WShapes::onPromptEnd(Event&) {
    PromptSound::ended(prompt_, bind(this, &WShapes::onPromptEnd));
    // Only a shown hint goes; a pending one still comes.
    if (tileHint_) removeTileHint();
}

void WShapes::scheduleTileHint() {
    // Cancelling first means each call starts the wait again, and at most one hint is pending.
    Common::cancel(tileCall_);
    tileCall_ = Tween::delayedCall(TILE_HINT_S, bind(this, &WShapes::showTileHint));
}

void WShapes::showTileHint() {
    // The call has fired, so its handle is dropped before anything can try to cancel it.
    tileCall_ = nullptr;
    if (closed_) return;
    MovieClip* t = nullptr;
    // Landed tiles are invisible, so the first visible one still has to be placed. When none is
    // left there is no hint.
    for (int k = 1; k <= TILES && !t; ++k)
        if (MovieClip* c = tile(k); c && c->visible()) t = c;
    if (!t) return;
    removeTileHint();
    tileHint_ = make<SparkleGenerator>();
    addChild(tileHint_);
    tileHint_->addSparkles(t, 3, 0xFFFFFF, 10, 1);
    // The sparkles come first and the hand five seconds later, about fifteen seconds after the
    // last scheduleTileHint().
    handCall_ = Tween::delayedCall(HAND_AFTER_S, bind(this, &WShapes::showTileHand));
}

void WShapes::showTileHand() {
    handCall_ = nullptr;
    if (!tileHint_ || closed_) return;
    MovieClip* t = nullptr;
    for (int k = 1; k <= TILES && !t; ++k)
        if (MovieClip* c = tile(k); c && c->visible()) t = c;
    MovieClip* mcSents = boxes();
    if (!t || !mcSents) return;
    auto* f = field(t, "txt1");
    // The hand leads from the tile to the box of the same word.
    DisplayObject* box = mcSents->getChildByName("w_" + (f ? f->text() : std::string()));
    // Shifts the hand by half the difference between text and tile width: a 90 wide field in a 120
    // wide tile gives 25 - 15 = 10.
    const double offset = 25 + ((f ? f->width() : 0) - t->width()) / 2;
    tileHint_->handToggle(t, box, "right", 2, offset);
    if (tileHint_->ht) tileHint_->ht->setScale(2);
}

void WShapes::removeTileHint() {
    // Also drops hints that are only pending, so a caller that still wants one must schedule it
    // afterwards.
    Common::cancel(tileCall_);
    Common::cancel(handCall_);
    SparkleHint::remove(tileHint_);
}

void WShapes::showNextHint() {
    nextCall_ = nullptr;
    DisplayObject* next = navPart("next_btn");
    if (closed_ || !next) return;
    removeNextHint();
    nextHint_ = make<SparkleGenerator>();
    addChild(nextHint_);
    nextHint_->addSparkles(next, 3, 0xFFFFFF, 10, 1);
    nextHint_->handToggle(next, nullptr, "right", 60, -60);
    if (nextHint_->ht) nextHint_->ht->setScale(1.7);
}

void WShapes::removeNextHint() {
    Common::cancel(nextCall_);
    SparkleHint::remove(nextHint_);
}

// --- dragging ------------------------------------------------------------------------------

WordBtn* WShapes::wordButton(const std::string& text) const {
    if (!textPage_) return nullptr;
    for (auto& w : textPage_->word_arr)
        if (w->getTextVal() == text) return w.get();
    return nullptr;
}

void WShapes::stopSounding() {
    stopPrompt();
    // The local Ref keeps the button alive through kill(), even if a callback clears currentWord_
    // meanwhile. The same holds for the sentence below.
    if (Ref<WordBtn> w = currentWord_) w->kill();
    if (Ref<ReadBtn> rb = currentRead_) rb->kill();
}

void WShapes::onTileDown(MouseEvent& e) {
    // Any press on a tile ends the hint, even one that is ignored below because another tile is
    // being dragged.
    removeTileHint();
    auto* b = dynamic_cast<DisplayObject*>(e.currentTarget());
    auto* t = b && b->parent() ? b->parent()->asMovieClip() : nullptr;
    if (dragged_ || !t || closed_) return;
    Ref<WShapes> hold(this);
    stopSounding();
    auto* f = field(t, "txt1");
    // Read before the frame changes: on frame 1 `txt1` holds the whole word, on the letter frames
    // only its first letter.
    const std::string word = f ? f->text() : std::string();
    MovieClip* mcSents = boxes();
    dragged_ = Ref<MovieClip>(t);
    draggedBox_ = mcSents ? Ref<MovieClip>(mcSents->getChild<MovieClip>("w_" + word)) : nullptr;
    startX_ = t->x();
    startY_ = t->y();
    // The frame is chosen by length: "cat" goes to frame 4, where `txt1` to `txt3` receive c, a
    // and t.
    t->gotoAndStop(static_cast<int>(word.size()) + 1);
    for (std::size_t i = 0; i < word.size(); ++i)
        if (auto* letter = field(t, "txt" + std::to_string(i + 1))) letter->setText(word.substr(i, 1));
    fieldsTakeNoPresses(t);
    EventHandler::addEvent(this, Event::ENTER_FRAME, bind(this, &WShapes::onDragTick));
    // The release is listened for on the whole movie, since the pointer need not be over the tile
    // when the button goes up.
    if (!root_->hasEventListener(MouseEvent::MOUSE_UP))
        EventHandler::addEvent(root_.get(), MouseEvent::MOUSE_UP, bind(this, &WShapes::onDragUp));
}

void WShapes::endDrag() {
    // Removes exactly what onTileDown() added. Both ways a drag can end, landing and release, pass
    // through here.
    EventHandler::removeEvent(this, Event::ENTER_FRAME, bind(this, &WShapes::onDragTick));
    if (root_) EventHandler::removeEvent(root_.get(), MouseEvent::MOUSE_UP, bind(this, &WShapes::onDragUp));
}

void WShapes::onDragTick(Event&) {
    if (!dragged_ || !root_) return;
    Ref<WShapes> hold(this);
    // Tiles are children of root_, so the pointer is read in root_'s coordinates.
    dragged_->setX(root_->mouseX());
    dragged_->setY(root_->mouseY());
    MovieClip* box = draggedBox_.get();
    if (!box) return;
    // The tile lands without a release as soon as it is near enough in both directions. A tile 200
    // by 80 must come within 100 pixels across and 40 down.
    if (std::abs(box->x() - dragged_->x()) >= dragged_->width() / 2 ||
        std::abs(box->y() - dragged_->y()) >= dragged_->height() / 2)
        return;
    endDrag();
    // The drag state is emptied before the word is pressed, so code reached from that press
    // already sees the drag as over.
    Ref<MovieClip> t = std::exchange(dragged_, nullptr);
    Ref<MovieClip> landed = std::exchange(draggedBox_, nullptr);
    t->setVisible(false);
    landed->gotoAndStop(2);
    // Cuts off the "w_" prefix: "w_cat" gives "cat".
    const std::string word = landed->name().substr(2);
    // Must be set before the press, because onWordDown() reads it to know which box to mark.
    wordNow_ = word;
    ++wordCount_;
    scheduleTileHint();
    if (WordBtn* w = wordButton(word)) Common::press(w->btn.get());
}

void WShapes::onDragUp(MouseEvent&) {
    // After a landing dragged_ is already null, so a release that follows counts as no mistake.
    if (!dragged_) return;
    endDrag();
    Ref<MovieClip> t = std::exchange(dragged_, nullptr);
    draggedBox_ = nullptr;
    t->setX(startX_);
    t->setY(startY_);
    std::string word;
    // Only a fallback: on a letter frame this is just the first letter, used if the tile has no
    // entry in words_.
    if (auto* letter = field(t.get(), "txt1")) word = letter->text();
    t->gotoAndStop(1);
    // The tile's word was cut into letters while dragged; frame 1 shows it whole again.
    std::string whole;
    for (int k = 1; k <= TILES; ++k)
        if (tile(k) == t.get() && k <= static_cast<int>(words_.size())) whole = words_[static_cast<std::size_t>(k - 1)];
    if (auto* f = field(t.get(), "txt1")) f->setText(whole.empty() ? word : whole);
    fieldsTakeNoPresses(t.get());
    playPrompt("words_oops");
    scheduleTileHint();
}

// --- words and the sentence ----------------------------------------------------------------

void WShapes::block(bool enable) {
    // Passing true lets presses through and false holds them back. Word and sentence sounds switch
    // this off at their start and on at their end.
    if (textPage_) {
        // Walks a copy of the list, which stays valid even if btnEnable() leads to a change of the
        // page's own list.
        for (auto& w : std::vector<Ref<WordBtn>>(textPage_->word_arr)) {
            w->btnEnable(false);
            w->btnEnable(enable);
        }
        for (auto& rb : std::vector<Ref<ReadBtn>>(textPage_->readBtn_arr)) {
            rb->btnEnable(false);
            rb->btnEnable(enable);
        }
    }
    if (MovieClip* mcSents = boxes())
        for (int i = 0; i < mcSents->numChildren(); ++i) mcSents->getChildAt(i)->setMouseEnabled(enable);
    // Until all four words have landed, the sentence button keeps the disabled state from
    // setupPage().
    if (wordCount_ >= TILES)
        if (MovieClip* b = rootClip("btnSent")) b->setMouseEnabled(enable);
    for (const char* n : {"close_btn", "next_btn"})
        if (auto* o = navPart(n)) o->setMouseEnabled(enable);
}

void WShapes::onWordDown(bool enable, WordBtn* word) {
    if (closed_) return;
    Ref<WShapes> hold(this);
    // A false `enable` marks the start of a word's sound and true its end; the rest of the method
    // is about what follows the end.
    if (!enable) {
        currentWord_ = Ref<WordBtn>(word);
        block(false);
        return;
    }
    currentWord_ = nullptr;
    block(true);
    // Taken and cleared in one step, because readWord() sets wordNow_ anew for the next word.
    const std::string now = std::exchange(wordNow_, std::string());
    if (now.starts_with("wordInSent")) {
        // The prefix is 10 characters long, so "wordInSent3" yields 3 and word 4 is read next.
        readWord(std::atoi(now.c_str() + 10) + 1);
        return;
    }
    if (now.empty()) return;
    if (MovieClip* mcSents = boxes())
        if (auto* box = mcSents->getChild<MovieClip>("w_" + now)) box->gotoAndStop(3);
    // readingSentence_ is never reset, so the automatic reading starts once. Boxes pressed again
    // later only go back to frame 3.
    if (wordCount_ == TILES && !readingSentence_ && !finale_) {
        readingSentence_ = true;
        removeTileHint();
        if (MovieClip* b = rootClip("btnSent")) b->setMouseEnabled(true);
        for (const char* n : {"boxDown", "sents"}) {
            if (MovieClip* c = rootClip(n)) {
                c->setVisible(true);
                // Both clips fade in, but only `sents` carries the callback; otherwise the reading
                // would start twice.
                Tween::to(
                    c, FADE_S,
                    {.alpha = 1,
                     .onComplete = n == std::string("sents") ? bind(this, &WShapes::sentenceShown) : BoundMethod{}});
            }
        }
    }
}

void WShapes::sentenceShown() {
    if (!closed_) readWord(1);
}

void WShapes::readWord(int k) {
    removeTileHint();
    removeNextHint();
    MovieClip* sent = sentClip();
    if (!sent || !textPage_) return;
    // Word k, counted from 1, is shown on frame k + 1, and the last frame is kept for the whole
    // sentence. With 7 frames, words 1 to 5 use frames 2 to 6, and k = 6 passes on to
    // readSentence().
    if (k >= sent->totalFrames() - 1) {
        sent->gotoAndStop(1);
        readSentence();
        return;
    }
    sent->gotoAndStop(k + 1);
    const auto& words = textPage_->word_arr;
    // A missing word or one that starts with a sentence mark is not pressed. The call with k + 1
    // ends at the frame limit above at the latest.
    if (static_cast<int>(words.size()) > k - 1 &&
        !StringUtil::startsWithSentenceEnd(words[static_cast<std::size_t>(k - 1)]->getTextVal())) {
        // The number stored here lets onWordDown() carry on with the following word when this one
        // ends.
        wordNow_ = "wordInSent" + std::to_string(k);
        Common::press(words[static_cast<std::size_t>(k - 1)]->btn.get());
        return;
    }
    // A button that cannot sound would stall the reading: go on with the next word.
    readWord(k + 1);
}

void WShapes::readSentence() {
    MovieClip* sent = sentClip();
    if (!sent || !textPage_ || textPage_->readBtn_arr.empty()) return;
    // Shows the last frame while the page's first read button speaks; onSentDown() returns to
    // frame 1 at the end.
    sent->gotoAndStop(sent->totalFrames());
    Common::press(textPage_->readBtn_arr.front()->btn.get());
}

void WShapes::onSentDown(bool enable, ReadBtn* rb) {
    if (closed_) return;
    Ref<WShapes> hold(this);
    if (!enable) {
        currentRead_ = Ref<ReadBtn>(rb);
        block(false);
        return;
    }
    currentRead_ = nullptr;
    block(true);
    if (MovieClip* sent = sentClip()) sent->gotoAndStop(1);
    MovieClip* stars = rootClip("stars");
    // The stars play after the first full reading only; finale_ stays set, so later readings just
    // reset the sentence.
    if (!finale_ && stars && stars->currentFrame() == 1) {
        finale_ = true;
        stars->play();
        EventHandler::addEvent(stars, Event::ENTER_FRAME, bind(this, &WShapes::onStarsTick));
    }
}

void WShapes::onStarsTick(Event&) {
    MovieClip* stars = rootClip("stars");
    // Called on every frame while the stars play, and passes this line only at their last frame.
    if (!stars || stars->currentFrame() < stars->totalFrames()) return;
    stars->stop();
    EventHandler::removeEvent(stars, Event::ENTER_FRAME, bind(this, &WShapes::onStarsTick));
    Common::cancel(nextCall_);
    nextCall_ = Tween::delayedCall(NEXT_HINT_S, bind(this, &WShapes::showNextHint));
    if (auto* n = navPart("next_btn")) n->setVisible(true);
    // From here on the sentence can be heard again by a press. The listener checks keep one
    // handler per clip.
    if (MovieClip* b = rootClip("btnSent")) {
        b->setButtonMode(true);
        if (!b->hasEventListener(MouseEvent::MOUSE_DOWN))
            EventHandler::addEvent(b, MouseEvent::MOUSE_DOWN, bind(this, &WShapes::onSentBtnDown));
    }
    if (MovieClip* mcSents = boxes())
        for (int i = 0; i < mcSents->numChildren(); ++i) {
            DisplayObject* box = mcSents->getChildAt(i);
            // With its children out of play, the box as a whole is the target of the press.
            if (auto* c = box->asContainer()) c->setMouseChildren(false);
            if (!box->hasEventListener(MouseEvent::MOUSE_DOWN))
                EventHandler::addEvent(box, MouseEvent::MOUSE_DOWN, bind(this, &WShapes::onBoxDown));
        }
}

void WShapes::onSentBtnDown(MouseEvent&) {
    // A press is ignored while a word or the sentence sounds, so two readings never overlap.
    if (closed_ || currentWord_ || currentRead_) return;
    readSentence();
}

void WShapes::onBoxDown(MouseEvent& e) {
    auto* box = dynamic_cast<MovieClip*>(e.currentTarget());
    // A name needs "w_" and at least one more character before a word can be cut from it.
    if (closed_ || !box || currentWord_ || currentRead_ || box->name().size() < 3) return;
    // Frame 2 shows while the word sounds; onWordDown() sets frame 3 at the end, as after a
    // landing.
    box->gotoAndStop(2);
    wordNow_ = box->name().substr(2);
    if (WordBtn* w = wordButton(wordNow_)) Common::press(w->btn.get());
}

// --- close ---------------------------------------------------------------------------------

void WShapes::onNextDown(MouseEvent&) { close(true); }
void WShapes::onCloseDown(MouseEvent&) { close(false); }

void WShapes::close(bool finished) {
    if (closed_) return;
    Ref<WShapes> hold(this);
    // Set before the sounds are ended: onWordDown() and onSentDown() return at once when closed,
    // so ending a word cannot start the next one.
    closed_ = true;
    // The sounding word or sentence stops every sound when it ends: end it before the click.
    if (Ref<WordBtn> w = std::exchange(currentWord_, nullptr)) w->kill();
    if (Ref<ReadBtn> rb = std::exchange(currentRead_, nullptr)) rb->kill();
    stopPrompt();
    LibrarySound::play("switchToggle");
    // Only leaving through the next button reports the activity as finished; the close button
    // skips this.
    if (finished) {
        finished_ = TextUtils::settings.rateVal;
        Tracking::nRate(finished_);
    }
    EventHandler::removeAllEvents();
    if (parser_) parser_->kill();
    parser_ = nullptr;
    LoadFile::killAll();
    movieLoad_ = nullptr;
    Basic::rmvGlimLoader();
    removeNextHint();
    removeTileHint();
    pages_.clear();
    textPage_ = nullptr;
    // Comes last, after loads, hints and pages are let go. `hold` keeps this object alive until
    // the method returns, even if the host releases it here.
    if (host_) host_->resetMainIndex();
}

}  // namespace app
