/*
 * Checks the named text stores, first on files and then in memory. The fixture gives each file
 * test its own folder and captures the trace, so a test can look at the files behind a store, put
 * obstacles in their place and see whether a failure was reported. LocalStore's backend and last
 * status are shared by the whole process, so the status has to be read right after the call it
 * belongs to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "plat/Services.h"
#include "plat/Storage.h"

namespace fs = std::filesystem;
using plat::LocalStore;
using plat::StoreStatus;

namespace {

/// A fresh folder of file stores, with the trace captured.
class FileStores : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test binaries running side by side out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("kelto_stores_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an earlier run with the same process id may have left. The folder is not
        // made here; the first successful write brings it about.
        fs::remove_all(dir_);
        LocalStore::setBackend(plat::makeFileStoreBackend(dir_.string()));
        plat::Trace::setSink([this](const std::string& line) { trace_.push_back(line); });
    }
    void TearDown() override {
        // The cut, the sink and the backend are global. The sink also captures this fixture, so it
        // has to go before the fixture does.
        plat::setStoreWriteCutForTest(std::nullopt);
        plat::Trace::resetSink();
        LocalStore::setBackend(plat::makeMemoryStoreBackend());
        fs::remove_all(dir_);
    }
    bool traced(const std::string& part) const {
        for (const auto& l : trace_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    fs::path dir_;
    std::vector<std::string> trace_;
};

// Reads in binary so that the bytes compare exactly; a file that cannot be opened gives an empty
// string.
std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST_F(FileStores, RoundTripOverwriteAndErase) {
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), std::nullopt);
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::NeverWritten);
    EXPECT_TRUE(trace_.empty());   // never written is not an error

    // The explicit length keeps the zero byte in the middle, where a plain literal would stop. 23
    // also takes in the literal's closing zero, and the two UTF-8 bytes bring the text to 25
    // bytes.
    const std::string text = std::string("first line\nsecond\0line", 23) + "\xC3\xA9";
    ASSERT_TRUE(LocalStore::write("KELTOGAMEPROGRESS", text));
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Ok);
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), text);
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Ok);
    // Each store is its own file; another store is untouched.
    EXPECT_EQ(LocalStore::load("METAGAMEINFORMATION"), std::nullopt);

    // An empty text is a stored value: it loads as an empty string with status Ok, not as the
    // nullopt of a store never written.
    ASSERT_TRUE(LocalStore::write("KELTOGAMEPROGRESS", ""));
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), std::string());
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Ok);

    ASSERT_TRUE(LocalStore::erase("KELTOGAMEPROGRESS"));
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), std::nullopt);
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::NeverWritten);
    EXPECT_TRUE(LocalStore::erase("KELTOGAMEPROGRESS"));   // erasing nothing is fine
}

TEST_F(FileStores, WriteCutHalfWayLeavesTheOldTextIntact) {
    ASSERT_TRUE(LocalStore::write("KELTO_SAVE", "old text that must survive"));
    // Stops the write after five bytes, which is why the temporary file below holds "new t".
    plat::setStoreWriteCutForTest(5);
    EXPECT_FALSE(LocalStore::write("KELTO_SAVE", "new text, longer than five bytes"));
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Error);
    plat::setStoreWriteCutForTest(std::nullopt);
    // The half-written temporary file is there, as after a crash, and is ignored.
    EXPECT_TRUE(fs::exists(dir_ / "KELTO_SAVE.store.tmp"));
    EXPECT_EQ(fileText(dir_ / "KELTO_SAVE.store.tmp"), "new t");
    EXPECT_EQ(LocalStore::load("KELTO_SAVE"), "old text that must survive");
    // The next write goes through over the leftover.
    ASSERT_TRUE(LocalStore::write("KELTO_SAVE", "newer"));
    EXPECT_EQ(LocalStore::load("KELTO_SAVE"), "newer");
    // A finished write leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(dir_ / "KELTO_SAVE.store.tmp"));
}

TEST_F(FileStores, WriteThatCannotMakeItsTemporaryFileFailsAndKeepsTheOldText) {
    ASSERT_TRUE(LocalStore::write("KELTOVERSIONING", "v1"));
    // A folder in the temporary file's place makes the write fail before the rename.
    fs::create_directory(dir_ / "KELTOVERSIONING.store.tmp");
    EXPECT_FALSE(LocalStore::write("KELTOVERSIONING", "v2"));
    EXPECT_TRUE(traced("Error occurred: "));
    EXPECT_EQ(LocalStore::load("KELTOVERSIONING"), "v1");
}

TEST_F(FileStores, UnreadableStoreTracesAndLoadsNone) {
    // create_directories, since no write has made the parent folder yet.
    fs::create_directories(dir_ / "METAGAMEINFORMATION.store");   // a folder in place of the file
    EXPECT_EQ(LocalStore::load("METAGAMEINFORMATION"), std::nullopt);
    // Something is there but cannot be read, so the status is Error and not NeverWritten.
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Error);
    ASSERT_FALSE(trace_.empty());
    EXPECT_TRUE(traced("Error occurred: "));
}

TEST_F(FileStores, NamesThatCouldLeaveTheFolderAreRefused) {
    const std::vector<std::string> bad = {"", "../escape", "a/b", "a.b", "name with space", "..", "/abs", "tab\t",
                                          "\xC3\xA9t\xC3\xA9"};
    for (const auto& name : bad) {
        SCOPED_TRACE(name);
        // Cleared for each name, or the trace of an earlier refusal would satisfy the check below.
        trace_.clear();
        EXPECT_FALSE(LocalStore::write(name, "x"));
        EXPECT_EQ(LocalStore::load(name), std::nullopt);
        EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Error);
        EXPECT_TRUE(traced("Error occurred: "));
    }
    // "../escape" would have landed here, one level above the store folder.
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.store"));
    EXPECT_TRUE(LocalStore::validName("KELTO_SAVE_2"));
}

TEST(MemoryStores, RoundTripAndNeverWritten) {
    // Outside the fixture, so the test installs its own new backend, which starts with no stores.
    LocalStore::setBackend(plat::makeMemoryStoreBackend());
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), std::nullopt);
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::NeverWritten);
    ASSERT_TRUE(LocalStore::write("KELTOGAMEPROGRESS", "abc"));
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), "abc");
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Ok);
}
