/*
 * Exercises movie loading from raw bytes, from an address answered in memory and from a file in
 * the package folder, and checks the events, the built tree and the registered classes. A test
 * makes a Loader, usually attaches a Recorder, starts the load, and calls settle, which turns the
 * event loop until the load has ended; results are read after that. Nothing arrives before the
 * loop turns, so listeners can be attached in between. ClassSpace and NetSettings are shared by
 * the whole process, so the fixture clears them before and after a test.
 */
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "MovieFixtures.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/TimelineSoundPlayer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/Loader.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/MemoryTransport.h"
#include "platform/net/NetSettings.h"
#include "platform/net/ProgressEvent.h"
#include "support/TestRuntime.h"

using namespace platform;
using movie_test::ordered_json;

namespace {

// Writes down every event the loader sends, with what it could see at that moment.
class Recorder : public Object {
public:
    // The loader is kept as a plain pointer, so it has to stay alive for as long as events can
    // reach this object.
    explicit Recorder(Loader& l) : loader(&l) {
        for (const char* t : {Event::OPEN, ProgressEvent::PROGRESS, Event::INIT, Event::COMPLETE,
                              IOErrorEvent::IO_ERROR, Event::UNLOAD})
            l.addEventListener(t, this, &Recorder::on);
    }
    // Each event becomes one string that starts with its type, such as "progress 1000/2500" or
    // "ioError 3764". Tests compare some of these texts exactly, so a change of wording here
    // changes their expected lists.
    void on(Event& e) {
        std::string s = e.type();
        if (auto* p = dynamic_cast<ProgressEvent*>(&e))
            s += " " + std::to_string(p->bytesLoaded()) + "/" + std::to_string(p->bytesTotal());
        if (auto* io = dynamic_cast<IOErrorEvent*>(&e)) {
            s += " " + std::to_string(io->errorID());
            errorText = io->text();
        }
        // Looks at the content during the event, not after it: init may come only when the tree is
        // built, and a check after settle could not tell. With no content the entry stays plain
        // "init".
        if (e.type() == Event::INIT && loader->content()) {
            s += loader->content()->getChildByName("nav_mc") ? " (nav_mc)" : " (no nav_mc)";
            s += " frame " + std::to_string(loader->content()->currentFrame());
        }
        if (e.type() == Event::COMPLETE) s += loader->content() ? " (content)" : " (no content)";
        events.push_back(s);
    }
    // Matches the beginning of an entry, since the details follow the type: "init" finds "init
    // (nav_mc) frame 1", and "ioError 3764" also tests the number.
    bool saw(const std::string& type) const {
        for (auto& e : events)
            if (e.rfind(type, 0) == 0) return true;
        return false;
    }
    Loader* loader;
    std::vector<std::string> events;
    std::string errorText;
};

class LoaderTest : public testing_support::TestRuntime {
protected:
    // Classes of an earlier movie, such as NavTest, would make the checks for an empty ClassSpace
    // fail. The memory transport is kept here as well as in NetSettings, so a test can set its
    // answers; a relative address is looked up in the scratch folder.
    void SetUp() override {
        TestRuntime::SetUp();
        ClassSpace::get().clear();
        NetSettings::reset();
        NetSettings::get().packageFolder = scratch();
        memory = std::make_shared<MemoryTransport>();
        NetSettings::get().memory = memory;
        movieText = movie_test::everyKindMovie().dump();
    }
    void TearDown() override {
        ClassSpace::get().clear();
        NetSettings::reset();
        TestRuntime::TearDown();
    }
    std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }
    // Runs the event loop until the loader is done (transports may finish on a worker thread).
    void settle(Loader& l) {
        // The limit of 100000 turns makes a load that never ends show up as failed checks instead
        // of a hang. Yielding gives a worker thread time to finish its transfer.
        for (int i = 0; i < 100000 && (l.loading() || rt().hasPendingCompletions()); ++i) {
            rt().drainCompletions();
            if (l.loading()) std::this_thread::yield();
        }
        rt().drainCompletions();
    }
    std::shared_ptr<MemoryTransport> memory;
    std::string movieText;
};

