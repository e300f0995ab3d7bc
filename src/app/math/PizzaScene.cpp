/*
 * Gives the activity's scenes short access to the frame's pizza and its parts, and pairs the
 * adding and removing of release listeners for their drags.
 */
#include "app/math/PizzaScene.h"

#include "app/core/EventHandler.h"
#include "app/math/DividePizza.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace app {
using namespace platform;

// The frame is held by reference, so it must outlive the scene.
PizzaScene::PizzaScene(DividePizza& frame) : frame_(frame) {}

PizzaScene::~PizzaScene() = default;

MovieClip* PizzaScene::pizza() const { return frame_.pizza(); }

MovieClip* PizzaScene::part(const std::string& name) const { return frame_.pizzaClip(name); }

void PizzaScene::listenForRelease(const BoundMethod& onRelease) {
    MovieClip* mc = frame_.movie();
    if (!mc) return;
    EventHandler::addEvent(mc, MouseEvent::MOUSE_UP, onRelease);
    // The stage is null while the movie is off the display list; then only the movie listens.
    if (Stage* s = mc->stage()) EventHandler::addEvent(s, MouseEvent::MOUSE_UP, onRelease);
}

// Pass the same bound method as when listening, and call while the movie is still on the stage,
// since the stage is looked up afresh.
void PizzaScene::stopListeningForRelease(const BoundMethod& onRelease) {
    MovieClip* mc = frame_.movie();
    if (!mc) return;
    EventHandler::removeEvent(mc, MouseEvent::MOUSE_UP, onRelease);
    if (Stage* s = mc->stage()) EventHandler::removeEvent(s, MouseEvent::MOUSE_UP, onRelease);
}

}  // namespace app
