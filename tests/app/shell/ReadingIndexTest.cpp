// The reading index: button typing and name forming, section indexes, activities and the way
// back, bubbles, anime buttons, the info panel, the 30-second kill and the colours; the hosted
// twin.
#include <algorithm>

#include <gtest/gtest.h>

#include "IndexFixture.h"
#include "IndexMovies.h"
#include "app/reading/ZBIntro.h"
#include "app/shell/IndexRules.h"
#include "app/shell/ZBIndex.h"
#include "app/shell/ZBIndexApp.h"
#include "platform/core/Today.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/SystemIdleMode.h"
#include "platform/text/TextField.h"

using namespace app;
using platform::MovieClip;
using platform::Ref;
using BtnType = IndexRules::BtnType;

namespace {

TEST(IndexRulesTest, ButtonTyping) {
    // In rows where `button` is false the type is mere filler, since the loop asks for a type only
    // when the name counts as a button.
    struct Case {
        const char* name;
        bool button;
        BtnType type;
    } cases[] = {
        {"title_btn", true, BtnType::Title},
        {"btn_title_index", true, BtnType::Title},  // "title" wins over "index"
        {"s01_btn_title_comics", true, BtnType::Title},
        {"btnInfo", true, BtnType::Info},
        {"btnInfoBubble", true, BtnType::Info},  // "btnInfo" wins over "Bubble", "Anime", "index", "_btn_"
        {"btnInfoAnime_index", true, BtnType::Info},
        {"x_btn_btnInfo", true, BtnType::Info},
        {"btnBubble3", true, BtnType::Bubble},
        {"btnBubbleAnime", true, BtnType::Bubble},
        {"btnAnimeDragon", true, BtnType::Anime},
        {"btnAnime_index", true, BtnType::Anime},
        {"idx_btn_comics_index", true, BtnType::Index},
        {"_btn_preference_index", true, BtnType::Index},
        {"bk1_btn_folk_tales_carrot_soup", true, BtnType::Activity},
        {"_btn_preference_rotate", true, BtnType::Title},  // never an activity
        {"btnLogo", true, BtnType::Title},                 // the fallback
        {"dragonShad_btn", true, BtnType::None},           // "shad" in any case: no button
        {"btnSHADOW", true, BtnType::None},
        {"info_btn", false, BtnType::Title},
        {"lock_btn", false, BtnType::Title},
        {"btn_VC", false, BtnType::Title},
        {"btn_math2", false, BtnType::Title},
        {"btn_math", false, BtnType::Title},
        {"btn_math3", true, BtnType::Title},
        {"BTN_upper", false, BtnType::Title},  // "btn" is matched with its case
        {"sun_ani", false, BtnType::Title},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IndexRules::isButtonName(c.name), c.button);
        if (c.button) {
            EXPECT_EQ(IndexRules::typeOf(c.name), c.type) << IndexRules::typeName(IndexRules::typeOf(c.name));
        }
    }
}

