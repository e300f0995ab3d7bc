// The document class: the local store on first and later runs, the start-up order, the splash
// waiting for the main index movie, the returns, the registry reset and focus handling.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ZabrelFixture.h"
#include "app/core/Destroyable.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadFileService.h"
#include "app/shell/AppSystem.h"
#include "app/shell/OnlineMonitor.h"
#include "platform/display/Sprite.h"
#include "platform/media/Sound.h"
#include "platform/movie/ClassSpace.h"
#include "platform/system/SystemIdleMode.h"
#include "platform/timeline/MovieClip.h"

using namespace app;
using platform::MovieClip;
using platform::Ref;

namespace {

// These cases use only the public face of Zabrel. Cases that must fill its protected slots run on
// ZabrelReturnsTest with a derived class.
class ZabrelTest : public testing_support::ZabrelFixture {};

// The assertion that no store exists yet makes sure the file read afterwards was written by the
// constructor. The app is never added to the stage here, which the fixture's TearDown allows for
// by testing parent().
TEST_F(ZabrelTest, FirstRunWritesTheStoreAndStartsTheWatch) {
    ASSERT_FALSE(std::filesystem::exists(storeFile()));
    app = platform::make<Zabrel>();  // the store is read in the constructor, before the stage
    auto stored = nlohmann::json::parse(readFile(storeFile()));
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"rotateLock":false,"preLoadComplete":false,"autoRead":true})"));
    EXPECT_EQ(GlobalVars::obj[RegKey::auto_read], GlobalValue(true));
    // The monitor goes with preLoadComplete being false. With a stored true, as in the next case,
    // there is none.
    ASSERT_NE(app->onlineMonitor(), nullptr);
    EXPECT_TRUE(app->onlineMonitor()->running());
}

TEST_F(ZabrelTest, LaterRunTakesTheStoredValues) {
    // Each stored value is the opposite of the first-run one, so a default used in place of the
    // file would show up in the checks below.
    writeFile(storeFile(), R"({"rotateLock":true,"preLoadComplete":true,"autoRead":false})");
    start();
    EXPECT_TRUE(app->rotateLock());
    EXPECT_TRUE(app->preLoadComplete());
    EXPECT_EQ(app->onlineMonitor(), nullptr);
    EXPECT_EQ(GlobalVars::obj[RegKey::auto_read], GlobalValue(false));
    EXPECT_EQ(nlohmann::json::parse(readFile(storeFile()))["autoRead"], false) << "nothing is rewritten";
}

TEST_F(ZabrelTest, CorruptStoreIsSetAsideAndFirstRunValuesUsed) {
    // The text breaks off inside the word true, so it does not parse. It would have given
    // rotateLock as true, and the false read back at the end shows that nothing is salvaged from
    // it: the bad file is kept under the added .corrupt suffix and a new store is written at the
    // usual path.
    writeFile(storeFile(), "{\"rotateLock\": tru");
    start();
    EXPECT_TRUE(std::filesystem::exists(storeFile().string() + ".corrupt"));
    EXPECT_FALSE(app->preLoadComplete());
    EXPECT_NE(app->onlineMonitor(), nullptr);
    EXPECT_EQ(GlobalVars::obj[RegKey::auto_read], GlobalValue(true));
    EXPECT_EQ(nlohmann::json::parse(readFile(storeFile()))["rotateLock"], false);
}

