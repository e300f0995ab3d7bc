#pragma once
// What the sample and info screens ask of the document class: its display list and the clips it
// keeps for them, the main index and the way back to it, and the services behind their buttons.
#include <string>

namespace platform {
class DisplayObjectContainer;
class Event;
class MovieClip;
class SharedObject;
}  // namespace platform

namespace app {

class SampleHost;
struct ScreenSlots;

class ScreensHost {
public:
    virtual ~ScreensHost() = default;

    // Where the screens, and the samples they start, are put.
    virtual platform::DisplayObjectContainer& display() = 0;
    virtual ScreenSlots& slots() = 0;
    // The host handed to the samples.
    virtual SampleHost& sampleHost() = 0;

    virtual platform::MovieClip* mainIndex() const = 0;
    virtual platform::MovieClip* mainBg() const = 0;
    // Shows the main index just above the background, putting it back if it was taken off.
    virtual void showMainIndex() = 0;
    // The return point.
    virtual void setIndex() = 0;
    // The reading index controller on the main index: whether it is up, and taking it down.
    virtual bool indexControllerShown() const = 0;
    virtual void removeIndexController() = 0;

    virtual bool preLoadComplete() const = 0;
    virtual bool rotateLock() const = 0;
    // Locks the screen as it is now, or lets it follow the device again, and stores the choice.
    virtual void setRotateLock(bool locked) = 0;
    virtual platform::SharedObject* store() const = 0;
    virtual const std::string& version() const = 0;

    // The parental gate before a store link.
    virtual void pgBtnHandler(platform::Event& e) = 0;
    // Opens the privacy ("privacy") or terms ("terms") window; closes the open one, false when
    // none was open.
    virtual void openWebWindow(const std::string& type) = 0;
    virtual bool closeWebWindow() = 0;
    // Ends the running online watch and starts a new one (the offline window's retry).
    virtual void restartOnlineMonitor() = 0;
};

}  // namespace app
