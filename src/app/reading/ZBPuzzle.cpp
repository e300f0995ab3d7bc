/*
 * Runs a puzzle in which word pieces are dragged into slots to build a sentence, page by page. The
 * movie, the text and the sounds load independently, and testStart() opens page 1 when all are in.
 * On each page placed pieces count up filled_; the last one leads through allFilled(), the spoken
 * sentence and the curtains to the next button. showPage() resets the state that these steps
 * share. variant_ is 0 for the whole sentence, or 1 or 2 for one half of it, and must split words,
 * sounds and indexes alike. After close() the late callbacks find closed_ set and do nothing.
 */
#include "app/reading/ZBPuzzle.h"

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
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/text/TextField.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
bool isPunctuation(const std::string& s) {
    // An empty token also counts as punctuation, since it holds no letter or digit.
    return std::none_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c); });
}

MovieClip* childClip(DisplayObjectContainer* c, const std::string& name) {
    return c ? c->getChild<MovieClip>(name) : nullptr;
}
std::uint32_t colourOf(const std::string& label) {
    std::string hex = label;
    if (!hex.empty() && hex[0] == '#') hex = hex.substr(1);
    // Checked before std::stoul, which would throw on text that is not a number. "#FF8000" gives
    // 0xFF8000; a label of another form gives white.
    if (hex.size() != 6 || !std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return 0xFFFFFF;
    return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
}
}  // namespace

void ZBPuzzle::registerClass() {
    ClassRegistry::instance().add<ZBPuzzle, ContentHost*, std::string, std::string>(CLASS_NAME);
}

std::string ZBPuzzle::moviePath(const std::string& name) { return "/mi/tovel/puzzle-shapes/" + name + "_v"; }
std::string ZBPuzzle::textPath(const std::string& name) { return "/xml/puzzle-shapes/" + name + "_v.xml"; }

std::vector<std::string> ZBPuzzle::pageWords(const std::vector<std::string>& tokens, int variant) {
    std::vector<std::string> half = tokens;
    if (variant == 1 || variant == 2) {
        // An odd count gives the second half the extra word: 7 tokens split into 3 and 4.
        // onXMLparsed() and wordIndex() round the same way and must stay in step with this.
        const std::size_t h = tokens.size() / 2;
        half = variant == 1 ? std::vector<std::string>(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(h))
                            : std::vector<std::string>(tokens.begin() + static_cast<std::ptrdiff_t>(h), tokens.end());
    }
    // At most one closing token is dropped, after the split, so each half loses its own end mark.
    // With a, b, "." and c, d, "." variant 1 keeps a, b and variant 2 keeps c, d.
    if (!half.empty() && StringUtil::startsWithSentenceEnd(half.back())) half.pop_back();
    return half;
}

double ZBPuzzle::fitScale(double width, double height) {
    // The movie's 800 rows fill the rows the screen shows of the stage: its 768 on a screen as
    // wide as the stage or wider. (One plus the difference of the two heights' scales only
    // comes near that, and left a pixel of backdrop at the edges.)
    double s = height / 800 / std::min(width / 1024, height / 768);
    if (width > 2300 && height > 1450) s += 0.1;
    return s;
}

ZBPuzzle::ZBPuzzle(ContentHost* host, std::string, std::string name) : host_(host), name_(std::move(name)) {
    setName("ZBPuzzle");
    // This one puzzle is played with half of its sentence, the half being picked anew each time.
    variant_ = name_ == "ps-baby" ? 1 + Common::pick(2) : 0;
    if (host_)
        if (MovieClip* bg = host_->main_bg()) Conversions::setRGB(*bg, BACKGROUND);
    addChild(Basic::addUIGlimLoader(LOADER_COLOUR));
    buildNav();

    WeakRef<ZBPuzzle> self(this);
    LoadRequest request = ActivityLoader::movieRequest(self, &ZBPuzzle::onMovieLoaded);
    request.onInit = [](LoadEvent& e) {
        if (MovieClip* root = e.content()) DisplayInfo::stopAtFrame1(*root);
    };
    std::string movie = ContentPath::accept(moviePath(name_));
    std::string text = ContentPath::accept(textPath(name_));
    if (!movie.empty()) movieLoad_ = ActivityLoader::load(movie, request);
    if (!text.empty() && !closed_)
        parser_ =
            ActivityLoader::parseText(text, self, &ZBPuzzle::onWordDown, &ZBPuzzle::onSentDown, &ZBPuzzle::onXMLparsed);
}

