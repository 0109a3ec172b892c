#pragma once
// Named local stores holding one text each. A write is on disk before it
// returns: temporary file, fsync, rename, fsync of the folder, so an
// interrupted write leaves the old text intact. Each process writes through a
// temporary file of its own, so two writers of one store never mix their
// bytes; one game holds a saves folder at a time (StoreFolderLock).
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plat {

enum class StoreStatus { Ok, NeverWritten, Error };

/// Where stores live: files in a folder, or memory for tests.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual std::optional<std::string> read(const std::string& name, StoreStatus& status) = 0;
    virtual bool write(const std::string& name, const std::string& text) = 0;
    virtual bool erase(const std::string& name) = 0;
    /// The errno of the last write that failed (ENOSPC for a full disk, EROFS, EACCES, ...); 0 when the
    /// backend cannot tell.
    virtual int lastWriteErrno() const { return 0; }
};

/// One file per store, "<folder>/<name>.store", holding the store's text as is.
/// The folder is made on the first write. A write goes through
/// "<name>.store.<process id>.tmp", renamed over the store once it is on disk.
std::unique_ptr<StoreBackend> makeFileStoreBackend(const std::string& folder);
std::unique_ptr<StoreBackend> makeMemoryStoreBackend();

/// Test hook for the file backend: when set, a write stops after this many
/// bytes of the temporary file and fails before the rename, as a crash or a
/// full disk would. std::nullopt turns it off.
void setStoreWriteCutForTest(std::optional<std::size_t> bytes);
/// Test hook for the file backend: runs once, at the next write, when its
/// temporary file is open and before its first byte (where another writer
/// can come in between). An empty function turns it off.
void setStoreWriteHookForTest(std::function<void()> hook);

/// One game per saves folder: an advisory lock on "<folder>/kelto.lock", taken
/// without waiting and held for the object's life. The system drops it when its
/// process ends, however it ends, so the lock of a dead process never blocks.
/// Taking it also removes the temporary files that dead writers left in the
/// folder.
class StoreFolderLock {
public:
    /// Makes the folder when it is missing. A folder that cannot be made or locked (a read-only
    /// disk) is traced and left unlocked: its writes fail on their own and say so.
    explicit StoreFolderLock(const std::string& folder);
    ~StoreFolderLock();
    StoreFolderLock(const StoreFolderLock&) = delete;
    StoreFolderLock& operator=(const StoreFolderLock&) = delete;

    /// True when another open lock, of a live process, holds the folder.
    bool heldElsewhere() const { return heldElsewhere_; }
    /// The process id its holder wrote into the lock file; 0 when unknown.
    long holder() const { return holder_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    long holder_ = 0;
};

/// The stores of the game (each holds the text of its "message" key). Names
/// are letters, digits and '_' only; any other name is refused with an error.
class LocalStore {
public:
    /// Defaults to files in defaultFolder().
    static void setBackend(std::unique_ptr<StoreBackend> backend);
    /// SDL's per-user preference folder for the game (made when missing); "" when there is none.
    static std::string defaultFolder();
    /// The file a store of the default backend is kept in, "<name>.store", as the player finds it.
    static std::string fileName(const std::string& name);
    static StoreBackend& backend();
    /// None when never written or unreadable; lastStatus() tells which. An
    /// unreadable store traces "Error occurred: " and the reason.
    static std::optional<std::string> load(const std::string& name);
    /// True once the text is on disk.
    static bool write(const std::string& name, const std::string& text);
    static bool erase(const std::string& name);
    static StoreStatus lastStatus();
    /// The errno of the last write that failed (the backend's lastWriteErrno); 0 when unknown.
    static int lastWriteErrno();
    static bool validName(const std::string& name);
};

} // namespace plat
