#pragma once
// The match-clocks game: three turns, in each a themed clock spins to a whole hour (one turn to
// half past) and the child picks, of three digital clocks, the one that shows its time; praise,
// the time spoken in the clock's bubble, music and a star follow; after the third turn a reward
// animation plays and Next leaves the sample.
//
// The viewer makes it with the turn list once its movies are in; it finds them in the registry:
// clock_act_mc (the match-clocks movie: clocks_bg, clock_stars with star1-3 and their pop_mc,
// smoke_pop_mc, dc1-3 with txt, the sound clips and the strips snd_kudos and snd_music),
// clock_anime_mc (one frame per clock type, each with clock<type>), clock_reward_mc (read when the
// reward is due; anime_mc with initEnd, replay, replayEnd), clock_nav_mc and clock_main_obj.
#include <array>
#include <string>
#include <vector>

#include "app/math/ClockRound.h"
#include "app/math/ClockTurnList.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class MatchClocksSnd;
class MatchClocksViewer;
class SoundClip;
class SoundStrip;
class SparkleGenerator;

class MatchClocksAct : public platform::Sprite {
public:
    // Showing: the clock comes and spins and the choices grow; Answering: a digital clock is
    // wanted; Answered: praise, replay and Next; Leaving: between Next and the next turn.
    enum class Phase { Showing, Answering, Answered, Leaving, Reward, Gone };

    explicit MatchClocksAct(const ClockTurnList& turns);
    ~MatchClocksAct() override;

    // Silences and lets go of everything the game runs (the viewer's close road).
    void destroy();

    Phase phase() const { return phase_; }
    int turn() const { return turn_; }  // 0..2
    int turnsDone() const { return turnsDone_; }
    int halfPastTurn() const { return halfTurn_; }
    bool inputOpen() const { return inputOpen_; }
    const ClockRound& round() const { return round_; }
    platform::MovieClip* clock() const { return clock_.get(); }
    platform::MovieClip* digitalClock(int i) const { return dc_.at(static_cast<std::size_t>(i)).get(); }
    platform::MovieClip* star(int i) const;  // 1..3
    bool hintShown() const { return static_cast<bool>(hint_); }
    const std::vector<int>& praiseOrder() const { return praiseOrder_; }
    const std::vector<int>& musicOrder() const { return musicOrder_; }
    SoundStrip* kudos() const { return kudos_.get(); }
    SoundStrip* music() const { return music_.get(); }

private:
    platform::MovieClip* actChild(const std::string& name) const;
    platform::MovieClip* clockPart(const char* name) const;
    platform::TextField* timeText() const;
    platform::Ref<SoundClip> soundClip(const char* name);
    void moveTo(platform::DisplayObject& obj, platform::DisplayObject& at, double scale) const;

    void setClock();
    void showClock();
    void startSpin();
    void spinTick(platform::Event& e);
    void setHands(double minute, double hour);
    void endSpin();
    void showChoices();
    void openAnswers();
    void showHint(unsigned serial);
    void clearHint();
    void dcPress(platform::Event& e);
    void partPress(platform::Event& e);
    void answerRight(int i);
    void answerWrong(int i);
    void reopen();
    void praise();
    void sayTime();
    void timeSaid();
    void celebrate();
    void celebrationTick(platform::Event& e);
    void celebrated();
    void showNext(bool fade);
    void nextPress(platform::Event& e);
    void nextTurn();
    void afterNext();
    void shrunk();
    void startReward();
    void rewardTick(platform::Event& e);
    void rewardPress(platform::Event& e);
    void leave();
    void stopSounds();

    ClockTurnList turns_;
    int halfTurn_ = 0;
    std::vector<int> musicOrder_;
    std::vector<int> praiseOrder_;
    int turn_ = 0;
    int turnsDone_ = 0;
    ClockRound round_;
    Phase phase_ = Phase::Showing;
    bool inputOpen_ = false;
    bool replaying_ = false;
    bool hintUsed_ = false;
    unsigned hintSerial_ = 0;
    int chosen_ = -1;
    int spinFrame_ = 0;
    bool nextShown_ = false;

    platform::Ref<platform::MovieClip> act_;
    platform::Ref<platform::MovieClip> anime_;
    platform::Ref<platform::MovieClip> reward_;
    platform::DisplayObjectContainer* bg_ = nullptr;
    platform::Ref<platform::MovieClip> nav_;
    platform::Ref<platform::MovieClip> next_;
    platform::WeakRef<MatchClocksViewer> viewer_;
    platform::Ref<platform::MovieClip> clock_;
    platform::Point clockHome_{};
    std::array<platform::Ref<platform::MovieClip>, ClockRound::kChoices> dc_{};
    std::array<platform::Ref<SoundClip>, ClockTurnList::kTurns> pops_{};  // the stars' pop_mc
    platform::Ref<SparkleGenerator> hint_;

    platform::Ref<MatchClocksSnd> snd_;
    platform::Ref<SoundStrip> kudos_, music_;
    platform::Ref<SoundClip> poof_, clockSnd_, introTime_, tickpop_, ticktock_, wrong_, cymbal_, rainbow_, smoke_;
};

}  // namespace app
