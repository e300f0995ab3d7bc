/*
 * Runs a maze game on a clip: it draws the walls, walks the hero, lays and takes up his rope, and
 * ends in a burst of stars. A button press sets dir_, and step() moves one cell; the end of that
 * move calls step() again, so the hero walks on until a wall or a goal stops him. Each step
 * records prev_ and pos_ before layRope(), which works from that pair. The monster runs beside
 * this on its own timers. gameOver_ shuts out presses, while finished_ shuts out further steps.
 */
#include "app/reading/ZBMaze.h"

#include <algorithm>

#include "app/core/EventHandler.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Random.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/ClassSpace.h"

namespace app {

using platform::bind;
using platform::DisplayObject;
using platform::Event;
using platform::make;
using platform::MouseEvent;
using platform::MovieClip;
using platform::Ref;
using platform::Sprite;
using platform::Tween;

namespace {
const char* const BUTTONS[] = {"btnLeft", "btnRight", "btnUp", "btnBottom"};
}

void ZBMaze::registerClass() {
    platform::ClassRegistry::instance().add<ZBMaze, Ref<MovieClip>, BookMiniGame::Options>(CLASS_NAME);
}

ZBMaze::Layout ZBMaze::Layout::standard() {
    static const char* const rows[] = {
        "000000000000000", "011111111111110", "012222212222210", "012111212111210", "012121212121210",
        "011121112121110", "022222212122220", "011111112111110", "012222122222210", "012111111111210",
        "012122222221210", "011121111121110", "022221222122210", "011111211111210", "012222212221210",
        "011111212111210", "022221212122210", "011111211121110", "011111111211111", "000000000000000",
    };
    Layout l;
    for (const char* r : rows) {
        std::vector<int> row;
        // Each digit becomes its cell code: '0' is BORDER, '1' PATH and '2' WALL.
        for (const char* c = r; *c; ++c) row.push_back(*c - '0');
        l.cells.push_back(std::move(row));
    }
    // The start is an open cell in the last column, so the maze has no cell to its right.
    l.start = {14, 18};
    // Two path cells, one above the other: coming up from row 9 the hero meets (6, 8) first,
    // coming along row 7 he meets (6, 7).
    l.goals = {{6, 7}, {6, 8}};
    return l;
}

ZBMaze::ZBMaze(Ref<MovieClip> clip, Options options)
    : ZBMaze(std::move(clip), std::move(options), Layout::standard()) {}

ZBMaze::ZBMaze(Ref<MovieClip> clip, Options, Layout layout)
    : mc_(std::move(clip)),
      layout_(std::move(layout)),
      pos_(layout_.start),
      prev_(layout_.start),
      probe_(layout_.start) {
    // Without a clip nothing is wired or scheduled, and step() returns at once.
    if (!mc_) return;
    // Drawn before the hero is raised, because the tiles are added on top of what the clip already
    // holds.
    drawMaze();
    EventHandler::addEvent(child("btnLeft"), MouseEvent::MOUSE_DOWN, bind(this, &ZBMaze::onLeft));
    EventHandler::addEvent(child("btnRight"), MouseEvent::MOUSE_DOWN, bind(this, &ZBMaze::onRight));
    EventHandler::addEvent(child("btnUp"), MouseEvent::MOUSE_DOWN, bind(this, &ZBMaze::onUp));
    EventHandler::addEvent(child("btnBottom"), MouseEvent::MOUSE_DOWN, bind(this, &ZBMaze::onDown));
    for (const char* b : BUTTONS)
        if (auto* c = child(b)) c->setVisible(true);
    // The hero has one clip for each direction and shows one at a time; wobleft is the first.
    for (const char* d : {"wobright", "wobup", "wobdown"})
        if (auto* c = child(d)) c->setVisible(false);
    hero_ = Ref<MovieClip>(child("wobleft"));
    if (hero_) {
        toTop(hero_.get());
        hero_->setVisible(true);
        // For the standard start (14, 18) this gives x = 14 * 35 = 490 and y = 18 * 35 = 630.
        hero_->setX(place(pos_).x);
        hero_->setY(place(pos_).y);
        hero_->gotoAndStop(1);
    }
    Tween::delayedCall(FIRST_FIRE_S, bind(this, &ZBMaze::fire));
}

MovieClip* ZBMaze::child(const std::string& name) const { return mc_ ? mc_->getChild<MovieClip>(name) : nullptr; }

// A fresh copy of a drawn part: the part on the clip serves as its template, else the library's.
Ref<MovieClip> ZBMaze::picture(const std::string& name) const {
    Ref<MovieClip> p;
    if (auto* t = child(name))
        p = make<MovieClip>(t->timeline());
    else
        p = platform::ClassSpace::get().createClip(name);
    if (p) p->gotoAndStop(1);
    return p;
}

bool ZBMaze::isPath(Cell c) const {
    // Cells outside the layout count as closed, so step() can probe past an edge. From (14, 18),
    // going right probes column 15 and is refused here.
    if (c.y < 0 || c.y >= static_cast<int>(layout_.cells.size())) return false;
    const auto& row = layout_.cells[static_cast<std::size_t>(c.y)];
    if (c.x < 0 || c.x >= static_cast<int>(row.size())) return false;
    return row[static_cast<std::size_t>(c.x)] == PATH;
}

bool ZBMaze::isGoal(Cell c) const {
    return std::find(layout_.goals.begin(), layout_.goals.end(), c) != layout_.goals.end();
}

void ZBMaze::drawMaze() {
    // The templates themselves are not part of the picture.
    for (const char* t : {"tile1", "tile2", "ropeH", "ropeV"})
        if (auto* c = child(t)) c->setVisible(false);
    for (std::size_t y = 0; y < layout_.cells.size(); ++y)
        for (std::size_t x = 0; x < layout_.cells[y].size(); ++x) {
            int code = layout_.cells[y][x];
            // Path cells get no tile, so whatever the clip shows beneath remains visible there.
            if (code == PATH) continue;
            Ref<MovieClip> tile = picture(code == BORDER ? "tile1" : "tile2");
            if (!tile) continue;
            tile->setX(static_cast<double>(x) * CELL);
            tile->setY(static_cast<double>(y) * CELL);
            mc_->addChild(tile);
        }
}

void ZBMaze::onLeft(Event&) { press("left"); }
void ZBMaze::onRight(Event&) { press("right"); }
void ZBMaze::onUp(Event&) { press("up"); }
void ZBMaze::onDown(Event&) { press("down"); }

void ZBMaze::press(const std::string& dir) {
    if (gameOver_) return;
    // Only the last press before arrival counts. If the cell on that side is closed when the hero
    // arrives, he stops there instead of keeping his old direction.
    dir_ = dir;
    // While walking, the new direction is taken at the next cell.
    if (!moving()) step();
}

void ZBMaze::step() {
    if (finished_ || !mc_) return;
    // Tested before moving, so a goal takes effect when the hero has arrived on it, not when he
    // sets out for it.
    if (isGoal(pos_)) {
        finale();
        return;
    }
    probe_ = pos_;
    if (dir_ == "left")
        --probe_.x;
    else if (dir_ == "right")
        ++probe_.x;
    else if (dir_ == "up")
        --probe_.y;
    else if (dir_ == "down")
        ++probe_.y;
    if (dir_ == "stop" || !isPath(probe_)) {
        dir_ = "stop";
        // Tells layRope() that the walk was broken off, so the next segment starts from the new
        // dir_.
        ropeDir_ = "stop";
        if (hero_) hero_->stop();
        return;
    }
    if (hero_) hero_->setVisible(false);
    // If the clip for this direction is missing, the former hero clip stays in use and is shown
    // again below.
    if (auto* h = child("wob" + dir_)) hero_ = Ref<MovieClip>(h);
    if (hero_) {
        hero_->setX(place(pos_).x);
        hero_->setY(place(pos_).y);
        hero_->setVisible(true);
    }
    prev_ = pos_;
    // pos_ is already the target cell while the hero is still on his way; layRope() needs it so.
    pos_ = probe_;
    // Without a hero clip there is no tween and so no onArrive(): each press then moves pos_ by a
    // single cell.
    if (hero_) {
        platform::Point to = place(pos_);
        move_ = Tween::to(
            hero_.get(), MOVE_S,
            {.x = to.x, .y = to.y, .ease = platform::Ease::linear(), .onComplete = bind(this, &ZBMaze::onArrive)});
    }
    layRope();
    if (hero_) {
        // layRope() may just have added a segment on top of the clip, so the hero is raised after
        // it.
        toTop(hero_.get());
        hero_->play();
    }
}

void ZBMaze::onArrive() {
    // Cleared before step(), so that a finale started from there finds no move running and stop()
    // does not kill all tweens.
    move_ = nullptr;
    step();
}

void ZBMaze::layRope() {
    // The first cell out of the start lays no rope. From (14, 18) to (13, 18) nothing is added;
    // the next move puts a segment on (13, 18), the cell just left.
    if (prev_ == layout_.start) {
        ropeDir_ = "left";
        rewind_ = false;
        return;
    }
    const platform::Point c = centre(pos_);
    // Exact comparison works because both positions come from centre() with whole cell numbers.
    // For (13, 18) that is x = 472 and y = 647.
    bool onRope =
        std::any_of(rope_.begin(), rope_.end(), [&](const Ref<Sprite>& s) { return s->x() == c.x && s->y() == c.y; });
    if (onRope || pos_ == layout_.start) {
        // The first cell back lands on the segment under the hero's last cell: nothing to take up yet.
        if (!rewind_) {
            rewind_ = true;
        } else if (!rope_.empty()) {
            Ref<Sprite> last = rope_.back();
            rope_.pop_back();
            if (last->parent()) last->parent()->removeChild(last.get());
        }
        return;
    }
    // After a rewind the cell just left still has its segment, so the first step forward adds none
    // and only clears the flag.
    if (!rewind_) {
        if (ropeDir_ != "stop") {
            if (rope_.empty())
                ropeDir_ = "left";
            else
                ropeFromLast();
        } else {
            ropeDir_ = dir_;
            if (!rope_.empty()) ropeFromLast();
        }
        const platform::Point at = centre(prev_);
        auto seg = make<Sprite>();
        seg->setX(at.x);
        seg->setY(at.y);
        bool horizontal = ropeDir_ == "left" || ropeDir_ == "right";
        if (Ref<MovieClip> pic = picture(horizontal ? "ropeH" : "ropeV")) {
            const double w = pic->width(), h = pic->height();
            // The segment's origin is the cell centre. For "left" the picture's x stays there and
            // for "up" its y does; in the other directions it is shifted by half its size both
            // ways.
            if (ropeDir_ == "left")
                pic->setY(-h / 2);
            else if (ropeDir_ == "up")
                pic->setX(-w / 2);
            else {
                pic->setX(-w / 2);
                pic->setY(-h / 2);
            }
            pic->setVisible(true);
            seg->addChild(pic);
        }
        mc_->addChild(seg);
        rope_.push_back(seg);
    }
    rewind_ = false;
}

// Which way the rope runs from the previous cell back to the last segment (a later match wins).
void ZBMaze::ropeFromLast() {
    const Sprite& s = *rope_.back();
    const platform::Point c = centre(prev_);
    // With the last segment at x = 472 and the previous cell at x = 437, the result is "left".
    if (s.x() > c.x) ropeDir_ = "left";
    if (s.x() < c.x) ropeDir_ = "right";
    if (s.y() > c.y) ropeDir_ = "up";
    if (s.y() < c.y) ropeDir_ = "down";
}

void ZBMaze::toTop(DisplayObject* o) {
    if (o && o->parent() == mc_.get()) mc_->setChildIndex(o, mc_->numChildren() - 1);
}

// --- monster ---------------------------------------------------------------------------

void ZBMaze::fire() {
    MovieClip* m = child("monster");
    if (!m) return;
    m->play();
    // A second listener on the same clip is avoided when fire() comes while the clip is still
    // watched.
    if (!monsterWatched_) {
        monsterWatched_ = Ref<MovieClip>(m);
        EventHandler::addEvent(m, Event::ENTER_FRAME, bind(this, &ZBMaze::onMonsterTick));
    }
    // Counted from each fire(). The one set by the first fire ends the whole cycle 30 s later, as
    // it also kills the pending next fire.
    Tween::delayedCall(FIRE_STOP_S, bind(this, &ZBMaze::fireStop));
}

void ZBMaze::onMonsterTick(Event&) {
    MovieClip* m = monsterWatched_.get();
    if (!m) return;
    // One run through the clip, then a pause of 5 s before the next. Once the game is over the
    // clip is reset at the next tick and no new fire is set.
    if (m->currentFrame() != m->totalFrames() && !gameOver_) return;
    unwatchMonster();
    m->gotoAndStop(1);
    if (!gameOver_) Tween::delayedCall(REFIRE_S, bind(this, &ZBMaze::fire));
}

void ZBMaze::unwatchMonster() {
    if (auto m = std::exchange(monsterWatched_, nullptr))
        EventHandler::removeEvent(m.get(), Event::ENTER_FRAME, bind(this, &ZBMaze::onMonsterTick));
}

void ZBMaze::fireStop() {
    Tween::killDelayedCallsTo(bind(this, &ZBMaze::fire));
    if (auto* m = child("monster")) m->gotoAndStop(1);
    unwatchMonster();
}

// --- the end -----------------------------------------------------------------------------

void ZBMaze::stop() {
    gameOver_ = true;
    EventHandler::removeEvent(child("btnLeft"), MouseEvent::MOUSE_DOWN, bind(this, &ZBMaze::onLeft));
    EventHandler::removeEvent(child("btnRight"), MouseEvent::MOUSE_DOWN, bind(this, &ZBMaze::onRight));
    EventHandler::removeEvent(child("btnUp"), MouseEvent::MOUSE_DOWN, bind(this, &ZBMaze::onUp));
    EventHandler::removeEvent(child("btnBottom"), MouseEvent::MOUSE_DOWN, bind(this, &ZBMaze::onDown));
    // Reached when the game is stopped from outside during the stars; finale() calls stop() before
    // it sets this flag.
    if (finaleWatched_ && mc_) {
        EventHandler::removeEvent(mc_.get(), Event::ENTER_FRAME, bind(this, &ZBMaze::onFinaleTick));
        finaleWatched_ = false;
    }
    // Kills the walk together with its onArrive(), which would otherwise take another step.
    if (moving()) Tween::killAll();
}

void ZBMaze::finale() {
    // Keeps step() from running again. The later call to stop() has to come before the stars'
    // listener is added, or it could take that listener off again.
    finished_ = true;
    if (hero_) hero_->stop();
    for (const char* b : BUTTONS)
        if (auto* c = child(b)) c->setVisible(false);
    stop();
    unwatchMonster();
    for (int k = 1; k <= STARS; ++k) {
        MovieClip* s = child("starss" + std::to_string(k));
        if (!s) continue;
        toTop(s);
        // A random value r shifts the star by 100r - 50: with r = 0.25 it moves 25 units left.
        s->setX(s->x() + platform::Random::next() * 100 - 50);
        s->setY(s->y() + platform::Random::next() * 100 - 50);
        s->setAlpha(platform::Random::next());
        s->setRotation(platform::Random::next() * 360);
        s->play();
    }
    mc_->play();
    finaleWatched_ = true;
    EventHandler::addEvent(mc_.get(), Event::ENTER_FRAME, bind(this, &ZBMaze::onFinaleTick));
}

void ZBMaze::onFinaleTick(Event&) {
    // The clip's own length sets how long the stars last; at its last frame the stars and the clip
    // go back to frame 1.
    if (mc_->currentFrame() != mc_->totalFrames()) return;
    EventHandler::removeEvent(mc_.get(), Event::ENTER_FRAME, bind(this, &ZBMaze::onFinaleTick));
    finaleWatched_ = false;
    for (int k = 1; k <= STARS; ++k)
        if (auto* s = child("starss" + std::to_string(k))) s->gotoAndStop(1);
    mc_->gotoAndStop(1);
}

}  // namespace app
