#pragma once
// The app gaining or losing the user's attention (window focus, or a script saying so):
// "activate" or "deactivate" to every object listening for it, on the stage or not.
namespace platform {

class AppFocus {
public:
    static void raise(bool active);
};

}  // namespace platform
