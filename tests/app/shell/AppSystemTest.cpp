// The activity host: the content list and its record, the stage with its bar, the start
// handshake, the close road and the index side's home button.
#include <gtest/gtest.h>

#include "IndexFixture.h"
#include "app/core/ContentViewer.h"
#include "app/core/Destroyable.h"

using namespace app;
using platform::MovieClip;
using platform::Ref;

namespace {

const char* kList = R"(<?xml version="1.0" encoding="utf-8"?>
<content>
  <other><navType>Plain</navType><rateVal>other_code</rateVal></other>
  <monkeymash><navType>Gloss</navType><rateVal>math_monkeymash</rateVal><level>1</level></monkeymash>
  <monkeymash><level>2</level></monkeymash>
</content>)";

// A content-list activity as the monkey-mash viewer runs it.
class Viewer : public platform::Sprite, public ContentViewer, public Destroyable {
public:
    void initActivity() override {
        ++inits;
        loaderAtInit = Basic::currentLoader() != nullptr;
        if (handshake) {
            AppSystem* host = GlobalVars::obj[RegKey::app_system].objectAs<AppSystem>().get();
            host->addEventListener(AppSystem::START_ACTIVITY, bind(this, &Viewer::started));
            GlobalVars::obj.set(RegKey::contentLoaded, true);
        }
    }
    void started(platform::Event&) { ++starts; }
    void destroy() override { ++destroyed; }
    int inits = 0, starts = 0, destroyed = 0;
    bool loaderAtInit = false;
    bool handshake = true;
};

class AppSystemTest : public testing_support::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        memory->serve(std::string(SITE) + "/xml/content/selected2nd.xml", kList);
    }
    Ref<Viewer> startViewer(const std::string& list = "selected2nd", const std::string& name = "monkeymash") {
        auto v = platform::make<Viewer>();
        host->addChild(v);
        as->initContent(v.get(), 0x336699, list, name);
        return v;
    }
    MovieClip* closeBtn() const {
        return as->nav_mc ? dynamic_cast<MovieClip*>(as->nav_mc->getChildByName("close_btn")) : nullptr;
    }
};

TEST_F(AppSystemTest, ContentListFillsTheRecordAndBuildsTheStage) {
    auto v = startViewer();
    EXPECT_EQ(tintOf(*bg), 0x336699u);
    EXPECT_EQ(v->inits, 0) << "the list is still on its way";
    EXPECT_NE(Basic::currentLoader(), nullptr);
    ASSERT_TRUE(runUntil([&] { return v->inits == 1; }));
    EXPECT_TRUE(traced("app system monkeymash"));
    // Both entries of the name are read, the later value winning; the other entry is not.
    EXPECT_EQ(as->record().at("level"), "2");
    EXPECT_EQ(as->record().at("navType"), "Gloss");
    EXPECT_EQ(as->record().at("skillType"), "selected2nd");
    EXPECT_EQ(Tracking::__rateCode, "m_math_monkeymash");
    ASSERT_NE(as->nav_mc, nullptr);
    EXPECT_EQ(as->nav_mc->className(), "NavGloss");
    EXPECT_EQ(as->nav_mc->parent(), v.get());
    EXPECT_EQ(v->getChildIndex(as->nav_mc.get()), v->numChildren() - 1) << "the bar is on top";
    ASSERT_NE(closeBtn(), nullptr);
    EXPECT_FALSE(closeBtn()->mouseChildren());
    EXPECT_FALSE(as->nav_mc->getChildByName("next_btn")->visible());
}

TEST_F(AppSystemTest, HandshakeShowsTheBarThenStartsOnALaterFrame) {
    auto v = startViewer();
    ASSERT_TRUE(runUntil([&] { return v->inits == 1; }));
    // initActivity set contentLoaded in this frame's completions; the bar was hidden until now.
    EXPECT_FALSE(as->nav_mc->visible());
    EXPECT_EQ(v->starts, 0);
    rt().runFrames(1);
    EXPECT_TRUE(as->nav_mc->visible());
    EXPECT_EQ(v->starts, 1);
    EXPECT_EQ(GlobalVars::obj[RegKey::contentLoaded], GlobalValue(false));
    EXPECT_EQ(Basic::currentLoader(), nullptr);
    rt().runFrames(5);
    EXPECT_EQ(v->starts, 1) << "dispatched once";
}

TEST_F(AppSystemTest, WithoutContentLoadedTheLoaderStaysAndCloseStillLeads) {
    auto v = platform::make<Viewer>();
    v->handshake = false;
    host->addChild(v);
    as->initContent(v.get(), 0, "selected2nd", "monkeymash");
    rt().runFrames(10);
    EXPECT_NE(Basic::currentLoader(), nullptr);
    EXPECT_TRUE(as->nav_mc->visible());
    press(closeBtn());
    rt().advance(2000);
    rt().runFrames(2);
    EXPECT_EQ(host->resets, 1);
}

