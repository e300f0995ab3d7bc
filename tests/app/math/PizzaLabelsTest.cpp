// Scene 4 of the pizza activity: the labels go onto their pieces in turn, out of turn is a
// "bloop", a landed label speaks its fraction and then "bell", and a labelled piece speaks again.
#include <gtest/gtest.h>

#include "PizzaFixture.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/PizzaLabels.h"
#include "platform/text/TextField.h"

using namespace pizza_test;
using app::PizzaLabels;

namespace {

// Every test starts on scene 4 with nothing labelled. Turns go by index: 0 is label14 on the
// quarter, 1 is label18 on the eighth, 2 is label12 on the half; picked() and pendingRestore() use
// the same numbers.
class PizzaLabelsTest : public PizzaFixture {
protected:
    void SetUp() override {
        PizzaFixture::SetUp();
        open();
        goTo(4);
    }
    PizzaLabels* labels() const { return dynamic_cast<PizzaLabels*>(viewer->scene()); }
    MovieClip* value(const char* label) const { return part(label)->getChild<MovieClip>("valueMC"); }
    // A highlighted value has its red multiplier at 1; the restored colour has another value
    // there.
    bool red(const char* label) const { return value(label)->colorTransform().redMultiplier == 1; }
    int orbs() const {
        int n = 0;
        for (auto& h : viewer->hints()) n += h->spkOrb ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(PizzaLabelsTest, EntryShowsOnlyTheFirstFractionAndPointsAtIt) {
    ASSERT_TRUE(labels());
    EXPECT_EQ(sound(), "labelPizza");
    // The denominators are written from the start although their values are still transparent, so
    // a later turn only has to fade them in.
    EXPECT_EQ(value("label12")->getChild<TextField>("denominatorTF")->text(), "2");
    EXPECT_EQ(value("label18")->getChild<TextField>("denominatorTF")->text(), "8");
    EXPECT_DOUBLE_EQ(value("label12")->alpha(), 0);
    EXPECT_DOUBLE_EQ(value("label18")->alpha(), 0);
    EXPECT_DOUBLE_EQ(value("label14")->alpha(), 1);
    EXPECT_EQ(under(part("label14")), part("label14"));
    EXPECT_NE(under(part("label18")), part("label18")) << "the 1/8 label waits for its turn";
    EXPECT_EQ(orbs(), 1);
    EXPECT_FALSE(nav("next_btn")->visible());
}

TEST_F(PizzaLabelsTest, APieceOutOfTurnBloopsAndTheHintsComeBackLater) {
    // The quarter is due first, which makes both of these pieces out of turn.
    for (const char* piece : {"eighth", "half"}) {
        SCOPED_TRACE(piece);
        const Point before{part("label18")->x(), part("label18")->y()};
        tap(part(piece));
        EXPECT_EQ(sound(), "bloop");
        EXPECT_EQ(orbs(), 0);
        // A flight lands at 1.5 s, so after 2 s a label wrongly picked would have moved.
        seconds(2);
        EXPECT_EQ(part("label18")->x(), before.x) << "nothing moves";
        EXPECT_FALSE(labels()->picked(1));
        // This makes 5.1 s since the tap. The second pass needs the orb back, or its own check
        // that the tap removes it would prove nothing.
        seconds(3.1);
        EXPECT_EQ(orbs(), 1);
    }
}

TEST_F(PizzaLabelsTest, APickFliesTheLabelLandsSpeakingThenOpensTheNextTurn) {
    // A press on the piece picks its label as a press on the label does.
    tap(part("quarter"));
    EXPECT_TRUE(labels()->picked(0));
    EXPECT_EQ(sound(), "paper");
    EXPECT_EQ(part("label14")->currentLabel(), "select");
    EXPECT_FALSE(viewer->movie()->mouseChildren()) << "nothing in the movie is pressable in flight";
    // Just past the landing, the fraction is playing and "bell" waits behind it. The movie stays
    // locked for about 30 frames more, which the 31 frames below run out.
    seconds(1.55);  // landed at 1.5 s
    EXPECT_NEAR(part("label14")->x(), part("quarter")->x(), 0.01);
    EXPECT_EQ(sound(), "oneFourth");
    EXPECT_EQ(lastSound(), "bell");
    EXPECT_TRUE(red("label14"));
    EXPECT_TRUE(DividePizza::glowing(part("quarter")));
    EXPECT_FALSE(viewer->movie()->mouseChildren());
    rt().runFrames(31);  // opened
    EXPECT_TRUE(viewer->movie()->mouseChildren());
    EXPECT_FALSE(red("label14"));
    EXPECT_FALSE(DividePizza::glowing(part("quarter")));
    EXPECT_EQ(under(part("label18")), part("label18"));
    // The next value takes about a second to fade in, while the half's stays hidden until its own
    // turn.
    seconds(1.1);
    EXPECT_DOUBLE_EQ(value("label18")->alpha(), 1);
    EXPECT_DOUBLE_EQ(value("label12")->alpha(), 0);

    // A tap on the labelled piece speaks it, locked for 30 frames.
    untilQuiet();
    tap(part("quarter"));
    EXPECT_EQ(sound(), "oneFourth");
    EXPECT_TRUE(red("label14"));
    // pendingRestore() gives the index of the piece still highlighted after a tap, and -1 once its
    // colour is back.
    EXPECT_EQ(labels()->pendingRestore(), 0);
    rt().runFrames(31);
    EXPECT_EQ(labels()->pendingRestore(), -1);
    EXPECT_FALSE(red("label14"));
}

TEST_F(PizzaLabelsTest, ASecondLabelledPieceRestoresTheFirstAtOnceAndTheHalfBringsNext) {
    // Two full turns come first, each a flight of 1.5 s and then the lock of 30 frames, because
    // only a labelled piece speaks again when tapped.
    tap(part("label14"));
    seconds(1.6);
    rt().runFrames(31);
    tap(part("label18"));
    seconds(1.6);
    rt().runFrames(31);
    tap(part("quarter"));
    EXPECT_EQ(labels()->pendingRestore(), 0);
    // No frame runs between the two taps, so the first piece's 30 frames cannot have passed: only
    // this tap can have restored it.
    tap(part("eighth"));
    EXPECT_EQ(sound(), "oneEighth");
    EXPECT_EQ(labels()->pendingRestore(), 1);
    EXPECT_FALSE(red("label14")) << "the first is restored at once";
    EXPECT_TRUE(red("label18"));
    rt().runFrames(31);
    tap(part("half"));
    EXPECT_TRUE(labels()->picked(2));
    // Next is bracketed at about 3 s after the last pick: still hidden at 2.9 s, shown by 3.1 s.
    seconds(2.9);
    EXPECT_FALSE(nav("next_btn")->visible());
    seconds(0.2);
    EXPECT_TRUE(nav("next_btn")->visible());
}
