/*
 * Plays a timeline: a frame entry swaps the children whose spans begin or end, updates the sounds,
 * then runs or queues the frame's actions. Steps by the frame driver and seeks by code meet in
 * enterFrame; a step queues the clip in a shared pending list, while a seek runs the actions
 * before it returns. In a frame, advancePlayheads comes first and runPendingFrameActions second,
 * and the count raised at its end lets waiting clips step again. Handlers and scripts may seek,
 * replace the timeline or drop the clip midway, hence the serial numbers, held references and
 * rechecks.
 */
#include "platform/timeline/MovieClip.h"

#include <algorithm>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/timeline/TimelineSoundHook.h"

namespace platform {
namespace {
// Clips whose current frame's actions wait for the actions phase, in order of entry.
// A clip that goes away leaves a null in its place.
// Never destroyed: clips released by other statics at exit still look themselves up here.
std::vector<MovieClip*>& pendingClips() {
    static auto* v = new std::vector<MovieClip*>;
    return *v;
}
// How many actions phases have run; a clip that entered a frame since the last one waits.
unsigned long g_actionPhases = 1;
constexpr int kMaxSeekDepth = 32;

std::string clipName(const MovieClip& c) { return c.name().empty() ? std::string(c.kind()) : c.name(); }
}  // namespace

MovieClip::MovieClip() : MovieClip(std::make_shared<Timeline>()) {}

MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline) { setTimeline(std::move(timeline)); }

MovieClip::~MovieClip() {
    // The pending list holds plain pointers, so this clip's entry has to go before its memory
    // does.
    unpend();
    if (!timeline_) return;
    for (std::size_t i = 0; i < sounds_.size() && i < timeline_->sounds.size(); ++i)
        if (sounds_[i].active && timeline_->sounds[i].hook) timeline_->sounds[i].hook->stop(this);
}

void MovieClip::clearTimelineChildren() {
    for (auto& l : live_) {
        DisplayObject* o = l.object.get();
        if (o && o->parent() == this) removeChild(o);
    }
    live_.clear();
    flatOf_.clear();
    liveEnd_ = 0;
}

void MovieClip::setTimeline(std::shared_ptr<const Timeline> timeline) {
    Ref<MovieClip> self(this);
    // Sounds and children are dropped while timeline_ is still the old one, because sounds_ is
    // indexed by that timeline's list.
    stopAllSounds();
    clearTimelineChildren();
    timeline_ = timeline ? std::move(timeline) : std::make_shared<Timeline>();
    flat_.clear();
    for (std::size_t l = 0; l < timeline_->layers.size(); ++l)
        for (std::size_t i = 0; i < timeline_->layers[l].placements.size(); ++i) flat_.emplace_back(l, i);
    live_.assign(flat_.size(), Live{});
    flatOf_.clear();
    liveEnd_ = 0;
    sounds_.assign(timeline_->sounds.size(), SoundState{});
    current_ = 1;
    playing_ = true;
    ++seekSerial_;
    // Frame 0 lies outside every span, so each placement that covers frame 1 and each sound that
    // starts there counts as newly entered.
    updateChildren(0, 1);
    updateSounds(0, 1, true);
    notePending();
}

int MovieClip::totalFrames() const { return std::max(1, timeline_->totalFrames); }

int MovieClip::clampFrame(int f) const { return std::clamp(f, 1, totalFrames()); }

std::string MovieClip::currentLabel() const {
    const FrameLabel* best = nullptr;
    for (const auto& l : timeline_->labels) {
        int f = clampFrame(l.frame);
        // Strictly greater, so of two labels on one frame the first listed wins. With labels on 1
        // and 5, frame 7 reports the one on 5.
        if (f <= current_ && (!best || f > clampFrame(best->frame))) best = &l;
    }
    return best ? best->name : std::string();
}

std::string MovieClip::currentFrameLabel() const {
    for (const auto& l : timeline_->labels)
        if (clampFrame(l.frame) == current_) return l.name;
    return {};
}

