#pragma once
// The text engine on the manual clock: a synthetic test face with round numbers (size 20: every
// character 10 px, a space 6 px, a line 20 px; fields add a 2 px gutter each side), the content
// site in memory, real MP3s decoded by the platform, and every class-level state of the engine
// reset around each test.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadFile.h"
#include "app/text/BuildPage.h"
#include "app/text/BookText.h"
#include "app/text/PageReader.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextHighlight.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "app/text/WordBtn.h"
#include "app/text/XmlParse.h"
#include "app/text/gTextHighlight.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundMixer.h"
#include "platform/net/MemoryTransport.h"
#include "platform/net/NetSettings.h"
#include "platform/text/FontTable.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "support/TestRuntime.h"

namespace engine_test {

inline std::string fixture(const std::string& name) { return std::string(ZB_TEXT_FIXTURES) + "/" + name; }

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class EngineFixture : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        platform::TestFaceMetrics m;
        m.advance = 0.5;
        m.spaceAdvance = 0.3;
        m.ascent = 0.8;
        m.descent = 0.2;
        for (const char* f : {"TestSerif", "TestSerifBold", "TestSerifItal"})
            platform::FontTable::instance().addTestFace(f, m);
        app::TextUtils::resetAll();
        app::TextUtils::setMeasure(nullptr);
        app::TextUtils::setFontClassCheck([](const std::string& c) { return c.rfind("TestSerif", 0) == 0; });
        memory = std::make_shared<platform::MemoryTransport>();
        memory->setExclusive(true);
        platform::NetSettings::get().memory = memory;
        app::AppFuncs::moreURL.clear();
        app::LoadFile::resetForTests();
        app::GlobalVars::obj.clear();
        app::XmlParse::pages_arr.clear();
        app::ReadBtn::setTarget(nullptr);
        app::gTextHighlight::setGTextMc(nullptr);
        reader = platform::make<app::PageReader>();
    }
    void TearDown() override {
        platform::SoundMixer::stopAll();
        app::Basic::rmvGlimLoader();
        app::EventHandler::removeAllEvents();
        app::LoadFile::resetForTests();
        app::XmlParse::pages_arr.clear();
        app::TextHighlight::HLreset(nullptr, nullptr);
        app::TextUtils::resetAll();
        app::GlobalVars::obj.clear();
        platform::NetSettings::get().memory.reset();
        for (const char* f : {"TestSerif", "TestSerifBold", "TestSerifItal"})
            platform::FontTable::instance().removeTestFace(f);
        reader.reset();
        TestRuntime::TearDown();
    }

    // A book of the given pages (inner XML of `pages`) in the test face at size 20.
    static std::string book(const std::string& pages, const std::string& extra = "") {
        return "<name><pages fontFace=\"TestSerif\" fontSize=\"20\" " + extra + ">" + pages + "</pages></name>";
    }
    // One page with one paragraph.
    static std::string para(const std::string& text, const std::string& attrs = "xPos=\"100\" yPos=\"200\"") {
        return "<page><paragraph " + attrs + ">" + text + "</paragraph></page>";
    }
    // Builds every page of a book with the test reader as host; the pages land in pages_arr.
    bool build(const std::string& xml) { return app::XmlParse::build(xml, reader->host()); }
    app::TextPage& page(std::size_t i = 0) { return *app::XmlParse::pages_arr.at(i); }
    // Builds and shows the first page through the reader.
    app::TextPage& show(const std::string& xml) {
        EXPECT_TRUE(build(xml));
        reader->setPage(&page(0));
        return page(0);
    }

    static void press(platform::DisplayObject& o) {
        platform::MouseEvent e(platform::MouseEvent::MOUSE_DOWN);
        o.dispatchEvent(e);
    }
    void serveSound(const std::string& path, const std::string& file = "para8.mp3") {
        std::string b = readFile(fixture(file));
        memory->serveBytes(path, std::vector<std::uint8_t>(b.begin(), b.end()));
    }
    static platform::Ref<platform::Sound> decoded(const std::string& file = "para8.mp3") {
        return platform::Sound::fromBytes(readFile(fixture(file)));
    }
    void advance(double ms) { rt().advance(ms); }

    std::shared_ptr<platform::MemoryTransport> memory;
    platform::Ref<app::PageReader> reader;
};

}  // namespace engine_test