void ZBPuzzle::buildNav() {
    nav_ = TovelBar::build(bind(this, &ZBPuzzle::onNextDown), bind(this, &ZBPuzzle::onCloseDown), {});
    if (nav_) addChild(nav_);
}

DisplayObject* ZBPuzzle::navPart(const std::string& name) const { return TovelBar::part(nav_.get(), name); }
MovieClip* ZBPuzzle::rootClip(const std::string& name) const { return childClip(root_.get(), name); }
MovieClip* ZBPuzzle::piece(int k) const { return childClip(rootClip("pieces"), "piece" + std::to_string(k)); }
MovieClip* ZBPuzzle::slot(int k) const { return childClip(rootClip("puzzlebar"), "pBar" + std::to_string(k)); }
std::string ZBPuzzle::pageName(const std::string& base) const {
    // Falls back to the plain name when the movie has no numbered clip for this variant, so one
    // clip can serve both.
    if (variant_ && root_ && root_->getChildByName(base + std::to_string(variant_)))
        return base + std::to_string(variant_);
    return base;
}
MovieClip* ZBPuzzle::sentenceClip() const { return rootClip(pageName("sentence")); }
MovieClip* ZBPuzzle::animationClip() const { return rootClip(pageName("animation")); }
ReadBtn* ZBPuzzle::sentenceButton(TextPage* page) const {
    if (!page || page->readBtn_arr.empty()) return nullptr;
    // For the second half the second read button is used, if the page has one.
    std::size_t i = variant_ == 2 && page->readBtn_arr.size() > 1 ? 1 : 0;
    return page->readBtn_arr[i].get();
}
int ZBPuzzle::wordIndex(int k) const {
    if (!textPage_) return -1;
    const int half = static_cast<int>(textPage_->word_arr.size()) / 2;
    // Slots count from 1 and words from 0. With 7 words, slot 1 of variant 2 is word 3, the first
    // word of the second half.
    return (variant_ == 2 ? half : 0) + k - 1;
}

// --- loading -------------------------------------------------------------------------------

void ZBPuzzle::onMovieLoaded(LoadEvent& e) {
    // root_ doubles as the sign that the movie has arrived, so a second delivery is ignored.
    if (closed_ || root_ || !e.content()) return;
    root_ = Ref<MovieClip>(e.content());
    root_->gotoAndStop(1);
    DisplayInfo::stopAtFrame1(*root_);
    // Index 0 puts the movie beneath the bar, which was added earlier.
    addChildAt(root_, 0);
    fit();
    testStart();
}

void ZBPuzzle::fit() {
    const double w = AppFuncs::stageWidth(), h = AppFuncs::stageHeight();
    const double s = fitScale(w, h);
    root_->setScaleX(s);
    root_->setScaleY(s);
    // Centres the 1280 x 800 movie on the point (512, 384). At scale 0.96 x is 512 - 614.4 =
    // -102.4 and y is 0, so it overhangs on both sides.
    root_->setX(512 - 1280 * s / 2);
    root_->setY(384 - 800 * s / 2);
    if (MovieClip* stars = rootClip("stars")) placeStars(*stars);
}

void ZBPuzzle::placeStars(MovieClip& stars) {
    // The movie is wider than the stage and cut at both sides: the stars go to the top left of
    // what the screen shows, whatever its size.
    const Rectangle shown = AppFuncs::shownArea();
    const Point topLeft{shown.x + STARS_MARGIN, shown.y + STARS_MARGIN};
    // The drawn bounds are measured because the clip's own origin need not be its visible corner.
    // Empty bounds give nothing to align, so the stars stay put.
    const Rectangle b = stars.getBounds(this);  // the activity lies at the stage's origin
    if (b.width <= 0 || b.height <= 0) return;
    const double s = root_->scaleX();
    // The distance is measured on the stage but x is in the movie's units, hence the division: 48
    // on the stage is 50 at scale 0.96.
    stars.setX(stars.x() + (topLeft.x - b.x) / s);
    stars.setY(stars.y() + (topLeft.y - b.y) / s);
}