TEST(IndexRulesTest, NameFormingSectionsAndClasses) {
    // The columns follow one chain, each step fed by the one before:
    // "bk1_btn_folk_tales_carrot_soup" forms "folk-tales-carrot-soup", that gives the section
    // "folk-tales", taking the section off leaves "carrot-soup", and section and activity together
    // pick the class.
    struct Case {
        const char* instance;
        const char* formed;
        const char* section;
        const char* act;
        const char* cls;
    } cases[] = {
        {"bk1_btn_folk_tales_carrot_soup", "folk-tales-carrot-soup", "folk-tales", "carrot-soup",
         "viewer.reading.ZBBook"},
        {"btn1idx_comics_index", "comics-index", "comics", "index", "viewer.reading.ZBBook"},
        {"pz1_btn_puzzles_little_red_hen", "puzzles-little-red-hen", "puzzles", "little-red-hen",
         "viewer.reading.ZBPuzzle"},
        {"ws1_btn_word_shapes_super_frog", "word-shapes-super-frog", "word-shapes", "super-frog",
         "viewer.reading.WShapes"},
        {"in1_btn_comics_intro", "comics-intro", "comics", "intro", "viewer.reading.ZBIntro"},
        {"in2_btn_puzzles_intro", "puzzles-intro", "puzzles", "intro", "viewer.reading.ZBPuzzle"},
        {"bk2_btn_Folk_Tales_the_turnip", "Folk-Tales-the-turnip", "folk-tales", "the-turnip", "viewer.reading.ZBBook"},
        {"bk3_btn_greek_myths_greek_myths_x", "greek-myths-greek-myths-x", "greek-myths", "x", "viewer.reading.ZBBook"},
        {"bk4_btn_plays_fiction_nonfiction", "plays-fiction-nonfiction", "plays", "fiction-nonfiction",
         "viewer.reading.ZBBook"},
        {"bk5_btn_cooking_soup", "cooking-soup", "", "cooking-soup", ""},
        {"abc", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        // The part up to the underscore that follows "btn" is dropped and the remaining
        // underscores become hyphens. A name without "btn", such as "abc", forms an empty string.
        const std::string formed = IndexRules::getActName(c.instance);
        EXPECT_EQ(formed, c.formed);
        // The section comes out in lower case although the formed name keeps its capitals:
        // "Folk-Tales-the-turnip" yields "folk-tales". A name that begins with no known section
        // yields an empty string.
        const std::string section = IndexRules::sectionOf(formed);
        EXPECT_EQ(section, c.section);
        // The section is taken off even when it stands there twice, so "greek-myths-greek-myths-x"
        // leaves "x". With an empty section the formed name stays whole, as "cooking-soup" shows.
        const std::string act = IndexRules::activityName(formed, section);
        EXPECT_EQ(act, c.act);
        // The section is weighed before the word "intro": a comics intro gets the intro class,
        // while a puzzles intro stays a puzzle. Without a section there is no class at all.
        EXPECT_EQ(IndexRules::activityClass(section, act), c.cls);
    }
    // Only the exact name "pfn-index" gets the number added to its path; "pfn-index1" two lines on
    // passes through unchanged.
    EXPECT_EQ(IndexRules::indexPath("pfn-index"), "/mi/tovel/index/pfn-index1.34_v");
    EXPECT_EQ(IndexRules::indexPath("comics-index"), "/mi/tovel/index/comics-index_v");
    EXPECT_EQ(IndexRules::indexPath("pfn-index1"), "/mi/tovel/index/pfn-index1_v");
    for (const char* bad : {"..-index", "a/b", "c:\\d", ""}) EXPECT_FALSE(IndexRules::safeName(bad)) << bad;
    // A single dot has to be accepted, because the path for the pfn index contains one; it is the
    // double dot that is refused.
    EXPECT_TRUE(IndexRules::safeName("pfn-index1.34"));
}

TEST(IndexRulesTest, BackgroundColours) {
    // The `activity` flag decides which columns count. When false, the index name gives the colour
    // and the section is the fallback; when true, the section decides, and within folk-tales the
    // activity does. So comics-index is 0xCC6600 by itself but 0xEEEEEE with a comic open.
    struct Case {
        const char* index;
        bool activity;
        const char* section;
        const char* act;
        std::uint32_t colour;
    } cases[] = {
        {"zabrel-index", false, "", "", 0x0066FF},
        {"pfn-index", false, "", "", 0xFF66CC},
        {"comics-index", false, "comics", "super-frog", 0xCC6600},
        {"folk-tales-index", false, "", "", 0x99FF99},
        {"chinese-fables-index", false, "", "", 0xCCFFFF},
        {"greek-myths-index", false, "", "", 0xFFFFCC},
        {"puzzles-index", false, "puzzles", "x", 0xE2AE67},  // not listed: by the section
        {"plays-index", false, "", "", 0xFFFFCC},
        {"comics-index", true, "comics", "super-frog", 0xEEEEEE},
        {"pfn-index", true, "pfn", "x", 0xFFFFCC},
        {"folk-tales-index", true, "folk-tales", "carrot-soup", 0xFF9900},
        {"folk-tales-index", true, "folk-tales", "little-red-hen", 0x99CC66},
        {"folk-tales-index", true, "folk-tales", "sky-is-falling", 0x3399FF},
        {"folk-tales-index", true, "folk-tales", "four-friends", 0x9999CC},
        {"folk-tales-index", true, "folk-tales", "little-rooster", 0xFF3333},
        {"folk-tales-index", true, "folk-tales", "the-turnip", 0xCC9999},
        {"folk-tales-index", true, "folk-tales", "puzzles", 0xE2AE67},
        {"folk-tales-index", true, "folk-tales", "other", 0xFFFFCC},
        {"x-index", true, "greek-myths", "x", 0xFEDE8A},
        {"x-index", true, "chinese-fables", "x", 0xFEDE8A},
        {"x-index", true, "fiction-nonfiction", "x", 0xFFFFCC},
        {"x-index", true, "word-shapes", "x", 0xFFFFCC},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndexRules::bgColor(c.index, c.activity, c.section, c.act), c.colour)
            << c.index << " " << c.activity << " " << c.section << " " << c.act;
}

// A reading activity as the index makes it: it keeps what it was given and tints the background.
class FakeActivity : public MovieClip {
public:
    // The parameters must keep the types and order named in the registration in SetUp(), since the
    // index builds the object through the class registry.
    FakeActivity(ContentHost* h, std::string s, std::string n) : host(h), section(std::move(s)), name(std::move(n)) {
        made.push_back(this);
    }
    ContentHost* host;
    std::string section, name;
    // Plain pointers in order of creation that keep nothing alive. A test that looks at an
    // activity after the index has let it go must hold its own Ref. Being static, the list is
    // emptied in SetUp().
    static inline std::vector<FakeActivity*> made;
};

class ReadingIndexTest : public testing_support::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        FakeActivity::made.clear();
        // Registered under the book's class name, so the index's lookup by name builds the fake in
        // its place. The registry is one instance for the whole program, which is why TearDown()
        // removes the entry again.
        platform::ClassRegistry::instance().add<FakeActivity, ContentHost*, std::string, std::string>(
            "viewer.reading.ZBBook");
        // The pfn movie is served under its numbered name, because that is the path the index asks
        // for when its name is "pfn-index".
        for (const char* name : {"comics-index", "folk-tales-index", "pfn-index1.34"})
            serveMovie(std::string("/mi/tovel/index/") + name + "_v", testing_support::sectionIndexText());
        mainClip = movie(testing_support::mainIndexText());
        host->addChild(mainClip);
        // The index is built around a main movie that already lies on the host, so no main index
        // is loaded here. The hosted twin further down fetches its own.
        index = platform::make<ZBIndexApp>(host.get(), mainClip.get());
        host->addChild(index);
    }
    void TearDown() override {
        platform::ClassRegistry::instance().remove("viewer.reading.ZBBook");
        // Both references are dropped before the base fixture goes, so the movies do not outlive
        // what it provides.
        index = nullptr;
        mainClip = nullptr;
        IndexFixture::TearDown();
    }

    // Gives null when no child has that name or when the child is no movie clip.
    MovieClip* mainChild(const std::string& n) const { return dynamic_cast<MovieClip*>(mainClip->getChildByName(n)); }
    // Looks in whichever section clip is current, so the same name gives another clip after a
    // change of section, and null while no section has arrived.
    MovieClip* sectionChild(const std::string& n) const {
        return index->index_mc() ? dynamic_cast<MovieClip*>(index->index_mc()->getChildByName(n)) : nullptr;
    }
    std::vector<std::string> listNames() const {
        std::vector<std::string> out;
        // An entry whose get() gives null is passed over, so the names cover just the clips that
        // still exist, in list order.
        for (auto& w : index->btn_arr())
            if (w.get()) out.push_back(w.get()->name());
        return out;
    }
    // Opens a section index from the main index and waits until it shows.
    void openSection(const std::string& button = "idx_btn_comics_index") {
        press(mainChild(button));
        // A clip alone does not mean that the load is over; the loader must be gone too. A failing
        // ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(runUntil([&] { return index->index_mc() && !Basic::currentLoader(); }));
    }

    Ref<MovieClip> mainClip;
    Ref<ZBIndexApp> index;
};

