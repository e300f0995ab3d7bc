#pragma once
// A named local key-value store of JSON values, kept as "<name>.json" in the "stores"
// folder of the storage directory. getLocal() hands out one instance per file; flush()
// writes the whole store atomically. A store file that does not parse is renamed aside
// (".corrupt", ".corrupt-2", ...) with a trace line, and the store starts empty.
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"

namespace platform {

class SharedObject : public Object {
public:
    using Json = nlohmann::ordered_json;
    // A store past these is not the app's settings: it is set aside like a corrupt one.
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
    static constexpr std::size_t kMaxKeys = 10000;

    static Ref<SharedObject> getLocal(const std::string& name);
    // Flushes every changed store and forgets them all, so the next getLocal reads its
    // file again (as a new run of the program would).
    static void closeAll();

    const std::string& name() const { return name_; }
    // False when the store lives in memory only: a refused name, or a file that could
    // be neither read nor set aside (it is never overwritten then).
    bool persistent() const { return !file_.empty(); }
    const std::filesystem::path& filePath() const { return file_; }

    bool has(const std::string& key) const;
    // The value, or null when absent.
    Json get(const std::string& key) const;
    // The value when it is a Boolean, else the fallback.
    bool getBool(const std::string& key, bool fallback) const;
    void set(const std::string& key, Json value);
    // True when the key was there.
    bool remove(const std::string& key);
    void clear();
    const Json& data() const { return data_; }

    // Writes the store now. False (with a trace line) when it could not be written; the
    // values stay in memory and the file keeps its previous content.
    bool flush();

    SharedObject(std::string name, std::filesystem::path file);

private:
    void load();
    bool setAside(const char* why);

    std::string name_;
    std::filesystem::path file_;
    Json data_ = Json::object();
    bool dirty_ = false;
};

}  // namespace platform
