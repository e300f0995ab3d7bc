// The app package, file: URLs and refused schemes, through URLLoader.
#include <fstream>

#include <gtest/gtest.h>

#include "NetTest.h"
#include "platform/net/URLLoader.h"

using platform::make;
using platform::URLLoader;
using platform::URLRequest;
namespace fs = std::filesystem;

class LocalTransportTest : public NetTest {
protected:
    // The secret lies in the scratch folder and not in the package, so a path that escapes would
    // find a real file and load it, not fail for want of one.
    void SetUp() override {
        NetTest::SetUp();
        pkg = platform::NetSettings::get().packageFolder;
        write(pkg / "mi/common/app-common", "movie bytes");
        write(scratch() / "secret.txt", "secret");
        write(scratch() / "files/a b.txt", "spaced");
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a load can read it.
    static void write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Loads and waits for the end; returns the last event line.
    std::string fetch(const std::string& url, std::string* text = nullptr) { return fetch(URLRequest(url), text); }
    std::string fetch(const URLRequest& request, std::string* text = nullptr) {
        const std::string url = request.url();
        log.clear();
        auto l = make<URLLoader>();
        logEvents(*l);
        l->load(request);
        EXPECT_TRUE(log.empty()) << url;  // never inside load()
        // The wait is bounded and its result is not asserted: a load that never ends shows up as a
        // wrong last line in the caller's comparison.
        pump([&] { return !log.empty() && (log.back() == "complete" || log.back().rfind("ioError", 0) == 0); }, 2000);
        if (text) *text = l->text();
        return log.empty() ? "" : log.back();
    }
    fs::path pkg;
};

TEST_F(LocalTransportTest, PackagePathsLoadFromThePackageFolder) {
    // A leading slash means the root of the package, not of the disk, and the query is cut off
    // before the file is looked up.
    for (const char* url : {"mi/common/app-common", "/mi/common/app-common", "mi/common/app-common?v=2"}) {
        std::string text;
        EXPECT_EQ(fetch(url, &text), "complete") << url;
        EXPECT_EQ(text, "movie bytes") << url;
        EXPECT_EQ(milestones(), (std::vector<std::string>{"open", "complete"})) << url;  // no HTTP status
        EXPECT_TRUE(logged("progress 11/11")) << url;
    }
    EXPECT_EQ(fetch("mi/common/none"), "ioError 2032");
}

TEST_F(LocalTransportTest, HostilePackagePathsAreRefused) {
    // Through this link "up/secret.txt" reaches the secret without any "..", so the refusal has to
    // come from where the path really leads.
    fs::create_directory_symlink(scratch(), pkg / "up");
    // 20 characters of a valid path, the NUL and one more make 22. Cut at the NUL, the name would
    // load the movie.
    const std::string nul("mi/common/app-common\0x", 22);
    for (const std::string& url :
         {std::string("../secret.txt"), std::string("mi/../../secret.txt"), std::string("//secret.txt"),
          std::string("mi\\..\\..\\secret.txt"), std::string("up/secret.txt"), nul}) {
        std::string text;
        EXPECT_EQ(fetch(url, &text), "ioError 2048") << url;
        EXPECT_TRUE(text.empty());
        // A refused address ends before "open", with 2048; a missing file gives 2032.
        EXPECT_FALSE(logged("open")) << url;
    }
}

TEST_F(LocalTransportTest, FileURLsReadAbsolutePathsSafely) {
    std::string text;
    EXPECT_EQ(fetch("file://" + (scratch() / "secret.txt").string(), &text), "complete");
    EXPECT_EQ(text, "secret");
    // The host "localhost" is accepted like an empty one, and %20 is decoded to the space in the
    // file name.
    EXPECT_EQ(fetch("file://localhost" + (scratch() / "files/a%20b.txt").string(), &text), "complete");
    EXPECT_EQ(text, "spaced");
    EXPECT_EQ(fetch("file://" + (scratch() / "nothing.txt").string()), "ioError 2032");
    // Escapes are decoded before the path is judged, so %2e%2e, %00 and %5c are refused like the
    // characters they stand for. The ".." forms are refused even though the file they lead to may
    // be read directly at this point.
    for (const std::string& url :
         {"file://" + (scratch() / "files/../secret.txt").string(),
          "file://" + (scratch() / "files/%2e%2e/secret.txt").string(),
          "file://" + (scratch() / "secret.txt%00.png").string(), std::string("file://otherhost/etc/hostname"),
          std::string("file:relative/path"), "file://" + (scratch() / "files%5c..%5csecret.txt").string()})
        EXPECT_EQ(fetch(url), "ioError 2048") << url;
    // Setting roots narrows what file URLs may read: secret.txt loaded above and is now refused,
    // while a file below the root still loads.
    platform::NetSettings::get().fileRoots = {scratch() / "files"};
    EXPECT_EQ(fetch("file://" + (scratch() / "files/a%20b.txt").string()), "complete");
    EXPECT_EQ(fetch("file://" + (scratch() / "secret.txt").string()), "ioError 2048");
}

TEST_F(LocalTransportTest, AFolderIsThereForAHeadRequestOnly) {
    // A site served from a folder is watched with HEAD requests on its base + "/".
    const std::string folder = "file://" + (scratch() / "files").string();
    struct Case {
        std::string url;
        platform::URLRequestMethod method;
        const char* last;
    };
    // HEAD answers whether something exists, with or without the final slash. The last case shows
    // that a file's content is withheld as well, since the text must stay empty.
    const Case cases[] = {
        {folder + "/", platform::URLRequestMethod::HEAD, "complete"},
        {folder, platform::URLRequestMethod::HEAD, "complete"},
        {folder + "/", platform::URLRequestMethod::GET, "ioError 2032"},
        {"file://" + (scratch() / "gone").string() + "/", platform::URLRequestMethod::HEAD, "ioError 2032"},
        {folder + "/a%20b.txt", platform::URLRequestMethod::HEAD, "complete"},
    };
    for (const auto& c : cases) {
        URLRequest r(c.url);
        r.setMethod(c.method);
        std::string text;
        EXPECT_EQ(fetch(r, &text), c.last) << c.url;
        EXPECT_TRUE(text.empty()) << c.url;
    }
}

TEST_F(LocalTransportTest, URLsOutsideTheAllowedSchemesAreRefused) {
    // The scheme is compared whole, so "HTTPX" does not pass for HTTP, and "c:/x" counts as a
    // scheme named c, not as a package path.
    for (const char* url :
         {"ftp://127.0.0.1/x", "javascript:alert(1)", "data:text/plain,hi", "gopher://h/", "c:/x", "HTTPX://h/", ""}) {
        EXPECT_EQ(fetch(url), "ioError 2048") << url;
        EXPECT_EQ(log.size(), 1u) << url;
    }
}