TEST_F(LoaderTest, FromBytesCallbacksComeLaterInitBeforeComplete) {
    auto loader = make<Loader>();
    auto rec = make<Recorder>(*loader);
    loader->loadBytes(bytesOf(movieText), "cached.zmv");
    EXPECT_TRUE(rec->events.empty());  // nothing inside the call
    settle(*loader);
    std::string n = std::to_string(movieText.size());
    EXPECT_EQ(rec->events, (std::vector<std::string>{"open", "progress " + n + "/" + n, "init (nav_mc) frame 1",
                                                     "complete (content)"}));
    ASSERT_TRUE(loader->content());
    EXPECT_TRUE(loader->content()->isPlaying());
    EXPECT_EQ(loader->movieWidth(), 640);
    EXPECT_EQ(loader->frameRate(), 30);
    EXPECT_EQ(std::string(loader->bytes().begin(), loader->bytes().end()), movieText);
    EXPECT_TRUE(ClassSpace::get().has("NavTest"));
}

// The file stream is a temporary, so the file is flushed and closed before the package load opens
// it.
TEST_F(LoaderTest, UrlAndBytesGiveTheSameTree) {
    memory->serve("http://site.test/m/nav.zmv", movieText);
    memory->setChunkSize(1000);
    { std::ofstream(scratch() / "nav.zmv", std::ios::binary) << movieText; }

    auto fromBytes = make<Loader>();
    fromBytes->loadBytes(bytesOf(movieText));
    settle(*fromBytes);
    auto fromMemory = make<Loader>();
    auto rec = make<Recorder>(*fromMemory);
    fromMemory->load(URLRequest("http://site.test/m/nav.zmv"));
    settle(*fromMemory);
    auto fromPackage = make<Loader>();
    fromPackage->load(URLRequest("nav.zmv"));
    settle(*fromPackage);

    ASSERT_TRUE(fromBytes->content() && fromMemory->content() && fromPackage->content());
    std::string tree = movie_test::dumpTree(*fromBytes->content());
    // Three trees that all lacked the clip would compare equal, so one tree is checked for it
    // first.
    EXPECT_NE(tree.find("nav_mc[NavTest]"), std::string::npos) << tree;
    EXPECT_EQ(movie_test::dumpTree(*fromMemory->content()), tree);
    EXPECT_EQ(movie_test::dumpTree(*fromPackage->content()), tree);
    EXPECT_EQ(fromMemory->bytes(), fromBytes->bytes());
    EXPECT_EQ(fromPackage->bytes(), fromBytes->bytes());

    // Chunked: several progress reports, rising to the whole size, then init and complete.
    int progress = 0;
    for (auto& e : rec->events) progress += e.rfind("progress", 0) == 0;
    EXPECT_GE(progress, 2);
    ASSERT_GE(rec->events.size(), 3u);
    EXPECT_EQ(rec->events.front(), "open");
    EXPECT_EQ(rec->events[rec->events.size() - 2], "init (nav_mc) frame 1");
    EXPECT_EQ(rec->events.back(), "complete (content)");
    EXPECT_EQ(fromMemory->bytesLoaded(), movieText.size());
}

// Closes a load at three moments: before the loop has turned, while the answer is held back, and
// inside the init event. One loader serves all three, so close must leave it ready for a new load.
TEST_F(LoaderTest, CancelStopsEveryCallback) {
    auto loader = make<Loader>();
    auto rec = make<Recorder>(*loader);
    loader->loadBytes(bytesOf(movieText));
    loader->close();
    settle(*loader);
    EXPECT_TRUE(rec->events.empty());
    EXPECT_FALSE(loader->content());

    memory->serve("http://site.test/held.zmv", movieText);
    // Held until release(), so the answer comes in after the close and must be dropped.
    memory->setHeld(true);
    loader->load(URLRequest("http://site.test/held.zmv"));
    loader->close();
    memory->release();
    settle(*loader);
    EXPECT_TRUE(rec->events.empty());
    EXPECT_FALSE(ClassSpace::get().has("NavTest"));

    // Closed between init and complete: no complete.
    loader->loadBytes(bytesOf(movieText));
    // Adding the listener after loadBytes is early enough, because no event is sent inside that
    // call. The lambda refers to the local loader, which outlives the settle below.
    loader->addEventListener(Event::INIT, BoundMethod::fromFunction([&] { loader->close(); }));
    settle(*loader);
    EXPECT_TRUE(rec->saw("init"));
    EXPECT_FALSE(rec->saw("complete"));
}

