#pragma once
// Copies the sample content into the file cache while the maker's site is reachable. Four lists
// are fetched one after another, every file of a list at once; the next list starts once every
// file of the current one has completed (a file already cached completes inside its load).
// After the last list the host's clearPreLoader() runs; the first failed file ends the run
// through the host's destroyPreLoader().
#include <string>
#include <vector>

#include "app/core/Destroyable.h"
#include "platform/core/Object.h"

namespace platform {
class IOErrorEvent;
}

namespace app {

class LoadEvent;
class PreLoadHost;

class ZBLPreLoader : public platform::Object, public Destroyable {
public:
    static constexpr int LIST_COUNT = 4;

    // Points the pre-cache loader at the site base; nothing is fetched before start().
    ZBLPreLoader(PreLoadHost& host, const std::string& siteBase);
    ~ZBLPreLoader() override;

    // Requests the first list.
    void start();
    // Cancels every pre-cache load; nothing is reported afterwards.
    void destroy() override;

    // The files of list 0..3 (the eleven sounds of the two books are numbered when asked for).
    static std::vector<std::string> list(int index);
    static std::vector<std::string> setPintrowSnds();
    static std::vector<std::string> setDinoSnds();

    // The list being fetched (-1 before start, LIST_COUNT once all are done).
    int currentList() const { return current_; }
    int completedInList() const { return completed_; }
    bool finished() const { return finished_; }
    bool failed() const { return failed_; }

private:
    void loadList(int index);
    void fileDone(int list);
    void fileFailed(int list, const platform::IOErrorEvent& e);
    void nextList();

    PreLoadHost* host_;
    int current_ = -1;
    int size_ = 0;
    int completed_ = 0;
    bool issuing_ = false;  // inside the loop that requests a list's files
    bool stopped_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace app
