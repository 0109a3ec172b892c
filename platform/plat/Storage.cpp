/*
 * Keeps named texts behind LocalStore, which checks the name, passes the call to one replaceable
 * backend and remembers how loads and writes ended. The file backend writes a temporary file,
 * flushes it and renames it over the store, so a reader meets either the old text or the new one;
 * the memory backend uses a map. StoreFolderLock marks a folder as used by one process and, once
 * it holds the lock, clears temporaries of writers that are gone. Process-wide test switches can
 * cut a file write short or run a hook inside it.
 */
#include "plat/Storage.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>

#include "plat/Services.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

// Byte count at which a file write stops as if the process had died. It stays in force until set
// again, while the hook below is used up by one write.
std::optional<std::size_t>& writeCut() {
    static std::optional<std::size_t> cut;
    return cut;
}

std::function<void()>& writeHook() {
    static std::function<void()> hook;
    return hook;
}

std::string errnoText(int err) { return std::strerror(err); }

// tempWriter() recognises temporaries by these two suffixes, so names built by fileName() and
// tempOf() must keep using them.
constexpr const char* kStoreSuffix = ".store";
constexpr const char* kTempSuffix = ".tmp";

/// The temporary file of this process for a store file: "<file>.<pid>.tmp". A writer never opens
/// another process's temporary file, so two writes at once cannot mix their bytes.
std::string tempOf(const std::string& file) { return file + "." + std::to_string(::getpid()) + kTempSuffix; }

/// The writer's process id in a temporary file's name "<name>.store.<pid>.tmp"; 0 for any other name.
long tempWriter(const std::string& fileName) {
    const std::string mid = std::string(kStoreSuffix) + ".", end = kTempSuffix;
    if (fileName.size() <= end.size() || fileName.compare(fileName.size() - end.size(), end.size(), end) != 0)
        return 0;
    // For "a.store.123.tmp" the head is "a.store.123", and what follows its last ".store." is
    // "123".
    const std::string head = fileName.substr(0, fileName.size() - end.size());
    const auto at = head.rfind(mid);
    if (at == std::string::npos) return 0;
    const std::string digits = head.substr(at + mid.size());
    // Nine digits at most keep stol from overflowing and the value within a 32-bit process id.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stol(digits);
}

