/*
 * Reads a whole file into a string, or replaces a whole file from one. Reading uses the system
 * calls directly; writing first makes the parent folder when asked, then hands the bytes to
 * whichever FileWriter is active. An invalid File is turned away without a trace line.
 */
#include "platform/storage/FileStream.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Trace.h"
#include "platform/storage/FileWriter.h"

namespace platform {

std::optional<std::string> FileStream::readAll(const File& file) {
    if (!file.valid()) return std::nullopt;
    auto failed = [&](const char* why) {
        traceAll("file read failed: ", SafePath::printable(file.nativePath()), ": ", why);
        return std::nullopt;
    };
    int fd = ::open(file.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failed(std::strerror(errno));
    struct stat st {};
    // A folder also opens for reading, so the type must be tested; asking the descriptor ensures
    // it is the very file read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed("not a regular file");
    }
    std::string out;
    // Only a hint: the loop runs to end of file, so a file that grows meanwhile still fits.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may change errno.
            int err = errno;
            ::close(fd);
            return failed(std::strerror(err));
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool FileStream::writeAll(const File& file, std::string_view bytes, bool createFolders) {
    if (!file.valid()) return false;
    if (createFolders && !file.parent().createDirectory()) {
        traceAll("file write failed: ", SafePath::printable(file.nativePath()), ": its folder cannot be made");
        return false;
    }
    std::string error;
    if (!FileWriter::active().writeAtomically(file.path(), bytes, error)) {
        traceAll("file write failed: ", SafePath::printable(file.nativePath()), ": ", error);
        return false;
    }
    return true;
}

}  // namespace platform
