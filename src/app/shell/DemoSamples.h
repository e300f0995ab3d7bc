#pragma once
// The sample-update checker: at most once a week it asks the site whether a newer movie of its
// sample type exists and, when one does, loads it and hands its root to the host. Nothing in the
// app creates it.
#include <string>

#include "platform/core/Object.h"

namespace platform {
class MovieClip;
}

namespace app {

class DemoSamplesHost;
class LoadFile;

class DemoSamples : public platform::Object {
public:
    static constexpr int FIRST_CHECK_DATE = 20170401;  // YYYYMMDD
    static constexpr const char* INFO = "/xml/viewer/demo-samples-info.xml?";
    static constexpr const char* MOVIES = "/mi/demo/";
    static constexpr int CHECK_EVERY_DAYS = 7;

    DemoSamples(DemoSamplesHost* host, std::string sampleType);
    ~DemoSamples() override;

    // Does nothing before the check date; else moves it a week on and asks the site.
    void checkDemoVersion();

    int checkDate() const { return checkDate_; }
    int version() const { return version_; }

    // Today as YYYYMMDD, and that many days later.
    static int dateNumber(int daysLater = 0);

private:
    void onInfo(const std::string& xml);
    void onMovie(platform::MovieClip* root);

    DemoSamplesHost* host_;
    std::string type_;
    int checkDate_ = FIRST_CHECK_DATE;
    int version_ = 1;
    platform::Ref<LoadFile> infoLoad_, movieLoad_;
};

}  // namespace app
