#pragma once
// The document class as the math samples see it: counts the returns and the close presses, and
// takes the returning viewer off the screen as the real host does.
#include <memory>
#include <string>

#include "app/core/SampleHost.h"
#include "platform/timeline/MovieClip.h"

namespace testing_support {

class TestSampleHost : public app::SampleHost {
public:
    // A host with markShifts on.
    static TestSampleHost marking() {
        TestSampleHost h;
        h.markShifts = true;
        return h;
    }

    void setIndex() override {
        ++indexCalls;
        if (viewer && viewer->parent()) viewer->parent()->removeChild(viewer);
    }
    void closeBtnHandler() override { ++closes; }
    void closeDownHandler() override {}
    void sendInsideFlash(const std::string&) override {}
    void sendNRate(const std::string&) override {}
    void resizeObject(platform::DisplayObject&, double, double) override {}
    // With markShifts, a shifted object lands at x 1000, so a test can see that it was shifted.
    void shiftObjX(platform::DisplayObject& obj, const std::string&, double) override {
        if (markShifts) obj.setX(1000);
    }
    platform::MovieClip* mainBg() const override { return bg.get(); }
    platform::MovieClip* navMc() const override { return nullptr; }

    platform::Ref<platform::MovieClip> bg = platform::make<platform::MovieClip>(std::make_shared<platform::Timeline>());
    platform::DisplayObject* viewer = nullptr;
    bool markShifts = false;
    int indexCalls = 0;
    int closes = 0;
};

}  // namespace testing_support