void ZBPuzzle::onXMLparsed(std::vector<Ref<TextPage>> pages) {
    if (closed_ || pagesIn_) return;
    pages_ = std::move(pages);
    pagesIn_ = true;
    for (auto& page : pages_) {
        std::vector<std::string> tokens;
        for (auto& w : page->word_arr) tokens.push_back(w->getTextVal());
        const std::size_t half = tokens.size() / 2;
        const std::size_t from = variant_ == 2 ? half : 0;
        const std::size_t to = variant_ == 1 ? half : tokens.size();
        // Only the words of the chosen half are queued, and punctuation is skipped so that it does
        // not hold up the start.
        for (std::size_t i = from; i < to; ++i)
            if (!isPunctuation(tokens[i])) soundQueue_.push_back(page->word_arr[i]);
    }
    WeakRef<ZBPuzzle> self(this);
    for (auto& page : pages_) {
        ReadBtn* rb = sentenceButton(page.get());
        if (!rb) continue;
        // The sentence sounds are all requested at once and counted as they arrive, while the word
        // sounds are loaded one after the other.
        rb->loadSound([self](ReadBtn&) {
            if (ZBPuzzle* me = self.get(); me && !me->closed_) {
                ++me->sentencesIn_;
                me->testStart();
            }
        });
    }
    loadNextWord();
}

void ZBPuzzle::loadNextWord() {
    if (closed_) return;
    // The end of the queue, reached at once when there are no words to load. This is the one place
    // that sets wordsIn_.
    if (nextSound_ >= soundQueue_.size()) {
        wordsIn_ = true;
        testStart();
        return;
    }
    Ref<WordBtn> w = soundQueue_[nextSound_];
    WeakRef<ZBPuzzle> self(this);
    WeakRef<WordBtn> word(w.get());
    LoadRequest request;
    request.onComplete = [self, word](LoadEvent* e, const LoadRequest::Bytes& bytes, const std::string&) {
        ZBPuzzle* me = self.get();
        if (!me || me->closed_) return;
        if (WordBtn* wb = word.get()) wb->setSound(SoundLoad::soundOf(e, bytes));
        me->wordLoad_ = nullptr;
        ++me->nextSound_;
        // Each finished load starts the next, so no two word sounds load at the same time.
        me->loadNextWord();
    };
    // A missing word sound holds the start: close is the way out.
    request.onError = [](const IOErrorEvent& e) { trace("ioErrorHandler: " + e.text()); };
    std::string path = ContentPath::accept(w->sndFile);
    if (path.empty()) {
        trace("ZBPuzzle: no sound file for " + w->getTextVal());
        return;
    }
    wordLoad_ = SoundLoad::load(path, request);
}

void ZBPuzzle::testStart() {
    const int sentences = static_cast<int>(pages_.size());
    // Called after each arrival, in whatever order, and passes once: movie, pages, word sounds and
    // one sentence sound for each page must be in. started_ bars a second start.
    if (started_ || closed_ || !root_ || !pagesIn_ || !wordsIn_ || sentencesIn_ < sentences || pages_.empty()) return;
    started_ = true;
    ++startCount_;
    Basic::rmvGlimLoader();
    opened_ = TextUtils::settings.rateVal;
    Tracking::insideFlash(opened_);
    promptCall_ = Tween::delayedCallFrames(PROMPT_FRAMES, bind(this, &ZBPuzzle::playPrompt));
    showPage(1);
}

// --- prompt and hints ----------------------------------------------------------------------

void ZBPuzzle::playPrompt() {
    promptCall_ = nullptr;
    // A child who has already pressed a piece does not need the prompt.
    if (touched_ || closed_) return;
    promptPlayed_ = true;
    WeakRef<ZBPuzzle> self(this);
    LoadRequest request;
    request.onComplete = [self](LoadEvent* e, const LoadRequest::Bytes& bytes, const std::string&) {
        ZBPuzzle* me = self.get();
        if (!me || me->closed_) return;
        me->promptLoad_ = nullptr;
        PromptSound::play(e, bytes, me->prompt_, bind(me, &ZBPuzzle::onPromptEnd));
    };
    request.onError = [](const IOErrorEvent& e) { trace("ioErrorHandler: " + e.text()); };
    promptLoad_ = SoundLoad::load(PROMPT, request);
}

