/*
 * Maps a package URL to a file under the package folder and lets LocalFileReader deliver it.
 * SafePath decides whether the path is acceptable; its refusal becomes a Refused error.
 */
#include "platform/net/PackageTransport.h"

#include "platform/net/LocalFileReader.h"
#include "platform/net/Transfer.h"
#include "platform/storage/SafePath.h"

namespace platform {

std::optional<std::filesystem::path> PackageTransport::locate(const std::filesystem::path& folder,
                                                              const std::string& url, std::string* why) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    // Drops a single leading slash, so "/img/a.png" becomes "img/a.png". A path starting with "//"
    // is left as it is for SafePath to judge.
    if (path.size() >= 1 && path[0] == '/' && !(path.size() >= 2 && path[1] == '/')) path.erase(0, 1);
    SafePath p = SafePath::locate(folder, path, PathStyle::Url);
    if (!p) {
        if (why) *why = std::string("package path refused: ") + SafePath::describe(p.error());
        return std::nullopt;
    }
    return p.path();
}

void PackageTransport::start(const std::shared_ptr<Transfer>& t, const std::filesystem::path& folder) {
    std::string why;
    auto file = locate(folder, t->url(), &why);
    if (!file) {
        t->deliverError(NetError::make(NetErrorKind::Refused, t->url(), why));
        return;
    }
    LocalFileReader::deliver(t, *file);
}

}  // namespace platform
