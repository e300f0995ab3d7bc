/*
 * Feeds movie texts to MovieParser::parse and checks both outcomes: a movie whose definitions hold
 * the expected values, or no movie and an error that names the file and the fault. Valid input is
 * everyKindMovie; most refusals take a fresh copy of it and spoil one thing through edit, while
 * faults in the JSON itself are written by hand. The last tests cover the defaults of a minimal
 * movie and the Base64 coder used for embedded data. Nothing is put on a stage, so plain tests
 * without a fixture are enough.
 */
#include <functional>

#include <gtest/gtest.h>

#include "MovieFixtures.h"
#include "platform/movie/MovieParser.h"

using namespace platform;
using movie_test::ordered_json;

namespace {

MovieParseResult parseJson(const ordered_json& j, const std::string& name = "test.zmv") {
    return MovieParser::parse(j.dump(), name);
}

TEST(MovieParser, ReadsEveryKindOfSymbol) {
    auto r = parseJson(movie_test::everyKindMovie());
    ASSERT_TRUE(r) << r.error;
    const MovieData& m = *r.movie;
    EXPECT_EQ(m.width, 640);
    EXPECT_EQ(m.height, 480);
    EXPECT_EQ(m.frameRate, 30);
    ASSERT_EQ(m.symbols.size(), 6u);

    const SymbolDef* box = m.find("box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->kind, SymbolKind::Shape);
    EXPECT_EQ(box->className, "BoxShape");
    ASSERT_EQ(box->shape.figures.size(), 3u);
    const Figure& rect = box->shape.figures[0];
    EXPECT_EQ(rect.kind, FigureKind::Rect);
    EXPECT_EQ(rect.rect, (Rectangle{0, 0, 10, 20}));
    // Fill and line are both optional in a figure, so they are asserted before the lines below
    // read through them.
    ASSERT_TRUE(rect.fill && rect.line);
    EXPECT_EQ(rect.fill->color, 0xFF8000u);
    EXPECT_EQ(rect.fill->alpha, 0.5);
    EXPECT_EQ(rect.line->thickness, 2);
    EXPECT_EQ(box->shape.figures[1].kind, FigureKind::Ellipse);
    // A circle is stored as an ellipse by its bounding box: centre (5,5) and radius 3 give left
    // and top 5 - 3 = 2 and sides 2 * 3 = 6.
    EXPECT_EQ(box->shape.figures[1].rect, (Rectangle{2, 2, 6, 6}));
    const Figure& path = box->shape.figures[2];
    ASSERT_EQ(path.path.size(), 4u);
    // Q lists the control point before the end point: {"Q", 6, 2, 4, 4} gives cx 6 and x 4.
    EXPECT_EQ(path.path[2].op, PathOp::CurveTo);
    EXPECT_EQ(path.path[2].cx, 6);
    EXPECT_EQ(path.path[2].x, 4);
    EXPECT_EQ(path.path[3].op, PathOp::Close);

    const SymbolDef* label = m.find("label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text.text, "Hello");
    EXPECT_EQ(label->text.font, "DejaVu Sans");
    EXPECT_EQ(label->text.size, 18);
    EXPECT_EQ(label->text.color, 0x112233u);
    EXPECT_TRUE(label->text.bold);
    EXPECT_EQ(label->text.align, TextAlign::Center);
    EXPECT_TRUE(label->text.wordWrap);
    EXPECT_EQ(label->text.width, 120);

    const SymbolDef* pic = m.find("pic");
    ASSERT_TRUE(pic && pic->bitmap.data);
    EXPECT_EQ(pic->bitmap.data->width(), 3);
    EXPECT_EQ(pic->bitmap.data->height(), 2);
    EXPECT_EQ(pic->bitmap.data->getPixel32(0, 0), 0xFFFF0000u);

    const SymbolDef* beep = m.find("beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->kind, SymbolKind::Sound);
    // A missing beep.mp3 cannot pass as two empty strings, because the parser refuses a sound
    // without data and the first assertion would already have failed.
    EXPECT_EQ(std::string(beep->sound.mp3.begin(), beep->sound.mp3.end()),
              movie_test::readFile(std::string(ZB_MOVIE_FIXTURES) + "/beep.mp3"));

    const SymbolDef* face = m.find("face");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->font.face, "Quicksand");
    EXPECT_TRUE(face->font.bold);

    const SymbolDef* nav = m.find("nav");
    ASSERT_TRUE(nav);
    const TimelineDef& t = nav->clip;
    EXPECT_EQ(t.totalFrames, 4);
    EXPECT_TRUE(t.button);
    ASSERT_EQ(t.labels.size(), 2u);
    EXPECT_EQ(t.labels[1].name, "on");
    ASSERT_EQ(t.layers.size(), 2u);
    // Layer 0, keyframe 0, placement 0 is the box on frame 1, the only placement with alpha,
    // colour transform and filter set.
    const PlacementDef& p = t.layers[0].keyframes[0].placements[0];
    EXPECT_EQ(p.name, "box_mc");
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.alpha, 0.25);
    EXPECT_EQ(p.color.redMultiplier, 0.5);
    EXPECT_EQ(p.color.blueOffset, 10);
    ASSERT_EQ(p.filters.size(), 1u);
    // std::get throws if the variant holds some other filter, so the type is checked along with
    // the value.
    EXPECT_EQ(std::get<GlowFilter>(p.filters[0]).color, 0xFFFF00u);
    EXPECT_EQ(std::get<GlowFilter>(p.filters[0]).blurX, 3);
    ASSERT_EQ(t.actions.size(), 2u);
    EXPECT_EQ(t.actions[1].kind, ActionKind::GotoAndPlay);
    EXPECT_EQ(t.actions[1].targetLabel, "off");
    ASSERT_EQ(t.sounds.size(), 1u);
    EXPECT_EQ(t.sounds[0].frames, 2);
    EXPECT_EQ(m.root.totalFrames, 2);
}

// One refusal: a label for the trace, the input and the pieces of the message. The input is a
// function, so a movie is made only when its case runs.
struct BadCase {
    const char* what;
    std::function<std::string()> text;
    std::vector<std::string> expect;  // every piece must be in the error
};

// Starts from a fresh movie on each call, so a change made for one case cannot reach another. It
// hands back text, and dump throws on strings that are not UTF-8, which is why that case writes
// its text by hand.
std::string edit(const std::function<void(ordered_json&)>& f) {
    ordered_json m = movie_test::everyKindMovie();
    f(m);
    return m.dump();
}

// The smallest clip that places the given symbols: one layer with one keyframe on frame 1, and
// neither class nor frame count. The ids are not looked up, so a clip may name itself or one added
// later.
ordered_json clip(const std::string& id, const std::vector<std::string>& places) {
    ordered_json ps = ordered_json::array();
    for (auto& p : places) ps.push_back(movie_test::place(p));
    return {{"id", id}, {"kind", "clip"}, {"layers", {{{"keyframes", {{{"frame", 1}, {"place", ps}}}}}}}};
}

// A PNG whose header claims a picture far too large.
std::string hugePngBase64() {
    // The case that uses this expects the message to name the size 65536x65536. At four bytes a
    // pixel such a picture would take about 17 GB, so the size has to be refused before pixel
    // memory is asked for.
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                   1,    0,   0,   0,   1,    0,    0,    8,    6, 0, 0, 0,  0,   0,   0,   0};
    return Base64::encode(b);
}

TEST(MovieParser, RefusesMalformedMoviesNamingTheField) {
    // Field paths in the expected messages count from 0 in everyKindMovie: symbols[0] is box, [1]
    // label, [2] pic, [3] beep, [5] nav, and an added clip becomes [6]. Some values sit just past
    // a limit, such as keyframe 5 in a clip of 4 frames. A sound that starts on frame 1 and lasts
    // 9 frames also runs past frame 4. Two keyframes on the same frame count as out of order,
    // because the frames must strictly increase.
    const std::vector<BadCase> cases = {
        {"bad JSON",
         [] { return std::string("{\"format\": \"zmovie\", \"version\": 1,, }"); },
         {"not valid JSON at byte"}},
        {"truncated",
         [] {
             std::string s = movie_test::everyKindMovie().dump();
             return s.substr(0, s.size() / 2);
         },
         {"not valid JSON", "the file ends early"}},
        {"empty", [] { return std::string(); }, {"empty file"}},
        {"not UTF-8", [] { return std::string("{\"format\": \"zm\xff\xfe\"}"); }, {"not valid JSON"}},
        {"too deep", [] { return std::string(200, '[') + std::string(200, ']'); }, {"nested deeper than"}},
        {"top level not an object", [] { return std::string("[1, 2]"); }, {"expected an object"}},
        {"wrong format",
         [] { return edit([](auto& m) { m["format"] = "other"; }); },
         {"field \"format\"", "expected \"zmovie\""}},
        {"newer version",
         [] { return edit([](auto& m) { m["version"] = 2; }); },
         {"field \"version\"", "outside 1..1"}},
        {"width as text",
         [] { return edit([](auto& m) { m["width"] = "640"; }); },
         {"field \"width\"", "expected a number, found a string"}},
        {"absurd width",
         [] { return edit([](auto& m) { m["width"] = 1e9; }); },
         {"field \"width\"", "outside 1..16384"}},
        {"missing height", [] { return edit([](auto& m) { m.erase("height"); }); }, {"field \"height\"", "missing"}},
        {"missing root", [] { return edit([](auto& m) { m.erase("root"); }); }, {"field \"root\"", "missing"}},
        {"unknown top field",
         [] { return edit([](auto& m) { m["colour"] = 1; }); },
         {"field \"colour\"", "unknown field"}},
        {"unknown symbol field",
         [] { return edit([](auto& m) { m["symbols"][0]["fil"] = 1; }); },
         {"symbol \"box\"", "field \"symbols[0].fil\"", "unknown field"}},
        {"unknown kind",
         [] { return edit([](auto& m) { m["symbols"][0]["kind"] = "movie"; }); },
         {"symbol \"box\"", "field \"symbols[0].kind\"", "unknown value \"movie\""}},
        {"frames as fraction",
         [] { return edit([](auto& m) { m["symbols"][5]["frames"] = 2.5; }); },
         {"symbol \"nav\"", "field \"symbols[5].frames\"", "expected a whole number"}},
        {"absurd frame count",
         [] { return edit([](auto& m) { m["symbols"][5]["frames"] = 4000000000u; }); },
         {"field \"symbols[5].frames\"", "outside 1..20000"}},
        {"bad colour",
         [] { return edit([](auto& m) { m["symbols"][0]["figures"][0]["fill"]["color"] = "red"; }); },
         {"field \"symbols[0].figures[0].fill.color\"", "expected a colour"}},
        {"negative width",
         [] { return edit([](auto& m) { m["symbols"][0]["figures"][0]["width"] = -1; }); },
         {"field \"symbols[0].figures[0].width\"", "outside"}},
        {"path not starting with M",
         [] { return edit([](auto& m) {
                  m["symbols"][0]["figures"][2]["commands"][0] = {"L", 1, 1};
              }); },
         {"field \"symbols[0].figures[2].commands[0]\"", "starts with \"M\""}},
        {"path command short",
         [] { return edit([](auto& m) {
                  // L needs x and y and gets one number. {"L", 1} stays an array, since its
                  // entries are not pairs themselves.
                  m["symbols"][0]["figures"][2]["commands"][1] = {"L", 1};
              }); },
         {"field \"symbols[0].figures[2].commands[1]\"", "takes 2 numbers"}},
        {"unknown placement field",
         [] { return edit([](auto& m) { m["symbols"][5]["layers"][0]["keyframes"][0]["place"][0]["scale"] = 2; }); },
         {"symbol \"nav\"", "field \"symbols[5].layers[0].keyframes[0].place[0].scale\"", "unknown field"}},
        {"missing symbol",
         [] { return edit([](auto& m) { m["root"]["layers"][0]["keyframes"][0]["place"][0]["symbol"] = "ghost"; }); },
         {"symbol \"(root)\"", "field \"root.layers[0].keyframes[0].place[0].symbol\"", "unknown symbol \"ghost\""}},
        {"placing a sound",
         [] { return edit([](auto& m) { m["root"]["layers"][0]["keyframes"][0]["place"][0]["symbol"] = "beep"; }); },
         {"field \"root.layers[0].keyframes[0].place[0].symbol\"", "cannot be placed"}},
        {"timeline sound not a sound",
         [] { return edit([](auto& m) { m["symbols"][5]["sounds"][0]["sound"] = "box"; }); },
         {"symbol \"nav\"", "field \"symbols[5].sounds[0].sound\"", "not a sound"}},
        {"timeline sound past the end",
         [] { return edit([](auto& m) { m["symbols"][5]["sounds"][0]["frames"] = 9; }); },
         {"field \"symbols[5].sounds[0].frames\"", "beyond the last frame"}},
        {"duplicate id",
         [] { return edit([](auto& m) { m["symbols"][1]["id"] = "box"; }); },
         {"symbol \"box\"", "field \"symbols[1].id\"", "duplicate symbol id"}},
        {"duplicate class",
         [] { return edit([](auto& m) { m["symbols"][1]["class"] = "BoxShape"; }); },
         {"field \"symbols[1].class\"", "given twice"}},
        {"keyframe past the end",
         [] { return edit([](auto& m) { m["symbols"][5]["layers"][1]["keyframes"][0]["frame"] = 5; }); },
         {"field \"symbols[5].layers[1].keyframes[0].frame\"", "beyond the last frame 4"}},
        {"keyframes out of order",
         [] { return edit([](auto& m) { m["symbols"][5]["layers"][0]["keyframes"][1]["frame"] = 1; }); },
         {"field \"symbols[5].layers[0].keyframes[1].frame\"", "increasing frame order"}},
        {"goto unknown label",
         [] { return edit([](auto& m) { m["symbols"][5]["actions"][1]["to"] = "nowhere"; }); },
         {"field \"symbols[5].actions[1].to\"", "unknown label \"nowhere\""}},
        {"goto without target",
         [] { return edit([](auto& m) { m["symbols"][5]["actions"][1].erase("to"); }); },
         {"field \"symbols[5].actions[1].to\"", "missing"}},
        {"duplicate label",
         [] { return edit([](auto& m) { m["symbols"][5]["labels"][1]["name"] = "off"; }); },
         {"field \"symbols[5].labels[1].name\"", "given twice"}},
        {"bad base64",
         [] { return edit([](auto& m) { m["symbols"][2]["png"] = "@@@@"; }); },
         {"symbol \"pic\"", "field \"symbols[2].png\"", "not base64 data"}},
        {"not a PNG",
         [] { return edit([](auto& m) { m["symbols"][2]["png"] = "aGVsbG8="; }); },
         {"field \"symbols[2].png\"", "not a PNG picture"}},
        {"absurd picture",
         [] { return edit([](auto& m) { m["symbols"][2]["png"] = hugePngBase64(); }); },
         {"field \"symbols[2].png\"", "picture size 65536x65536"}},
        {"empty sound",
         [] { return edit([](auto& m) { m["symbols"][3]["mp3"] = ""; }); },
         {"field \"symbols[3].mp3\"", "no sound data"}},
        {"cycle",
         [] {
             return edit([](auto& m) {
                 // The first clip names the second before that is in the list, so a forward
                 // reference has to be accepted for the cycle to be found. The loop can be
                 // reported at place[0] of one or place[1] of the other, so the expected text
                 // leaves the index open.
                 m["symbols"].push_back(clip("a", {"b"}));
                 m["symbols"].push_back(clip("b", {"box", "a"}));
             });
         },
         {"makes a cycle", ".layers[0].keyframes[0].place[", ".symbol\""}},
        {"clip placing itself",
         [] { return edit([](auto& m) { m["symbols"].push_back(clip("self", {"self"})); }); },
         {"symbol \"self\"", "field \"symbols[6].layers[0].keyframes[0].place[0].symbol\"", "makes a cycle"}},
        {"expansion bomb",
         [] {
             return edit([](auto& m) {
                 std::string prev = "box";
                 // Each level places ten copies of the one before, so level 0 holds 10 boxes and
                 // level 6 holds 10000000, over the limit of 1000000, from seven short symbols.
                 // The root places none of them, so the limit must apply to symbols whether or not
                 // they are used.
                 for (int level = 0; level < 7; ++level) {
                     std::string id = "bomb" + std::to_string(level);
                     m["symbols"].push_back(clip(id, std::vector<std::string>(10, prev)));
                     prev = id;
                 }
             });
         },
         {"expands to more than 1000000 display objects"}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = MovieParser::parse(c.text(), "bad.zmv");
        EXPECT_FALSE(r.movie);
        // rfind with position 0 matches only at the start, so the file name must come first.
        EXPECT_EQ(r.error.rfind("bad.zmv: ", 0), 0u) << r.error;
        for (const auto& piece : c.expect) EXPECT_NE(r.error.find(piece), std::string::npos) << r.error;
    }
}

TEST(MovieParser, AcceptsTheSmallestMovie) {
    // Frame rate, frame count and symbols are left out; the checks below pin what stands in for
    // them: 24, 1 and an empty list.
    auto r = MovieParser::parse(R"({"format":"zmovie","version":1,"width":1,"height":1,"root":{}})", "min.zmv");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.movie->frameRate, 24);
    EXPECT_EQ(r.movie->root.totalFrames, 1);
    EXPECT_TRUE(r.movie->symbols.empty());
}

TEST(MovieParser, Base64RoundTripsEveryLength) {
    // Lengths 0 to 7 cover the three remainders by 3, and so endings with no, one and two padding
    // signs.
    for (std::size_t n = 0; n < 8; ++n) {
        std::vector<std::uint8_t> data;
        // Gives 250, 213, 176 and so on down to 28 for the seventh byte; the values differ and
        // stay above zero, so the unsigned subtraction does not wrap.
        for (std::size_t i = 0; i < n; ++i) data.push_back(std::uint8_t(250 - 37 * i));
        auto back = Base64::decode(Base64::encode(data));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, data);
    }
    // Refused inputs: a length that is not a multiple of 4, then a padding sign with letters after
    // it.
    EXPECT_FALSE(Base64::decode("abc"));
    EXPECT_FALSE(Base64::decode("a=bc"));
    EXPECT_FALSE(Base64::decode("ab=c"));
}

}  // namespace
