#pragma once
// Loads a book text file through the registry's file loader, applies its book settings with the
// reader's TextHost, lays out every page (BuildPage) and appends the pages to `pages_arr`, then
// calls the reader's completion. A cached file answers inside the constructor. A file that fails
// to load (the trace line "ioErrorHandler: " + the error text), does not parse, or lacks a
// required setting gives no pages and no completion.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/text/TextHost.h"
#include "platform/core/Object.h"

namespace app {

class LoadFile;
class TextPage;

class XmlParse : public platform::Object {
public:
    // Every load appends here, page 1 first; readers take the list in their completion and empty
    // it when they close.
    static std::vector<platform::Ref<TextPage>> pages_arr;

    XmlParse(const std::string& path, std::function<void()> onComplete, std::optional<TextHost> textHost);
    ~XmlParse() override;

    // Builds the pages of a book text already in memory (appended to pages_arr); false when
    // nothing was built. The completion is the caller's.
    static bool build(std::string_view xml, std::optional<TextHost> textHost);

    // Cancels the load: no completion afterwards.
    void kill();
    LoadFile* loader() const { return loader_.get(); }

private:
    void answered(std::string_view text);

    std::function<void()> onComplete_;
    std::optional<TextHost> host_;
    platform::Ref<LoadFile> loader_;
    bool killed_ = false;
};

}  // namespace app
