#pragma once
// One word of a laid-out page: a text field that speaks its word when tapped and is tinted while
// it sounds. Punctuation is laid out the same way but never takes presses. The reader locks and
// unlocks its other buttons through the TextHost (btnCtrl false first, true last).
#include <string>

#include "app/core/LoadRequest.h"
#include "platform/core/Object.h"
#include "platform/display/Filters.h"
#include "platform/text/TextFormat.h"

namespace platform {
class DisplayObject;
class Event;
class MouseEvent;
class Sound;
class SoundChannel;
class Sprite;
class TextField;
class Tween;
}  // namespace platform

namespace app {

class LoadEvent;
class LoadFile;

class WordBtn : public platform::Object {
public:
    // token: the word as cut ("read2", "can't"); sndPath: the word sound, else the rule of
    // TextUtils::wordSndPath applied to the token. A path that could leave its folder gives
    // no file: the word then ends by its time-out.
    WordBtn(const std::string& token, const platform::TextFormat& format, const std::string& sndPath = "");
    ~WordBtn() override;

    platform::Ref<platform::Sprite> btn;     // the pressable clip; readers place and press it
    platform::Ref<platform::TextField> txt;  // the shown text
    std::string sndFile;

    // Clears the highlight; a tappable word gets (on) or loses (off) its press listener.
    void btnEnable(bool on);
    // Tints the text in the book's highlight colour and shows the tap box (when box); off undoes.
    virtual void highlight(bool on, bool box = true);
    // A sound loaded elsewhere: the next press plays it once, without tint.
    void setSound(const platform::Ref<platform::Sound>& sound);
    const std::string& getTextVal() const { return shown_; }
    // The end of a word: loads cancelled, every sound stopped, highlight off, host unlocked.
    void kill();

    bool tappable() const { return tappable_; }
    bool highlighted() const { return highlighted_; }
    // The size the page builder lays out (the text field's; a rebus its picture and text).
    virtual double layoutWidth() const;
    virtual double layoutHeight() const;
    // The load bar while one shows (null otherwise); the tap box.
    platform::DisplayObject* loadBar() const { return bar_.get(); }
    platform::Sprite* tapBox() const { return tapBox_.get(); }
    platform::SoundChannel* channel() const { return channel_.get(); }

    // Press handler.
    void wordCall(platform::MouseEvent& e);

protected:
    // For RebusBtn: no text layout yet.
    struct Bare {};
    WordBtn(Bare, const std::string& token, const platform::TextFormat& format);
    void makeText(const std::string& shown);
    void finishButton();
    // Where the load bar goes, in btn's coordinates.
    virtual void placeBar(platform::DisplayObject& bar);
    virtual int barIndex() const;
    // What a press does once the host is told (SwfWordBtn plays a clip instead).
    virtual void startWord();
    void startLoad();

    std::string token_;
    std::string shown_;
    platform::TextFormat format_;
    double m_ = 0;  // margin of the tap box and the load bar
    bool tappable_ = false;
    platform::Ref<platform::Sprite> tapBox_;

private:
    void showBar();
    void onLoaded(LoadEvent* e, const LoadRequest::Bytes& bytes);
    void onError(const std::string& text);
    void soundDone(platform::Event& e);
    void wordCallExit();
    void cancelTimers();
    void playSound(bool tint);

    std::uint32_t tint_ = 0xCC0000;
    bool highlighted_ = false;
    platform::FilterList savedFilters_;
    platform::Ref<platform::DisplayObject> bar_;
    platform::Ref<platform::Sound> sound_;
    bool handedOver_ = false;
    platform::Ref<platform::SoundChannel> channel_;
    platform::Ref<LoadFile> loader_;
    platform::Ref<platform::Tween> barCall_, timeout_;
    unsigned loadId_ = 0;  // answers of an earlier (killed) load are ignored
};

}  // namespace app