std::vector<FrameLabel> MovieClip::currentLabels() const {
    std::vector<FrameLabel> out = timeline_->labels;
    for (auto& l : out) l.frame = clampFrame(l.frame);
    std::stable_sort(out.begin(), out.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    return out;
}

int MovieClip::frameOfLabel(const std::string& label) const {
    for (const auto& l : timeline_->labels)
        if (l.name == label) return clampFrame(l.frame);
    return 0;
}

bool MovieClip::resolveLabel(const std::string& label, const char* op, int& frame) const {
    frame = frameOfLabel(label);
    if (frame > 0) return true;
    traceAll(op, ": frame label \"", label, "\" not found in ", clipName(*this));
    return false;
}

void MovieClip::play() {
    if (playing_) return;
    playing_ = true;
    for (std::size_t i = 0; i < sounds_.size(); ++i)
        if (sounds_[i].active && timeline_->sounds[i].hook) timeline_->sounds[i].hook->playheadResumed(*this);
}

void MovieClip::stop() {
    if (!playing_) return;
    playing_ = false;
    for (std::size_t i = 0; i < sounds_.size(); ++i)
        if (sounds_[i].active && timeline_->sounds[i].hook) timeline_->sounds[i].hook->playheadStopped(*this);
}

void MovieClip::gotoAndPlay(int frame) { seek(frame, true); }
void MovieClip::gotoAndStop(int frame) { seek(frame, false); }

void MovieClip::gotoAndPlay(const std::string& label) {
    int f;
    if (resolveLabel(label, "gotoAndPlay", f)) seek(f, true);
}

void MovieClip::gotoAndStop(const std::string& label) {
    int f;
    if (resolveLabel(label, "gotoAndStop", f)) seek(f, false);
}

void MovieClip::nextFrame() { seek(std::min(current_ + 1, totalFrames()), false); }
void MovieClip::prevFrame() { seek(std::max(current_ - 1, 1), false); }

void MovieClip::seek(int frame, bool thenPlay) {
    Ref<MovieClip> self(this);
    frame = clampFrame(frame);
    // The play state changes first: updateSounds reads playing_, so gotoAndPlay onto a sound's
    // first frame starts it and gotoAndStop does not. A seek to the current frame therefore still
    // plays or stops the clip.
    if (thenPlay)
        play();
    else
        stop();
    if (frame == current_) return;  // not an entry: nothing is placed or run again
    // Two frames whose actions seek to each other would recurse forever. At most 32 entries nest
    // per clip; the next seek is traced and dropped, though its play state has already taken
    // effect.
    if (seekDepth_ >= kMaxSeekDepth) {
        traceAll("MovieClip: frame actions of ", clipName(*this), " seek without end; stopped at frame ", current_);
        return;
    }
    ++seekDepth_;
    enterFrame(frame, false);
    --seekDepth_;
}

void MovieClip::enterFrame(int frame, bool fromPlayhead) {
    int from = current_;
    // Set before the children are updated, because place picks a new child's keyframe by current_.
    current_ = frame;
    ++seekSerial_;
    updateChildren(from, frame);
    updateSounds(from, frame, true);
    if (fromPlayhead) {
        notePending();
    } else {
        // Actions still queued for the frame just left must not run; those of the new frame run
        // here instead.
        unpend();
        runFrameActions();
    }
}

// With the count at 5, a clip that enters a frame stores 5 and waits; runPendingFrameActions then
// raises the count to 6, which frees all such clips without visiting them.
bool MovieClip::waitingForActions() const { return enteredAt_ == g_actionPhases; }

void MovieClip::notePending() {
    // Stored even when there is nothing to run, so a clip without actions also waits for the phase
    // to pass before it steps.
    enteredAt_ = g_actionPhases;
    if (actionsPending_) return;
    if (timeline_->actions.empty() && scripts_.empty()) return;  // nothing to run
    actionsPending_ = true;
    pendingIndex_ = pendingClips().size();
    pendingClips().push_back(this);
}

void MovieClip::unpend() {
    if (!actionsPending_) return;
    actionsPending_ = false;
    auto& v = pendingClips();
    // Blanked, not erased: erasing would shift the entries behind it and spoil their
    // pendingIndex_.
    if (pendingIndex_ < v.size() && v[pendingIndex_] == this) v[pendingIndex_] = nullptr;
}

void MovieClip::runFrameActions() {
    if (timeline_->actions.empty() && scripts_.empty()) return;
    Ref<MovieClip> self(this);
    // A frame entry or a new timeline changes the serial. If frame 5 lists gotoAndStop(2) and then
    // play, the seek runs frame 2's actions and play is skipped; gotoAndStop(5) there enters
    // nothing, so the list goes on.
    const unsigned long serial = seekSerial_;
    const int frame = current_;
    auto timeline = timeline_;  // an action may replace the timeline
    for (const auto& fa : timeline->actions) {
        if (fa.frame != frame) continue;
        for (const auto& a : fa.actions) {
            if (seekSerial_ != serial) return;  // an action moved the playhead; that frame ran its own
            switch (a.kind) {
                case FrameAction::Kind::Stop:
                    stop();
                    break;
                case FrameAction::Kind::Play:
                    play();
                    break;
                case FrameAction::Kind::GotoAndStop:
                    a.label.empty() ? gotoAndStop(a.frame) : gotoAndStop(a.label);
                    break;
                case FrameAction::Kind::GotoAndPlay:
                    a.label.empty() ? gotoAndPlay(a.frame) : gotoAndPlay(a.label);
                    break;
                case FrameAction::Kind::Script:
                    if (a.script) a.script(*this);
                    break;
            }
        }
    }
    if (seekSerial_ != serial) return;
    auto it = scripts_.find(frame);
    if (it != scripts_.end()) {
        BoundMethod fn = it->second;  // the script may remove itself
        fn();
    }
}

void MovieClip::addFrameScript(int frame, const BoundMethod& script) {
    if (frame < 1) {
        traceAll("addFrameScript: frame ", frame, " out of range in ", clipName(*this));
        return;
    }
    if (!script) {
        scripts_.erase(frame);
        return;
    }
    scripts_[frame] = script;
    // A class adding its script to the frame it is on (from its constructor) has it run
    // in the coming actions phase like the frame's own actions.
    if (frame == current_ && waitingForActions() && !actionsPending_) {
        // notePending leaves a clip off the list when it has nothing to run, so the first script
        // added has to put it there.
        actionsPending_ = true;
        pendingIndex_ = pendingClips().size();
        pendingClips().push_back(this);
    }
}

void MovieClip::removeFrameScript(int frame) { scripts_.erase(frame); }

bool MovieClip::hasFrameScript(int frame) const { return scripts_.count(frame) != 0; }

int MovieClip::keyIndexFor(const Placement& p, int frame) const {
    if (p.keys.empty()) return -1;
    // Relies on keys being in frame order. With keys on 1, 5 and 9, frame 7 gives index 1; a frame
    // before the first key gives index 0.
    int best = 0;
    for (std::size_t i = 0; i < p.keys.size(); ++i)
        if (p.keys[i].frame <= frame) best = static_cast<int>(i);
    return best;
}

void MovieClip::applyKey(DisplayObject& o, const PlacementKey& k) const {
    // Writes only the fields this key holds. Keys that a seek jumps over are not applied on the
    // way.
    if (k.x) o.setX(*k.x);
    if (k.y) o.setY(*k.y);
    if (k.scaleX) o.setScaleX(*k.scaleX);
    if (k.scaleY) o.setScaleY(*k.scaleY);
    if (k.rotation) o.setRotation(*k.rotation);
    if (k.alpha) o.setAlpha(*k.alpha);
    if (k.visible) o.setVisible(*k.visible);
    if (k.colorTransform) o.setColorTransform(*k.colorTransform);
    if (k.filters) o.setFilters(*k.filters);
}

void MovieClip::setLive(std::size_t flat, DisplayObject* object, int key) {
    clearLive(flat);
    live_[flat].object = WeakRef<DisplayObject>(object);
    // Still serves to find the map entry after the object dies, when the weak reference gives
    // null.
    live_[flat].raw = object;
    live_[flat].key = key;
    if (object) {
        flatOf_[object] = flat;
        // clearLive does not lower this bound; insertIndexFor trims dead entries off the top when
        // it needs it.
        liveEnd_ = std::max(liveEnd_, flat + 1);
    }
}

void MovieClip::clearLive(std::size_t flat) {
    Live& l = live_[flat];
    if (l.raw) {
        auto it = flatOf_.find(l.raw);
        // A new object may have taken a dead one's address, and with it the map entry, for another
        // placement; that entry has to stay.
        if (it != flatOf_.end() && it->second == flat) flatOf_.erase(it);
    }
    l = Live{};
}

std::size_t MovieClip::flatIndexOf(const DisplayObject* object) const {
    auto it = flatOf_.find(object);
    // The address may belong to a new object by now: the weak reference tells.
    if (it == flatOf_.end() || live_[it->second].object.get() != object) return std::size_t(-1);
    return it->second;
}

// Where a placement's new instance goes among the children: before the first timeline
// child (in child order) of a later placement, else after the last timeline child.
int MovieClip::insertIndexFor(std::size_t flat) {
    while (liveEnd_ > 0 && !live_[liveEnd_ - 1].object.get()) --liveEnd_;
    const auto& kids = children();
    if (liveEnd_ <= flat) {
        // No later placement is live (building a frame in placement order): after the last one.
        for (std::size_t i = kids.size(); i-- > 0;)
            if (flatIndexOf(kids[i].get()) != std::size_t(-1)) return static_cast<int>(i) + 1;
        return 0;
    }
    // Placing flat index 1 among children [flat 0, one added by code, flat 2] returns 2: just
    // below the later placement and above the child added by code.
    int lastLower = -1;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        std::size_t j = flatIndexOf(kids[i].get());
        if (j == std::size_t(-1)) continue;
        if (j > flat) return static_cast<int>(i);
        lastLower = static_cast<int>(i);
    }
    return lastLower + 1;
}

