#pragma once
// What every nav bar class shares: it takes its timeline from the library clip of its class
// name and sets its starting state at creation, so code run just after creation (showing
// next_btn, moving parts to the screen edges) is never undone a frame later.
#include <initializer_list>
#include <string>

#include "platform/timeline/MovieClip.h"

namespace app {

class NavBar : public platform::MovieClip {
public:
    // A part by instance name; a trace line and null when the bar has no such part.
    platform::DisplayObject* part(const std::string& name) const;
    platform::MovieClip* partClip(const std::string& name) const;

protected:
    explicit NavBar(const std::string& className);
    // The frame-1 state: stop (or keep playing) and hide the named parts.
    void frameOne(bool stops, std::initializer_list<const char*> hidden);
};

}  // namespace app
