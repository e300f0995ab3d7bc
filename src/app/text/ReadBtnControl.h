#pragma once
// The face of a read button: owns the button clip (a library symbol made by class name), turns
// presses into the read button's operations and shows its state. The book picks the face:
// EarButton for ordinary books, PlayPauseBtn for books that read by themselves.
#include <functional>
#include <string>

#include "platform/core/Object.h"

namespace platform {
class MovieClip;
}

namespace app {

class ReadBtn;

class ReadBtnControl : public platform::Object {
public:
    ~ReadBtnControl() override;

    platform::MovieClip* getBtnMC() const { return mc_.get(); }
    // Makes the face pressable.
    virtual void init() = 0;
    // The read button's btnEnable(false).
    virtual void onDown() = 0;
    // After a read ends.
    virtual void reset() = 0;

protected:
    // The clip of the class, or the stand-in drawn by `fallback` when the library lacks it.
    ReadBtnControl(ReadBtn& rb, const std::string& className,
                   const std::function<platform::Ref<platform::MovieClip>()>& fallback);
    ReadBtn* readBtn() const;

    platform::Ref<platform::MovieClip> mc_;

private:
    platform::WeakRef<ReadBtn> rb_;
};

}  // namespace app
