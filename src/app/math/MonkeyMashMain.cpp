/*
 * Runs the game as a chain of short steps, each of which schedules or calls the next. movieWatch()
 * follows the movie's labels to the end of the opening; then nextEquation() schedules reading(),
 * whose steps are linked by the ends of the sound clips. A right tap cancels what is pending and
 * goes through answerSound(), jump() and jumpWatch() back to nextEquation(); a wrong tap may
 * schedule another reading. currentEquationNo_ and readCounter_ decide what a step shows, the
 * reading and selection flags whether a tap counts. playMain() starts it all, and destroy()
 * cancels the pending steps.
 */
#include "app/math/MonkeyMashMain.h"

#include <cmath>

#include "app/core/EventHandler.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/HintShadow.h"
#include "app/math/LedgerTimeline.h"
#include "app/math/StagedActivityHost.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
constexpr Point HOME[3][3] = {
    {{381.35, 356.5}, {611.95, 356.5}, {843.5, 356.5}},
    {{368.15, 476.7}, {612.85, 476.7}, {857.3, 476.7}},
    {{356.1, 605.7}, {612.85, 605.7}, {872.25, 605.7}},
};
// Pegs are addressed by number, 0 to 19 in each colour, so a minuend above 20 would still show 20
// pegs.
constexpr int PEGS = 20;
constexpr double NUMBER_SCALE = 1.18;
constexpr double TILE_SCALE = 1.2;
constexpr double PEGBOARD_SCALE = 1.1;
constexpr double PACK_PULSE = 1.2;
constexpr double PACK_PULSE_S = 0.25;
constexpr double PEGBOARD_PULSE_S = 0.18;
constexpr double SHAKE_X = 6;
constexpr double SHAKE_S = 0.1;
constexpr double HINT_SCALE = 0.8;
constexpr int HINT_CELLS = 8;  // the bottom-right cell never gets the opening hint
constexpr double HINT_SHOW_S = 5;
constexpr double HINT_SHADOW_S = 1;
constexpr double HINT_FADE_S = 0.5;
constexpr const char* END_TYPES[] = {"END_TYPE_IA", "END_TYPE_IB", "END_TYPE_IIA", "END_TYPE_IIB"};

std::string cellName(const char* prefix, int row, int col) {
    return std::string(prefix) + std::to_string(row) + std::to_string(col);
}

void show(DisplayObject* o, bool on) {
    if (o) o->setVisible(on);
}

// The orb lies over the thing it points at, so the generator and its children are closed to the
// mouse; otherwise they could take the tap meant for the tile or the sign.
Ref<SparkleGenerator> orbOn(DisplayObject* target, DisplayObjectContainer& layer) {
    Ref<SparkleGenerator> g = make<SparkleGenerator>();
    g->setMouseEnabled(false);
    g->setMouseChildren(false);
    g->addSparklesOrb(target, HINT_SCALE);
    layer.addChild(g);
    return g;
}

// Takes the caller's own reference and nulls it, so a second call for the same orb returns at
// once.
void dropHint(Ref<SparkleGenerator>& g) {
    if (!g) return;
    g->clearSparkles();
    if (g->parent()) g->parent()->removeChild(g.get());
    g = nullptr;
}
}  // namespace

Point MonkeyMashMain::homePosition(int row, int col) { return HOME[row][col]; }

bool MonkeyMashMain::pegboardReading(int readCounter, int equationNo) {
    return readCounter == 3 && (equationNo == 0 || equationNo == 1);
}

MonkeyMashMain::MonkeyMashMain(StagedActivityHost* host, MovieClip* movie)
    : host_(host), movie_(movie), engine_([clip = WeakRef<MovieClip>(movie)](const std::string& name) {
          // The movie is held weakly: once it is gone, the check answers false for each name
          // instead of reaching a dead clip.
          MovieClip* m = clip.get();
          return m && m->getChild<MovieClip>(name) != nullptr;
      }) {
    if (movie) movie->stop();
    // The case is drawn here because playMain() already needs the grid to choose its tiles.
    engine_.generate();
}

MonkeyMashMain::~MonkeyMashMain() = default;

MovieClip* MonkeyMashMain::child(const std::string& name) const {
    MovieClip* m = movie_.get();
    return m ? m->getChild<MovieClip>(name) : nullptr;
}

