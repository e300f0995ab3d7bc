// The headless script driver as a library: a small scene, scripts that pass and scripts that fail.
#include <functional>

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/Today.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/script/DisplayPath.h"
#include "platform/script/HeadlessHost.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/TreeDump.h"
#include "platform/timeline/MovieClip.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

// Each test starts with the same scene: a sprite "menu" at the stage's origin holding a red 50 x
// 50 "btn_go" at (100, 100). The listeners report what reaches them as trace lines, and the
// scripts' expect steps look for those lines. The button therefore covers 100 to 150 both ways,
// and its centre (125, 125) is (25, 25) in its own coordinates, the numbers the tests below rely
// on.
class ScriptRunnerTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        auto menu = make<Sprite>();
        menu->setName("menu");
        auto btn = make<Sprite>();
        btn->setName("btn_go");
        btn->setX(100);
        btn->setY(100);
        btn->graphics().beginFill(0xFF0000);
        btn->graphics().drawRect(0, 0, 50, 50);
        // Traces local coordinates, so a press at the button's centre reads "go down at 25,25"
        // wherever the button has been moved to.
        btn->addEventListener(MouseEvent::MOUSE_DOWN, BoundMethod::fromFunction([](Event* e) {
                                  auto* me = static_cast<MouseEvent*>(e);
                                  traceAll("go down at ", me->localX(), ",", me->localY());
                              }));
        btn->addEventListener(MouseEvent::CLICK, BoundMethod::fromFunction([](Event*) { trace("go clicked"); }));
        menu->addChild(btn);
        stage().addChild(menu);
        stage().addEventListener(Event::ACTIVATE, BoundMethod::fromFunction([](Event*) { trace("app active"); }));
        stage().addEventListener(Event::DEACTIVATE, BoundMethod::fromFunction([](Event*) { trace("app asleep"); }));
        // Reads the size from the stage at the time of the event, so the line shows what the app
        // would see after a screen step.
        stage().addEventListener(Event::RESIZE, BoundMethod::fromFunction([this](Event*) {
                                     traceAll("screen ", stage().stageWidth(), "x", stage().stageHeight());
                                 }));
        stage().addEventListener(MouseEvent::MOUSE_MOVE, BoundMethod::fromFunction([](Event* e) {
                                     auto* me = static_cast<MouseEvent*>(e);
                                     traceAll("moved to ", me->stageX(), ",", me->stageY());
                                 }));
    }
    // Runs a script on the fixture's runtime and returns how many steps failed, leaving the
    // runner's report in out. Host and runner are new for every call, but the scene, the clock and
    // the traces carry over. An expect can thus be met by a line traced before the run, which is
    // why some tests clear TraceSink first.
    int run(const std::string& script) {
        out.clear();
        HeadlessHost host(rt());
        ScriptRunner runner(host, [this](std::string_view l) { out += std::string(l) + "\n"; });
        return runner.run(ScriptParser::parse(script));
    }
    std::string out;
};

TEST_F(ScriptRunnerTest, APassingRun) {
    auto shot = (scratch() / "a.png").string();
    int failed =
        run("# a comment, and a blank line\n"
            "\n"
            "frames 3\n"
            "wait 500\n"
            "click btn_go\n"
            "expect go clicked\n"
            "expect go down at 25,25\n"
            "expect-not nothing like this\n"
            "press menu/btn_go\n"
            "release menu/btn_go\n"
            "move 10 20\n"
            "expect moved to 10,20\n"
            "screen 1280 800\n"
            "expect screen 1280x800\n"
            "activate\n"
            "frames 1\n"
            "deactivate\n"
            "frames 1\n"
            "expect app active\n"
            "expect app asleep\n"
            "tree\n"
            "screenshot " +
            shot + "\n");
    EXPECT_EQ(failed, 0) << out;
    // The script has 22 lines, but the comment and the blank one are not steps, which leaves 20.
    EXPECT_NE(out.find("script: 20 steps, 0 failed"), std::string::npos) << out;
    // 3 frames at 24 fps, 500 ms, then 2 more frames.
    EXPECT_NEAR(rt().now(), 5 * 1000.0 / 24 + 500, 1e-6);
    // The dump indents two spaces per level, so this one string also checks the nesting: stage,
    // then menu, then button.
    EXPECT_NE(
        out.find("Stage visible x=0 y=0\n  Sprite \"menu\" visible x=0 y=0\n    Sprite \"btn_go\" visible x=100 y=100"),
        std::string::npos)
        << out;
    // The screenshot is of the screen the app sees: 1280 x 800, the stage centred in it.
    cairo_surface_t* s = cairo_image_surface_create_from_png(shot.c_str());
    // Stops here if the file is missing or not a PNG, since the sizes below would mean nothing on
    // an error surface.
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 1280);
    EXPECT_EQ(cairo_image_surface_get_height(s), 800);
    cairo_surface_destroy(s);
}