TEST_F(LoaderTest, MalformedMovieIsAnErrorAndAddsNothing) {
    std::string broken = movieText.substr(0, movieText.size() - 10);
    for (bool viaUrl : {false, true}) {
        SCOPED_TRACE(viaUrl ? "url" : "bytes");
        auto loader = make<Loader>();
        auto rec = make<Recorder>(*loader);
        if (viaUrl) {
            memory->serve("http://site.test/broken.zmv", broken);
            loader->load(URLRequest("http://site.test/broken.zmv"));
        } else {
            loader->loadBytes(bytesOf(broken), "broken.zmv");
        }
        settle(*loader);
        EXPECT_TRUE(rec->saw("ioError 3764"));
        EXPECT_FALSE(rec->saw("init"));
        EXPECT_FALSE(rec->saw("complete"));
        EXPECT_NE(rec->errorText.find("broken.zmv: not valid JSON"), std::string::npos) << rec->errorText;
        EXPECT_EQ(loader->failure(), Loader::Failure::BadMovie);
        EXPECT_FALSE(loader->content());
        EXPECT_TRUE(ClassSpace::get().classNames().empty());
    }
    EXPECT_TRUE(traced("movie load failed: Error #3764"));

    // A movie that is valid JSON but refers to a missing symbol: nothing of it is registered.
    ordered_json m = movie_test::everyKindMovie();
    // Placement 0 in the root is the valid nav clip, and only placement 1 is spoilt. Symbols that
    // are fine by themselves, like NavTest, must still stay out of ClassSpace when a later
    // reference fails.
    m["root"]["layers"][0]["keyframes"][0]["place"][1]["symbol"] = "ghost";
    auto loader = make<Loader>();
    auto rec = make<Recorder>(*loader);
    loader->loadBytes(bytesOf(m.dump()), "ghost.zmv");
    settle(*loader);
    EXPECT_NE(rec->errorText.find("unknown symbol \"ghost\""), std::string::npos) << rec->errorText;
    EXPECT_TRUE(ClassSpace::get().classNames().empty());
}

TEST_F(LoaderTest, TransferFailuresKeepTheirIds) {
    memory->setExclusive(true);
    memory->serve("http://site.test/gone.zmv", "not here", 404);
    memory->fail("http://site.test/slow.zmv", NetErrorKind::Timeout);
    struct Case {
        const char* url;
        int id;
    };
    for (Case c : {Case{"http://site.test/gone.zmv", NetError::STREAM_ERROR},
                   Case{"http://site.test/slow.zmv", NetError::NEVER_COMPLETED},
                   Case{"ftp://site.test/x.zmv", NetError::SECURITY_ERROR}}) {
        SCOPED_TRACE(c.url);
        // Set anew on each pass because the three cases share one transport; exclusive mode is off
        // only for the ftp address.
        memory->setExclusive(c.id != NetError::SECURITY_ERROR);
        auto loader = make<Loader>();
        auto rec = make<Recorder>(*loader);
        loader->load(URLRequest(c.url));
        settle(*loader);
        EXPECT_TRUE(rec->saw("ioError " + std::to_string(c.id))) << (rec->events.empty() ? "" : rec->events.back());
        EXPECT_FALSE(rec->saw("init"));
        EXPECT_EQ(loader->failure(), Loader::Failure::Transfer);
    }
}

TEST_F(LoaderTest, TimelineSoundsAreDecodedWhenTheyFirstPlayOnceForEveryUse) {
    // The nav clip's sound moved to frame 3, which the clip does not reach by itself (it stops at 2).
    auto m = movie_test::everyKindMovie();
    // symbols[5] is the nav clip. Its stop action on frame 2 keeps playback from frame 3, so only
    // a jump can start the sound.
    m["symbols"][5]["sounds"][0]["frame"] = 3;
    m["symbols"][5]["sounds"][0]["frames"] = 1;
    auto loader = make<Loader>();
    loader->loadBytes(bytesOf(m.dump()));
    settle(*loader);
    ASSERT_TRUE(loader->content());
    auto* nav = as<MovieClip>(loader->content()->getChildByName("nav_mc"));
    ASSERT_TRUE(nav);
    auto player = std::dynamic_pointer_cast<TimelineSoundPlayer>(nav->timeline()->sounds.at(0).hook);
    ASSERT_TRUE(player);
    stage().addChild(loader->content());
    rt().runFrames(3);
    // Built and shown, never played: nothing decoded.
    EXPECT_FALSE(player->sound());
    nav->gotoAndPlay(3);
    ASSERT_TRUE(player->channelFor(nav));
    ASSERT_TRUE(player->sound());
    EXPECT_GT(player->sound()->length(), 0);
    // The library's own copy of the symbol is the one that plays.
    auto beep = loader->library()->data().byId.at("beep");
    // The same pointer on both sides shows that the library and the timeline share one decoded
    // sound.
    EXPECT_EQ(loader->library()->soundOf(beep).get(), player->sound());
}

