#pragma once
// Loads a book text file through the registry's file loader, applies its book settings with the
// reader's TextHost, lays out every page (BuildPage) and hands the pages to the reader's
// completion. A cached file answers inside the constructor. A file that fails to load (the trace
// line "ioErrorHandler: " + the error text), does not parse, or lacks a required setting gives no
// completion.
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
    // A book's pages, page 1 first.
    using Pages = std::vector<platform::Ref<TextPage>>;
    using Completion = std::function<void(Pages)>;

    XmlParse(const std::string& path, Completion onComplete, std::optional<TextHost> textHost);
    ~XmlParse() override;

    // Builds the pages of a book text already in memory; none when the text does not parse or
    // lacks a required setting. The completion is the caller's.
    static std::optional<Pages> build(std::string_view xml, std::optional<TextHost> textHost);

    // Cancels the load: no completion afterwards.
    void kill();
    LoadFile* loader() const { return loader_.get(); }

private:
    void answered(std::string_view text);

    Completion onComplete_;
    std::optional<TextHost> host_;
    platform::Ref<LoadFile> loader_;
    bool killed_ = false;
};

}  // namespace app
