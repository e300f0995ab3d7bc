/*
 * Fills a container that the caller owns with a fixed picture for drawing benchmarks. Positions,
 * colours and texts come from constants and the loop index, with no random numbers or clock, so
 * two calls build the same scene and timings can be compared. Three loops add plain shapes, then
 * texts, then filtered sprites, as direct children of the container.
 */
#pragma once
// The busy benchmark scene at 1024 x 768: 200 shapes, 50 text fields, 5 filtered objects.
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace bench_scene {

using namespace platform;

inline void buildScene(DisplayObjectContainer& stage) {
    for (int i = 0; i < 200; ++i) {
        auto s = make<Shape>();
        auto& g = s->graphics();
        g.lineStyle(2, 0x222222);
        g.beginFill(0x100000u * (i % 16) + 0x3366CC, 0.8);
        switch (i % 4) {
            case 0:
                g.drawRect(0, 0, 60, 40);
                break;
            case 1:
                g.drawRoundRect(0, 0, 70, 50, 20);
                break;
            case 2:
                g.drawEllipse(0, 0, 50, 50);
                break;
            default:
                g.moveTo(0, 0);
                g.curveTo(40, -30, 80, 0);
                g.lineTo(60, 40);
                g.lineTo(0, 0);
                break;
        }
        g.endFill();
        // The strides wrap at different widths and so scatter the shapes: shape 18 is at 954, 666
        // and shape 19 at 27, 703.
        s->setX((i * 53) % 980);
        s->setY((i * 37) % 720);
        s->setRotation(i * 7);
        stage.addChild(s);
    }
    for (int i = 0; i < 50; ++i) {
        auto tf = make<TextField>();
        tf->setDefaultTextFormat(TextFormat("Georgia", 18, 0x000000));
        tf->setAutoSize(TextFieldAutoSize::Left);
        tf->setText("The cat sat on the mat " + std::to_string(i));
        tf->setX((i * 97) % 800);
        tf->setY((i * 61) % 740);
        stage.addChild(tf);
    }
    for (int i = 0; i < 5; ++i) {
        auto s = make<Sprite>();
        s->graphics().beginFill(0xFFCC00);
        s->graphics().drawRoundRect(0, 0, 160, 90, 30);
        s->setX(80 + i * 180);
        s->setY(600);
        // Sprites 1 and 3 glow while 0, 2 and 4 get a shadow, so both kinds of filter are in the
        // scene.
        if (i % 2) {
            GlowFilter glow;
            glow.blurX = glow.blurY = 10;
            s->setFilters({glow});
        } else {
            DropShadowFilter ds;
            ds.blurX = ds.blurY = 8;
            s->setFilters({ds});
        }
        stage.addChild(s);
    }
}

}  // namespace bench_scene
