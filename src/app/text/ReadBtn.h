#pragma once
// A narrated paragraph (or page): owns its sound, loads it on demand or ahead, plays it, steps
// the word highlighting at the paragraph's cue times while it plays, pauses and resumes, and tells
// the reader through the TextHost when reading starts and ends, in this order:
//   press:  readCtrl(false, this) first, before the highlight reset;
//   end (sound complete, load time-out, load error, kill): every sound stopped, highlight
//           cleared, then readCtrl(true), then the face reset.
// The engine never enables or disables other buttons itself; the reader does that on those calls.
//
// Timing: 0.75 s from the press to playing a held sound, or to the loading bar while the sound
// loads; a load answer plays 0.75 s later; no answer 5 s after the bar (5.75 s after the press)
// ends the read. While playing, each frame highlights at most one segment: segment k once the
// channel position (whole ms / 1000) reaches cue k.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/LoadRequest.h"
#include "app/text/ParagraphTokens.h"
#include "app/text/TextUtils.h"
#include "platform/core/Object.h"

namespace platform {
class Event;
class MovieClip;
class Sound;
class SoundChannel;
class Tween;
}  // namespace platform

namespace app {

class LoadEvent;
class LoadFile;
class ReadBtnControl;
class TextPage;

// The cue texts of a paragraph: comma-separated seconds, each list optional.
struct ReadCues {
    std::optional<std::string> sndTime;
    std::optional<std::string> imgTime;
};

class ReadBtn : public platform::Object {
public:
    static constexpr double kWait = 0.75;  // press -> play or bar; answer -> play
    static constexpr double kTimeout = 5;  // bar -> end of the read without an answer

    // A preload's callback: called once when the sound has arrived.
    using Preloaded = std::function<void(ReadBtn&)>;

    ReadBtn(const std::string& sndPath, SegmentList segments, const ReadCues& cues = {});
    ~ReadBtn() override;

    platform::Ref<platform::MovieClip> btn;  // the face's clip: readers place, show, hide and press it
    std::string sndFile;
    std::vector<std::string> sndTime_arr, imgTime_arr;
    int sndStep = 0, imgStep = 0;
    bool gTextOn = false;
    bool sndFinish = false;
    bool sndLoaded = false;

    void btnEnable(bool on);
    void setPos(double x, double y);
    // Starts reading from the beginning (the face calls it on a press).
    void readCall(platform::Event* press = nullptr);
    // Loads the sound; with a callback it is a preload and nothing plays. The check goes to the
    // file loader: a date stamp, or "CancelFileCheck" to bypass the cache.
    void loadSound(Preloaded callback = nullptr, const std::string& check = {});
    // Plays from startMs; below 0 resumes at the cue being read when paused.
    void playSound(double startMs = -1);
    // Pauses: the segment being read is read again on resume.
    void stopSound();
    // While reading: jumps to the start of the next segment, which is highlighted on the next
    // frame. Nothing while not reading or on the last segment.
    void skipForward();
    // Ends the read at once, exactly as its natural end.
    void kill();
    void setSound(const platform::Ref<platform::Sound>& sound);
    void volumeAdj();
    const std::string& getSndFile() const { return sndFile; }

    // The page whose words every read button highlights; none: each button's own page.
    static void setTarget(TextPage* page = nullptr);
    static TextPage* target();
    // The page this button was built for (a page-level button is not on its page).
    void setPage(TextPage* page);

    ReadBtnControl* face() const { return face_.get(); }
    const SegmentList& segments() const { return segments_; }
    platform::SoundChannel* channel() const { return channel_.get(); }
    platform::Sound* sound() const { return sound_.get(); }
    bool loading() const { return static_cast<bool>(loader_); }

    void cueTick(platform::Event& e);
    void soundComplete(platform::Event& e);

private:
    static std::vector<double> parseCues(const std::vector<std::string>& texts, const char* name);
    TextPage* highlightPage() const;
    void showBar();
    void playFromStart();
    void timedOut();
    void onLoaded(LoadEvent* e, const LoadRequest::Bytes& bytes);
    void onError(const std::string& text);
    void stopTimers();
    void endRead();
    void dropEndListener();
    double cueStartMs(double seconds) const;

    platform::Ref<ReadBtnControl> face_;
    SegmentList segments_;
    std::vector<double> sndCues_, imgCues_;
    platform::Ref<platform::Sound> sound_;
    platform::Ref<platform::SoundChannel> channel_;
    platform::Ref<LoadFile> loader_;
    Preloaded preload_;
    unsigned loadId_ = 0;  // answers of a killed load are ignored
    platform::Ref<platform::Tween> playCall_, barCall_, timeout_;
    bool ticking_ = false;
    platform::WeakRef<TextPage> page_;

    static platform::WeakRef<TextPage> target_;
};

}  // namespace app
