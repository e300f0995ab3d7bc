#pragma once
// What the parental gate asks of the screen that opened it.
namespace app {

class GateHost {
public:
    virtual ~GateHost() = default;
    // The right sum was entered: open the store link.
    virtual void gotoStore() = 0;
    // The gate was closed without an answer.
    virtual void removeGate() = 0;
};

}  // namespace app
