#pragma once
// Named local stores holding one text each. A write is on disk before it
// returns: temporary file, fsync, rename, fsync of the folder, so an
// interrupted write leaves the old text intact.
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

std::unique_ptr<StoreBackend> makeFileStoreBackend(const std::string& folder);
std::unique_ptr<StoreBackend> makeMemoryStoreBackend();

class LocalStore {
public:
    /// Defaults to files under SDL's per-user preference folder.
    static void setBackend(std::unique_ptr<StoreBackend> backend);
    static StoreBackend& backend();
    /// None when never written or unreadable; lastStatus() tells which.
    static std::optional<std::string> load(const std::string& name);
    static bool write(const std::string& name, const std::string& text);
    static bool erase(const std::string& name);
    static StoreStatus lastStatus();
};

} // namespace plat
