/*
 * Answers the text engine's host calls by locking or unlocking the buttons of one page. The
 * callbacks made by host lead to btnCtrl and readCtrl, which log the call, note the current word
 * or read, and end in enableAll. The page is held weakly, so once it is gone enableAll does
 * nothing.
 */
#include "app/text/PageReader.h"

#include "app/text/ReadBtn.h"
#include "app/text/TextPage.h"
#include "app/text/WordBtn.h"

namespace app {

using namespace platform;

TextPage* PageReader::page() const { return page_.get(); }

PageReader::PageReader() = default;

TextHost PageReader::host() {
    // The lambdas hold a weak reference, so a host that outlives this reader neither keeps it
    // alive nor calls into it.
    WeakRef<PageReader> self(this);
    TextHost h;
    h.btnCtrl = [self](bool on, WordBtn* w) {
        if (PageReader* r = self.get()) r->btnCtrl(on, w);
    };
    h.readCtrl = [self](bool on, ReadBtn* rb) {
        if (PageReader* r = self.get()) r->readCtrl(on, rb);
    };
    return h;
}

void PageReader::setPage(TextPage* page) {
    page_ = WeakRef<TextPage>(page);
    enableAll(true);
}

void PageReader::enableAll(bool on) {
    Ref<TextPage> page = page_.lock();
    if (!page) return;
    // Copies: enabling may reach back into the page's lists.
    const std::vector<Ref<WordBtn>> words = page->word_arr;
    const std::vector<Ref<ReadBtn>> reads = page->readBtn_arr;
    for (const Ref<WordBtn>& w : words) {
        w->btnEnable(false);
        if (on) w->btnEnable(true);
    }
    for (const Ref<ReadBtn>& rb : reads) {
        rb->btnEnable(false);
        if (on) rb->btnEnable(true);
    }
}

void PageReader::btnCtrl(bool enable, WordBtn* word) {
    log.push_back(std::string("btnCtrl ") + (enable ? "true" : "false") + (word ? " " + word->getTextVal() : ""));
    currentWord = word;
    enableAll(enable);
}

void PageReader::readCtrl(bool enable, ReadBtn* read) {
    std::string entry = std::string("readCtrl ") + (enable ? "true" : "false");
    if (read) {
        Ref<TextPage> page = page_.lock();
        // Stays -1 in the log when there is no page or the button is not in its list.
        int index = -1;
        if (page)
            for (std::size_t i = 0; i < page->readBtn_arr.size(); ++i)
                if (page->readBtn_arr[i].get() == read) index = static_cast<int>(i);
        entry += " " + std::to_string(index);
    } else if (currentRead) {
        // An enabling call names no read, so the outcome comes from the button remembered by the
        // disabling call.
        entry += currentRead->sndFinish ? " finished" : " stopped";
    }
    log.push_back(entry);
    if (!enable && read) currentRead = read;
    enableAll(enable);
    // Cleared last: the log entry above needs it, and it stays set while the buttons are being
    // enabled.
    if (enable) currentRead = nullptr;
}

}  // namespace app