TEST_F(ZabrelTest, StartUpWritesTheRegistryDefaultsAndRequestsTheStartMovies) {
    // The site base and the leftover cache file must be in place before start(), because adding
    // the app to the stage runs the whole start-up, which copies the one into hybridAppURL and
    // deletes the other.
    AppFuncs::siteBase = "http://site";
    writeFile(cachePath("mi/left_from_last_run_v.zmv"), "old");
    start();
    EXPECT_FALSE(std::filesystem::exists(cachePath("mi/left_from_last_run_v.zmv"))) << "the cache is emptied at start";
    const auto& reg = GlobalVars::obj;
    EXPECT_EQ(reg[RegKey::zblApp], GlobalValue(true));
    EXPECT_EQ(reg[RegKey::hybridApp], GlobalValue(true));
    EXPECT_EQ(reg[RegKey::viewer], GlobalValue(false));
    EXPECT_EQ(reg[RegKey::ms_folder], GlobalValue("ms/"));
    // The version comes from the application.xml that the fixture writes into the scratch package,
    // so the two texts have to be changed together.
    EXPECT_EQ(reg[RegKey::viewerVersion], GlobalValue("1.34.05"));
    EXPECT_EQ(reg[RegKey::deviceInfo], GlobalValue("G"));
    EXPECT_EQ(reg[RegKey::hybridAppURL], GlobalValue("http://site"));
    EXPECT_EQ(reg[RegKey::smallScreen], GlobalValue(false));
    EXPECT_EQ(reg[RegKey::iPadScreen], GlobalValue(false));
    EXPECT_EQ(reg[RegKey::clearStorageDir], GlobalValue(true));
    EXPECT_NE(reg[RegKey::loadFile].service<LoadFileService>(), nullptr);
    ASSERT_NE(reg[RegKey::showError].function<void(bool)>(), nullptr);
    ASSERT_NE((reg[RegKey::loadCompressedSnd].function<Ref<platform::Sound>(const std::vector<std::uint8_t>&)>()),
              nullptr);
    EXPECT_FALSE(platform::URLRequestDefaults::manageCookies());
    const std::string agent = platform::URLRequestDefaults::userAgent();
    // The app's part is added after the platform's own agent text and repeats the version and
    // device letter checked in the registry above, joined by a hyphen.
    EXPECT_EQ(agent, platform::URLRequestDefaults::platformUserAgent() + " PELLOWAY ZBL 1.34.05-G");

    // The order of the start-up lines.
    std::vector<std::string> wanted = {"app version: 1.34.05", agent, FileCache::storageDir().nativePath(),
                                       "load file url request mi/common/app-common",
                                       "load file url request mi/common/ZBL-index"};
    // The index moves on only when a line equals the next wanted one, so other trace lines may lie
    // between them. If ZBL-index were requested before app-common, its line would be passed over
    // while the index is 3, app-common would raise it to 4, and the loop would end there, naming
    // ZBL-index in the message.
    std::size_t at = 0;
    for (const std::string& line : traces())
        if (at < wanted.size() && line == wanted[at]) ++at;
    EXPECT_EQ(at, wanted.size()) << "missing or out of order: " << (at < wanted.size() ? wanted[at] : "");
    EXPECT_TRUE(std::filesystem::is_directory(FileCache::storageDir().path()));
}

// Construction may build the splash and the background but must not request a movie; loading
// begins with the move to the stage. The splash stands stopped on frame 1 until then.
TEST_F(ZabrelTest, StartsOnceAddedToTheStageAndNotBefore) {
    app = platform::make<Zabrel>();
    EXPECT_FALSE(traced("load file url request"));
    ASSERT_NE(app->splash(), nullptr);
    EXPECT_EQ(app->splash()->currentFrame(), 1);
    EXPECT_FALSE(app->splash()->isPlaying());
    EXPECT_EQ(app->mainBg()->colorTransform().color(), 0x0066FFu);
    stage().addChild(app);
    EXPECT_TRUE(traced("load file url request mi/common/ZBL-index"));
}

