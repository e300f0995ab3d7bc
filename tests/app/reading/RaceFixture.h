#pragma once
// The race clip: three frames (the race, the boy's win, the girl's win), runners of 80 frames
// (1-25 the run, 26-79 the apple stretch) and a timer clip of 48 frames.
#include <string>

#include "MiniGameFixture.h"

namespace minigame_test {

inline std::string raceSymbols(int timerFrames = 48) {
    auto p = [](const char* sym, const char* name, int x = 0) {
        return std::string(R"({"symbol":")") + sym + R"(","name":")" + name + R"(","x":)" + std::to_string(x) + "}";
    };
    return clipSymbol("runner", 80) + "," + clipSymbol("clock", timerFrames) + "," + clipSymbol("btn", 1) + "," +
           clipSymbol("cheer", 6) + "," +
           R"({"id":"f1","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[)" + p("btn", "bg") +
           "," + p("runner", "girl", 200) + "," + p("runner", "boy", 200) + "," + p("clock", "timer") + "," +
           p("btn", "btnApple1") + "," + p("btn", "btnApple2") + "," + p("btn", "btnBoy") + "," + p("btn", "btnGirl") +
           R"(]}]}]},)" +
           R"({"id":"race","kind":"clip","frames":3,"layers":[{"keyframes":[
              {"frame":1,"place":[{"symbol":"f1","name":"f1"},{"symbol":"btn","name":"btnStart"}]},
              {"frame":2,"place":[{"symbol":"cheer","name":"f2"}]},
              {"frame":3,"place":[{"symbol":"cheer","name":"f3"}]}]}]})";
}

}  // namespace minigame_test
