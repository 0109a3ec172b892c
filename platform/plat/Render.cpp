#include "plat/Render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "plat/Assets.h"

namespace plat {

namespace {

// Every live page, so that a renderer going away can take its textures along.
std::set<Texture::Page*>& livePages() {
    // Never destroyed: textures held by other statics may be released after this
    // file's statics are gone at exit.
    static auto* pages = new std::set<Texture::Page*>;
    return *pages;
}

RenderContext::CacheCounts& counts() {
    static RenderContext::CacheCounts c;
    return c;
}

long& calls() {
    static long n = 0;
    return n;
}

bool& plainDrawing() {
    static bool plain = false;
    return plain;
}

// The targets whose frame began with clearToStageColor and that no tree walk has drawn on since:
// a walk that starts on one of them knows what lies beneath its first draw.
struct Cleared {
    SDL_Renderer* renderer;
    SDL_Texture* target;
    uint32_t color;
};
std::vector<Cleared>& clearedTargets() {
    static auto* list = new std::vector<Cleared>;   // outlives statics released at exit
    return *list;
}

std::set<FlatCache*>& liveCaches() {
    static auto* caches = new std::set<FlatCache*>;
    return *caches;
}

uint64_t mix(uint64_t h, uint64_t v) { return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2)); }

uint64_t bitsOf(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

uint64_t bitsOf(const void* p) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)); }

// The pixels read back from a target while a cache is made; kept for the next one.
std::vector<uint32_t>& backdropBuffer() {
    static auto* pixels = new std::vector<uint32_t>;
    return *pixels;
}

// Draws at scale 1 (device pixels) and puts the caller's scale back afterwards.
class DeviceScale {
public:
    DeviceScale(SDL_Renderer* r, float sx, float sy) : r_(r), sx_(sx), sy_(sy) { SDL_RenderSetScale(r, 1.0f, 1.0f); }
    ~DeviceScale() { SDL_RenderSetScale(r_, sx_, sy_); }
    DeviceScale(const DeviceScale&) = delete;
    DeviceScale& operator=(const DeviceScale&) = delete;

private:
    SDL_Renderer* r_;
    float sx_, sy_;
};

SDL_Color vertexColor(uint32_t rgb, float alpha) {
    const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    return SDL_Color{static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
                     static_cast<Uint8>(rgb & 0xFF), a};
}

// Quads are drawn as this one white pixel, stretched and tinted: the software
// renderer blends textured geometry exactly, and quads batch like images.
Texture::Page& whitePage() {
    static Texture::Page* page = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s) *static_cast<uint32_t*>(s->pixels) = 0xFFFFFFFF;
        return new Texture::Page(s);   // lives as long as the process
    }();
    return *page;
}

// A page of white as large as the target: a translucent quad cut by the target's edge is copied
// from it unscaled, as SDL copies its own stretched picture of the whole quad.
Texture::Page& whiteSheet(int w, int h) {
    static Texture::Page* page = nullptr;
    if (!page || page->width < w || page->height < h) {
        const int pw = std::max(w, page ? page->width : 0), ph = std::max(h, page ? page->height : 0);
        delete page;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s) SDL_FillRect(s, nullptr, 0xFFFFFFFF);
        page = new Texture::Page(s);
    }
    return *page;
}

// A mirrored upright picture: flip the texture coordinates instead of the corners,
// so that it still goes out as a rectangle blit.
void uprightMirror(const DisplayObject::Matrix& m, float (&xs)[4], float (&ys)[4], float (&us)[4], float (&vs)[4]) {
    if (m.b != 0 || m.c != 0) return;
    if (m.a < 0) {
        std::swap(xs[0], xs[1]);
        std::swap(xs[2], xs[3]);
        std::swap(us[0], us[1]);
        std::swap(us[2], us[3]);
    }
    if (m.d < 0) {
        std::swap(ys[0], ys[2]);
        std::swap(ys[1], ys[3]);
        std::swap(vs[0], vs[2]);
        std::swap(vs[1], vs[3]);
    }
}

} // namespace