void MovieClip::place(std::size_t layer, std::size_t index, std::size_t flat) {
    const Placement& p = timeline_->layers[layer].placements[index];
    // Emptied first, so a missing factory or a null result leaves no stale instance on record.
    clearLive(flat);
    if (!p.factory) return;
    Ref<DisplayObject> child = p.factory();
    if (!child) return;
    if (!p.name.empty()) child->setName(p.name);
    int k = keyIndexFor(p, current_);
    if (k >= 0) applyKey(*child, p.keys[k]);
    int at = insertIndexFor(flat);
    setLive(flat, child.get(), k);
    // Comes last because insertion may run handlers that replace the timeline and live_ with it.
    // By now the child is on record and has its name and keyframe state, so such handlers find it
    // complete.
    insertChild(child, at);
}

void MovieClip::updateChildren(int from, int to) {
    if (live_.empty()) return;
    const Timeline* tl = timeline_.get();
    std::shared_ptr<const Timeline> keep;  // taken before anything that runs handlers
    const int total = totalFrames();
    std::size_t k = 0, layer = 0, index = 0;
    // k runs over flat indexes while layer and index keep pace: with layers of 2 and 3 placements,
    // k = 3 is layer 1, index 1.
    for (; k < live_.size(); ++k, ++index) {
        while (layer < tl->layers.size() && index >= tl->layers[layer].placements.size()) {
            ++layer;
            index = 0;
        }
        if (layer >= tl->layers.size()) break;
        const Placement& p = tl->layers[layer].placements[index];
        // A span outside the timeline is pulled in: 12 to 15 in a 10-frame timeline becomes 10 to
        // 10. An end before the start makes a span of one frame.
        int s = std::clamp(p.startFrame, 1, total);
        int e = std::clamp(std::max(p.endFrame, p.startFrame), 1, total);
        bool inFrom = from >= s && from <= e;
        bool inTo = to >= s && to <= e;
        // Only the two end points count, not the way between them: looping from 10 to 1 keeps the
        // object of a span from 1 to 10.
        if (inTo && inFrom) {
            // Same span: same object; a new keyframe updates it.
            if (p.keys.size() < 2) continue;
            int key = keyIndexFor(p, to);
            if (key == live_[k].key) continue;
            DisplayObject* obj = live_[k].object.get();
            if (obj && obj->parent() == this && key >= 0) applyKey(*obj, p.keys[key]);
            live_[k].key = key;
            continue;
        }
        if (!inTo && !inFrom && !live_[k].object.get()) continue;
        // p and tl point into the timeline, which a handler may replace, so it is held from here
        // on; steps that swap no child skip the copy.
        if (!keep) keep = timeline_;
        DisplayObject* obj = live_[k].object.get();
        bool ours = obj && obj->parent() == this;
        if (inTo) {
            if (ours) removeChild(obj);
            place(layer, index, k);
        } else {
            if (ours) removeChild(obj);
            clearLive(k);
        }
        // setTimeline has already filled live_ for the new timeline, so going on would mix the
        // two.
        if (timeline_.get() != tl) return;  // a handler replaced the timeline
    }
}