// Signal 0 delivers nothing and only tests for the process. Errors other than ESRCH, such as a
// lack of permission, count as alive, so the file of another user's writer is kept.
bool processAlive(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

/// Closes a descriptor on every path out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // Passes ownership to the caller; the destructor then has nothing to close.
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

// Continues after a short write: if 60 of 100 bytes are taken, the next call starts at offset 60
// with 40 left. `err` is set only on failure.
bool writeAll(int fd, const char* data, std::size_t n, int& err) {
    while (n > 0) {
        ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Holds each store as one file in folder_. An empty folder_ is accepted here, but each read, write
// and erase then fails with a trace.
class FileStoreBackend : public StoreBackend {
public:
    explicit FileStoreBackend(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(const std::string& name, StoreStatus& status) override {
        if (!LocalStore::validName(name)) return fail(status, "invalid store name \"" + name + "\"");
        if (folder_.empty()) return fail(status, "no folder for the stores");
        const std::string file = pathOf(name);
        Fd in;
        in.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (in.fd < 0) {
            // A missing file is an ordinary state, so it gets its own status and no trace; callers
            // can tell it from a store that exists but cannot be read.
            if (errno == ENOENT) {
                status = StoreStatus::NeverWritten;
                return std::nullopt;
            }
            return fail(status, "cannot open " + file + ": " + errnoText(errno));
        }
        struct stat st {};
        if (::fstat(in.fd, &st) != 0) return fail(status, "cannot read " + file + ": " + errnoText(errno));
        // Opening a directory for reading can succeed, so the type is checked on the descriptor
        // that will be read.
        if (!S_ISREG(st.st_mode)) return fail(status, "cannot read " + file + ": not a regular file");
        std::string text;
        char buf[16384];
        for (;;) {
            ssize_t r = ::read(in.fd, buf, sizeof buf);
            if (r < 0) {
                if (errno == EINTR) continue;
                return fail(status, "cannot read " + file + ": " + errnoText(errno));
            }
            if (r == 0) break;
            text.append(buf, static_cast<std::size_t>(r));
        }
        // An empty file ends here too, as Ok with an empty text, which differs from NeverWritten.
        status = StoreStatus::Ok;
        return text;
    }

    // The old store stays untouched until the rename. The data must be flushed before that step,
    // or a crash could leave the store's name on a file whose bytes never reached the disk.
    bool write(const std::string& name, const std::string& text) override {
        if (!LocalStore::validName(name)) return failWrite(EINVAL, "invalid store name \"" + name + "\"");
        if (folder_.empty()) return failWrite(0, "no folder for the stores");
        std::error_code ec;
        fs::create_directories(folder_, ec);
        if (ec) return failWrite(ec.value(), "cannot make the folder " + folder_ + ": " + ec.message());

        const std::string file = pathOf(name);
        const std::string temp = tempOf(file);
        Fd out;
        // O_TRUNC: a write cut off earlier in this process may have left a longer text in the file.
        out.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out.fd < 0) return failWrite(errno, "cannot create " + temp + ": " + errnoText(errno));
        // The hook is taken out before it runs, so it fires for one write only, even if it starts
        // another write itself.
        if (auto hook = std::exchange(writeHook(), nullptr)) hook();

        int err = 0;
        std::size_t n = text.size();
        // A cut at or past the end changes nothing: with a cut of 10, a text of 4 bytes is written
        // whole and renamed as usual.
        const bool cut = writeCut().has_value() && *writeCut() < n;
        if (cut) n = *writeCut();
        if (!writeAll(out.fd, text.data(), n, err))
            return failTemp(err, temp, "cannot write " + temp + ": " + errnoText(err));
        if (cut) return failWrite(ENOSPC, "write of " + temp + " cut off for a test");   // temp left, as after a crash
        if (::fsync(out.fd) != 0) return failTemp(errno, temp, "cannot flush " + temp + ": " + errnoText(errno));
        // close() can still report a write error, so its result counts. Releasing first keeps the
        // destructor from closing the same number twice.
        if (::close(out.release()) != 0) return failTemp(errno, temp, "cannot close " + temp + ": " + errnoText(errno));
        if (::rename(temp.c_str(), file.c_str()) != 0)
            return failTemp(errno, temp, "cannot rename " + temp + " to " + file + ": " + errnoText(errno));

        // The rename itself is durable only once the folder entry is flushed.
        Fd dir;
        dir.fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A failure here returns false although the new text already stands under the store's
        // name.
        if (dir.fd < 0 || ::fsync(dir.fd) != 0)
            return failWrite(errno, "cannot flush the folder " + folder_ + ": " + errnoText(errno));
        return true;
    }

    bool erase(const std::string& name) override {
        if (!LocalStore::validName(name)) return failWrite(EINVAL, "invalid store name \"" + name + "\"");
        if (folder_.empty()) return failWrite(0, "no folder for the stores");
        const std::string file = pathOf(name);
        // Erasing a store that does not exist counts as success.
        if (::unlink(file.c_str()) != 0 && errno != ENOENT)
            return failWrite(errno, "cannot remove " + file + ": " + errnoText(errno));
        ::unlink(tempOf(file).c_str());
        return true;
    }

    int lastWriteErrno() const override { return lastErrno_; }

private:
    // Callers have passed the name through validName, so it holds no separator and the path stays
    // inside folder_.
    std::string pathOf(const std::string& name) const {
        return (fs::path(folder_) / LocalStore::fileName(name)).string();
    }

    // Returns an empty optional so that read() can trace, set the status and leave in one
    // statement.
    static std::optional<std::string> fail(StoreStatus& status, const std::string& reason) {
        PLAT_TRACE("LocalStore", "read", "Error occurred: " + reason);
        status = StoreStatus::Error;
        return std::nullopt;
    }
    bool failWrite(int err, const std::string& reason) {
        PLAT_TRACE("LocalStore", "write", "Error occurred: " + reason);
        lastErrno_ = err;
        return false;
    }
    // The error code comes in as a value because unlink may overwrite errno.
    bool failTemp(int err, const std::string& temp, const std::string& reason) {
        ::unlink(temp.c_str());
        return failWrite(err, reason);
    }

    std::string folder_;
    int lastErrno_ = 0;
};

// Texts live as long as the backend object. Names are not checked here; LocalStore does that
// before it calls.
class MemoryStoreBackend : public StoreBackend {
public:
    std::optional<std::string> read(const std::string& name, StoreStatus& status) override {
        auto it = stores_.find(name);
        if (it == stores_.end()) {
            status = StoreStatus::NeverWritten;
            return std::nullopt;
        }
        status = StoreStatus::Ok;
        return it->second;
    }
    bool write(const std::string& name, const std::string& text) override {
        stores_[name] = text;
        return true;
    }
    bool erase(const std::string& name) override {
        stores_.erase(name);
        return true;
    }

private:
    std::map<std::string, std::string> stores_;
};

// The backend stays null until it is set or first needed. Load and write update `last`; erase
// leaves it alone.
struct StoreState {
    std::unique_ptr<StoreBackend> backend;
    StoreStatus last = StoreStatus::NeverWritten;
    int lastWriteErrno = 0;
};

StoreState& storeState() {
    static StoreState s;
    return s;
}

// Writes to a backend with no folder fail with a trace instead of pretending to keep the progress.
std::unique_ptr<StoreBackend> makeDefaultBackend() { return makeFileStoreBackend(LocalStore::defaultFolder()); }

/// Removes the temporary files in the folder whose writing process is gone (a crash in mid-write).
void removeDeadWritersTemps(const std::string& folder) {
    std::error_code ec;
    // If the folder cannot be opened, the error code form yields an end iterator and nothing is
    // removed.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const long pid = tempWriter(entry.path().filename().string());
        // Skips names that are not temporaries (0) and files of running writers, this process
        // included. A file also stays when its old id now belongs to some other process.
        if (pid <= 0 || processAlive(pid)) continue;
        std::error_code gone;
        fs::remove(entry.path(), gone);
        PLAT_TRACE("LocalStore", "lock", "removed " + entry.path().string() + ", left by a writer that is gone");
    }
}

/// The process id written in a lock file; 0 when it holds none.
long readHolder(int fd) {
    // The read leaves one zero byte at the end, so strtol meets a terminated string; it stops at
    // the newline, and "4321\n" gives 4321.
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    return n > 0 ? std::strtol(buf, nullptr, 10) : 0;
}

} // namespace

// Ends in one of three ways: locked, with fd_ open and holder_ our own id; held by another, with
// heldElsewhere_ set; or not lockable, which is traced and sets no member.
StoreFolderLock::StoreFolderLock(const std::string& folder) {
    auto skip = [&](const std::string& why) {
        PLAT_TRACE("LocalStore", "lock", "Error occurred: the saves folder " + folder + " is not locked: " + why);
    };
    if (folder.empty()) {
        skip("no folder");
        return;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        skip(ec.message());
        return;
    }
    const std::string path = (fs::path(folder) / "kelto.lock").string();
    Fd lock;
    lock.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock.fd < 0) {
        skip("cannot open " + path + ": " + errnoText(errno));
        return;
    }
    // LOCK_NB makes the call return at once instead of waiting. EWOULDBLOCK alone means that
    // someone else holds the lock; other errors mean locking did not work.
    if (::flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            skip("cannot lock " + path + ": " + errnoText(errno));
            return;
        }
        heldElsewhere_ = true;
        // May be 0 when the holder has taken the lock but not yet written its id.
        holder_ = readHolder(lock.fd);
        return;
    }
    // Our id, for the message of a second copy; a stale id left by a dead holder is written over.
    const std::string id = std::to_string(::getpid()) + "\n";
    // Truncating first removes the rest of a longer id: "12\n" over "98765\n" would leave
    // "12\n65\n". A failure is only traced, since the lock itself is already held.
    if (::ftruncate(lock.fd, 0) != 0 || ::pwrite(lock.fd, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size()))
        PLAT_TRACE("LocalStore", "lock", "cannot write the process id into " + path + ": " + errnoText(errno));
    holder_ = ::getpid();
    // The descriptor must outlive this constructor, because closing it would drop the lock.
    fd_ = lock.release();
    removeDeadWritersTemps(folder);
}

