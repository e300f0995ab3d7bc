#pragma once
// The book viewer on the manual clock: the UI kit's library (nav bars, hints, loading animation)
// from the demo content sources plus a click sound, a test book movie and text file served from
// memory, real MP3s, a synthetic test face, and a ContentHost double that counts its returns.
#include <iostream>
#include <memory>
#include <string>

#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/ContentHost.h"
#include "app/core/LoadFileService.h"
#include "app/reading/AnimationControl.h"
#include "app/reading/ZBBook.h"
#include "app/reading/ZBBookCover.h"
#include "app/support/TestFiles.h"
#include "app/support/TextEngineFixture.h"
#include "app/text/TextPage.h"
#include "app/text/WordBtn.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundChannel.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/system/Capabilities.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timer/Timer.h"
#include "platform/tween/Tween.h"
#include "support/MovieText.h"
#include "support/Pointer.h"
#include "support/RunUntil.h"
#include "support/TestLibrary.h"

using testing_support::press;

namespace book_test {

using app_test::readFile;

inline std::string fixture(const std::string& name) { return readFile(std::string(ZB_BOOK_FIXTURES) + "/" + name); }

class TestHost : public app::ContentHost {
public:
    platform::Ref<platform::MovieClip> bg = platform::make<platform::MovieClip>();
    int resets = 0;
    platform::WeakRef<platform::DisplayObject> viewer;
    platform::MovieClip* main_bg() const override { return bg.get(); }
    void resetMainIndex() override {
        ++resets;
        if (auto* v = viewer.get(); v && v->parent()) v->parent()->removeChild(v);
    }
};

// A book movie's root: the cover clip `title` on frame 1, the book clip `book` from frame 2.
inline void coverThenBook(testing_support::movie_text::MovieText& m) {
    using namespace testing_support::movie_text;
    auto& root = m.root(2);
    keyframe(root, 1, {place("title", "title")});
    keyframe(root, 2, {place("book", "book")});
}

// The test book: a cover with two title buttons and an animation button, and a book clip of
// four frames: page 1 with animation buttons and a "_loop" clip, page 2 with the counting button
// and a mini-game, page 3 with a sound-carrying animation, page 4 the closing animation.
inline std::string bookMovie(int bookFrames = 4) {
    using namespace testing_support::movie_text;
    MovieText m(1280, 800);
    m.rect("dot", 40, 40, "#336699");
    const std::vector<MovieJson> dot = {place("dot")};
    m.clip("t6", 6, dot)["button"] = true;
    m.clip("t3", 3, dot)["button"] = true;
    m.clip("abtn", 1, dot)["button"] = true;
    m.clip("anim", 5, dot);
    m.clip("loopy", 4, dot);
    m.clip("counter", 6, dot)["labels"] = {{{"frame", 6}, {"name", "Stop"}}};
    m.clip("game", 1, dot);
    m.clip("theend", 4, dot);
    m.clip("title", 1,
           {place("t6", "BTNtitle_sound_step400_100", 100, 100), place("t3", "BTNtheend_vq", 200, 100),
            place("anim", "animation_1", 300, 300), place("abtn", "animate_btn_1_s3", 300, 400)});
    MovieJson shownLater = place("anim", "shown_later", 900, 300);
    shownLater["visible"] = false;
    const std::vector<MovieJson> pages[] = {
        {place("anim", "animation_2", 600, 100), place("abtn", "animate_btn_2_s4", 600, 200),
         place("anim", "animation_3", 700, 100), place("abtn", "animate_btn_3_l", 700, 200),
         place("loopy", "bird_loop", 800, 100)},
        {place("counter", "animation_4", 600, 100), place("abtn", "counting_btn", 600, 200),
         place("game", "minigame_ZBTestGame", 900, 100), shownLater},
        {place("anim", "animation_5", 600, 100), place("abtn", "animate_btn_5_ms4", 600, 200), shownLater},
        {place("theend", "theend", 640, 400)},
    };
    MovieJson& book = m.clip("book", bookFrames);
    for (int f = 1; f <= bookFrames && f <= 4; ++f) keyframe(book, f, pages[f - 1]);
    coverThenBook(m);
    return m.text();
}

// Three pages in the test face: page 1 with two narrated paragraphs, page 2 with one, page 3
// with two.
inline std::string bookText(const std::string& extra = "") {
    auto para = [](int k, const std::string& text, int y) {
        return "<paragraph xPos=\"100\" yPos=\"" + std::to_string(y) + "\" sndFile=\"/ms/demo/testbook-rd" +
               std::to_string(k) + ".mp3\" sndTime=\"0,1\">" + text + "</paragraph>";
    };
    return "<name><pages rateVal=\"FNtest\" fontFace=\"TestSerif\" fontSize=\"20\" " + extra + ">" + "<page>" +
           para(1, "One cat. Two dogs.", 500) + para(2, "Red hen.", 600) + "</page>" + "<page>" +
           para(3, "I can count.", 500) + "</page>" + "<page>" + para(4, "The end is near.", 500) +
           para(5, "Bye now.", 600) + "</page>" + "</pages></name>";
}

class BookFixture : public app_test::TextEngineFixture {
protected:
    static constexpr const char* SECTION = "demo";
    static constexpr const char* NAME = "testbook";

