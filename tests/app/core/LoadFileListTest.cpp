// The pre-cache list loader: only what the cache lacks is fetched, from its own base, and kept;
// a failure is its own trace line and onError, never the registry's error hook.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "LoadFixture.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFileList.h"
#include "platform/movie/Loader.h"
#include "platform/timeline/MovieClip.h"

using namespace app;

namespace {

// The tests run against a network in memory and a scratch cache. BASE differs from the content
// base used by the file loader, so the requested URL shows which of the two a load went to.
class LoadFileListTest : public testing_support::LoadFixture {
protected:
    static constexpr const char* BASE = "http://precache";

    void SetUp() override {
        LoadFixture::SetUp();
        initCache();
        // The base must be set before a test calls load, because the URL of a fetch is BASE plus
        // the path.
        LoadFileList::init(BASE);
    }
    // The list is static and outlives the test object, so it is reset first, while the fixture
    // beneath it still stands.
    void TearDown() override {
        LoadFileList::resetForTests();
        LoadFixture::TearDown();
    }

    // Counts rather than flags, so that a callback that comes twice fails the test. nullEvent
    // tells a cache hit, which has no LoadEvent, from a finished transfer.
    struct Seen {
        int completes = 0, errors = 0, inits = 0;
        bool nullEvent = false;
        std::string error;
    };
    // The callbacks hold s by reference, so the Seen has to outlive any load started with this
    // request, not just the call to load.
    LoadRequest request(Seen& s) {
        LoadRequest r;
        r.writeFile = true;
        r.onInit = [&s](LoadEvent&) { ++s.inits; };
        r.onComplete = [&s](LoadEvent* e, const LoadRequest::Bytes&, const std::string&) {
            ++s.completes;
            s.nullEvent = e == nullptr;
        };
        r.onError = [&s](const platform::IOErrorEvent& e) {
            ++s.errors;
            s.error = e.text();
        };
        return r;
    }
};

// The cache key is the path without its leading slash. A movie path also gets its extension, so
// /mi/math/money/coin-monkey_v is looked up as mi/math/money/coin-monkey_v.zmv.
TEST_F(LoadFileListTest, CachedFileCompletesInsideLoadWithoutTransfer) {
    writeFile(cachePath("xml/content/selected2nd.xml"), "<old/>");
    writeFile(cachePath("mi/math/money/coin-monkey_v.zmv"), "old movie");
    for (const char* path : {"/xml/content/selected2nd.xml", "/mi/math/money/coin-monkey_v"}) {
        Seen s;
        LoadRequest r = request(s);
        // Null here means there is nothing to wait for: onComplete has already run by the time
        // load returns, which is why the counts are checked without running a frame.
        EXPECT_EQ(LoadFileList::load(path, r), nullptr) << path;
        EXPECT_EQ(s.completes, 1) << path;
        EXPECT_TRUE(s.nullEvent) << path;
    }
    EXPECT_TRUE(memory->requests().empty());
    EXPECT_EQ(readFile(cachePath("xml/content/selected2nd.xml")), "<old/>") << "never overwritten";
}

TEST_F(LoadFileListTest, MissingFilesAreFetchedFromItsBaseAndKept) {
    AppFuncs::moreURL = "http://elsewhere";  // the loader's content base plays no part
    struct Case {
        const char* path;
        const char* url;
        const char* key;
        std::string body;
    };
    // The .xml and .mp3 paths are used as they are, while both /mi/ paths get .zmv added, even the
    // one that already ends in .json. The mp3 body is given its length of 8 because it contains a
    // zero byte, where a plain C string would end.
    const Case cases[] = {
        {"/xml/vocarium/pintrow_v.xml", "http://precache/xml/vocarium/pintrow_v.xml", "xml/vocarium/pintrow_v.xml",
         "<book>\n  <p>a <b>b</b> c</p>\n</book>"},
        {"/ms/vocarium/pintrow1.mp3", "http://precache/ms/vocarium/pintrow1.mp3", "ms/vocarium/pintrow1.mp3",
         std::string("ID3\0\x01mp3", 8)},
        {"/mi/vocarium/books/pintrow_v", "http://precache/mi/vocarium/books/pintrow_v.zmv",
         "mi/vocarium/books/pintrow_v.zmv", movieText(2)},
        {"/mi/odd/captions.json", "http://precache/mi/odd/captions.json.zmv", "mi/odd/captions.json.zmv", movieText(1)},
    };
    for (const Case& c : cases) memory->serve(c.url, c.body);
    Seen seen[4];
    // Each request is gone at the end of its turn while its download goes on. The seen array is
    // declared outside the loop, so the callbacks still have somewhere to write.
    for (int i = 0; i < 4; ++i) {
        LoadRequest r = request(seen[i]);
        EXPECT_NE(LoadFileList::load(cases[i].path, r), nullptr) << cases[i].path;
        EXPECT_EQ(seen[i].completes, 0) << "a download never completes inside load";
    }
    ASSERT_TRUE(
        runUntil([&] { return seen[0].completes + seen[1].completes + seen[2].completes + seen[3].completes == 4; }));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[i].errors, 0) << cases[i].path;
        EXPECT_EQ(readFile(cachePath(cases[i].key)), cases[i].body) << cases[i].path;
    }
    EXPECT_EQ(seen[2].inits, 1) << "a movie is checked and initialised";
    EXPECT_EQ(seen[3].inits, 1) << "a .json path is fetched as a movie";
    EXPECT_TRUE(traced("writing file"));
    // The list keeps its loaders apart from LoadFile::files(), so clearing or counting one does
    // not touch the other.
    EXPECT_EQ(LoadFile::files().size(), 0u) << "not in the file loader's own list";
}

