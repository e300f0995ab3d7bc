#pragma once
// A small game drawn into a book page (a clip named "minigame_<Name>" on the book clip). The book
// viewer makes it by the full class name "viewer.reading." + Name with (clip, options), stops it
// when the page closes, and asks it for the record that changes the next page. Register a game as
//   ClassRegistry::instance().add<ZBRace, Ref<MovieClip>, BookMiniGame::Options>("viewer.reading.ZBRace");
#include <optional>
#include <string>

#include "app/reading/PageRecord.h"
#include "platform/core/Object.h"

namespace app {

class BookMiniGame : public platform::Object {
public:
    struct Options {
        std::string name;  // the game name from the clip's instance name
    };
    static constexpr const char* CLASS_PREFIX = "viewer.reading.";
    static constexpr const char* CLIP_PREFIX = "minigame_";

    ~BookMiniGame() override = default;
    // Stop everything: listeners, timers, motions.
    virtual void stop() = 0;
    // The record for the next page, or none.
    virtual std::optional<PageRecord> chargeParams() const = 0;
    // The fable games repair their fades here; the viewer calls it at every sentence start and end.
    virtual void endAnimation() {}
    // Only the fable games (ZBChinese) take the sentence calls.
    virtual bool takesSentenceCalls() const { return false; }

    // The class a mini-game clip's instance name asks for ("" when the name holds no game).
    static std::string className(const std::string& clipName, std::string* gameName = nullptr);
};

}  // namespace app
