#pragma once
// What the online watch and the sample-content pre-loader ask of the document class.
namespace app {

class PreLoadHost {
public:
    virtual ~PreLoadHost() = default;
    // The site became reachable: a fresh pre-loader starts from the first list.
    virtual void initPreLoader() = 0;
    // The site went away or a file failed: the pre-load stops and counts as not done.
    virtual void destroyPreLoader() = 0;
    // Every list is in the cache: the watch is released and the pre-load counts as done.
    virtual void clearPreLoader() = 0;
};

}  // namespace app
