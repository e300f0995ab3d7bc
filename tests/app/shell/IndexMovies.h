#pragma once
// Small index movies for the reading index tests: a main index and a section index, with every
// kind of button the index types, bubbles, anime buttons with shadows, a decoration and an
// info panel.
#include <string>
#include <vector>

#include "support/MovieText.h"

namespace testing_support {

// The index movies' symbols, on a root of `frames` frames placing `placements` on frame 1.
inline std::string indexMovieText(const std::vector<movie_text::MovieJson>& placements, int frames = 1) {
    using namespace movie_text;
    auto labels = [](std::vector<std::pair<int, std::string>> frameAndName) {
        MovieJson l = MovieJson::array();
        for (const auto& [frame, name] : frameAndName) l.push_back({{"frame", frame}, {"name", name}});
        return l;
    };
    MovieText m(1024, 768);
    m.rect("box", 60, 40, "#FFCC00");
    const std::vector<MovieJson> box = {place("box")};
    m.clip("plain", 1, box);
    m.clip("title", 20, box);
    m.clip("zabrel", 8, box)["labels"] = labels({{8, "stop"}});
    const MovieJson animeLabels =
        labels({{2, "fm0"}, {4, "stop0"}, {5, "fm1"}, {7, "stop1"}, {8, "fm2"}, {10, "stop2"}});
    m.clip("anime", 10, box)["labels"] = animeLabels;
    auto& shadow = m.clip("shadow", 10, box);
    shadow["labels"] = animeLabels;
    shadow["actions"] = {
        {{"frame", 4}, {"do", "stop"}}, {{"frame", 7}, {"do", "stop"}}, {{"frame", 10}, {"do", "stop"}}};
    std::vector<std::pair<int, std::string>> bubbleLabels;
    for (int k = 1; k <= 13; ++k) {
        bubbleLabels.emplace_back(2 * k, "anim" + std::to_string(k));
        bubbleLabels.emplace_back(2 * k + 1, "stop" + std::to_string(k));
    }
    m.clip("bubble", 27, box)["labels"] = labels(bubbleLabels);
    m.clip("ani", 4, box);
    m.symbol({{"id", "cr"},
              {"kind", "text"},
              {"text", "(c) Pelloway"},
              {"size", 14},
              {"color", "#334455"},
              {"bounds", {{"x", 0}, {"y", 0}, {"width", 300}, {"height", 20}}}});
    MovieJson panel = place("box");
    panel["scaleX"] = 8;
    panel["scaleY"] = 6;
    m.clip("info", 1, {panel, place("cr", "copyright", 100, 200)});
    keyframe(m.root(frames), 1, placements);
    return m.text();
}

// Frame 1 of the main index movie: the five buttons the document class serves, a title, anime
// buttons with shadows and index buttons.
inline std::string mainIndexText() {
    using movie_text::place;
    return indexMovieText(
        {place("title", "title_btn"), place("zabrel", "btnAnimeTitlezabrel"), place("anime", "btnAnimeDragon"),
         place("shadow", "dragonShad_mc"), place("anime", "btnAnimeBoy"), place("shadow", "BOYshad"),
         place("plain", "idx_btn_pfn_index"), place("plain", "idx_btn_comics_index"),
         place("plain", "idx_btn_folk_tales_index"), place("plain", "info_btn"), place("plain", "lock_btn"),
         place("plain", "btn_VC"), place("plain", "btn_math2"), place("plain", "btn_math")});
}

// A section index: an index button to another section, activity buttons (one naming no
// section), two bubbles, a decoration, the info button and its hidden panel.
inline std::string sectionIndexText() {
    using movie_text::place;
    movie_text::MovieJson hiddenPanel = place("info", "info_mc");
    hiddenPanel["visible"] = false;
    return indexMovieText({place("ani", "sun_ani"), place("plain", "idx_btn_folk_tales_index"),
                           place("plain", "bk1_btn_comics_super_frog"), place("plain", "bk2_btn_comics_intro"),
                           place("plain", "bk3_btn_cooking_soup"), place("bubble", "btnBubble1"),
                           place("bubble", "btnBubble2"), place("plain", "btnInfo"), hiddenPanel},
                          2);
}

}  // namespace testing_support
