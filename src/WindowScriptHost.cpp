/*
 * Carries out script steps by running the window's own loop, so events are still handled while a
 * step takes its time. It keeps only references, so the runtime and window must outlive it.
 */
#include "WindowScriptHost.h"

#include <SDL.h>

#include "platform/Runtime.h"
#include "platform/render/FrameImage.h"
#include "platform/render/Window.h"

using namespace platform;

WindowScriptHost::WindowScriptHost(Runtime& rt, Window& window) : rt_(rt), window_(window) {}

void WindowScriptHost::frames(int n) { window_.runFrames(n); }

// The deadline is on the runtime's clock: wait(500) called at 2000 ends once now() reaches 2500.
void WindowScriptHost::wait(double ms) {
    double until = rt_.now() + ms;
    window_.run([&] { return rt_.now() >= until; }, until);
}

bool WindowScriptHost::screenshot(const std::string& file) {
    FrameImage img;
    img.render(rt_.stage(), window_.view());
    return img.savePng(file);
}

void WindowScriptHost::screen(int width, int height) {
    if (window_.fullScreen()) window_.setFullScreen(false);
    SDL_SetWindowSize(window_.sdlWindow(), width, height);
    // The size arrives as a window event; let it be handled.
    frames(1);
}

StageView WindowScriptHost::view() const { return window_.view(); }

bool WindowScriptHost::alive() const { return !window_.closed(); }
