// Caps and deadlines that hold whatever a server or a file does: an answer past its kind's cap
// is cancelled as it arrives, a drip that never stalls still ends, and a huge local file is
// refused from its size before a byte is read.
#include <fstream>

#include <gtest/gtest.h>

#include "NetTest.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/URLLoader.h"
#include "support/LoopbackServer.h"

using platform::make;
using platform::Ref;
using platform::URLLoader;
using platform::URLLoaderDataFormat;
using platform::URLRequest;
using Server = testing_support::LoopbackServer;

class TransferLimitTest : public NetTest {
protected:
    // Loads and returns the error text ("" when it completed).
    std::string load(URLRequest request, URLLoaderDataFormat format, Ref<URLLoader>& l) {
        l = make<URLLoader>();
        l->setDataFormat(format);
        std::string error;
        bool done = false;
        l->addEventListener("complete", platform::BoundMethod::fromFunction([&](platform::Event*) { done = true; }));
        l->addEventListener(platform::IOErrorEvent::IO_ERROR,
                            platform::BoundMethod::fromFunction([&](platform::Event* e) {
                                error = static_cast<platform::IOErrorEvent*>(e)->text();
                                done = true;
                            }));
        l->load(request);
        EXPECT_TRUE(pump([&] { return done; }, 10000));
        return error;
    }
    Server server;
};

TEST_F(TransferLimitTest, AnswersPastTheirCapFailWithoutBeingKept) {
    std::string big(3u << 20, 'x');
    server.route("/big.bin", big);
    // A body larger than announced: the length header is the server's, the cap is ours.
    Server::Response lying;
    lying.body = std::string(9u << 20, 'y');
    server.route("/page.html", lying);
    Ref<URLLoader> l;
    URLRequest capped(server.url("/big.bin"));
    capped.setMaxBytes(1u << 20);
    EXPECT_NE(load(capped, URLLoaderDataFormat::Binary, l).find("larger than the 1048576-byte limit"),
              std::string::npos);
    EXPECT_LE(l->bytesLoaded(), 1u << 20);
    // Text has a cap of its own, lower than the default.
    std::string err = load(URLRequest(server.url("/page.html")), URLLoaderDataFormat::Text, l);
    EXPECT_NE(err.find("larger than the 8388608-byte limit"), std::string::npos) << err;
    // Under the cap everything arrives.
    EXPECT_EQ(load(URLRequest(server.url("/big.bin")), URLLoaderDataFormat::Binary, l), "");
    EXPECT_EQ(l->bytes().size(), big.size());
}

TEST_F(TransferLimitTest, ASlowDripEndsAtTheDeadline) {
    platform::NetSettings::get().deadlineMs = 400;
    platform::NetSettings::get().stallTimeoutMs = 60000;
    Server::Response drip;
    drip.body = std::string(1000, 'z');
    drip.behaviour = Server::Behaviour::StallAfter;
    drip.stallAfter = 10;
    server.route("/drip.xml", drip);
    Ref<URLLoader> l;
    std::string err = load(URLRequest(server.url("/drip.xml")), URLLoaderDataFormat::Text, l);
    EXPECT_FALSE(err.empty());
    server.release();
}

TEST_F(TransferLimitTest, AHugeLocalFileIsRefusedFromItsSize) {
    auto path = scratch() / "huge.zmv";
    {
        std::ofstream f(path, std::ios::binary);
        f.seekp((1ll << 30) - 1);  // a sparse gigabyte: nothing to read if the size is checked first
        f.put('\0');
    }
    Ref<URLLoader> l;
    std::string err = load(URLRequest("file://" + path.string()), URLLoaderDataFormat::Binary, l);
    EXPECT_NE(err.find("larger than the 67108864-byte limit"), std::string::npos) << err;
    EXPECT_EQ(l->bytesLoaded(), 0u);
}