void ZBPuzzle::stopPrompt() {
    // The prompt may be waiting, loading or playing: the delayed call is cancelled here, and the
    // load and the sound are handed to the next line.
    Common::cancel(promptCall_);
    PromptSound::stop(promptLoad_, prompt_, bind(this, &ZBPuzzle::onPromptEnd));
}

void ZBPuzzle::onPromptEnd(Event&) {
    PromptSound::ended(prompt_, bind(this, &ZBPuzzle::onPromptEnd));
    Common::cancel(hintCall_);
    // On page 1 the first hint follows the end of the prompt; later pages set their own timer in
    // showPage().
    hintCall_ = Tween::delayedCall(FIRST_HINT_S, bind(this, &ZBPuzzle::showPieceHint));
}

void ZBPuzzle::clearHint() {
    Common::cancel(hintCall_);
    SparkleHint::remove(hint_);
}

void ZBPuzzle::showPieceHint() {
    hintCall_ = nullptr;
    if (closed_ || dragged_) return;
    int k = 1;
    while (k <= slots() && piece(k) && !piece(k)->visible()) ++k;
    MovieClip* p = piece(k);
    if (k > slots() || !p) return;
    clearHint();
    hint_ = make<SparkleGenerator>();
    addChild(hint_);
    hint_->addSparkles(p, 3, 0xFFFFFF, 10, 1);
    hint_->handToggle(p, slot(k), "right", 60, -20);
    if (hint_->ht) {
        hint_->ht->setScale(1.5);
        hint_->ht->setY(hint_->ht->y() - 40);
    }
}

void ZBPuzzle::showNextHint() {
    hintCall_ = nullptr;
    DisplayObject* next = navPart("next_btn");
    if (closed_ || !next) return;
    clearHint();
    hint_ = make<SparkleGenerator>();
    addChild(hint_);
    hint_->addSparkles(next, 3, 0xFFFFFF, 10, 1);
    hint_->handToggle(next, nullptr, "right", 120, -60);
    if (hint_->ht) hint_->ht->setScale(2);
}

// --- pages ---------------------------------------------------------------------------------