TEST_F(ZabrelTest, SplashWaitsForTheMainIndexMovieThenPlaysToItsEnd) {
    // The movies are served from memory so that the test decides when each one arrives. The hold
    // has to be set before start(), which makes the requests.
    memory->serve("mi/common/app-common.zmv", movieText(1, "CommonThing"));
    memory->serve("mi/common/ZBL-index.zmv", indexMovie());
    memory->setHeld(true);
    start();
    rt().runFrames(100);
    EXPECT_EQ(app->splash()->currentFrame(), 1);
    // Releasing one response lets out the first request, and app-common is requested before
    // ZBL-index. CommonThing turning up in the class space proves that it did arrive, so the
    // splash standing still is not just a sign that nothing was loaded.
    memory->release(1);  // the common library movie alone changes nothing
    rt().runFrames(100);
    EXPECT_TRUE(platform::ClassSpace::get().has("CommonThing"));
    EXPECT_EQ(app->splash()->currentFrame(), 1);
    EXPECT_FALSE(app->splash()->isPlaying());
    EXPECT_EQ(app->mainIndex(), nullptr);

    memory->release();
    ASSERT_TRUE(runUntil([&] { return app->mainIndex() != nullptr; }));
    Ref<MovieClip> splash(app->splash());  // kept to look at once the app has dropped it
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isPlaying());
    int frames = 0;
    // The limit of 200 frames turns a splash that never ends into a failed check below instead of
    // an endless loop. The parent is looked at before each frame is run, so an index shown too
    // early is caught on the frame where it happens.
    while (app->splash() && frames < 200) {
        EXPECT_NE(app->mainIndex()->parent(), app.get()) << "shown before the splash's last frame";
        rt().runFrames(1);
        ++frames;
    }
    // Counting starts only when the main index has been noticed, with the splash already playing,
    // so the range leaves room at both ends. For a splash of 60 frames it would accept 58 to 61.
    EXPECT_GE(frames, BuiltInSymbols::SPLASH_FRAMES - 2);
    EXPECT_LE(frames, BuiltInSymbols::SPLASH_FRAMES + 1);
    EXPECT_EQ(splash->parent(), nullptr);
    MovieClip* index = app->mainIndex();
    EXPECT_EQ(index->parent(), app.get());
    // The index goes in directly after the background in the child order, not at the end of the
    // list.
    EXPECT_EQ(app->getChildIndex(index), app->getChildIndex(app->mainBg()) + 1);
    EXPECT_TRUE(index->visible());
    EXPECT_EQ(index->currentFrame(), 1);
    EXPECT_FALSE(index->isPlaying());
    auto* spinner = dynamic_cast<MovieClip*>(index->getChildByName("spinner_mc"));
    ASSERT_NE(spinner, nullptr);
    // Stopping the index does not by itself stop the clips inside it. The fixture's movie places
    // the three-frame spinner_mc on frame 1 to show that nested clips are halted too.
    EXPECT_FALSE(spinner->isPlaying());
    EXPECT_EQ(app->mainBg()->colorTransform().color(), 0x0066FFu);
    EXPECT_EQ(GlobalVars::obj[RegKey::infoBtnPress], GlobalValue(true));
    // This reads the EventHandler ledger, so it covers listeners registered there. One attached
    // directly to an object would not appear in the list.
    for (const std::string& entry : EventHandler::getAllEvents())
        EXPECT_EQ(entry.find("enterFrame"), std::string::npos) << "the splash check is gone: " << entry;
}

