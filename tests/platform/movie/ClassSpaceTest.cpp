/*
 * Builds objects by class name from movies written as JSON. A movie passes through
 * MovieParser::parse and MovieLibrary::create into ClassSpace::add, after which clips, shapes,
 * sounds and fonts can be asked for by name. Factories written in code and built-in movies go into
 * the same space, and an app class can borrow a symbol's timeline. The space is shared by all
 * tests, so the fixture clears it before and after each one.
 */
#include <gtest/gtest.h>

#include "MovieFixtures.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/media/Sound.h"
#include "platform/movie/BuiltInLibrary.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/text/TextField.h"
#include "support/TestRuntime.h"

using namespace platform;
using movie_test::ordered_json;

namespace {

class ClassSpaceTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        // The first definition of a name wins, so a class left from an earlier test would hide the
        // one this test adds.
        ClassSpace::get().clear();
    }
    void TearDown() override {
        ClassSpace::get().clear();
        TestRuntime::TearDown();
    }
    // Turns a JSON tree into a library. A parse failure is recorded with the parser's message but
    // does not stop the test; the result is then null.
    std::shared_ptr<MovieLibrary> library(const ordered_json& j, const std::string& name = "lib.zmv") {
        auto r = MovieParser::parse(j.dump(), name);
        EXPECT_TRUE(r) << r.error;
        return r ? MovieLibrary::create(r.movie) : nullptr;
    }
};

// A movie with one clip class whose frame 1 shows a text saying `word`.
ordered_json oneClass(const std::string& cls, const std::string& word) {
    ordered_json m = movie_test::emptyMovie();
    m["symbols"].push_back({{"id", "t"}, {"kind", "text"}, {"text", word}});
    // One layer with one keyframe on frame 1, which places symbol "t" under the instance name
    // "word". Tests find the text by that instance name, not by the symbol id.
    m["symbols"].push_back(
        {{"id", "c"},
         {"kind", "clip"},
         {"class", cls},
         {"layers", {{{"keyframes", {{{"frame", 1}, {"place", {movie_test::place("t", "word")}}}}}}}}});
    return m;
}

TEST_F(ClassSpaceTest, BuildsEveryKindByClassName) {
    auto lib = library(movie_test::everyKindMovie());
    ASSERT_TRUE(lib);
    auto added = ClassSpace::get().add(lib);
    // The result lists the classes this call defined. A name that was already taken is left out,
    // as FirstDefinitionWins shows.
    EXPECT_EQ(added.size(), 6u);
    auto& space = ClassSpace::get();

    auto nav = space.createClip("NavTest");
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->className(), "NavTest");
    EXPECT_TRUE(nav->buttonMode());
    EXPECT_EQ(nav->totalFrames(), 4);
    EXPECT_EQ(nav->frameOfLabel("on"), 3);
    auto* box = nav->getChildByName("box_mc");
    ASSERT_TRUE(box);
    EXPECT_STREQ(box->kind(), "Shape");
    EXPECT_EQ(box->className(), "BoxShape");
    EXPECT_EQ(box->x(), 5);
    EXPECT_EQ(box->alpha(), 0.25);
    EXPECT_EQ(box->colorTransform().redMultiplier, 0.5);
    ASSERT_EQ(box->filters().size(), 1u);
    // The unchecked cast relies on the kind being "Shape", as expected above.
    EXPECT_EQ(static_cast<Shape*>(box)->graphics().figures().size(), 3u);
    auto* txt = as<TextField>(nav->getChildByName("txt"));
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), "Hello");
    EXPECT_EQ(txt->defaultTextFormat().size, 18);
    EXPECT_EQ(txt->textColor(), 0x112233u);
    EXPECT_EQ(txt->x(), 1);
    EXPECT_EQ(txt->fieldWidth(), 120);

    // The same instance carries on into frame 2 with its new position; frame 3 adds the picture.
    nav->gotoAndStop(2);
    // The same pointer means the placement was moved and not rebuilt, so a reference held across
    // frames stays good while the instance lasts.
    EXPECT_EQ(nav->getChildByName("box_mc"), box);
    EXPECT_EQ(box->x(), 50);
    EXPECT_EQ(nav->getChildByName("txt"), nullptr);
    nav->gotoAndStop("on");
    auto* photo = as<Bitmap>(nav->getChildByName("photo"));
    ASSERT_TRUE(photo);
    // Opaque red, with alpha in the top byte.
    EXPECT_EQ(photo->bitmapData()->getPixel32(0, 0), 0xFFFF0000u);
    // The empty keyframe on 4 ends the instance; frame 4's action sends the playhead back to "off".
    EXPECT_EQ(nav->timeline()->layers.at(0).placements.at(0).endFrame, 3);
    // The action runs inside gotoAndStop, with no frame step needed, and its own jump overrides
    // the stop: the clip ends on frame 1 and playing.
    nav->gotoAndStop(4);
    EXPECT_EQ(nav->currentFrame(), 1);
    EXPECT_TRUE(nav->isPlaying());

    auto shape = space.create("BoxShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getBounds(shape.get()).width, 12);  // 10 wide plus half the 2 px line each side

    auto beep = space.createSound("Beep");
    ASSERT_TRUE(beep);
    EXPECT_GT(beep->length(), 0);
    auto font = space.font("RoundFace");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face, "Quicksand");
    // The kind can be asked for without building an instance; for an unknown name the answer is
    // empty.
    EXPECT_EQ(space.kindOf("Pic"), SymbolKind::Bitmap);
}

