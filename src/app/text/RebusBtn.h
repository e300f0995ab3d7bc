#pragma once
// A picture word: the library picture "rebus_" + name above its word at half size. It speaks the
// word (the name without digits, "_" read as a space) like any word button, shows no tap box, and
// its height raises the line step of its line.
#include "app/text/WordBtn.h"
#include "platform/core/Geometry.h"

namespace app {

class RebusBtn : public WordBtn {
public:
    RebusBtn(const std::string& token, const platform::TextFormat& format);

    platform::Ref<platform::DisplayObject> picture;
    const std::string& word() const { return word_; }
    const std::string& symbol() const { return symbol_; }

    double layoutWidth() const override { return width_; }
    double layoutHeight() const override { return height_; }

protected:
    void placeBar(platform::DisplayObject& bar) override;
    int barIndex() const override;

private:
    std::string word_, symbol_;
    double width_ = 0, height_ = 0;
    platform::Rectangle area_;  // picture and text together, in btn's coordinates
};

}  // namespace app
