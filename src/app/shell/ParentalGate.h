#pragma once
// The parental gate: a grown-up enters the sum of two numbers, given in words, before a store
// link opens. The window is the library clip mc_window_parent_gate (frame 2); the answer is typed
// on its own keypad, at most three digits. A miss shows the error, clears the answer and asks a
// new sum; the right sum releases the gate and calls the host's gotoStore(), the close button
// its removeGate().
#include <string>

#include "app/core/Destroyable.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class GateHost;

class ParentalGate : public platform::MovieClip, public Destroyable {
public:
    static constexpr std::size_t MAX_DIGITS = 3;
    static constexpr double LINE_X = 512;
    static constexpr double LINE_STEP = 15;

    ParentalGate(GateHost* host, std::string destination);
    ~ParentalGate() override;
    const char* kind() const override { return "ParentalGate"; }

    // Removes the continue and close listeners (the keypad's go with the next ledger clearing).
    void destroy() override;

    // The window clip (null when the library has none), the typed answer and the sum asked.
    platform::MovieClip* window() const { return window_.get(); }
    const std::string& answer() const { return answer_; }
    int pickA() const { return a_; }
    int pickB() const { return b_; }
    int sum() const;

    // The words of the five numbers a sum is made of.
    static const char* word(int pick);
    static int value(int pick);

private:
    void setUp();
    void wireKeypad();
    void drawSum();
    void showAnswer();
    void keyHandler(platform::Event& e);
    void continueHandler(platform::Event& e);
    void closeHandler(platform::Event& e);
    void miss();
    void setText(const char* name, const std::string& text);
    platform::MovieClip* part(const char* name) const;

    GateHost* host_;  // the host outlives its gate
    std::string destination_;
    platform::Ref<platform::MovieClip> window_;
    std::string answer_;
    int a_ = 0, b_ = 0;
    bool released_ = false;
};

}  // namespace app
