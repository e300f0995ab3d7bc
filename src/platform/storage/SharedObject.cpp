/*
 * Keeps named stores of JSON values in memory and saves each to its own file. getLocal checks the
 * name, sweeps old temporaries once per folder, and loads a store the first time its file is asked
 * for; later calls share that instance through openStores. Changes only mark the store dirty, and
 * reach the disk through flush or closeAll. An empty file_ means memory only, which is how a
 * refused name or a file that cannot be set aside is kept from being written.
 */
#include "platform/storage/SharedObject.h"

#include <cctype>
#include <optional>
#include <set>

#include "platform/core/Trace.h"
#include "platform/storage/FileStream.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/SafePath.h"
#include "platform/storage/StorageLocations.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// The map is keyed by full path, so the same name under another storage directory is another
// store. Its Ref keeps a store alive until closeAll, even when no caller holds it.
std::map<fs::path, Ref<SharedObject>>& openStores() {
    static std::map<fs::path, Ref<SharedObject>> stores;
    return stores;
}

// A store name is one plain file name: letters, digits, '_', '-' and '.', not starting with '.'.
bool validName(const std::string& name) {
    // Slashes fail the character test below and a leading '.' fails here, so a name such as ".."
    // cannot point outside the stores folder.
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

// The number of keys of the outermost object (0 for anything else or malformed text).
std::size_t topLevelKeys(const std::string& text) {
    // Follows the nesting depth while the parser reports its events, and stores no values. In
    // {"a":{"b":1},"c":[{"d":2}]} the keys a and c are met at depth 1, b at 2 and d at 3, so the
    // count is 2. Arrays add depth too, so keys of objects inside an outermost array are not
    // counted.
    struct Counter : nlohmann::json::json_sax_t {
        int depth = 0;
        std::size_t keys = 0;
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return ++depth, true; }
        bool key(string_t&) override {
            if (depth == 1) ++keys;
            return true;
        }
        bool end_object() override { return --depth, true; }
        bool start_array(std::size_t) override { return ++depth, true; }
        bool end_array() override { return --depth, true; }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
    } counter;
    nlohmann::json::sax_parse(text, &counter, nlohmann::json::input_format_t::json, false);
    return counter.keys;
}

}  // namespace

Ref<SharedObject> SharedObject::getLocal(const std::string& name) {
    if (!validName(name)) {
        traceAll("local store name refused: \"", SafePath::printable(name), "\"; kept in memory only");
        // Not entered in openStores, so each call with a refused name gives a separate, empty
        // store.
        return make<SharedObject>(name, fs::path());
    }
    fs::path folder = StorageLocations::storageDirectory() / "stores";
    fs::path file = folder / (name + ".json");
    // Writes cut short by an earlier run leave temporaries beside the stores; they go once.
    static std::set<fs::path> swept;
    if (swept.insert(folder).second) {
        if (int n = FileWriter::removeStaleTemps(folder))
            traceAll("local stores: removed ", n, " unfinished write", n == 1 ? "" : "s", " of an earlier run");
    }
    auto& stores = openStores();
    auto it = stores.find(file);
    if (it != stores.end()) return it->second;
    auto so = make<SharedObject>(name, file);
    so->load();
    // Registered under the original path even if load cleared the store's own file_, so later
    // calls still share this memory-only instance.
    stores.emplace(file, so);
    return so;
}

void SharedObject::closeAll() {
    // The stores leave the shared map before they are flushed. A Ref still held by a caller stays
    // usable, but the next getLocal creates a new instance beside it.
    auto stores = std::move(openStores());
    openStores().clear();
    for (auto& [path, so] : stores)
        if (so->dirty_) so->flush();
}

SharedObject::SharedObject(std::string name, fs::path file) : name_(std::move(name)), file_(std::move(file)) {}

void SharedObject::load() {
    std::error_code ec;
    // Examines the link itself, so a dangling symlink counts as present and goes on to be set
    // aside as unreadable.
    if (!fs::exists(fs::symlink_status(file_, ec))) return;  // first run: an empty store
    std::error_code sizeError;
    // On error file_size returns the largest possible value, which would pass for too large; the
    // sizeError test leaves such a file to readAll. Exactly 4194304 bytes is still accepted.
    if (fs::is_regular_file(file_, ec) && fs::file_size(file_, sizeError) > kMaxFileBytes && !sizeError) {
        setAside("is too large");
        return;
    }
    std::optional<std::string> text = FileStream::readAll(File(file_));
    if (!text) {
        setAside("cannot be read");
        return;
    }
    // Counted first with a reader that keeps nothing: the ordered object checks every key it
    // adds against the others, which a store of very many keys would make a long freeze.
    if (topLevelKeys(*text) > kMaxKeys) {
        setAside("has too many keys");
        return;
    }
    // With exceptions turned off, bad text comes back as a discarded value. Valid JSON such as [1]
    // is turned away as well, since the other methods rely on data_ being an object.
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
        // rename would silently replace an earlier copy, so the first free name is looked for:
        // ".corrupt", then ".corrupt-2" up to ".corrupt-999".
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file_, aside, ec);
        if (ec) break;
        traceAll("local store \"", name_, "\" ", why, "; set aside as ", aside.string(), " and started empty");
        return true;
    }
    traceAll("local store \"", name_, "\" ", why, " and cannot be set aside; kept in memory only");
    // Makes persistent() false, so flush cannot overwrite the file that is still there.
    file_.clear();
    return false;
}

bool SharedObject::has(const std::string& key) const { return data_.contains(key); }

SharedObject::Json SharedObject::get(const std::string& key) const {
    auto it = data_.find(key);
    // Json() is null, so a stored null and a missing key look alike here; has() tells them apart.
    return it == data_.end() ? Json() : *it;
}

bool SharedObject::getBool(const std::string& key, bool fallback) const {
    auto it = data_.find(key);
    // No conversion takes place: a stored 1 or "true" gives the fallback.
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
    // Must be an empty object and not Json(): a null would be written as "null", which load sets
    // aside as corrupt.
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
    // Reached only after a successful write, so after a failure the store stays dirty and closeAll
    // tries again.
    dirty_ = false;
    return true;
}

}  // namespace platform
