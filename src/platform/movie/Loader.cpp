/*
 * Takes a movie from a transfer or a ready byte buffer through its open, progress, init and
 * complete events. Both ways meet in received(), which parses the bytes, registers the library and
 * builds the root. A listener may close or reload the loader during an event, so posted steps and
 * transfer handlers compare the serial they captured with `serial_` and drop out when it has moved
 * on.
 */
#include "platform/movie/Loader.h"

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ProgressEvent.h"
#include "platform/net/Transfer.h"

namespace platform {

Loader::~Loader() {
    if (transfer_) transfer_->cancel();
}

std::string Loader::withExtension(const std::string& path) {
    // Only the part before a query or fragment is tested. With ".ext" standing for the extension,
    // "a/b?v=1" becomes "a/b.ext?v=1" and "a/b.ext#x" stays as it is.
    std::size_t cut = path.find_first_of("?#");
    std::string file = path.substr(0, cut), rest = cut == std::string::npos ? "" : path.substr(cut);
    const std::string ext = MovieParser::kExtension;
    if (file.size() < ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0) file += ext;
    return file + rest;
}

void Loader::begin(std::string url) {
    // The old transfer and content go first: unload() dispatches UNLOAD, and its listeners still
    // see the previous url and bytes.
    close();
    if (content_) unload();
    ++serial_;
    url_ = std::move(url);
    bytes_.clear();
    loaded_ = total_ = 0;
    failure_ = Failure::None;
    library_.reset();
    width_ = height_ = frameRate_ = 0;
    running_ = true;
}

void Loader::later(void (Loader::*step)()) {
    // The queued step holds a weak reference, so it does not keep a dropped loader alive. The
    // strong one taken when it runs keeps the loader alive while listeners are called.
    WeakRef<Loader> weak(this);
    unsigned long serial = serial_;
    Runtime::get().post([weak, serial, step] {
        Loader* self = weak.get();
        if (!self || self->serial_ != serial) return;
        Ref<Loader> hold(self);
        (self->*step)();
    });
}

void Loader::load(const URLRequest& request) {
    begin(request.url());
    WeakRef<Loader> weak(this);
    unsigned long serial = serial_;
    auto alive = [weak, serial]() -> Loader* {
        Loader* self = weak.get();
        return self && self->serial_ == serial ? self : nullptr;
    };
    Transfer::Handlers h;
    h.onOpen = [alive] {
        if (Loader* self = alive()) self->opened();
    };
    h.onData = [alive](const Transfer::Bytes& chunk) {
        Loader* self = alive();
        if (!self) return;
        // Room for the announced size at once (the transfer has refused one past its cap):
        // growing by doubling would hold up to twice the movie while it arrives.
        if (self->bytes_.empty() && self->transfer_) self->bytes_.reserve(self->transfer_->bytesTotal());
        self->bytes_.insert(self->bytes_.end(), chunk.begin(), chunk.end());
    };
    h.onProgress = [alive](std::uint64_t loaded, std::uint64_t total) {
        if (Loader* self = alive()) self->progressed(loaded, total);
    };
    h.onComplete = [alive] {
        if (Loader* self = alive()) {
            Ref<Loader> hold(self);
            // Cleared before the step, so a listener that calls load() or close() does not meet
            // the finished transfer.
            self->transfer_.reset();
            self->received();
        }
    };
    h.onError = [alive](const NetError& e) {
        if (Loader* self = alive()) {
            Ref<Loader> hold(self);
            self->transfer_.reset();
            self->failed(e, Failure::Transfer);
        }
    };
    transfer_ = Transfer::start(request, std::move(h));
}

void Loader::loadBytes(std::vector<std::uint8_t> bytes, std::string name) {
    begin(std::move(name));
    bytes_ = std::move(bytes);
    later(&Loader::deliverBytesOpen);
}

void Loader::deliverBytesOpen() {
    unsigned long serial = serial_;
    opened();
    // An OPEN listener may have closed or restarted the loader; the rest of this delivery is then
    // dropped.
    if (serial_ != serial || !running_) return;
    progressed(bytes_.size(), bytes_.size());
    if (serial_ == serial && running_) later(&Loader::received);
}

void Loader::opened() {
    Event e(Event::OPEN);
    dispatchEvent(e);
}

void Loader::progressed(std::uint64_t loaded, std::uint64_t total) {
    loaded_ = loaded;
    total_ = total;
    ProgressEvent e(ProgressEvent::PROGRESS, loaded, total);
    dispatchEvent(e);
}

void Loader::received() {
    // A load whose progress gave no total takes the received size.
    if (total_ == 0) total_ = bytes_.size();
    loaded_ = bytes_.size();
    std::string_view text(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
    MovieParseResult r = MovieParser::parse(text, url_);
    if (!r) {
        NetError e;
        e.kind = NetErrorKind::Stream;
        e.errorID = BAD_MOVIE;
        e.text = "Error #" + std::to_string(BAD_MOVIE) + ": Movie could not be used. " + r.error;
        failed(e, Failure::BadMovie);
        return;
    }
    width_ = r.movie->width;
    height_ = r.movie->height;
    frameRate_ = r.movie->frameRate;
    library_ = MovieLibrary::create(r.movie);
    ClassSpace::get().add(library_);
    if (!checkOnly_) content_ = library_->createRoot();
    unsigned long serial = serial_;
    Event e(Event::INIT);
    dispatchEvent(e);
    if (serial_ == serial && running_) later(&Loader::completed);
}

void Loader::completed() {
    // Cleared before the dispatch: a COMPLETE listener can start another load, and its running_ is
    // not overwritten here.
    running_ = false;
    Event e(Event::COMPLETE);
    dispatchEvent(e);
}

void Loader::failed(const NetError& err, Failure kind) {
    running_ = false;
    failure_ = kind;
    trace("movie load failed: " + err.text);
    IOErrorEvent e(err);
    dispatchEvent(e);
}

void Loader::close() {
    if (transfer_) {
        transfer_->cancel();
        transfer_.reset();
    }
    // Moving the serial on orphans the steps already posted for this load.
    if (running_) ++serial_;
    running_ = false;
}

void Loader::unload() {
    close();
    ++serial_;
    if (!content_) return;
    // content() is already null when UNLOAD listeners run, while the local reference keeps the
    // root alive through removeChild() and the dispatch.
    Ref<MovieClip> root = std::move(content_);
    content_.reset();
    if (auto* p = root->parent()) p->removeChild(root.get());
    Event e(Event::UNLOAD);
    dispatchEvent(e);
}

void Loader::unloadAndStop() {
    // Has to come before unload(), which gives the root up.
    if (content_) MovieClip::stopAll(*content_);
    unload();
}

}  // namespace platform