void ZBPuzzle::showPage(int p) {
    page_ = p;
    filled_ = 0;
    speaking_ = 0;
    reading_ = rewarded_ = turning_ = false;
    if (textPage_ && textPage_->parent()) textPage_->parent()->removeChild(textPage_.get());
    // A page number out of range leaves no text page, which the steps below allow for.
    textPage_ = p >= 1 && p <= static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(p - 1)] : nullptr;
    root_->gotoAndStop(p);
    // The new frame may bring in clips that would start playing by themselves.
    DisplayInfo::stopAll(*root_);
    if (variant_) {
        // 3 - variant_ turns 1 into 2 and 2 into 1: the other half's clips are hidden.
        const std::string other = std::to_string(3 - variant_);
        for (const char* base : {"sentence", "animation"})
            if (auto* o = root_->getChildByName(base + other)) o->setVisible(false);
    }
    if (MovieClip* a = rootClip("puzzleBarAlpha")) a->gotoAndStop(1);
    if (MovieClip* bar = rootClip("puzzlebar")) bar->gotoAndStop(p);
    // A movie may keep one set of slots and sentence words for every page: empty them.
    for (int k = 1; MovieClip* s = slot(k); ++k) {
        s->gotoAndStop(1);
        // Takes back the colour that endDrag() gave to a filled slot.
        s->setColorTransform(ColorTransform());
    }
    for (int k = 1; MovieClip* w = childClip(sentenceClip(), "word" + std::to_string(k)); ++k) w->gotoAndStop(1);
    if (MovieClip* colours = rootClip("pieceColor")) {
        const int c = 1 + Common::pick(colours->totalFrames());
        colours->gotoAndStop(c);
        // The label of the chosen frame holds the colour itself. The same colour_ goes to the
        // pieces here and to each slot as it is filled.
        colour_ = colourOf(colours->currentLabel());
    }
    std::vector<std::string> tokens;
    if (textPage_)
        for (auto& w : textPage_->word_arr) tokens.push_back(w->getTextVal());
    words_ = pageWords(tokens, variant_);
    MovieClip* pieces = rootClip("pieces");
    for (int k = 1; pieces && piece(k); ++k) {
        MovieClip* pc = piece(k);
        // Pieces placed on the former page still lie at their slots, so they are put back before
        // they are shown again.
        goHome(*pc);
        pc->gotoAndStop(p);
        // The movie may hold more pieces than this sentence needs; the rest are hidden.
        if (k > slots()) {
            pc->setVisible(false);
            continue;
        }
        pc->setVisible(true);
        pc->setMouseChildren(false);
        pc->setMouseEnabled(true);
        pc->setButtonMode(true);
        if (MovieClip* set = childClip(pc, "pSet")) set->gotoAndStop(k);
        if (MovieClip* pp = childClip(pc, "pp")) pp->gotoAndStop(READY);
        if (MovieClip* img = childClip(pc, "img")) Conversions::setRGB(*img, colour_);
        if (auto* f = pc->getChild<TextField>("txt")) f->setText(words_[static_cast<std::size_t>(k - 1)]);
        // endDrag() takes the listener off a placed piece, while one that was never placed still
        // has it.
        if (!pc->hasEventListener(MouseEvent::MOUSE_DOWN))
            EventHandler::addEvent(pc, MouseEvent::MOUSE_DOWN, bind(this, &ZBPuzzle::onPieceDown));
    }
    if (textPage_) {
        for (auto& rb : textPage_->readBtn_arr)
            if (rb->btn) rb->btn->setVisible(false);
        // The loop runs over a copy, so a change to the page's list during the calls cannot upset
        // it.
        for (auto& w : std::vector<Ref<WordBtn>>(textPage_->word_arr)) {
            w->btnEnable(false);
            w->btnEnable(true);
        }
        for (auto& rb : std::vector<Ref<ReadBtn>>(textPage_->readBtn_arr)) {
            rb->btnEnable(false);
            rb->btnEnable(true);
        }
        // Stays hidden while the sentence is being built; onSentenceTick() shows it.
        textPage_->setVisible(false);
        // Under the curtains, which close over the read sentence.
        DisplayObject* curtains = rootClip("curtains");
        const int at = curtains ? root_->getChildIndex(curtains) : -1;
        if (at >= 0)
            root_->addChildAt(textPage_, at);
        else
            root_->addChild(textPage_);
    }
    if (pieces) {
        // Stops the pieces at their last frame, so their entrance does not loop.
        pieces->addFrameScript(pieces->totalFrames(), bind(this, &ZBPuzzle::piecesEnd));
        pieces->play();
    }
    if (p >= 2) {
        Common::cancel(hintCall_);
        hintCall_ = Tween::delayedCall(PAGE_HINT_S, bind(this, &ZBPuzzle::showPieceHint));
    }
}

void ZBPuzzle::goHome(MovieClip& pc) {
    auto it = std::find_if(homes_.begin(), homes_.end(), [&](const Home& h) { return h.piece.get() == &pc; });
    if (it == homes_.end()) {
        // The first visit records the place the movie gave the piece; later visits restore it.
        // This must therefore run before the piece is first dragged.
        homes_.push_back({WeakRef<MovieClip>(&pc), pc.x(), pc.y(), pc.rotation()});
        return;
    }
    pc.setX(it->x);
    pc.setY(it->y);
    pc.setRotation(it->rotation);
}

void ZBPuzzle::piecesEnd() {
    if (MovieClip* pieces = rootClip("pieces")) pieces->stop();
}

// --- dragging ------------------------------------------------------------------------------

