/*
 * Puts a BitmapData on the display tree as a leaf that can be measured and hit by its box but is
 * not an interactive pointer target.
 */
#pragma once
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> data = nullptr, bool smoothing = true)
        : data_(std::move(data)), smoothing_(smoothing) {}
    const char* kind() const override { return "Bitmap"; }
    const Bitmap* asBitmap() const override { return this; }
    bool interactive() const override { return false; }
    BitmapData* bitmapData() const { return data_.get(); }
    void setBitmapData(Ref<BitmapData> d) {
        if (d == data_) return;
        // Only swapping the buffer is reported here. Writing pixels into the same buffer does not
        // pass through this node; it moves the buffer's own stamp.
        data_ = std::move(d);
        pictureChanged();
    }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) {
        if (s == smoothing_) return;
        smoothing_ = s;
        pictureChanged();
    }
    Rectangle contentBounds() const override {
        return data_ ? Rectangle{0, 0, double(data_->width()), double(data_->height())} : Rectangle{};
    }
    // The whole box counts as hit, fully transparent pixels included.
    bool hitTestContent(double x, double y) const override { return contentBounds().contains(x, y); }

private:
    Ref<BitmapData> data_;
    bool smoothing_;
};

}  // namespace platform
