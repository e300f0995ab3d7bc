// The file loader: the cache road for each kind of file, the transfer kinds, cancelling,
// failures and the error hook, and the rules that keep paths inside their folders.
#include <gtest/gtest.h>

#include "app/core/LoadEvent.h"
#include "app/core/LoadFixture.h"
#include "platform/media/Sound.h"
#include "platform/movie/Loader.h"
#include "platform/storage/FileWriter.h"
#include "platform/timeline/MovieClip.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"

using namespace app;
using platform::Ref;

namespace {

// What a request saw, in order.
struct Seen {
    // One list of names checks order and number together: {"init", "complete"} fails if either is
    // missing, doubled or swapped.
    std::vector<std::string> calls;
    bool eventless = false;
    std::string bytes, url, data;
    int errorID = 0;
    platform::MovieClip* content = nullptr;
    platform::Sound* sound = nullptr;

    // The callbacks capture this, so the Seen must stay at the same address and outlive the load.
    // The request itself may be a temporary.
    LoadRequest request(bool writeFile = false, bool localPath = false) {
        LoadRequest r;
        r.writeFile = writeFile;
        r.localPath = localPath;
        r.onInit = [this](LoadEvent& e) {
            calls.push_back("init");
            content = e.content();
        };
        r.onComplete = [this](LoadEvent* e, const LoadRequest::Bytes& b, const std::string& u) {
            calls.push_back("complete");
            eventless = e == nullptr;
            bytes.assign(b.begin(), b.end());
            url = u;
            // A text or sound answered from the cache comes with no event, so data, content and
            // sound keep their earlier values and only bytes and url are filled.
            if (e) {
                data = e->data();
                // The clip noted by onInit is replaced only by another clip, never by null.
                if (e->content()) content = e->content();
                sound = e->sound();
            }
        };
        r.onError = [this](const platform::IOErrorEvent& e) {
            calls.push_back("error");
            errorID = e.errorID();
        };
        return r;
    }
};

class LoadFileTest : public testing_support::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        initCache();
        // Paths that start with a slash are appended to this base, so SITE must carry no slash at
        // its end.
        AppFuncs::moreURL = SITE;
    }
};

// The dot in index1.34_v is not taken for a file extension: .zmv is still added, both to the URL
// and to the cache key.
TEST_F(LoadFileTest, MovieIsFetchedAndKeptThenBuiltFromTheCacheLater) {
    memory->serve("http://site/mi/tovel/index/pfn-index1.34_v.zmv", movieText());
    Seen first;
    LoadRequest r1 = first.request(true);
    Ref<LoadFile> a = LoadFile::load("/mi/tovel/index/pfn-index1.34_v", r1);
    ASSERT_TRUE(a);
    EXPECT_TRUE(first.calls.empty());
    // A movie makes two calls, init and then complete, so the wait is for two. Text and plain
    // sounds make one.
    ASSERT_TRUE(runUntil([&] { return first.calls.size() == 2; }));
    EXPECT_EQ(first.calls, (std::vector<std::string>{"init", "complete"}));
    EXPECT_EQ(readFile(cachePath("mi/tovel/index/pfn-index1.34_v.zmv")), movieText());
    EXPECT_TRUE(traced("load file url request /mi/tovel/index/pfn-index1.34_v"));
    EXPECT_TRUE(traced("load file url http://site/mi/tovel/index/pfn-index1.34_v.zmv"));
    EXPECT_TRUE(traced("writing file"));

    Seen second;
    LoadRequest r2 = second.request(true);
    Ref<LoadFile> b = LoadFile::load("/mi/tovel/index/pfn-index1.34_v", r2);
    ASSERT_TRUE(b);
    EXPECT_TRUE(second.calls.empty()) << "a cached movie never answers inside load";
    // For a cached movie, load puts the file's bytes into the caller's own request before it
    // returns. The clip is built from them later, which is why a loader comes back and no callback
    // has run yet.
    EXPECT_EQ(std::string(r2.bytes.begin(), r2.bytes.end()), movieText());
    EXPECT_TRUE(traced("loading cached file pfn-index1.34_v.zmv"));
    ASSERT_TRUE(runUntil([&] { return second.calls.size() == 2; }));
    EXPECT_EQ(second.calls, (std::vector<std::string>{"init", "complete"}));
    ASSERT_NE(second.content, nullptr);
    EXPECT_EQ(second.content->totalFrames(), 3);
    // One request for two opens: the second was built from the cache alone.
    EXPECT_EQ(memory->requests().size(), 1u);
}

