#pragma once
// A file writer whose chosen step fails, standing in for a full disk or a broken rename.
#include <cerrno>

#include "platform/storage/FileWriter.h"

namespace storage_test {

class FailingWriter : public platform::FileWriter {
public:
    enum class Step { None, Write, Sync, Rename };
    explicit FailingWriter(Step step = Step::Write, int err = ENOSPC) : step_(step), err_(err) {
        previous_ = install(this);
    }
    ~FailingWriter() override { install(previous_); }
    int calls = 0;

protected:
    long writeSome(int fd, const char* data, std::size_t size) override {
        ++calls;
        if (step_ != Step::Write) return FileWriter::writeSome(fd, data, size);
        // Half of it lands first, as on a disk that fills up mid-write.
        if (calls == 1 && size > 1) return FileWriter::writeSome(fd, data, size / 2);
        errno = err_;
        return -1;
    }
    int syncFile(int fd) override {
        if (step_ != Step::Sync) return FileWriter::syncFile(fd);
        errno = err_;
        return -1;
    }
    int renameFile(const char* from, const char* to) override {
        if (step_ != Step::Rename) return FileWriter::renameFile(from, to);
        errno = err_;
        return -1;
    }

private:
    Step step_;
    int err_;
    FileWriter* previous_ = nullptr;
};

}  // namespace storage_test
