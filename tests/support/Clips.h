#pragma once
// Clips built in code for tests that need a timeline's shape (length, labels, named children)
// without a movie file.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"

namespace testing_support {

// A clip of `frames` frames with the given name and (label, frame) pairs, stopped on frame 1.
inline platform::Ref<platform::MovieClip> clip(int frames, const std::string& name = "",
                                               const std::vector<std::pair<std::string, int>>& labels = {}) {
    auto t = std::make_shared<platform::Timeline>();
    t->frames(frames);
    for (const auto& [label, frame] : labels) t->label(label, frame);
    platform::Ref<platform::MovieClip> c = platform::make<platform::MovieClip>();
    c->setTimeline(t);
    c->setName(name);
    c->gotoAndStop(1);
    return c;
}

// The named child of `parent` when it is a clip; null for a null parent too.
inline platform::MovieClip* child(platform::DisplayObjectContainer* parent, const std::string& name) {
    return parent ? dynamic_cast<platform::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace testing_support