DisplayObject* MonkeyMashMain::cellLook(const char* prefix, int row, int col) const {
    MovieClip* m = movie_.get();
    return m ? m->getChildByName(cellName(prefix, row, col)) : nullptr;
}

MovieClip* MonkeyMashMain::tile(int n) const { return child("number" + std::to_string(n)); }

MovieClip* MonkeyMashMain::answerTile() const {
    if (currentEquationNo_ < 0 || currentEquationNo_ >= static_cast<int>(engine_.equations.size())) return nullptr;
    return tile(engine_.equations[static_cast<std::size_t>(currentEquationNo_)][2]);
}

TextField* MonkeyMashMain::field(const char* clip, const char* name) const {
    MovieClip* pack = child("bananaPack");
    auto* holder = pack ? pack->getChild<DisplayObjectContainer>(clip) : nullptr;
    return holder ? holder->getChild<TextField>(name) : nullptr;
}

// Wraps a sound clip on first use and keeps the wrapper under its name. Since the wrapper is
// reused, a cutWhen or onEnd set for one play is still there at the next, so callers that depend
// on them set them before play(). Null when the movie has no such clip.
SoundClip* MonkeyMashMain::sound(const std::string& name) {
    auto it = sounds_.find(name);
    if (it != sounds_.end()) return it->second.get();
    MovieClip* clip = child(name);
    if (!clip) return nullptr;
    Ref<SoundClip> s = make<SoundClip>(clip);
    sounds_[name] = s;
    return s.get();
}

void MonkeyMashMain::setEquationColour(std::uint32_t rgb) {
    for (auto [clip, name] : {std::pair{"numberA", "txt"}, std::pair{"minusB", "txt"}, std::pair{"minusB", "minus"}})
        if (TextField* t = field(clip, name)) t->setTextColor(rgb);
}

void MonkeyMashMain::setScale(const char* name, double s) {
    MovieClip* pack = child("bananaPack");
    if (DisplayObject* o = pack ? pack->getChildByName(name) : nullptr) o->setScale(s);
}

// A tile's tweens are killed before it is placed, since a shake still running would move it off
// its home again.
void MonkeyMashMain::tilesHome() {
    if (engine_.grid.size() < 3) return;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (MovieClip* t = tile(engine_.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])) {
                Tween::killTweensOf(t);
                t->setX(HOME[r][c].x);
                t->setY(HOME[r][c].y);
            }
}

void MonkeyMashMain::showPack(bool pack) {
    show(child("bananaPack"), pack);
    show(child("pegboard"), !pack);
}

void MonkeyMashMain::playMain() {
    MovieClip* m = movie_.get();
    if (!m) return;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            show(cellLook("yellowInside", r, c), false);
            show(cellLook("yellowInsideDeeper", r, c), false);
        }
    for (int n = 1; n <= 10; ++n) show(tile(n), false);  // the number missing from the board stays hidden
    if (engine_.grid.size() >= 3)
        for (const auto& row : engine_.grid)
            for (int n : row)
                if (MovieClip* t = tile(n)) {
                    t->setVisible(true);
                    t->setMouseChildren(false);
                    // The tiles listen from the start of the opening, so a tap can come while
                    // currentEquationNo_ is still -1. tileTap() then only notes that the child has
                    // tapped, which later keeps the opening hint away.
                    EventHandler::addEvent(t, MouseEvent::MOUSE_DOWN, bind(this, &MonkeyMashMain::tileTap));
                }
    show(child("bananaPack"), false);
    show(child("pegboard"), false);
    setEquationColour(REST_COLOUR);
    m->play();
    watching_ = true;
    m->addEventListener(Event::ENTER_FRAME, bind(this, &MonkeyMashMain::movieWatch));
}

// Serves two stretches of the movie: the opening, and the ending that nextEquation() starts after
// the last answer. Both finish by taking the listener off and clearing watching_, which tells
// destroy() whether there is one left to remove.
void MonkeyMashMain::movieWatch(Event&) {
    MovieClip* m = movie_.get();
    if (!m) return;
    const std::string label = m->currentLabel();
    if (label == "END_INTRO") {
        m->removeEventListener(Event::ENTER_FRAME, bind(this, &MonkeyMashMain::movieWatch));
        watching_ = false;
        openingEnd();
        return;
    }
    for (const char* end : END_TYPES)
        if (label == end) {
            // Leaves the frames behind this type's ending unplayed. The listener stays on, because
            // the signs wait for the movie's last frame.
            m->gotoAndPlay("END");
            return;
        }
    if (m->currentFrame() < m->totalFrames()) return;
    m->removeEventListener(Event::ENTER_FRAME, bind(this, &MonkeyMashMain::movieWatch));
    watching_ = false;
    m->stop();
    showSigns();
}

