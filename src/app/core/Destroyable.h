#pragma once
// An object a host releases by calling destroy() when it finds it (viewers, indexes, the
// online watch). Hosts check for it at run time and call it inside a guard.
namespace app {

class Destroyable {
public:
    virtual ~Destroyable() = default;
    virtual void destroy() = 0;
};

}  // namespace app