void MovieClip::updateSounds(int from, int to, bool) {
    if (sounds_.empty()) return;
    auto timeline = timeline_;
    const int total = totalFrames();
    for (std::size_t i = 0; i < sounds_.size() && i < timeline->sounds.size(); ++i) {
        const TimelineSound& snd = timeline->sounds[i];
        int s = std::clamp(snd.startFrame, 1, total);
        int e = std::clamp(std::max(snd.endFrame, snd.startFrame), 1, total);
        bool inTo = to >= s && to <= e;
        // For a span of 3 to 8 while playing, stepping from 2 to 3 starts the sound, a seek from 2
        // to 5 does not, gotoAndPlay(3) from 6 stops and restarts it, and stepping from 8 to 9
        // stops it.
        if (sounds_[i].active && (!inTo || (to == s && from != s && playing_))) {
            sounds_[i].active = false;
            if (snd.hook) snd.hook->stop(this);
        }
        if (!sounds_[i].active && to == s && from != s && playing_) {
            sounds_[i].active = true;
            if (snd.hook) snd.hook->start(*this);
        }
    }
}

void MovieClip::stopAllSounds() {
    if (!timeline_) return;
    for (std::size_t i = 0; i < sounds_.size() && i < timeline_->sounds.size(); ++i) {
        if (!sounds_[i].active) continue;
        sounds_[i].active = false;
        if (timeline_->sounds[i].hook) timeline_->sounds[i].hook->stop(this);
    }
}

