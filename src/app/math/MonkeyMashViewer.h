#pragma once
// The monkey-mash sample as the sample screen makes it (by class name, with no arguments): it
// hands itself to the activity host as the "monkeymash" entry of the content list
// "selected2nd"; the host tints the background, builds the bar, holds the loading animation and
// owns the close road, and calls initActivity() once the bar is on this viewer. The game's
// stages sit in a container beneath the bar, and their host, the MonkeyMashAct, above it.
#include "app/core/ContentViewer.h"
#include "app/core/Destroyable.h"
#include "platform/display/Sprite.h"

namespace app {

class MonkeyMashAct;

class MonkeyMashViewer final : public platform::Sprite, public ContentViewer, public Destroyable {
public:
    static constexpr const char* CLASS_NAME = "math.selected_2nd.monkeymash.MonkeyMashViewer";
    static constexpr std::uint32_t TINT = 0x82BCFF;
    static constexpr const char* SKILL_TYPE = "selected2nd";
    static constexpr const char* ENTRY = "monkeymash";
    static constexpr double MOVIE_W = 1280;
    static constexpr double MOVIE_H = 800;

    MonkeyMashViewer();
    ~MonkeyMashViewer() override;

    static void registerClass();

    void initActivity() override;
    void destroy() override;

    MonkeyMashAct* act() const { return content_mc_.get(); }

private:
    platform::Ref<MonkeyMashAct> content_mc_;
};

}  // namespace app
