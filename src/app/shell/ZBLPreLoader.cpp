/*
 * Fetches the sample content by walking four fixed lists of site paths through LoadFileList.
 * start() enters list 0, each file's callback returns to fileDone() or fileFailed() with the
 * number of the list it was requested for, and nextList() loads the next list or ends the run.
 * stopped_ is the shared latch: once it is set, late callbacks do nothing. The host drops its
 * reference when told of the end, so the methods that report to it hold one of their own.
 */
#include "app/shell/ZBLPreLoader.h"

#include "app/core/LoadEvent.h"
#include "app/core/LoadFileList.h"
#include "app/core/LoadRequest.h"
#include "app/core/PreLoadHost.h"
#include "platform/core/Trace.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/timeline/MovieClip.h"

using namespace platform;

namespace app {
namespace {

// Entries passed in `out` stay ahead of the numbered ones: the pintrow head gives pintrow1.mp3 to
// pintrow11.mp3, while the dinosaurs start with their title sound and so come to twelve.
std::vector<std::string> numbered(const std::string& head, std::vector<std::string> out = {}) {
    for (int k = 1; k <= 11; ++k) out.push_back(head + std::to_string(k) + ".mp3");
    return out;
}

// Movie paths carry no extension, so whatever is neither .xml nor .mp3 counts as a movie.
bool isMovie(const std::string& path) {
    return path.find(".xml") == std::string::npos && path.find(".mp3") == std::string::npos;
}

}  // namespace

ZBLPreLoader::ZBLPreLoader(PreLoadHost& host, const std::string& siteBase) : host_(&host) {
    LoadFileList::init(siteBase);
}

ZBLPreLoader::~ZBLPreLoader() {
    // killAll() is shared by all runs, so a pre-loader that has already stopped must not cancel
    // loads again from here.
    if (!stopped_) destroy();
}

std::vector<std::string> ZBLPreLoader::setPintrowSnds() { return numbered("/ms/vocarium/pintrow"); }

std::vector<std::string> ZBLPreLoader::setDinoSnds() {
    return numbered("/ms/vocarium/dinosaurs", {"/ms/vocarium/dinosaurs-title.mp3"});
}

std::vector<std::string> ZBLPreLoader::list(int index) {
    switch (index) {
        case 0:
            return {"/xml/content/selected2nd.xml",
                    "/mi/math2/selected-2nd/monkey-mash-intro_v",
                    "/mi/math2/selected-2nd/monkey-mash-main_v",
                    "/mi/math2/selected-2nd/monkey-mash-bumper_v",
                    "/mi/math2/selected-2nd/monkey-mash-roller-coaster_v",
                    "/mi/math2/multiply-divide/divide-pizza_v",
                    "/mi/math2/selected-2nd/robot-place-value-intro_v",
                    "/mi/math2/selected-2nd/robot-place-value-main1_v",
                    "/mi/math2/selected-2nd/robot-place-value-main2_v",
                    "/mi/math2/selected-2nd/robot-place-value-main3_v",
                    "/mi/math2/selected-2nd/robot-place-value-reward-purple_v",
                    "/mi/math2/selected-2nd/robot-place-value-reward-blue_v"};
        case 1: {
            std::vector<std::string> l{"/mi/math/money/coin-monkey_v", "/mi/math/measure/match-clocks_v",
                                       "/mi/math/measure/match-clocks-reward_v"};
            // "clover" becomes /mi/math/objects/clock-clover_v; with the three files above and
            // clocks_v below, the list holds eleven.
            for (const char* season : {"clover", "earth", "fall", "pumpkin", "spring", "valentine", "winter"})
                l.push_back(std::string("/mi/math/objects/clock-") + season + "_v");
            l.push_back("/mi/math/objects/clocks_v");
            return l;
        }
        case 2: {
            std::vector<std::string> l{"/mi/vocarium/books/pintrow_v", "/xml/vocarium/pintrow_v.xml"};
            for (auto& s : setPintrowSnds()) l.push_back(s);
            return l;
        }
        case 3: {
            std::vector<std::string> l{"/mi/vocarium/books/dinosaurs_v", "/xml/vocarium/dinosaurs_v.xml"};
            for (auto& s : setDinoSnds()) l.push_back(s);
            return l;
        }
        default:
            return {};
    }
}

void ZBLPreLoader::start() {
    // current_ leaves -1 with the first list, so a second start() does nothing, nor does one after
    // destroy().
    if (current_ >= 0 || stopped_) return;
    loadList(0);
}

void ZBLPreLoader::loadList(int index) {
    Ref<ZBLPreLoader> hold(this);  // a list answered from the cache may end the run inside the loop
    const std::vector<std::string> files = list(index);
    current_ = index;
    size_ = static_cast<int>(files.size());
    completed_ = 0;
    WeakRef<ZBLPreLoader> self(this);
    // While this is set fileDone() only counts, so a last file answered inside its own load() does
    // not start the next list from within this loop.
    issuing_ = true;
    for (const std::string& path : files) {
        // A file that fails inside load() ends the run at once; the rest of the list must not be
        // requested after that.
        if (stopped_ || current_ != index) break;
        LoadRequest r;
        r.writeFile = true;
        if (isMovie(path)) {
            r.onInit = [](LoadEvent& e) {
                if (MovieClip* root = e.content()) MovieClip::stopAll(*root);
            };
        }
        r.onComplete = [self, index](LoadEvent*, const LoadRequest::Bytes&, const std::string&) {
            if (ZBLPreLoader* p = self.get()) p->fileDone(index);
        };
        r.onError = [self, index](const IOErrorEvent& e) {
            if (ZBLPreLoader* p = self.get()) p->fileFailed(index, e);
        };
        LoadFileList::load(path, r);
    }
    issuing_ = false;
    // Every file was answered from the cache while the loop ran: go on now, exactly once.
    if (!stopped_ && current_ == index && completed_ >= size_) nextList();
}

// A completion that belongs to an earlier list must not count towards the current one.
void ZBLPreLoader::fileDone(int list) {
    if (stopped_ || list != current_) return;
    ++completed_;
    if (!issuing_ && completed_ >= size_) nextList();
}

void ZBLPreLoader::nextList() {
    if (current_ + 1 < LIST_COUNT) {
        loadList(current_ + 1);
        return;
    }
    current_ = LIST_COUNT;
    // Both flags are set before the host is told, because clearPreLoader() calls destroy() on this
    // object, which then skips a second killAll().
    finished_ = true;
    stopped_ = true;
    LoadFileList::killAll();
    Ref<ZBLPreLoader> hold(this);
    if (host_) host_->clearPreLoader();
}

// Only the first failure gets past the check, since destroy() sets stopped_. The host normally
// calls destroy() itself; the call at the end also covers a null host.
void ZBLPreLoader::fileFailed(int list, const IOErrorEvent& e) {
    if (stopped_ || list != current_) return;
    failed_ = true;
    trace("PreLoader error: " + e.text());
    Ref<ZBLPreLoader> hold(this);
    if (host_) host_->destroyPreLoader();
    destroy();
}

void ZBLPreLoader::destroy() {
    stopped_ = true;
    host_ = nullptr;
    if (!finished_) LoadFileList::killAll();
}

}  // namespace app
