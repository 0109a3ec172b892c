#pragma once
// Named local stores holding one text each. A write is on disk before it
// returns: temporary file, fsync, rename, fsync of the folder, so an
// interrupted write leaves the old text intact.
#include <cstddef>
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
};

/// One file per store, "<folder>/<name>.store", holding the store's text as is.
/// The folder is made on the first write.
std::unique_ptr<StoreBackend> makeFileStoreBackend(const std::string& folder);
std::unique_ptr<StoreBackend> makeMemoryStoreBackend();

/// Test hook for the file backend: when set, a write stops after this many
/// bytes of the temporary file and fails before the rename, as a crash or a
/// full disk would. std::nullopt turns it off.
void setStoreWriteCutForTest(std::optional<std::size_t> bytes);

/// The stores of the game (each holds the text of its "message" key). Names
/// are letters, digits and '_' only; any other name is refused with an error.
class LocalStore {
public:
    /// Defaults to files under SDL's per-user preference folder.
    static void setBackend(std::unique_ptr<StoreBackend> backend);
    static StoreBackend& backend();
    /// None when never written or unreadable; lastStatus() tells which. An
    /// unreadable store traces "Error occurred: " and the reason.
    static std::optional<std::string> load(const std::string& name);
    /// True once the text is on disk.
    static bool write(const std::string& name, const std::string& text);
    static bool erase(const std::string& name);
    static StoreStatus lastStatus();
    static bool validName(const std::string& name);
};

} // namespace plat
