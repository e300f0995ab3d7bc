#pragma once
// The info screen (library clip ZBL_info, frame 2): the version, the span of years, the auto-read
// switch, the terms and privacy buttons and the link to the companion app. The document class
// opens it from the main index's info_btn; its MainIndexBtn and its background lead back to a
// fresh main index. The MainIndexBtn is put inside the screen, so removing the screen (also when
// a web view replaces it) takes the button with it.
#include <string>

#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class ScreensHost;

class InfoScreen : public platform::Object {
public:
    // The first year of the span shown in date_txt.
    static int firstYear;

    explicit InfoScreen(ScreensHost& host);

    // Opens the screen while registry infoBtnPress is true; pressed: from the info_btn.
    void open(bool pressed);

    // The span of years: firstYear + "-" + the current four-digit year.
    static std::string yearSpan();

    // The main index's info_btn.
    void infoPressHandler(platform::Event& e);

private:
    void webBtnHandler(platform::Event& e);
    void wire(platform::MovieClip& screen);
    void setSwitchFaces(platform::MovieClip& screen, bool on);
    void switchHandler(platform::Event& e);
    void leaveHandler(platform::Event& e);
    void gateHandler(platform::Event& e);

    ScreensHost* host_;  // the host owns this object
};

}  // namespace app
