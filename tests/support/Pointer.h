#pragma once
// Presses made as code makes them: a bubbling mouse event (mouseDown unless another type is
// given) dispatched straight on the object, with no hit-testing. The object is held for the
// dispatch, so a listener that removes it does not free it mid-dispatch. A null object fails
// the test.
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/MouseEvent.h"

namespace testing_support {

inline void press(platform::DisplayObject* o, const char* type = platform::MouseEvent::MOUSE_DOWN) {
    ASSERT_NE(o, nullptr);
    platform::Ref<platform::DisplayObject> hold(o);
    platform::MouseEvent e(type);
    o->dispatchEvent(e);
}

inline void press(platform::DisplayObject& o, const char* type = platform::MouseEvent::MOUSE_DOWN) { press(&o, type); }

}  // namespace testing_support
