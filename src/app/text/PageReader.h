#pragma once
// The smallest reader of a laid-out page, so the engine can run headless before a book viewer
// exists: its TextHost locks every word and read button of its page while a word sounds or a
// paragraph reads (disable first, then the wanted state, as the ledger needs) and unlocks them
// at the end. It keeps a log of the host calls it received, in order.
#include <string>
#include <vector>

#include "app/text/TextHost.h"
#include "platform/core/Object.h"

namespace app {

class TextPage;

class PageReader : public platform::Object {
public:
    PageReader();

    // The host to hand to XmlParse (or TextUtils::setGlobal); it holds this reader weakly.
    TextHost host();
    // Shows a page: its buttons become pressable.
    void setPage(TextPage* page);
    TextPage* page() const;

    // TextHost calls.
    void btnCtrl(bool enable, WordBtn* word);
    void readCtrl(bool enable, ReadBtn* read);

    // Locks (false) or unlocks (true) every word and read button of the page.
    void enableAll(bool on);

    // "btnCtrl false <word>", "btnCtrl true", "readCtrl false <index>", "readCtrl true finished"...
    std::vector<std::string> log;
    WordBtn* currentWord = nullptr;
    ReadBtn* currentRead = nullptr;

private:
    platform::WeakRef<TextPage> page_;
};

}  // namespace app
