#pragma once
// A book mini-game on its own: its clip made from a small movie library, placed on the stage
// (playheads only run on the stage), on the manual clock, with the listener ledger and every
// tween cleared around each test.
#include <memory>
#include <string>

#include "app/core/EventHandler.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "support/Pointer.h"
#include "support/TestRuntime.h"

using testing_support::press;

namespace minigame_test {

// Symbols the games' test clips share.
inline const char* const DOT =
    R"({"id":"dot","kind":"shape","figures":[{"type":"rect","x":0,"y":0,"width":30,"height":30,"fill":{"color":"#336699"}}]})";

inline std::string clipSymbol(const std::string& id, int frames, const std::string& extra = "") {
    return R"({"id":")" + id + R"(","kind":"clip","frames":)" + std::to_string(frames) + extra +
           R"(,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"dot"}]}]}]})";
}

inline std::string movie(const std::string& symbols) {
    return R"({"format":"zmovie","version":1,"width":800,"height":800,"symbols":[)" + std::string(DOT) + "," + symbols +
           R"(],"root":{"frames":1}})";
}

class MiniGameFixture : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        app::EventHandler::removeAllEvents();
        platform::Tween::killAll();
        platform::Random::seed(7);
        holder = platform::make<platform::Sprite>();
        stage().addChild(holder);
    }
    void TearDown() override {
        app::EventHandler::removeAllEvents();
        platform::Tween::killAll();
        if (holder->parent()) stage().removeChild(holder.get());
        holder = nullptr;
        TestRuntime::TearDown();
    }

    // A new instance of symbol id of the library, placed in the holder on the stage.
    platform::Ref<platform::MovieClip> place(const std::string& symbols, const std::string& id) {
        auto r = platform::MovieParser::parse(movie(symbols), "minigame");
        EXPECT_TRUE(r) << r.error;
        if (!r) return nullptr;
        lib = platform::MovieLibrary::create(r.movie);
        auto clip = platform::refCast<platform::MovieClip>(lib->createInstance(id));
        if (clip) holder->addChild(clip);
        return clip;
    }
    static platform::MovieClip* child(platform::DisplayObjectContainer* c, const std::string& name) {
        return c ? dynamic_cast<platform::MovieClip*>(c->getChildByName(name)) : nullptr;
    }

    std::shared_ptr<platform::MovieLibrary> lib;
    platform::Ref<platform::Sprite> holder;
};

}  // namespace minigame_test
