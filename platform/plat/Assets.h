#pragma once
// Application files, looked up by path under one asset root, and CPU-side
// bitmaps (pixel reads for colour maps, the source of textures).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Surface;

namespace plat {

/// Raised for a missing or malformed asset; the message names the file.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Pixels in memory (ARGB8888).
class Bitmap {
public:
    /// Takes the surface (converted to ARGB8888 when it is not); a null surface is an empty bitmap.
    explicit Bitmap(SDL_Surface* owned);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    static std::shared_ptr<Bitmap> blank(int w, int h, uint32_t argb = 0);
    int width() const;
    int height() const;
    /// 24-bit RGB of a pixel; a point outside the picture reads 0x000000.
    uint32_t getPixel(int x, int y) const;
    SDL_Surface* surface() const { return surface_; }
    /// Writes the picture as PNG (tests and tools); false on failure.
    bool savePng(const std::string& file) const;

private:
    SDL_Surface* surface_;
};
using BitmapPtr = std::shared_ptr<Bitmap>;

/// The application's asset table.
class Assets {
public:
    static void setRoot(const std::string& dir);
    static const std::string& root();
    /// Full file path of an asset path such as "assets/pics/hud/x.png" or "wallsheet.png".
    /// Throws AssetError for a path that is empty, absolute or has a ".." part.
    static std::string resolve(const std::string& path);
    /// False also for a path resolve() refuses.
    static bool exists(const std::string& path);
    /// Throws AssetError naming the file when it is missing or unreadable.
    static std::string loadText(const std::string& path);
    static BitmapPtr loadBitmap(const std::string& path);
    /// Decodes now, delivers on a later step (processDeferred). A failure
    /// delivers nullptr and traces the error.
    static void loadBitmapAsync(const std::string& path, std::function<void(BitmapPtr)> done);
    /// Runs the deliveries queued before this call; called once per step.
    static void processDeferred();
    static std::size_t pendingLoads();
    static void clearPendingForTest();
};

} // namespace plat
