/*
 * Reads a whole regular file into memory, then hands it to the transfer as open, data chunks and
 * complete. Each check that fails reports one error and returns, so an error found here comes
 * before any open event. The deliver calls queue their events in order for the event thread.
 */
#include "platform/net/LocalFileReader.h"

#include <fstream>
#include <string>
#include <vector>

#include "platform/net/Transfer.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kChunk = 64 * 1024;
}

void LocalFileReader::deliver(const std::shared_ptr<Transfer>& t, const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        t->deliverError(NetError::make(NetErrorKind::Missing, t->url(), "no such file"));
        return;
    }
    // The size is known before a byte is read: a file past the request's cap is refused at once.
    const std::uint64_t size = fs::file_size(file, ec);
    if (ec) {
        t->deliverError(NetError::make(NetErrorKind::Missing, t->url(), "file cannot be read"));
        return;
    }
    if (size > t->request().maxBytes()) {
        t->deliverError(NetError::make(
            NetErrorKind::Stream, t->url(),
            "larger than the " + std::to_string(t->request().maxBytes()) + "-byte limit for this content"));
        return;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        t->deliverError(NetError::make(NetErrorKind::Missing, t->url(), "file cannot be read"));
        return;
    }
    // At most the cap is read, even from a file that grew since it was measured.
    std::vector<std::uint8_t> all;
    all.reserve(static_cast<std::size_t>(size));
    std::vector<char> buf(kChunk);
    // The test is <= so that a file exactly at the cap gets one more read, which finds the end. A
    // file that grew past the cap stops the loop, and deliverData() then turns its size into an
    // error.
    while (in && all.size() <= t->request().maxBytes()) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        all.insert(all.end(), buf.begin(), buf.begin() + in.gcount());
    }
    // Reaching the end sets only eofbit and failbit; badbit means a real read error.
    if (in.bad()) {
        t->deliverError(NetError::make(NetErrorKind::Stream, t->url(), "read failed"));
        return;
    }
    t->deliverOpen();
    if (t->request().method() == URLRequestMethod::HEAD) {
        t->deliverComplete();
        return;
    }
    const std::uint64_t total = all.size();
    // A file of 100000 bytes goes out as 65536 and then 34464; an empty one sends no data, only
    // open and complete.
    for (std::size_t at = 0; at < all.size(); at += kChunk) {
        std::size_t n = std::min(kChunk, all.size() - at);
        t->deliverData(Transfer::Bytes(all.begin() + static_cast<long>(at), all.begin() + static_cast<long>(at + n)),
                       total);
    }
    t->deliverComplete();
}

}  // namespace platform
