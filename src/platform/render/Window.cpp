/*
 * Runs the program in an SDL window: it paces frames, turns SDL events into stage input and shows
 * the drawn pixels. open() must succeed first, since it sets up the view, the draw hook and the
 * frame clock; run() or runFrames() then alternates between sleeping, which also handles events,
 * and step(). A step runs one runtime frame, whose Draw phase reaches present() through the hook,
 * and present() copies just the damaged rectangles to the window. Event handling and the loop meet
 * in drawDue_, which makes run() start a frame without other work, and quit_, which ends the loop.
 */
#include "platform/render/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL.h>

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/system/Capabilities.h"
#include "platform/system/NativeApplication.h"

namespace platform {
namespace {

const char* kNoDisplay = "no display to open a window on; run with --headless (and --script FILE) to play without one";

// A variable set to an empty string counts as unset.
bool envSet(const char* n) {
    const char* v = std::getenv(n);
    return v && *v;
}

}  // namespace

Window::Window(Runtime& rt) : rt_(rt) {}

Window::~Window() {
    // The hook captures this, so it must be gone before the members it uses. Cursors and window
    // are released while the video subsystem is still up.
    rt_.setWakeHandler({});
    if (drawHook_) rt_.removeFrameHook(drawHook_);
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const Options& o) {
    // A driver named in the environment is taken as meant: both display checks below are skipped
    // for it, even if it is offscreen or dummy.
    bool driverAsked = envSet("SDL_VIDEODRIVER");
    // Without a display SDL quietly picks an offscreen driver; say so instead of showing nothing.
    if (!driverAsked && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
        error_ = kNoDisplay;
        return false;
    }
    // Software drawing into the window's own surface: no GL is loaded.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Touches arrive as mouse events, the only pointer events handle() reads.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
        return false;
    }
    // Recorded at once, so the destructor shuts video down even when a later step of open() fails.
    videoUp_ = true;
    const char* drv = SDL_GetCurrentVideoDriver();
    if (!driverAsked && drv && (std::strcmp(drv, "offscreen") == 0 || std::strcmp(drv, "dummy") == 0)) {
        error_ = kNoDisplay;
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, o.width),
                               std::max(1, o.height), flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError() + "; run with --headless to play without one";
        return false;
    }
    // The real display's resolution, usable area and DPI; the window's size is the stage's.
    Capabilities::readDisplay();
    NativeApplication::nativeApplication().applyIdleMode();
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    updateView(true);
    drawHook_ = rt_.addFrameHook(FramePhase::Draw, [this] { present(); });
    nextFrameAt_ = rt_.now();
    // Work posted from another thread wakes the loop from its sleep (SDL_PushEvent may be
    // called from any thread).
    wakeEvent_ = SDL_RegisterEvents(1);
    // SDL returns this value when no event numbers are left. The loop then runs without a wake
    // handler, and an idle sleep ends by input or by its time limit.
    if (wakeEvent_ != Uint32(-1))
        rt_.setWakeHandler([type = wakeEvent_] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        });
    return true;
}

// Rebuilds the view from the window's size and tells onScreen_. Unless announce is set, an
// unchanged size is ignored, so the two resize events SDL may send for one change notify once. A
// window without area keeps the old view.
void Window::updateView(bool announce) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    if (!announce && int(view_.screenWidth()) == w && int(view_.screenHeight()) == h) return;
    view_ = StageView(w, h, 1024, 768);
    if (onScreen_) onScreen_(w, h);
}

void Window::setFullScreen(bool on) {
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::fullScreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP));
}

void Window::present() {
    if (!window_) return;
    // Fetched anew for each frame, because SDL invalidates the window surface when the window is
    // resized.
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws) return;
    if (ws->w != int(view_.screenWidth()) || ws->h != int(view_.screenHeight())) updateView();
    // Built from the surface's own size, so the damage rectangles and the drawing fit the pixels
    // they are copied to even if view_ differs.
    StageView view(ws->w, ws->h, 1024, 768);
    std::vector<PixelRect> rects = damage_.update(rt_.stage(), view);
    // Nothing changed: the window still shows this frame, so neither draw nor present.
    if (rects.empty()) return;
    frame_.renderDamage(rt_.stage(), view, damage_, rects);
    cairo_surface_t* s = frame_.surface();
    // Wraps the frame's pixels without copying them, so frame_ must stay untouched until the
    // surface is freed. Cairo's 32-bit pixels and SDL's ARGB8888 share one layout.
    SDL_Surface* src =
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(s), frame_.width(), frame_.height(), 32,
                                           cairo_image_surface_get_stride(s), SDL_PIXELFORMAT_ARGB8888);
    if (!src) return;
    // The frame is opaque: a straight copy, no per-pixel blending.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    std::vector<SDL_Rect> out;
    out.reserve(rects.size());
    for (const PixelRect& r : rects) {
        SDL_Rect sr{r.x, r.y, r.w, r.h};
        // SDL writes the clipped rectangle back into the destination argument, so it gets a copy
        // and sr stays as it was for the update list.
        SDL_Rect dr = sr;
        SDL_BlitSurface(src, &sr, ws, &dr);
        out.push_back(sr);
    }
    SDL_FreeSurface(src);
    SDL_UpdateWindowSurfaceRects(window_, out.data(), int(out.size()));
    // The moment start-up ends for someone watching; the wall clock lets a measuring script
    // compare it with the time it started the program.
    if (framesDrawn_ == 0) {
        double wall =
            std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
        char line[80];
        std::snprintf(line, sizeof line, "Window: first frame shown (wall clock %.1f ms)", wall);
        trace(line);
    }
    ++framesDrawn_;
}

