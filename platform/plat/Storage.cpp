#include "plat/Storage.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>

#include "plat/Services.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

std::optional<std::size_t>& writeCut() {
    static std::optional<std::size_t> cut;
    return cut;
}

std::string errnoText(int err) { return std::strerror(err); }

/// Closes a descriptor on every path out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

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
            if (errno == ENOENT) {
                status = StoreStatus::NeverWritten;
                return std::nullopt;
            }
            return fail(status, "cannot open " + file + ": " + errnoText(errno));
        }
        struct stat st {};
        if (::fstat(in.fd, &st) != 0) return fail(status, "cannot read " + file + ": " + errnoText(errno));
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
        status = StoreStatus::Ok;
        return text;
    }

    bool write(const std::string& name, const std::string& text) override {
        if (!LocalStore::validName(name)) return failWrite("invalid store name \"" + name + "\"");
        if (folder_.empty()) return failWrite("no folder for the stores");
        std::error_code ec;
        fs::create_directories(folder_, ec);
        if (ec) return failWrite("cannot make the folder " + folder_ + ": " + ec.message());

        const std::string file = pathOf(name);
        const std::string temp = file + ".tmp";
        Fd out;
        out.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out.fd < 0) return failWrite("cannot create " + temp + ": " + errnoText(errno));

        int err = 0;
        std::size_t n = text.size();
        const bool cut = writeCut().has_value() && *writeCut() < n;
        if (cut) n = *writeCut();
        if (!writeAll(out.fd, text.data(), n, err)) return failTemp(temp, "cannot write " + temp + ": " + errnoText(err));
        if (cut) return failWrite("write of " + temp + " cut off for a test");   // temp left behind, as after a crash
        if (::fsync(out.fd) != 0) return failTemp(temp, "cannot flush " + temp + ": " + errnoText(errno));
        if (::close(out.release()) != 0) return failTemp(temp, "cannot close " + temp + ": " + errnoText(errno));
        if (::rename(temp.c_str(), file.c_str()) != 0)
            return failTemp(temp, "cannot rename " + temp + " to " + file + ": " + errnoText(errno));

        // The rename itself is durable only once the folder entry is flushed.
        Fd dir;
        dir.fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir.fd < 0 || ::fsync(dir.fd) != 0)
            return failWrite("cannot flush the folder " + folder_ + ": " + errnoText(errno));
        return true;
    }

    bool erase(const std::string& name) override {
        if (!LocalStore::validName(name)) return failWrite("invalid store name \"" + name + "\"");
        if (folder_.empty()) return failWrite("no folder for the stores");
        const std::string file = pathOf(name);
        if (::unlink(file.c_str()) != 0 && errno != ENOENT)
            return failWrite("cannot remove " + file + ": " + errnoText(errno));
        ::unlink((file + ".tmp").c_str());
        return true;
    }

private:
    std::string pathOf(const std::string& name) const { return (fs::path(folder_) / (name + ".store")).string(); }

    static std::optional<std::string> fail(StoreStatus& status, const std::string& reason) {
        PLAT_TRACE("LocalStore", "read", "Error occurred: " + reason);
        status = StoreStatus::Error;
        return std::nullopt;
    }
    static bool failWrite(const std::string& reason) {
        PLAT_TRACE("LocalStore", "write", "Error occurred: " + reason);
        return false;
    }
    static bool failTemp(const std::string& temp, const std::string& reason) {
        ::unlink(temp.c_str());
        return failWrite(reason);
    }

    std::string folder_;
};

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

struct StoreState {
    std::unique_ptr<StoreBackend> backend;
    StoreStatus last = StoreStatus::NeverWritten;
};

StoreState& storeState() {
    static StoreState s;
    return s;
}

std::unique_ptr<StoreBackend> makeDefaultBackend() {
    char* pref = SDL_GetPrefPath("Kelto", "Kelto");
    if (!pref) {
        // Writes then fail with a trace instead of pretending to keep the progress.
        PLAT_TRACE("LocalStore", "backend", std::string("Error occurred: no preference folder: ") + SDL_GetError());
        return makeFileStoreBackend("");
    }
    std::string folder = pref;
    SDL_free(pref);
    return makeFileStoreBackend(folder);
}

} // namespace

std::unique_ptr<StoreBackend> makeFileStoreBackend(const std::string& folder) {
    return std::make_unique<FileStoreBackend>(folder);
}

std::unique_ptr<StoreBackend> makeMemoryStoreBackend() { return std::make_unique<MemoryStoreBackend>(); }

void setStoreWriteCutForTest(std::optional<std::size_t> bytes) { writeCut() = bytes; }

void LocalStore::setBackend(std::unique_ptr<StoreBackend> backend) { storeState().backend = std::move(backend); }

StoreBackend& LocalStore::backend() {
    auto& s = storeState();
    if (!s.backend) s.backend = makeDefaultBackend();
    return *s.backend;
}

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
        return false;
    }
    const bool ok = backend().write(name, text);
    s.last = ok ? StoreStatus::Ok : StoreStatus::Error;
    return ok;
}

bool LocalStore::erase(const std::string& name) {
    if (!validName(name)) {
        PLAT_TRACE("LocalStore", "erase", "Error occurred: invalid store name \"" + name + "\"");
        return false;
    }
    return backend().erase(name);
}

StoreStatus LocalStore::lastStatus() { return storeState().last; }

} // namespace plat
