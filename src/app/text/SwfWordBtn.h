#pragma once
// A word that plays an animated word clip ("cap_" for a capitalised word, the lower-case word,
// "_f_snd") from the word-clip movie instead of a sound. Laid out only when the registry key
// `swfWordBtn` is set. The clip plays in a WordBox (when the library has one) at (516, 495),
// closing 10 s after its last frame or at once by the box's close button; without a WordBox it
// plays in place at scale 1.2 with the text hidden and ends at its last frame.
#include "app/text/WordBtn.h"

namespace platform {
class MovieClip;
}

namespace app {

class SwfWordBtn : public WordBtn {
public:
    static constexpr const char* kWordMovie = "mi/common/viewer-swfWords_v";

    SwfWordBtn(const std::string& token, const platform::TextFormat& format);
    ~SwfWordBtn() override;

    // The library clip of a word: "cap_" when capitalised, lower case, "_f_snd", letters and digits only.
    static std::string clipName(const std::string& word);
    platform::MovieClip* clip() const { return clip_.get(); }
    platform::MovieClip* box() const { return box_.get(); }

protected:
    void startWord() override;

private:
    static platform::TextFormat black(platform::TextFormat f);
    void show();
    void frameTick(platform::Event& e);
    void closeBox();
    void closePressed(platform::MouseEvent& e);
    void finish();

    platform::Ref<platform::MovieClip> clip_;
    platform::Ref<platform::MovieClip> box_;
    platform::Ref<platform::Tween> closeCall_;
    platform::Ref<LoadFile> movieLoad_;
};

}  // namespace app