void ZBPuzzle::onPieceDown(MouseEvent& e) {
    auto* pc = dynamic_cast<MovieClip*>(e.currentTarget());
    // Set even when the press is refused below, so any press on a piece keeps the prompt from
    // starting.
    touched_ = true;
    clearHint();
    if (closed_ || dragged_ || !pc || !root_) return;
    int k = 0;
    // Finds the piece's number, which also names its slot and its word; a clip that is not among
    // this page's pieces is ignored.
    for (int i = 1; i <= slots(); ++i)
        if (piece(i) == pc) k = i;
    if (!k) return;
    dragged_ = Ref<MovieClip>(pc);
    draggedK_ = k;
    startX_ = pc->x();
    startY_ = pc->y();
    pc->setRotation(0);
    if (MovieClip* pp = childClip(pc, "pp")) pp->gotoAndStop(DRAG);
    // Both listeners sit on the movie's root, so the drag goes on when the pointer runs ahead of
    // the piece.
    if (!root_->hasEventListener(MouseEvent::MOUSE_MOVE))
        EventHandler::addEvent(root_.get(), MouseEvent::MOUSE_MOVE, bind(this, &ZBPuzzle::onDragMove));
    if (!root_->hasEventListener(MouseEvent::MOUSE_UP))
        EventHandler::addEvent(root_.get(), MouseEvent::MOUSE_UP, bind(this, &ZBPuzzle::onDragUp));
}

void ZBPuzzle::onDragMove(MouseEvent&) {
    if (!dragged_ || !root_) return;
    const double mx = root_->mouseX(), my = root_->mouseY();
    // Leaving this area, in the movie's own units, counts as a miss: at x = 1151 the piece goes
    // back.
    if (mx < 20 || mx > 1150 || my < 20 || my > 760) {
        endDrag(false);
        return;
    }
    DisplayObjectContainer* parent = dragged_->parent();
    Point at = parent ? parent->globalToLocal(root_->localToGlobal({mx, my})) : Point{mx, my};
    dragged_->setX(at.x);
    // Sets the piece's origin half its height below the pointer.
    dragged_->setY(at.y + dragged_->height() / 2);
    MovieClip* bar = slot(draggedK_);
    if (!bar || !parent) return;
    Point mine = parent->localToGlobal({dragged_->x(), dragged_->y()});
    Point its = bar->parent()->localToGlobal({bar->x(), bar->y()});
    // Compared in the movie's own units, whatever the fitting scale.
    const Point a = root_->globalToLocal(mine), b = root_->globalToLocal(its);
    // Snapping happens during the move, with no release needed, and both distances must be within
    // the limit.
    if (std::abs(a.x - b.x) < SNAP && std::abs(a.y - b.y) < SNAP) endDrag(true);
}

void ZBPuzzle::onDragUp(MouseEvent&) {
    if (dragged_) endDrag(false);
}

void ZBPuzzle::endDrag(bool snapped) {
    Ref<ZBPuzzle> hold(this);
    // Emptied before anything else: showPieceHint() below refuses to run while a piece is held.
    Ref<MovieClip> pc = std::exchange(dragged_, nullptr);
    const int k = std::exchange(draggedK_, 0);
    if (root_) {
        EventHandler::removeEvent(root_.get(), MouseEvent::MOUSE_MOVE, bind(this, &ZBPuzzle::onDragMove));
        EventHandler::removeEvent(root_.get(), MouseEvent::MOUSE_UP, bind(this, &ZBPuzzle::onDragUp));
    }
    if (!pc) return;
    if (!snapped) {
        pc->setX(startX_);
        pc->setY(startY_);
        if (MovieClip* pp = childClip(pc.get(), "pp")) pp->gotoAndStop(READY);
        Common::cancel(hintCall_);
        // A miss brings the hint back at once, without the usual wait.
        showPieceHint();
        return;
    }
    stopPrompt();
    // Cuts off the word still sounding from the piece before.
    if (Ref<WordBtn> w = currentWord_) w->kill();
    MovieClip* bar = slot(k);
    if (bar) {
        // The slot and the piece have different parents, so the slot's place is converted through
        // the stage into the piece's own coordinates.
        Point its = pc->parent()->globalToLocal(bar->parent()->localToGlobal({bar->x(), bar->y()}));
        pc->setX(its.x);
        pc->setY(its.y);
        bar->gotoAndStop(COMPLETE);
        Conversions::setRGB(*bar, colour_);
    }
    if (MovieClip* pp = childClip(pc.get(), "pp")) pp->gotoAndStop(COMPLETE);
    // The completed slot stands in for the piece from here on; being hidden is also what marks the
    // piece as placed for showPieceHint().
    pc->setVisible(false);
    pc->setMouseEnabled(false);
    EventHandler::removeEvent(pc.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBPuzzle::onPieceDown));
    if (MovieClip* word = childClip(sentenceClip(), "word" + std::to_string(k))) word->gotoAndStop(2);
    ++filled_;
    // Remembers whose word is about to sound, so that onWordDown() can move that word's clip from
    // frame 2 to frame 3 when it ends.
    speaking_ = k;
    showPieceHint();
    const int i = wordIndex(k);
    if (textPage_ && i >= 0 && i < static_cast<int>(textPage_->word_arr.size()))
        Common::press(textPage_->word_arr[static_cast<std::size_t>(i)]->btn.get());
    // Comes after the last word has been pressed, and also clears any hint left over.
    if (filled_ == slots()) allFilled();
}