TEST_F(LoadFileListTest, MovieIsCheckedKeptAndItsClassesKnownButNotBuiltAndTheCacheServesItsNextOpen) {
    memory->serve("http://precache/mi/a/game_v.zmv", movieText(2, "GameClip"));
    memory->serve("http://precache/mi/a/bad_v.zmv", "not a movie");
    Seen good, bad;
    LoadRequest rg = request(good), rb = request(bad);
    platform::Ref<LoadFile> g = LoadFileList::load("/mi/a/game_v", rg);
    platform::Ref<LoadFile> b = LoadFileList::load("/mi/a/bad_v", rb);
    ASSERT_TRUE(g && b);
    // The two transfers run side by side, so the test waits for both results and relies on no
    // order between them.
    ASSERT_TRUE(runUntil([&] { return good.completes == 1 && bad.errors == 1; }));
    EXPECT_EQ(good.inits, 1);
    EXPECT_EQ(readFile(cachePath("mi/a/game_v.zmv")), movieText(2, "GameClip"));
    // No root is built and no loader holds its bytes; its classes can be made by name, as after
    // any movie transfer.
    EXPECT_EQ(g->content(), nullptr);
    EXPECT_EQ(g->movieLoader(), nullptr);
    EXPECT_TRUE(platform::ClassSpace::get().has("GameClip"));
    // A movie that fails its checks still fails the list, and is not kept.
    EXPECT_NE(bad.error.find("3764"), std::string::npos) << bad.error;
    EXPECT_EQ(bad.completes, 0);
    EXPECT_FALSE(std::filesystem::exists(cachePath("mi/a/bad_v.zmv")));

    // The next open, with the site gone, is built from the cached file.
    const std::size_t fetched = memory->requests().size();
    // The count taken above is the baseline: if the later open went to the network, requests()
    // would grow past it. root is a plain pointer that owns nothing, so the loader is held in
    // later while the clip is read.
    platform::MovieClip* root = nullptr;
    LoadRequest open;
    open.onComplete = [&](LoadEvent* e, const LoadRequest::Bytes&, const std::string&) {
        if (e) root = e->content();
    };
    platform::Ref<LoadFile> later = LoadFile::load("/mi/a/game_v", open);
    ASSERT_TRUE(runUntil([&] { return root != nullptr; }));
    EXPECT_EQ(root->totalFrames(), 2);
    EXPECT_TRUE(platform::ClassSpace::get().has("GameClip"));
    EXPECT_EQ(memory->requests().size(), fetched);
}