StoreFolderLock::~StoreFolderLock() {
    if (fd_ >= 0) ::close(fd_);   // closing the last descriptor drops the lock
}

std::unique_ptr<StoreBackend> makeFileStoreBackend(const std::string& folder) {
    return std::make_unique<FileStoreBackend>(folder);
}

std::unique_ptr<StoreBackend> makeMemoryStoreBackend() { return std::make_unique<MemoryStoreBackend>(); }

void setStoreWriteCutForTest(std::optional<std::size_t> bytes) { writeCut() = bytes; }

void setStoreWriteHookForTest(std::function<void()> hook) { writeHook() = std::move(hook); }

// Destroys the previous backend, so references from backend() end here. A null argument makes the
// next use build the default one.
void LocalStore::setBackend(std::unique_ptr<StoreBackend> backend) { storeState().backend = std::move(backend); }

std::string LocalStore::defaultFolder() {
    char* pref = SDL_GetPrefPath("Kelto", "Kelto");
    if (!pref) {
        PLAT_TRACE("LocalStore", "backend", std::string("Error occurred: no preference folder: ") + SDL_GetError());
        return "";
    }
    std::string folder = pref;
    // The string belongs to SDL's allocator and is freed with SDL_free once copied.
    SDL_free(pref);
    return folder;
}

