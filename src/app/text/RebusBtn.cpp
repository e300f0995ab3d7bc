/*
 * Builds a picture word entirely in its constructor. The token is split into a spoken word and a
 * library symbol, the picture and the half-size text are lined up along a common edge, and a
 * transparent hit area is laid behind them. The sizes measured there are what the layout and bar
 * overrides later work from.
 */
#include "app/text/RebusBtn.h"

#include <algorithm>
#include <cctype>

#include "app/core/ContentPath.h"
#include "app/text/TextUtils.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/movie/ClassSpace.h"
#include "platform/text/TextField.h"

namespace app {

using namespace platform;

namespace {
constexpr double kPictureScale = 1.6;
constexpr double kTextScale = 0.5;
constexpr double kBase = 95;  // the text's top and the picture's bottom
constexpr double kLift = 20;
constexpr double kMargin = 5;
}  // namespace

RebusBtn::RebusBtn(const std::string& token, const TextFormat& format) : WordBtn(Bare{}, token, format) {
    std::size_t at = token.find("rebus_");
    const std::string name = at == std::string::npos ? token : token.substr(at + 6);
    symbol_ = "rebus_";
    // Digits tell pictures of one word apart but are not spoken: "rebus_Ice_Cream2" gives the word
    // "Ice Cream" and the symbol "rebus_icecream2".
    for (char c : name) {
        if (!std::isdigit(static_cast<unsigned char>(c))) word_ += c == '_' ? ' ' : c;
        if (c != '_') symbol_ += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    makeText(word_);
    sndFile = ContentPath::accept(TextUtils::wordSndPath(word_));

    picture = ClassSpace::get().create(symbol_);
    if (!picture) {
        trace("rebus picture not found: " + symbol_);
        // A grey square stands in for a missing picture, so the layout below always has something
        // to measure; 50 px becomes 80 after scaling.
        Ref<Sprite> s = make<Sprite>();
        s->graphics().beginFill(0xCCCCCC, 1);
        s->graphics().drawRect(0, 0, 50, 50);
        s->graphics().endFill();
        picture = s;
    }
    picture->setScale(kPictureScale);
    btn->addChildAt(picture, 0);
    txt->setScale(kTextScale);

    // The picture's bottom and the text's top meet at 95; the narrower is centred on the wider.
    Rectangle pb = picture->getBounds(btn.get());
    Rectangle tb = txt->getBounds(btn.get());
    // Shifts by the measured edge, since the drawing need not start at its own origin. Bounds from
    // -40 to 40 move down 55, which puts the bottom at 95.
    picture->setY(picture->y() + kBase - (pb.y + pb.height));
    txt->setY(txt->y() + kBase - tb.y);
    // With a picture 80 wide and a text 50 wide, the width is 80 and the text starts at 15.
    width_ = std::max(pb.width, tb.width);
    picture->setX(picture->x() - pb.x + (width_ - pb.width) / 2);
    txt->setX(txt->x() - tb.x + (width_ - tb.width) / 2);
    // Both parts rise by the same amount, so they still meet, now at 75.
    picture->setY(picture->y() - kLift);
    txt->setY(txt->y() - kLift);
    height_ = pb.height + tb.height;

    // The hit area: a transparent rectangle around both, 5 px out.
    Rectangle p = picture->getBounds(btn.get()), t = txt->getBounds(btn.get());
    double left = std::min(p.x, t.x), top = std::min(p.y, t.y);
    double right = std::max(p.x + p.width, t.x + t.width), bottom = std::max(p.y + p.height, t.y + t.height);
    area_ = Rectangle{left - kMargin, top - kMargin, right - left + 2 * kMargin, bottom - top + 2 * kMargin};
    Ref<Sprite> hit = make<Sprite>();
    hit->setName("hit");
    hit->graphics().beginFill(0xFFFFFF, 0);
    hit->graphics().drawRect(area_.x, area_.y, area_.width, area_.height);
    hit->graphics().endFill();
    // Goes in at the back, so it covers neither picture nor text.
    btn->addChildAt(hit, 0);
    finishButton();
    // A name of digits alone leaves no word to speak, so such a button is not tappable.
    tappable_ = !word_.empty();
}

void RebusBtn::placeBar(DisplayObject& bar) {
    bar.setX(area_.x);
    bar.setY(area_.y);
    bar.setWidth(area_.width);
    bar.setHeight(area_.height);
}

// One past the last child, which puts the bar on top of the picture and text.
int RebusBtn::barIndex() const { return btn->numChildren(); }

}  // namespace app