TEST_F(ZabrelTest, MissingOrBrokenMainIndexMovieLeavesTheSplash) {
    // The bodies stand for different stages of failure: no file at all, text that is not JSON,
    // JSON cut off in the middle, and well-formed JSON whose frames value has the wrong type. All
    // of them must end in the same trace line and a splash waiting on frame 1.
    const char* cases[] = {
        "", "{ this is not a movie", R"({"format":"zmovie","version":1,"width":100,"heig)",
        R"({"format":"zmovie","version":1,"width":100,"height":80,"symbols":[],"root":{"frames":"x"}})"};
    for (const char* body : cases) {
        SCOPED_TRACE(body);
        // This tests the first character, so a body without characters takes the branch that
        // removes the file written by the fixture.
        if (*body)
            writeFile(scratch() / "package/mi/common/ZBL-index.zmv", body);
        else
            std::filesystem::remove(scratch() / "package/mi/common/ZBL-index.zmv");
        // Without clearing, the trace line left by the previous body would satisfy the check for
        // this one.
        platform::TraceSink::clear();
        start();
        rt().runFrames(120);
        EXPECT_TRUE(traced("Zabrel: the main index movie mi/common/ZBL-index could not be loaded"));
        ASSERT_NE(app->splash(), nullptr);
        EXPECT_EQ(app->splash()->currentFrame(), 1);
        EXPECT_EQ(app->mainIndex(), nullptr);
        // Every pass has to undo its own start, since TearDown runs only once after the loop. The
        // app leaves the stage before its reference is dropped, and the loader's shared state is
        // reset so that the next start requests the movies anew.
        stage().removeChild(app.get());
        app.reset();
        LoadFile::resetForTests();
    }
}

TEST_F(ZabrelTest, UnusableCacheFolderStillStartsUncached) {
    writeFile(scratch() / "cache", "a file where the cache folder should be");
    start();
    // Reaching the main index shows that loading the start movies does not depend on a working
    // cache.
    EXPECT_TRUE(untilMainIndex());
    EXPECT_FALSE(FileCache::cacheUsable());
    EXPECT_TRUE(traced("file cache unavailable"));
}

// Fills the slots the sample screens fill, and the index controller's.
class ProbeZabrel : public Zabrel {
public:
    // Both the slot and the child list are filled, because a return has to empty the one and
    // detach the object from the other. The tests check the two separately.
    void runViewer(Ref<platform::DisplayObject> v) {
        slots().geometry_mc = v;
        addChild(v);
    }
    void runActivity(Ref<platform::DisplayObject> act, Ref<MovieClip> nav) {
        slots().act_mc = act;
        slots().nav_mc = nav;
        addChild(act);
        addChild(nav);
    }
    void indexController(Ref<platform::DisplayObject> c) {
        content_mc = c;
        addChild(c);
    }
    // These give bare pointers that are null once a slot is empty. They own nothing, so a test
    // that looks at an object after its removal must hold its own Ref.
    platform::DisplayObject* viewer() { return slots().geometry_mc.get(); }
    platform::DisplayObject* activity() { return slots().act_mc.get(); }
    platform::DisplayObject* controller() const { return content_mc.get(); }
};

// The counter lets a test tell one call of destroy() from none or several.
class Viewer : public platform::Sprite, public Destroyable {
public:
    void destroy() override { ++destroyed; }
    int destroyed = 0;
};

class ThrowingViewer : public platform::Sprite, public Destroyable {
public:
    // The message comes back in the trace as "destroy: viewer broke", which shows that the
    // exception was caught and reported.
    void destroy() override { throw std::runtime_error("viewer broke"); }
};

class ZabrelReturnsTest : public testing_support::ZabrelFixture {
protected:
    // The base fixture's app and probe refer to the same object: untilMainIndex() and TearDown
    // work through app, while probe keeps the derived type. The check is an EXPECT because a fatal
    // ASSERT cannot be used in a function that returns a value.
    ProbeZabrel& startProbe() {
        probe = platform::make<ProbeZabrel>();
        app = probe;
        stage().addChild(app);
        EXPECT_TRUE(untilMainIndex());
        return *probe;
    }
    // TearDown resets app but not this reference, so the object lives until the fixture itself is
    // destroyed.
    Ref<ProbeZabrel> probe;
};

