#pragma once
// The volume control in a reading bar's ctrl_mc: two speakers (silent, full volume), the slider
// `slider_mc` in `vol_mc`, dragged from x 0 (silent) to 100 (full), and a screen-wide blocker that
// catches the pointer while the slider is dragged. Every change goes to the shared narration
// volume (TextUtils::vol) and to the read button that speaks at the moment.
#include <functional>
#include <optional>

#include "platform/core/Object.h"

namespace platform {
class DisplayObjectContainer;
class MouseEvent;
class MovieClip;
class Sprite;
}  // namespace platform

namespace app {

class ReadBtn;

class VolumeControl : public platform::Object {
public:
    // `reader` answers the read button speaking now (or null); its volume follows the slider.
    explicit VolumeControl(std::function<ReadBtn*()> reader);
    ~VolumeControl() override;

    // Wires the speakers and the slider of `ctrl` and puts the blocker into `blockerParent`; the
    // slider stays where it is until set(). `handCursor` goes on the speakers and the slider;
    // unset leaves the movie's own.
    void attach(platform::DisplayObjectContainer* ctrl, platform::DisplayObjectContainer* blockerParent,
                std::optional<bool> handCursor = std::nullopt);
    // Takes the blocker off and forgets the slider.
    void detach();
    // Moves the slider to `v` (0 to 1) and applies it; nothing without a slider.
    void set(double v);

    bool attached() const { return attached_; }
    platform::MovieClip* slider() const { return slider_.get(); }
    platform::Sprite* blocker() const { return blocker_.get(); }

    // Input handlers.
    void onSpeakerDown(platform::MouseEvent& e);
    void onVolumeDown(platform::MouseEvent& e);
    void onBlockerMove(platform::MouseEvent& e);
    void onBlockerUp(platform::MouseEvent& e);

private:
    void apply();

    std::function<ReadBtn*()> reader_;
    bool attached_ = false;
    platform::Ref<platform::MovieClip> slider_;
    platform::Ref<platform::Sprite> blocker_;
};

}  // namespace app
