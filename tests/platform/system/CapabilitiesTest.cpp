/*
 * Checks the screen size, density, version and system name that Capabilities reports, first
 * without a display, then with values set by hand, then read from SDL. All of it is static state:
 * pose and the setters replace it, readDisplay overwrites the screen part when SDL video is
 * running, and reset brings the defaults back.
 */
#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/system/Capabilities.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

class CapabilitiesTest : public testing_support::TestRuntime {
protected:
    // A posed screen would otherwise leak into the next test, which may expect the defaults.
    void TearDown() override {
        Capabilities::reset();
        TestRuntime::TearDown();
    }
};

}  // namespace

TEST_F(CapabilitiesTest, HeadlessDefaultsAreTheDesignScreenOnTheDesktop) {
    EXPECT_EQ(Capabilities::screenResolutionX(), 1024);
    EXPECT_EQ(Capabilities::screenResolutionY(), 768);
    EXPECT_EQ(Capabilities::screenDPI(), 96);
    EXPECT_EQ(Capabilities::visibleBounds(), (Rectangle{0, 0, 1024, 768}));
    std::string v = Capabilities::version();
    EXPECT_EQ(v, "DESKTOP 1,0,0,0");
    // rfind with position 0 matches only at the start, so a result of 0 means "begins with" and
    // any other means it does not.
    EXPECT_NE(v.rfind("AND", 0), 0u);
    EXPECT_NE(v.rfind("IOS", 0), 0u);
    EXPECT_EQ(Capabilities::os().rfind("Linux", 0), 0u);
}

TEST_F(CapabilitiesTest, PosingAsAnotherScreenOrDevice) {
    Capabilities::pose(1280, 800);
    EXPECT_EQ(Capabilities::screenResolutionX(), 1280);
    EXPECT_EQ(Capabilities::screenResolutionY(), 800);
    // Posing also sets the visible bounds to the full screen. The call below then takes a strip of
    // 24 off the top, leaving 800 - 24 = 776.
    EXPECT_EQ(Capabilities::visibleBounds(), (Rectangle{0, 0, 1280, 800}));
    Capabilities::setVisibleBounds({0, 24, 1280, 776});
    EXPECT_EQ(Capabilities::visibleBounds(), (Rectangle{0, 24, 1280, 776}));

    // An iPad held upright reports its resolution in portrait.
    Capabilities::pose(1536, 2048, 264);
    Capabilities::setVersion("IOS 32,0,0,116");
    Capabilities::setOs("iPhone OS 16.0");
    // The width stays 1536 although it is the shorter side; nothing is swapped to landscape.
    EXPECT_EQ(Capabilities::screenResolutionX(), 1536);
    EXPECT_EQ(Capabilities::screenDPI(), 264);
    EXPECT_EQ(Capabilities::version().rfind("IOS", 0), 0u);
    EXPECT_EQ(Capabilities::os(), "iPhone OS 16.0");

    Capabilities::reset();
    EXPECT_EQ(Capabilities::screenResolutionX(), 1024);
    EXPECT_EQ(Capabilities::version(), Capabilities::DESKTOP_VERSION);
}

TEST_F(CapabilitiesTest, ReadsTheDisplayOnlyWhenVideoIsUp) {
    // The dummy driver reports the same size as the defaults, so a different size is posed first
    // to make the reading noticeable.
    Capabilities::pose(1280, 800);
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(Capabilities::readDisplay()) << "headless: the posed screen stays";
    EXPECT_EQ(Capabilities::screenResolutionX(), 1280);

    // SDL's dummy driver needs no display and reports one 1024 x 768 screen.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(Capabilities::readDisplay());
    EXPECT_EQ(Capabilities::screenResolutionX(), 1024);
    EXPECT_EQ(Capabilities::screenResolutionY(), 768);
    EXPECT_EQ(Capabilities::visibleBounds().width, 1024);
    // Only a positive value is asked for, as the density depends on what the driver can tell.
    EXPECT_GT(Capabilities::screenDPI(), 0);
    // Ends video again, since other tests assert that it is not running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ::unsetenv("SDL_VIDEODRIVER");
}
