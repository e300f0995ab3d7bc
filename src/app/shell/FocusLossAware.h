#pragma once
// An index controller that wants to know when the app goes to the background (Android only).
namespace app {

class FocusLossAware {
public:
    virtual ~FocusLossAware() = default;
    virtual void appLostFocus() = 0;
};

}  // namespace app
