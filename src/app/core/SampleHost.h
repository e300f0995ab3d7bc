#pragma once
// What the sample activities may ask of the document class, their host.
#include <string>

#include "platform/timeline/MovieClip.h"

namespace app {

class SampleHost {
public:
    virtual ~SampleHost() = default;

    // The return point.
    virtual void setIndex() = 0;
    // Cancels every load, then returns.
    virtual void closeBtnHandler() = 0;
    // Cancels every load, clears the listener ledger, removes the loading animation, lets the
    // device sleep (remembered), then returns.
    virtual void closeDownHandler() = 0;
    // Usage reports: nothing is sent from here.
    virtual void sendInsideFlash(const std::string& code) = 0;
    virtual void sendNRate(const std::string& code) = 0;
    virtual void resizeObject(platform::DisplayObject& obj, double width, double height) = 0;
    virtual void shiftObjX(platform::DisplayObject& obj, const std::string& side = "right", double offset = 0) = 0;
    // The background the viewers tint, and the bar the host built for the running sample.
    virtual platform::MovieClip* mainBg() const = 0;
    virtual platform::MovieClip* navMc() const = 0;
};

}  // namespace app
