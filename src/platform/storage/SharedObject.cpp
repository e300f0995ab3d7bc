#include "platform/storage/SharedObject.h"

#include <cctype>
#include <optional>

#include "platform/core/Trace.h"
#include "platform/storage/FileStream.h"
#include "platform/storage/SafePath.h"
#include "platform/storage/StorageLocations.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::map<fs::path, Ref<SharedObject>>& openStores() {
    static std::map<fs::path, Ref<SharedObject>> stores;
    return stores;
}

// A store name is one plain file name: letters, digits, '_', '-' and '.', not starting with '.'.
bool validName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace

Ref<SharedObject> SharedObject::getLocal(const std::string& name) {
    if (!validName(name)) {
        traceAll("local store name refused: \"", SafePath::printable(name), "\"; kept in memory only");
        return make<SharedObject>(name, fs::path());
    }
    fs::path file = StorageLocations::storageDirectory() / "stores" / (name + ".json");
    auto& stores = openStores();
    auto it = stores.find(file);
    if (it != stores.end()) return it->second;
    auto so = make<SharedObject>(name, file);
    so->load();
    stores.emplace(file, so);
    return so;
}

void SharedObject::closeAll() {
    auto stores = std::move(openStores());
    openStores().clear();
    for (auto& [path, so] : stores)
        if (so->dirty_) so->flush();
}

SharedObject::SharedObject(std::string name, fs::path file) : name_(std::move(name)), file_(std::move(file)) {}

void SharedObject::load() {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file_, ec))) return;  // first run: an empty store
    std::optional<std::string> text = FileStream::readAll(File(file_));
    if (!text) {
        setAside("cannot be read");
        return;
    }
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        setAside("is corrupt");
        return;
    }
    data_ = std::move(parsed);
}

bool SharedObject::setAside(const char* why) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file_;
        aside += n == 1 ? std::string(".corrupt") : ".corrupt-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file_, aside, ec);
        if (ec) break;
        traceAll("local store \"", name_, "\" ", why, "; set aside as ", aside.string(), " and started empty");
        return true;
    }
    traceAll("local store \"", name_, "\" ", why, " and cannot be set aside; kept in memory only");
    file_.clear();
    return false;
}

bool SharedObject::has(const std::string& key) const { return data_.contains(key); }

SharedObject::Json SharedObject::get(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? Json() : *it;
}

bool SharedObject::getBool(const std::string& key, bool fallback) const {
    auto it = data_.find(key);
    return it != data_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

void SharedObject::set(const std::string& key, Json value) {
    data_[key] = std::move(value);
    dirty_ = true;
}

bool SharedObject::remove(const std::string& key) {
    bool had = data_.erase(key) > 0;
    dirty_ = dirty_ || had;
    return had;
}

void SharedObject::clear() {
    if (!data_.empty()) dirty_ = true;
    data_ = Json::object();
}

bool SharedObject::flush() {
    if (!persistent()) return false;
    // Invalid UTF-8 in a text value is written replaced rather than failing the whole store.
    std::string text = data_.dump(2, ' ', false, Json::error_handler_t::replace);
    text += '\n';
    if (!FileStream::writeAll(File(file_), text)) {
        traceAll("local store \"", name_, "\" not saved");
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace platform