// Sets the look of all nine cells and tiles outright, whatever the opening left behind, before the
// first equation is due.
void MonkeyMashMain::openingEnd() {
    if (MovieClip* m = movie_.get()) m->stop();
    show(child("bananaPack"), false);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            show(cellLook("yellowInside", r, c), true);
            show(cellLook("yellowInsideDeeper", r, c), false);
            show(cellLook("blackInside", r, c), false);
            if (engine_.grid.size() < 3) continue;
            if (MovieClip* t = tile(engine_.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]))
                if (auto* txt = t->getChild<TextField>("txt")) txt->setTextColor(REST_COLOUR);
        }
    tilesHome();
    LedgerTimeline::call(FIRST_EQUATION_S, bind(this, &MonkeyMashMain::nextEquation));
}

// The index starts at -1, so the first call takes equation 0; with five equations the sixth call
// finds index 5 and starts the ending instead.
void MonkeyMashMain::nextEquation() {
    ++currentEquationNo_;
    MovieClip* m = movie_.get();
    if (!m) return;
    if (currentEquationNo_ >= MonkeyMashEngine::MAX_EQUATIONS ||
        currentEquationNo_ >= static_cast<int>(engine_.equations.size())) {
        // A shorter list ends here too: with three equations, index 3 is raised to 5, so the index
        // reads the same after any finished game.
        currentEquationNo_ = MonkeyMashEngine::MAX_EQUATIONS;
        if (host_) host_->finalPing();
        m->gotoAndPlay(engine_.animationLabel);
        watching_ = true;
        m->addEventListener(Event::ENTER_FRAME, bind(this, &MonkeyMashMain::movieWatch));
        return;
    }
    const auto& [a, b, c] = engine_.equations[static_cast<std::size_t>(currentEquationNo_)];
    (void)c;
    showPack(true);
    show(child("pegboard"), false);
    if (TextField* t = field("numberA", "txt")) t->setText(std::to_string(a));
    if (TextField* t = field("minusB", "txt")) t->setText(std::to_string(b));
    if (SoundClip* s = sound("snd_Equation")) s->play();
    if (MovieClip* pack = child("bananaPack")) LedgerTimeline::pulse(*pack, PACK_PULSE, PACK_PULSE_S);
    readCounter_ = 0;
    // Set together with the delayed call, so a wrong tap during the 0.75 s wait does not schedule
    // a second reading.
    readingPending_ = true;
    LedgerTimeline::call(READING_S, bind(this, &MonkeyMashMain::reading));
    // Opens the tiles again; they have been closed since the right tap on the previous equation.
    selectedRightAnswer_ = false;
    selectedWrongAnswer_ = false;
}

// Used as cutWhen by the reading's clips. It answers true once per request and clears it, so one
// right tap cannot cut two clips.
bool MonkeyMashMain::cutReading() {
    if (!forceStopReadEquation_) return false;
    forceStopReadEquation_ = false;
    return true;
}

void MonkeyMashMain::reading() {
    readingPending_ = false;
    if (currentEquationNo_ < 0 || currentEquationNo_ >= static_cast<int>(engine_.equations.size())) return;
    const auto& [a, b, c] = engine_.equations[static_cast<std::size_t>(currentEquationNo_)];
    // Drops a cut request that no clip has picked up, which would otherwise silence this new
    // reading.
    forceStopReadEquation_ = false;
    readingEquation_ = true;
    setEquationColour(READ_COLOUR);
    // Counted before pegboardNow() is asked: nextEquation() set it to 0, so the third reading sees
    // 3 and equations 0 and 1 switch to the pegboard, while equation 2 stays on the pack.
    ++readCounter_;
    if (pegboardNow()) {
        MovieClip* board = child("pegboard");
        for (int k = 0; k < PEGS && board; ++k) {
            show(board->getChildByName("greenPeg" + std::to_string(k)), k < a);
            show(board->getChildByName("redPeg" + std::to_string(k)), false);
        }
        showPack(false);
        if (board) LedgerTimeline::pulse(*board, PEGBOARD_SCALE, PEGBOARD_PULSE_S, Ease::strongOut());
    } else {
        showPack(true);
        setScale("numberA", NUMBER_SCALE);
    }
    (void)b;
    (void)c;
    // Each step calls the next directly when its clip is missing, so with no clips at all the
    // whole reading finishes inside this one call.
    SoundClip* s = sound(MonkeyMashEngine::clipOfA(a));
    if (!s) return minuendRead();  // a movie without the clip: the reading goes on silently
    s->cutWhen = [this] { return cutReading(); };
    s->onEnd = [this] { minuendRead(); };
    s->play();
}