TEST_F(ReadingIndexTest, MainIndexButtonsAreFoundTypedAndWired) {
    EXPECT_TRUE(as->uiLoader);
    EXPECT_TRUE(index->isMainIndex());
    EXPECT_EQ(index->indexName(), "zabrel-index");
    // The order matters, since the whole list is compared. The host's own buttons, checked below,
    // do not appear in it.
    std::vector<std::string> want = {
        "title_btn",         "btnAnimeTitlezabrel",  "btnAnimeDragon",          "btnAnimeBoy",
        "idx_btn_pfn_index", "idx_btn_comics_index", "idx_btn_folk_tales_index"};
    EXPECT_EQ(listNames(), want);
    // Anime buttons stand in both lists: the title, the dragon and the boy.
    EXPECT_EQ(index->anime_arr().size(), 3u);
    for (const std::string& n : want) {
        // With mouseChildren off, a press on a clip nested inside the button reports the button
        // itself as its target.
        MovieClip* b = mainChild(n);
        EXPECT_TRUE(b->mouseEnabled() && b->buttonMode() && !b->mouseChildren()) << n;
    }
    for (const char* n : {"info_btn", "lock_btn", "btn_VC", "btn_math2", "btn_math"})
        EXPECT_FALSE(mainChild(n)->hasEventListener(platform::MouseEvent::MOUSE_DOWN)) << n << " is the host's";
    // The index owns nothing on the main index: destroy() and the info handler do nothing there.
    index->destroy();
    EXPECT_EQ(index->index_mc(), nullptr);
}