TEST_F(ZabrelReturnsTest, ReturnsFromSamplesShowTheSampleScreenAndKeepTheRegistry) {
    ProbeZabrel& z = startProbe();
    // Frame 2 differs from the frame 1 on which the index starts, so a return that rewinds the
    // index would be noticed. The contentLoaded value is likewise there to be found untouched at
    // the end.
    z.mainIndex()->gotoAndStop(2);  // a sample screen
    GlobalVars::obj.set(RegKey::contentLoaded, true);

    auto viewer = platform::make<Viewer>();
    // The index is hidden and the viewer flag set by hand so that closeBtnHandler() has both to
    // put back.
    z.mainIndex()->setVisible(false);
    z.runViewer(viewer);
    GlobalVars::obj.set(RegKey::viewer, true);
    z.closeBtnHandler();
    EXPECT_EQ(viewer->destroyed, 1);
    EXPECT_EQ(viewer->parent(), nullptr);
    EXPECT_EQ(z.viewer(), nullptr);
    EXPECT_TRUE(z.mainIndex()->visible());
    EXPECT_EQ(z.mainIndex()->currentFrame(), 2) << "back on the sample screen";
    EXPECT_EQ(GlobalVars::obj[RegKey::viewer], GlobalValue(false));

    // Without destroy(), and with one that fails: still removed.
    for (Ref<platform::DisplayObject> v : {Ref<platform::DisplayObject>(platform::make<platform::Sprite>()),
                                           Ref<platform::DisplayObject>(platform::make<ThrowingViewer>())}) {
        z.runViewer(v);
        // An exception leaving setIndex() would fail the test, so the throwing viewer also proves
        // that a failing destroy() cannot stop the removal.
        z.setIndex();
        EXPECT_EQ(v->parent(), nullptr);
    }
    EXPECT_TRUE(traced("destroy: viewer broke"));

    auto book = platform::make<platform::Sprite>();
    auto nav = platform::make<MovieClip>();
    z.runActivity(book, nav);
    z.closeDownHandler();  // cancels every load: the start movies are unloaded
    EXPECT_EQ(book->parent(), nullptr);
    EXPECT_EQ(z.mainIndex()->parent(), &z);
    EXPECT_TRUE(z.mainIndex()->visible());
    EXPECT_EQ(nav->parent(), nullptr);
    EXPECT_EQ(z.navMc(), nullptr);
    EXPECT_EQ(z.mainIndex()->currentFrame(), 2);
    EXPECT_EQ(GlobalVars::obj[RegKey::contentLoaded], GlobalValue(true)) << "returns from samples delete nothing";
}

TEST_F(ZabrelReturnsTest, ResetMainIndexKeepsExactlyTheKeptKeys) {
    ProbeZabrel& z = startProbe();
    auto& reg = GlobalVars::obj;
    // False is the opposite of the first-run value, so a reset that wrote the default back would
    // fail the last auto_read check.
    reg.set(RegKey::auto_read, false);  // as the info screen's switch leaves it
    for (RegistryKey k : {RegKey::contentLoaded, RegKey::clock_nav_mc, RegKey::clock_main_obj, RegKey::clock_act_mc,
                          RegKey::clock_anime_mc, RegKey::clock_reward_mc, RegKey::rateVal})
        reg.set(k, true);
    // The snapshot is taken after the values are set and before the reset. Only kept keys that are
    // present go in, so a kept key that never had a value is not demanded afterwards.
    std::vector<std::pair<RegistryKey, std::string>> before;
    for (RegistryKey k : GlobalVars::keptKeys())
        if (reg.has(k)) before.emplace_back(k, reg[k].text());
    auto controller = platform::make<platform::Sprite>();
    z.indexController(controller);
    // Frame 3 is left so that frame 1 at the end can only come from the reset.
    z.mainIndex()->gotoAndStop(3);

    z.resetMainIndex();
    EXPECT_EQ(controller->parent(), nullptr);
    ASSERT_NE(z.controller(), nullptr) << "a fresh reading index on the rebuilt main index";
    // The test still holds the old controller, so its address cannot be reused and differing
    // pointers really mean a new object.
    EXPECT_NE(z.controller(), controller.get());
    // The two loops check opposite directions: nothing outside the kept keys is left, and each
    // kept key from the snapshot still has the same text. Either one alone would pass a reset that
    // deletes everything or one that deletes nothing.
    for (const std::string& k : reg.keys()) EXPECT_TRUE(GlobalVars::isKept(k)) << k << " survived";
    for (const auto& [k, text] : before) {
        EXPECT_TRUE(reg.has(k)) << k.name();
        EXPECT_EQ(reg[k].text(), text) << k.name();
    }
    EXPECT_TRUE(reg[RegKey::app_system].objectAs<AppSystem>()) << "the activity host is kept";
    EXPECT_EQ(reg[RegKey::auto_read], GlobalValue(false));
    // Cancelling every load unloads the start movies too: the main index is still shown.
    EXPECT_EQ(z.mainIndex()->parent(), &z);
    EXPECT_TRUE(z.mainIndex()->visible());
    EXPECT_EQ(z.mainIndex()->currentFrame(), 1);
}

