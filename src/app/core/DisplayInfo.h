#pragma once
// Stopping, rewinding and playing whole clip trees, and debug listings of a tree.
// Class-level only.
#include <string>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace app {

class DisplayInfo {
public:
    DisplayInfo() = delete;
    // Stops the container if it is a clip, then walks its child containers: one with
    // children is walked in turn, a childless clip is stopped.
    static void stopAll(platform::DisplayObjectContainer& container);
    // The same walk, sending every clip to frame 1 and stopping it.
    static void stopAtFrame1(platform::DisplayObjectContainer& container);
    // The same walk, playing every clip.
    static void playClips(platform::DisplayObjectContainer& container);

    // Kept for callers that may want them; the app itself does not use them.
    // One trace line per descendant, five blanks of indent per level.
    static void traceChildren(const platform::DisplayObjectContainer& container, int level = 0);
    // The name of the first descendant whose text form equals text ("" when none).
    static std::string getInstance(const platform::DisplayObjectContainer& container, const std::string& text);
    // "[object <class>]": the library class name, or the kind of node.
    static std::string textForm(const platform::DisplayObject& obj);
};

}  // namespace app
