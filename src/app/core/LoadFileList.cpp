#include "app/core/LoadFileList.h"

#include <cstdint>

#include "app/core/FileCache.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/NetError.h"
#include "platform/storage/SafePath.h"

using namespace platform;

namespace app {
namespace {

// Never destroyed, like LoadFile's own list: loaders still listed at exit must not outlive the
// event system's statics.
std::vector<Ref<LoadFile>>& gFiles = *new std::vector<Ref<LoadFile>>;
std::string& gBase = *new std::string;
File gStorageDir;
// Bumped by killAll(): a refusal still queued is then dropped.
std::uint64_t gGeneration = 0;

// Only ".xml" is text here: a ".json" or ".vtt" path is fetched as a movie.
LoadFile::Kind kindOf(const std::string& url, bool writeFile) {
    if (url.find(".xml") != std::string::npos) return LoadFile::Kind::Text;
    if (url.find(".mp3") != std::string::npos)
        return writeFile ? LoadFile::Kind::BinarySound : LoadFile::Kind::StreamSound;
    return LoadFile::Kind::Movie;
}

}  // namespace

void LoadFileList::init(const std::string& base) {
    gBase = base;
    gStorageDir = FileCache::folder();
}

const std::string& LoadFileList::base() { return gBase; }
const File& LoadFileList::storageDir() { return gStorageDir; }
const std::vector<Ref<LoadFile>>& LoadFileList::files() { return gFiles; }

void LoadFileList::resetForTests() {
    for (auto& f : gFiles) f->kill();
    gFiles.clear();
    gBase.clear();
    gStorageDir = File();
    ++gGeneration;
}

Ref<LoadFile> LoadFileList::load(const std::string& given, LoadRequest& request) {
    std::string path = given;
    // The same key LoadFile will look for later: movie paths get the movie extension.
    const LoadFile::Kind kind = kindOf(gBase + path, request.writeFile);
    if (kind == LoadFile::Kind::Movie && !path.ends_with(LoadFile::movieExtension()))
        path += LoadFile::movieExtension();
    const std::string key = path.empty() ? path : path.substr(1);
    const std::string url = gBase + path;

    PathError keyError = SafePath::check(key);
    File cacheFile = keyError == PathError::None && gStorageDir.valid() ? gStorageDir.resolvePath(key) : File();
    if (!cacheFile.valid()) {
        // Nothing could be kept for it, and its name must not reach the disk: refuse it the way a
        // refused transfer fails, later, never inside load().
        std::string why = keyError != PathError::None ? SafePath::describe(keyError) : "no file cache";
        NetError err = NetError::make(NetErrorKind::Refused, SafePath::printable(url), why);
        auto onError = request.onError;
        std::uint64_t generation = gGeneration;
        Runtime::get().post([err, onError, generation] {
            if (generation != gGeneration) return;
            trace(std::string(ERROR_LINE) + err.text);
            if (onError) onError(IOErrorEvent(err));
        });
        return nullptr;
    }

    if (cacheFile.exists() && !cacheFile.isDirectory()) {
        if (request.onComplete) request.onComplete(nullptr, LoadRequest::Bytes(), std::string());
        return nullptr;
    }

    Ref<LoadFile> f = LoadFile::startUnlisted(kind, url, cacheFile, request, ERROR_LINE);
    gFiles.push_back(f);
    return f;
}

void LoadFileList::killAll() {
    ++gGeneration;
    std::vector<Ref<LoadFile>> list = std::move(gFiles);
    gFiles.clear();
    for (const Ref<LoadFile>& f : list) f->cancel();
}

}  // namespace app
