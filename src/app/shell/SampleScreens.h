#pragma once
// The buttons the document class wires on the main index movie: on frame 1 the info and lock
// buttons and the three ways to the sample screens; on the sample screens (frames 2-4) the
// MainIndexBtn, the grown-ups' button and the sample buttons, the samples they start and the
// coin sample's close road. Sample classes are made by their full class names; a class this
// build does not have is a trace line and the sample screen stays usable.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class InfoScreen;
class LoadEvent;
class ScreensHost;

class SampleScreens : public platform::Object {
public:
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFE5;

    // The info screen opens from the main index's info_btn, which checkRotation() wires.
    SampleScreens(ScreensHost& host, InfoScreen& info);

    void checkRotation();
    void setDemoBtns();
    void setSampleBtns();
    // The sample screen main_index shows (2-4), else 0.
    int screen() const;
    // On a sample's way back: removes whatever the sample added to the document class (a hint it
    // left above everything, say), however it closed. Nothing when no sample ran.
    void removeSampleLeftovers();

private:
    void lockHandler(platform::Event& e);
    void demoBtnHandler(platform::Event& e);
    void mainBtnHandler(platform::Event& e);
    void sampleBtnHandler(platform::Event& e);
    void retryHandler(platform::Event& e);
    void gateHandler(platform::Event& e);
    void startSample(int screen, char n);
    void startViewer(const std::string& cls, bool noArgs);
    void startTalkingBook(const std::string& movie, const std::string& text);
    void startCoin();
    void coinInit(LoadEvent& e);
    void coinArrived(LoadEvent& e);
    void coinCloseHandler(platform::Event& e);
    void addOffline();
    void press(platform::DisplayObject* btn, void (SampleScreens::*handler)(platform::Event&));

    ScreensHost* host_;                                                      // the host owns this object
    InfoScreen* info_;                                                       // owned by the host too
    std::vector<platform::WeakRef<platform::DisplayObject>> shellChildren_;  // before the sample began
    bool sampleRunning_ = false;
    unsigned coinSerial_ = 0;  // a coin movie that arrives after its close is dropped
};

}  // namespace app
