#include "plat/Services.h"

#include <cctype>
#include <random>

#include <SDL.h>

namespace plat {

namespace {

struct RandomState {
    std::mt19937_64 gen;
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

const char* baseName(const char* file) {
    const char* base = file;
    for (const char* p = file; *p; ++p)
        if (*p == '/' || *p == '\\') base = p + 1;
    return base;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size()) return false;
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

/// Only web addresses leave the program: no other scheme (file:, javascript:,
/// custom handlers) and nothing that a shell or handler could misread.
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

} // namespace

double Random::next() {
    auto& s = randomState();
    if (!s.seeded) {
        std::random_device rd;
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
    SDL_Log("%s", text.c_str());
}

void Trace::setSink(std::function<void(const std::string&)> sink) { traceSink() = std::move(sink); }

void Trace::resetSink() { traceSink() = nullptr; }

void Browser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        PLAT_TRACE("Browser", "open", "refused to open a non-web address: " + url);
        return;
    }
    auto& s = browserState();
    if (s.recording) {
        s.opened.push_back(url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        PLAT_TRACE("Browser", "open", std::string("could not open ") + url + ": " + SDL_GetError());
}

void Browser::setRecording(bool on) { browserState().recording = on; }

const std::vector<std::string>& Browser::opened() { return browserState().opened; }

void Browser::clearOpened() { browserState().opened.clear(); }

} // namespace plat
