#pragma once
// What the privacy and terms windows ask of the document class.
namespace platform {
class Event;
}

namespace app {

class WebWindowHost {
public:
    virtual ~WebWindowHost() = default;
    // Reopens the info screen (no press event when a window asks).
    virtual void infoBtnHandler(platform::Event* press) = 0;
    // The page could not be loaded; the window and its "Information" button stay usable.
    virtual void privacyLoadError() = 0;
};

}  // namespace app