TEST_F(ZabrelReturnsTest, FocusMutesAndRestores) {
    ProbeZabrel& z = startProbe();
    (void)z;
    auto& nativeApp = platform::NativeApplication::nativeApplication();
    // The wish to stay awake is remembered in AppFuncs::idleMode apart from the system setting.
    // Losing focus changes only the system setting, which is how regaining it can bring KEEP_AWAKE
    // back.
    AppFuncs::keepAppAwake(true);  // a talking book keeps the device awake
    platform::NativeApplication::injectFocus(false);
    rt().runFrames(1);
    EXPECT_EQ(platform::SoundMixer::soundTransform().volume, 0);
    EXPECT_EQ(nativeApp.systemIdleMode(), platform::SystemIdleMode::NORMAL);
    EXPECT_TRUE(AppFuncs::idleMode) << "the remembered choice stays";
    platform::NativeApplication::injectFocus(true);
    rt().runFrames(1);
    EXPECT_EQ(platform::SoundMixer::soundTransform().volume, 1);
    EXPECT_EQ(nativeApp.systemIdleMode(), platform::SystemIdleMode::KEEP_AWAKE);

    // Still heard after the ledger is cleared: the listeners are attached directly.
    EventHandler::removeAllEvents();
    // With the wish withdrawn, regaining focus must end in NORMAL, which shows that the remembered
    // choice is restored and KEEP_AWAKE is not simply set each time.
    AppFuncs::keepAppAwake(false);
    platform::NativeApplication::injectFocus(false);
    rt().runFrames(1);
    EXPECT_EQ(platform::SoundMixer::soundTransform().volume, 0);
    platform::NativeApplication::injectFocus(true);
    rt().runFrames(1);
    EXPECT_EQ(platform::SoundMixer::soundTransform().volume, 1);
    EXPECT_EQ(nativeApp.systemIdleMode(), platform::SystemIdleMode::NORMAL);
}

TEST_F(ZabrelReturnsTest, HostHooks) {
    ProbeZabrel& z = startProbe();
    (*GlobalVars::obj[RegKey::showError].function<void(bool)>())(true);
    EXPECT_TRUE(traced("error loading file"));
    // An unknown sound name gives null and a trace line, not an exception, so callers have to test
    // the result.
    EXPECT_EQ(app::LibrarySound::play("NoSuchSound"), nullptr);
    EXPECT_TRUE(traced("snd error"));
    // The bytes are plain text and no mp3, yet a Sound object comes back. A non-null result
    // therefore does not mean that the data could be decoded.
    Ref<platform::Sound> s = z.loadCompressedSnd({'n', 'o', 't', ' ', 'm', 'p', '3'});
    EXPECT_TRUE(s);
    EXPECT_TRUE(traced("load compressed snd"));
    z.setStageOrientation(true);
    EXPECT_TRUE(stage().autoOrients());
}

}  // namespace
