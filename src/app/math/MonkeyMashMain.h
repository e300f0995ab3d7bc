#pragma once
// Drives the monkey-mash game on its main movie: nine number tiles on a 3 x 3 board, five
// subtractions shown on the banana pack one after the other and read aloud (minuend, "minus",
// subtrahend); a tap on the tile of the difference hides it and plays its cell's jump, a wrong
// tap shakes the tile and the equation is read again, the third reading of the first two
// equations with the pegboard as a counting aid. After the fifth answer the movie plays the
// ending of the puzzle's type and shows the two ride signs, which lead to the rewards.
//
// Pending steps (the readings, the jump, the next equation) and the pulses run in timelines
// registered with the ledger, so a right tap cancels them all at once.
#include <array>
#include <map>
#include <string>

#include "app/math/MonkeyMashEngine.h"
#include "app/math/SoundClip.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
class TextField;
class Tween;
}  // namespace platform

namespace app {

class SparkleGenerator;
class StagedActivityHost;

class MonkeyMashMain : public platform::Object {
public:
    static constexpr std::uint32_t REST_COLOUR = 0x7A1D38;
    static constexpr std::uint32_t READ_COLOUR = 0xFF0000;
    static constexpr double FIRST_EQUATION_S = 0.3;
    static constexpr double READING_S = 0.75;
    static constexpr double ANSWER_S = 0.2;
    static constexpr double JUMP_S = 1;
    static constexpr double NEXT_EQUATION_S = 0.8;
    static constexpr int HINT_CYCLES = 10;  // nine orbs, then the opening hint stops

    // The home position of the tile of each cell, in the movie's coordinates.
    static platform::Point homePosition(int row, int col);
    // True for the reading that shows the pegboard.
    static bool pegboardReading(int readCounter, int equationNo);

    MonkeyMashMain(StagedActivityHost* host, platform::MovieClip* movie);
    ~MonkeyMashMain() override;

    void playMain();
    // Safe to call again.
    void destroy();

    const MonkeyMashEngine& engine() const { return engine_; }
    int currentEquationNo() const { return currentEquationNo_; }
    int readCounter() const { return readCounter_; }
    bool readingEquation() const { return readingEquation_; }
    bool startedToClick() const { return startedToClick_; }
    platform::Sprite* openingHint() const { return stars_.get(); }
    bool signsShown() const { return signsShown_; }
    // The tile of a number (number<n>).
    platform::MovieClip* tile(int n) const;
    // The tile that answers the current equation, or null.
    platform::MovieClip* answerTile() const;

private:
    platform::MovieClip* child(const std::string& name) const;
    // A cell's look (lit, lit deeper, dark) by its name's prefix.
    platform::DisplayObject* cellLook(const char* prefix, int row, int col) const;
    platform::TextField* field(const char* clip, const char* name) const;
    SoundClip* sound(const std::string& name);
    void setEquationColour(std::uint32_t rgb);
    void setScale(const char* name, double s);
    void tilesHome();
    bool readingInProgress() const { return readingEquation_ || readingPending_; }
    bool pegboardNow() const { return pegboardReading(readCounter_, currentEquationNo_); }
    void showPack(bool pack);

    void movieWatch(platform::Event& e);
    void openingEnd();
    void nextEquation();
    void reading();
    void minuendRead();
    void minusRead();
    void subtrahendRead();
    bool cutReading();
    void tileTap(platform::Event& e);
    void wrongEnded();
    void answerSound();
    void answerRead();
    void jump();
    void jumpWatch(platform::Event& e);
    void startOpeningHint();
    void hintCycle();
    void hintFade();
    void removeOpeningHint();
    void showSigns();
    void signPress(platform::Event& e);
    void removeSigns();

    StagedActivityHost* host_;
    platform::WeakRef<platform::MovieClip> movie_;
    MonkeyMashEngine engine_;
    int currentEquationNo_ = -1;
    bool readingEquation_ = true;
    bool readingPending_ = false;
    bool forceStopReadEquation_ = false;
    bool selectedRightAnswer_ = false;
    bool selectedWrongAnswer_ = false;
    bool startedToClick_ = false;
    bool watching_ = false;
    bool signsShown_ = false;
    int readCounter_ = 0;
    int row_ = 0, col_ = 0;
    int spkCnt_ = 0;
    platform::WeakRef<platform::MovieClip> jump_;
    std::map<std::string, platform::Ref<SoundClip>> sounds_;
    platform::Ref<platform::Sprite> stars_;
    platform::Ref<SparkleGenerator> star_;
    platform::Ref<platform::Tween> starStep_;
    platform::Ref<SparkleGenerator> spkBumper_, spkCyclone_;
};

}  // namespace app
