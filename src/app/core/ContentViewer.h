#pragma once
// A viewer that runs a content-list activity through the activity host (AppSystem::initContent).
// One with something to release on the close road is also a Destroyable.
namespace app {

class ContentViewer {
public:
    virtual ~ContentViewer() = default;
    // The content list entry has been read and the nav bar built: load and start.
    virtual void initActivity() = 0;
};

}  // namespace app
