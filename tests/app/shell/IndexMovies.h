#pragma once
// Small index movies for the reading index tests: a main index and a section index, with every
// kind of button the index types, bubbles, anime buttons with shadows, a decoration and an
// info panel.
#include <string>

namespace testing_support {

inline std::string indexSymbols() {
    std::string bubbleLabels, animeLabels = R"({"frame":2,"name":"fm0"},{"frame":4,"name":"stop0"},
      {"frame":5,"name":"fm1"},{"frame":7,"name":"stop1"},{"frame":8,"name":"fm2"},{"frame":10,"name":"stop2"})";
    for (int k = 1; k <= 13; ++k) {
        if (k > 1) bubbleLabels += ",";
        bubbleLabels += R"({"frame":)" + std::to_string(2 * k) + R"(,"name":"anim)" + std::to_string(k) + R"("},)" +
                        R"({"frame":)" + std::to_string(2 * k + 1) + R"(,"name":"stop)" + std::to_string(k) + R"("})";
    }
    return R"(
      {"id":"box","kind":"shape","figures":[{"type":"rect","x":0,"y":0,"width":60,"height":40,"fill":{"color":"#FFCC00"}}]},
      {"id":"plain","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"box"}]}]}]},
      {"id":"title","kind":"clip","frames":20,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"box"}]}]}]},
      {"id":"zabrel","kind":"clip","frames":8,"labels":[{"frame":8,"name":"stop"}],
       "layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"box"}]}]}]},
      {"id":"anime","kind":"clip","frames":10,"labels":[)" +
           animeLabels + R"(],
       "layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"box"}]}]}]},
      {"id":"shadow","kind":"clip","frames":10,"labels":[)" +
           animeLabels + R"(],
       "actions":[{"frame":4,"do":"stop"},{"frame":7,"do":"stop"},{"frame":10,"do":"stop"}],
       "layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"box"}]}]}]},
      {"id":"bubble","kind":"clip","frames":27,"labels":[)" +
           bubbleLabels + R"(],
       "layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"box"}]}]}]},
      {"id":"ani","kind":"clip","frames":4,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"box"}]}]}]},
      {"id":"cr","kind":"text","text":"(c) Pelloway","size":14,"color":"#334455","bounds":{"x":0,"y":0,"width":300,"height":20}},
      {"id":"info","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[
        {"symbol":"box","scaleX":8,"scaleY":6},{"symbol":"cr","name":"copyright","x":100,"y":200}]}]}]})";
}

inline std::string place(const std::string& symbol, const std::string& name, double x = 0, bool visible = true) {
    return R"({"symbol":")" + symbol + R"(","name":")" + name + R"(","x":)" + std::to_string(x) +
           (visible ? "" : R"(,"visible":false)") + "}";
}

inline std::string indexMovieText(const std::string& placements, int frames = 1) {
    return R"({"format":"zmovie","version":1,"width":1024,"height":768,"symbols":[)" + indexSymbols() +
           R"(],"root":{"frames":)" + std::to_string(frames) + R"(,"layers":[{"keyframes":[{"frame":1,"place":[)" +
           placements + "]}]}]}}";
}

// Frame 1 of the main index movie: the five buttons the document class serves, a title, anime
// buttons with shadows and index buttons.
inline std::string mainIndexText() {
    return indexMovieText(place("title", "title_btn") + "," + place("zabrel", "btnAnimeTitlezabrel") + "," +
                          place("anime", "btnAnimeDragon") + "," + place("shadow", "dragonShad_mc") + "," +
                          place("anime", "btnAnimeBoy") + "," + place("shadow", "BOYshad") + "," +
                          place("plain", "idx_btn_pfn_index") + "," + place("plain", "idx_btn_comics_index") + "," +
                          place("plain", "idx_btn_folk_tales_index") + "," + place("plain", "info_btn") + "," +
                          place("plain", "lock_btn") + "," + place("plain", "btn_VC") + "," +
                          place("plain", "btn_math2") + "," + place("plain", "btn_math"));
}

// A section index: an index button to another section, activity buttons (one naming no
// section), two bubbles, a decoration, the info button and its hidden panel.
inline std::string sectionIndexText() {
    return indexMovieText(place("ani", "sun_ani") + "," + place("plain", "idx_btn_folk_tales_index") + "," +
                              place("plain", "bk1_btn_comics_super_frog") + "," +
                              place("plain", "bk2_btn_comics_intro") + "," + place("plain", "bk3_btn_cooking_soup") +
                              "," + place("bubble", "btnBubble1") + "," + place("bubble", "btnBubble2") + "," +
                              place("plain", "btnInfo") + "," + place("info", "info_mc", 0, false),
                          2);
}

}  // namespace testing_support
