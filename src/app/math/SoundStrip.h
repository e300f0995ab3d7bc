#pragma once
// One clip holding many sounds one after the other: a sound runs from the frame label of its
// name to its end label.
//   Named:  the end label is "end_" + name; at it the strip stops where it is.
//   AnyEnd: the end label is any label starting "end"; at it the strip goes back to frame 1.
// A play may name several sounds: each plays to its own end label, then the next starts, and
// only the end of the last one runs `onEnd`. A new play (or stop) cuts whatever still plays or
// waits, so the strip always ends on the last sound asked for.
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class SoundStrip : public platform::Object {
public:
    enum class EndLabel { Named, AnyEnd };

    SoundStrip(platform::MovieClip* strip, EndLabel form);
    ~SoundStrip() override;

    // False (with a trace line) when the strip has no such label.
    bool play(const std::string& name);
    // The names in order; a name the strip lacks is a trace line and is skipped. False when
    // none of them could be started.
    bool play(const std::vector<std::string>& names);
    bool play(std::initializer_list<std::string> names) { return play(std::vector<std::string>(names)); }
    // Back to frame 1 at once; `onEnd` does not run.
    void stop();
    bool playing() const { return !current_.empty(); }
    // The sound playing now ("" when none), and the one the strip will end on.
    const std::string& current() const { return current_; }
    const std::string& last() const { return queue_.empty() ? current_ : queue_.back(); }
    platform::MovieClip* clip() const { return strip_.get(); }
    // The end label of a sound of this strip ("end_" + name for the named form).
    std::string endLabelOf(const std::string& name) const;

    // Runs at the end label of the last sound of a play, with its name.
    std::function<void(const std::string&)> onEnd;

private:
    // Starts the first playable name of the queue; false when none is left.
    bool startNext();
    void frameHandler(platform::Event& e);
    bool isEnd(const std::string& label) const;
    void unwatch();

    platform::WeakRef<platform::MovieClip> strip_;
    EndLabel form_;
    std::string current_;
    std::deque<std::string> queue_;  // the names still to play after current_
    int startFrame_ = 0;
};

}  // namespace app