// Moves the emphasis from the minuend to minusB, which holds both the minus and the subtrahend.
// With the pegboard up the pack is hidden, so its scales are left alone.
void MonkeyMashMain::minuendRead() {
    if (!pegboardNow()) {
        setScale("minusB", NUMBER_SCALE);
        setScale("numberA", 1);
    }
    SoundClip* s = sound("snd_Minus");
    if (!s) return minusRead();
    s->cutWhen = [this] { return cutReading(); };
    s->onEnd = [this] { minusRead(); };
    s->play();
}

void MonkeyMashMain::minusRead() {
    if (currentEquationNo_ < 0 || currentEquationNo_ >= static_cast<int>(engine_.equations.size())) return;
    const auto& [a, b, c] = engine_.equations[static_cast<std::size_t>(currentEquationNo_)];
    if (pegboardNow())
        if (MovieClip* board = child("pegboard")) {
            // Marks the pegs that are taken away. For 12 - 4 = 8, reading() showed green pegs 0 to
            // 11 and this shows red pegs 8 to 11, four of them.
            for (int k = c; k < a && k < PEGS; ++k) show(board->getChildByName("redPeg" + std::to_string(k)), true);
            // A pulse still running would overwrite the scale set next, which holds the board
            // enlarged until subtrahendRead().
            Tween::killTweensOf(board);
            board->setScale(PEGBOARD_SCALE);
        }
    SoundClip* s = sound(MonkeyMashEngine::clipOfB(b));
    if (!s) return subtrahendRead();
    s->cutWhen = [this] { return cutReading(); };
    s->onEnd = [this] { subtrahendRead(); };
    s->play();
}

void MonkeyMashMain::subtrahendRead() {
    if (pegboardNow()) {
        if (MovieClip* board = child("pegboard")) board->setScale(1);
    } else {
        setScale("minusB", 1);
    }
    setEquationColour(REST_COLOUR);
    // The hint is for a child who has heard the whole first equation and not tapped yet; a single
    // earlier tap, even during the opening, rules it out.
    if (currentEquationNo_ == 0 && readCounter_ == 1 && !startedToClick_) startOpeningHint();
    // From here on a wrong tap schedules a new reading.
    readingEquation_ = false;
}

void MonkeyMashMain::tileTap(Event& e) {
    if (currentEquationNo_ <= 0) removeOpeningHint();
    // One verdict at a time: a right tap closes the tiles until nextEquation(), a wrong one until
    // wrongEnded().
    if (selectedRightAnswer_ || selectedWrongAnswer_) return;
    startedToClick_ = true;
    if (currentEquationNo_ < 0 || currentEquationNo_ >= static_cast<int>(engine_.equations.size())) return;
    auto* t = dynamic_cast<MovieClip*>(e.currentTarget());
    if (!t || !t->name().starts_with("number")) return;
    // Skips the six letters of the prefix, so "number10" gives 10.
    const int n = std::atoi(t->name().c_str() + 6);
    const int c = engine_.equations[static_cast<std::size_t>(currentEquationNo_)][2];
    tilesHome();
    if (n == c) {
        // Everything pending for this equation goes: the reading, the pulses, a shake.
        EventHandler::removeAllTimelines();
        // The cancelled reading can no longer clear this flag itself.
        readingPending_ = false;
        // A cancelled pulse stops at whatever size it had reached, so the scales are put back by
        // hand.
        if (MovieClip* board = child("pegboard")) board->setScale(1);
        if (MovieClip* pack = child("bananaPack")) pack->setScale(1);
        setScale("numberA", 1);
        setScale("minusB", 1);
        setEquationColour(REST_COLOUR);
        t->setScale(TILE_SCALE);
        if (auto* txt = t->getChild<TextField>("txt")) txt->setTextColor(READ_COLOUR);
        selectedRightAnswer_ = true;
        // Copied before readingEquation_ is cleared: only a reading under way has a clip to cut,
        // and that clip finds the request through cutReading().
        forceStopReadEquation_ = readingEquation_;
        readingEquation_ = false;
        LedgerTimeline::call(ANSWER_S, bind(this, &MonkeyMashMain::answerSound));
        return;
    }
    LedgerTimeline::shake(*t, SHAKE_X, SHAKE_S);
    selectedWrongAnswer_ = true;
    if (SoundClip* s = sound("snd_Wrong")) {
        s->onEnd = [this] { wrongEnded(); };
        s->play();
    }
    // A reading that is running or due already serves as the repeat, so more wrong taps during it
    // do not bring the pegboard reading closer.
    if (!readingInProgress()) {
        readingPending_ = true;
        LedgerTimeline::call(READING_S, bind(this, &MonkeyMashMain::reading));
    }
    // Comes after the reading is scheduled, because wrongEnded() would otherwise see no reading in
    // progress and take the pegboard away early.
    if (!sound("snd_Wrong")) wrongEnded();
}

