#pragma once
// Writes a whole file so that a reader sees either the old file or the new one, never a
// half-written one: a temporary file in the same folder, written, synced, then renamed
// over the target. On any failure the temporary file is removed and the target is left
// as it was. The low-level steps are virtual so tests can make the disk "full".
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class FileWriter {
public:
    virtual ~FileWriter() = default;

    // False with a reason in `error` (the target is untouched then).
    bool writeAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);
    // Removes what writes cut short left behind in the folder: files named like our temporaries
    // ("NAME.tmp-PID-N") whose process is not this one. Returns how many went.
    static int removeStaleTemps(const std::filesystem::path& folder);

    // The writer every file stream and store uses.
    static FileWriter& active();
    // Installs a writer (nullptr: the plain one); returns the previous one. Not owned.
    static FileWriter* install(FileWriter* writer);

protected:
    // Seams over the system calls; each returns what the call returns and leaves errno set.
    virtual long writeSome(int fd, const char* data, std::size_t size);
    virtual int syncFile(int fd);
    virtual int renameFile(const char* from, const char* to);
};

}  // namespace platform