TEST_F(ReadingIndexTest, SectionIndexLoadsFromItsPathAndShows) {
    press(mainChild("idx_btn_pfn_index"));
    // The request goes out during the press. What is checked from here to the wait is therefore
    // the state while loading: main index hidden, buttons off, new colour already set.
    EXPECT_EQ(requestsFor("/mi/tovel/index/pfn-index1.34_v.zmv"), 1u);
    EXPECT_FALSE(index->isMainIndex());
    // The name stays the plain one although the requested path carries the number, so colours and
    // comparisons work on "pfn-index".
    EXPECT_EQ(index->indexName(), "pfn-index");
    EXPECT_FALSE(mainClip->visible());
    EXPECT_FALSE(mainChild("idx_btn_comics_index")->mouseEnabled()) << "buttons off while loading";
    EXPECT_EQ(tintOf(*bg), 0xFF66CCu);
    ASSERT_NE(Basic::currentLoader(), nullptr);
    EXPECT_EQ(Basic::currentLoader()->parent(), index.get());
    ASSERT_NE(as->main_btn, nullptr);
    // While loading, the home button hangs on the index itself. It moves into the section clip
    // once that has arrived, as checked below.
    EXPECT_EQ(as->main_btn->parent(), index.get());

    ASSERT_TRUE(runUntil([&] { return index->index_mc() && !Basic::currentLoader(); }));
    MovieClip* sec = index->index_mc();
    EXPECT_EQ(index->getChildIndex(sec), 0) << "section indexes lie at the bottom";
    EXPECT_EQ(Basic::currentLoader(), nullptr);
    EXPECT_EQ(as->main_btn->parent(), sec);
    // Arrival stops the clips and then sets the "_ani" ones going again, which is why this one
    // plays and the bubble below does not.
    EXPECT_TRUE(sectionChild("sun_ani")->isPlaying());
    EXPECT_FALSE(sectionChild("btnBubble1")->isPlaying()) << "every clip was stopped on arrival";
    std::vector<std::string> want = {"idx_btn_folk_tales_index",
                                     "bk1_btn_comics_super_frog",
                                     "bk2_btn_comics_intro",
                                     "bk3_btn_cooking_soup",
                                     "btnBubble1",
                                     "btnBubble2",
                                     "btnInfo"};
    EXPECT_EQ(listNames(), want);
    EXPECT_TRUE(sectionChild("bk1_btn_comics_super_frog")->mouseEnabled());

    // A section index opened from another: the new movie's buttons, the earlier clip stays hidden.
    Ref<MovieClip> first(sec);
    press(sectionChild("idx_btn_folk_tales_index"));
    EXPECT_EQ(requestsFor("/mi/tovel/index/folk-tales-index_v.zmv"), 1u);
    EXPECT_EQ(tintOf(*bg), 0x99FF99u);
    // The earlier clip would satisfy a plain null check at once, so the wait asks for a different
    // clip.
    ASSERT_TRUE(runUntil([&] { return index->index_mc() != first.get() && !Basic::currentLoader(); }));
    EXPECT_FALSE(first->visible());
    EXPECT_TRUE(sectionChild("bk1_btn_comics_super_frog")->mouseEnabled());
    EXPECT_FALSE(dynamic_cast<MovieClip*>(first->getChildByName("bk1_btn_comics_super_frog"))->mouseEnabled());
}

TEST_F(ReadingIndexTest, SmallScreenFnfIndexShowsItsSecondFrame) {
    serveMovie("/mi/tovel/index/fnf-index_v", testing_support::sectionIndexText());
    // Set before loadIndex(), so the flag is in place when the movie arrives.
    GlobalVars::obj.set(RegKey::smallScreen, true);
    index->loadIndex("fnf-index");
    ASSERT_TRUE(runUntil([&] { return index->index_mc() && !Basic::currentLoader(); }));
    EXPECT_EQ(index->index_mc()->currentFrame(), 2);
}

TEST_F(ReadingIndexTest, ActivityOpensAndReturnsLeavingItsColour) {
    openSection();
    EXPECT_EQ(tintOf(*bg), 0xCC6600u);
    // Turned off so that the idle mode checked below stays NORMAL; the second half of the test
    // turns it on.
    GlobalVars::obj.set(RegKey::auto_read, false);
    press(sectionChild("bk1_btn_comics_super_frog"));
    ASSERT_EQ(FakeActivity::made.size(), 1u);
    FakeActivity* act = FakeActivity::made[0];
    // The activity gets the index as its host, not the application's host. Its resetMainIndex()
    // therefore returns to the section index and leaves the outer host alone.
    EXPECT_EQ(act->host, static_cast<ContentHost*>(index.get()));
    EXPECT_EQ(act->section, "comics");
    EXPECT_EQ(act->name, "super-frog");
    EXPECT_EQ(act->parent(), index.get());
    EXPECT_EQ(index->getChildIndex(act), index->numChildren() - 1) << "on top";
    EXPECT_FALSE(index->index_mc()->visible());
    EXPECT_FALSE(as->main_btn->visible());
    EXPECT_FALSE(sectionChild("sun_ani")->isPlaying()) << "the kill ran at once";
    EXPECT_EQ(act->host->main_bg(), bg.get());
    EXPECT_EQ(platform::NativeApplication::nativeApplication().systemIdleMode(), platform::SystemIdleMode::NORMAL);
    // Opening the comic changed the colour from the 0xCC6600 of the comics index to 0xEEEEEE.
    EXPECT_EQ(index->bgColor(), 0xEEEEEEu);

    // The index lets the activity go on return; without this reference the check of its parent
    // afterwards would read a dead object.
    Ref<MovieClip> keep(act);
    // The activity's close road cancels every load, which takes loaded movies off the screen.
    LoadFile::killAll();
    EXPECT_EQ(index->index_mc()->parent(), nullptr);
    // Has to put the section clip back on the index at the bottom, because the cancelled loads
    // have just taken it off the screen.
    act->host->resetMainIndex();
    EXPECT_EQ(index->index_mc()->parent(), index.get()) << "the section index is back";
    EXPECT_EQ(index->getChildIndex(index->index_mc()), 0);
    EXPECT_EQ(keep->parent(), nullptr);
    EXPECT_EQ(index->content_mc(), nullptr);
    EXPECT_TRUE(index->index_mc()->visible());
    EXPECT_TRUE(as->main_btn->visible());
    EXPECT_EQ(tintOf(*bg), 0xEEEEEEu) << "the comic's colour stays behind the comics index";
    EXPECT_EQ(host->clears, 0) << "the registry is not cleared";
    EXPECT_TRUE(sectionChild("bk1_btn_comics_super_frog")->mouseEnabled());
    EXPECT_TRUE(sectionChild("sun_ani")->isPlaying());

    // With auto-read on, the device stays awake while the activity runs.
    GlobalVars::obj.set(RegKey::auto_read, true);
    press(sectionChild("bk1_btn_comics_super_frog"));
    EXPECT_EQ(platform::NativeApplication::nativeApplication().systemIdleMode(), platform::SystemIdleMode::KEEP_AWAKE);
    // The second press built a new activity, so the last entry is the one that is open now.
    FakeActivity::made.back()->host->resetMainIndex();
    EXPECT_EQ(platform::NativeApplication::nativeApplication().systemIdleMode(), platform::SystemIdleMode::NORMAL);
}

