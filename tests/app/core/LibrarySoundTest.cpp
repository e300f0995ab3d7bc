// The one library-sound player: a sound plays and reports its end once; a sound that is not in
// the library, or cannot be played, is a trace line and its end comes at once.
#include <gtest/gtest.h>

#include "app/core/LibrarySound.h"
#include "app/support/TestFiles.h"
#include "platform/movie/ClassSpace.h"
#include "support/TestLibrary.h"
#include "support/TestRuntime.h"

namespace {

class LibrarySoundTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        platform::ClassSpace::get().clear();
        testing_support::addLibrary(
            testing_support::soundLibrary(
                {{"Beep", app_test::readFile(std::string(ZB_CORE_FIXTURES) + "/tone.mp3")}, {"Broken", "not an mp3"}}),
            "sounds");
    }
    void TearDown() override {
        platform::ClassSpace::get().clear();
        TestRuntime::TearDown();
    }
};

TEST_F(LibrarySoundTest, PlaysAndReportsTheEndOnce) {
    int ends = 0;
    auto ch = app::LibrarySound::play("Beep", [&] { ++ends; });
    ASSERT_TRUE(ch);
    EXPECT_EQ(ends, 0) << "the end comes when the sound has played";
    rt().advance(1000);
    EXPECT_EQ(ends, 1);
    rt().advance(1000);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(app::LibrarySound::play("Beep")) << "no end wanted";
    EXPECT_FALSE(traced("snd error"));
}

TEST_F(LibrarySoundTest, AMissingSoundIsATraceLineAndEndsAtOnce) {
    int ends = 0;
    EXPECT_FALSE(app::LibrarySound::play("NoSuchSound", [&] { ++ends; }));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(traced("snd error NoSuchSound: no such library sound"));
    EXPECT_FALSE(app::LibrarySound::play("NoSuchSound"));
}

TEST_F(LibrarySoundTest, ABrokenSoundStillReportsItsEnd) {
    int ends = 0;
    app::LibrarySound::play("Broken", [&] { ++ends; });
    rt().advance(100);
    EXPECT_EQ(ends, 1) << "a caller waiting for the end is never left waiting";
}

}  // namespace
