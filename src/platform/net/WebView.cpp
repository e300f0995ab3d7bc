/*
 * Gathers a page's raw bytes in body_ and reduces them to title and visible text once the transfer
 * completes. loadURL() stops the previous transfer and empties the page state before starting
 * another.
 */
#include "platform/net/WebView.h"

#include "platform/net/ErrorEvent.h"
#include "platform/net/HtmlText.h"
#include "platform/net/Transfer.h"

namespace platform {

WebView::~WebView() {
    if (transfer_) transfer_->cancel();
}

void WebView::stop() {
    if (transfer_) transfer_->cancel();
    transfer_.reset();
}

void WebView::dispose() {
    stop();
    // The view only forgets the stage here; it does not delete it.
    stage_ = nullptr;
    viewPort_ = Rectangle();
    location_.clear();
    title_.clear();
    text_.clear();
    body_.clear();
    loaded_ = false;
}

void WebView::loadURL(const std::string& url) {
    stop();
    location_ = url;
    title_.clear();
    text_.clear();
    body_.clear();
    loaded_ = false;
    WeakRef<WebView> self(this);
    Transfer::Handlers h;
    h.onData = [self](const Transfer::Bytes& chunk) {
        if (WebView* v = self.get()) v->body_.append(chunk.begin(), chunk.end());
    };
    h.onComplete = [self] {
        if (Ref<WebView> v = self.lock()) {
            // Extracted from the whole body, since a chunk may end in the middle of a tag.
            v->title_ = HtmlText::title(v->body_);
            v->text_ = HtmlText::visibleText(v->body_);
            v->body_.clear();
            v->loaded_ = true;
            Event e(Event::COMPLETE);
            v->dispatchEvent(e);
        }
    };
    h.onError = [self](const NetError& err) {
        if (Ref<WebView> v = self.lock()) {
            // After a failure title and text stay empty and loaded_ false, but location_ keeps the
            // URL that was tried.
            v->body_.clear();
            ErrorEvent e(ErrorEvent::ERROR, err.text, err.errorID);
            v->dispatchEvent(e);
        }
    };
    transfer_ = Transfer::start(URLRequest(url), std::move(h));
}

}  // namespace platform
