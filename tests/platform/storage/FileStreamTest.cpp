/*
 * Checks that whole-file reads and writes on the real file system either succeed completely or
 * leave things as they were. The tests write through FileStream inside the runtime's scratch
 * folder, then look at the returned value, the trace lines, the bytes on disk and the names left
 * in the folder. Failures come partly from real conditions, such as a folder in the way or missing
 * permissions, and partly from a FailingWriter installed for a limited scope.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FailingWriter.h"
#include "platform/storage/File.h"
#include "platform/storage/FileStream.h"
#include "support/TestRuntime.h"

using namespace platform;
using storage_test::FailingWriter;
namespace fs = std::filesystem;

namespace {

class FileStreamTest : public testing_support::TestRuntime {
protected:
    // Reads with the standard library instead of FileStream, so a fault in the reader under test
    // cannot hide one in the writer.
    std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Everything in a folder, to prove no temporary file is left behind.
    std::vector<std::string> names(const fs::path& dir) {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        // Directory iteration has no set order, so the names are sorted before they are compared.
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace

TEST_F(FileStreamTest, WriteAllCreatesFoldersAndReadAllGivesTheBytesBack) {
    // The explicit length keeps the zero byte in the middle from ending the string. It counts 13
    // bytes and the literal's closing zero, so 14 is the most that may be read here.
    std::string bytes("ID3\0\x01\xff binary", 14);
    File f = File(scratch()).resolvePath("pelloway_v/ms/words/cat.mp3");
    ASSERT_TRUE(FileStream::writeAll(f, bytes));
    EXPECT_EQ(FileStream::readAll(f), bytes);
    ASSERT_TRUE(FileStream::writeAll(f, "second"));
    EXPECT_EQ(FileStream::readAll(f), "second");
    ASSERT_TRUE(FileStream::writeAll(f, ""));
    EXPECT_EQ(FileStream::readAll(f), "") << "an empty file is not a missing one";
    EXPECT_EQ(names(f.parent().path()), std::vector<std::string>{"cat.mp3"});
    EXPECT_TRUE(traces().empty());
}

TEST_F(FileStreamTest, ReadingWhatIsNotThereTracesAndGivesNothing) {
    File base(scratch());
    EXPECT_FALSE(FileStream::readAll(base.resolvePath("missing.xml")));
    EXPECT_TRUE(traced("file read failed: "));
    EXPECT_FALSE(FileStream::readAll(base)) << "a folder";
    EXPECT_TRUE(traced("not a regular file"));
    EXPECT_FALSE(FileStream::readAll(base.resolvePath("../x")));
}

TEST_F(FileStreamTest, FailedWriteLeavesThePreviousFileAndNoTemporaryFile) {
    File f = File(scratch()).resolvePath("store.json");
    ASSERT_TRUE(FileStream::writeAll(f, "old contents"));
    struct Case {
        const char* what;
        FailingWriter::Step step;
        int err;
        const char* traced;
    } cases[] = {
        {"disk full mid-write", FailingWriter::Step::Write, ENOSPC, "write: No space left on device"},
        {"I/O error on write", FailingWriter::Step::Write, EIO, "write: Input/output error"},
        {"sync fails", FailingWriter::Step::Sync, EIO, "sync: Input/output error"},
        {"rename fails", FailingWriter::Step::Rename, EXDEV, "rename: "},
    };
    for (const auto& c : cases) {
        platform::TraceSink::clear();
        // Installs itself as the writer and puts the previous one back at the end of each round,
        // so the write after the loop goes to the real disk again.
        FailingWriter failing(c.step, c.err);
        // The size matters for the write cases: the first call stores 2048 of the 4096 bytes and
        // the next one fails, which leaves a half-written temporary file to clean up.
        EXPECT_FALSE(FileStream::writeAll(f, std::string(4096, 'N'))) << c.what;
        EXPECT_TRUE(traced(std::string("file write failed: ") + f.nativePath())) << c.what;
        EXPECT_TRUE(traced(c.traced)) << c.what;
        // The old file must stay whole wherever the failure falls, even at the rename, the last
        // step.
        EXPECT_EQ(slurp(f.path()), "old contents") << c.what;
        EXPECT_EQ(names(scratch()), std::vector<std::string>{"store.json"}) << c.what;
    }
    // With the disk back, writing works again.
    EXPECT_TRUE(FileStream::writeAll(f, "new"));
    EXPECT_EQ(slurp(f.path()), "new");
}

TEST_F(FileStreamTest, WriteUnderAFileOrIntoAFolderFails) {
    File base(scratch());
    ASSERT_TRUE(FileStream::writeAll(base.resolvePath("plain"), "x"));
    // "plain" is a regular file, so no folder of that name can be made to hold the child.
    EXPECT_FALSE(FileStream::writeAll(base.resolvePath("plain/child.json"), "y"));
    EXPECT_TRUE(traced("its folder cannot be made"));
    EXPECT_FALSE(FileStream::writeAll(base.resolvePath("plain/child.json"), "y", false));
    EXPECT_EQ(slurp(scratch() / "plain"), "x");

    // The inner folder shows that a refused write leaves the contents of "dir" alone too.
    fs::create_directories(scratch() / "dir/inside");
    EXPECT_FALSE(FileStream::writeAll(base.resolvePath("dir"), "z"));
    EXPECT_TRUE(fs::is_directory(scratch() / "dir/inside"));
    EXPECT_FALSE(FileStream::writeAll(File(), "z")) << "an invalid file";
}

TEST_F(FileStreamTest, ReadOnlyFolderRefusesTheWriteAndKeepsTheFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions; the failing-writer test covers this";
    File f = File(scratch()).resolvePath("ro/keep.json");
    ASSERT_TRUE(FileStream::writeAll(f, "kept"));
    // The folder can still be listed and entered, but no new file can be made in it.
    fs::permissions(scratch() / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(FileStream::writeAll(f, "lost"));
    EXPECT_TRUE(traced("Permission denied"));
    // Gives write permission back whatever the checks above found, since the file cannot be
    // deleted from the folder without it.
    fs::permissions(scratch() / "ro", fs::perms::owner_all);
    EXPECT_EQ(slurp(f.path()), "kept");
}