TEST_F(ReadingIndexTest, ActivitiesThatCannotOpen) {
    // Another test in this program may have registered the intro through the manifest.
    auto& registry = platform::ClassRegistry::instance();
    // Remembered so that the class can be registered again at the end; the registry is shared with
    // the other tests of the program.
    const bool hadIntro = registry.has(app::ZBIntro::CLASS_NAME);
    registry.remove(app::ZBIntro::CLASS_NAME);
    openSection();
    // The two rows fail at different steps. "cooking-soup" has no section, so no class name is
    // formed; the comics intro has a class name, but the registry holds nothing under it.
    struct Case {
        const char* button;
        const char* line;
    } cases[] = {
        {"bk3_btn_cooking_soup", "ZBIndexApp: \"cooking-soup\" names no section; nothing opens"},
        {"bk2_btn_comics_intro", "ZBIndexApp: no activity class viewer.reading.ZBIntro; nothing opens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(sectionChild(c.button));
        EXPECT_TRUE(traced(c.line));
        EXPECT_EQ(index->content_mc(), nullptr);
        EXPECT_TRUE(index->index_mc()->visible());
        EXPECT_TRUE(sectionChild(c.button)->mouseEnabled()) << "the buttons are on again";
        EXPECT_TRUE(sectionChild("bk1_btn_comics_super_frog")->mouseEnabled());
    }
    EXPECT_TRUE(FakeActivity::made.empty());
    if (hadIntro) app::ZBIntro::registerClass();
}

TEST_F(ReadingIndexTest, BubblesOpenOneAtATime) {
    openSection();
    MovieClip* b1 = sectionChild("btnBubble1");
    MovieClip* b2 = sectionChild("btnBubble2");
    platform::Random::setSource([] { return 0.5; });  // k = 7
    press(b1);
    EXPECT_EQ(b1->currentLabel(), "anim7");
    // Three frames are enough to run from "anim7" to "stop7", where the bubble halts and stays
    // open.
    rt().runFrames(3);
    EXPECT_EQ(b1->currentLabel(), "stop7") << "played to its stop label";
    EXPECT_FALSE(b1->isPlaying());

    press(b2);  // a second bubble closes the first and opens itself
    EXPECT_EQ(b1->currentFrame(), 1);
    EXPECT_GT(b2->currentFrame(), 1);
    press(b2);  // a press on an open bubble closes every bubble and opens none
    EXPECT_EQ(b1->currentFrame(), 1);
    EXPECT_EQ(b2->currentFrame(), 1);

    press(b1);
    // 9,900 ms is just short of the ten-second limit, and the 200 ms added below bring it to
    // 10,100 ms. A frame is run after each step before the bubble is read.
    rt().advance(9900);
    rt().runFrames(1);
    EXPECT_GT(b1->currentFrame(), 1);
    rt().advance(200);
    rt().runFrames(1);
    EXPECT_EQ(b1->currentFrame(), 1) << "closed after 10 s";
}

// Leaving a section index (destroy(), or an index button) sends the shown clip to frame 1, and
// only it: an open bubble inside stays as it stands.
TEST_F(ReadingIndexTest, LeavingSendsOnlyTheShownClipToFrameOne) {
    openSection();
    MovieClip* sec = index->index_mc();
    // Keeps the section clip alive while the index leaves it in either way.
    Ref<MovieClip> hold(sec);
    MovieClip* b1 = sectionChild("btnBubble1");
    platform::Random::setSource([] { return 0.5; });
    // destroy() comes first because the index button starts loading another section, after which
    // the lookups by name would search a different clip.
    for (bool byDestroy : {true, false}) {
        SCOPED_TRACE(byDestroy ? "destroy" : "index button");
        // The bubble is still open in the second pass, and pressing an open bubble would close it.
        // So it is pressed only when it stands on frame 1.
        if (b1->currentFrame() == 1) press(b1);
        rt().runFrames(3);
        const int bubbleFrame = b1->currentFrame();
        ASSERT_GT(bubbleFrame, 1);
        if (byDestroy)
            index->destroy();
        else
            press(sectionChild("idx_btn_folk_tales_index"));
        EXPECT_EQ(sec->currentFrame(), 1);
        // Compared with the frame noted before leaving, which shows that the jump to frame 1 did
        // not reach into the nested clip.
        EXPECT_EQ(b1->currentFrame(), bubbleFrame);
    }
    platform::Random::setSource({});
}

TEST_F(ReadingIndexTest, AnimeButtonsAreBlindUntilTheirStopLabel) {
    MovieClip* dragon = mainChild("btnAnimeDragon");
    MovieClip* shadow = mainChild("dragonShad_mc");
    MovieClip* boy = mainChild("btnAnimeBoy");
    platform::Random::setSource([] { return 0.7; });  // dragon: k = 1
    press(dragon);
    EXPECT_EQ(dragon->currentLabel(), "fm1");
    // The shadow is a separate clip on the main index, paired with its button by name:
    // "btnAnimeDragon" goes with "dragonShad_mc". It has to start at the same label.
    EXPECT_EQ(shadow->currentLabel(), "fm1");
    for (auto& a : index->anime_arr()) EXPECT_FALSE(a.get()->mouseEnabled()) << a.get()->name();
    EXPECT_TRUE(mainChild("idx_btn_comics_index")->mouseEnabled()) << "only the anime buttons";
    // Frame 1 is the sign that the run is over: at the stop label both clips are sent back and the
    // anime buttons are switched on again.
    ASSERT_TRUE(runUntil([&] { return dragon->currentFrame() == 1; }, 10));
    EXPECT_EQ(shadow->currentFrame(), 1);
    EXPECT_FALSE(dragon->isPlaying());
    for (auto& a : index->anime_arr()) EXPECT_TRUE(a.get()->mouseEnabled());

    // "boy" always plays fm0; its shadow is found whatever its case.
    press(boy);
    EXPECT_EQ(boy->currentLabel(), "fm0");
    // "btnAnimeBoy" finds "BOYshad", although both the case and the ending differ from the
    // dragon's shadow.
    EXPECT_EQ(mainChild("BOYshad")->currentLabel(), "fm0");
    ASSERT_TRUE(runUntil([&] { return boy->currentFrame() == 1; }, 10));

    // The title anime keeps the info button quiet while it plays.
    MovieClip* title = mainChild("btnAnimeTitlezabrel");
    press(title);
    // The flag is false for as long as the title plays and true again once it is back on frame 1,
    // so it must be read before the wait and after it.
    EXPECT_EQ(GlobalVars::obj[RegKey::infoBtnPress], GlobalValue(false));
    EXPECT_FALSE(dragon->mouseEnabled());
    ASSERT_TRUE(runUntil([&] { return title->currentFrame() == 1; }, 12));
    EXPECT_EQ(GlobalVars::obj[RegKey::infoBtnPress], GlobalValue(true));
    EXPECT_TRUE(dragon->mouseEnabled());
}

TEST_F(ReadingIndexTest, TitleButtonPlaysThenGivesTheButtonsBack) {
    MovieClip* title = mainChild("title_btn");
    press(title);
    EXPECT_EQ(title->currentFrame(), 2);
    EXPECT_FALSE(mainChild("idx_btn_comics_index")->mouseEnabled());
    // One frame short of the 18, so the buttons must still be off; the two frames below pass the
    // mark, at 19.
    rt().runFrames(17);
    EXPECT_FALSE(mainChild("idx_btn_comics_index")->mouseEnabled());
    rt().runFrames(2);  // total frames - 2 = 18 frames after the press
    EXPECT_EQ(title->currentFrame(), 1);
    EXPECT_FALSE(title->isPlaying());
    EXPECT_TRUE(mainChild("idx_btn_comics_index")->mouseEnabled());
}

TEST_F(ReadingIndexTest, ThirtySecondKill) {
    openSection();
    MovieClip* b1 = sectionChild("btnBubble1");
    press(b1);
    // The steps add up to 29,000 ms after the next one, when the clips must still play, and to
    // 30,100 ms after the last, when the kill must have run.
    rt().advance(5000);  // the bubble's own close is pending at 10 s
    rt().runFrames(1);
    ASSERT_GT(b1->currentFrame(), 1);
    rt().advance(24000);
    rt().runFrames(1);
    EXPECT_TRUE(sectionChild("sun_ani")->isPlaying());
    rt().advance(1100);
    rt().runFrames(1);
    EXPECT_FALSE(sectionChild("sun_ani")->isPlaying());
    EXPECT_EQ(b1->currentFrame(), 1) << "bubbles closed";
    EXPECT_TRUE(sectionChild("bk1_btn_comics_super_frog")->mouseEnabled()) << "the buttons stay on";
}

TEST_F(ReadingIndexTest, KillCuttingATitleShortGivesTheButtonsBack) {
    // An anime press re-arms the kill on the main index; a long title is still playing when it fires.
    MovieClip* dragon = mainChild("btnAnimeDragon");
    press(dragon);
    ASSERT_TRUE(runUntil([&] { return dragon->currentFrame() == 1; }, 10));
    // Brings the kill close before the title is pressed. The waits then total 29,900 ms, with the
    // title still open, and 30,200 ms, past the limit.
    rt().advance(29500);
    MovieClip* title = mainChild("title_btn");
    press(title);  // its end call is 18 frames away
    ASSERT_FALSE(mainChild("idx_btn_comics_index")->mouseEnabled());
    rt().advance(400);
    ASSERT_GT(title->currentFrame(), 1);
    rt().advance(300);
    EXPECT_EQ(title->currentFrame(), 1);
    // The title's own end call would have switched the buttons on, but the kill has sent the title
    // back to frame 1 first. So the kill must do it, or the main index would stay dead.
    EXPECT_TRUE(mainChild("idx_btn_comics_index")->mouseEnabled());
    EXPECT_TRUE(dragon->mouseEnabled());
}

TEST_F(ReadingIndexTest, InfoPanelAndTheHomeButton) {
    // Fixes the date so that the year in the notice is known in advance.
    platform::Today::set({2031, 5, 6});
    openSection();
    MovieClip* sec = index->index_mc();
    // Cast to the container type, as the panel is needed only for its visibility and its children.
    auto* info = dynamic_cast<platform::DisplayObjectContainer*>(sec->getChildByName("info_mc"));
    ASSERT_NE(info, nullptr);
    // Held separately because the last step sets main_btn to null, while the test still works with
    // the button until then.
    Ref<MovieClip> home = as->main_btn;

    press(sectionChild("btnInfo"));
    EXPECT_TRUE(info->visible());
    // The button list is emptied while the panel is open, and the section's buttons are switched
    // off with it.
    EXPECT_TRUE(index->btn_arr().empty());
    EXPECT_FALSE(sectionChild("bk1_btn_comics_super_frog")->mouseEnabled());
    platform::TextField* notice = index->noticeField();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->parent(), info);
    EXPECT_NE(notice->text().find("2031"), std::string::npos);
    // The text has a placeholder for the year; finding it here would mean that it was shown
    // unreplaced.
    EXPECT_EQ(notice->text().find("CURRENT_YEAR"), std::string::npos);
    auto* copyright = info->getChildByName("copyright");
    EXPECT_FALSE(copyright->visible());
    EXPECT_DOUBLE_EQ(notice->x(), copyright->x() + 10);
    EXPECT_DOUBLE_EQ(notice->y(), copyright->y() - 10);
    EXPECT_EQ(home->parent(), sec);
    // The home button is raised to the top of the section clip, so the open panel cannot cover it;
    // it is the way to close the panel.
    EXPECT_EQ(sec->getChildIndex(home.get()), sec->numChildren() - 1);

    press(home.get());  // the home button closes the panel
    EXPECT_FALSE(info->visible());
    EXPECT_EQ(host->resets, 0);
    EXPECT_EQ(home->parent(), index.get());
    EXPECT_TRUE(sectionChild("bk1_btn_comics_super_frog")->mouseEnabled());

    press(sectionChild("btnInfo"));
    // The same pointer as before: opening the panel again reuses the text field and does not add a
    // second one.
    EXPECT_EQ(index->noticeField(), notice) << "made once";
    press(home.get());
    EXPECT_FALSE(info->visible());

    // Now the home button leads back to the main index through the host.
    press(home.get());
    EXPECT_EQ(host->resets, 1);
    EXPECT_TRUE(traced("app system: clear content list data"));
    EXPECT_EQ(sec->currentFrame(), 1);
    EXPECT_EQ(as->main_btn, nullptr);
    EXPECT_FALSE(as->uiLoader);
}

