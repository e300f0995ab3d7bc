/*
 * Asks for the sum of two numbers and lets the user on to the store only when it is right. The
 * constructor finds the window, wires the buttons and keypad and draws the first sum. Key presses
 * edit answer_, which showAnswer() displays and continueHandler() compares with sum(). A miss
 * starts a new round in the same window, while success or closing releases the gate first and then
 * tells the host.
 */
#include "app/shell/ParentalGate.h"

#include "app/core/EventHandler.h"
#include "app/core/GateHost.h"
#include "app/core/GlobalVars.h"
#include "app/core/LibrarySound.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/ClassSpace.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace app {
namespace {

// The order must match value(): entry 3 is "twenty-five" and value(3) is 10 + 5 * 3 = 25. PICKS
// must equal the number of words.
constexpr const char* WORDS[] = {"ten", "fifteen", "twenty", "twenty-five", "thirty"};
constexpr int PICKS = 5;

int draw() {
    int p = Random::below(PICKS);
    // Keeps the pick inside WORDS whatever number comes back.
    return p < 0 ? 0 : (p >= PICKS ? PICKS - 1 : p);
}

}  // namespace

// A pick out of range counts as 0 here and in value(), so word and number still agree.
const char* ParentalGate::word(int pick) { return WORDS[pick < 0 || pick >= PICKS ? 0 : pick]; }
int ParentalGate::value(int pick) { return 10 + 5 * (pick < 0 || pick >= PICKS ? 0 : pick); }
// Each number lies between 10 and 30, so the sum is between 20 and 60 and fits the three digits
// allowed.
int ParentalGate::sum() const { return value(a_) + value(b_); }

ParentalGate::ParentalGate(GateHost* host, std::string destination)
    : host_(host), destination_(std::move(destination)) {
    window_ = ClassSpace::get().createClip("mc_window_parent_gate");
    // Without the window nothing is wired or drawn. setUp() and wireKeypad() use window_ unchecked
    // and rely on this return.
    if (!window_) {
        trace("ParentalGate: no mc_window_parent_gate in the library");
        return;
    }
    window_->gotoAndStop(2);
    addChild(window_);
    setUp();
    wireKeypad();
    drawSum();
}

ParentalGate::~ParentalGate() = default;

MovieClip* ParentalGate::part(const char* name) const { return window_ ? window_->getChild<MovieClip>(name) : nullptr; }

void ParentalGate::setText(const char* name, const std::string& text) {
    DisplayObject* o = window_ ? window_->getChildByName(name) : nullptr;
    if (auto* tf = dynamic_cast<TextField*>(o))
        tf->setText(text);
    else
        trace(std::string("ParentalGate: no text field ") + name);
}

void ParentalGate::setUp() {
    MovieClip* close = part("close_btn");
    if (close) {
        if (auto* icon = close->getChild<MovieClip>("icon_mc")) icon->gotoAndStop(4);
        // The icon inside must not take the press away from the button.
        close->setMouseChildren(false);
        close->setButtonMode(true);
        EventHandler::addEvent(close, MouseEvent::MOUSE_DOWN, bind(this, &ParentalGate::closeHandler));
    }
    setText("title_txt", destination_ + " is for grown ups.");
    if (MovieClip* cont = part("continue_btn")) {
        if (auto* tf = cont->getChild<TextField>("txt")) tf->setText("Continue to " + destination_);
        cont->setMouseChildren(false);
        cont->setUseHandCursor(false);
        EventHandler::addEvent(cont, MouseEvent::MOUSE_DOWN, bind(this, &ParentalGate::continueHandler));
    }
    setText("info_txt", "Please enter the sum of");
    if (DisplayObject* err = window_->getChildByName("password_error")) err->setVisible(false);
}

