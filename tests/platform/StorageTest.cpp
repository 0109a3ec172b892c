/*
 * Exercises the file-backed store through LocalStore, on a private folder below the system's
 * temporary one. The fixture installs the backend and a trace sink, both process-wide, and puts
 * defaults back afterwards. Writes are expected to go to a temporary file named after the writing
 * process and then be renamed over the store, so the tests interrupt that path, plant leftovers in
 * it or run a second writer inside it. Forked children stand in for other processes, reporting
 * back by exit status or through a pipe. A last test runs the basic round trip on the memory
 * backend.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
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
    // The process id and test name keep concurrent runs and neighbouring tests apart, and the
    // removal clears what an earlier process with the same id may have left. The folder itself is
    // not made here: tests that plant files by hand must create it first.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kelto_stores_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        LocalStore::setBackend(plat::makeFileStoreBackend(dir_.string()));
        plat::Trace::setSink([this](const std::string& line) { trace_.push_back(line); });
    }
    // Runs even when an ASSERT ends the test early, so a cut still set there cannot reach the next
    // test. The sink captures this fixture and must be gone before the fixture is.
    void TearDown() override {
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

// A missing file reads as an empty string, so existence has to be checked separately where that
// difference matters.
std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The temporary file a writing process uses for a store.
std::string tempName(const std::string& store, long pid = ::getpid()) {
    // Must match the backend's own naming, since tests find and plant files by it: KELTO_SAVE
    // written by process 4242 gives KELTO_SAVE.store.4242.tmp.
    return store + ".store." + std::to_string(pid) + ".tmp";
}

/// Runs `child` in a forked process and answers its exit status (-1 when it did not exit normally).
int inChild(const std::function<int()>& child) {
    const pid_t pid = ::fork();
    // _exit skips the exit handlers, static destructors and stream buffers copied from the parent.
    // The child works on a copy of memory, so changes to captured variables are lost and only the
    // status comes back.
    if (pid == 0) ::_exit(child());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

/// The id of a process that has just ended (its id is free again).
long deadProcess() {
    // The wait is what frees the id: an ended child that nobody has waited for keeps its id as a
    // zombie.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

} // namespace

TEST_F(FileStores, RoundTripOverwriteAndErase) {
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), std::nullopt);
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::NeverWritten);
    EXPECT_TRUE(trace_.empty());   // never written is not an error

    // The explicit length carries the text past its embedded zero. The literal has 22 characters
    // and 23 takes its closing zero as well, so with the two bytes of the accented letter 25 bytes
    // must come back unchanged.
    const std::string text = std::string("first line\nsecond\0line", 23) + "\xC3\xA9";
    ASSERT_TRUE(LocalStore::write("KELTOGAMEPROGRESS", text));
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Ok);
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), text);
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Ok);
    // Each store is its own file; another store is untouched.
    EXPECT_EQ(LocalStore::load("METAGAMEINFORMATION"), std::nullopt);

    // Empty text is a stored value: it loads as an empty string with Ok, whereas an erased store
    // loads as none with NeverWritten.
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
    // The cut counts bytes, so the new text must be longer than 5 for the write to fail; "new t"
    // is what reaches the temporary file.
    plat::setStoreWriteCutForTest(5);
    EXPECT_FALSE(LocalStore::write("KELTO_SAVE", "new text, longer than five bytes"));
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Error);
    plat::setStoreWriteCutForTest(std::nullopt);
    // The half-written temporary file is there, as after a crash, and is ignored.
    EXPECT_TRUE(fs::exists(dir_ / tempName("KELTO_SAVE")));
    EXPECT_EQ(fileText(dir_ / tempName("KELTO_SAVE")), "new t");
    EXPECT_EQ(LocalStore::load("KELTO_SAVE"), "old text that must survive");
    // The next write goes through over the leftover.
    ASSERT_TRUE(LocalStore::write("KELTO_SAVE", "newer"));
    EXPECT_EQ(LocalStore::load("KELTO_SAVE"), "newer");
    EXPECT_FALSE(fs::exists(dir_ / tempName("KELTO_SAVE")));
}

TEST_F(FileStores, AShorterWriteOverALongerLeftoverReadsBackAsTheNewTextAlone) {
    // 30 of the 43 bytes stay in the temporary file. Writing "short" over them without emptying
    // the file first would leave 25 stale bytes behind it.
    plat::setStoreWriteCutForTest(30);
    EXPECT_FALSE(LocalStore::write("KELTOGAMEPROGRESS", "a long text cut off by a crash in mid-write"));
    plat::setStoreWriteCutForTest(std::nullopt);
    ASSERT_EQ(fileText(dir_ / tempName("KELTOGAMEPROGRESS")).size(), 30u);
    ASSERT_TRUE(LocalStore::write("KELTOGAMEPROGRESS", "short"));
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), "short");
}

// Another process writes the same store while this one is in the middle of its write (its temporary
// file open, nothing written yet): each store read back is one writer's text whole, never one's
// bytes over the other's.
TEST_F(FileStores, ASecondWriterInTheMiddleOfAWriteNeverTearsTheStore) {
    const std::string mine = "this process's record";
    const std::string theirs = "the other process's record, longer than this one's: " + std::string(200, 'x');
    // Stays -2 if the hook is never called, which differs from the -1 of a child that did not exit
    // normally.
    int child = -2;
    plat::setStoreWriteHookForTest(
        [&] { child = inChild([&] { return LocalStore::write("KELTOGAMEPROGRESS", theirs) ? 0 : 1; }); });
    // inChild waits for the child, so the other writer has finished its rename before this write
    // resumes. That fixes the order: this process renames last and its text must be the one read
    // back. The two temporary names differ by process id, which keeps the writers out of each
    // other's file.
    EXPECT_TRUE(LocalStore::write("KELTOGAMEPROGRESS", mine));
    EXPECT_EQ(child, 0) << "the other writer's own write went through";
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), mine) << "the last rename wins, whole";
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename(), "KELTOGAMEPROGRESS.store") << "no temporary file is left";
}

TEST_F(FileStores, OneLockPerFolderAndNoneAcrossFolders) {
    // Held by pointer so that the lock can be released in mid-test.
    auto first = std::make_unique<plat::StoreFolderLock>(dir_.string());
    EXPECT_FALSE(first->heldElsewhere());
    EXPECT_TRUE(fs::exists(dir_ / "kelto.lock")) << "the folder is made with its lock";
    {
        // A second lock object in the same process must be refused too, and a refused one still
        // names the holder.
        plat::StoreFolderLock second(dir_.string());
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_EQ(second.holder(), ::getpid());
        plat::StoreFolderLock elsewhere((dir_ / "another_saves_folder").string());
        EXPECT_FALSE(elsewhere.heldElsewhere()) << "copies on separate folders run side by side";
    }
    // The child answers 0 when it is refused. The inner scope's lock is already gone, so the
    // refusal comes from the first one alone.
    EXPECT_EQ(inChild([&] { return plat::StoreFolderLock(dir_.string()).heldElsewhere() ? 0 : 1; }), 0)
        << "another process is refused too";
    first.reset();
    EXPECT_FALSE(plat::StoreFolderLock(dir_.string()).heldElsewhere()) << "released with its holder";
}

TEST_F(FileStores, TheLockOfAKilledProcessNeverBlocks) {
    // The pipe makes the parent wait until the child has tried for the lock; without it the checks
    // below could run before the folder is taken.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        plat::StoreFolderLock held(dir_.string());
        const char c = held.heldElsewhere() ? 'n' : 'y';
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        ::pause();   // killed while it holds the folder
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_TRUE(plat::StoreFolderLock(dir_.string()).heldElsewhere());
    EXPECT_EQ(plat::StoreFolderLock(dir_.string()).holder(), pid);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The file's presence alone must not count as a held lock: the folder is granted again and the
    // holder changes from the dead child to this process.
    ASSERT_TRUE(fs::exists(dir_ / "kelto.lock")) << "the dead holder's lock file stays behind";
    plat::StoreFolderLock after(dir_.string());
    EXPECT_FALSE(after.heldElsewhere());
    EXPECT_EQ(after.holder(), ::getpid());
}

TEST_F(FileStores, TakingTheFolderRemovesOnlyTheTemporaryFilesOfWritersThatAreGone) {
    fs::create_directories(dir_);
    const long dead = deadProcess();
    const std::vector<std::string> gone = {tempName("KELTOGAMEPROGRESS", dead), tempName("METAGAMEINFORMATION", dead)};
    // Each name fails one condition for removal: the writer is alive, the file is a finished
    // store, or the name lacks the store and process id pattern. In the last one, a lenient number
    // parser would read 12ab as process 12.
    const std::vector<std::string> kept = {tempName("KELTOGAMEPROGRESS", 1),   // a live process's write
                                           tempName("KELTO_SAVE"), "KELTO_SAVE.store", "notes.tmp",
                                           "KELTO_SAVE.store.12ab.tmp"};
    for (const auto& name : gone) std::ofstream(dir_ / name) << "half";
    for (const auto& name : kept) std::ofstream(dir_ / name) << "whole";
    // The clean-up happens while the lock is constructed, so the files have to be planted before
    // this line.
    plat::StoreFolderLock lock(dir_.string());
    for (const auto& name : gone) EXPECT_FALSE(fs::exists(dir_ / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir_ / name)) << name;
}

TEST_F(FileStores, WriteThatCannotMakeItsTemporaryFileFailsAndKeepsTheOldText) {
    ASSERT_TRUE(LocalStore::write("KELTOVERSIONING", "v1"));
    // A folder in the temporary file's place makes the write fail before the rename.
    fs::create_directory(dir_ / tempName("KELTOVERSIONING"));
    // Opening a folder for writing fails with EISDIR, so the old store is never touched.
    EXPECT_FALSE(LocalStore::write("KELTOVERSIONING", "v2"));
    EXPECT_TRUE(traced("Error occurred: "));
    EXPECT_EQ(LocalStore::lastWriteErrno(), EISDIR) << "the reason is kept for the player's message";
    EXPECT_EQ(LocalStore::load("KELTOVERSIONING"), "v1");
}

TEST_F(FileStores, UnreadableStoreTracesAndLoadsNone) {
    // On Linux a folder can be opened for reading and fails only when read, so the failure may
    // show up after the open. It must be reported as Error and not be mistaken for a store that
    // was never written.
    fs::create_directories(dir_ / "METAGAMEINFORMATION.store");   // a folder in place of the file
    EXPECT_EQ(LocalStore::load("METAGAMEINFORMATION"), std::nullopt);
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Error);
    ASSERT_FALSE(trace_.empty());
    EXPECT_TRUE(traced("Error occurred: "));
}

TEST_F(FileStores, NamesThatCouldLeaveTheFolderAreRefused) {
    // Covers the empty name, separators, dots, blanks and bytes outside ASCII. Some of these could
    // not leave the folder, yet they are refused as well.
    const std::vector<std::string> bad = {"", "../escape", "a/b", "a.b", "name with space", "..", "/abs", "tab\t",
                                          "\xC3\xA9t\xC3\xA9"};
    for (const auto& name : bad) {
        SCOPED_TRACE(name);
        // Cleared for each name so that a line traced for an earlier one cannot satisfy the check.
        trace_.clear();
        EXPECT_FALSE(LocalStore::write(name, "x"));
        EXPECT_EQ(LocalStore::load(name), std::nullopt);
        EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Error);
        EXPECT_TRUE(traced("Error occurred: "));
    }
    // The suffix is added to the name, so "../escape" would have landed beside the test folder as
    // escape.store.
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.store"));
    EXPECT_TRUE(LocalStore::validName("KELTO_SAVE_2"));
}

TEST(MemoryStores, RoundTripAndNeverWritten) {
    // A new backend starts empty, so the first load finds nothing whatever earlier tests stored.
    LocalStore::setBackend(plat::makeMemoryStoreBackend());
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), std::nullopt);
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::NeverWritten);
    ASSERT_TRUE(LocalStore::write("KELTOGAMEPROGRESS", "abc"));
    EXPECT_EQ(LocalStore::load("KELTOGAMEPROGRESS"), "abc");
    EXPECT_EQ(LocalStore::lastStatus(), StoreStatus::Ok);
}