TEST_F(LoadFileTest, DamagedCachedMovieIsDeletedAndFetchedAgainOnce) {
    const std::string url = "http://site/mi/a/damaged_v.zmv";
    memory->serve(url, movieText());
    Seen first;
    Ref<LoadFile> a = LoadFile::load("/mi/a/damaged_v", first.request(true));
    ASSERT_TRUE(runUntil([&] { return first.calls.size() == 2; }));
    ASSERT_EQ(readFile(cachePath("mi/a/damaged_v.zmv")), movieText());

    // Damaged while the app runs: the next open rebuilds it from the site and keeps it again.
    writeFile(cachePath("mi/a/damaged_v.zmv"), "{\"format\":\"zmovie\",\"vers");
    // The cached copy is now JSON cut off in the middle. The caller is not told of the failed
    // first try and sees one init and one complete, as for any other movie.
    Seen second;
    Ref<LoadFile> b = LoadFile::load("/mi/a/damaged_v", second.request(true));
    ASSERT_TRUE(runUntil([&] { return second.calls.size() == 2; }));
    EXPECT_EQ(second.calls, (std::vector<std::string>{"init", "complete"}));
    ASSERT_NE(second.content, nullptr);
    EXPECT_EQ(second.content->totalFrames(), 3);
    EXPECT_TRUE(traced("load file: cached file failed its checks"));
    EXPECT_EQ(readFile(cachePath("mi/a/damaged_v.zmv")), movieText());
    // One request for the first open and one for the replacement.
    EXPECT_EQ(memory->requests().size(), 2u);

    // When the source is as bad as the damaged copy, the second failure is the caller's error.
    memory->serve(url, "not a movie");
    // Both copies are bad now. The cached one fails and is deleted, the third request fetches the
    // site's copy, that fails as well, and only then does onError run.
    writeFile(cachePath("mi/a/damaged_v.zmv"), "also not a movie");
    Seen third;
    Ref<LoadFile> c = LoadFile::load("/mi/a/damaged_v", third.request(true));
    ASSERT_TRUE(runUntil([&] { return !third.calls.empty(); }));
    // A few more frames after the error, so that a second error or another fetch would show up in
    // the checks below.
    rt().runFrames(3);
    EXPECT_EQ(third.calls, (std::vector<std::string>{"error"}));
    EXPECT_EQ(third.errorID, platform::Loader::BAD_MOVIE);
    EXPECT_EQ(memory->requests().size(), 3u) << "fetched again only once";
    EXPECT_FALSE(std::filesystem::exists(cachePath("mi/a/damaged_v.zmv")));
}

