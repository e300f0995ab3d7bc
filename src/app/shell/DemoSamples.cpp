/*
 * Looks for a newer demo movie of one sample type and hands it to the host. checkDemoVersion asks
 * for the sample list once its date has passed, onInfo compares the listed version with the one
 * held and loads the movie, and onMovie passes on its root. A failure ends the chain without a
 * word to the host.
 */
#include "app/shell/DemoSamples.h"

#include <chrono>
#include <cstdlib>

#include <pugixml.hpp>

#include "app/core/ContentPath.h"
#include "app/core/DisplayInfo.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/shell/DemoSamplesHost.h"
#include "platform/core/Random.h"
#include "platform/core/Today.h"
#include "platform/core/Trace.h"
#include "platform/net/IOErrorEvent.h"

namespace app {
using namespace platform;

DemoSamples::DemoSamples(DemoSamplesHost* host, std::string sampleType) : host_(host), type_(std::move(sampleType)) {}

// Ends loads still under way; their callbacks also hold this object weakly and check it before
// use.
DemoSamples::~DemoSamples() {
    if (infoLoad_) infoLoad_->kill();
    if (movieLoad_) movieLoad_->kill();
}

// Packs a day as year * 10000 + month * 100 + day, so comparing numbers compares days. Adding on
// sys_days carries over month ends: 30 January plus 3 days ends in 0202.
int DemoSamples::dateNumber(int daysLater) {
    using namespace std::chrono;
    const Date t = Today::now();
    const year_month_day d{
        sys_days{year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)}} +
        days{daysLater}};
    return static_cast<int>(d.year()) * 10000 + static_cast<int>(static_cast<unsigned>(d.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(d.day()));
}

void DemoSamples::checkDemoVersion() {
    // Strictly less, so the stored day itself brings no check. The date moves on before the load,
    // so a failed one also waits for the next turn.
    if (!(checkDate_ < dateNumber())) return;
    checkDate_ = dateNumber(CHECK_EVERY_DAYS);
    // Six random digits keep any cache between here and the site from answering.
    std::string digits;
    for (int i = 0; i < 6; ++i) digits += static_cast<char>('0' + Random::below(10));
    WeakRef<DemoSamples> self(this);
    LoadRequest r;
    r.onComplete = [self](LoadEvent* e, const LoadRequest::Bytes& bytes, const std::string&) {
        if (DemoSamples* me = self.get()) me->onInfo(e ? e->data() : std::string(bytes.begin(), bytes.end()));
    };
    r.onError = [](const IOErrorEvent& e) { trace("demo sample load error: " + e.text()); };
    infoLoad_ = LoadFile::load(INFO + digits, r);
}

void DemoSamples::onInfo(const std::string& xml) {
    infoLoad_ = nullptr;
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) {
        trace("demo sample load error: the sample list is not XML");
        return;
    }
    pugi::xml_node entry = doc.document_element().child(type_.c_str());
    if (!entry) return;
    const std::string given = entry.child_value("version");
    char* end = nullptr;
    const long v = std::strtol(given.c_str(), &end, 10);
    // The whole text must be a number above the version held: "12" can pass, "12a" cannot.
    if (given.empty() || *end != '\0' || v <= version_) return;
    // The movie name comes from the file: it must stay inside the samples' folder.
    const std::string movie = ContentPath::accept(MOVIES + std::string(entry.child_value("swf")));
    // An empty name would leave just the folder, which is no movie.
    if (movie.empty() || movie == MOVIES) {
        trace("demo sample load error: no usable movie for " + type_);
        return;
    }
    // Noted when the load is asked for, so the same version listed again starts no second load.
    version_ = static_cast<int>(v);
    WeakRef<DemoSamples> self(this);
    LoadRequest r;
    r.onInit = [](LoadEvent& e) {
        if (MovieClip* root = e.content()) DisplayInfo::stopAll(*root);
    };
    r.onComplete = [self](LoadEvent* e, const LoadRequest::Bytes&, const std::string&) {
        if (DemoSamples* me = self.get(); me && e) me->onMovie(e->content());
    };
    r.onError = [](const IOErrorEvent& e) { trace("demo sample load error: " + e.text()); };
    movieLoad_ = LoadFile::load(movie, r);
}

void DemoSamples::onMovie(MovieClip* root) {
    movieLoad_ = nullptr;
    if (root && host_) host_->demo_swf(Ref<MovieClip>(root));
}

}  // namespace app
