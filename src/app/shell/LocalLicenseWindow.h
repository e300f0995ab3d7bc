#pragma once
// The privacy or terms text of an offline build, from the library's mc_window_local_pp or
// mc_window_local_tos: its text termsTxt in a 940 x 700 scroll pane where spane stands, scrolled
// by dragging the text (no scroll bars, a transparent skin). Nothing in this app opens it.
#include "platform/display/Stage.h"  // the pane's drag holds the stage
#include "platform/timeline/MovieClip.h"
#include "platform/ui/ScrollPane.h"

namespace app {

class LocalLicenseWindow : public platform::MovieClip {
public:
    static constexpr double PANE_W = 940, PANE_H = 700;
    enum class Page { Privacy, Terms };

    explicit LocalLicenseWindow(Page page);
    const char* kind() const override { return "LocalLicenseWindow"; }

    static const char* className(Page page);
    platform::MovieClip* frame() const { return window_.get(); }
    platform::ScrollPane* pane() const { return pane_.get(); }

private:
    platform::Ref<platform::MovieClip> window_;
    platform::Ref<platform::ScrollPane> pane_;
};

}  // namespace app
