/*
 * Replaces a file in one step by filling a temporary beside it and renaming that over the target.
 * writeAtomically creates, writes, syncs, closes, renames and then syncs the folder, in that
 * order; writing, file sync and rename go through virtual methods. The temporary's name carries
 * the process id and a running number, by which removeStaleTemps recognises leftovers.
 */
#include "platform/storage/FileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::atomic<FileWriter*> installed{nullptr};

std::string errnoText(const char* step, int err) { return std::string(step) + ": " + std::strerror(err); }

// A rename is only durable once the folder entry itself is synced; a failure here does not
// undo the write, so it is ignored.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileWriter& FileWriter::active() {
    static FileWriter plain;
    FileWriter* w = installed.load();
    return w ? *w : plain;
}

// The previous writer is returned so that a caller can restore it. Only the pointer is kept, so a
// writer must outlive its time as the installed one.
FileWriter* FileWriter::install(FileWriter* writer) { return installed.exchange(writer); }

long FileWriter::writeSome(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }

int FileWriter::syncFile(int fd) { return ::fsync(fd); }

int FileWriter::renameFile(const char* from, const char* to) { return ::rename(from, to); }

int FileWriter::removeStaleTemps(const fs::path& folder) {
    std::error_code ec;
    int removed = 0;
    const std::string own = std::to_string(::getpid());
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The name is taken apart from the right: "a.json.tmp-812-0" gives pid "812" and number
        // "0". Names with nothing before ".tmp-", or with a part that is empty or not all digits,
        // are left alone.
        std::size_t at = name.rfind(".tmp-");
        if (at == std::string::npos || at == 0) continue;
        std::string rest = name.substr(at + 5);
        std::size_t dash = rest.find('-');
        if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) continue;
        std::string pid = rest.substr(0, dash), n = rest.substr(dash + 1);
        auto digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
        if (!digits(pid) || !digits(n) || pid == own) continue;
        std::error_code rm;
        if (it->is_regular_file(rm) && fs::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

bool FileWriter::writeAtomically(const fs::path& target, std::string_view bytes, std::string& error) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        error = "the target is a folder";
        return false;
    }
    fs::path temp = target;
    // The counter keeps concurrent writes of one process apart, and staying in the target's folder
    // lets the rename work within one file system.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errnoText("create", errno);
        return false;
    }
    // For use only while fd is open, as it closes fd itself. The error number is a parameter, so
    // close and unlink cannot change it.
    auto fail = [&](const char* step, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        error = errnoText(step, err);
        return false;
    };
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        long n = writeSome(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("write", errno);
        if (n == 0) return fail("write", ENOSPC);  // no progress: treat as a full disk
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The content must be on disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (syncFile(fd) != 0) return fail("sync", errno);
    // The fail helper would close the descriptor a second time, so from here on the clean-up is
    // written out.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        error = errnoText("close", err);
        return false;
    }
    if (renameFile(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        error = errnoText("rename", err);
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

}  // namespace platform
