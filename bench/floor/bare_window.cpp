// The floor for the window measurements (tools/window_compare.sh): the least a program does to
// show a 1024 x 768 picture through SDL's software path, as the app's window does. It opens the
// window with the same hints, copies one opaque frame into the window surface, says when that
// frame was shown, then sleeps on input until it is closed.
#include <chrono>
#include <cstdio>
#include <vector>

#include <SDL.h>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    const int w = 1024, h = 768;
    SDL_Window* win =
        SDL_CreateWindow("bare_window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!win) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    // One frame drawn into memory of its own and copied, as a renderer's frame would be.
    std::vector<Uint32> pixels(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[std::size_t(y) * w + x] = 0xff000000u | Uint32(x & 0xff) << 8 | (y & 0xff);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    auto show = [&] {
        SDL_Surface* ws = SDL_GetWindowSurface(win);
        if (!ws) return;
        SDL_BlitSurface(frame, nullptr, ws, nullptr);
        SDL_UpdateWindowSurface(win);
    };
    show();
    double wall =
        std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::printf("Window: first frame shown (wall clock %.1f ms)\n", wall);
    std::fflush(stdout);
    SDL_Event e;
    bool quit = false;
    while (!quit && SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) quit = true;
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            show();
    }
    SDL_FreeSurface(frame);
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