TEST_F(LoadFileTest, CachedTextAndSoundAnswerInsideLoad) {
    // For cached text the third argument of onComplete is empty. For a cached mp3 it is the path
    // as it was asked for, with its leading slash and without the site.
    struct Case {
        const char* path;
        const char* key;
        const char* url;  // the third argument
    } cases[] = {
        {"/xml/vocarium/pintrow_v.xml", "xml/vocarium/pintrow_v.xml", ""},
        {"/xml/content/list.json", "xml/content/list.json", ""},
        {"/ms/vocarium/pintrow1.mp3", "ms/vocarium/pintrow1.mp3", "/ms/vocarium/pintrow1.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        writeFile(cachePath(c.key), "cached bytes");
        Seen seen;
        Ref<LoadFile> f = LoadFile::load(c.path, seen.request());
        // The answer was given inside load, so no loader is returned and none is left in files().
        EXPECT_FALSE(f);
        ASSERT_EQ(seen.calls, std::vector<std::string>{"complete"});
        EXPECT_TRUE(seen.eventless);
        EXPECT_EQ(seen.bytes, "cached bytes");
        EXPECT_EQ(seen.url, c.url);
    }
    EXPECT_TRUE(LoadFile::files().empty());
    EXPECT_TRUE(memory->requests().empty());
}

// The flag skips the lookup, so the site is asked although the file is there. The request also
// allows writing, yet a file already in the cache keeps its old text.
TEST_F(LoadFileTest, CancelFileCheckFetchesAndNeverOverwrites) {
    writeFile(cachePath("xml/a.xml"), "<old/>");
    memory->serve("http://site/xml/a.xml", "<new/>");
    Seen seen;
    Ref<LoadFile> f = LoadFile::load("/xml/a.xml", seen.request(true), LoadFile::CANCEL_FILE_CHECK);
    ASSERT_TRUE(f);
    ASSERT_TRUE(runUntil([&] { return !seen.calls.empty(); }));
    EXPECT_EQ(seen.data, "<new/>");
    EXPECT_EQ(readFile(cachePath("xml/a.xml")), "<old/>");
    EXPECT_FALSE(traced("writing file"));
}

TEST_F(LoadFileTest, NoHitWithoutAReasonToPreferTheCache) {
    // A file in the cache is not enough for a hit; a registry key must also say that the cache is
    // preferred. With hybridApp gone the site is asked.
    GlobalVars::obj.erase(RegKey::hybridApp);
    writeFile(cachePath("xml/a.xml"), "<old/>");
    memory->serve("http://site/xml/a.xml", "<new/>");
    Seen seen;
    ASSERT_TRUE(LoadFile::load("/xml/a.xml", seen.request()));
    ASSERT_TRUE(runUntil([&] { return !seen.calls.empty(); }));
    EXPECT_EQ(seen.data, "<new/>");
    // contentCached alone is enough to bring the hit back. It is set between two loads, so the
    // keys are read at each load and not once at the start.
    GlobalVars::obj.set(RegKey::contentCached, true);
    Seen again;
    EXPECT_FALSE(LoadFile::load("/xml/a.xml", again.request()));
    EXPECT_EQ(again.bytes, "<old/>");
}

TEST_F(LoadFileTest, LocalRequestReadsThePackageAndKeysThePathAsGiven) {
    writeFile(scratch() / "package/mi/common/ZBL-index.zmv", movieText(4));
    // With exclusive off, what the memory network does not serve can still be read from elsewhere,
    // here from the package folder.
    memory->setExclusive(false);
    Seen seen;
    Ref<LoadFile> f = LoadFile::load("mi/common/ZBL-index", seen.request(true, true));
    ASSERT_TRUE(f);
    // A local path has no leading slash and no site put before it, but it gets the movie extension
    // like a remote one. The same string is the cache key.
    EXPECT_EQ(f->url(), "mi/common/ZBL-index.zmv");
    EXPECT_EQ(f->cacheFile().path(), cachePath("mi/common/ZBL-index.zmv"));
    ASSERT_TRUE(runUntil([&] { return seen.calls.size() == 2; }));
    ASSERT_NE(seen.content, nullptr);
    EXPECT_EQ(seen.content->totalFrames(), 4);
    EXPECT_FALSE(traced("load file url http"));
    // Files from the package are also copied to the cache when the request asks for writing.
    EXPECT_TRUE(std::filesystem::exists(cachePath("mi/common/ZBL-index.zmv")));
}

TEST_F(LoadFileTest, WordSoundsComeFromThePackageOnlyInViewerMode) {
    writeFile(scratch() / "package/ms/words/cat.mp3", "package cat");
    memory->serve("http://site/ms/words/cat.mp3", "site cat");
    memory->setExclusive(false);
    for (bool viewer : {false, true}) {
        SCOPED_TRACE(viewer);
        GlobalVars::obj.set(RegKey::viewer, viewer);
        Seen seen;
        LoadRequest r = seen.request(true);
        Ref<LoadFile> f = LoadFile::load("/ms/words/cat.mp3", r);
        ASSERT_TRUE(f);
        // In viewer mode the loader reads the package although the caller did not ask for a local
        // file. The caller's localPath stays false, so reusing the request does not carry that
        // choice into another load.
        EXPECT_FALSE(r.localPath) << "the decision stays inside the loader";
        EXPECT_EQ(f->url(), viewer ? "ms/words/cat.mp3" : "http://site/ms/words/cat.mp3");
        EXPECT_EQ(f->cacheFile().path(), cachePath("ms/words/cat.mp3"));
        ASSERT_TRUE(runUntil([&] { return !seen.calls.empty(); }));
        EXPECT_EQ(seen.bytes, viewer ? "package cat" : "site cat");
        EXPECT_EQ(seen.url, f->url());
        // Each turn asks for the file to be kept. Without this removal the second turn would find
        // the site's copy in the cache, and load would answer at once and return no loader.
        std::filesystem::remove(cachePath("ms/words/cat.mp3"));
    }
    EXPECT_TRUE(traced("checking word url ms/words/cat.mp3"));
}

TEST_F(LoadFileTest, TransferKindFollowsTheUrl) {
    // An mp3 depends on writeFile as well: bytes are needed to keep a file, so true gives
    // BinarySound and false gives StreamSound. A query does not hide the .xml before it, and a
    // path such as zabrel-index2.2.12_v counts as a movie in spite of its dots.
    struct Case {
        const char* path;
        bool writeFile;
        LoadFile::Kind kind;
        const char* url;
    } cases[] = {
        {"/xml/a.xml", false, LoadFile::Kind::Text, "http://site/xml/a.xml"},
        {"/xml/a.xml?x=1", false, LoadFile::Kind::Text, "http://site/xml/a.xml?x=1"},
        {"/xml/a.json", false, LoadFile::Kind::Text, "http://site/xml/a.json"},
        {"/cc/a.vtt", false, LoadFile::Kind::Text, "http://site/cc/a.vtt"},
        {"/ms/a.mp3", true, LoadFile::Kind::BinarySound, "http://site/ms/a.mp3"},
        {"/ms/a.mp3", false, LoadFile::Kind::StreamSound, "http://site/ms/a.mp3"},
        {"/mi/a_v", false, LoadFile::Kind::Movie, "http://site/mi/a_v.zmv"},
        {"/mi/a_v.zmv", false, LoadFile::Kind::Movie, "http://site/mi/a_v.zmv"},
        {"/mi/zabrel-index2.2.12_v", false, LoadFile::Kind::Movie, "http://site/mi/zabrel-index2.2.12_v.zmv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LoadRequest r;
        r.writeFile = c.writeFile;
        // Nothing is served and no frame is run, because kind and URL are already settled when
        // load returns.
        Ref<LoadFile> f = LoadFile::load(c.path, r);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->kind(), c.kind);
        EXPECT_EQ(f->url(), c.url);
    }
}

// Cached .xml and .json files answer inside load, but a .vtt is fetched even when the cache holds
// it.
TEST_F(LoadFileTest, CachedVttIsFetchedAgainAsText) {
    writeFile(cachePath("cc/a.vtt"), "cached");
    memory->serve("http://site/cc/a.vtt", "fresh");
    Seen seen;
    Ref<LoadFile> f = LoadFile::load("/cc/a.vtt", seen.request());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind(), LoadFile::Kind::Text);
    ASSERT_TRUE(runUntil([&] { return !seen.calls.empty(); }));
    EXPECT_EQ(seen.data, "fresh");
}

