/*
 * Lets a child steer a robot through a maze laid over a movie's timeline. Frame scripts halt the
 * movie at the maze frame and play sounds at set frames. An arrow press goes through pressArrow()
 * to move(), which picks a link and prepares a walk or a bump; robotTick() then animates it frame
 * by frame and endWalk() finishes it, letting the movie run on once the goal is reached. Blue and
 * Purple share this path but differ in maze, frame numbers, step count and turning.
 */
#include "app/math/RobotReward.h"

#include <cmath>
#include <numbers>

#include "app/core/EventHandler.h"
#include "app/math/StagedActivityHost.h"
#include "platform/core/BoundMethod.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/timer/Timeouts.h"

namespace app {
using namespace platform;

namespace {
using Link = RobotReward::Link;

// The first point of the first link is the start and the second point of the last link is the
// goal, here (155, 346) and (510, 491), so those two entries must keep their places. Links meet
// only where their coordinates are exactly equal.
const std::vector<Link> BLUE_MAZE = {
    {{155, 346}, {286, 346}},  {{286, 346}, {355, 346}},  {{355, 346}, {436, 346}},  {{436, 346}, {466, 234}},
    {{466, 234}, {487, 154}},  {{487, 154}, {555, 154}},  {{555, 154}, {555, 221}},  {{555, 221}, {466, 234}},
    {{466, 234}, {384, 235}},  {{384, 235}, {320, 235}},  {{320, 235}, {346, 153}},  {{346, 153}, {423, 19}},
    {{423, 19}, {550, 19}},    {{550, 19}, {670, 19}},    {{670, 19}, {816, 19}},    {{816, 19}, {898, 139}},
    {{898, 139}, {956, 247}},  {{956, 247}, {1004, 341}}, {{1004, 341}, {908, 341}}, {{908, 341}, {926, 455}},
    {{908, 341}, {850, 259}},  {{850, 259}, {784, 137}},  {{784, 137}, {687, 137}},  {{687, 137}, {687, 221}},
    {{687, 221}, {750, 301}},  {{750, 301}, {796, 403}},  {{796, 403}, {764, 499}},  {{764, 499}, {686, 583}},
    {{686, 583}, {686, 657}},  {{686, 657}, {772, 657}},  {{772, 657}, {834, 567}},  {{834, 567}, {926, 455}},
    {{926, 455}, {1008, 455}}, {{1008, 455}, {950, 575}}, {{950, 575}, {882, 693}},  {{882, 693}, {824, 773}},
    {{824, 773}, {692, 773}},  {{692, 773}, {576, 773}},  {{576, 773}, {416, 773}},  {{416, 773}, {352, 693}},
    {{352, 693}, {292, 593}},  {{292, 593}, {242, 483}},  {{242, 483}, {362, 483}},  {{362, 483}, {436, 603}},
    {{436, 603}, {470, 657}},  {{470, 657}, {550, 657}},  {{550, 657}, {530, 581}},  {{530, 581}, {510, 491}},
};

const std::vector<Link> PURPLE_MAZE = {
    {{57, 145}, {260, 146}},  {{260, 146}, {260, 282}}, {{260, 282}, {260, 409}}, {{260, 409}, {442, 409}},
    {{442, 409}, {442, 504}}, {{442, 504}, {265, 512}}, {{265, 512}, {265, 659}}, {{265, 659}, {446, 659}},
    {{446, 659}, {621, 659}}, {{621, 659}, {798, 659}}, {{798, 659}, {971, 659}}, {{971, 659}, {971, 517}},
    {{971, 517}, {971, 395}}, {{971, 517}, {800, 517}}, {{971, 395}, {800, 390}}, {{800, 390}, {800, 291}},
    {{442, 504}, {623, 504}}, {{623, 504}, {623, 409}}, {{623, 409}, {623, 277}}, {{623, 277}, {446, 277}},
    {{446, 277}, {446, 156}}, {{446, 156}, {446, 2}},   {{446, 2}, {270, 2}},     {{446, 2}, {621, 2}},
    {{621, 2}, {800, -1}},    {{800, -1}, {978, -5}},   {{800, -1}, {800, 134}},  {{800, 134}, {623, 134}},
    {{800, 134}, {974, 134}}, {{974, 134}, {974, 256}},
};

// The index is the direction number. BOARD_LABELS, the DX and DY tables in robotTick() and the
// angles in chooseLink() rely on the same order.
constexpr const char* ARROWS[4] = {"rightArrowHolder", "downArrowHolder", "leftArrowHolder", "upArrowHolder"};
constexpr const char* BOARD_LABELS[4] = {"RightDown", "BottomDown", "LeftDown", "UpDown"};
constexpr double MAX_TURN_DEG = 45;
constexpr std::uint32_t HINT_COLOUR = 0xFFFFCC;

struct KindFrames {
    int stopBoard, stopRobot, startMaze, ended, replay, walkSteps;
    std::vector<std::pair<int, std::string>> sounds;
};

const KindFrames& framesOf(bool blue) {
    static const KindFrames B{101,
                              104,
                              113,
                              464,
                              157,
                              2,
                              {{164, "snd_waltz"},
                               {198, "snd_istock"},
                               {288, "snd_istock"},
                               {324, "snd_techno"},
                               {351, "snd_fireworks"},
                               {403, "snd_cheers"}}};
    static const KindFrames P{
        -1, 290, 302, 499, 346, 3, {{35, "snd_kangaros"}, {365, "snd_acrobat"}, {449, "snd_applause"}}};
    return blue ? B : P;
}

double degrees(double rad) { return rad * 180 / std::numbers::pi; }
}  // namespace

const std::vector<Link>& RobotReward::mazeLinks(const std::string& kind) {
    return kind == "Blue" ? BLUE_MAZE : PURPLE_MAZE;
}

// Picks the link at `from` whose heading is closest to the pressed direction. y grows downwards,
// so down is 90 and up is 270. In the blue maze, pressing up at (436, 346) finds the link to (466,
// 234): dx 30 and dy -112 give about -75, and the gap of 345 folds to 15, which is under 45. If no
// link qualifies, the result is -1 and bestAngle holds the pressed direction itself.
int RobotReward::chooseLink(const std::vector<Link>& links, Point from, int d, double* bestAngle) {
    const double wanted = d * 90.0;
    double best = wanted, bestDiff = MAX_TURN_DEG;
    int chosen = -1;
    for (std::size_t i = 0; i < links.size(); ++i) {
        Point to;
        if (links[i].first == from)
            to = links[i].second;
        else if (links[i].second == from)
            to = links[i].first;
        else
            continue;
        const double dx = to.x - from.x, dy = to.y - from.y;
        double a = 0;
        // Angles run from -90 to just under 270. A vertical link is handled apart because its
        // slope would divide by zero.
        if (dx > 0)
            a = degrees(std::atan(dy / dx));
        else if (dx < 0)
            a = 180 - degrees(std::atan(dy / -dx));
        else
            a = dy < 0 ? -90 : (dy > 0 ? 90 : 0);
        double diff = std::fmod(std::fabs(a - wanted), 360.0);
        if (diff > 180) diff = 360 - diff;
        // The strict test rejects a link exactly 45 degrees away and keeps the earlier entry on a
        // tie.
        if (diff < bestDiff) {
            bestDiff = diff;
            best = a;
            chosen = static_cast<int>(i);
        }
    }
    if (bestAngle) *bestAngle = best;
    return chosen;
}

// Leaves the movie stopped, so the caller has to start it. Each scripted frame is recorded in
// frames_ because destroy() removes the scripts from that list.
RobotReward::RobotReward(StagedActivityHost* host, MovieClip* movie, const std::string& kind, MovieClip* nextBtn)
    : host_(host), movie_(movie), next_(nextBtn), kind_(kind), blue_(kind == "Blue"), links_(&mazeLinks(kind)) {
    if (!movie) return;
    const KindFrames& k = framesOf(blue_);
    if (k.stopBoard > 0) {
        movie->addFrameScript(k.stopBoard, bind(this, &RobotReward::stopBoard));
        frames_.push_back(k.stopBoard);
    }
    movie->addFrameScript(k.stopRobot, bind(this, &RobotReward::stopRobot));
    movie->addFrameScript(k.startMaze, bind(this, &RobotReward::startMaze));
    movie->addFrameScript(k.ended, bind(this, &RobotReward::rewardEnded));
    frames_.insert(frames_.end(), {k.stopRobot, k.startMaze, k.ended});
    for (const auto& [frame, name] : k.sounds) {
        movie->addFrameScript(frame, bind(this, &RobotReward::soundFrame, frame));
        frames_.push_back(frame);
    }
    if (MovieClip* b = child(movie, "buttonHolder")) b->setVisible(false);
    movie->stop();
}

RobotReward::~RobotReward() { clearTimeout(nextTimer_); }

MovieClip* RobotReward::child(MovieClip* parent, const char* name) const {
    return parent ? parent->getChild<MovieClip>(name) : nullptr;
}

bool RobotReward::atGoal() const { return !links_->empty() && current_ == links_->back().second; }

void RobotReward::sound(const char* name) {
    MovieClip* clip = child(movie_.get(), name);
    if (!clip) return;
    // One SoundClip is kept per clip, so a repeated sound restarts under the wrapper that already
    // watches it.
    for (auto& s : clips_)
        if (s->clip() == clip) {
            s->play();
            return;
        }
    clips_.push_back(make<SoundClip>(clip));
    clips_.back()->play();
}

void RobotReward::soundFrame(int frame) {
    for (const auto& [f, name] : framesOf(blue_).sounds)
        if (f == frame) sound(name.c_str());
}

void RobotReward::stopBoard() {
    if (MovieClip* b = child(movie_.get(), "mazeCtrlBoard")) b->stop();
}

void RobotReward::stopRobot() {
    if (MovieClip* r = child(movie_.get(), "robot")) r->stop();
}

void RobotReward::startMaze() {
    MovieClip* m = movie_.get();
    if (!m) return;
    m->stop();
    MovieClip* board = child(m, "mazeCtrlBoard");
    if (board) board->stop();
    current_ = links_->front().first;
    boardEnabled_ = true;
    if (host_) host_->addSparkles(child(board, "rightArrowHolder"), 1.5, HINT_COLOUR, 10, false, 1);
    for (const char* name : ARROWS)
        if (MovieClip* a = child(board, name)) {
            a->setMouseChildren(false);
            EventHandler::addEvent(a, MouseEvent::MOUSE_DOWN, bind(this, &RobotReward::arrowDown));
        }
    // A finger lifted anywhere ends the hold, not only over an arrow: releases bubble to the stage.
    releases_ = m->stage() ? static_cast<DisplayObject*>(m->stage()) : m;
    // releases_ remembers the chosen object, so detachMaze() removes the listener from the same
    // one even if the movie has left the stage.
    EventHandler::addEvent(releases_.get(), MouseEvent::MOUSE_UP, bind(this, &RobotReward::arrowUp));
    if (board) EventHandler::addEvent(board, Event::ENTER_FRAME, bind(this, &RobotReward::boardTick));
    if (MovieClip* r = child(m, "robot"))
        EventHandler::addEvent(r, Event::ENTER_FRAME, bind(this, &RobotReward::robotTick));
}

void RobotReward::arrowDown(Event& e) {
    MovieClip* board = child(movie_.get(), "mazeCtrlBoard");
    for (int d = 0; d < 4; ++d)
        if (board && e.currentTarget() == board->getChildByName(ARROWS[d])) pressArrow(d);
}

void RobotReward::arrowUp(Event&) {
    if (held_ >= 0) releaseArrow();
}

// A press during a walk or bump is dropped, not queued, and leaves held_ as it was.
void RobotReward::pressArrow(int d) {
    if (!boardEnabled_ || moving_ || d < 0 || d > 3) return;
    boardTicks_ = 0;
    if (MovieClip* board = child(movie_.get(), "mazeCtrlBoard")) board->gotoAndStop(BOARD_LABELS[d]);
    held_ = d;
    move(d);
}

// Stops the repeat but not a walk in progress. Resetting bumps_ here is what lifts the two-bump
// limit in move().
void RobotReward::releaseArrow() {
    if (!boardEnabled_) return;
    held_ = -1;
    if (MovieClip* board = child(movie_.get(), "mazeCtrlBoard")) board->gotoAndStop("None");
    bumps_ = 0;
}

// The repeat does not check moving_, so REPEAT_TICKS has to exceed the longest walk: 7 against 3
// ticks in Blue and 6 in Purple.
void RobotReward::boardTick(Event&) {
    if (held_ < 0) return;
    if (++boardTicks_ >= REPEAT_TICKS) {
        boardTicks_ = 0;
        move(held_);
    }
}

// Each facing has two poses: facing 0 uses frames 1 and 2, facing 2 uses frames 3 and 4.
void RobotReward::showPose() {
    if (MovieClip* r = child(movie_.get(), "robot")) r->gotoAndStop(pose_ + 1 + facing_);
}

void RobotReward::turnTo(int facing) {
    if (facing == facing_) return;
    facing_ = facing;
    pose_ = 1 - pose_;
    showPose();
}

void RobotReward::move(int d) {
    if (host_) host_->clearSparkles();
    double best = 0;
    const int link = chooseLink(*links_, current_, d, &best);
    // After two bumps without a release, a held arrow does nothing more, so the wrong-move sound
    // does not go on repeating.
    if (bumps_ >= 2) return;
    moving_ = true;
    // Blue turns by the angle of the link found, so a link at -75 gives facing 0. Purple turns
    // only for left and right and keeps its facing on up and down.
    if (blue_) {
        turnTo(std::fabs(best) > 90 ? 2 : 0);
    } else {
        dir_ = d;
        if (d == 0) turnTo(0);
        if (d == 2) turnTo(2);
    }
    ticks_ = 0;
    if (link < 0) {
        walk_ = Walk::Bumping;
        sound("snd_wrongmove");
        ++bumps_;
        return;
    }
    const Link& l = (*links_)[link];
    const Point target = l.first == current_ ? l.second : l.first;
    const int n = framesOf(blue_).walkSteps;
    MovieClip* r = child(movie_.get(), "robot");
    // Steps are measured from where the robot is drawn, so the walk ends on the target even from a
    // slightly different position. From x 155 to 286 in 2 steps, each step is 65.5.
    const double rx = r ? r->x() : current_.x, ry = r ? r->y() : current_.y;
    stepX_ = (target.x - rx) / n;
    stepY_ = (target.y - ry) / n;
    current_ = target;
    walk_ = Walk::Moving;
    sound("snd_correctmove");
    bumps_ = 0;
}

void RobotReward::robotTick(Event&) {
    if (walk_ == Walk::None) return;
    MovieClip* r = child(movie_.get(), "robot");
    ++ticks_;
    const bool odd = ticks_ % 2 == 1;
    if (odd) {
        pose_ = 1 - pose_;
        showPose();
    }
    // The shove on tick 1 is taken back on tick 3, leaving the robot where it was. Blue shoves
    // right whichever arrow was pressed; Purple shoves along dir_.
    if (walk_ == Walk::Bumping) {
        static constexpr double DX[4] = {1, 0, -1, 0}, DY[4] = {0, 1, 0, -1};
        const int d = blue_ ? 0 : dir_;
        if (r && ticks_ == 1) {
            r->setX(r->x() + DX[d] * BUMP_PX);
            r->setY(r->y() + DY[d] * BUMP_PX);
        }
        if (ticks_ == 3) {
            if (r) {
                r->setX(r->x() - DX[d] * BUMP_PX);
                r->setY(r->y() - DY[d] * BUMP_PX);
            }
            endWalk();
        }
        return;
    }
    if (odd && r) {
        r->setX(r->x() + stepX_);
        r->setY(r->y() + stepY_);
    }
    // Moves fall on odd ticks, so Blue's 2 steps use ticks 1 and 3 and Purple's 3 use 1, 3 and 5.
    // These limits must change together with walkSteps.
    if (ticks_ == (blue_ ? 3 : 6)) endWalk();
}

// Also ends a bump, where current_ has not changed. At the goal the listeners come off before the
// movie plays on.
void RobotReward::endWalk() {
    ticks_ = 0;
    walk_ = Walk::None;
    moving_ = false;
    if (!atGoal()) return;
    detachMaze();
    boardEnabled_ = false;
    held_ = -1;
    if (MovieClip* m = movie_.get()) m->play();
}

// Runs at the goal and again from destroy(); clearing releases_ keeps the second call from
// removing the release listener twice.
void RobotReward::detachMaze() {
    MovieClip* board = child(movie_.get(), "mazeCtrlBoard");
    for (const char* name : ARROWS)
        if (MovieClip* a = child(board, name)) {
            EventHandler::removeEvent(a, MouseEvent::MOUSE_DOWN, bind(this, &RobotReward::arrowDown));
        }
    if (DisplayObject* r = releases_.get())
        EventHandler::removeEvent(r, MouseEvent::MOUSE_UP, bind(this, &RobotReward::arrowUp));
    releases_ = nullptr;
    if (board) EventHandler::removeEvent(board, Event::ENTER_FRAME, bind(this, &RobotReward::boardTick));
    if (MovieClip* r = child(movie_.get(), "robot"))
        EventHandler::removeEvent(r, Event::ENTER_FRAME, bind(this, &RobotReward::robotTick));
}

void RobotReward::rewardEnded() {
    MovieClip* m = movie_.get();
    if (!m) return;
    m->stop();
    if (MovieClip* b = child(m, "buttonHolder")) {
        b->setVisible(true);
        // The flag prevents a second listener if this frame is reached again without a replay
        // press.
        if (!replayArmed_) EventHandler::addEvent(b, MouseEvent::MOUSE_DOWN, bind(this, &RobotReward::replay));
        replayArmed_ = true;
    }
    if (MovieClip* n = next_.get()) n->setVisible(true);
    clearTimeout(nextTimer_);
    nextTimer_ = setTimeout(NEXT_HINT_MS, bind(this, &RobotReward::nextHint));
}

void RobotReward::nextHint() {
    nextTimer_ = 0;
    if (host_) host_->addSparkles(next_.get(), 3, HINT_COLOUR, 10, true, 1);
}

void RobotReward::replay(Event&) {
    MovieClip* m = movie_.get();
    if (!m) return;
    if (MovieClip* b = child(m, "buttonHolder"))
        EventHandler::removeEvent(b, MouseEvent::MOUSE_DOWN, bind(this, &RobotReward::replay));
    replayArmed_ = false;
    clearTimeout(nextTimer_);
    nextTimer_ = 0;
    if (MovieClip* n = next_.get()) n->setVisible(false);
    if (host_) host_->clearSparkles();
    // The replay frame lies past the maze frame, 157 against 113 in Blue and 346 against 302 in
    // Purple, so the celebration repeats without setting up the maze again.
    m->gotoAndPlay(framesOf(blue_).replay);
}

// Undoes what was placed on objects held only weakly: frame scripts, listeners and the visible
// Next button.
void RobotReward::destroy() {
    clearTimeout(nextTimer_);
    nextTimer_ = 0;
    if (MovieClip* n = next_.get()) n->setVisible(false);
    if (MovieClip* m = movie_.get())
        for (int f : frames_) m->removeFrameScript(f);
    detachMaze();
}

}  // namespace app
