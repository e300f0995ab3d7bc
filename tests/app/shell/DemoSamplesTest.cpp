// The sample-update checker: once its check date has passed it asks the site (a week later
// again), and only a newer version of its sample type brings a movie to the host.
#include <gtest/gtest.h>

#include "app/core/AppFuncs.h"
#include "app/core/LoadFixture.h"
#include "app/shell/DemoSamples.h"
#include "app/shell/DemoSamplesHost.h"
#include "platform/core/Random.h"
#include "platform/core/Today.h"

namespace {

using app::DemoSamples;

// Runs DemoSamples against a served sample list, with this host recording the movies it is handed.
// The fixture pins the random source and today's date, because the request address and the weekly
// check both depend on them. A test serves a list, calls checkDemoVersion(), lets frames run, and
// then looks at the version, the check date, the request count and what the host got.
struct Host : app::DemoSamplesHost {
    std::vector<platform::Ref<platform::MovieClip>> got;
    void demo_swf(const platform::Ref<platform::MovieClip>& root) override { got.push_back(root); }
};

class DemoSamplesTest : public testing_support::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        app::AppFuncs::moreURL = SITE;
        // The digits end up in the query of the list request. Without a fixed source the address
        // would differ from the one serveInfo() answers, and the request would fail.
        platform::Random::setSource([] { return 0.5; });  // the six digits: 555555
        platform::Today::set({2031, 5, 6});
    }
    void TearDown() override {
        // The random source and the date are shared by the whole process, so both are put back
        // before other tests run.
        platform::Random::setSource({});
        platform::Today::useSystem();
        LoadFixture::TearDown();
    }
    void serveInfo(const std::string& body) {
        memory->serve(std::string(SITE) + "/xml/viewer/demo-samples-info.xml?555555", body);
    }
    // Matches on the file name, so the digits in the query play no part. The count runs over the
    // whole test, not per DemoSamples object.
    std::size_t infoRequests() const {
        std::size_t n = 0;
        for (const auto& r : memory->requests()) n += r.url().find("demo-samples-info.xml") != std::string::npos;
        return n;
    }
};

TEST_F(DemoSamplesTest, ANewerVersionBringsItsMovieOnceAWeek) {
    // The coin entry has the higher version, 9, but a checker made for "robot" must take its own
    // entry, 3, which is newer than the 1 it starts with.
    serveInfo(
        "<samples><robot><version>3</version><swf>robot_v</swf></robot>"
        "<coin><version>9</version><swf>coin_v</swf></coin></samples>");
    memory->serve(std::string(SITE) + "/mi/demo/robot_v" + app::LoadFile::movieExtension(), movieText(3));
    Host host;
    auto d = platform::make<DemoSamples>(&host, "robot");
    d->checkDemoVersion();
    // Dates are whole numbers in year, month, day order: 6 May 2031 plus a week is 20310513. The
    // date has moved on before any frame has run, so it does not wait for the reply.
    EXPECT_EQ(d->checkDate(), 20310513);
    ASSERT_TRUE(runUntil([&] { return !host.got.empty(); })) << [&] {
        std::string t;
        for (auto& l : traces()) t += l + "\n";
        return t;
    }();
    EXPECT_EQ(d->version(), 3);
    EXPECT_FALSE(host.got[0]->isPlaying()) << "its clips stopped";
    // The same week asks nothing; a week on it asks again and finds nothing newer.
    d->checkDemoVersion();
    EXPECT_EQ(infoRequests(), 1u);
    // One day past the new check date, so a second request goes out. The list still says 3, which
    // is now the version held, and no second movie comes.
    platform::Today::set({2031, 5, 14});
    d->checkDemoVersion();
    rt().runFrames(5);
    EXPECT_EQ(infoRequests(), 2u);
    EXPECT_EQ(host.got.size(), 1u);
}

TEST_F(DemoSamplesTest, NothingBeforeTheCheckDateAndNothingOlderOrOutside) {
    {
        platform::Today::set({2017, 3, 1});
        Host host;
        auto d = platform::make<DemoSamples>(&host, "robot");
        d->checkDemoVersion();
        rt().runFrames(3);
        EXPECT_EQ(infoRequests(), 0u);
        EXPECT_EQ(d->checkDate(), DemoSamples::FIRST_CHECK_DATE);
        // Back past the first check date, or the cases below would never ask for their lists.
        platform::Today::set({2031, 5, 6});
    }
    struct Case {
        const char* info;
        const char* line;  // a trace line it must write, or ""
    } cases[] = {
        {"<samples><robot><version>1</version><swf>robot_v</swf></robot></samples>", ""},
        {"<samples><coin><version>5</version><swf>coin_v</swf></coin></samples>", ""},
        {"<samples><robot><version>4</version><swf>../../outside</swf></robot></samples>",
         "rejected content path: /mi/demo/../../outside"},
        {"not xml <", "demo sample load error: the sample list is not XML"},
    };
    // In turn: the same version, an entry for another type only, a newer version whose path climbs
    // out of /mi/demo/, and a body that is not XML.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        serveInfo(c.info);
        Host host;
        // A new object starts again from the first check date; a reused one would wait a week
        // after the first case.
        auto d = platform::make<DemoSamples>(&host, "robot");
        d->checkDemoVersion();
        rt().runFrames(5);
        EXPECT_TRUE(host.got.empty());
        EXPECT_EQ(d->version(), 1);
        // An empty line means that the case has no trace to check.
        if (*c.line) {
            EXPECT_TRUE(traced(c.line));
        }
    }
    // With the list gone the request itself fails, and that is reported under the same prefix as a
    // list that cannot be parsed.
    memory->remove(std::string(SITE) + "/xml/viewer/demo-samples-info.xml?555555");
    Host host;
    auto d = platform::make<DemoSamples>(&host, "robot");
    d->checkDemoVersion();
    ASSERT_TRUE(runUntil([&] { return traced("demo sample load error: "); }));
}

}  // namespace