TEST_F(LoadFileTest, SoundsArriveStreamedOrAsBytes) {
    memory->serve("http://site/ms/a.mp3", "not really mp3");
    Seen streamed;
    // The two loads share one URL and differ only in writeFile. This one gets a Sound and no
    // bytes; the other gets bytes and no Sound, and is the one that leaves a file.
    ASSERT_TRUE(LoadFile::load("/ms/a.mp3", streamed.request()));
    Seen binary;
    ASSERT_TRUE(LoadFile::load("/ms/a.mp3", binary.request(true)));
    ASSERT_TRUE(runUntil([&] { return !streamed.calls.empty() && !binary.calls.empty(); }));
    EXPECT_NE(streamed.sound, nullptr);
    EXPECT_TRUE(streamed.bytes.empty());
    EXPECT_EQ(binary.sound, nullptr);
    EXPECT_EQ(binary.bytes, "not really mp3");
    EXPECT_EQ(binary.url, "http://site/ms/a.mp3");
    EXPECT_EQ(readFile(cachePath("ms/a.mp3")), "not really mp3");
}

TEST_F(LoadFileTest, CachedXmlReadsLikeTheDownload) {
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<book>\n  <p>Hi <b>there</b> <i>you</i> &amp; me</p>\n"
        "  <!-- note -->\n  <p><![CDATA[x < y]]></p>\n</book>";
    memory->serve("http://site/xml/b.xml", text);
    Seen seen;
    ASSERT_TRUE(LoadFile::load("/xml/b.xml", seen.request(true)));
    ASSERT_TRUE(runUntil([&] { return !seen.calls.empty(); }));
    EXPECT_EQ(seen.data, text);
    // Only the line break between the declaration and the root, outside any text, may go.
    std::string kept = readFile(cachePath("xml/b.xml"));
    // From the root element on, the copy must match to the byte: spaces between inline tags, the
    // entity, the comment and the CDATA section. Comparing from <book> leaves out the line break
    // before it.
    EXPECT_EQ(kept.substr(kept.find("<book>")), text.substr(text.find("<book>")));
}