TEST_F(ClassSpaceTest, UnknownOrWrongKindIsNull) {
    ClassSpace::get().add(library(movie_test::everyKindMovie()));
    auto& space = ClassSpace::get();
    // An unknown name gives an empty result and not an exception, so callers have to test what
    // they get before using it.
    EXPECT_FALSE(space.has("Nope"));
    EXPECT_FALSE(space.create("Nope"));
    EXPECT_FALSE(space.createClip("Nope"));
    EXPECT_FALSE(space.createSound("Nope"));
    EXPECT_FALSE(space.font("Nope"));
    EXPECT_FALSE(space.createClip("BoxShape"));  // a shape, not a clip
    EXPECT_FALSE(space.create("Beep"));          // a sound is not displayable
    // NavTest and Beep do exist, so these two fail on the kind and not on the name.
    EXPECT_FALSE(space.createSound("NavTest"));
    EXPECT_FALSE(space.font("Beep"));
    EXPECT_FALSE(space.kindOf("Nope"));
}

TEST_F(ClassSpaceTest, FirstDefinitionWins) {
    auto& space = ClassSpace::get();
    EXPECT_EQ(space.add(library(oneClass("Shared", "first"))).size(), 1u);
    // The second library itself is valid, but its only class name is taken, so the call adds
    // nothing and "first" stays in place.
    EXPECT_TRUE(space.add(library(oneClass("Shared", "second"))).empty());
    auto clip = space.createClip("Shared");
    ASSERT_TRUE(clip);
    EXPECT_EQ(as<TextField>(clip->getChildByName("word"))->text(), "first");

    // Factories and library classes share one set of names: "Coded" is then closed to a second
    // factory, and "Shared" to a factory that comes after a library class.
    EXPECT_TRUE(space.addFactory("Coded", [] { return Ref<DisplayObject>(make<Sprite>()); }));
    EXPECT_FALSE(space.addFactory("Coded", [] { return Ref<DisplayObject>(make<Shape>()); }));
    EXPECT_FALSE(space.addFactory("Shared", [] { return Ref<DisplayObject>(make<Shape>()); }));
    auto coded = space.create("Coded");
    ASSERT_TRUE(coded);
    // Getting a Sprite shows that the first factory was kept, as the refused one makes a Shape.
    // The class name comes from the registration, since the factory sets none.
    EXPECT_STREQ(coded->kind(), "Sprite");
    EXPECT_EQ(coded->className(), "Coded");
}

// An app class that is a MovieClip and takes the look of a library clip class.
class NavBar : public MovieClip {
public:
    // Applied in the constructor, so the clip has its frames and children by the time make()
    // returns. The outcome goes into a member because a constructor cannot return it.
    NavBar() { linked = ClassSpace::get().applyTimeline(*this, "NavTest"); }
    // This initialiser runs before the constructor body, so it does not overwrite the result
    // stored there.
    bool linked = false;
};

TEST_F(ClassSpaceTest, AppClassTakesItsTimelineFromTheSymbol) {
    ClassSpace::get().add(library(movie_test::everyKindMovie()));
    auto bar = make<NavBar>();
    EXPECT_TRUE(bar->linked);
    EXPECT_EQ(bar->className(), "NavTest");
    EXPECT_EQ(bar->totalFrames(), 4);
    EXPECT_TRUE(bar->buttonMode());
    EXPECT_TRUE(bar->getChildByName("box_mc"));

    auto plain = make<MovieClip>();
    // A shape has no timeline to give and an unknown name has nothing at all; both are refused and
    // the clip keeps its single frame.
    EXPECT_FALSE(ClassSpace::get().applyTimeline(*plain, "BoxShape"));
    EXPECT_FALSE(ClassSpace::get().applyTimeline(*plain, "Nope"));
    EXPECT_EQ(plain->totalFrames(), 1);
}

TEST_F(ClassSpaceTest, BuiltInLibraryIsThereBeforeAnyLoad) {
    // The class can be built straight after addMovie, with no call to ClassSpace::add in the test.
    EXPECT_TRUE(BuiltInLibrary::addMovie(oneClass("mc_window_bg", "bg").dump(), "builtin"));
    EXPECT_TRUE(ClassSpace::get().createClip("mc_window_bg"));

    // Broken JSON gives false and a trace line that carries the given name, and the built-in
    // library still takes the factory added next.
    EXPECT_FALSE(BuiltInLibrary::addMovie("{ broken", "builtin-bad"));
    EXPECT_TRUE(traced("built-in library: builtin-bad: not valid JSON"));
    EXPECT_TRUE(BuiltInLibrary::addFactory("PellowaySplash", [] { return Ref<DisplayObject>(make<MovieClip>()); }));
    // The factory's declared result is only a DisplayObject; createClip accepts it because the
    // object it makes is a MovieClip.
    EXPECT_TRUE(ClassSpace::get().createClip("PellowaySplash"));
}

TEST_F(ClassSpaceTest, InstancesShareOneTimeline) {
    ClassSpace::get().add(library(movie_test::everyKindMovie()));
    auto a = ClassSpace::get().createClip("NavTest");
    auto b = ClassSpace::get().createClip("NavTest");
    EXPECT_NE(a.get(), b.get());
    // Both clips point at one timeline, so a change made to it through one would show in the
    // other. Their children are separate objects.
    EXPECT_EQ(a->timeline(), b->timeline());
    EXPECT_NE(a->getChildByName("box_mc"), b->getChildByName("box_mc"));
}

}  // namespace
