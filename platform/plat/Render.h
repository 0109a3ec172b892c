#pragma once
// Drawing the display tree through SDL_RenderGeometry: every leaf becomes two
// triangles under its accumulated affine matrix, vertex colour = tint x alpha.
// Consecutive leaves that use the same SDL texture go out in one call.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "plat/Display.h"

namespace plat {

/// The pixels of one picture and the SDL textures made from them, per renderer.
struct Texture::Page {
    explicit Page(SDL_Surface* ownedArgb);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    /// The texture of this page on r with the given sampling, uploaded on first use
    /// (nullptr when the upload fails).
    SDL_Texture* textureFor(SDL_Renderer* r, bool smoothing);
    /// Destroys this page's textures on r.
    void release(SDL_Renderer* r);

    SDL_Surface* surface;   // ARGB8888, owned
    int width, height;
    uint64_t serial;        // unique for the process, unlike an address that a later page may reuse

private:
    struct Upload { SDL_Renderer* renderer; SDL_Texture* nearest; SDL_Texture* linear; };
    std::vector<Upload> uploads_;
};

/// Collects the triangles of one tree walk and hands them to the renderer.
///
/// On the software renderer an opaque quad upright on the screen goes out as a plain fill and
/// a translucent one as a copy clipped to the target, in the device pixels SDL itself would
/// cover, so neither makes SDL stretch a picture larger than the view.
///
/// A flattened sprite is drawn from a cached texture of the whole target: the picture of
/// everything drawn since the frame's clear, up to and including the sprite. It is one opaque
/// copy, the same pixels as drawing the subtree, while the draws before it, the subtree's own
/// draws (a walk that only computes where each picture goes) and the target stay the same. A
/// changed picture is drawn as it is, and cached again once two frames in a row show it. Without
/// a known backdrop (no clearToStageColor on this target before the walk) or render targets, or
/// straight onto the window of an accelerated renderer (whose rows may run the other way from a
/// texture's), the subtree is drawn as is.
class RenderContext {
public:
    explicit RenderContext(SDL_Renderer* r);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    /// A w x h rectangle at the local origin under m.
    void drawQuad(const DisplayObject::Matrix& m, float w, float h, uint32_t rgb, float alpha);
    /// tex stretched over a w x h box at the local origin under m (trim offsets honoured).
    void drawTexture(const DisplayObject::Matrix& m, const Texture& tex, float w, float h, uint32_t rgb,
                     float alpha, bool smoothing);
    /// A flattened sprite's subtree, from its cache where that is still its picture.
    void drawFlattened(const Sprite& s, const DisplayObject::Matrix& m, float alpha);
    void flush();
    SDL_Renderer* renderer() const { return r_; }

    /// Switches the fills, clipped quads and cached layers off (or on again) for every
    /// context, so that tests can compare their pixels with plain drawing.
    static void setPlainDrawing(bool plain);
    /// Cached layers drawn as one copy, and made again, since the process started.
    struct CacheCounts {
        long copies = 0;
        long made = 0;
    };
    static CacheCounts cacheCounts();
    /// Drawing calls handed to SDL (batched geometry, fills and copies) since the process started.
    static long drawCalls();
    /// True while the walk only notes where each picture would go and draws nothing.
    bool dryRun() const { return dryRun_; }

private:
    friend uint64_t treeFingerprint(SDL_Renderer* r, const DisplayObject& root);
    struct DryRunOnly {};
    /// A context that only notes what it would draw, and leaves the frame's clear to the next real one.
    RenderContext(SDL_Renderer* r, DryRunOnly);

    void push(SDL_Texture* t, const float (&xs)[4], const float (&ys)[4], const float (&us)[4],
              const float (&vs)[4], SDL_Color c);
    bool offView(const float (&xs)[4], const float (&ys)[4]) const;
    void note(uint64_t what, const float (&xs)[4], const float (&ys)[4], const float (&us)[4], const float (&vs)[4],
              SDL_Color c);
    bool deviceRect(const float (&xs)[4], const float (&ys)[4], SDL_Rect& out) const;
    SDL_FRect logicalOf(const SDL_Rect& device) const;
    void copyCache(SDL_Texture* cache);
    void issuePendingCopy();
    bool remake(FlatCache& cache, const Sprite& s, const DisplayObject::Matrix& m, float alpha);

    SDL_Renderer* r_;
    SDL_Texture* batchTex_ = nullptr;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    float viewW_ = 0, viewH_ = 0;   // visible area in logical units
    int outW_ = 0, outH_ = 0;       // the target in device pixels
    float scaleX_ = 1, scaleY_ = 1;
    SDL_Texture* target_ = nullptr;
    bool software_ = false;
    bool cacheRowsMatch_ = false;   // the target's rows run as the cache texture's do
    bool plain_ = false;
    bool backdropKnown_ = false;    // the frame began with a clear of this target
    bool dryRun_ = false;           // only computing where each picture would go
    int cacheDepth_ = 0;            // inside a flattened sprite being drawn into its cache
    uint64_t frameHash_ = 0;        // every draw of the frame so far
    uint64_t dryHash_ = 0;
    SDL_Texture* pendingCopy_ = nullptr;   // a cache copy not yet handed to SDL
};

/// Draws root and its subtree with the renderer's current scale (the caller sets SDL_RenderSetScale,
/// clears and presents). Textures are uploaded lazily to the renderer in use on first draw.
void renderTree(SDL_Renderer* r, const DisplayObject& root);

/// What renderTree(r, root) would draw now on the renderer's current target at its current scale,
/// as one number, found without drawing: the tree is walked as the draw walks it, through every
/// render() override, noting where each picture and quad would go, in which colour. The same
/// fingerprint draws the same pixels.
uint64_t treeFingerprint(SDL_Renderer* r, const DisplayObject& root);

/// Clears the render target with the stage colour (opaque); the next renderTree on this target
/// then knows what lies beneath its first draw, which its cached layers need.
void clearToStageColor(SDL_Renderer* r, const Stage& stage);

/// Destroys every texture uploaded to r. Call it before SDL_DestroyRenderer(r), which frees
/// those textures behind our back; destroyRenderer does both.
void releaseRenderer(SDL_Renderer* r);
void destroyRenderer(SDL_Renderer* r);

} // namespace plat
