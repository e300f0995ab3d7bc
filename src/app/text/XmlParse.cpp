/*
 * Turns a book text into laid-out pages. The constructor starts the load, answered() receives the
 * text, and build() parses it, applies the settings and makes the pages, which go to the
 * completion. A kill at any stage suppresses that completion.
 */
#include "app/text/XmlParse.h"

#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/text/BookText.h"
#include "app/text/BuildPage.h"
#include "app/text/SoundLoad.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "platform/core/Trace.h"

namespace app {

using namespace platform;

XmlParse::XmlParse(const std::string& path, Completion onComplete, std::optional<TextHost> textHost)
    : onComplete_(std::move(onComplete)), host_(std::move(textHost)) {
    // The request holds this object until it answers.
    Ref<XmlParse> self(this);
    LoadRequest r;
    r.onComplete = [self](LoadEvent* e, const LoadRequest::Bytes& bytes, const std::string&) {
        // The request holds this object, so the loader is dropped once it has answered.
        self->loader_.reset();
        if (e)
            self->answered(e->data());
        else
            self->answered(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    };
    r.onError = [self](const IOErrorEvent& e) {
        self->loader_.reset();
        trace("ioErrorHandler: " + e.text());
    };
    r.writeFile = false;
    Ref<LoadFile> f = SoundLoad::load(path, std::move(r));
    // An answer may arrive inside load(); a kill made during it must not be undone by storing the
    // loader.
    if (!killed_) loader_ = f;
}

XmlParse::~XmlParse() = default;

void XmlParse::kill() {
    killed_ = true;
    if (loader_) loader_->kill();
    loader_.reset();
}

std::optional<XmlParse::Pages> XmlParse::build(std::string_view xml, std::optional<TextHost> textHost) {
    std::optional<BookText> book = BookText::parse(xml);
    if (!book) return std::nullopt;
    book->traceSettings();
    // Settings go in before any page is built, since word buttons read TextUtils::settings while
    // being constructed.
    if (!TextUtils::setGlobal(book->settings, std::move(textHost))) return std::nullopt;
    Pages pages;
    for (const BookPage& page : book->pages) pages.push_back(BuildPage(page).getPageMC());
    return pages;
}

void XmlParse::answered(std::string_view text) {
    if (killed_) return;
    Ref<XmlParse> hold(this);
    std::optional<Pages> pages = build(text, host_);
    if (!pages) return;
    // Checked again because a kill may have come while the pages were being built.
    if (onComplete_ && !killed_) onComplete_(std::move(*pages));
}

}  // namespace app