TEST_F(LoaderTest, UnloadAndStopSilencesTimelineSoundsAndReleases) {
    auto loader = make<Loader>();
    auto rec = make<Recorder>(*loader);
    loader->loadBytes(bytesOf(movieText));
    settle(*loader);
    ASSERT_TRUE(loader->content());
    stage().addChild(loader->content());
    auto* nav = as<MovieClip>(loader->content()->getChildByName("nav_mc"));
    ASSERT_TRUE(nav);
    // Holding the player by shared pointer lets the test question it after the clips are gone.
    auto player = std::dynamic_pointer_cast<TimelineSoundPlayer>(nav->timeline()->sounds.at(0).hook);
    ASSERT_TRUE(player);
    rt().runFrames(1);
    // The nav clip entered frame 1 playing; its sound runs over frames 1-2.
    nav->gotoAndPlay(1);
    ASSERT_TRUE(player->channelFor(nav));
    EXPECT_TRUE(player->channelFor(nav)->isPlaying());

    // Weak references do not keep the clips alive, so their expiry proves that no strong reference
    // is left after the unload.
    WeakRef<MovieClip> root(loader->content());
    WeakRef<MovieClip> weakNav(nav);
    loader->unloadAndStop();
    EXPECT_FALSE(loader->content());
    EXPECT_TRUE(rec->saw("unload"));
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_TRUE(root.expired());
    EXPECT_TRUE(weakNav.expired());
    EXPECT_FALSE(player->channelFor(nav));
}

TEST_F(LoaderTest, RootPlaysUntilStopped) {
    auto loader = make<Loader>();
    loader->loadBytes(bytesOf(movieText));
    settle(*loader);
    stage().addChild(loader->content());
    std::vector<int> frames;
    // The root has two frames and no actions, so the samples alternate, for example 2, 1, 2, 1 or
    // 1, 2, 1, 2. Either way the first 2 has a sample after it, which the next lines rely on.
    for (int i = 0; i < 4; ++i) {
        rt().runFrames(1);
        frames.push_back(loader->content()->currentFrame());
    }
    auto two = std::find(frames.begin(), frames.end(), 2);
    ASSERT_NE(two, frames.end());
    ASSERT_NE(two + 1, frames.end());
    EXPECT_EQ(*(two + 1), 1);  // wrapped from the last frame
    loader->content()->stop();
    int at = loader->content()->currentFrame();
    // Three steps, an odd number: a two-frame root that was still playing would end on the other
    // frame, while after two steps it would be back where it was.
    rt().runFrames(3);
    EXPECT_EQ(loader->content()->currentFrame(), at);
}

}  // namespace

namespace {

// Takes its movie from the ZB_TEST_MOVIES folder instead of scratch, so a failure may lie in the
// stored movie as well as in the loader.
TEST_F(LoaderTest, LoadsTheMoviesTheContentBuildMakes) {
    NetSettings::get().packageFolder = ZB_TEST_MOVIES;
    auto loader = make<Loader>();
    auto rec = make<Recorder>(*loader);
    loader->load(URLRequest(Loader::withExtension("every_kind")));
    settle(*loader);
    ASSERT_TRUE(loader->content()) << rec->errorText;
    auto* btn = as<MovieClip>(loader->content()->getChildByName("btn_test"));
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->className(), "TestButton");
    EXPECT_TRUE(btn->buttonMode());
    EXPECT_TRUE(loader->content()->getChildByName("title_txt"));
    auto hello = ClassSpace::get().createSound("TestHello");
    ASSERT_TRUE(hello);
    EXPECT_GT(hello->length(), 100);
    EXPECT_EQ(ClassSpace::get().font("TestRounded")->face, "Quicksand");
}

// withExtension is static, so this needs no fixture. An existing .zmv is left alone, and in an
// address the extension goes before the query: a?v=2 becomes a.zmv?v=2.
TEST(LoaderPaths, ExtensionIsAddedOnce) {
    EXPECT_EQ(Loader::withExtension("mi/common/app-common"), "mi/common/app-common.zmv");
    EXPECT_EQ(Loader::withExtension("/mi/x.zmv"), "/mi/x.zmv");
    EXPECT_EQ(Loader::withExtension("http://s/m/a?v=2"), "http://s/m/a.zmv?v=2");
}

}  // namespace
