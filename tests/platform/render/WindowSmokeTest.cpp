// A real window on a private X server: a click reaches the stage and the frame shows on screen.
#include <cstdlib>
#include <optional>
#include <string>

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/Window.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

// Sets an environment variable for the test's length.
class EnvVar {
public:
    // A null value unsets the variable. The old value is copied into a string because the pointer
    // from getenv may not survive the setenv below.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // object; string literals do.
    const char* name_;
    // Empty when the variable was not set at all, which the destructor must restore differently
    // from a variable set to "".
    std::optional<std::string> old_;
};

// Returns an empty string when neither path is executable, and the test is then skipped.
std::string findXvfb() {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
        if (access(p, X_OK) == 0) return p;
    return {};
}

// An X server of our own on a display number it picks itself (-displayfd), stopped at the end.
class Xvfb {
public:
    // Starts the server in a child process and blocks until it reports its display number through
    // a pipe. If the pipe, the fork or the exec fails, display_ stays empty, which the caller has
    // to check.
    explicit Xvfb(const std::string& exe) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, 2);
            // The write end stays open across exec, so the server can be told its number on the
            // command line.
            std::string fd = std::to_string(fds[1]);
            execl(exe.c_str(), exe.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            // _exit ends the failed child without running the exit handlers it inherited from the
            // test program.
            _exit(127);
        }
        // With the parent's copy of the write end closed, read returns 0 if the child dies early;
        // otherwise the loop below would wait forever.
        close(fds[1]);
        // The server writes its display number once it accepts clients.
        char buf[32] = {};
        std::size_t n = 0;
        // The number may arrive in pieces, so reading goes on until the newline, the end of the
        // pipe or a full buffer.
        while (n < sizeof buf - 1) {
            ssize_t r = read(fds[0], buf + n, sizeof buf - 1 - n);
            if (r <= 0) break;
            n += std::size_t(r);
            if (buf[n - 1] == '\n') break;
        }
        close(fds[0]);
        // The newline is cut off: "99\n" gives n = 3 and becomes ":99".
        if (n > 0 && buf[0] >= '0' && buf[0] <= '9') display_ = ":" + std::string(buf, buf + n - (buf[n - 1] == '\n'));
    }
    ~Xvfb() {
        // pid_ is still -1 if no child was started, and kill(-1, ...) would signal every process
        // this user may signal. waitpid then reaps the child so no zombie stays behind.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

class WindowSmokeTest : public testing_support::TestRuntime {};

TEST_F(WindowSmokeTest, NoDisplaySuggestsHeadless) {
    // All three are unset so that SDL finds no display to open; they are restored when the test
    // ends.
    EnvVar d("DISPLAY", nullptr), w("WAYLAND_DISPLAY", nullptr), v("SDL_VIDEODRIVER", nullptr);
    Window win(rt());
    EXPECT_FALSE(win.open({}));
    EXPECT_NE(win.error().find("--headless"), std::string::npos) << win.error();
}

TEST_F(WindowSmokeTest, ClickAndScreenshotUnderXvfb) {
    std::string exe = findXvfb();
    if (exe.empty()) GTEST_SKIP() << "Xvfb is not installed";
    // Declared before the window, so it is destroyed after it and the window closes while its
    // server still runs.
    Xvfb server(exe);
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    EnvVar d("DISPLAY", server.display().c_str()), v("SDL_VIDEODRIVER", "x11");

    auto btn = make<Sprite>();
    btn->setName("btn");
    btn->graphics().beginFill(0xFF0000);
    btn->graphics().drawRect(0, 0, 200, 200);
    btn->setX(412);
    btn->setY(284);
    btn->setButtonMode(true);
    btn->addEventListener(MouseEvent::MOUSE_DOWN, BoundMethod::fromFunction([](Event* e) {
                              auto* me = static_cast<MouseEvent*>(e);
                              traceAll("pressed at ", me->localX(), ",", me->localY());
                          }));
    stage().addChild(btn);

    Window win(rt());
    std::string sizes;
    // Set before open, because the size reported by open itself is the first entry expected in
    // sizes.
    win.setScreenHandler([&](int w, int h) { sizes += std::to_string(w) + "x" + std::to_string(h) + ";"; });
    Window::Options o;
    o.width = 1280;  // wider than 4:3: 128 px of room each side
    o.height = 768;
    ASSERT_TRUE(win.open(o)) << win.error();
    EXPECT_EQ(sizes, "1280x768;");
    EXPECT_DOUBLE_EQ(win.view().offsetX(), 128);
    // Resizing the window tells the app the new screen.
    SDL_SetWindowSize(win.sdlWindow(), 1024, 768);
    // The resize comes back from the X server some time later, so this polls for up to 50 waits of
    // 20 ms, about a second. A null event pointer leaves the event queued for the next pollEvents.
    for (int i = 0; i < 50 && sizes == "1280x768;"; ++i) {
        SDL_PumpEvents();
        win.pollEvents();
        if (sizes == "1280x768;") SDL_WaitEventTimeout(nullptr, 20);
    }
    EXPECT_EQ(sizes, "1280x768;1024x768;");
    // Back to the wide window, since the pixel positions below count on 128 px of room at the
    // left.
    SDL_SetWindowSize(win.sdlWindow(), 1280, 768);
    for (int i = 0; i < 50 && sizes == "1280x768;1024x768;"; ++i) {
        win.pollEvents();
        if (sizes == "1280x768;1024x768;") SDL_WaitEventTimeout(nullptr, 20);
    }
    ASSERT_DOUBLE_EQ(win.view().offsetX(), 128);

    // A press at window pixel (128 + 512, 384): the middle of the stage, inside the button.
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        // In stage coordinates the press is (640 - 128, 384) = (512, 384); less the button's
        // position (412, 284) that is (100, 100) in the button.
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(win.sdlWindow());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = 640;
        e.button.y = 384;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    win.pollEvents();
    rt().runFrames(1);  // input first, drawing last
    EXPECT_TRUE(traced("pressed at 100,100"));

    auto shot = (scratch() / "window.png").string();
    ASSERT_TRUE(win.frame().savePng(shot));
    EXPECT_EQ(win.frame().width(), 1280);
    EXPECT_EQ(win.frame().pixel(640, 384), 0xFFFF0000u);
    EXPECT_EQ(win.frame().pixel(20, 384), 0xFFFFFFFFu);
    // What reached the window's own pixels.
    SDL_Surface* ws = SDL_GetWindowSurface(win.sdlWindow());
    ASSERT_NE(ws, nullptr);
    // pitch is in bytes, so a row is pitch / 4 pixels of four bytes; this picks row 384, column
    // 640. SDL_GetRGB then reads the channels by the surface's format, whatever their order.
    Uint32 raw = static_cast<Uint32*>(ws->pixels)[384 * (ws->pitch / 4) + 640];
    Uint8 r, g, b;
    SDL_GetRGB(raw, ws->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);

    // A still screen is neither drawn nor presented again; a change is, and reaches the window.
    long drawn = win.framesDrawn();
    rt().runFrames(24);
    EXPECT_EQ(win.framesDrawn(), drawn);
    ColorTransform blue;
    blue.setColor(0x0000FF);
    btn->setColorTransform(blue);
    rt().runFrames(1);
    EXPECT_EQ(win.framesDrawn(), drawn + 1);
    // ws is still the window's surface because the window was not resized since it was fetched.
    raw = static_cast<Uint32*>(ws->pixels)[384 * (ws->pitch / 4) + 640];
    SDL_GetRGB(raw, ws->format, &r, &g, &b);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(r, 0);
}

}  // namespace