TEST_F(ReadingIndexTest, BadSectionIndexesLeadBackOrKeepAWayBack) {
    // Makes the load fail as a missing file, which must send the user back through the host's
    // reset.
    memory->fail(std::string(SITE) + "/mi/tovel/index/folk-tales-index_v.zmv", platform::NetErrorKind::Missing);
    press(mainChild("idx_btn_folk_tales_index"));
    ASSERT_TRUE(runUntil([&] { return host->resets == 1; }));
    EXPECT_TRUE(traced("ioErrorHandler: "));

    // A movie that does not parse takes the same road.
    memory->serve(std::string(SITE) + "/mi/tovel/index/folk-tales-index_v.zmv", "{ not a movie");
    auto index2 = platform::make<ZBIndexApp>(host.get(), mainClip.get());
    host->addChild(index2);
    // The old and the new index share one main clip. The old one's buttons are switched off so
    // that the coming press is answered by the new index alone.
    index->btnEnable(false);
    press(mainChild("idx_btn_folk_tales_index"));
    // The host's counter runs on through the test, so the second failure shows as 2.
    ASSERT_TRUE(runUntil([&] { return host->resets == 2; }));

    // A section index without buttons: a line, and the home button is there.
    serveMovie("/mi/tovel/index/comics-index_v",
               testing_support::indexMovieText({testing_support::movie_text::place("ani", "a_ani")}));
    auto index3 = platform::make<ZBIndexApp>(host.get(), mainClip.get());
    host->addChild(index3);
    index2->btnEnable(false);
    press(mainChild("idx_btn_comics_index"));
    ASSERT_TRUE(runUntil([&] { return index3->index_mc() && !Basic::currentLoader(); }));
    EXPECT_TRUE(traced("ZBIndexApp: the section index comics-index holds no buttons"));
    ASSERT_NE(as->main_btn, nullptr);
    // Even then the home button sits in the section clip, so the user is not stuck in a section
    // with nothing to press.
    EXPECT_EQ(as->main_btn->parent(), index3->index_mc());
}

