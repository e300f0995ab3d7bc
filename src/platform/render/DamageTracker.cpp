#include "platform/render/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PictureStamp.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

// Antialiasing and hairlines reach about a pixel past an object's bounds.
constexpr double kEdge = 2;

Rectangle grown(const Rectangle& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// Whether a clip through the object leaves its pixels as they are: glyphs and pixels are put down
// whole, and upright rectangles are filled as boxes whose coverage does not depend on the clip.
bool cuttable(const DisplayObject& o, const Matrix& m) {
    if (o.asTextField() || o.asBitmap()) return true;
    const Graphics* g = o.graphicsContent();
    if (!g || m.b != 0 || m.c != 0) return false;
    for (const Figure& f : g->figures())
        if (f.kind != FigureKind::Rect || (f.line && f.line->alpha > 0)) return false;
    return true;
}

}  // namespace

bool DamageTracker::Drawn::samePicture(const Drawn& o) const {
    return m.a == o.m.a && m.b == o.m.b && m.c == o.m.c && m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty &&
           ct == o.ct && content == o.content && filters == o.filters && clip == o.clip && asImage == o.asImage;
}

void DamageTracker::reset() {
    whole_ = true;
    last_.clear();
    lastIndex_.clear();
}

void DamageTracker::damage(const Rectangle& r) {
    if (!r.isEmpty()) dirty_.push_back(r);
}

void DamageTracker::walk(const DisplayObject& o, const Matrix& toDevice, const ColorTransform& outer, double reach,
                         const std::optional<Rectangle>& clip, double filterScale, std::size_t group) {
    if (!o.visible()) return;
    ColorTransform ct = Renderer::childTransform(o, outer);
    if (Renderer::hides(ct)) return;
    Matrix m = o.localMatrix().then(toDevice);

    std::optional<Rectangle> innerClip = clip;
    if (o.scrollRect()) {
        Rectangle box = m.transformRect(*o.scrollRect());
        innerClip = clip ? Rectangle{std::max(box.x, clip->x), std::max(box.y, clip->y), 0, 0} : box;
        if (clip) {
            double r = std::min(box.right(), clip->right()), b = std::min(box.bottom(), clip->bottom());
            innerClip->width = std::max(0.0, r - innerClip->x);
            innerClip->height = std::max(0.0, b - innerClip->y);
        }
    }

    Drawn d;
    d.serial = o.serial();
    d.m = m;
    d.ct = ct;
    d.content = Renderer::contentStamp(o);
    d.clip = innerClip;
    bool filtered = Renderer::drawsAsImage(o);
    d.asImage = filtered;
    if (filtered && group == SIZE_MAX) group = now_.size();
    d.group = group;
    // A group drawn as one image is put down whole, and what is inside it is drawn into the image.
    d.cuttable = group != SIZE_MAX || (d.content && cuttable(o, m));
    if (filtered) {
        // The whole group is drawn into an image and its shadows reach past it.
        d.filters = o.filters();
        reach += Renderer::filterReach(o.filters(), filterScale);
        d.bounds = grown(o.treeBounds(m), reach + Renderer::nestedReach(o, filterScale) + kEdge);
    } else if (d.content) {
        d.bounds = grown(m.transformRect(o.contentBounds()), reach + kEdge);
    }
    // Objects that draw nothing and filter nothing leave no pixels of their own.
    if (filtered || d.content) now_.push_back(std::move(d));

    if (auto* c = o.asContainer())
        for (const auto& child : c->children()) walk(*child, m, ct, reach, innerClip, filterScale, group);
}

