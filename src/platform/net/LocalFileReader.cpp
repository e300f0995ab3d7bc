#include "platform/net/LocalFileReader.h"

#include <fstream>
#include <iterator>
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
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        t->deliverError(NetError::make(NetErrorKind::Missing, t->url(), "file cannot be read"));
        return;
    }
    std::vector<std::uint8_t> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    for (std::size_t at = 0; at < all.size(); at += kChunk) {
        std::size_t n = std::min(kChunk, all.size() - at);
        t->deliverData(Transfer::Bytes(all.begin() + static_cast<long>(at), all.begin() + static_cast<long>(at + n)),
                       total);
    }
    t->deliverComplete();
}

}  // namespace platform