TEST_F(ScriptRunnerTest, FailuresAreCountedAndTheRunGoesOn) {
    int failed =
        run("expect never written\n"
            "click no_such/thing\n"
            "frames many\n"
            "jump 3\n"
            "click btn_go\n"
            "expect-not go clicked\n"
            "expect go clicked\n");
    EXPECT_EQ(failed, 5);
    EXPECT_NE(out.find("script: line 1: FAILED expect never written: no trace line contains \"never written\""),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 2: FAILED click no_such/thing: nothing found at no_such/thing"), std::string::npos);
    EXPECT_NE(out.find("line 3: FAILED frames many: expected frames N"), std::string::npos);
    EXPECT_NE(out.find("line 4: FAILED jump 3: expected one of: frames N"), std::string::npos);
    EXPECT_NE(out.find("line 6: FAILED expect-not go clicked: a trace line contains it: go clicked"),
              std::string::npos);
    EXPECT_NE(out.find("script: 7 steps, 5 failed"), std::string::npos);
    // The later click ran despite the failures before it.
    EXPECT_TRUE(traced("go clicked"));
}

TEST_F(ScriptRunnerTest, ACaretTiesTheExpectedTextToTheStartOfALine) {
    // Both lines are traced before any run. The first has "loaderError" in its middle, so the
    // plain text is found while the one with a caret is not.
    trace("file list loaderError: missing");
    trace("go clicked");
    EXPECT_EQ(run("expect ^go clicked\nexpect-not ^loaderError\nexpect loaderError\n"), 0) << out;
    // "go clicked" contains "clicked" but does not begin with it, so the step fails.
    EXPECT_EQ(run("expect ^clicked\n"), 1);
    EXPECT_EQ(run("expect-not ^file list\n"), 1);
    EXPECT_NE(out.find("a trace line contains it: file list loaderError: missing"), std::string::npos) << out;
}

TEST_F(ScriptRunnerTest, ScriptedPressesReachHiddenAndMouseDisabledObjects) {
    auto* btn = DisplayPath::find(stage(), "btn_go");
    ASSERT_NE(btn, nullptr);
    btn->setVisible(false);
    btn->setMouseEnabled(false);
    // A click step sends its events to the object the path names, without asking whether a finger
    // could hit it. A tap in the same state is refused, as the tests for tap show.
    EXPECT_EQ(run("click menu/btn_go\nexpect go clicked\n"), 0) << out;
}

// A sprite of the given size placed on a parent, optionally listening for presses.
Ref<Sprite> box(DisplayObjectContainer& parent, const std::string& name, double x, double y, double w, double h) {
    auto s = make<Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    // The rectangle starts at the sprite's own origin, so x and y are its top left corner on the
    // parent and w by h is the area that takes presses.
    s->graphics().beginFill(0x00FF00);
    s->graphics().drawRect(0, 0, w, h);
    // Added after the parent's present children, so it lies above them. On the stage that puts it
    // over the menu and its button.
    parent.addChild(s);
    return s;
}

TEST_F(ScriptRunnerTest, TapGoesWhereAFingerGoesAndPressStillReachesACoveredButton) {
    // A hint with mouse input on lies over the button.
    auto cover = box(stage(), "hint_mc", 90, 90, 80, 80);
    // The cover spans 90 to 170 both ways and the button 100 to 150, so no point of the button is
    // left for the tap to use.
    EXPECT_EQ(run("tap btn_go\n"), 1);
    EXPECT_NE(out.find("FAILED tap btn_go: btn_go covered: a press at (125, 125) goes to hint_mc"), std::string::npos)
        << out;
    // The refused tap must not have pressed anything. This also shows that the line expected from
    // the press below is a new one.
    EXPECT_FALSE(traced("go down at"));
    EXPECT_EQ(run("press btn_go\nexpect go down at 25,25\n"), 0) << out;

    // Once the cover takes no mouse input, the tap reaches the button at its centre, down and up.
    cover->setMouseEnabled(false);
    // The press above already traced "go down at 25,25". Without clearing, the next expect would
    // pass even if the tap did nothing.
    TraceSink::clear();
    EXPECT_EQ(run("tap menu/btn_go\nexpect go down at 25,25\nexpect go clicked\n"), 0) << out;

    // A cover over the middle only: the tap finds an uncovered part of the button.
    cover->setMouseEnabled(true);
    // The first 80 x 80 rectangle has to go, or it would still cover the whole button beneath the
    // smaller one.
    cover->graphics().clear();
    cover->graphics().beginFill(0);
    cover->graphics().drawRect(20, 20, 30, 30);  // stage 110..140 of the button's 100..150
    TraceSink::clear();
    // The centre (125, 125) is still covered, so the press lands elsewhere on the button. The
    // script therefore asks for the click alone and not for the position.
    EXPECT_EQ(run("tap btn_go\nexpect go clicked\n"), 0) << out;
}

TEST_F(ScriptRunnerTest, TapRefusesWhatAFingerCannotReach) {
    // One way to put the button out of a finger's reach. setUp changes the scene, step is the
    // script to run, and why is the reason that must follow the step's text in the failure
    // message.
    struct Case {
        const char* name;
        std::function<void(Sprite& menu, Sprite& btn)> setUp;
        const char* step;
        const char* why;
    };
    // A case may change only what the end of the loop puts back: the menu's place on the stage,
    // its visibility and mouseChildren, and the button's visibility, mouse input and x. A case
    // that changes anything else needs its own reset there, or it leaks into the cases after it.
    const Case cases[] = {
        {"missing", [](Sprite&, Sprite&) {}, "tap menu/btn_stop", "nothing found at menu/btn_stop"},
        {"hidden", [](Sprite&, Sprite& b) { b.setVisible(false); }, "tap btn_go", "btn_go hidden"},
        {"inside a hidden parent", [](Sprite& m, Sprite&) { m.setVisible(false); }, "tap btn_go",
         "btn_go hidden: menu is not visible"},
        {"no mouse input", [](Sprite&, Sprite& b) { b.setMouseEnabled(false); }, "tap btn_go",
         "btn_go takes no mouse input: a press at (125, 125) goes to the stage"},
        {"a parent keeps its children's presses", [](Sprite& m, Sprite&) { m.setMouseChildren(false); }, "tap btn_go",
         "btn_go takes no mouse input: a press at (125, 125) goes to menu"},
        {"off the screen", [](Sprite&, Sprite& b) { b.setX(1100); }, "tap btn_go",
         "btn_go off the screen: its bounds (1100, 100) 50 x 50 lie outside the screen's (0, 0) 1024 x 768"},
        {"removed from the stage", [this](Sprite& m, Sprite&) { stage().removeChild(&m); }, "tap btn_go",
         "nothing found at btn_go"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* menu = static_cast<Sprite*>(DisplayPath::find(stage(), "menu"));
        // Keeps the menu alive through the case that takes it off the stage. The stage may hold
        // the last other reference, and the code below still uses the raw pointer to put the menu
        // back.
        Ref<Sprite> hold(menu);
        c.setUp(*menu, *static_cast<Sprite*>(DisplayPath::find(*menu, "btn_go")));
        // Leaves only this case's traces, so the check for "go down at" below cannot be upset by
        // an earlier one.
        TraceSink::clear();
        EXPECT_EQ(run(c.step), 1);
        EXPECT_NE(out.find(std::string("FAILED ") + c.step + ": " + c.why), std::string::npos) << out;
        // Refusing has to come before pressing: a failed tap sends the button no mouse down.
        EXPECT_FALSE(traced("go down at"));
        // Back as it was for the next case.
        if (!menu->parent()) stage().addChild(menu);
        menu->setVisible(true);
        menu->setMouseChildren(true);
        auto* btn = DisplayPath::find(*menu, "btn_go");
        btn->setVisible(true);
        btn->setMouseEnabled(true);
        btn->setX(100);
    }
}

TEST_F(ScriptRunnerTest, AWiderScreenShowsMoreOfTheStageToTap) {
    // Moved to the left edge, as the app's home buttons are: off a 4:3 screen, on a wide one.
    DisplayPath::find(stage(), "btn_go")->setX(-80);
    // The button now spans -80 to -30, wholly left of the 0 where the 1024 x 768 screen begins.
    EXPECT_EQ(run("tap btn_go\n"), 1);
    EXPECT_NE(out.find("btn_go off the screen"), std::string::npos) << out;
    // The button has not moved. The wider screen also shows some of the stage left of 0, so the
    // same tap now finds it.
    EXPECT_EQ(run("screen 1280 800\ntap btn_go\nexpect go clicked\n"), 0) << out;
}

TEST_F(ScriptRunnerTest, DragPressesMovesInFramesAndLetsGoOnTheScreen) {
    auto* btn = static_cast<Sprite*>(DisplayPath::find(stage(), "btn_go"));
    // The button owns the listeners that capture this. A strong Ref in them would make a cycle and
    // keep the button alive for good.
    WeakRef<Sprite> weak(btn);
    btn->addEventListener(MouseEvent::MOUSE_DOWN, BoundMethod::fromFunction([weak](Event*) {
                              if (Sprite* s = weak.get()) s->startDrag();
                          }));
    btn->addEventListener(MouseEvent::MOUSE_UP, BoundMethod::fromFunction([weak](Event* e) {
                              auto* me = static_cast<MouseEvent*>(e);
                              traceAll("let go at ", me->stageX(), ",", me->stageY());
                              if (Sprite* s = weak.get()) s->stopDrag();
                          }));
    long before = rt().frameCount();
    EXPECT_EQ(run("drag btn_go 425 325\nexpect let go at 425,325\n"), 0) << out;
    // A drag step spreads its movement over eight frames, so the clock moves on by as many.
    EXPECT_EQ(rt().frameCount() - before, 8);
    // Pressed at its centre (125, 125) and carried 300 along and 200 down, an eighth at a time.
    EXPECT_DOUBLE_EQ(btn->x(), 400);
    // The button keeps its offset from the pointer: it began at y 100 and was carried from 125 to
    // 325, so it ends at 300.
    EXPECT_DOUBLE_EQ(btn->y(), 300);
    // The first eighth of the way: 125 + 300 / 8 = 162.5 across and 125 + 200 / 8 = 150 down.
    EXPECT_TRUE(traced("moved to 162.5,150"));
    // A point past the screen's edge is kept on it.
    EXPECT_EQ(run("drag btn_go 5000 -40\nexpect let go at 1024,0\n"), 0) << out;
    // A drag from what a finger cannot reach does not start.
    btn->setVisible(false);
    EXPECT_EQ(run("drag btn_go 10 10\n"), 1);
    EXPECT_NE(out.find("FAILED drag btn_go 10 10: btn_go hidden"), std::string::npos) << out;
}

TEST_F(ScriptRunnerTest, BrokenLines) {
    struct Case {
        const char* line;
        const char* expected;
    };
    // The lines break in different ways: an argument missing, one too many, not a number, or out
    // of range. A frame count must be whole, so 1.5 is refused, and 2147483648 is one more than a
    // signed 32-bit integer holds. Dates are checked too: there is no month 13 and no day 0.
    const Case cases[] = {
        {"frames", "frames N"},
        {"frames -1", "frames N"},
        {"frames 1.5", "frames N"},
        {"wait soon", "wait MS"},
        {"click", "PATH"},
        {"click a b", "PATH"},
        {"move 1", "move X Y"},
        {"expect", "expect TEXT"},
        {"screenshot out.jpg", "FILE.png"},
        {"screen 0 768", "screen W H"},
        {"tree please", "tree"},
        {"activate now", "activate"},
        {"tap", "tap PATH"},
        {"tap a b", "tap PATH"},
        {"drag btn 1", "drag PATH X Y"},
        {"drag btn x 2", "drag PATH X Y"},
        {"frames 2147483648", "frames N"},
        {"wait 1e12", "wait MS"},
        {"wait inf", "wait MS"},
        {"today 13 1", "today MONTH DAY"},
        {"today 4", "today MONTH DAY"},
        {"today 2 0", "today MONTH DAY"},
        {"seed", "seed N"},
        {"seed -2", "seed N"},
        {"seed 1e30", "seed N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptStep s = ScriptParser::parseLine(c.line, 9);
        // A bad line does not stop the parser. It comes back as a Broken step carrying the
        // accepted form and its line number, from which the runner can report it when its turn
        // comes.
        EXPECT_EQ(s.kind, StepKind::Broken);
        EXPECT_NE(s.expected.find(c.expected), std::string::npos) << s.expected;
        EXPECT_EQ(s.line, 9);
    }
    // Spaces around the text are dropped and those inside it are kept.
    EXPECT_EQ(ScriptParser::parseLine("expect  two words ", 1).text, "two words");
    // Unlike a frame count, a wait may have a fraction.
    EXPECT_EQ(ScriptParser::parseLine("wait 12.5", 1).a, 12.5);
}

TEST_F(ScriptRunnerTest, TodayAndSeedSetTheDateAndTheDrawsThatFollow) {
    EXPECT_EQ(run("today 4 30\nseed 7\n"), 0);
    // The date set by a script outlives the run, so it is read first and the system's date is
    // restored straight after, before a failed check or a later test can meet it.
    const Date d = Today::now();
    Today::useSystem();
    EXPECT_EQ(d.month, 4);
    EXPECT_EQ(d.day, 30);
    // This must be the first draw after the run. Seeding again with 7 and drawing once has to give
    // the same number, and a draw in between would shift the sequence.
    const double first = Random::next();
    Random::seed(7);
    EXPECT_EQ(Random::next(), first) << "the draws after a seed step are the seed's";
}

TEST_F(ScriptRunnerTest, TreeShowsClassFrameLabelAndVisibility) {
    auto tl = std::make_shared<Timeline>();
    // Four frames, with the label on the second.
    tl->frames(4).label("intro", 2);
    auto clip = make<MovieClip>(tl);
    clip->setName("main_index");
    clip->setClassName("MainIndex");
    clip->setVisible(false);
    clip->setX(12.5);
    clip->gotoAndStop(3);
    // Frames count from 1. Frame 3 has no label of its own, so the dump shows "intro", which began
    // on frame 2. The class name is the one set above, not MovieClip.
    EXPECT_EQ(TreeDump::describe(*clip), "MainIndex \"main_index\" frame=3/4 label=\"intro\" hidden x=12.5 y=0");
}

TEST_F(ScriptRunnerTest, PathsMatchTheFirstNameDepthFirst) {
    // Two "btn_go": the one inside the earlier subtree wins; a path can step into the second.
    auto other = make<Sprite>();
    other->setName("other");
    auto second = make<Sprite>();
    second->setName("btn_go");
    other->addChild(second);
    stage().addChild(other);
    auto* menu = stage().getChildByName("menu");
    // The menu went onto the stage before "other", so its subtree is searched first and its button
    // is the one found.
    EXPECT_EQ(DisplayPath::find(stage(), "btn_go")->parent(), menu);
    EXPECT_EQ(DisplayPath::find(stage(), "other/btn_go"), second.get());
    // Each part of a path is looked for beneath the object found for the part before it. "other"
    // is the menu's sibling, so it is not found there.
    EXPECT_EQ(DisplayPath::find(stage(), "menu/other"), nullptr);
    // An empty part between two slashes matches nothing; it is not skipped.
    EXPECT_EQ(DisplayPath::find(stage(), "menu//btn_go"), nullptr);
    EXPECT_EQ(DisplayPath::find(stage(), ""), nullptr);
}

}  // namespace
