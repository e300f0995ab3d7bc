#pragma once
// Where transfers go and how long they may take. One process-wide set, read when a
// transfer starts; tests call reset() and point packageFolder at a scratch folder.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class MemoryTransport;

struct NetSettings {
    // Folder of the app package: URLs without a scheme are paths inside it.
    std::filesystem::path packageFolder = ".";
    // When not empty, a "file:" URL must lie inside one of these folders.
    std::vector<std::filesystem::path> fileRoots;
    long connectTimeoutMs = 15000;
    // A transfer that receives nothing for this long fails as never completed.
    long stallTimeoutMs = 30000;
    // However steadily bytes come, a transfer still under way after this long fails as timed out
    // (a server dripping a byte now and then never trips the stall timeout).
    long deadlineMs = 120000;
    long maxRedirects = 5;
    // Open-in-browser is recorded instead of run (tests, headless runs).
    bool recordBrowser = false;
    // When set, URLs it knows are answered from memory (tests and scripted runs).
    std::shared_ptr<MemoryTransport> memory;

    static NetSettings& get();
    static void reset();
};

}  // namespace platform