    void SetUp() override {
        TextEngineFixture::SetUp();
        app::AppFuncs::reset();
        app::GlobalVars::obj.set(app::RegKey::loadFile,
                                 app::GlobalValue::service(std::make_shared<app::LoadFileService>()));
        app::AnimationControl::resetAll();
        app::Basic::killAll();
        platform::ClassSpace::get().clear();
        platform::Capabilities::reset();
        platform::Random::seed(7);
        for (const char* n : {"navbars", "hints", "loader"}) ASSERT_TRUE(app_test::addCommonGroup(n));
        testing_support::addLibrary(testing_support::soundLibrary({{"switchToggle", fixture("click.mp3")}}), "sounds");
    }
    void TearDown() override {
        if (book && !book->closed()) book->close();
        book = nullptr;
        app::AnimationControl::resetAll();
        app::Basic::killAll();
        platform::ClassSpace::get().clear();
        TextEngineFixture::TearDown();
    }

    // Serves the test book (movie, text, narration, word sounds) at its content paths.
    void serveBook(int bookFrames = 4, const std::string& extra = "") {
        memory->serve(std::string("/mi/tovel/demo/testbook_v") + app::LoadFile::movieExtension(),
                      bookMovie(bookFrames));
        memory->serve("/xml/demo/testbook_v.xml", bookText(extra));
        std::string para = fixture("para2.mp3"), word = fixture("word.mp3");
        for (int k = 1; k <= 5; ++k)
            memory->serveBytes("/ms/demo/testbook-rd" + std::to_string(k) + ".mp3",
                               std::vector<std::uint8_t>(para.begin(), para.end()));
        for (const char* w : {"/ms/words/c/cat.mp3", "/ms/words/o/one.mp3", "/ms/words/r/red.mp3",
                              "/ms/demo/title-sound.mp3", "/ms/kuddos/theend-vq.mp3"})
            memory->serveBytes(w, std::vector<std::uint8_t>(word.begin(), word.end()));
    }

    // Makes the book and puts it on the stage, where it starts loading.
    void start(bool autoRead = false, const std::string& name = NAME) {
        app::GlobalVars::obj.set(app::RegKey::auto_read, autoRead);
        book = platform::make<app::ZBBook>(&host, SECTION, name);
        host.viewer = platform::WeakRef<platform::DisplayObject>(book.get());
        stage().addChild(book);
    }
    // Opens the book and runs until it shows its cover (false when it never opens).
    bool open(bool autoRead = false, const std::string& name = NAME) {
        start(autoRead, name);
        bool ok = runUntil([&] { return book->opened(); }, 60);
        if (!ok)
            for (const auto& l : traces()) std::cerr << "  trace: " << l << "\n";
        return ok;
    }
    bool runUntil(const std::function<bool()>& done, int frames = 200) {
        return testing_support::runUntil(rt(), done, frames);
    }
    platform::DisplayObject* part(const std::string& name) const { return book->navBar()->getChildByName(name); }
    platform::MovieClip* ctrl(const std::string& name) const {
        auto* c = dynamic_cast<platform::DisplayObjectContainer*>(part("ctrl_mc"));
        return c ? dynamic_cast<platform::MovieClip*>(c->getChildByName(name)) : nullptr;
    }
    platform::MovieClip* bookChild(const std::string& name) const {
        return dynamic_cast<platform::MovieClip*>(book->bookClip()->getChildByName(name));
    }
    void next() { press(part("next_btn")); }
    void back() { press(part("back_btn")); }
    // Past the rendering wait of a page.
    void settle() { rt().advance(600); }

    int tracedCount(const std::string& needle) const {
        int n = 0;
        for (const auto& l : traces())
            if (l.find(needle) != std::string::npos) ++n;
        return n;
    }
    static bool wordsPressable(app::TextPage& page) {
        for (auto& w : page.word_arr)
            if (w->tappable() && !w->btn->mouseEnabled()) return false;
        return true;
    }
    static bool wordsBlocked(app::TextPage& page) {
        for (auto& w : page.word_arr)
            if (w->tappable() && w->btn->mouseEnabled()) return false;
        return true;
    }
    static app::WordBtn* word(app::TextPage& page, const std::string& text) {
        for (auto& w : page.word_arr)
            if (w->getTextVal() == text) return w.get();
        return nullptr;
    }

    TestHost host;
    platform::Ref<app::ZBBook> book;
};

}  // namespace book_test
