// Loading a book text file: a downloaded file builds its pages and hands them to one call of the
// completion, each load its own; a file that fails, does not parse or lacks a required setting
// gives no completion.
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

using namespace engine_test;

class XmlParseTest : public EngineFixture {
protected:
    int completions = 0;
    // What the last completion was handed.
    app::XmlParse::Pages handed;
    platform::Ref<app::XmlParse> parse(const std::string& path) {
        return platform::make<app::XmlParse>(
            path,
            [this](app::XmlParse::Pages built) {
                ++completions;
                handed = std::move(built);
            },
            reader->host());
    }
};

TEST_F(XmlParseTest, DownloadedBookBuildsEveryPageAndCompletesOnce) {
    memory->serve("/xml/t/one_v.xml", book(para("One two.") + para("Three."), "rateVal=\"FNone\""));
    memory->serve("/xml/t/two_v.xml", book(para("Four.")));
    auto a = parse("/xml/t/one_v.xml");
    EXPECT_EQ(completions, 0);
    advance(100);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(app::TextUtils::settings.rateVal, "FNone");
    EXPECT_TRUE(traced("fontFace: TestSerif"));
    EXPECT_TRUE(traced("rateVal: FNone"));
    // The reader is the host the buttons call.
    reader->setPage(handed[0].get());
    app::TextUtils::btnCtrl(false, nullptr);
    EXPECT_EQ(reader->log.back(), "btnCtrl false");

    auto b = parse("/xml/t/two_v.xml");
    advance(100);
    EXPECT_EQ(completions, 2);
    // The second book's pages only.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0]->word_arr[0]->getTextVal(), "Four");
}

struct BadBook {
    const char* name;
    std::string xml;
    const char* trace;
};

TEST_F(XmlParseTest, BadFilesGiveNoPagesAndNoCompletion) {
    const BadBook cases[] = {
        {"does not parse", "<name><pages fontFace=\"TestSerif\" fontSize=\"20\"><page>", "book text error: "},
        {"no fontFace", "<name><pages fontSize=\"20\"><page/></pages></name>", "fontFace missing"},
        {"no fontSize", "<name><pages fontFace=\"TestSerif\"><page/></pages></name>", "fontSize"},
        {"unknown font", "<name><pages fontFace=\"Nosuch\" fontSize=\"20\"><page/></pages></name>", "no font class"},
        {"no pages element", "<name/>", "fontFace missing"},
    };
    for (const BadBook& c : cases) {
        SCOPED_TRACE(c.name);
        memory->serve("/xml/t/bad_v.xml", c.xml);
        auto p = parse("/xml/t/bad_v.xml");
        advance(100);
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(app::XmlParse::build(c.xml, reader->host())) << "no pages";
        EXPECT_TRUE(traced(c.trace));
    }
}

TEST_F(XmlParseTest, LoadErrorWritesTheTraceLineAndNeverCompletes) {
    memory->fail("/xml/t/gone_v.xml", platform::NetErrorKind::Missing, "gone");
    auto p = parse("/xml/t/gone_v.xml");
    advance(500);
    EXPECT_TRUE(traced("ioErrorHandler: "));
    EXPECT_EQ(completions, 0);
}

TEST_F(XmlParseTest, KilledLoadNeverCompletes) {
    memory->serve("/xml/t/one_v.xml", book(para("One.")));
    memory->setHeld(true);
    auto p = parse("/xml/t/one_v.xml");
    p->kill();
    memory->release();
    advance(200);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(handed.empty());
}

}  // namespace