TEST_F(AppSystemTest, SecondStartReadsTheKeptListWithoutARequest) {
    auto first = startViewer();
    ASSERT_TRUE(runUntil([&] { return first->inits == 1; }));
    as->setIndex();
    EXPECT_EQ(requestsFor("selected2nd.xml"), 1u);

    auto second = platform::make<Viewer>();
    host->addChild(second);
    as->initContent(second.get(), 0, "selected2nd", "monkeymash");
    EXPECT_EQ(second->inits, 1) << "read at once";
    EXPECT_FALSE(second->loaderAtInit) << "before the loading animation is added";
    EXPECT_NE(Basic::currentLoader(), nullptr);
    EXPECT_EQ(requestsFor("selected2nd.xml"), 1u);
    rt().runFrames(2);
    EXPECT_EQ(second->starts, 1);

    // Leaving through the home button drops the list: the next start asks again.
    as->mainBtnHandler(*std::make_unique<platform::Event>("mouseDown"));
    EXPECT_TRUE(traced("app system: clear content list data"));
    EXPECT_TRUE(as->record().empty());
    auto third = startViewer();
    EXPECT_EQ(requestsFor("selected2nd.xml"), 2u);
}

TEST_F(AppSystemTest, RateCodeRules) {
    struct Case {
        const char* entry;
        const char* code;  // the rate code set, "" for none
        bool report;
    } cases[] = {
        {"<navType>Gloss</navType><rateVal>math_x</rateVal>", "m_math_x", true},
        {"<rateVal>math_x</rateVal><rateRmvM>true</rateRmvM>", "math_x", true},
        {"<rateVal>math_x</rateVal><rateRmvM>false</rateRmvM>", "m_math_x", true},
        {"<rateVal>null</rateVal>", "", false},
        {"<navType>Gloss</navType>", "", false},  // no rateVal at all: as "null"
    };
    GlobalVars::obj.set(RegKey::viewer, true);  // reports are traced when they would be sent
    GlobalVars::obj.set(RegKey::hybridApp, false);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::string list = "list" + std::to_string(++n);
        memory->serve(std::string(SITE) + "/xml/content/" + list + ".xml",
                      std::string("<c><mm>") + c.entry + "</mm></c>");
        platform::TraceSink::clear();
        auto v = startViewer(list, "mm");
        ASSERT_TRUE(runUntil([&] { return v->inits == 1; }));
        EXPECT_EQ(Tracking::__rateCode, c.code);
        int sent = 0;  // a failed send of an earlier report is traced later: count the reports
        for (const auto& l : traces()) sent += l.rfind("/cgi-bin/inside-flash-ok2?", 0) == 0;
        EXPECT_EQ(sent, c.report ? 1 : 0);
        if (c.report) {
            EXPECT_TRUE(traced(std::string("&an=") + c.code + "&"));
        }
        as->setIndex();
        EXPECT_EQ(Tracking::__rateCode, "");
        EXPECT_EQ(as->ratePrefix(), "m_");
    }
}

TEST_F(AppSystemTest, CloseRoadRunsOnceAndReturnsWhenTheSoundEnds) {
    auto v = startViewer();
    ASSERT_TRUE(runUntil([&] { return v->starts == 1; }));
    // The activity clears the ledger as it starts: the close button keeps working.
    EventHandler::removeAllEvents();
    MovieClip* close = closeBtn();
    ASSERT_NE(close, nullptr);
    Ref<MovieClip> nav = as->nav_mc;
    press(close);
    EXPECT_EQ(countTraces("app closer"), 1);
    EXPECT_EQ(v->destroyed, 1);
    EXPECT_EQ(close->currentFrame(), 2);
    EXPECT_EQ(host->resets, 0) << "waits for the close sound";
    press(close);
    EXPECT_EQ(countTraces("app closer"), 1) << "a second press does nothing";
    rt().advance(400);  // the sound is 0.25 s
    rt().runFrames(2);
    EXPECT_EQ(host->resets, 1);
    EXPECT_EQ(as->nav_mc, nullptr);
    EXPECT_EQ(nav->parent(), nullptr);
    EXPECT_EQ(as->viewer(), nullptr);
    rt().advance(3000);
    rt().runFrames(2);
    EXPECT_EQ(host->resets, 1) << "the return runs once";
}

TEST_F(AppSystemTest, CloseRoadReturnsWithoutASound) {
    // No close sound in the library: back at once.
    platform::ClassSpace::get().clear();
    loadLibrary(false);
    auto v = startViewer();
    ASSERT_TRUE(runUntil([&] { return v->starts == 1; }));
    press(closeBtn());
    EXPECT_EQ(host->resets, 1);
    EXPECT_TRUE(traced("snd error switchToggle"));

    // A stop of all sounds drops the completion: the return still comes, once.
    platform::ClassSpace::get().clear();
    loadLibrary(true);
    auto w = startViewer();
    ASSERT_TRUE(runUntil([&] { return w->starts == 1; }));
    press(closeBtn());
    platform::SoundMixer::stopAll();
    rt().advance(200);
    rt().runFrames(1);
    EXPECT_EQ(host->resets, 1);
    rt().advance(1000);
    rt().runFrames(2);
    EXPECT_EQ(host->resets, 2);
}

