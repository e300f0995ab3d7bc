#pragma once
// One-shot timeouts by id on the current runtime (setTimeout / clearTimeout style).
#include "platform/core/BoundMethod.h"

namespace platform {

// Calls fn once after ms; returns an id for clearTimeout (0 when there is no runtime).
int setTimeout(double ms, const BoundMethod& fn);
void clearTimeout(int id);

}  // namespace platform
