#pragma once
// The scene the program shows until the app is built on the platform: a few shapes, a
// turning clip ("demo/sun_mc", 12 frames) and a button that writes a trace line when pressed.
#include "platform/display/Sprite.h"

class DemoScene {
public:
    // The scene's root, named "demo"; its button is "demo/btn_hello".
    static platform::Ref<platform::Sprite> create();
};
