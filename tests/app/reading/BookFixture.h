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
#include "platform/movie/Base64.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/system/Capabilities.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timer/Timer.h"
#include "platform/tween/Tween.h"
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

// The test book: a cover with two title buttons and an animation button, and a book clip of
// four frames: page 1 with animation buttons and a "_loop" clip, page 2 with the counting button
// and a mini-game, page 3 with a sound-carrying animation, page 4 the closing animation.
inline std::string bookMovie(int bookFrames = 4) {
    std::string clickless = R"({"format":"zmovie","version":1,"width":1280,"height":800,"symbols":[
 {"id":"dot","kind":"shape","figures":[{"type":"rect","x":0,"y":0,"width":40,"height":40,"fill":{"color":"#336699"}}]},
 {"id":"t6","kind":"clip","button":true,"frames":6,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"dot"}]}]}]},
 {"id":"t3","kind":"clip","button":true,"frames":3,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"dot"}]}]}]},
 {"id":"abtn","kind":"clip","button":true,"frames":1,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"dot"}]}]}]},
 {"id":"anim","kind":"clip","frames":5,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"dot"}]}]}]},
 {"id":"loopy","kind":"clip","frames":4,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"dot"}]}]}]},
 {"id":"counter","kind":"clip","frames":6,"labels":[{"frame":6,"name":"Stop"}],
  "layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"dot"}]}]}]},
 {"id":"game","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"dot"}]}]}]},
 {"id":"theend","kind":"clip","frames":4,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"dot"}]}]}]},
 {"id":"title","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[
   {"symbol":"t6","name":"BTNtitle_sound_step400_100","x":100,"y":100},
   {"symbol":"t3","name":"BTNtheend_vq","x":200,"y":100},
   {"symbol":"anim","name":"animation_1","x":300,"y":300},
   {"symbol":"abtn","name":"animate_btn_1_s3","x":300,"y":400}]}]}]},
 {"id":"book","kind":"clip","frames":BOOKFRAMES,"layers":[{"keyframes":[KEYFRAMES]}]}
 ],
 "root":{"frames":2,"layers":[{"keyframes":[
   {"frame":1,"place":[{"symbol":"title","name":"title"}]},
   {"frame":2,"place":[{"symbol":"book","name":"book"}]}]}]}})";
    const char* keyframes[] = {
        R"({"frame":1,"place":[
     {"symbol":"anim","name":"animation_2","x":600,"y":100},
     {"symbol":"abtn","name":"animate_btn_2_s4","x":600,"y":200},
     {"symbol":"anim","name":"animation_3","x":700,"y":100},
     {"symbol":"abtn","name":"animate_btn_3_l","x":700,"y":200},
     {"symbol":"loopy","name":"bird_loop","x":800,"y":100}]})",
        R"({"frame":2,"place":[
     {"symbol":"counter","name":"animation_4","x":600,"y":100},
     {"symbol":"abtn","name":"counting_btn","x":600,"y":200},
     {"symbol":"game","name":"minigame_ZBTestGame","x":900,"y":100},
     {"symbol":"anim","name":"shown_later","x":900,"y":300,"visible":false}]})",
        R"({"frame":3,"place":[
     {"symbol":"anim","name":"animation_5","x":600,"y":100},
     {"symbol":"abtn","name":"animate_btn_5_ms4","x":600,"y":200},
     {"symbol":"anim","name":"shown_later","x":900,"y":300,"visible":false}]})",
        R"({"frame":4,"place":[{"symbol":"theend","name":"theend","x":640,"y":400}]})",
    };
    std::string kf;
    for (int f = 1; f <= bookFrames && f <= 4; ++f) kf += std::string(f > 1 ? "," : "") + keyframes[f - 1];
    std::string s = clickless;
    s.replace(s.find("BOOKFRAMES"), 10, std::to_string(bookFrames));
    s.replace(s.find("KEYFRAMES"), 9, kf);
    return s;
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
        app::GlobalVars::obj.set("loadFile", app::GlobalValue::service(std::make_shared<app::LoadFileService>()));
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
        app::GlobalVars::obj.set("auto_read", autoRead);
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