TEST_F(ReadingIndexTest, HostedTwin) {
    // Silences the fixture's own index, so the presses below are answered by the twin.
    index->btnEnable(false);
    serveMovie("/mi/tovel/index/zabrel-index2.2.12_v", testing_support::mainIndexText());
    int loaded = 0;
    auto twin = platform::make<ZBIndex>(host.get());
    // The event comes once for the main index and once for each section loaded after it, so the
    // waits below ask for 1 and then 2.
    twin->addEventListener(ZBIndex::ZBLoaded, platform::BoundMethod::fromFunction([&] { ++loaded; }));
    host->addChild(twin);
    EXPECT_EQ(requestsFor("/mi/tovel/index/zabrel-index2.2.12_v.zmv"), 1u);
    ASSERT_TRUE(runUntil([&] { return loaded == 1; }));
    ASSERT_NE(twin->main_mc(), nullptr);
    EXPECT_TRUE(twin->isMainIndex());
    auto* comics = dynamic_cast<MovieClip*>(twin->main_mc()->getChildByName("idx_btn_comics_index"));
    press(comics);
    ASSERT_TRUE(runUntil([&] { return loaded == 2; }));
    ASSERT_NE(twin->index_mc(), nullptr);
    // Back from an activity, the twin paints the section index's own colour again.
    press(twin->index_mc()->getChildByName("bk1_btn_comics_super_frog"));
    ASSERT_EQ(FakeActivity::made.size(), 1u);
    EXPECT_EQ(FakeActivity::made[0]->host, static_cast<ContentHost*>(twin.get()));
    FakeActivity::made[0]->host->resetMainIndex();
    // The application's index keeps the comic's 0xEEEEEE at this point; the twin goes back to the
    // 0xCC6600 of the comics index.
    EXPECT_EQ(tintOf(*bg), 0xCC6600u);
    // The home button while a sub-index shows: the registered index goes back to its main index.
    Ref<MovieClip> sec(twin->index_mc());
    // Set by hand to choose the other branch of the home button, which returns to the twin's main
    // index and clears the flag again without resetting the host.
    as->subIndex = true;
    press(as->main_btn.get());
    EXPECT_FALSE(as->subIndex);
    EXPECT_EQ(host->resets, 0) << "the hosting viewer stays";
    EXPECT_EQ(sec->parent(), nullptr);
    ASSERT_TRUE(twin->isMainIndex());
    EXPECT_TRUE(twin->main_mc()->visible());
    // No title case in its anime: the info button is never held.
    press(twin->main_mc()->getChildByName("btnAnimeTitlezabrel"));
    // The key must not exist at all, which is stricter than being true: the application's index
    // writes it when its title anime is pressed.
    EXPECT_FALSE(GlobalVars::obj.has(RegKey::infoBtnPress));
}

}  // namespace

