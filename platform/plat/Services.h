#pragma once
// Small runtime services: the seedable random source, the debug trace and
// opening web addresses.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

/// The one source of gameplay random numbers: uniform in [0, 1). Seeded from
/// the system's entropy on first use unless a test seeds it.
class Random {
public:
    static double next();
    static void seed(uint64_t s);
};

/// Debug trace with source file, line, class and operation.
class Trace {
public:
    static void write(const char* file, int line, const std::string& cls, const std::string& op,
                      const std::string& message);
    /// Replaces the output (SDL_Log by default); tests capture lines with it.
    static void setSink(std::function<void(const std::string&)> sink);
    static void resetSink();
};

#define PLAT_TRACE(cls, op, msg) ::plat::Trace::write(__FILE__, __LINE__, (cls), (op), (msg))

/// Opens addresses in the system browser, or records them in tests. open()
/// takes only http:// and https:// addresses; a page on the disk goes through
/// openFile(). Anything else is refused with a trace.
class Browser {
public:
    static void open(const std::string& url);
    /// Opens the regular file at `path` by its file:// address (fileAddress); a path that names no
    /// regular file is refused with a trace.
    static void openFile(const std::string& path);
    /// "file://" and the path made absolute, each byte but letters, digits, "-._~/" written as %XX.
    static std::string fileAddress(const std::string& path);
    static void setRecording(bool on);
    static const std::vector<std::string>& opened();
    static void clearOpened();
};

} // namespace plat