std::string LocalStore::fileName(const std::string& name) { return name + kStoreSuffix; }

StoreBackend& LocalStore::backend() {
    auto& s = storeState();
    // Built on first use, so a test that sets its own backend beforehand never touches the
    // preference folder.
    if (!s.backend) s.backend = makeDefaultBackend();
    return *s.backend;
}

// Allows 1 to 128 ASCII letters, digits and underscores. Without dots or slashes a name cannot
// point outside the folder or contain the ".store." that tempWriter() searches for.
bool LocalStore::validName(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '_') || c >= 0x80) return false;
    return true;
}

std::optional<std::string> LocalStore::load(const std::string& name) {
    auto& s = storeState();
    if (!validName(name)) {
        PLAT_TRACE("LocalStore", "load", "Error occurred: invalid store name \"" + name + "\"");
        s.last = StoreStatus::Error;
        return std::nullopt;
    }
    // Starts as Error, so a backend that returns without setting it is not taken for a success.
    StoreStatus status = StoreStatus::Error;
    auto text = backend().read(name, status);
    s.last = status;
    return text;
}

bool LocalStore::write(const std::string& name, const std::string& text) {
    auto& s = storeState();
    if (!validName(name)) {
        PLAT_TRACE("LocalStore", "write", "Error occurred: invalid store name \"" + name + "\"");
        s.last = StoreStatus::Error;
        s.lastWriteErrno = EINVAL;
        return false;
    }
    const bool ok = backend().write(name, text);
    s.last = ok ? StoreStatus::Ok : StoreStatus::Error;
    // Changed only on failure; after a successful write it still holds the code of an earlier
    // failed one.
    if (!ok) s.lastWriteErrno = backend().lastWriteErrno();
    return ok;
}

// Reports only through its result: lastStatus() and lastWriteErrno() keep their values from
// earlier loads and writes.
bool LocalStore::erase(const std::string& name) {
    if (!validName(name)) {
        PLAT_TRACE("LocalStore", "erase", "Error occurred: invalid store name \"" + name + "\"");
        return false;
    }
    return backend().erase(name);
}

StoreStatus LocalStore::lastStatus() { return storeState().last; }

int LocalStore::lastWriteErrno() { return storeState().lastWriteErrno; }

} // namespace plat
