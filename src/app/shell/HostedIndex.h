#pragma once
// An index that the activity host serves (the reading index and its hosted twin). Leaving the
// indexes, the host also calls its destroy() when it is a Destroyable.
namespace app {

class HostedIndex {
public:
    virtual ~HostedIndex() = default;
    // Shows the section index again after a content-list activity.
    virtual void setIndex() = 0;
    // The home button of a hosted sub-index.
    virtual void resetMainIndex() = 0;
};

}  // namespace app
