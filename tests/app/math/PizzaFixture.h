#pragma once
// The pizza activity on its demo movie source (the sound symbols left out, so no speech is
// needed; the strip keeps every label and frame), with the library's bars, loader and hints, on
// an in-memory site. Presses and drags go through the stage's own pointer targeting.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestSampleHost.h"
#include "app/core/AppFuncs.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadFile.h"
#include "app/core/LoadFixture.h"
#include "app/math/DividePizza.h"
#include "app/math/PizzaScene.h"
#include "app/math/SoundStrip.h"
#include "app/support/TestFiles.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"

namespace pizza_test {

using namespace platform;
using app::DividePizza;

// The demo movie's source as movie text, without its spoken sounds.
inline std::string silentMovie() {
    const std::string src =
        app_test::readFile(std::string(ZB_SOURCE_DIR) + "/content/site/src/math2/multiply-divide/divide-pizza_v.zms");
    std::string text;
    std::size_t at = 0;
    while (at < src.size()) {
        std::size_t end = src.find('\n', at);
        if (end == std::string::npos) end = src.size();
        std::string line = src.substr(at, end - at);
        if (line.rfind("//", 0) != 0) text += line + "\n";
        at = end + 1;
    }
    nlohmann::json m = nlohmann::json::parse(text);
    nlohmann::json kept = nlohmann::json::array();
    for (auto& s : m["symbols"]) {
        if (s["kind"] == "sound") continue;
        s.erase("sounds");
        kept.push_back(s);
    }
    m["symbols"] = kept;
    return m.dump();
}

class PizzaFixture : public testing_support::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        initCache();
        app::AppFuncs::moreURL = SITE;
        for (const char* n : {"navbars", "loader", "hints"}) ASSERT_TRUE(app_test::addCommonGroup(n));
        memory->serve(SITE + std::string(DividePizza::MOVIE_PATH) + app::LoadFile::movieExtension(), silentMovie());
    }
    void TearDown() override {
        if (viewer) viewer->killAll();
        viewer = nullptr;
        app::EventHandler::removeAllEvents();
        LoadFixture::TearDown();
    }

    void create() {
        viewer = make<DividePizza>(&host, &host);
        host.viewer = viewer.get();
        stage().addChild(viewer);
    }
    // Made, and on scene 1 once the movie has arrived.
    void open() {
        create();
        ASSERT_TRUE(runUntil([&] { return viewer->movie() != nullptr; }, 60));
    }
    void openReportGate() {
        app::GlobalVars::obj.set(app::RegKey::viewer, true);
        app::GlobalVars::obj.set(app::RegKey::hybridApp, false);
        app::AppFuncs::siteBase = SITE;
    }
    int reports(const std::string& kind) const {
        int n = 0;
        for (const std::string& l : traces())
            if (l.find(kind) != std::string::npos && l.find(DividePizza::RATE_CODE) != std::string::npos) ++n;
        return n;
    }

    MovieClip* part(const std::string& name) const { return viewer->pizzaClip(name); }
    MovieClip* nav(const char* name) const { return viewer->navBar()->getChild<MovieClip>(name); }
    std::string sound() const { return viewer->strip() ? viewer->strip()->current() : ""; }
    std::string lastSound() const { return viewer->strip() ? viewer->strip()->last() : ""; }
    bool playing() const { return viewer->strip() && viewer->strip()->playing(); }

    // Presses as code does (straight on the object), for the bar's buttons.
    void press(DisplayObject* o) {
        ASSERT_TRUE(o);
        MouseEvent e(MouseEvent::MOUSE_DOWN);
        o->dispatchEvent(e);
    }
    static Point centre(const DisplayObject* o) { return o->localToGlobal({0, 0}); }
    // What the stage would hand a finger at the object's origin.
    DisplayObject* under(const DisplayObject* o) {
        Point p = centre(o);
        return stage().targetAt(p.x, p.y);
    }
    // A finger down and up on the object's origin, through the stage's targeting.
    void tap(const DisplayObject* o) {
        ASSERT_TRUE(o);
        Point p = centre(o);
        stage().pointerMove(p.x, p.y);
        stage().pointerDown(p.x, p.y);
        stage().pointerUp(p.x, p.y);
    }
    // A finger from the object's origin to a stage point, in a few moves.
    void drag(const DisplayObject* o, Point to) {
        ASSERT_TRUE(o);
        Point p = centre(o);
        stage().pointerMove(p.x, p.y);
        stage().pointerDown(p.x, p.y);
        for (int i = 1; i <= 4; ++i) stage().pointerMove(p.x + (to.x - p.x) * i / 4, p.y + (to.y - p.y) * i / 4);
        stage().pointerUp(to.x, to.y);
    }
    void seconds(double s) { rt().advance(s * 1000); }
    // Runs until the strip has ended what it plays (at most n frames).
    void untilQuiet(int n = 600) {
        for (int i = 0; i < n && playing(); ++i) rt().runFrames(1);
    }
    void next() { press(nav("next_btn")); }
    // From scene 1 on to a frame, cutting into `division` on the way past scene 5.
    void goTo(int frame, int division = 4) {
        while (viewer->frame() < frame) {
            if (viewer->frame() == 5) press(part("button" + std::to_string(division)));
            next();
        }
    }

    testing_support::TestSampleHost host;
    Ref<DividePizza> viewer;
};

}  // namespace pizza_test