DisplayObject* MovieClip::timelineChild(const std::string& n) const {
    for (const auto& l : live_) {
        DisplayObject* o = l.object.get();
        // Compares the current name, so a child renamed by code is found under its new one. Among
        // equal names the lowest layer wins.
        if (o && o->parent() == this && o->name() == n) return o;
    }
    return nullptr;
}

bool MovieClip::isTimelineChild(const DisplayObject* child) const {
    if (!child || child->parent() != this) return false;
    return flatIndexOf(child) != std::size_t(-1);
}

void MovieClip::stepPlayhead() {
    int total = totalFrames();
    if (total <= 1) return;
    enterFrame(current_ == total ? 1 : current_ + 1, true);
}

namespace {
template <class Out>
void collectClips(DisplayObjectContainer& c, Out& out) {
    if (!c.hasContainerChildren()) return;
    for (const auto& k : c.children()) {
        DisplayObjectContainer* kc = k->asContainer();
        if (!kc) continue;
        if (MovieClip* mc = kc->asMovieClip()) out.emplace_back(mc);
        collectClips(*kc, out);
    }
}

template <class F>
void walkClips(DisplayObjectContainer& root, const F& f) {
    // f may run frame actions that drop the last other reference to root.
    Ref<DisplayObjectContainer> keep(&root);
    if (MovieClip* mc = root.asMovieClip()) f(*mc);
    // A copy, since those actions may also change the child list during the loop.
    auto kids = root.children();  // after f: children it placed are walked too
    for (auto& k : kids)
        if (DisplayObjectContainer* kc = k->asContainer()) walkClips(*kc, f);
}
}  // namespace

