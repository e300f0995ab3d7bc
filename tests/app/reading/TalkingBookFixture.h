/*
 * Sets up a talking-book viewer that loads its movie, text and sounds from memory and is operated
 * through a real navigation bar. A test calls serveBook() first, then start() or open(), then
 * settle() before it presses a page button, because the buttons ignore presses until the page is
 * enabled. The host double and the viewer point at each other: the viewer calls the host to report
 * and to close, and the host takes the viewer off the stage.
 */
#pragma once
// The talking-book viewer on the manual clock: the UI kit's library (NavVC, hints, loading
// animation), the sounds "Ding" and "Beep", a three-page test book served from memory with real
// MP3 narration, and a SampleHost double that builds the NavVC bar and counts what it is asked.
#include <iostream>
#include <string>
#include <vector>

#include "app/core/AppClassSpace.h"
#include "app/core/Basic.h"
#include "app/core/LoadFileService.h"
#include "app/core/SampleHost.h"
#include "app/reading/VCBook.h"
#include "app/support/TestFiles.h"
#include "app/support/TextEngineFixture.h"
#include "app/text/TextPage.h"
#include "app/text/WordBtn.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/system/Capabilities.h"
#include "platform/timeline/MovieClip.h"
#include "support/MovieText.h"
#include "support/Pointer.h"
#include "support/RunUntil.h"
#include "support/TestLibrary.h"

using testing_support::press;

namespace talking_test {

inline std::string fixture(const std::string& name) {
    return app_test::readFile(std::string(ZB_BOOK_FIXTURES) + "/" + name);
}

// Records what the viewer reports instead of acting on it; the one real effect is in
// closeDownHandler(). The resize and shift calls do nothing, so no layout results from them.
class TestSampleHost : public app::SampleHost {
public:
    platform::Ref<platform::MovieClip> bg = platform::make<platform::MovieClip>();
    platform::Ref<platform::MovieClip> nav;
    int closeDowns = 0;
    // Rate codes in order of arrival: inside from sendInsideFlash(), finished from sendNRate().
    std::vector<std::string> inside, finished;
    // Weak, so the host does not keep a released viewer alive. closeDownHandler() still counts the
    // call when the viewer is gone or has no parent.
    platform::WeakRef<platform::DisplayObject> viewer;

    void setIndex() override {}
    void closeBtnHandler() override {}
    void closeDownHandler() override {
        ++closeDowns;
        if (auto* v = viewer.get(); v && v->parent()) v->parent()->removeChild(v);
    }
    void sendInsideFlash(const std::string& code) override { inside.push_back(code); }
    void sendNRate(const std::string& code) override { finished.push_back(code); }
    void resizeObject(platform::DisplayObject&, double, double) override {}
    void shiftObjX(platform::DisplayObject&, const std::string&, double) override {}
    platform::MovieClip* mainBg() const override { return bg.get(); }
    platform::MovieClip* navMc() const override { return nav.get(); }
};

// Root frame per page; `ani_mc` (6 frames) on every page and a caption clip `dog_btn`
// (4 frames) on page 1.
inline std::string bookMovie(int pages = 3) {
    using namespace testing_support::movie_text;
    MovieText m(1280, 800);
    m.rect("dot", 40, 40, "#336699");
    m.clip("ani", 6, {place("dot")});
    m.clip("cap", 4, {place("dot")});
    auto& root = m.root(pages);
    keyframe(root, 1, {place("ani", "ani_mc", 600, 100), place("cap", "dog_btn", 100, 100)});
    // Pages after the second have no keyframe of their own and keep this placement. A one-page
    // movie has no frame 2 to fill.
    if (pages > 1) keyframe(root, 2, {place("ani", "ani_mc", 600, 100)});
    return m.text();
}

// Page k names its own sound, tb<k>.mp3, so a test can hold back or remove the narration of a
// single page. The word "white" is there for the shadow test.
inline std::string bookText(int pages = 3, const std::string& rateVal = "m_vocarium_test") {
    std::string t =
        "<name><pages rateVal=\"" + rateVal + "\" fontFace=\"TestSerif\" fontSize=\"20\" autoRead=\"true\">";
    for (int k = 1; k <= pages; ++k)
        t += "<page><paragraph xPos=\"100\" yPos=\"500\" sndFile=\"/ms/vocarium/tb" + std::to_string(k) +
             ".mp3\" sndTime=\"0,1\">The white cat " + std::to_string(k) + ".</paragraph></page>";
    return t + "</pages></name>";
}

class TalkingBookFixture : public app_test::TextEngineFixture {
protected:
    static constexpr const char* MOVIE = "/mi/vocarium/books/testbook_v";
    static constexpr const char* TEXT = "/xml/vocarium/testbook_v.xml";

