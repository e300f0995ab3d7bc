#pragma once
// The text engine with a page reader as its host, the test faces (fields add a 2 px gutter each
// side of the text), and real MP3s decoded by the platform.
#include <string>

#include "app/core/Basic.h"
#include "app/support/TestFiles.h"
#include "app/support/TextEngineFixture.h"
#include "app/text/BookText.h"
#include "app/text/BuildPage.h"
#include "app/text/PageReader.h"
#include "app/text/TextPage.h"
#include "app/text/WordBtn.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "support/Pointer.h"

using testing_support::press;

namespace engine_test {

using app_test::readFile;

inline std::string fixture(const std::string& name) { return std::string(ZB_TEXT_FIXTURES) + "/" + name; }

class EngineFixture : public app_test::TextEngineFixture {
protected:
    void SetUp() override {
        TextEngineFixture::SetUp();
        reader = platform::make<app::PageReader>();
    }
    void TearDown() override {
        app::Basic::rmvGlimLoader();
        // The pages hold the reader weakly.
        reader.reset();
        TextEngineFixture::TearDown();
    }

    // A book of the given pages (inner XML of `pages`) in the test face at size 20.
    static std::string book(const std::string& pages, const std::string& extra = "") {
        return "<name><pages fontFace=\"TestSerif\" fontSize=\"20\" " + extra + ">" + pages + "</pages></name>";
    }
    // One page with one paragraph.
    static std::string para(const std::string& text, const std::string& attrs = "xPos=\"100\" yPos=\"200\"") {
        return "<page><paragraph " + attrs + ">" + text + "</paragraph></page>";
    }
    // Builds every page of a book with the test reader as host; the pages are added to `pages`.
    bool build(const std::string& xml) {
        std::optional<app::XmlParse::Pages> built = app::XmlParse::build(xml, reader->host());
        if (!built) return false;
        pages.insert(pages.end(), built->begin(), built->end());
        return true;
    }
    app::TextPage& page(std::size_t i = 0) { return *pages.at(i); }
    // Every page built or handed to a completion in this test, in order.
    app::XmlParse::Pages pages;
    // Builds and shows the first page through the reader.
    app::TextPage& show(const std::string& xml) {
        EXPECT_TRUE(build(xml));
        reader->setPage(&page(0));
        return page(0);
    }
    void serveSound(const std::string& path, const std::string& file = "para8.mp3") {
        std::string b = readFile(fixture(file));
        memory->serveBytes(path, std::vector<std::uint8_t>(b.begin(), b.end()));
    }
    static platform::Ref<platform::Sound> decoded(const std::string& file = "para8.mp3") {
        return platform::Sound::fromBytes(readFile(fixture(file)));
    }
    void advance(double ms) { rt().advance(ms); }

    platform::Ref<app::PageReader> reader;
};

}  // namespace engine_test
