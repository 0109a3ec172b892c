/*
 * Finds application files under one asset root and hands them out as text or as ARGB8888 bitmaps.
 * Each lookup goes through resolve(), which refuses a bad path before the disk is touched, so the
 * loaders share the same path rules. Synchronous loads report failure by throwing AssetError; the
 * deferred load turns that into a null bitmap and a trace. Root and delivery queue live in one
 * shared state object, and queued bitmaps reach their callbacks only when processDeferred() runs.
 */
#include "plat/Assets.h"

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>

#include "plat/Services.h"

namespace plat {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- Bitmap

namespace {

/// Takes ownership of s and returns an ARGB8888 surface (s itself when it is one).
SDL_Surface* toArgb(SDL_Surface* s) {
    // A null surface passes straight through, so callers test the result once for both a failed
    // load and a failed conversion.
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // The source is freed even when the conversion failed: the caller has given it up either way
    // and must not touch it again.
    SDL_FreeSurface(s);
    return converted;
}

} // namespace

Bitmap::Bitmap(SDL_Surface* owned) : surface_(toArgb(owned)) {}

Bitmap::~Bitmap() {
    if (surface_) SDL_FreeSurface(surface_);
}

// Negative sizes are clamped to 0, while the error text keeps the sizes asked for.
std::shared_ptr<Bitmap> Bitmap::blank(int w, int h, uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(0, w), std::max(0, h), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw AssetError("cannot make a " + std::to_string(w) + "x" + std::to_string(h) +
                             " bitmap: " + SDL_GetError());
    // The colour needs no SDL_MapRGB, because the surface was made as ARGB8888 and argb already
    // has that layout.
    SDL_FillRect(s, nullptr, argb);
    return std::make_shared<Bitmap>(s);
}

int Bitmap::width() const { return surface_ ? surface_->w : 0; }

int Bitmap::height() const { return surface_ ? surface_->h : 0; }

uint32_t Bitmap::getPixel(int x, int y) const {
    // The bounds test comes before any locking or address arithmetic. An empty bitmap reads 0 as
    // well.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const bool lock = SDL_MUSTLOCK(surface_);
    if (lock && SDL_LockSurface(surface_) != 0) return 0;
    uint32_t v;
    // Rows are pitch bytes apart, which can be more than 4 * width, so the row start must come
    // from pitch.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::memcpy(&v, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof v);
    if (lock) SDL_UnlockSurface(surface_);
    // Drops the alpha byte: a stored 0xFF102030 reads as 0x102030.
    return v & 0xFFFFFF;
}

bool Bitmap::savePng(const std::string& file) const {
    return surface_ && IMG_SavePNG(surface_, file.c_str()) == 0;
}

// ---------------------------------------------------------------- Assets

namespace {

struct Deferred {
    std::function<void(BitmapPtr)> done;
    BitmapPtr bitmap;
};

struct AssetState {
    std::string root = ".";
    std::deque<Deferred> pending;
};

// The function-local static is built on first use, so other static initialisers can call Assets in
// whatever order they run.
AssetState& state() {
    static AssetState s;
    return s;
}

/// The asset path as a relative path that cannot leave the root.
fs::path checkedRelative(const std::string& path) {
    if (path.empty()) throw AssetError("empty asset path");
    // c_str() would end at the NUL, so the file opened would differ from the path checked here.
    if (path.find('\0') != std::string::npos) throw AssetError("asset path with a NUL byte");
    fs::path p(path);
    // Joining a rooted path with fs::path's operator/ can replace the asset root. On Windows "C:x"
    // has a root name without being absolute, hence the separate tests.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory())
        throw AssetError("asset path must be relative to the asset root: " + path);
    // Compares whole path parts: "a/../b" is refused, while "a..b.png" passes.
    for (const auto& part : p)
        if (part == "..") throw AssetError("asset path leaves the asset root: " + path);
    return p;
}

} // namespace

void Assets::setRoot(const std::string& dir) { state().root = dir.empty() ? "." : dir; }

const std::string& Assets::root() { return state().root; }

std::string Assets::resolve(const std::string& path) {
    return (fs::path(state().root) / checkedRelative(path)).string();
}

bool Assets::exists(const std::string& path) {
    try {
        std::error_code ec;
        return fs::is_regular_file(resolve(path), ec);
    } catch (const AssetError&) {
        return false;
    }
}

std::string Assets::loadText(const std::string& path) {
    const std::string file = resolve(path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) throw AssetError("missing asset file " + file);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError("cannot open asset file " + file);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw AssetError("cannot read asset file " + file);
    return text.str();
}

BitmapPtr Assets::loadBitmap(const std::string& path) {
    const std::string file = resolve(path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) throw AssetError("missing picture file " + file);
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) throw AssetError("cannot decode picture file " + file + ": " + IMG_GetError());
    // Converted here although the Bitmap constructor would do it too: there a failure would give
    // an empty bitmap, here it throws.
    SDL_Surface* argb = toArgb(loaded);
    if (!argb) throw AssetError("cannot convert picture file " + file + ": " + SDL_GetError());
    return std::make_shared<Bitmap>(argb);
}

void Assets::loadBitmapAsync(const std::string& path, std::function<void(BitmapPtr)> done) {
    BitmapPtr bitmap;
    try {
        bitmap = loadBitmap(path);
    } catch (const AssetError& e) {
        PLAT_TRACE("Assets", "loadBitmapAsync", e.what());
    }
    // Queued on failure as well, so done still gets its one call, in request order, with nullptr.
    state().pending.push_back({std::move(done), std::move(bitmap)});
}

void Assets::processDeferred() {
    auto& pending = state().pending;
    // Only what was queued before this call: a delivery that queues another
    // load sees it delivered on the next step.
    std::size_t n = pending.size();
    // With two entries queued, n is 2; a third added by the first callback waits for the next
    // call. The empty() test covers a callback that clears the queue.
    while (n-- > 0 && !pending.empty()) {
        // The entry is moved out and popped before its callback runs, so the callback may change
        // the queue, and a throwing one is not delivered again.
        Deferred d = std::move(pending.front());
        pending.pop_front();
        if (d.done) d.done(std::move(d.bitmap));
    }
}

std::size_t Assets::pendingLoads() { return state().pending.size(); }

void Assets::clearPendingForTest() { state().pending.clear(); }

} // namespace plat
