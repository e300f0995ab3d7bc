#pragma once
// The text engine on the manual clock: the synthetic test faces TestSerif, TestSerifBold and
// TestSerifItal (at size 20 every character is 10 px, a space 6 px, a line 20 px), content served
// from memory only, and the engine's class-level state reset around each test.
#include <memory>
#include <string>

#include "app/core/AppFuncs.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadFile.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextHighlight.h"
#include "app/text/TextUtils.h"
#include "app/text/XmlParse.h"
#include "app/text/gTextHighlight.h"
#include "platform/media/SoundMixer.h"
#include "platform/net/MemoryTransport.h"
#include "platform/net/NetSettings.h"
#include "platform/text/FontTable.h"
#include "support/TestRuntime.h"

namespace app_test {

class TextEngineFixture : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        platform::TestFaceMetrics m;
        m.advance = 0.5;
        m.spaceAdvance = 0.3;
        m.ascent = 0.8;
        m.descent = 0.2;
        for (const char* f : kFaces) platform::FontTable::instance().addTestFace(f, m);
        app::TextUtils::resetAll();
        app::TextUtils::setMeasure(nullptr);
        app::TextUtils::setFontClassCheck([](const std::string& c) { return c.starts_with("TestSerif"); });
        memory = std::make_shared<platform::MemoryTransport>();
        memory->setExclusive(true);
        platform::NetSettings::get().memory = memory;
        app::AppFuncs::moreURL.clear();
        app::LoadFile::resetForTests();
        app::GlobalVars::obj.clear();
        app::ReadBtn::setTarget(nullptr);
        app::gTextHighlight::setGTextMc(nullptr);
    }
    void TearDown() override {
        platform::SoundMixer::stopAll();
        app::EventHandler::removeAllEvents();
        app::LoadFile::resetForTests();
        app::TextHighlight::HLreset(nullptr, nullptr);
        app::TextUtils::resetAll();
        app::GlobalVars::obj.clear();
        platform::NetSettings::get().memory.reset();
        for (const char* f : kFaces) platform::FontTable::instance().removeTestFace(f);
        TestRuntime::TearDown();
    }

    std::shared_ptr<platform::MemoryTransport> memory;

private:
    static constexpr const char* kFaces[] = {"TestSerif", "TestSerifBold", "TestSerifItal"};
};

}  // namespace app_test
