/*
 * Runs one transfer at a time and turns its callbacks into events, storing each result on the
 * loader before the event goes out so that a listener can read it. load() closes the old transfer
 * and clears its results before starting the next. Chunks gather in bytes_ and, in the Text
 * format, move to text_ at completion.
 */
#include "platform/net/URLLoader.h"

#include <algorithm>

#include "platform/net/HTTPStatusEvent.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ProgressEvent.h"
#include "platform/net/Transfer.h"

namespace platform {

URLLoader::~URLLoader() {
    if (transfer_) transfer_->cancel();
}

// transfer_ stays set after a transfer ends, so the pointer alone does not tell.
bool URLLoader::loading() const { return transfer_ && !transfer_->finished() && !transfer_->cancelled(); }

void URLLoader::close() {
    if (transfer_) transfer_->cancel();
    transfer_.reset();
}

void URLLoader::load(const URLRequest& request) {
    close();
    text_.clear();
    bytes_.clear();
    loaded_ = total_ = 0;
    status_ = 0;
    // The loader is held weakly: an abandoned loader is simply gone, and its transfer with it.
    WeakRef<URLLoader> self(this);
    Transfer::Handlers h;
    h.onOpen = [self] {
        // The Ref keeps the loader alive through the dispatch, even if a listener drops the last
        // other one.
        if (Ref<URLLoader> l = self.lock()) {
            Event e(Event::OPEN);
            l->dispatchEvent(e);
        }
    };
    h.onHttpStatus = [self](int status) {
        if (Ref<URLLoader> l = self.lock()) {
            l->status_ = status;
            HTTPStatusEvent e(status);
            l->dispatchEvent(e);
        }
    };
    h.onData = [self](const Transfer::Bytes& chunk) {
        if (URLLoader* l = self.get()) l->bytes_.insert(l->bytes_.end(), chunk.begin(), chunk.end());
    };
    h.onProgress = [self](std::uint64_t loaded, std::uint64_t total) {
        if (Ref<URLLoader> l = self.lock()) {
            l->loaded_ = loaded;
            l->total_ = total;
            ProgressEvent e(ProgressEvent::PROGRESS, loaded, total);
            l->dispatchEvent(e);
        }
    };
    h.onComplete = [self] {
        if (Ref<URLLoader> l = self.lock()) {
            // A total still at 0 takes the loaded count: 500 bytes loaded gives 500 of 500.
            if (l->total_ == 0) l->total_ = l->loaded_;
            if (l->format_ == URLLoaderDataFormat::Text) {
                std::size_t skip = 0;
                // The size test guards the indexes; EF BB BF 41 becomes "A".
                if (l->bytes_.size() >= 3 && l->bytes_[0] == 0xEF && l->bytes_[1] == 0xBB && l->bytes_[2] == 0xBF)
                    skip = 3;
                l->text_.assign(l->bytes_.begin() + static_cast<long>(skip), l->bytes_.end());
                l->bytes_.clear();
            }
            Event e(Event::COMPLETE);
            l->dispatchEvent(e);
        }
    };
    h.onError = [self](const NetError& err) {
        if (Ref<URLLoader> l = self.lock()) {
            l->bytes_.clear();
            IOErrorEvent e(err);
            l->dispatchEvent(e);
        }
    };
    URLRequest capped = request;
    // Only lowers the cap: the default 64 MiB becomes 8 MiB, while 1 MiB stays.
    if (format_ == URLLoaderDataFormat::Text)
        capped.setMaxBytes(std::min(request.maxBytes(), URLRequest::kMaxTextBytes));
    transfer_ = Transfer::start(capped, std::move(h));
}

}  // namespace platform
