#include "plat/Render.h"

#include <algorithm>
#include <cmath>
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
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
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

// ---------------------------------------------------------------- RenderContext

RenderContext::RenderContext(SDL_Renderer* r) : r_(r) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    viewW_ = sx > 0 ? ow / sx : static_cast<float>(ow);
    viewH_ = sy > 0 ? oh / sy : static_cast<float>(oh);
    verts_.reserve(1024);
    indices_.reserve(1536);
}

RenderContext::~RenderContext() { flush(); }

bool RenderContext::offView(const float (&xs)[4], const float (&ys)[4]) const {
    const auto [x0, x1] = std::minmax({xs[0], xs[1], xs[2], xs[3]});
    const auto [y0, y1] = std::minmax({ys[0], ys[1], ys[2], ys[3]});
    return x1 <= 0 || y1 <= 0 || x0 >= viewW_ || y0 >= viewH_;
}

void RenderContext::push(SDL_Texture* t, const float (&xs)[4], const float (&ys)[4], const float (&us)[4],
                         const float (&vs)[4], SDL_Color c) {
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
    if (!verts_.empty()) {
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
    SDL_Texture* t = whitePage().textureFor(r_, false);
    if (!t) return;
    float us[4] = {0, 1, 0, 1};
    float vs[4] = {0, 0, 1, 1};
    uprightMirror(m, xs, ys, us, vs);
    push(t, xs, ys, us, vs, vertexColor(rgb, alpha));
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
    SDL_Texture* t = tex.page->textureFor(r_, smoothing);
    if (!t) return;
    const float pw = static_cast<float>(tex.page->width), ph = static_cast<float>(tex.page->height);
    const float u0 = tex.regionRect.x / pw, v0 = tex.regionRect.y / ph;
    const float u1 = (tex.regionRect.x + tex.regionRect.width) / pw;
    const float v1 = (tex.regionRect.y + tex.regionRect.height) / ph;
    float us[4] = {u0, u1, u0, u1};
    float vs[4] = {v0, v0, v1, v1};
    uprightMirror(m, xs, ys, us, vs);
    push(t, xs, ys, us, vs, vertexColor(rgb, alpha));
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

void clearToStageColor(SDL_Renderer* r, const Stage& stage) {
    SDL_SetRenderDrawColor(r, (stage.color >> 16) & 0xFF, (stage.color >> 8) & 0xFF, stage.color & 0xFF, 0xFF);
    SDL_RenderClear(r);
}

void releaseRenderer(SDL_Renderer* r) {
    for (Texture::Page* p : livePages()) p->release(r);
}

void destroyRenderer(SDL_Renderer* r) {
    if (!r) return;
    releaseRenderer(r);
    SDL_DestroyRenderer(r);
}

} // namespace plat
