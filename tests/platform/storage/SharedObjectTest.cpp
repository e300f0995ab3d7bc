/*
 * Exercises named key-value stores that SharedObject keeps in memory and saves as JSON files under
 * data/stores. getLocal hands out one instance per name, set and remove change it in memory, and
 * flush or closeAll writes it out. Tests therefore call closeAll and then getLocal again to
 * imitate a restart and read from disk. The rest covers what goes wrong: damaged or oversized
 * files, failed writes, refused names and leftovers of interrupted writes, where the store must
 * stay usable and leave a trace line.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FailingWriter.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/StorageLocations.h"
#include "support/TestRuntime.h"

using namespace platform;
using storage_test::FailingWriter;
namespace fs = std::filesystem;

namespace {

class SharedObjectTest : public testing_support::TestRuntime {
protected:
    // scratch() belongs to the base fixture, so the base is set up before the storage folder is
    // placed inside it.
    void SetUp() override {
        TestRuntime::SetUp();
        StorageLocations::setStorageDirectory(scratch() / "data");
    }
    // closeAll() saves unflushed changes, so it runs while the storage folder still points into
    // scratch(). Resetting first could send test data to the user's real folder.
    void TearDown() override {
        SharedObject::closeAll();
        StorageLocations::reset();
        TestRuntime::TearDown();
    }
    // Mirrors the layout on disk: "big" becomes data/stores/big.json below scratch().
    fs::path storeFile(const std::string& name) { return scratch() / "data/stores" / (name + ".json"); }
    // Reads the bytes unchanged. A file that cannot be opened gives an empty string, the same as
    // an empty file.
    std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void put(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
};

}  // namespace

TEST_F(SharedObjectTest, FirstRunIsEmptyAndValuesSurviveARestart) {
    auto so = SharedObject::getLocal("pelloway_common");
    EXPECT_TRUE(so->persistent());
    EXPECT_FALSE(so->has("rotateLock")) << "a first run has no keys";
    EXPECT_TRUE(so->get("rotateLock").is_null());
    // The file first appears with a save, so merely asking for a store leaves the disk untouched.
    EXPECT_FALSE(fs::exists(storeFile("pelloway_common"))) << "opening alone writes nothing";
    EXPECT_EQ(SharedObject::getLocal("pelloway_common"), so) << "one instance per store";

    so->set("rotateLock", false);
    so->set("preLoadComplete", false);
    so->set("autoRead", true);
    so->set("note", "ünï");
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(so->filePath(), storeFile("pelloway_common"));

    SharedObject::closeAll();
    auto again = SharedObject::getLocal("pelloway_common");
    EXPECT_NE(again, so) << "a new instance read from the file";
    EXPECT_TRUE(again->has("rotateLock"));
    // The fallback is the opposite of the stored value, so false can only have come from the file.
    // The autoRead check below works the same way.
    EXPECT_FALSE(again->getBool("rotateLock", true));
    EXPECT_TRUE(again->getBool("autoRead", false));
    EXPECT_EQ(again->get("note"), "ünï");
    // The result tells whether the key was there, hence true and then false. The removal has to be
    // flushed like any other change to outlast the restart.
    EXPECT_TRUE(again->remove("note"));
    EXPECT_FALSE(again->remove("note"));
    ASSERT_TRUE(again->flush());
    SharedObject::closeAll();
    EXPECT_FALSE(SharedObject::getLocal("pelloway_common")->has("note"));
    EXPECT_TRUE(traces().empty());
}

TEST_F(SharedObjectTest, AnotherProcessReadsWhatThisOneFlushed) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports only through its exit code. _exit skips the test framework, the
    // destructors and TearDown, which would otherwise run a second time in the child on the folder
    // it shares with its parent.
    if (child == 0) {
        auto so = SharedObject::getLocal("pelloway_common");
        so->set("preLoadComplete", true);
        ::_exit(so->flush() ? 0 : 1);
    }
    int status = 0;
    // Waiting ensures the flush is over before the parent reads. The parent has not opened this
    // store yet, so its getLocal goes to the file rather than to an instance in memory.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(SharedObject::getLocal("pelloway_common")->getBool("preLoadComplete", false));
}

TEST_F(SharedObjectTest, CloseAllSavesUnflushedChanges) {
    SharedObject::getLocal("s")->set("k", 3);
    SharedObject::closeAll();
    EXPECT_EQ(SharedObject::getLocal("s")->get("k"), 3);
}

TEST_F(SharedObjectTest, CorruptFileIsSetAsideAndAFreshStoreIsUsed) {
    // The bytes are a std::string built with an explicit length where needed, because the binary
    // case contains a NUL.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated JSON", "{\"rotateLock\": tr"},
        {"empty file", ""},
        {"not an object", "[true, false]"},
        {"binary junk", std::string("\xff\xfe\x00\x01", 4)},
    };
    for (const auto& c : cases) {
        // Without this, getLocal would return the instance of the previous round and never look at
        // the new file. It comes before remove_all because closing may write.
        SharedObject::closeAll();
        // Also removes the file set aside in the previous round, so each case finds the plain
        // ".corrupt" name free.
        fs::remove_all(scratch() / "data");
        platform::TraceSink::clear();
        put(storeFile("pelloway_common"), c.bytes);

        auto so = SharedObject::getLocal("pelloway_common");
        EXPECT_TRUE(so->persistent()) << c.what;
        EXPECT_TRUE(so->data().empty()) << c.what;
        EXPECT_TRUE(traced("local store \"pelloway_common\" is corrupt; set aside as ")) << c.what;
        fs::path aside = storeFile("pelloway_common");
        aside += ".corrupt";
        EXPECT_EQ(slurp(aside), c.bytes) << c.what << ": the bad file is kept for a look";
        // The replacement is a normal store: it can be changed and saved under the original name.
        so->set("autoRead", true);
        EXPECT_TRUE(so->flush()) << c.what;
    }
    // A second corruption does not overwrite the first one set aside.
    SharedObject::closeAll();
    // The last round of the loop left its ".corrupt" file in place, so this one has to take the
    // next name, ".corrupt-2".
    put(storeFile("pelloway_common"), "{{");
    EXPECT_TRUE(SharedObject::getLocal("pelloway_common")->data().empty());
    fs::path second = storeFile("pelloway_common");
    second += ".corrupt-2";
    EXPECT_EQ(slurp(second), "{{");
}

TEST_F(SharedObjectTest, FailedFlushKeepsTheStoredFileAndTheValuesInMemory) {
    auto so = SharedObject::getLocal("pelloway_common");
    so->set("autoRead", true);
    ASSERT_TRUE(so->flush());
    std::string before = slurp(storeFile("pelloway_common"));
    {
        // Makes the write step fail with a full-disk error for as long as this object lives; the
        // flush after the scope goes through.
        FailingWriter full(FailingWriter::Step::Write, ENOSPC);
        so->set("autoRead", false);
        EXPECT_FALSE(so->flush());
    }
    EXPECT_TRUE(traced("local store \"pelloway_common\" not saved"));
    // At this point the two copies differ: the file still says autoRead is true, the memory says
    // false. A failed save must not truncate or replace the good file.
    EXPECT_EQ(slurp(storeFile("pelloway_common")), before);
    EXPECT_FALSE(so->getBool("autoRead", true)) << "the value stays in memory";
    EXPECT_TRUE(so->flush()) << "and is written once the disk has room";
    SharedObject::closeAll();
    EXPECT_FALSE(SharedObject::getLocal("pelloway_common")->getBool("autoRead", true));
}

TEST_F(SharedObjectTest, StorageFolderBlockedByAFileKeepsRunning) {
    // Creates data as a folder but "stores" as a plain file, so no store file can be made below
    // it.
    put(scratch() / "data/stores", "a file where the folder should be");
    auto so = SharedObject::getLocal("pelloway_common");
    so->set("rotateLock", true);
    EXPECT_FALSE(so->flush());
    EXPECT_TRUE(traced("local store \"pelloway_common\" not saved"));
    EXPECT_TRUE(so->getBool("rotateLock", false));
}

TEST_F(SharedObjectTest, UnsafeNamesGiveAStoreInMemoryOnly) {
    // Each name would be empty, hidden, or carry a separator, colon or parent step once it became
    // part of a file name.
    for (std::string name : {"", "../escape", "a/b", ".hidden", "bad\\name", "x:y"}) {
        platform::TraceSink::clear();
        auto so = SharedObject::getLocal(name);
        EXPECT_FALSE(so->persistent()) << name;
        EXPECT_TRUE(traced("local store name refused")) << name;
        // The store works like any other until flush, which returns false since there is no file
        // to write to.
        so->set("k", 1);
        EXPECT_EQ(so->get("k"), 1) << name;
        EXPECT_FALSE(so->flush()) << name;
    }
    EXPECT_FALSE(fs::exists(scratch() / "data"));
    EXPECT_FALSE(fs::exists(scratch() / "escape.json"));
}

TEST_F(SharedObjectTest, ReadsAreTolerantOfUnexpectedValues) {
    // The keys exist but none holds a JSON Boolean. getBool does not convert: the number 1 with
    // fallback false gives false, not true.
    put(storeFile("pelloway_common"), R"({"rotateLock": "yes", "autoRead": 1, "preLoadComplete": null})");
    auto so = SharedObject::getLocal("pelloway_common");
    EXPECT_TRUE(so->has("rotateLock"));
    EXPECT_TRUE(so->getBool("rotateLock", true)) << "a text is not a Boolean: the fallback";
    EXPECT_FALSE(so->getBool("autoRead", false));
    EXPECT_FALSE(so->getBool("preLoadComplete", false));
    // A text that is not valid UTF-8 is still saved.
    so->set("junk", std::string("\xc3\x28", 2));
    // The byte C3 opens a two-byte UTF-8 sequence, but 28 cannot continue one. One such value must
    // not block saving the whole store.
    EXPECT_TRUE(so->flush());
    so->clear();
    EXPECT_TRUE(so->data().empty());
}

namespace {

TEST_F(SharedObjectTest, UnfinishedWritesOfEarlierRunsGoAtStartAndOthersStay) {
    fs::create_directories(scratch() / "data/stores");
    put(storeFile("pelloway_common"), R"({"auto_read":true})");
    const fs::path stores = scratch() / "data/stores";
    // Temporary files are named after the store file, then ".tmp-", a process id and a number.
    // This one and the next carry ids of other processes, so they count as abandoned and make up
    // the 2 in the trace line.
    put(stores / "pelloway_common.json.tmp-999999-3", "{\"half");
    put(stores / "other.json.tmp-12-0", "{");
    put(stores / "notes.tmp-x-1", "kept: not our naming");
    // Carries the id of the running process, so it may be a write still under way and has to stay.
    put(stores / std::string("mine.json.tmp-" + std::to_string(::getpid()) + "-0"), "a write of this process");
    // Opening one store cleans the whole folder: the leftover of "other" goes too, although that
    // store is never opened.
    auto so = SharedObject::getLocal("pelloway_common");
    EXPECT_TRUE(so->getBool("auto_read", false));
    EXPECT_TRUE(traced("local stores: removed 2 unfinished writes of an earlier run"));
    EXPECT_FALSE(fs::exists(stores / "pelloway_common.json.tmp-999999-3"));
    EXPECT_FALSE(fs::exists(stores / "other.json.tmp-12-0"));
    EXPECT_TRUE(fs::exists(stores / "notes.tmp-x-1"));
    EXPECT_TRUE(fs::exists(stores / std::string("mine.json.tmp-" + std::to_string(::getpid()) + "-0")));
}

TEST_F(SharedObjectTest, StoresPastASaneSizeAreSetAsideWithoutAFreeze) {
    fs::create_directories(scratch() / "data/stores");
    std::string many = "{";
    // Builds {"k0":1,"k1":1,...} with a comma before all but the first key. The 200000 entries
    // come to about 2.3 million bytes, less than half of the "big" file below, so here it is the
    // number of keys that is refused.
    for (int i = 0; i < 200000; ++i) many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    many += "}";
    put(storeFile("pelloway_common"), many);
    auto so = SharedObject::getLocal("pelloway_common");
    EXPECT_TRUE(traced("local store \"pelloway_common\" has too many keys; set aside as "));
    EXPECT_FALSE(so->has("k1"));
    // The opposite case: a single key whose text is 5 x 1048576 = 5242880 characters long, so the
    // size alone is the reason.
    put(storeFile("big"), "{\"a\":\"" + std::string(5u << 20, 'x') + "\"}");
    SharedObject::getLocal("big");
    EXPECT_TRUE(traced("local store \"big\" is too large; set aside as "));
}

}  // namespace
