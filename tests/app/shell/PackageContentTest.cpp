// The demo app package as the build writes it: every class name and instance name the shell
// drives is there. Skipped when the package has not been built.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "ZabrelFixture.h"
#include "app/core/LoadEvent.h"
#include "app/shell/IndexRules.h"
#include "platform/movie/ClassSpace.h"
#include "platform/render/FrameImage.h"
#include "platform/render/StageView.h"
#include "platform/timeline/MovieClip.h"

using namespace app;
using platform::MovieClip;
using platform::Ref;

namespace {

// What the demo ships in each reading section, as the built section indexes offer it: every
// activity button of an index, typed and named by the index's own rules, opens one of the items
// listed here, and each item's movie and text file are in the package.
struct Item {
    // Serves as the grouping key for the expected items and as the argument from which offered()
    // derives the movie path.
    const char* index;    // the index name the main index forms
    // This need not match the folder of the files: the puzzles items live under puzzle-shapes.
    const char* section;  // the section and name the index forms from the button
    const char* name;
    // The class can differ within one section: in folk-tales, intro opens ZBIntro while
    // little-red-hen opens ZBBook.
    const char* cls;    // the class the index opens
    // Paths are relative to the package folder and written out in full, because they do not all
    // follow one pattern: the folk-tales little-red-hen movie ends in _2.1.82 where the others end
    // in _v.
    const char* movie;  // files in the package
    const char* text;   // "" for an item without a text file
};

// These names are compared as whole strings with what IndexRules::activityClass returns, so they
// must match it to the letter.
const char* const kBook = "viewer.reading.ZBBook";
const char* const kPuzzle = "viewer.reading.ZBPuzzle";
const char* const kShapes = "viewer.reading.WShapes";
const char* const kIntro = "viewer.reading.ZBIntro";

// A name alone does not identify an item: little-red-hen appears under puzzles, word-shapes and
// folk-tales. Section, name and class are therefore compared together. A new activity button in a
// section index needs a row here, or the comparison for that index fails.
const Item kItems[] = {
    {"pfn-index", "pfn", "sam-the-cat", kBook, "mi/tovel/pfn/sam-the-cat_v.zmv", "xml/pfn/sam-the-cat_v.xml"},
    {"pfn-index", "pfn", "big-pig", kBook, "mi/tovel/pfn/big-pig_v.zmv", "xml/pfn/big-pig_v.xml"},
    {"fnf-index", "fiction-nonfiction", "icandoit", kBook, "mi/tovel/fiction-nonfiction/icandoit_v.zmv",
     "xml/fiction-nonfiction/icandoit_v.xml"},
    {"fnf-index", "fiction-nonfiction", "game-day", kBook, "mi/tovel/fiction-nonfiction/game-day_v.zmv",
     "xml/fiction-nonfiction/game-day_v.xml"},
    {"plays-index", "plays", "billy-goats", kBook, "mi/tovel/plays/billy-goats_v.zmv", "xml/plays/billy-goats_v.xml"},
    {"plays-index", "plays", "lion-and-mouse", kBook, "mi/tovel/plays/lion-and-mouse_v.zmv",
     "xml/plays/lion-and-mouse_v.xml"},
    {"puzzles-index", "puzzles", "little-red-hen", kPuzzle, "mi/tovel/puzzle-shapes/little-red-hen_v.zmv",
     "xml/puzzle-shapes/little-red-hen_v.xml"},
    {"puzzles-index", "puzzles", "lion-and-mouse", kPuzzle, "mi/tovel/puzzle-shapes/lion-and-mouse_v.zmv",
     "xml/puzzle-shapes/lion-and-mouse_v.xml"},
    {"word-shapes-index", "word-shapes", "little-red-hen", kShapes, "mi/tovel/word-shapes/little-red-hen_v.zmv",
     "xml/word-shapes/little-red-hen_v.xml"},
    {"word-shapes-index", "word-shapes", "big-pig", kShapes, "mi/tovel/word-shapes/big-pig_v.zmv",
     "xml/word-shapes/big-pig_v.xml"},
    {"comics-index", "comics", "super-frog", kBook, "mi/tovel/comics/super-frog_v.zmv", "xml/comics/super-frog_v.xml"},
    {"comics-index", "comics", "hare-and-tortoise", kBook, "mi/tovel/comics/hare-and-tortoise_v.zmv",
     "xml/comics/hare-and-tortoise_v.xml"},
    {"folk-tales-index", "folk-tales", "little-red-hen", kBook, "mi/tovel/folk-tales/little-red-hen_2.1.82.zmv",
     "xml/folk-tales/little-red-hen_v.xml"},
    {"folk-tales-index", "folk-tales", "intro", kIntro, "mi/tovel/folk-tales/intro_v.zmv", ""},
    {"chinese-fables-index", "chinese-fables", "monkeys-and-moon", kBook,
     "mi/tovel/chinese-fables/monkeys-and-moon_v.zmv", "xml/chinese-fables/monkeys-and-moon_v.xml"},
    {"chinese-fables-index", "chinese-fables", "lord-ye-dragon", kBook, "mi/tovel/chinese-fables/lord-ye-dragon_v.zmv",
     "xml/chinese-fables/lord-ye-dragon_v.xml"},
    {"greek-myths-index", "greek-myths", "king-midas", kBook, "mi/tovel/greek-myths/king-midas_v.zmv",
     "xml/greek-myths/king-midas_v.xml"},
    {"greek-myths-index", "greek-myths", "pandora-jar", kBook, "mi/tovel/greek-myths/pandora-jar_v.zmv",
     "xml/greek-myths/pandora-jar_v.xml"},
};

using Opened = std::tuple<std::string, std::string, std::string>;  // section, name, class

// Points the app's loader at the built package on disk and gives the tests helpers to load a
// movie, find a nested clip by path and work out what a section index offers.
class PackageContentTest : public testing_support::ZabrelFixture {
protected:
    void SetUp() override {
        ZabrelFixture::SetUp();
        package = std::filesystem::path(ZB_BINARY_DIR) / "content/package";
        // Two movies stand for the whole package. If either is absent the test is skipped before
        // its body runs; if both are there but another file is missing, the tests that need that
        // file fail instead.
        if (!std::filesystem::exists(package / "mi/common/app-common.zmv") ||
            !std::filesystem::exists(package / "mi/common/ZBL-index.zmv"))
            GTEST_SKIP() << "the demo package is not built (target demo_content)";
        platform::NetSettings::get().packageFolder = package;
    }

