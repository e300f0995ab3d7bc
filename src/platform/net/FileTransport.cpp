/*
 * Turns a "file:" URL into a local path and hands the file to LocalFileReader. locate() works in a
 * fixed order: cut the query, check the host, decode, check the path, then compare it with the
 * roots. Each refusal leaves its reason in *why, which start() delivers as a Refused error.
 */
#include "platform/net/FileTransport.h"

#include <cctype>

#include "platform/net/LocalFileReader.h"
#include "platform/net/Transfer.h"
#include "platform/storage/SafePath.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
std::optional<fs::path> refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool percentDecode(const std::string& in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        if (i + 2 >= in.size()) return false;
        int hi = hexValue(in[i + 1]), lo = hexValue(in[i + 2]);
        if (hi < 0 || lo < 0) return false;
        // For "%41" the digits 4 and 1 give 4 * 16 + 1 = 65, the letter A. A cut-off escape such
        // as "%4" has already failed.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}
}  // namespace

std::optional<fs::path> FileTransport::locate(const std::string& url, const std::vector<fs::path>& roots,
                                              std::string* why) {
    // The caller must pass a URL that starts with "file:"; substr throws on a string shorter than
    // five characters.
    std::string rest = url.substr(5);  // after "file:"
    // Cut before decoding, so an escaped "%3F" stays part of the file name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.starts_with("//")) {
        std::size_t slash = rest.find('/', 2);
        std::string host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
        if (!host.empty() && host != "localhost") return refuse(why, "remote file host");
        rest = slash == std::string::npos ? "" : rest.substr(slash);
    }
    std::string path;
    // Decoding precedes the path rules so that "%2e%2e" is judged as "..".
    if (!percentDecode(rest, path)) return refuse(why, "bad escape in path");
    if (path.empty() || path[0] != '/') return refuse(why, "not an absolute path");
    // The rest of an absolute path follows the package's rules (no "..", NUL or backslash).
    PathError bad = SafePath::check(
        std::string_view(path).substr(path.find_first_not_of('/') == std::string::npos ? path.size()
                                                                                       : path.find_first_not_of('/')),
        PathStyle::Url);
    if (bad != PathError::None) return refuse(why, SafePath::describe(bad));
    fs::path p(path);
    // Being inside one root is enough; an empty list sets no limit.
    if (!roots.empty()) {
        bool inside = false;
        for (const auto& r : roots)
            if (SafePath::within(r, p)) inside = true;
        if (!inside) return refuse(why, "path outside the allowed folders");
    }
    return p;
}

void FileTransport::start(const std::shared_ptr<Transfer>& t, const std::vector<fs::path>& roots) {
    std::string why;
    auto file = locate(t->url(), roots, &why);
    if (!file) {
        t->deliverError(NetError::make(NetErrorKind::Refused, t->url(), why));
        return;
    }
    // Asking whether a site folder is there (a reachability probe): a folder that exists is.
    // Its contents are never read as a file.
    std::error_code ec;
    // With ec passed, a failed lookup counts as no folder instead of throwing.
    if (t->request().method() == URLRequestMethod::HEAD && fs::is_directory(*file, ec)) {
        t->deliverOpen();
        t->deliverComplete();
        return;
    }
    LocalFileReader::deliver(t, *file);
}

}  // namespace platform
