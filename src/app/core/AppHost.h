#pragma once
// What the activity host asks of the document class that made it.
namespace app {

class AppHost {
public:
    virtual ~AppHost() = default;
    // Leaves the indexes or a content-list activity: a fresh main index (or the sample screen
    // again), then the registry is cleared.
    virtual void resetMainIndex() = 0;
    // Deletes every registry key but the kept ones.
    virtual void clearGlobalVars() = 0;
};

}  // namespace app