void MovieClip::stopAll(DisplayObjectContainer& root) {
    walkClips(root, [](MovieClip& m) { m.stop(); });
}

void MovieClip::gotoAndStopAll(DisplayObjectContainer& root, int frame) {
    // Each clip clamps the number to its own length: frame 10 stops a 4-frame clip on 4.
    walkClips(root, [frame](MovieClip& m) { m.gotoAndStop(frame); });
}

void MovieClip::playAll(DisplayObjectContainer& root) {
    walkClips(root, [](MovieClip& m) { m.play(); });
}

// Returns false as soon as the tree version differs from the one passed in. From then on kids and
// kc may be stale, so the check comes straight after a step and neither is used again.
bool MovieClip::stepTree(DisplayObjectContainer& c, unsigned long version) {
    if (!c.hasContainerChildren()) return true;
    const auto& kids = c.children();
    for (std::size_t i = 0; i < kids.size(); ++i) {
        DisplayObjectContainer* kc = kids[i]->asContainer();
        if (!kc) continue;
        if (MovieClip* mc = kc->asMovieClip())
            if (mc->playing_ && !mc->waitingForActions() && mc->totalFrames() > 1) mc->stepPlayhead();
        if (DisplayObjectContainer::treeVersion() != version) return false;
        if (!stepTree(*kc, version)) return false;
    }
    return true;
}

bool MovieClip::anyStepping(const DisplayObjectContainer& c) {
    if (!c.hasContainerChildren()) return false;
    for (const auto& kid : c.children()) {
        DisplayObjectContainer* kc = kid->asContainer();
        if (!kc) continue;
        if (MovieClip* mc = kc->asMovieClip())
            if (mc->playing_ && mc->totalFrames() > 1) return true;
        if (anyStepping(*kc)) return true;
    }
    return false;
}

bool MovieClip::framesHaveWork(const DisplayObjectContainer& root) {
    if (!pendingClips().empty()) return true;
    return anyStepping(root);
}

void MovieClip::advancePlayheads(Stage& stage) {
    // One walk with plain pointers while the tree is unchanged (nothing in it can have
    // died). Once a step changes the tree, the rest is walked again holding references;
    // clips stepped already wait for the actions phase, so none steps twice.
    if (stepTree(stage, DisplayObjectContainer::treeVersion())) return;
    static std::vector<Ref<MovieClip>> held;  // reused: no allocation per frame
    held.clear();
    collectClips(stage, held);
    for (auto& c : held) {
        if (!c->playing_ || c->waitingForActions() || c->totalFrames() <= 1) continue;
        if (c->refCount() == 1 || !c->stage()) continue;  // left the tree on the way
        c->stepPlayhead();
    }
    // Releases the clips now; the static vector would otherwise keep them alive until the next
    // walk of this kind.
    held.clear();
}

void MovieClip::runPendingFrameActions() {
    auto& pending = pendingClips();
    // Actions may make new clips, which join the end of the list and run in this same phase.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        MovieClip* c = pending[i];
        if (!c) continue;
        // Taken off the list before its actions run, so that a setTimeline called from them can
        // queue the clip again at the end.
        pending[i] = nullptr;
        c->actionsPending_ = false;
        Ref<MovieClip> hold(c);
        c->runFrameActions();
    }
    pending.clear();
    ++g_actionPhases;  // every clip that entered a frame until now may step next frame
}

}  // namespace platform