// ---------------------------------------------------------------- Texture::Page

Texture::Page::Page(SDL_Surface* ownedArgb)
    : surface(ownedArgb), width(ownedArgb ? ownedArgb->w : 0), height(ownedArgb ? ownedArgb->h : 0) {
    static uint64_t pages = 0;
    serial = ++pages;
    livePages().insert(this);
}

Texture::Page::~Page() {
    livePages().erase(this);
    for (auto& u : uploads_) {
        if (u.nearest) SDL_DestroyTexture(u.nearest);
        if (u.linear) SDL_DestroyTexture(u.linear);
    }
    if (surface) SDL_FreeSurface(surface);
}

SDL_Texture* Texture::Page::textureFor(SDL_Renderer* r, bool smoothing) {
    if (!surface) return nullptr;
    auto it = std::find_if(uploads_.begin(), uploads_.end(), [&](const Upload& u) { return u.renderer == r; });
    if (it == uploads_.end()) {
        uploads_.push_back(Upload{r, nullptr, nullptr});
        it = uploads_.end() - 1;
    }
    SDL_Texture*& slot = smoothing ? it->linear : it->nearest;
    if (!slot) {
        slot = SDL_CreateTextureFromSurface(r, surface);
        if (!slot) {
            SDL_Log("texture upload failed (%dx%d): %s", width, height, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return slot;
}

void Texture::Page::release(SDL_Renderer* r) {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->renderer == r) {
            if (it->nearest) SDL_DestroyTexture(it->nearest);
            if (it->linear) SDL_DestroyTexture(it->linear);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------- Texture

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
    if (!surface) throw AssetError("texture from a missing picture");
    SDL_Surface* copy = nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Already in the page format (every Bitmap is): share the pixels instead of a second copy.
        ++surface->refcount;
        copy = surface;
    } else {
        copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    }
    if (!copy) throw AssetError(std::string("texture: cannot convert picture: ") + SDL_GetError());
    auto t = std::make_shared<Texture>();
    t->page = std::make_shared<Page>(copy);
    t->regionRect = Rect{0, 0, static_cast<float>(copy->w), static_cast<float>(copy->h)};
    t->w_ = static_cast<float>(copy->w);
    t->h_ = static_cast<float>(copy->h);
    return t;
}

std::shared_ptr<Texture> Texture::fromBitmap(const Bitmap& bmp) { return fromSurface(bmp.surface()); }

std::shared_ptr<Texture> Texture::empty(float w, float h) {
    auto t = std::make_shared<Texture>();
    t->regionRect = Rect{0, 0, w, h};
    t->w_ = w;
    t->h_ = h;
    return t;
}

std::shared_ptr<Texture> Texture::region(std::shared_ptr<Texture> parent, Rect region, std::optional<Rect> frame) {
    auto t = std::make_shared<Texture>();
    if (parent) {
        t->page = parent->page;
        region.x += parent->regionRect.x;
        region.y += parent->regionRect.y;
    }
    t->regionRect = region;
    t->frameRect = frame;
    t->w_ = frame ? frame->width : region.width;
    t->h_ = frame ? frame->height : region.height;
    return t;
}

float Texture::width() const { return w_; }
float Texture::height() const { return h_; }

// ---------------------------------------------------------------- FlatCache

/// The picture of a flattened subtree over the whole target, and what it was made from.
struct FlatCache {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t key = 0;
    bool valid = false;
    uint64_t seenKey = 0;   // the picture of the last frame, when it was drawn without the cache
    bool seen = false;

    FlatCache() { liveCaches().insert(this); }
    ~FlatCache() {
        liveCaches().erase(this);
        release();
    }
    FlatCache(const FlatCache&) = delete;
    FlatCache& operator=(const FlatCache&) = delete;
    void release() {
        if (texture) SDL_DestroyTexture(texture);
        texture = nullptr;
        renderer = nullptr;
        valid = false;
    }
};

// ---------------------------------------------------------------- RenderContext

void RenderContext::setPlainDrawing(bool plain) { plainDrawing() = plain; }

RenderContext::CacheCounts RenderContext::cacheCounts() { return counts(); }

long RenderContext::drawCalls() { return calls(); }

RenderContext::RenderContext(SDL_Renderer* r, DryRunOnly) : r_(r), dryRun_(true) {
    SDL_GetRendererOutputSize(r, &outW_, &outH_);
    SDL_RenderGetScale(r, &scaleX_, &scaleY_);
    viewW_ = scaleX_ > 0 ? outW_ / scaleX_ : static_cast<float>(outW_);
    viewH_ = scaleY_ > 0 ? outH_ / scaleY_ : static_cast<float>(outH_);
    target_ = SDL_GetRenderTarget(r);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A cache is a render target. The software renderer lays every target top row first; an
    // accelerated one lays all its render targets alike, but may lay a window's rows the other way
    // (OpenGL's window starts at the bottom), and its rasteriser then gives an edge that falls on
    // a pixel centre to the picture on the edge's other side: a cache made for such a window would
    // move that seam by a pixel.
    cacheRowsMatch_ = software_ || target_ != nullptr;
    plain_ = plainDrawing();
}

RenderContext::RenderContext(SDL_Renderer* r) : RenderContext(r, DryRunOnly{}) {
    dryRun_ = false;
    auto& cleared = clearedTargets();
    for (auto it = cleared.begin(); it != cleared.end(); ++it) {
        if (it->renderer != r || it->target != target_) continue;
        backdropKnown_ = true;
        frameHash_ = mix(mix(0, it->color), bitsOf(target_));
        cleared.erase(it);
        break;
    }
    verts_.reserve(1024);
    indices_.reserve(1536);
}

RenderContext::~RenderContext() { flush(); }

void RenderContext::note(uint64_t what, const float (&xs)[4], const float (&ys)[4], const float (&us)[4],
                         const float (&vs)[4], SDL_Color c) {
    uint64_t& h = dryRun_ ? dryHash_ : frameHash_;
    h = mix(h, what);
    for (int i = 0; i < 4; ++i) {
        h = mix(h, bitsOf(xs[i]) << 32 | bitsOf(ys[i]));
        h = mix(h, bitsOf(us[i]) << 32 | bitsOf(vs[i]));
    }
    h = mix(h, static_cast<uint64_t>(c.r) << 24 | static_cast<uint64_t>(c.g) << 16 | c.b << 8 | c.a);
}

// The device pixels the software renderer covers for an upright quad with these corners (0 top-left,
// 3 bottom-right): it truncates the scaled corner and the scaled size each by itself.
bool RenderContext::deviceRect(const float (&xs)[4], const float (&ys)[4], SDL_Rect& out) const {
    const float w = xs[3] - xs[0], h = ys[3] - ys[0];
    if (!(w > 0) || !(h > 0)) return false;
    const float fx = xs[0] * scaleX_, fy = ys[0] * scaleY_, fw = w * scaleX_, fh = h * scaleY_;
    // Far outside the target: nothing to cover (and no integer overflow below).
    if (fx >= outW_ || fy >= outH_ || fx + fw <= 0 || fy + fh <= 0) return false;
    constexpr float kLimit = 1 << 24;
    out.x = static_cast<int>(std::clamp(fx, -kLimit, kLimit));
    out.y = static_cast<int>(std::clamp(fy, -kLimit, kLimit));
    out.w = static_cast<int>(std::min(fw, kLimit));
    out.h = static_cast<int>(std::min(fh, kLimit));
    return out.w > 0 && out.h > 0;
}

bool RenderContext::offView(const float (&xs)[4], const float (&ys)[4]) const {
    const auto [x0, x1] = std::minmax({xs[0], xs[1], xs[2], xs[3]});
    const auto [y0, y1] = std::minmax({ys[0], ys[1], ys[2], ys[3]});
    return x1 <= 0 || y1 <= 0 || x0 >= viewW_ || y0 >= viewH_;
}

void RenderContext::push(SDL_Texture* t, const float (&xs)[4], const float (&ys)[4], const float (&us)[4],
                         const float (&vs)[4], SDL_Color c) {
    if (pendingCopy_) issuePendingCopy();
    if (t != batchTex_ || verts_.size() > 60000) {
        flush();
        batchTex_ = t;
    }
    const int base = static_cast<int>(verts_.size());
    for (int i = 0; i < 4; ++i) verts_.push_back(SDL_Vertex{SDL_FPoint{xs[i], ys[i]}, c, SDL_FPoint{us[i], vs[i]}});
    // Corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right. The two triangles
    // share the 0-3 diagonal: the software renderer recognises that pair as a rectangle
    // and blits it, which is about 2.5 times faster than filling triangles.
    const int idx[6] = {base, base + 1, base + 3, base, base + 3, base + 2};
    indices_.insert(indices_.end(), idx, idx + 6);
}

void RenderContext::flush() {
    issuePendingCopy();
    if (!verts_.empty()) {
        ++calls();
        SDL_RenderGeometry(r_, batchTex_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    verts_.clear();
    indices_.clear();
    batchTex_ = nullptr;
}

void RenderContext::drawQuad(const DisplayObject::Matrix& m, float w, float h, uint32_t rgb, float alpha) {
    if (w == 0 || h == 0) return;
    float xs[4], ys[4];
    m.apply(0, 0, xs[0], ys[0]);
    m.apply(w, 0, xs[1], ys[1]);
    m.apply(0, h, xs[2], ys[2]);
    m.apply(w, h, xs[3], ys[3]);
    if (offView(xs, ys)) return;
    float us[4] = {0, 1, 0, 1};
    float vs[4] = {0, 0, 1, 1};
    uprightMirror(m, xs, ys, us, vs);
    const SDL_Color c = vertexColor(rgb, alpha);
    note(0, xs, ys, us, vs, c);
    if (dryRun_) return;
    if (software_ && !plain_ && m.b == 0 && m.c == 0) {
        SDL_Rect full;
        if (!deviceRect(xs, ys, full)) return;
        const SDL_Rect view{0, 0, outW_, outH_};
        SDL_Rect part;
        if (!SDL_IntersectRect(&full, &view, &part)) return;
        flush();
        const DeviceScale device(r_, scaleX_, scaleY_);
        if (c.a == 255) {
            // Opaque: the same pixels as the stretched white picture, without the stretch.
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
            ++calls();
            SDL_RenderFillRect(r_, &part);
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
            return;
        }
        // Translucent: SDL stretches a quad that the target cuts into a picture of the whole quad
        // and then blends it unscaled, else it blends the white pixel stretched; do the same
        // with only the part that shows.
        const bool cut = part.x != full.x || part.y != full.y || part.w != full.w || part.h != full.h;
        Texture::Page& white = cut ? whiteSheet(outW_, outH_) : whitePage();
        SDL_Texture* t = white.textureFor(r_, false);
        if (!t) return;
        const SDL_Rect src = cut ? SDL_Rect{0, 0, part.w, part.h} : SDL_Rect{0, 0, 1, 1};
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        ++calls();
        SDL_RenderCopy(r_, t, &src, &part);
        return;
    }
    SDL_Texture* t = whitePage().textureFor(r_, false);
    if (!t) return;
    push(t, xs, ys, us, vs, c);
}

void RenderContext::drawTexture(const DisplayObject::Matrix& m, const Texture& tex, float w, float h, uint32_t rgb,
                                float alpha, bool smoothing) {
    if (!tex.page || w == 0 || h == 0 || tex.w_ <= 0 || tex.h_ <= 0) return;
    // The region's box inside the logical picture, then stretched to w x h.
    float left = 0, top = 0;
    if (tex.frameRect) {
        left = -tex.frameRect->x;
        top = -tex.frameRect->y;
    }
    const float sx = w / tex.w_, sy = h / tex.h_;
    const float x0 = left * sx, y0 = top * sy;
    const float x1 = (left + tex.regionRect.width) * sx, y1 = (top + tex.regionRect.height) * sy;
    float xs[4], ys[4];
    m.apply(x0, y0, xs[0], ys[0]);
    m.apply(x1, y0, xs[1], ys[1]);
    m.apply(x0, y1, xs[2], ys[2]);
    m.apply(x1, y1, xs[3], ys[3]);
    if (offView(xs, ys)) return;
    const float pw = static_cast<float>(tex.page->width), ph = static_cast<float>(tex.page->height);
    const float u0 = tex.regionRect.x / pw, v0 = tex.regionRect.y / ph;
    const float u1 = (tex.regionRect.x + tex.regionRect.width) / pw;
    const float v1 = (tex.regionRect.y + tex.regionRect.height) / ph;
    float us[4] = {u0, u1, u0, u1};
    float vs[4] = {v0, v0, v1, v1};
    uprightMirror(m, xs, ys, us, vs);
    const SDL_Color c = vertexColor(rgb, alpha);
    note(tex.page->serial << 1 | (smoothing ? 1 : 0), xs, ys, us, vs, c);
    if (dryRun_) return;
    SDL_Texture* t = tex.page->textureFor(r_, smoothing);
    if (!t) return;
    push(t, xs, ys, us, vs, c);
}

void RenderContext::issuePendingCopy() {
    if (!pendingCopy_) return;
    SDL_Texture* cache = pendingCopy_;
    pendingCopy_ = nullptr;
    const DeviceScale device(r_, scaleX_, scaleY_);
    const SDL_Rect all{0, 0, outW_, outH_};
    ++calls();
    SDL_RenderCopy(r_, cache, &all, &all);
}

void RenderContext::copyCache(SDL_Texture* cache) {
    // An opaque copy of the whole target: whatever is still waiting to go out beneath it would be
    // covered, so it is dropped, and only the last of several cached layers in a row is copied.
    verts_.clear();
    indices_.clear();
    batchTex_ = nullptr;
    pendingCopy_ = cache;
}

bool RenderContext::remake(FlatCache& cache, const Sprite& s, const DisplayObject::Matrix& m, float alpha) {
    flush();
    if (!cache.texture || cache.renderer != r_ || cache.w != outW_ || cache.h != outH_) {
        cache.release();
        cache.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
        if (!cache.texture) return false;
        SDL_SetTextureBlendMode(cache.texture, SDL_BLENDMODE_NONE);
        cache.renderer = r_;
        cache.w = outW_;
        cache.h = outH_;
    }
    // The backdrop: everything drawn on the target so far this frame.
    auto& pixels = backdropBuffer();
    pixels.resize(static_cast<std::size_t>(outW_) * static_cast<std::size_t>(outH_));
    if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), outW_ * 4) != 0 ||
        SDL_UpdateTexture(cache.texture, nullptr, pixels.data(), outW_ * 4) != 0 ||
        SDL_SetRenderTarget(r_, cache.texture) != 0)
        return false;
    SDL_RenderSetScale(r_, scaleX_, scaleY_);
    ++cacheDepth_;
    s.renderChildren(*this, m, alpha);
    flush();
    --cacheDepth_;
    SDL_SetRenderTarget(r_, target_);
    SDL_RenderSetScale(r_, scaleX_, scaleY_);
    return true;
}

void RenderContext::drawFlattened(const Sprite& s, const DisplayObject::Matrix& m, float alpha) {
    if (!cacheRowsMatch_ || plain_ || dryRun_ || cacheDepth_ > 0 || !backdropKnown_ || !SDL_RenderTargetSupported(r_)) {
        s.renderChildren(*this, m, alpha);
        return;
    }
    const uint64_t before = frameHash_;
    dryRun_ = true;
    dryHash_ = 0;
    s.renderChildren(*this, m, alpha);
    dryRun_ = false;
    const uint64_t content = dryHash_;
    uint64_t key = mix(mix(mix(before, content), bitsOf(r_)), bitsOf(target_));
    key = mix(mix(key, static_cast<uint64_t>(outW_) << 32 | static_cast<uint32_t>(outH_)),
              bitsOf(scaleX_) << 32 | bitsOf(scaleY_));
    if (!s.cache_) s.cache_ = std::make_shared<FlatCache>();
    FlatCache& cache = *s.cache_;
    const bool current = cache.valid && cache.key == key && cache.renderer == r_ && cache.texture;
    // A picture that changed since the last frame is drawn as it is, and cached once it shows
    // two frames alike: while the camera moves, making a cache every frame would cost more.
    const bool steady = !current && cache.seen && cache.seenKey == key;
    if (!current && !(steady && remake(cache, s, m, alpha))) {
        if (steady) {
            SDL_SetRenderTarget(r_, target_);
            SDL_RenderSetScale(r_, scaleX_, scaleY_);
        }
        cache.valid = false;
        cache.seen = true;
        cache.seenKey = key;
        s.renderChildren(*this, m, alpha);
        frameHash_ = mix(before, content);
        return;
    }
    if (!current) {
        cache.key = key;
        cache.valid = true;
        ++counts().made;
    }
    ++counts().copies;
    copyCache(cache.texture);
    frameHash_ = mix(before, content);
}

// ---------------------------------------------------------------- entry points

void renderTree(SDL_Renderer* r, const DisplayObject& root) {
    if (!r || !root.visible || root.alpha() <= 0) return;
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(r, &previous);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    {
        RenderContext ctx(r);
        root.render(ctx, root.transformationMatrix(), root.alpha());
    }
    SDL_SetRenderDrawBlendMode(r, previous);
}

uint64_t treeFingerprint(SDL_Renderer* r, const DisplayObject& root) {
    if (!r) return 0;
    RenderContext ctx(r, RenderContext::DryRunOnly{});
    uint64_t h = mix(mix(0, static_cast<uint64_t>(ctx.outW_) << 32 | static_cast<uint32_t>(ctx.outH_)),
                     bitsOf(ctx.scaleX_) << 32 | bitsOf(ctx.scaleY_));
    if (root.visible && root.alpha() > 0) {
        root.render(ctx, root.transformationMatrix(), root.alpha());
        h = mix(h, ctx.dryHash_);
    }
    return h;
}

void clearToStageColor(SDL_Renderer* r, const Stage& stage) {
    SDL_SetRenderDrawColor(r, (stage.color >> 16) & 0xFF, (stage.color >> 8) & 0xFF, stage.color & 0xFF, 0xFF);
    SDL_RenderClear(r);
    SDL_Texture* target = SDL_GetRenderTarget(r);
    auto& cleared = clearedTargets();
    std::erase_if(cleared, [&](const Cleared& c) { return c.renderer == r && c.target == target; });
    cleared.push_back(Cleared{r, target, stage.color & 0xFFFFFF});
}

void releaseRenderer(SDL_Renderer* r) {
    for (Texture::Page* p : livePages()) p->release(r);
    for (FlatCache* c : liveCaches())
        if (c->renderer == r) c->release();
    std::erase_if(clearedTargets(), [&](const Cleared& c) { return c.renderer == r; });
}

void destroyRenderer(SDL_Renderer* r) {
    if (!r) return;
    releaseRenderer(r);
    SDL_DestroyRenderer(r);
}

} // namespace plat
