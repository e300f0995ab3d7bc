#pragma once
// What a content-list activity sees of the activity host kept under the registry key
// "app_system": the start from a content list entry, the bar built for it, the return, and the
// finished report. The host also dispatches START_ACTIVITY once the activity has set the
// registry key contentLoaded (the start handshake).
#include <cstdint>
#include <string>

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace app {

class ContentListHost {
public:
    static constexpr const char* START_ACTIVITY = "startActivity";

    virtual ~ContentListHost() = default;
    // Reads the entry `name` of the list "/xml/content/<skillType>.xml", builds the bar on the
    // viewer and calls its initActivity() (a ContentViewer).
    virtual void initContent(platform::DisplayObjectContainer* viewer, std::uint32_t bgColor,
                             const std::string& skillType, const std::string& name) = 0;
    // The bar of the running activity, or null.
    virtual platform::MovieClip* navBar() const = 0;
    // The activity's return to the host.
    virtual void setIndex() = 0;
    virtual void sendNRate(const std::string& suffix = "") = 0;
};

}  // namespace app