std::vector<PixelRect> DamageTracker::update(const Stage& stage, const StageView& view) {
    int w = int(std::lround(view.screenWidth())), h = int(std::lround(view.screenHeight()));
    Matrix vm = view.matrix();
    if (w != width_ || h != height_ || vm.a != view_.a || vm.b != view_.b || vm.c != view_.c || vm.d != view_.d ||
        vm.tx != view_.tx || vm.ty != view_.ty)
        whole_ = true;
    width_ = w;
    height_ = h;
    view_ = vm;
    // Nothing that decides a pixel changed since the last walk: the screen shows the tree as it is.
    if (!whole_ && pictureChanges() == walkedAt_) {
        steady_ = last_.size();
        return {};
    }
    // Read before the walk: a change made on the way (a text laid out late) is walked next time too.
    walkedAt_ = pictureChanges();

    now_.clear();
    dirty_.clear();
    // The stage's own transform is the identity; its children sit in design coordinates.
    for (const auto& child : stage.children()) walk(*child, vm, {}, 0, std::nullopt, view.scale(), SIZE_MAX);

    steady_ = 0;
    if (!whole_) {
        while (steady_ < now_.size() && steady_ < last_.size() && now_[steady_].serial == last_[steady_].serial &&
               now_[steady_].samePicture(last_[steady_]) && now_[steady_].bounds == last_[steady_].bounds)
            ++steady_;
        if (steady_ < now_.size() && now_[steady_].group < steady_) steady_ = now_[steady_].group;
    }

    // The same objects in the same order (an animation, most frames): compared place by place.
    bool sameOrder = !whole_ && now_.size() == last_.size();
    for (std::size_t i = steady_; sameOrder && i < now_.size(); ++i) sameOrder = now_[i].serial == last_[i].serial;
    if (sameOrder) {
        for (std::size_t i = steady_; i < now_.size(); ++i)
            if (!now_[i].samePicture(last_[i]) || now_[i].bounds != last_[i].bounds) {
                damage(last_[i].bounds);
                damage(now_[i].bounds);
            }
    } else if (!whole_) {
        // Objects that kept their picture and place but changed their order among the others:
        // the longest run that kept its old order stays, every other one is redrawn.
        std::vector<std::size_t> kept;  // indexes into now_
        std::vector<bool> seen(last_.size(), false);
        for (std::size_t i = 0; i < now_.size(); ++i) {
            const Drawn& d = now_[i];
            auto it = lastIndex_.find(d.serial);
            if (it == lastIndex_.end()) {
                damage(d.bounds);
                continue;
            }
            const Drawn& before = last_[it->second];
            seen[it->second] = true;
            if (!d.samePicture(before)) {
                damage(before.bounds);
                damage(d.bounds);
            } else if (before.bounds != d.bounds) {
                damage(before.bounds);
                damage(d.bounds);
            } else {
                kept.push_back(i);
            }
        }
        for (std::size_t j = 0; j < last_.size(); ++j)
            if (!seen[j]) damage(last_[j].bounds);
        // Longest increasing run of old positions (patience sorting), kept as indexes into `kept`.
        std::vector<std::size_t> tails, prev(kept.size(), SIZE_MAX);
        auto oldPos = [&](std::size_t k) { return lastIndex_.at(now_[kept[k]].serial); };
        for (std::size_t k = 0; k < kept.size(); ++k) {
            auto pos = std::lower_bound(tails.begin(), tails.end(), oldPos(k),
                                        [&](std::size_t t, std::size_t v) { return oldPos(t) < v; });
            if (pos != tails.begin()) prev[k] = *(pos - 1);
            if (pos == tails.end())
                tails.push_back(k);
            else
                *pos = k;
        }
        std::vector<bool> inRun(kept.size(), false);
        for (std::size_t k = tails.empty() ? SIZE_MAX : tails.back(); k != SIZE_MAX; k = prev[k]) inRun[k] = true;
        for (std::size_t k = 0; k < kept.size(); ++k)
            if (!inRun[k]) damage(now_[kept[k]].bounds);
    }

    std::vector<PixelRect> out;
    if (whole_) {
        if (w > 0 && h > 0) out.push_back({0, 0, w, h});
    } else {
        out = merged();
    }
    whole_ = false;
    last_.swap(now_);
    if (sameOrder) return out;  // the index by serial still holds
    lastIndex_.clear();
    lastIndex_.reserve(last_.size());
    for (std::size_t i = 0; i < last_.size(); ++i) lastIndex_[last_[i].serial] = i;
    return out;
}

std::vector<PixelRect> DamageTracker::widened(std::vector<PixelRect> rects, std::size_t from) const {
    auto overlap = [](const PixelRect& a, const PixelRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    auto unite = [](PixelRect& a, int x0, int y0, int x1, int y1) {
        x0 = std::min(a.x, x0), y0 = std::min(a.y, y0);
        x1 = std::max(a.x + a.w, x1), y1 = std::max(a.y + a.h, y1);
        bool grew = x0 < a.x || y0 < a.y || x1 > a.x + a.w || y1 > a.y + a.h;
        a = {x0, y0, x1 - x0, y1 - y0};
        return grew;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (PixelRect& r : rects)
            for (std::size_t i = from; i < last_.size(); ++i) {
                if (last_[i].cuttable) continue;
                const Rectangle& b = last_[i].bounds;
                if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.right()) ||
                    !std::isfinite(b.bottom())) {
                    changed |= unite(r, 0, 0, width_, height_);
                    continue;
                }
                if (!(b.x < r.x + r.w && r.x < b.right() && b.y < r.y + r.h && r.y < b.bottom())) continue;
                changed |=
                    unite(r, std::max(0, int(std::floor(b.x))), std::max(0, int(std::floor(b.y))),
                          std::min(width_, int(std::ceil(b.right()))), std::min(height_, int(std::ceil(b.bottom()))));
            }
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size();)
                if (overlap(rects[i], rects[j])) {
                    unite(rects[i], rects[j].x, rects[j].y, rects[j].x + rects[j].w, rects[j].y + rects[j].h);
                    rects.erase(rects.begin() + long(j));
                    changed = true;
                } else {
                    ++j;
                }
    }
    return rects;
}

std::vector<PixelRect> DamageTracker::merged() const {
    std::vector<PixelRect> rects;
    for (const Rectangle& r : dirty_) {
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) {
            return {{0, 0, width_, height_}};
        }
        int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
        int x1 = std::min(width_, int(std::ceil(r.right()))), y1 = std::min(height_, int(std::ceil(r.bottom())));
        if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    auto unite = [](const PixelRect& a, const PixelRect& b) {
        int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
        return PixelRect{x0, y0, x1 - x0, y1 - y0};
    };
    auto overlap = [](const PixelRect& a, const PixelRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    // Many rectangles (a new page) are joined at once rather than pair by pair.
    if (rects.size() > 8 * kMaxRects) {
        PixelRect all = std::accumulate(rects.begin(), rects.end(), rects.front(), unite);
        rects.assign(1, all);
    }
    // Join rectangles that overlap, or whose union wastes little, until none do.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j) {
                PixelRect u = unite(rects[i], rects[j]);
                if (overlap(rects[i], rects[j]) || u.area() <= (rects[i].area() + rects[j].area()) * 5 / 4) {
                    rects[i] = u;
                    rects.erase(rects.begin() + long(j));
                    joined = true;
                }
            }
    }
    if (rects.size() > kMaxRects) {
        PixelRect all = rects.front();
        for (const PixelRect& r : rects) all = unite(all, r);
        rects.assign(1, all);
    }
    return rects;
}

}  // namespace platform
