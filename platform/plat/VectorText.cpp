/*
 * Draws wrapped text into a texture with SDL_ttf and keeps it until the text or the box changes.
 * Setters just mark the field dirty; rowCount() and render() both go through prepare(), which does
 * the drawing when it is needed. Fonts are shared by all fields through one cache by path and
 * size, and fields keep no font pointer, so releaseFonts() can close them between draws.
 */
#include "plat/VectorText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include <SDL.h>
#include <SDL_ttf.h>

#include "plat/Assets.h"
#include "plat/Render.h"
#include "plat/Services.h"

namespace plat {

namespace {

struct FontCache {
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::set<std::pair<std::string, int>> failed;   // traced once, not retried
    // Pairs one TTF_Init with one TTF_Quit; the library starts at the first font asked for.
    bool ttfStarted = false;
};

FontCache& cache() {
    static FontCache c;
    return c;
}

TTF_Font* fontFor(const std::string& path, int size) {
    auto& c = cache();
    const auto key = std::make_pair(path, size);
    if (auto it = c.open.find(key); it != c.open.end()) return it->second;
    if (c.failed.count(key)) return nullptr;
    auto fail = [&](const std::string& why) {
        // Remembered until releaseFonts(), so a file that turns up later is not noticed before
        // then.
        c.failed.insert(key);
        PLAT_TRACE("VectorText", "font", "cannot open \"" + path + "\" at size " + std::to_string(size) + ": " + why);
        return nullptr;
    };
    if (!c.ttfStarted) {
        if (TTF_Init() != 0) return fail(TTF_GetError());
        c.ttfStarted = true;
    }
    std::string file;
    try {
        file = Assets::resolve(path);
    } catch (const AssetError& e) {
        return fail(e.what());
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) return fail(TTF_GetError());
    c.open.emplace(key, font);
    return font;
}

} // namespace

VectorText::VectorText(std::string fontPath, float width, float height, int size, uint32_t rgb)
    : fontPath_(std::move(fontPath)), w_(std::max(0.0f, width)), h_(std::max(0.0f, height)),
      size_(std::max(1, size)), color_(rgb & 0xFFFFFF) {}

VectorText::~VectorText() = default;

void VectorText::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    dirty_ = true;
}

void VectorText::setWidth(float w) {
    w_ = std::max(0.0f, w);
    dirty_ = true;
}

void VectorText::setHeight(float h) {
    h_ = std::max(0.0f, h);
    dirty_ = true;
}

int VectorText::rowCount() const {
    prepare();
    return rows_;
}

void VectorText::prepare() const {
    if (!dirty_) return;
    // Cleared before the work, so a failed drawing is not tried again each frame but at the next
    // change.
    dirty_ = false;
    glyphs_.reset();
    rows_ = 0;
    // Under one unit, the floored wrap width would be 0, which is no width to wrap at.
    if (text_.empty() || w_ < 1 || h_ < 1) return;
    TTF_Font* font = fontFor(fontPath_, size_);
    if (!font) return;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), white,
                                                        static_cast<uint32_t>(std::floor(w_)));
    if (!drawn) return;
    const int skip = std::max(1, TTF_FontLineSkip(font));
    // Rounds up and counts before the cut, so rows below the box are included: a height of 50 with
    // a skip of 20 gives 69 / 20 = 3.
    rows_ = std::max(1, (drawn->h + skip - 1) / skip);
    // Rows below the box are not shown: cut the picture at the box's height.
    const int keepH = std::min(drawn->h, static_cast<int>(std::floor(h_)));
    const int keepW = std::min(drawn->w, static_cast<int>(std::ceil(w_)));
    if (keepH > 0 && keepW > 0) {
        try {
            // A failure is caught here so that the surface is still freed below; the row count
            // stays valid without a picture.
            glyphs_ = Texture::region(Texture::fromSurface(drawn),
                                      Rect{0, 0, static_cast<float>(keepW), static_cast<float>(keepH)});
        } catch (const AssetError& e) {
            PLAT_TRACE("VectorText", "prepare", e.what());
        }
    }
    SDL_FreeSurface(drawn);
}

void VectorText::render(RenderContext& ctx, const Matrix& m, float alpha) const {
    prepare();
    if (glyphs_) ctx.drawTexture(m, *glyphs_, glyphs_->width(), glyphs_->height(), color_, alpha, true);
}

void VectorText::releaseFonts() {
    auto& c = cache();
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : c.open) TTF_CloseFont(font);
    c.open.clear();
    c.failed.clear();
    if (c.ttfStarted) TTF_Quit();
    c.ttfStarted = false;
}

} // namespace plat