// The caller gets the text as it came, with no error. Being well formed matters only for keeping
// it, so an error page sent in place of the XML does not become a lasting cache hit.
TEST_F(LoadFileTest, MalformedXmlCompletesButIsNotCached) {
    memory->serve("http://site/xml/bad.xml", "<html><body>Server error");
    Seen seen;
    ASSERT_TRUE(LoadFile::load("/xml/bad.xml", seen.request(true)));
    ASSERT_TRUE(runUntil([&] { return !seen.calls.empty(); }));
    EXPECT_EQ(seen.calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(seen.data, "<html><body>Server error");
    EXPECT_FALSE(std::filesystem::exists(cachePath("xml/bad.xml")));
}

TEST_F(LoadFileTest, KilledLoaderCallsNothing) {
    memory->serve("http://site/xml/a.xml", "<a/>");
    memory->serve("http://site/mi/m_v.zmv", movieText());
    Seen text, movie;
    Ref<LoadFile> a = LoadFile::load("/xml/a.xml", text.request());
    Ref<LoadFile> b = LoadFile::load("/mi/m_v", movie.request());
    // Both are killed before a frame has run, so their answers arrive after the kill.
    a->kill();
    b->kill();
    rt().runFrames(10);
    EXPECT_TRUE(text.calls.empty());
    EXPECT_TRUE(movie.calls.empty());
    // The null content alone could mean that the movie never came. The trace line below shows that
    // it did arrive and was then unloaded.
    EXPECT_EQ(b->content(), nullptr) << "a killed movie is unloaded when it completes";
    EXPECT_TRUE(traced("movie clip unload and stop"));
}

// One movie is built from cached bytes and the other is downloaded, so the kill is tried on both
// roads.
TEST_F(LoadFileTest, KillAllBeforeProgressUnloadsTheMovieWhenItCompletes) {
    writeFile(cachePath("mi/cached_v.zmv"), movieText());
    memory->serve("http://site/mi/fresh_v.zmv", movieText());
    Seen cached, fresh;
    Ref<LoadFile> a = LoadFile::load("/mi/cached_v", cached.request(true));
    Ref<LoadFile> b = LoadFile::load("/mi/fresh_v", fresh.request(true));
    LoadFile::killAll();
    // The list is emptied at once, although both loaders still have a movie to unload. An empty
    // files() therefore does not mean that all work has ended.
    EXPECT_TRUE(LoadFile::files().empty());
    EXPECT_TRUE(a->unloadPending());
    EXPECT_TRUE(b->unloadPending());
    a.reset();  // the loader lives on until its movie is unloaded
    b.reset();
    rt().runFrames(10);
    EXPECT_TRUE(cached.calls.empty());
    EXPECT_TRUE(fresh.calls.empty());
    int unloads = 0;
    // The comparison is made before the addition, so each line equal to the text adds 1. Counting
    // shows that both movies were unloaded, which traced() could not tell from one.
    for (const auto& l : traces()) unloads += l == "movie clip unload and stop";
    EXPECT_EQ(unloads, 2);
    EXPECT_FALSE(std::filesystem::exists(cachePath("mi/fresh_v.zmv"))) << "a cancelled download is not kept";
}

TEST_F(LoadFileTest, KillAllUnloadsArrivedMoviesAndStopsTheirClips) {
    memory->serve("http://site/mi/m_v.zmv", movieText(5));
    Seen seen;
    Ref<LoadFile> f = LoadFile::load("/mi/m_v", seen.request());
    ASSERT_TRUE(runUntil([&] { return seen.calls.size() == 2; }));
    // The test takes its own reference, so the clip can still be examined after the loader has let
    // go of it. Putting it on the stage gives killAll a parent to remove it from.
    Ref<platform::MovieClip> root(seen.content);
    stage().addChild(root);
    ASSERT_TRUE(root->isPlaying());
    LoadFile::killAll();
    EXPECT_FALSE(root->isPlaying());
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(f->content(), nullptr);
}

TEST_F(LoadFileTest, FailureCallsOnErrorAndTheHookOnlyInViewerModeForOtherCodes) {
    memory->fail("http://site/mi/missing_v.zmv", platform::NetErrorKind::Missing);
    memory->serve("http://site/mi/gone_v.zmv", "Not found", 404);
    memory->serve("http://site/mi/down_v.zmv", "Server error", 500);
    memory->fail("http://site/mi/cut_v.zmv", platform::NetErrorKind::Stream);
    memory->fail("http://site/mi/slow_v.zmv", platform::NetErrorKind::Timeout);
    memory->serve("http://site/mi/broken_v.zmv", "{ not a movie");
    // The hook needs viewer mode and a failure that is neither a missing file, a timeout nor a bad
    // movie. The error number alone does not decide it: a 404 and a 500 both give 2032, yet only
    // the 500 calls the hook.
    struct Case {
        const char* path;
        bool viewer;
        int errorID;
        bool hook;
    } cases[] = {
        {"/mi/missing_v", true, 2032, false},  // a missing file is the caller's road
        {"/mi/gone_v", true, 2032, false},    {"/mi/down_v", true, 2032, true},  {"/mi/cut_v", true, 2032, true},
        {"/mi/cut_v", false, 2032, false},    {"/mi/slow_v", true, 2036, false}, {"/mi/broken_v", true, 3764, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + std::string(c.viewer ? " viewer" : ""));
        int hooked = 0;
        GlobalVars::obj.set(RegKey::viewer, c.viewer);
        // The hook is set again on each turn because it refers to that turn's own counter.
        GlobalVars::obj.set(RegKey::showError, std::function<void(bool)>([&](bool) { ++hooked; }));
        Seen seen;
        ASSERT_TRUE(LoadFile::load(c.path, seen.request(true)));
        ASSERT_TRUE(runUntil([&] { return !seen.calls.empty(); }));
        EXPECT_EQ(seen.calls, std::vector<std::string>{"error"});
        EXPECT_EQ(seen.errorID, c.errorID);
        EXPECT_EQ(hooked, c.hook ? 1 : 0);
        EXPECT_TRUE(traced("loaderError: Error #" + std::to_string(c.errorID)));
    }
    // Each request asked for its file to be kept, so an empty cache folder shows that no error
    // body or broken movie was written.
    EXPECT_TRUE(std::filesystem::is_empty(cachePath("")));
}

TEST_F(LoadFileTest, UnsafePathsNeverTouchTheCacheOrLeaveThePackage) {
    writeFile(scratch() / "cache/outside.xml", "<secret/>");
    memory->serve("http://site/../outside.xml", "<site/>");
    // Remote: skips the cache and fetches from the content base.
    Seen remote;
    Ref<LoadFile> r = LoadFile::load("/../outside.xml", remote.request(true));
    ASSERT_TRUE(r);
    // The path is still fetched, but with an invalid cache file it is neither looked up nor
    // written. The file placed outside the cache folder keeps its text although writing was asked
    // for.
    EXPECT_FALSE(r->cacheFile().valid());
    ASSERT_TRUE(runUntil([&] { return !remote.calls.empty(); }));
    EXPECT_EQ(remote.data, "<site/>");
    EXPECT_EQ(readFile(scratch() / "cache/outside.xml"), "<secret/>");

    // Local, or naming another place: fails later through onError.
    for (const std::string& path :
         std::vector<std::string>{"../outside.xml", "mi//a", "http://elsewhere/x.xml", std::string("/mi/a\0b", 7)}) {
        SCOPED_TRACE(path);
        Seen seen;
        // This makes ../outside.xml and mi//a local requests and leaves the other two remote. The
        // last path is built with a length of 7 so that its zero byte and the b after it are kept.
        Ref<LoadFile> f = LoadFile::load(path, seen.request(true, path[0] != '/' && path[0] != 'h'));
        EXPECT_TRUE(seen.calls.empty());
        ASSERT_TRUE(runUntil([&] { return !seen.calls.empty(); }));
        EXPECT_EQ(seen.calls, std::vector<std::string>{"error"});
    }
    EXPECT_TRUE(traced("load file: no cache for unsafe path"));
    // The one request is the remote load above; the four refused paths never reached the network.
    EXPECT_EQ(memory->requests().size(), 1u);
}

TEST_F(LoadFileTest, ReusedRequestBuildsTheNewMovieNotTheOldBytes) {
    writeFile(cachePath("mi/one_v.zmv"), movieText(1));
    memory->serve("http://site/mi/two_v.zmv", movieText(2));
    Seen seen;
    LoadRequest r = seen.request(true);
    ASSERT_TRUE(LoadFile::load("/mi/one_v", r));
    // The first load left the cached movie's bytes in r. The second load must empty them, or it
    // would build the old movie with one frame instead of the fetched one with two.
    EXPECT_FALSE(r.bytes.empty());
    ASSERT_TRUE(runUntil([&] { return seen.calls.size() == 2; }));
    seen.calls.clear();
    ASSERT_TRUE(LoadFile::load("/mi/two_v", r));
    EXPECT_TRUE(r.bytes.empty());
    ASSERT_TRUE(runUntil([&] { return seen.calls.size() == 2; }));
    EXPECT_EQ(seen.content->totalFrames(), 2);
}

// A disk that refuses every write.
class FullDisk : public platform::FileWriter {
protected:
    // Fails as a POSIX write does on a full disk, with -1 and ENOSPC in errno.
    long writeSome(int, const char*, std::size_t) override {
        errno = ENOSPC;
        return -1;
    }
};

TEST_F(LoadFileTest, FullDiskRunsAsIfUncached) {
    FullDisk full;
    // install is handed a pointer to a local object and returns the writer it replaces. That one
    // has to be put back before full goes out of scope.
    platform::FileWriter* previous = platform::FileWriter::install(&full);
    memory->serve("http://site/mi/m_v.zmv", movieText());
    memory->serve("http://site/xml/a.xml", "<a/>");
    Seen movie, text;
    ASSERT_TRUE(LoadFile::load("/mi/m_v", movie.request(true)));
    ASSERT_TRUE(LoadFile::load("/xml/a.xml", text.request(true)));
    // The failed writes do not show in the callbacks: the movie still makes its two calls and the
    // text its one.
    ASSERT_TRUE(runUntil([&] { return movie.calls.size() == 2 && text.calls.size() == 1; }));
    platform::FileWriter::install(previous);
    EXPECT_FALSE(std::filesystem::exists(cachePath("mi/m_v.zmv")));
    EXPECT_FALSE(std::filesystem::exists(cachePath("xml/a.xml")));
    EXPECT_FALSE(traced("writing file"));
    EXPECT_TRUE(traced("load file: cache write failed"));
}

TEST_F(LoadFileTest, CacheFolderThatCannotBeMadeLeavesTheAppUncached) {
    // SetUp has already made the cache, so the folder is removed and a plain file put in its
    // place. The second initCache then cannot create the folder and must mark the cache as
    // unusable.
    std::filesystem::remove_all(scratch() / "cache");
    writeFile(scratch() / "cache", "a file where the folder should be");
    initCache();
    EXPECT_FALSE(FileCache::cacheUsable());
    EXPECT_TRUE(traced("file cache unavailable"));
    memory->serve("http://site/xml/a.xml", "<a/>");
    Seen seen;
    Ref<LoadFile> f = LoadFile::load("/xml/a.xml", seen.request(true));
    ASSERT_TRUE(f);
    ASSERT_TRUE(runUntil([&] { return !seen.calls.empty(); }));
    EXPECT_EQ(seen.data, "<a/>");
}

TEST_F(LoadFileTest, ProgressCountsOnlyRise) {
    // The body has 13 characters, so chunks of 4 arrive as 4, 4, 4 and 1, and the running counts
    // are 4, 8, 12 and 13. There is one loader in this test, so the total over loaders is 13 as
    // well.
    memory->setChunkSize(4);
    memory->serve("http://site/xml/a.xml", "<abcdefghij/>");
    Seen seen;
    std::vector<std::uint64_t> reported;
    LoadRequest r = seen.request();
    r.onProgress = [&](const platform::ProgressEvent& e) { reported.push_back(e.bytesLoaded()); };
    Ref<LoadFile> f = LoadFile::load("/xml/a.xml", r);
    ASSERT_TRUE(runUntil([&] { return !seen.calls.empty(); }));
    EXPECT_EQ(reported, (std::vector<std::uint64_t>{4, 8, 12, 13}));
    EXPECT_EQ(f->bytesLoaded(), 13u);
    EXPECT_EQ(f->bytesTotal(), 13u);
    EXPECT_EQ(LoadFile::fullLoadedBytes(), 13u);
}

TEST_F(LoadFileTest, TextOverLoopbackHttpIsKept) {
    testing_support::LoopbackServer server;
    ASSERT_TRUE(server.start());
    server.route("/xml/content/selected2nd.xml", "<list><monkeymash/></list>");
    memory->setExclusive(false);
    AppFuncs::moreURL = server.url("");
    // The path brings its own leading slash. A slash left at the end of the base would give two in
    // a row, which is not the route the server knows.
    if (!AppFuncs::moreURL.empty() && AppFuncs::moreURL.back() == '/') AppFuncs::moreURL.pop_back();
    Seen seen;
    ASSERT_TRUE(LoadFile::load("/xml/content/selected2nd.xml", seen.request(true)));
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return !seen.calls.empty(); }));
    EXPECT_EQ(seen.calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(seen.data, "<list><monkeymash/></list>");
    EXPECT_EQ(readFile(cachePath("xml/content/selected2nd.xml")), "<list><monkeymash/></list>");
    Seen again;
    // The second load returns no loader and leaves the server's count at 1, so the text was read
    // back from the cache file written by the first.
    EXPECT_FALSE(LoadFile::load("/xml/content/selected2nd.xml", again.request()));
    EXPECT_EQ(again.bytes, "<list><monkeymash/></list>");
    EXPECT_EQ(server.requestCount(), 1u);
}

}  // namespace