TEST_F(AppSystemTest, BadListsLeadBack) {
    // A list that fails to load: back to the host at once, then the line.
    memory->fail(std::string(SITE) + "/xml/content/gone.xml", platform::NetErrorKind::Missing);
    auto a = startViewer("gone", "monkeymash");
    ASSERT_TRUE(runUntil([&] { return host->resets == 1; }));
    EXPECT_TRUE(traced("ioErrorHandler: "));
    EXPECT_EQ(a->inits, 0);
    EXPECT_EQ(Basic::currentLoader(), nullptr);

    // A list that does not parse: a line and back; it is asked for again next time.
    memory->serve(std::string(SITE) + "/xml/content/broken.xml", "<content><monkeymash>");
    auto b = startViewer("broken", "monkeymash");
    ASSERT_TRUE(runUntil([&] { return host->resets == 2; }));
    EXPECT_TRUE(traced("app system: the content list does not parse"));
    EXPECT_EQ(b->inits, 0);
    startViewer("broken", "monkeymash");
    EXPECT_EQ(requestsFor("broken.xml"), 2u);
    ASSERT_TRUE(runUntil([&] { return host->resets == 3; }));

    // A list without the entry: a line and back, with no bar and no loading animation left; the
    // list is asked for again next time.
    auto c = startViewer("selected2nd", "nosuch");
    ASSERT_TRUE(runUntil([&] { return host->resets == 4; }));
    EXPECT_TRUE(traced("app system: no entry nosuch in the content list"));
    EXPECT_EQ(c->inits, 0);
    EXPECT_EQ(as->nav_mc, nullptr);
    EXPECT_EQ(Basic::currentLoader(), nullptr);
    EXPECT_EQ(c->numChildren(), 0);
    startViewer("selected2nd", "nosuch");
    EXPECT_EQ(requestsFor("selected2nd.xml"), 2u);
    ASSERT_TRUE(runUntil([&] { return host->resets == 5; }));

    // A bar class with no close button: NavGloss stands in.
    memory->serve(std::string(SITE) + "/xml/content/oddbar.xml", "<c><mm><navType>NoSuchBar</navType></mm></c>");
    auto d = startViewer("oddbar", "mm");
    ASSERT_TRUE(runUntil([&] { return d->inits == 1; }));
    EXPECT_TRUE(traced("NavGloss stands in"));
    ASSERT_NE(closeBtn(), nullptr);
}

TEST_F(AppSystemTest, IndexSideHomeButton) {
    auto index = platform::make<platform::Sprite>();
    host->addChild(index);
    as->uiLoader = true;
    as->initIndex(index.get(), 0xCC6600, 0xFFFFE5);
    EXPECT_EQ(tintOf(*bg), 0xCC6600u);
    ASSERT_NE(as->main_btn, nullptr);
    EXPECT_EQ(as->main_btn->parent(), index.get());
    EXPECT_DOUBLE_EQ(as->main_btn->x(), 21);
    EXPECT_DOUBLE_EQ(as->main_btn->y(), 18);
    EXPECT_EQ(Basic::currentLoader()->parent(), index.get());
    Ref<MovieClip> btn = as->main_btn;
    as->initIndex(index.get(), 0xFF66CC, 0xFFFFE5);
    EXPECT_EQ(as->main_btn, btn) << "made once";

    auto section = platform::make<MovieClip>();
    index->addChild(section);
    as->updateIndex(section.get());
    EXPECT_EQ(Basic::currentLoader(), nullptr);
    EXPECT_EQ(btn->parent(), section.get());
    as->hideCommon();
    EXPECT_FALSE(btn->visible());
    as->resetIndex(0x99FF99, nullptr, false);
    EXPECT_TRUE(btn->visible());
    EXPECT_EQ(host->clears, 0);
    as->toggleMainBtn(true);
    EXPECT_EQ(btn->parent(), as.get());
    press(btn.get());
    EXPECT_EQ(host->resets, 0) << "the press is off while the info panel shows";
    as->toggleMainBtn(false, index.get());
    EXPECT_EQ(btn->parent(), index.get());

    press(btn.get());
    EXPECT_EQ(host->resets, 1);
    EXPECT_EQ(as->main_btn, nullptr);
    EXPECT_EQ(btn->parent(), nullptr);
    EXPECT_FALSE(as->uiLoader);
    EXPECT_EQ(as->index(), nullptr);
}

}  // namespace