// Matters when the wrong tap fell in the third reading and that reading ended before the sound: no
// new one is due, so the pack must come back here. With a reading in progress, that reading
// chooses the view.
void MonkeyMashMain::wrongEnded() {
    if (pegboardNow() && !readingInProgress()) showPack(true);
    selectedWrongAnswer_ = false;
}

void MonkeyMashMain::answerSound() {
    const int c = engine_.equations[static_cast<std::size_t>(currentEquationNo_)][2];
    // Runs backwards without stopping, so the first matching cell in reading order is the one that
    // stays. jump() and jumpWatch() use this row and column for the cell's looks and its jump
    // clip.
    for (int r = 2; r >= 0; --r)
        for (int k = 2; k >= 0; --k)
            if (engine_.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] == c) {
                row_ = r;
                col_ = k;
            }
    if (SoundClip* s = sound(MonkeyMashEngine::clipOfC(c))) {
        s->cutWhen = nullptr;
        s->onEnd = [this, c] {
            if (MovieClip* t = tile(c)) {
                t->setScale(1);
                if (auto* txt = t->getChild<TextField>("txt")) txt->setTextColor(REST_COLOUR);
            }
        };
        s->play();
    }
    // The jump is timed from here and does not wait for the answer's sound to end.
    LedgerTimeline::call(JUMP_S, bind(this, &MonkeyMashMain::jump));
}

void MonkeyMashMain::jump() {
    const int c = engine_.equations[static_cast<std::size_t>(currentEquationNo_)][2];
    show(tile(c), false);
    show(cellLook("blackInside", row_, col_), true);
    show(cellLook("yellowInside", row_, col_), false);
    // readCounter_ is still 3 after a pegboard reading, so the pack is brought back for the jump,
    // which hides it at its "touch" label.
    if (pegboardNow()) showPack(true);
    if (SoundClip* s = sound("snd_Right")) {
        s->onEnd = nullptr;
        s->play();
    }
    MovieClip* j = child(cellName("jump", row_, col_));
    jump_ = WeakRef<MovieClip>(j);
    // Without a jump clip there is no last frame to wait for, so the next equation is scheduled at
    // once.
    if (!j) {
        LedgerTimeline::call(NEXT_EQUATION_S, bind(this, &MonkeyMashMain::nextEquation));
        return;
    }
    j->gotoAndPlay(1);
    EventHandler::addEvent(j, Event::ENTER_FRAME, bind(this, &MonkeyMashMain::jumpWatch));
}

void MonkeyMashMain::jumpWatch(Event&) {
    MovieClip* j = jump_.get();
    if (!j) return;
    if (j->currentLabel() == "touch") {
        show(child("bananaPack"), false);
        return;
    }
    // Frames count from 1, so the last frame is the one equal to totalFrames().
    if (j->currentFrame() < j->totalFrames()) return;
    EventHandler::removeEvent(j, Event::ENTER_FRAME, bind(this, &MonkeyMashMain::jumpWatch));
    j->stop();
    show(cellLook("yellowInsideDeeper", row_, col_), true);
    show(cellLook("blackInside", row_, col_), false);
    LedgerTimeline::call(NEXT_EQUATION_S, bind(this, &MonkeyMashMain::nextEquation));
}

// ---- opening hint: an orb on one tile after another, until the child taps ----