void ParentalGate::wireKeypad() {
    if (DisplayObject* ans = window_->getChildByName("answer_txt")) {
        // The answer field only displays; input comes from the keypad.
        ans->setMouseEnabled(false);
        if (auto* tf = dynamic_cast<TextField*>(ans)) tf->setText("");
    }
    MovieClip* pad = part("keyboard_mc");
    if (!pad) {
        trace("ParentalGate: no keyboard_mc");
        return;
    }
    pad->gotoAndStop(GlobalVars::obj[RegKey::smallScreen].truthy() ? 2 : 1);
    // Runs over btn0 to btn9 and then btnX, the delete key, as step 10.
    for (int k = 0; k <= 10; ++k) {
        std::string name = k == 10 ? "btnX" : "btn" + std::to_string(k);
        auto* key = pad->getChild<MovieClip>(name);
        if (!key) {
            trace("ParentalGate: no key " + name);
            continue;
        }
        // Frames count from 1, so digit 7 shows frame 8 and btnX frame 11.
        key->gotoAndStop(k == 10 ? 11 : k + 1);
        key->setMouseChildren(false);
        key->setButtonMode(true);
        EventHandler::addEvent(key, MouseEvent::MOUSE_DOWN, bind(this, &ParentalGate::keyHandler));
    }
}

// The two draws are independent, so both numbers may be the same, as in "ten and ten."
void ParentalGate::drawSum() {
    a_ = draw();
    b_ = draw();
    setText("eq_txt", std::string(word(a_)) + " and " + word(b_) + ".");
}

void ParentalGate::showAnswer() {
    if (auto* tf = window_ ? window_->getChild<TextField>("answer_txt") : nullptr) tf->setText(answer_);
    // The line moves 15 to the right for each digit typed: two digits put it at 512 + 15 * 2 =
    // 542, and an empty answer at 512.
    if (DisplayObject* line = window_ ? window_->getChildByName("line_anime") : nullptr)
        line->setX(LINE_X + LINE_STEP * static_cast<double>(answer_.size()));
}

void ParentalGate::keyHandler(Event& e) {
    auto* key = dynamic_cast<DisplayObject*>(e.currentTarget());
    if (released_ || !key || key->name().empty()) return;
    // The last character of the key's name is its meaning: "btn7" types 7 and "btnX" deletes the
    // last digit.
    const char c = key->name().back();
    if (c == 'X') {
        if (!answer_.empty()) answer_.pop_back();
    } else if (c >= '0' && c <= '9') {
        // Further digits are ignored once three are typed.
        if (answer_.size() < MAX_DIGITS) answer_.push_back(c);
    }
    showAnswer();
}

void ParentalGate::continueHandler(Event&) {
    if (released_) return;
    // Only digits can be typed, and at most three, so the value always fits.
    if (answer_.empty() || std::stoi(answer_) != sum()) {
        miss();
        return;
    }
    // Released before the host is called, so another press on the gate does nothing.
    destroy();
    if (host_) host_->gotoStore();
}

void ParentalGate::miss() {
    LibrarySound::play("Beep");
    if (DisplayObject* err = window_->getChildByName("password_error")) err->setVisible(true);
    if (MovieClip* bg = part("pw_bg")) bg->gotoAndStop(2);
    // The typed answer is cleared before the new sum is drawn, so the next round starts from an
    // empty field.
    answer_.clear();
    showAnswer();
    setText("info_txt", "Incorrect! Please enter the sum of");
    drawSum();
}

void ParentalGate::closeHandler(Event&) {
    if (released_) return;
    destroy();
    if (host_) host_->removeGate();
}

void ParentalGate::destroy() {
    if (released_) return;
    // The flag makes a second call harmless and also silences the keypad, whose listeners are not
    // removed here: keyHandler() returns at once when it is set.
    released_ = true;
    if (MovieClip* cont = part("continue_btn"))
        EventHandler::removeEvent(cont, MouseEvent::MOUSE_DOWN, bind(this, &ParentalGate::continueHandler));
    if (MovieClip* close = part("close_btn"))
        EventHandler::removeEvent(close, MouseEvent::MOUSE_DOWN, bind(this, &ParentalGate::closeHandler));
}

}  // namespace app
