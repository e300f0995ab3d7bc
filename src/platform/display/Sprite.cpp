/*
 * Hands drag requests to the stage the sprite is on; off a stage both do nothing.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"

namespace platform {

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
    if (Stage* s = stage()) s->beginDrag(this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    if (Stage* s = stage()) s->endDrag(this);
}

}  // namespace platform
