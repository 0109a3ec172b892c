/*
 * Keeps the random source, the trace and the browser hand-off as static methods over
 * function-local statics, each built on first use and shared by the whole process. Trace lines go
 * to the installed sink, or to SDL_Log when there is none. Both ways of opening an address check
 * their argument first, trace a refusal, and meet in handOver, which records the address or passes
 * it to SDL.
 */
#include "plat/Services.h"

#include <cctype>
#include <filesystem>
#include <random>

#include <SDL.h>

namespace plat {

namespace {

struct RandomState {
    std::mt19937_64 gen;
    // Set by next() and seed() alike, so entropy never replaces a seed given before the first
    // draw.
    bool seeded = false;
};

RandomState& randomState() {
    static RandomState s;
    return s;
}

std::function<void(const std::string&)>& traceSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

struct BrowserState {
    bool recording = false;
    std::vector<std::string> opened;
};

BrowserState& browserState() {
    static BrowserState s;
    return s;
}

// Returns a pointer into the argument, past its last slash or backslash: "a/b.cpp" gives "b.cpp",
// and a name with no separator comes back whole.
const char* baseName(const char* file) {
    const char* base = file;
    for (const char* p = file; *p; ++p)
        if (*p == '/' || *p == '\\') base = p + 1;
    return base;
}

// The prefix must be lower case, since only the characters of `s` are folded.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size()) return false;
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

/// The addresses open() lets out: web addresses only, no other scheme (file:,
/// javascript:, custom handlers) and nothing that a shell or handler could misread.
bool isWebAddress(const std::string& url) {
    std::size_t hostStart;
    if (startsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (startsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (url.size() <= hostStart) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

/// Gives a checked address to the system browser, or to the record in tests.
void handOver(const std::string& url, const char* op) {
    auto& s = browserState();
    if (s.recording) {
        s.opened.push_back(url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        PLAT_TRACE("Browser", op, std::string("could not open ") + url + ": " + SDL_GetError());
}

} // namespace

double Random::next() {
    auto& s = randomState();
    if (!s.seeded) {
        std::random_device rd;
        // One 32-bit draw fills the upper half of the seed, the other the lower.
        s.gen.seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
        s.seeded = true;
    }
    // 53 random bits: every value is exactly representable and below 1.
    return static_cast<double>(s.gen() >> 11) * 0x1.0p-53;
}

void Random::seed(uint64_t s) {
    auto& st = randomState();
    st.gen.seed(s);
    st.seeded = true;
}

void Trace::write(const char* file, int line, const std::string& cls, const std::string& op,
                  const std::string& message) {
    std::string text = std::string(baseName(file ? file : "?")) + ":" + std::to_string(line) + " " + cls +
                       "." + op + ": " + message;
    if (auto& sink = traceSink()) {
        sink(text);
        return;
    }
    // The text goes in as an argument, not as the format, so the percent signs of an encoded
    // address print unchanged.
    SDL_Log("%s", text.c_str());
}

void Trace::setSink(std::function<void(const std::string&)> sink) { traceSink() = std::move(sink); }

void Trace::resetSink() { traceSink() = nullptr; }

void Browser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        PLAT_TRACE("Browser", "open", "refused to open a non-web address: " + url);
        return;
    }
    handOver(url, "open");
}

std::string Browser::fileAddress(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    if (ec) full = path;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : full.lexically_normal().string()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

void Browser::openFile(const std::string& path) {
    std::error_code ec;
    // With the error code, a failed query returns false instead of throwing and ends in the same
    // refusal as a directory or a missing path.
    if (!std::filesystem::is_regular_file(path, ec)) {
        PLAT_TRACE("Browser", "openFile", "refused to open a path that names no file: " + path);
        return;
    }
    handOver(fileAddress(path), "openFile");
}

void Browser::setRecording(bool on) { browserState().recording = on; }

// A live reference: later recorded opens and clearOpened() change what the caller sees.
const std::vector<std::string>& Browser::opened() { return browserState().opened; }

void Browser::clearOpened() { browserState().opened.clear(); }

} // namespace plat
