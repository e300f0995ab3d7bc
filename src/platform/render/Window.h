#pragma once
// The program's window (SDL2, software drawing): the design stage shown centred and scaled
// to the window, pointer and touch input mapped into stage coordinates, focus changes as
// activate and deactivate, the hand cursor, and frames run on the real clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/DamageTracker.h"
#include "platform/render/FrameImage.h"
#include "platform/render/StageView.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace platform {

class Runtime;

class Window {
public:
    struct Options {
        int width = 1024, height = 768;
        bool fullScreen = false;
        std::string title;  // the program names its window
    };

    explicit Window(Runtime& rt);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with a message for the user in error(), when no window can be opened.
    bool open(const Options& options);
    const std::string& error() const { return error_; }

    // Called with the window's size in pixels when it opens and whenever it changes.
    void setScreenHandler(std::function<void(int, int)> h) { onScreen_ = std::move(h); }

    // Handles input and runs frames at the runtime's frame rate until the window is closed
    // (returns false) or done() answers true (returns true). done may be empty. A frame with
    // no work is not run: the loop sleeps until work comes due, input arrives or a post wakes
    // it, and no later than `wakeAt` (runtime clock), for a done() that time alone makes true.
    bool run(const std::function<bool()>& done = {}, double wakeAt = kNever);
    // Runs n frames at the frame rate, work or none, handling input between them.
    void runFrames(int n);
    static constexpr double kNever = 1e300;
    bool closed() const { return quit_; }
    // Handles the input waiting now, without running a frame (input reaches the stage in the
    // next frame's first phase).
    void pollEvents();

    // Draws and shows the stage as it is now, outside the frame loop: the program's first picture
    // need not wait for the first frame's work (loads that finished, timers due).
    void presentNow() { present(); }

    void setFullScreen(bool on);
    bool fullScreen() const;

    const StageView& view() const { return view_; }
    // The last frame drawn, for screenshots.
    const FrameImage& frame() const { return frame_; }
    // How many frames were drawn and shown: a frame where nothing on screen changed is not.
    long framesDrawn() const { return framesDrawn_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    void handle(const SDL_Event& e);
    void step();  // one frame now, and the next one scheduled
    void sleep(double until);
    void present();
    void updateView(bool announce = false);
    void updateCursor();

    Runtime& rt_;
    SDL_Window* window_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool handShown_ = false;
    bool quit_ = false;
    bool videoUp_ = false;
    std::string error_;
    StageView view_;
    FrameImage frame_;
    DamageTracker damage_;
    long framesDrawn_ = 0;
    std::function<void(int, int)> onScreen_;
    double nextFrameAt_ = 0;
    int drawHook_ = 0;
    bool drawDue_ = false;         // the window lost its picture or changed size since the last frame
    std::uint32_t wakeEvent_ = 0;  // the event a post pushes to wake a sleeping loop
};

}  // namespace platform