    // Loads a movie by its package path without the extension, and turns the callback-driven load
    // into a plain call by running frames until the root arrives. It gives up after 40 frames and
    // returns null, so callers check the result.
    Ref<MovieClip> loadMovie(const std::string& path) {
        Ref<MovieClip> root;
        LoadRequest r;
        r.localPath = true;
        r.onComplete = [&](LoadEvent* e, const LoadRequest::Bytes&, const std::string&) {
            // A completion without an event leaves root null, which ends in the same null result
            // as a load that never finishes.
            if (e) root = Ref<MovieClip>(e->content());
        };
        // A load error is recorded as a test failure here, with its text, and the caller still
        // gets null.
        r.onError = [](const platform::IOErrorEvent& e) { ADD_FAILURE() << e.text(); };
        LoadFile::load(path, r, LoadFile::CANCEL_FILE_CHECK);
        runUntil([&] { return root != nullptr; }, 40);
        return root;
    }

    // Walks a slash-separated path of instance names down from a container and returns null as
    // soon as a step is missing. For "close_btn/icon_mc" it first looks up close_btn, moves from
    // to 10, then looks up icon_mc inside it and stops, as no slash is left.
    static platform::DisplayObject* find(platform::DisplayObjectContainer* in, const std::string& path) {
        platform::DisplayObject* at = in;
        std::size_t from = 0;
        while (at && from <= path.size()) {
            std::size_t slash = path.find('/', from);
            std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            // A step that is not a container can have no children, so a path that goes on below it
            // gives null.
            auto* c = dynamic_cast<platform::DisplayObjectContainer*>(at);
            at = c ? c->getChildByName(name) : nullptr;
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return at;
    }

    // The parental gate's window from the built library, on the frame the app shows.
    Ref<MovieClip> gateWindow() {
        // The load has to come first, because the window is then created by class name from the
        // class space.
        if (!loadMovie("mi/common/app-common")) return nullptr;
        Ref<MovieClip> gate = platform::ClassSpace::get().createClip("mc_window_parent_gate");
        if (gate) gate->gotoAndStop(2);
        return gate;
    }

    // What the activity buttons of a section index open, by the index's own rules.
    std::set<Opened> offered(const std::string& index) {
        // Returned empty when the index movie does not load; since every expected set holds items,
        // that shows up as a mismatch.
        std::set<Opened> out;
        // The first character of the index path is dropped because loadMovie takes paths with no
        // leading slash.
        Ref<MovieClip> root = loadMovie(IndexRules::indexPath(index).substr(1));
        if (!root) return out;
        for (int i = 0; i < root->numChildren(); ++i) {
            const std::string name = root->getChildAt(i)->name();
            // Only activity buttons count; decorations and buttons that the rules type otherwise,
            // such as those leading to another index, are passed over.
            if (!IndexRules::isButtonName(name) || IndexRules::typeOf(name) != IndexRules::BtnType::Activity) continue;
            const std::string formed = IndexRules::getActName(name);
            // The section is worked out before the name, since activityName needs it to tell the
            // two apart in the formed string.
            const std::string section = IndexRules::sectionOf(formed);
            const std::string act = IndexRules::activityName(formed, section);
            // Being a set, this holds one entry for two buttons that open the same item.
            out.insert({section, act, IndexRules::activityClass(section, act)});
        }
        return out;
    }

    std::filesystem::path package;
};

TEST_F(PackageContentTest, CommonLibraryHasEveryClassTheShellAndKitCreate) {
    ASSERT_TRUE(loadMovie("mi/common/app-common"));
    auto& space = platform::ClassSpace::get();
    for (const char* cls : {"GlimLoader",
                            "MainIndexBtn",
                            "IconGetApp",
                            "mc_window_offline",
                            "ZBL_info",
                            "mc_window_parent_gate",
                            "mc_window_web_license",
                            "Spark",
                            "SparklesOrb",
                            "Hand",
                            "NavCommon",
                            "NavFelt",
                            "NavVeskBooks",
                            "NavGloss",
                            "NavGlossBlk",
                            "NavMagic",
                            "NavNumbers",
                            "NavPlain",
                            "NavPlain2",
                            "NavVC",
                            "NavTovel",
                            "Beep",
                            "switchToggle",
                            "goodbye",
                            "byebye",
                            "Georgia",
                            "ComicSansMS",
                            "VAGzGlimBold",
                            "VAGzGlimLight"})
        EXPECT_TRUE(space.has(cls)) << cls;
    // A sound can be registered and still hold no audio, so each one is also created and its
    // length checked.
    for (const char* snd : {"Beep", "switchToggle", "goodbye", "byebye"}) {
        Ref<platform::Sound> s = space.createSound(snd);
        ASSERT_TRUE(s) << snd;
        EXPECT_GT(s->length(), 0) << snd;
    }

    // Names with slashes are paths for find(). A parent such as app_pp_info is listed beside its
    // children, so a failure shows whether the parent or only a child is missing.
    struct Parts {
        const char* cls;
        std::vector<std::string> names;
    } parts[] = {
        {"IconGetApp", {"btn_apple", "btn_google", "btn_amazon"}},
        {"mc_window_offline", {"btn_retry"}},
        {"ZBL_info",
         {"date_txt", "version_txt", "bg_mc", "info_txt", "autoRead_on", "autoRead_off", "app_pp_info",
          "app_pp_info/terms_btn", "app_pp_info/privacy_btn", "app_pp_info/info_member_btn",
          "app_pp_info/icon_get_app/btn_apple", "app_pp_info/icon_get_app/btn_google",
          "app_pp_info/icon_get_app/btn_amazon"}},
        {"mc_window_parent_gate",
         {"close_btn", "close_btn/icon_mc", "title_txt", "continue_btn", "continue_btn/txt", "info_txt", "eq_txt",
          "answer_txt", "password_error", "pw_bg", "line_anime", "keyboard_mc", "keyboard_mc/btn0", "keyboard_mc/btn9",
          "keyboard_mc/btnX"}},
        {"mc_window_web_license", {"settings_btn", "logo_btn", "bg_mc", "rectL", "rectR"}},
    };
    for (const Parts& p : parts) {
        Ref<MovieClip> c = space.createClip(p.cls);
        ASSERT_TRUE(c) << p.cls;
        for (const std::string& n : p.names) EXPECT_NE(find(c.get(), n), nullptr) << p.cls << " " << n;
    }
    Ref<MovieClip> gate = space.createClip("mc_window_parent_gate");
    auto* icon = dynamic_cast<MovieClip*>(find(gate.get(), "close_btn/icon_mc"));
    ASSERT_NE(icon, nullptr);
    // The close button test below stops this icon on frame 4, so fewer frames would leave it
    // without the mark it checks.
    EXPECT_GE(icon->totalFrames(), 4);
    auto* key = dynamic_cast<MovieClip*>(find(gate.get(), "keyboard_mc/btn3"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->totalFrames(), 11);
    auto* keyboard = dynamic_cast<MovieClip*>(find(gate.get(), "keyboard_mc"));
    // The two frames are the keypad and its small-screen face, which the error line test steps
    // through.
    EXPECT_EQ(keyboard->totalFrames(), 2);
}

// Frame 1 carries the main buttons and frames 2 to 4 the sample screens, so each group is looked
// up only after moving to its frame.
TEST_F(PackageContentTest, MainIndexMovieHasItsButtonsOnEveryFrame) {
    Ref<MovieClip> index = loadMovie("mi/common/ZBL-index");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->totalFrames(), 4);
    index->gotoAndStop(1);
    for (const char* n : {"btn_math2", "btn_VC", "btn_math", "info_btn", "info_btn/alert_mc", "lock_btn",
                          "lock_btn/lock_mc", "title_btn", "btn_zbl_pfn_index", "btn_zbl_comics_index",
                          "btn_zbl_folk_tales_index", "btnAnimeDragon", "btnAnimePobb", "dragonShad", "cloud_ani"})
        EXPECT_NE(find(index.get(), n), nullptr) << n;
    auto* pobb = dynamic_cast<MovieClip*>(find(index.get(), "btnAnimePobb"));
    ASSERT_NE(pobb, nullptr);
    // Frames count from 1, so a result above 0 means that the label exists.
    for (const char* label : {"fm0", "fm1", "fm2"}) EXPECT_GT(pobb->frameOfLabel(label), 0) << label;
    for (int f : {2, 3, 4}) {
        index->gotoAndStop(f);
        for (const char* n : {"support_sample_btn", "btn_sample1", "btn_sample2"})
            EXPECT_NE(find(index.get(), n), nullptr) << "frame " << f << " " << n;
        // Comparing two truths checks both directions: btn_sample3 must be on frame 2 and must be
        // absent from frames 3 and 4.
        EXPECT_EQ(find(index.get(), "btn_sample3") != nullptr, f == 2) << "frame " << f;
        // A button of frame 1 must be gone here, which also shows that the jump really changed the
        // contents.
        EXPECT_EQ(find(index.get(), "btn_math2"), nullptr) << "frame " << f;
    }
}

TEST_F(PackageContentTest, EveryScreenOfTheMainIndexCoversWhatAWideOrTallScreenShows) {
    Ref<MovieClip> index = loadMovie("mi/common/ZBL-index");
    ASSERT_TRUE(index);
    // The index has to be on the stage for its backdrop to be measured in stage coordinates, the
    // same ones the visible area is worked out in.
    stage().addChild(index);
    const std::pair<const char*, int> backdrops[] = {
        {"sky_mc", 1}, {"screen_bg", 2}, {"screen_bg", 3}, {"screen_bg", 4}};
    for (auto [name, frame] : backdrops) {
        // The backdrop is looked up again after each jump, because the name and the instance can
        // change with the frame.
        index->gotoAndStop(frame);
        auto* bg = find(index.get(), name);
        ASSERT_NE(bg, nullptr) << name << " on frame " << frame;
        const platform::Rectangle b = bg->getBounds(&stage());
        // The stage shows scaled to fit and centred: a screen of another shape shows more of it.
        for (auto [w, h] :
             {std::pair{1024.0, 768.0}, {1280.0, 800.0}, {1920.0, 1080.0}, {2960.0, 1440.0}, {1280.0, 1024.0}}) {
            // The smaller ratio makes the whole 1024 x 768 stage fit, and dividing the screen by
            // it gives the visible area in stage units. For 1920 x 1080 the ratios are 1.875 and
            // 1.40625, so s is 1.40625 and about 1365 x 768 units show.
            const double s = std::min(w / 1024, h / 768), shownW = w / s, shownH = h / s;
            // Centring splits the surplus evenly, so the origin goes negative: about -171 in x for
            // 1920 x 1080, and -25.6 in y for 1280 x 1024, where the height has the surplus.
            const platform::Rectangle shown{(1024 - shownW) / 2, (768 - shownH) / 2, shownW, shownH};
            EXPECT_TRUE(b.left() <= shown.left() && b.top() <= shown.top() && b.right() >= shown.right() &&
                        b.bottom() >= shown.bottom())
                << "frame " << frame << " at " << w << "x" << h << ": the backdrop ends at x " << b.left() << " to "
                << b.right() << ", y " << b.top() << " to " << b.bottom();
        }
    }
}

TEST_F(PackageContentTest, TheGatesErrorLineIsClearOfItsKeys) {
    Ref<MovieClip> gate = gateWindow();
    ASSERT_TRUE(gate);
    auto* error = find(gate.get(), "password_error");
    auto* keyboard = dynamic_cast<MovieClip*>(find(gate.get(), "keyboard_mc"));
    ASSERT_TRUE(error && keyboard);
    // Both the error line and the keys are measured in the gate's coordinates; bounds taken in
    // different spaces could not be compared.
    const platform::Rectangle e = error->getBounds(gate.get());
    for (int frame : {1, 2}) {  // the keypad, and its small-screen face
        // The keys are fetched after this jump so that their bounds are those of the face being
        // checked.
        keyboard->gotoAndStop(frame);
        std::vector<std::string> keys{"btnX"};
        for (int d = 0; d <= 9; ++d) keys.push_back("btn" + std::to_string(d));
        for (const std::string& k : keys) {
            auto* key = find(keyboard, k);
            ASSERT_NE(key, nullptr) << k;
            EXPECT_FALSE(e.intersects(key->getBounds(gate.get()))) << k << " on keypad frame " << frame;
        }
    }
    // The continue button sits outside the keypad, so one check is enough for both faces.
    EXPECT_FALSE(e.intersects(find(gate.get(), "continue_btn")->getBounds(gate.get())));
}

// A grown-up knows a close button by its X: the gate's close shows this app's mark (icon frame 4)
// as the nav bars' close does, a white X on the red face, not a plain disc.
TEST_F(PackageContentTest, TheGatesCloseButtonShowsAnX) {
    Ref<MovieClip> gate = gateWindow();
    ASSERT_TRUE(gate);
    auto* close = find(gate.get(), "close_btn");
    auto* icon = dynamic_cast<MovieClip*>(find(gate.get(), "close_btn/icon_mc"));
    ASSERT_TRUE(close && icon);
    icon->gotoAndStop(4);
    // Rendering draws what is on the stage, so the gate must be added after its icon is set and
    // before the image is made.
    stage().addChild(gate);
    platform::FrameImage img;
    img.render(stage(), platform::StageView());
    // The sample points are offsets from the button's own origin, converted to stage coordinates,
    // so the test holds wherever the button stands in the window.
    const platform::Point c = close->localToGlobal({0, 0});
    // The mask keeps the three 8-bit colour channels and drops whatever the pixel holds above
    // them.
    auto rgb = [&](double dx, double dy) {
        return img.pixel(static_cast<int>(c.x + dx), static_cast<int>(c.y + dy)) & 0xFFFFFF;
    };
    // Each channel may be off by up to 8, which leaves room for small rendering differences. A
    // wanted red of 0xE5 accepts 0xDD to 0xED.
    auto near = [](std::uint32_t got, std::uint32_t want) {
        for (int sh = 0; sh < 24; sh += 8)
            if (std::abs(static_cast<int>((got >> sh) & 0xFF) - static_cast<int>((want >> sh) & 0xFF)) > 8)
                return false;
        return true;
    };
    // The X runs diagonally, so (8, 8) lies on an arm while (0, -12), straight above the centre,
    // falls in the gap between two arms. A plain disc would fail at the first two points, and a
    // white one at the last two.
    const struct {
        double dx, dy;
        std::uint32_t want;
        const char* where;
    } points[] = {{0, 0, 0xFFFFFF, "the crossing of the X"},
                  {8, 8, 0xFFFFFF, "an arm of the X"},
                  {0, -12, 0xE53935, "between two arms"},
                  {0, -28, 0xE53935, "the face's rim"}};
    for (const auto& p : points)
        EXPECT_TRUE(near(rgb(p.dx, p.dy), p.want)) << p.where << ": 0x" << std::hex << rgb(p.dx, p.dy);
}

TEST_F(PackageContentTest, AppDescriptorCarriesTheVersion) {
    // The directory is set before start(), because the version line is expected from the start-up
    // itself.
    platform::StorageLocations::setApplicationDirectory(package);
    start();
    EXPECT_TRUE(traced("app version: 1.34.05"));
}

TEST_F(PackageContentTest, EverySectionOffersTheItemsTheDemoShipsAndTheyAreInThePackage) {
    // Grouping by index lets each section index movie be loaded once and compared with its whole
    // set of items.
    std::map<std::string, std::set<Opened>> expected;
    for (const Item& it : kItems) {
        expected[it.index].insert({it.section, it.name, it.cls});
        EXPECT_TRUE(std::filesystem::is_regular_file(package / it.movie)) << it.movie;
        // An empty string starts with its terminating zero, so items without a text file skip this
        // check.
        if (*it.text) {
            EXPECT_TRUE(std::filesystem::is_regular_file(package / it.text)) << it.text;
        }
    }
    // Every one of the nine sections holds something to read, at least two items each.
    ASSERT_EQ(expected.size(), 9u);
    for (const auto& [index, items] : expected) {
        SCOPED_TRACE(index);
        // The count is of distinct entries, so a row repeated in the table would not help a
        // section reach two.
        EXPECT_GE(items.size(), 2u);
        // Set equality works both ways: an item without a button fails, and so does a button that
        // opens something not in the table.
        EXPECT_EQ(offered(index), items);
    }
}

}  // namespace