void MonkeyMashMain::startOpeningHint() {
    // The layer goes on the host, not in the movie, so a host that is no display container gets no
    // hint. An existing layer means a hint is already running.
    auto* layer = dynamic_cast<DisplayObjectContainer*>(host_);
    if (!layer || stars_) return;
    stars_ = make<Sprite>();
    stars_->setName("starSprite");
    stars_->setMouseEnabled(false);
    stars_->setMouseChildren(false);
    layer->addChild(stars_);
    hintCycle();
}

void MonkeyMashMain::hintCycle() {
    if (!stars_) return;
    dropHint(star_);
    // Counts before it shows: calls 1 to 9 each place an orb, the tenth sets the count back to 0
    // and ends the chain. The empty layer stays until removeOpeningHint().
    if (++spkCnt_ >= HINT_CYCLES) {
        spkCnt_ = 0;
        return;
    }
    const int k = Random::below(HINT_CELLS);
    // Turns the number into a cell row by row: 5 gives row 1, column 2, and the highest, 7, gives
    // row 2, column 1.
    const int r = k / 3, c = k % 3;
    MovieClip* t = engine_.grid.size() >= 3
                       ? tile(engine_.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                       : nullptr;
    // The previous hintFade() left the layer at alpha 0, which would hide the new orb.
    stars_->setAlpha(1);
    star_ = orbOn(t, *stars_);
    starStep_ = HintShadow::grow(star_.get(), HINT_SHOW_S, HINT_SHADOW_S, bind(this, &MonkeyMashMain::hintFade));
}

void MonkeyMashMain::hintFade() {
    if (!stars_) return;
    starStep_ =
        Tween::to(stars_.get(), HINT_FADE_S, {.alpha = 0.0, .onComplete = bind(this, &MonkeyMashMain::hintCycle)});
}

void MonkeyMashMain::removeOpeningHint() {
    // The running step is killed first, so its completion cannot go on to another hintFade() or
    // hintCycle() while the orb and layer are taken down.
    if (starStep_) starStep_->kill();
    starStep_ = nullptr;
    if (star_) Tween::killTweensOf(star_.get());
    dropHint(star_);
    if (!stars_) return;
    Tween::killTweensOf(stars_.get());
    if (stars_->parent()) stars_->parent()->removeChild(stars_.get());
    stars_ = nullptr;
}

// ---- the ride signs ----

void MonkeyMashMain::showSigns() {
    MovieClip* bumper = child("bumper");
    MovieClip* cyclone = child("cyclone");
    // The bumper sign is required, the cyclone sign optional; without the first neither gets an
    // orb or a listener.
    if (!bumper) return;
    signsShown_ = true;
    if (auto* layer = dynamic_cast<DisplayObjectContainer*>(host_)) {
        spkBumper_ = orbOn(bumper, *layer);
        if (cyclone) spkCyclone_ = orbOn(cyclone, *layer);
    }
    for (MovieClip* sign : {bumper, cyclone})
        if (sign) {
            sign->setMouseChildren(false);
            EventHandler::addEvent(sign, MouseEvent::MOUSE_DOWN, bind(this, &MonkeyMashMain::signPress));
        }
}

void MonkeyMashMain::removeSigns() {
    dropHint(spkBumper_);
    dropHint(spkCyclone_);
}

void MonkeyMashMain::signPress(Event& e) {
    MovieClip* bumper = child("bumper");
    // Decided by the bumper alone: a press on the other sign counts as "Roller".
    const std::string kind = e.currentTarget() == bumper ? "Bumper" : "Roller";
    removeSigns();
    // Both signs stop listening before the host is called, so a second press cannot start another
    // ride.
    for (MovieClip* sign : {bumper, child("cyclone")})
        if (sign) EventHandler::removeEvent(sign, MouseEvent::MOUSE_DOWN, bind(this, &MonkeyMashMain::signPress));
    Ref<MonkeyMashMain> keep(this);  // the host forgets this controller inside playReward()
    destroy();
    if (host_) host_->playReward(kind);
}

void MonkeyMashMain::destroy() {
    if (MovieClip* m = movie_.get())
        if (watching_) m->removeEventListener(Event::ENTER_FRAME, bind(this, &MonkeyMashMain::movieWatch));
    watching_ = false;
    EventHandler::removeAllTimelines();
    // The scheduled reading went with the timelines, so nothing else would clear this.
    readingPending_ = false;
    removeOpeningHint();
    removeSigns();
}

}  // namespace app