// --- the built sentence --------------------------------------------------------------------

void ZBPuzzle::onWordDown(bool enable, WordBtn* word) {
    if (closed_) return;
    if (!enable) {
        currentWord_ = Ref<WordBtn>(word);
        return;
    }
    currentWord_ = nullptr;
    // speaking_ is 0 when the word was not sounded by placing a piece; then no clip changes.
    if (const int k = std::exchange(speaking_, 0))
        if (MovieClip* w = childClip(sentenceClip(), "word" + std::to_string(k))) w->gotoAndStop(3);
}

void ZBPuzzle::allFilled() {
    clearHint();
    MovieClip* sentence = sentenceClip();
    if (MovieClip* a = rootClip("puzzleBarAlpha")) a->play();
    if (!sentence) {
        trace("ZBPuzzle: the movie has no sentence clip");
        return;
    }
    sentence->play();
    // The sentence clip plays to its end before the reading starts; onSentenceTick() waits for its
    // last frame.
    EventHandler::addEvent(sentence, Event::ENTER_FRAME, bind(this, &ZBPuzzle::onSentenceTick));
}

void ZBPuzzle::onSentenceTick(Event&) {
    MovieClip* sentence = sentenceClip();
    if (!sentence || sentence->currentFrame() < sentence->totalFrames()) return;
    sentence->stop();
    EventHandler::removeEvent(sentence, Event::ENTER_FRAME, bind(this, &ZBPuzzle::onSentenceTick));
    if (!textPage_) return;
    textPage_->setVisible(true);
    // Set before the press, because onSentDown() gives the reward only while reading_ is true.
    reading_ = true;
    if (ReadBtn* rb = sentenceButton(textPage_.get())) Common::press(rb->btn.get());
}

void ZBPuzzle::onSentDown(bool enable, ReadBtn* rb) {
    if (closed_) return;
    Ref<ZBPuzzle> hold(this);
    if (!enable) {
        currentRead_ = Ref<ReadBtn>(rb);
        // A word still sounding is cut off, so it does not run into the sentence.
        if (Ref<WordBtn> w = std::exchange(currentWord_, nullptr)) w->kill();
        return;
    }
    Ref<ReadBtn> ended = std::exchange(currentRead_, nullptr);
    // The read sentence goes back to its text colour, whatever cue the sound ended on.
    if (textPage_)
        for (auto& w : std::vector<Ref<WordBtn>>(textPage_->word_arr)) w->highlight(false);
    // Only the sentence read to its end brings the curtains (not a failed or cut-off read).
    if (!reading_ || rewarded_ || !ended || !ended->sndFinish) return;
    // Once for each page: reading the sentence again does not bring another star or curtain.
    rewarded_ = true;
    MovieClip* curtains = rootClip("curtains");
    if (MovieClip* star = childClip(rootClip("stars"), "star" + std::to_string(page_))) star->play();
    if (!curtains) {
        showNext();
        return;
    }
    // The curtains are shut at frame 15, or at the last frame if they have fewer: a 10-frame clip
    // stops at 10.
    curtains->addFrameScript(std::min(15, curtains->totalFrames()), bind(this, &ZBPuzzle::curtainsClosed));
    curtains->play();
}