TEST_F(LoadFileListTest, FailureIsItsOwnLineAndNeverTheErrorHook) {
    int hooked = 0;
    // The file loader calls its hook only in viewer mode, so that mode is switched on here. A
    // count of zero then cannot be put down to the mode.
    GlobalVars::obj.set(RegKey::viewer, true);
    GlobalVars::obj.set(RegKey::showError, std::function<void(bool)>([&](bool) { ++hooked; }));
    Seen s;
    LoadRequest r = request(s);
    // The returned reference is dropped at once and onError still arrives, so a caller need not
    // hold the loader to hear of its failure.
    LoadFileList::load("/mi/vocarium/books/dinosaurs_v", r);  // not served
    ASSERT_TRUE(runUntil([&] { return s.errors == 1; }));
    EXPECT_EQ(s.completes, 0);
    EXPECT_EQ(hooked, 0);
    bool line = false;
    // rfind with position 0 can match only at the start of the line, which makes this a prefix
    // test. The error text that follows is left open.
    for (const auto& t : traces()) line = line || t.rfind("file list loaderError: ", 0) == 0;
    EXPECT_TRUE(line);
    EXPECT_FALSE(std::filesystem::exists(cachePath("mi/vocarium/books/dinosaurs_v.zmv")));
}

TEST_F(LoadFileListTest, PathLeavingTheCacheFolderIsNeverFetchedOrWritten) {
    // The third path does not climb out of the folder, but its empty segment is refused just the
    // same.
    for (const char* path : {"/../escape.xml", "/ms/../../escape.mp3", "/mi/a//b"}) {
        Seen s;
        LoadRequest r = request(s);
        // Null has a second meaning here. For a cached file onComplete has already run, but for a
        // refused path nothing has been called yet and onError follows on a later frame.
        EXPECT_EQ(LoadFileList::load(path, r), nullptr) << path;
        EXPECT_EQ(s.errors, 0) << "never inside load";
        // The wait belongs inside the loop, because the pending error writes to s, which ends with
        // this turn.
        ASSERT_TRUE(runUntil([&] { return s.errors == 1; })) << path;
        EXPECT_EQ(s.completes, 0) << path;
    }
    EXPECT_TRUE(memory->requests().empty());
    EXPECT_FALSE(std::filesystem::exists(scratch() / "cache" / "escape.xml"));
    EXPECT_FALSE(std::filesystem::exists(scratch() / "escape.mp3"));
}

TEST_F(LoadFileListTest, KillAllStopsEveryCallback) {
    memory->serve("http://precache/xml/a.xml", "<a/>");
    // Holding the answers keeps the first load in flight until killAll. The second never reaches
    // the network; what is pending there is its delayed error, and killAll has to drop that too.
    memory->setHeld(true);
    Seen a, b;
    LoadRequest ra = request(a), rb = request(b);
    LoadFileList::load("/xml/a.xml", ra);
    LoadFileList::load("/../refused.xml", rb);
    LoadFileList::killAll();
    // The answer is let go only after the kill, so a callback that was still connected would now
    // fire. With no event to wait for, a fixed number of frames gives it the chance.
    memory->release();
    rt().runFrames(5);
    EXPECT_EQ(a.completes + a.errors + b.completes + b.errors, 0);
    EXPECT_TRUE(LoadFileList::files().empty());
    EXPECT_FALSE(std::filesystem::exists(cachePath("xml/a.xml")));
}

}  // namespace