void Window::updateCursor() {
    bool hand = rt_.stage().wantsHandCursor();
    // SDL is called just when the wanted cursor changes, not on each frame.
    if (hand == handShown_) return;
    handShown_ = hand;
    if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

void Window::handle(const SDL_Event& e) {
    Stage& stage = rt_.stage();
    // Positions are converted when the event arrives, so a resize before the posted input runs
    // does not move the point.
    auto at = [&](int x, int y) { return view_.toStage(x, y); };
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEMOTION: {
            Point p = at(e.motion.x, e.motion.y);
            rt_.postInput([&stage, p] { stage.pointerMove(p.x, p.y); });
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            Point p = at(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                rt_.postInput([&stage, p] { stage.pointerDown(p.x, p.y); });
            else
                rt_.postInput([&stage, p] { stage.pointerUp(p.x, p.y); });
            break;
        }
        case SDL_KEYDOWN:
            // F11 and Alt+Enter toggle full screen, while Escape can only leave it.
            if (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
                setFullScreen(!fullScreen());
            else if (e.key.keysym.sym == SDLK_ESCAPE && fullScreen())
                setFullScreen(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    updateView();
                    // A resized window has a new surface with none of the old picture, so the
                    // whole stage is drawn, and drawDue_ gets a frame started even when the
                    // runtime is idle.
                    damage_.reset();
                    drawDue_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // The system lost what the window showed: draw it whole.
                    damage_.reset();
                    drawDue_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    NativeApplication::injectFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    NativeApplication::injectFocus(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// Handles what is already queued and returns without waiting; a quit leaves the rest in the queue.
void Window::pollEvents() {
    SDL_Event e;
    while (!quit_ && SDL_PollEvent(&e)) handle(e);
}

void Window::step() {
    double now = rt_.now();
    // Cleared before the frame, so a request raised while it runs is kept for the next one.
    drawDue_ = false;
    rt_.runFrame();
    updateCursor();
    nextFrameAt_ += rt_.frameMs();
    // After a stall (or a sleep), start counting again rather than racing to catch up.
    if (now - nextFrameAt_ > 2 * rt_.frameMs()) nextFrameAt_ = now + rt_.frameMs();
}

void Window::sleep(double until) {
    double now = rt_.now();
    // A guard against a wake that never comes: at most a second asleep.
    double ms = std::clamp(until - now, 1.0, 1000.0);
    SDL_Event e;
    // Rounded up so the wait does not end just short of the due time. An event ends it early, so
    // callers must check the clock again.
    if (SDL_WaitEventTimeout(&e, int(std::ceil(ms)))) {
        handle(e);
        while (!quit_ && SDL_PollEvent(&e)) handle(e);
    }
}

// Returns true once done() holds, and false when the window is closed or was never opened. done()
// is tested on every pass, and wakeAt limits an idle sleep so that a condition depending on time
// gets tested then.
bool Window::run(const std::function<bool()>& done, double wakeAt) {
    if (!window_) return false;
    while (!quit_) {
        if (done && done()) return true;
        double now = rt_.now();
        if (now < nextFrameAt_) {
            sleep(nextFrameAt_);
            continue;
        }
        double work = drawDue_ ? now : rt_.nextWorkAt();
        // Time passes while nextWorkAt() runs; against the older reading, work due in between
        // would look like future work.
        now = rt_.now();
        if (work <= now) {
            step();
            continue;
        }
        // Nothing to do: no frame until work comes due; then frames start from that moment.
        sleep(std::min(work, wakeAt));
        // Moves the frame clock past the idle time, which would otherwise count as frames missed.
        nextFrameAt_ = std::max(nextFrameAt_, rt_.now());
    }
    return false;
}

// Runs n frames at the normal pace even when no work is due, unlike run(). Passes spent sleeping
// do not count, and a quit ends it early.
void Window::runFrames(int n) {
    if (!window_) return;
    for (int done = 0; done < n && !quit_;) {
        if (rt_.now() < nextFrameAt_) {
            sleep(nextFrameAt_);
            continue;
        }
        step();
        ++done;
    }
}

}  // namespace platform
