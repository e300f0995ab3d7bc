/*
 * Builds a self-contained scene of vector shapes for a 1024 by 768 stage. The children are added
 * from back to front, so the sky must come first and the button last. The sun moves by its
 * timeline alone, while the button reacts to the mouse and counts its own presses. Each call of
 * create() makes a new tree that shares no state with earlier ones.
 */
#include "DemoScene.h"

#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/timeline/MovieClip.h"

using namespace platform;

namespace {

// A clip of 12 frames that turns its rays a step each frame, and wraps round.
Ref<MovieClip> makeSun() {
    auto tl = std::make_shared<Timeline>();
    tl->frames(12).label("turning", 1);
    Placement disc{1, 12, "disc_mc", [] {
                       auto s = make<Shape>();
                       s->graphics().beginFill(0xFFCC00);
                       s->graphics().drawCircle(0, 0, 60);
                       return Ref<DisplayObject>(s);
                   }, {}};
    // The bar is drawn evenly about its origin, so the rotation keys turn it on the spot at the
    // centre of the disc.
    Placement rays{1, 12, "rays_mc", [] {
                       auto s = make<Shape>();
                       s->graphics().beginFill(0xFF6600);
                       s->graphics().drawRect(-8, -60, 16, 120);
                       return Ref<DisplayObject>(s);
                   }, {}};
    // The keys run from 0 degrees on frame 1 to 165 on frame 12. A plain bar looks the same after
    // half a turn, so the wrap from 165 back to 0 looks like one more step of 15. Another frame
    // count needs a step of 180 divided by that count.
    for (int f = 1; f <= 12; ++f) {
        PlacementKey k;
        k.frame = f;
        k.rotation = (f - 1) * 15.0;
        rays.keys.push_back(k);
    }
    // The placements are moved into the timeline, so the keys have to be complete before this
    // point.
    tl->place(0, std::move(disc));
    tl->place(1, std::move(rays));
    return make<MovieClip>(tl);
}

class HelloButton : public Sprite {
public:
    HelloButton() {
        auto& g = graphics();
        g.lineStyle(4, 0x003366);
        g.beginFill(0x33AA55);
        g.drawRoundRect(0, 0, 220, 90, 40);
        g.endFill();
        auto label = make<TextField>();
        label->setDefaultTextFormat(TextFormat("VAGzGlimBold", 36, 0xFFFFFF));
        label->setAutoSize(TextFieldAutoSize::Left);
        label->setText("Hello");
        // Centres the label from its measured size, so the format and text must be set first. A
        // label 100 wide lands at x = (220 - 100) / 2 = 60.
        label->setX((220 - label->fieldWidth()) / 2);
        label->setY((90 - label->fieldHeight()) / 2);
        addChild(label);
        // The label is part of the face: presses on it are the button's.
        setMouseChildren(false);
        setButtonMode(true);
        // Buttons act when pressed, not on release.
        addEventListener(MouseEvent::MOUSE_DOWN, this, &HelloButton::pressed);
    }
    void pressed(MouseEvent&) {
        // Counted before the trace, so the first press reports 1.
        ++presses_;
        traceAll("demo: hello pressed ", presses_);
    }

private:
    int presses_ = 0;
};

}  // namespace

Ref<Sprite> DemoScene::create() {
    auto root = make<Sprite>();
    root->setName("demo");

    auto sky = make<Shape>();
    sky->graphics().beginFill(0x0066FF);
    sky->graphics().drawRect(0, 0, 1024, 768);
    root->addChild(sky);

    auto hill = make<Shape>();
    auto& h = hill->graphics();
    // The outline runs up the left edge, over two curves that meet at (620, 560), and down the
    // right edge to the bottom. The control point at y = 420 only pulls the first curve, whose
    // crest reaches about 490.
    h.beginFill(0x55BB33);
    h.moveTo(0, 768);
    h.lineTo(0, 560);
    h.curveTo(300, 420, 620, 560);
    h.curveTo(860, 660, 1024, 520);
    h.lineTo(1024, 768);
    h.endFill();
    root->addChild(hill);

    auto cloud = make<Shape>();
    cloud->graphics().beginFill(0xFFFFFF, 0.85);
    cloud->graphics().drawEllipse(0, 0, 200, 80);
    cloud->graphics().drawEllipse(70, -30, 160, 90);
    cloud->setX(600);
    cloud->setY(110);
    GlowFilter glow;
    glow.color = 0xFFFFFF;
    glow.blurX = glow.blurY = 12;
    cloud->setFilters({glow});
    root->addChild(cloud);

    auto sun = makeSun();
    sun->setName("sun_mc");
    sun->setX(170);
    sun->setY(160);
    root->addChild(sun);

    auto tinted = make<Shape>();
    tinted->graphics().beginFill(0x888888);
    tinted->graphics().drawRoundRect(0, 0, 120, 120, 30);
    tinted->setX(780);
    tinted->setY(600);
    ColorTransform ct;
    ct.setColor(0xCC3399);
    tinted->setColorTransform(ct);
    root->addChild(tinted);

    auto button = make<HelloButton>();
    button->setName("btn_hello");
    // 402 is (1024 - 220) / 2, which centres the button across the stage. It has to change if the
    // button's width does.
    button->setX(402);
    button->setY(340);
    DropShadowFilter shadow;
    shadow.alpha = 0.5;
    shadow.blurX = shadow.blurY = 8;
    button->setFilters({shadow});
    root->addChild(button);
    return root;
}