void ZBPuzzle::curtainsClosed() {
    MovieClip* curtains = rootClip("curtains");
    if (!curtains || turning_) return;
    curtains->stop();
    // The script has to go, because onNextDown() later plays the curtains on from this same frame.
    curtains->removeFrameScript(std::min(15, curtains->totalFrames()));
    MovieClip* anim = animationClip();
    if (!anim) {
        showNext();
        return;
    }
    anim->play();
    stopCall_ = Tween::delayedCall(ANIMATION_STOP_S, bind(this, &ZBPuzzle::stopAnimation));
    // The next button appears after as many frames as the animation has, while stopCall_ ends the
    // animation on its own timer.
    nextCall_ = Tween::delayedCallFrames(anim->totalFrames(), bind(this, &ZBPuzzle::showNext));
}

void ZBPuzzle::stopAnimation() {
    stopCall_ = nullptr;
    if (MovieClip* anim = animationClip()) {
        anim->stop();
        DisplayInfo::stopAll(*anim);
    }
}

// Reached after the animation, or directly when the movie has no curtains or no animation.
void ZBPuzzle::showNext() {
    nextCall_ = nullptr;
    if (closed_) return;
    if (auto* n = navPart("next_btn")) n->setVisible(true);
    Common::cancel(hintCall_);
    hintCall_ = Tween::delayedCall(NEXT_HINT_S, bind(this, &ZBPuzzle::showNextHint));
}

void ZBPuzzle::onNextDown(MouseEvent&) {
    if (closed_ || turning_) return;
    clearHint();
    // A puzzle ends with its last page, and at page 3 even if the text holds more.
    if (page_ >= static_cast<int>(pages_.size()) || page_ >= 3) {
        finished_ = TextUtils::settings.rateVal;
        Tracking::nRate(finished_);
        if (textPage_) textPage_->setVisible(false);
        close(true);
        return;
    }
    LibrarySound::play("switchToggle");
    if (auto* n = navPart("next_btn")) n->setVisible(false);
    MovieClip* curtains = rootClip("curtains");
    if (!curtains) {
        showPage(page_ + 1);
        return;
    }
    turning_ = true;
    // The curtains play on from their closed frame to the end and loop round to frame 1, where
    // this script turns the page.
    curtains->addFrameScript(1, bind(this, &ZBPuzzle::curtainsOpened));
    curtains->gotoAndPlay(std::min(15, curtains->totalFrames()));
}

void ZBPuzzle::curtainsOpened() {
    MovieClip* curtains = rootClip("curtains");
    if (!curtains || !turning_) return;
    curtains->removeFrameScript(1);
    curtains->stop();
    // A stop still pending from the old page would otherwise halt the new page's animation.
    Common::cancel(stopCall_);
    // Also clears turning_, which has kept further presses on next out since the turn began.
    showPage(page_ + 1);
}

// --- close ---------------------------------------------------------------------------------

void ZBPuzzle::onCloseDown(MouseEvent&) { close(true); }

void ZBPuzzle::close(bool pressed) {
    if (closed_) return;
    Ref<ZBPuzzle> hold(this);
    // Set before the sounds are killed, so that onWordDown() and onSentDown(), if called back by
    // that, return at once.
    closed_ = true;
    stopPrompt();
    clearHint();
    if (Ref<WordBtn> w = std::exchange(currentWord_, nullptr)) w->kill();
    if (Ref<ReadBtn> rb = std::exchange(currentRead_, nullptr)) rb->kill();
    EventHandler::removeAllEvents();
    if (root_) DisplayInfo::stopAll(*root_);
    SoundMixer::stopAll();
    if (parser_) parser_->kill();
    parser_ = nullptr;
    LoadFile::killAll();
    movieLoad_ = wordLoad_ = nullptr;
    pages_.clear();
    if (textPage_ && textPage_->parent()) textPage_->parent()->removeChild(textPage_.get());
    textPage_ = nullptr;
    Basic::rmvGlimLoader();
    // The sound comes after SoundMixer::stopAll(), which would otherwise cut it off.
    if (pressed) LibrarySound::play("switchToggle");
    // The host is told last, when nothing of the puzzle is left running that could call back into
    // it.
    if (host_) host_->resetMainIndex();
}

}  // namespace app