    void SetUp() override {
        TextEngineFixture::SetUp();
        app::GlobalVars::obj.set(app::RegKey::loadFile,
                                 app::GlobalValue::service(std::make_shared<app::LoadFileService>()));
        // The class space and the running helpers are shared by all tests, so they are emptied
        // before the libraries go in. NavVC can only be created after its library has been added.
        app::Basic::killAll();
        platform::ClassSpace::get().clear();
        platform::Capabilities::reset();
        platform::Random::seed(7);
        for (const char* n : {"navbars", "hints", "loader"}) ASSERT_TRUE(app_test::addCommonGroup(n));
        // Both names share the same bytes, so a test can tell by the channel count that a sound
        // plays, but not which one.
        std::string click = fixture("click.mp3");
        testing_support::addLibrary(testing_support::soundLibrary({{"Ding", click}, {"Beep", click}}), "sounds");
        host.nav = app::AppClassSpace::createClip("NavVC");
        ASSERT_TRUE(host.nav);
        stage().addChild(host.nav);
    }
    // An open book is closed while the host and the bar still exist, and only then are the shared
    // classes cleared.
    void TearDown() override {
        if (book && !book->closed()) book->closeBook();
        book = nullptr;
        app::Basic::killAll();
        platform::ClassSpace::get().clear();
        TextEngineFixture::TearDown();
    }

    // With movie set to false, the movie path stays unserved while text and sounds are available,
    // which makes the movie load fail.
    void serveBook(int pages = 3, const std::string& rateVal = "m_vocarium_test", bool movie = true) {
        if (movie) memory->serve(std::string(MOVIE) + app::LoadFile::movieExtension(), bookMovie(pages));
        memory->serve(TEXT, bookText(pages, rateVal));
        std::string para = fixture("para2.mp3");
        for (int k = 1; k <= pages; ++k)
            memory->serveBytes("/ms/vocarium/tb" + std::to_string(k) + ".mp3",
                               std::vector<std::uint8_t>(para.begin(), para.end()));
    }

    void start(const std::string& datestamp = "") {
        book = platform::make<app::VCBook>(&host, app::VCBookRequest{MOVIE, TEXT, datestamp});
        host.viewer = platform::WeakRef<platform::DisplayObject>(book.get());
        // Index 0 puts the viewer below the navigation bar that SetUp() has already added.
        stage().addChildAt(book, 0);
    }
    // On failure the traces go to the error stream, since a false return alone would not say which
    // load got stuck.
    bool open() {
        start();
        bool ok = runUntil([&] { return book->isLoaded; }, 60);
        if (!ok)
            for (const auto& l : traces()) std::cerr << "  trace: " << l << "\n";
        return ok;
    }
    bool runUntil(const std::function<bool()>& done, int frames = 200) {
        return testing_support::runUntil(rt(), done, frames);
    }
    // Until the page's narration has ended on its own.
    bool readToEnd() {
        return runUntil([&] { return book->currentRead() && book->animation(); }, 400);
    }
    // Past the render wait and the enable.
    void settle() {
        rt().runFrames(1);
        rt().advance(600);
    }
    platform::DisplayObject* part(const std::string& name) const { return host.nav->getChildByName(name); }
    platform::DisplayObject* ctrl(const std::string& name) const {
        auto* c = dynamic_cast<platform::DisplayObjectContainer*>(part("ctrl_mc"));
        return c ? c->getChildByName(name) : nullptr;
    }
    void next() { press(part("next_btn")); }
    void back() { press(part("back_btn")); }
    // Counts the channels of the whole mixer, effects and narration alike; narrating() looks only
    // at the current page's own sound.
    static std::size_t channels() { return platform::SoundMixer::channels().size(); }
    bool narrating() const { return book->currentRead() && book->currentRead()->channel() != nullptr; }

    // Declared before book, so it is destroyed after the viewer that holds a plain pointer to it.
    TestSampleHost host;
    platform::Ref<app::VCBook> book;
};

}  // namespace talking_test