namespace {

TEST_F(ReadingIndexTest, HostedSubIndexComesBackWhiteAndLeavesThroughItself) {
    index->btnEnable(false);
    int loaded = 0;
    // Given a section, the twin skips its main index and loads that section at once; "comics"
    // becomes the index name "comics-index", as the request below shows.
    auto twin = platform::make<ZBIndex>(host.get(), "comics");
    twin->addEventListener(ZBIndex::ZBLoaded, platform::BoundMethod::fromFunction([&] { ++loaded; }));
    host->addChild(twin);
    // The twin sets this flag itself, before its movie has arrived.
    EXPECT_TRUE(as->subIndex);
    EXPECT_EQ(requestsFor("/mi/tovel/index/comics-index_v.zmv"), 1u);
    ASSERT_NE(Basic::currentLoader(), nullptr);
    EXPECT_EQ(Basic::currentLoader()->parent(), host.get()) << "a sub-index puts its loader on the host";
    ASSERT_TRUE(runUntil([&] { return loaded == 1; }));
    EXPECT_EQ(Basic::currentLoader(), nullptr);
    // White instead of the 0xCC6600 that the comics index has when it is opened from a main index.
    EXPECT_EQ(tintOf(*bg), 0xFFFFFFu);
    ASSERT_NE(twin->index_mc(), nullptr);
    EXPECT_TRUE(twin->index_mc()->visible());
}

}  // namespace
