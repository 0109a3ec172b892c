#pragma once
// The display tree: sprites, images, quads and movie clips on a logical stage,
// drawn through one SDL renderer. Objects are held by shared_ptr (parents own
// their children; parent links are plain pointers). dispose() is explicit.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "plat/Events.h"
#include "plat/Scheduler.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace plat {

class Sprite;
class Stage;
class Bitmap;
class RenderContext;
struct FlatCache;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

/// Event types dispatched on display objects by the tree itself.
namespace DisplayEvents {
inline constexpr const char* Added = "added";                      // on the child, after it got a parent
inline constexpr const char* Removed = "removed";                  // on the child, before it loses it
inline constexpr const char* AddedToStage = "addedToStage";        // on each object of a subtree that reached the stage
inline constexpr const char* RemovedFromStage = "removedFromStage";
inline constexpr const char* Touch = "touch";
} // namespace DisplayEvents

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    float globalX = 0, globalY = 0;   // stage coordinates
    class DisplayObject* target = nullptr;
};

/// Delivered to the target and then to each ancestor ("touch" type).
struct TouchEvent : Event {
    TouchEvent() : Event(DisplayEvents::Touch) {}
    std::vector<Touch> touches;
    class DisplayObject* currentTarget = nullptr;
    /// The touch of this event whose target is obj or one of its descendants, in phase (any when empty).
    const Touch* getTouch(const DisplayObject* obj, std::optional<TouchPhase> phase = std::nullopt) const;
};

/// Base of every drawable. Alpha is clamped to [0,1] and multiplied down the
/// tree; colour is a multiply tint 0xRRGGBB.
class DisplayObject : public std::enable_shared_from_this<DisplayObject>, public EventDispatcher {
public:
    DisplayObject();
    virtual ~DisplayObject();

    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;   // negative mirrors about the object's own origin
    float rotation = 0;             // radians
    float pivotX = 0, pivotY = 0;
    bool visible = true;
    bool touchable = true;
    std::string name;

    float alpha() const { return alpha_; }
    void setAlpha(float a);

    Sprite* parent() const { return parent_; }
    Stage* stage() const;          // the stage when on it, else nullptr
    bool isOnStage() const { return stage() != nullptr; }
    DisplayObject* root() const;   // the topmost ancestor (itself without a parent)

    /// Size in the parent's space (scaled); setters change scale, Quad/Image override.
    virtual float width() const;
    virtual float height() const;
    virtual void setWidth(float w);
    virtual void setHeight(float h);
    /// Bounds in the coordinate space of `space` (nullptr = parent's space).
    Rect getBounds(const DisplayObject* space) const;

    void removeFromParent(bool dispose = false);
    /// Runs action when a touch begins on this object or on one of its descendants; an action that
    /// takes the TouchEvent& is handed the event (to stop its propagation). Returns the listener's id.
    template <class F>
    int onTouchBegan(F action) {
        return addEventListener(DisplayEvents::Touch, [this, action = std::move(action)](Event& e) mutable {
            auto* touch = dynamic_cast<TouchEvent*>(&e);
            if (!touch || !touch->getTouch(this, TouchPhase::Began)) return;
            if constexpr (std::is_invocable_v<F&, TouchEvent&>) action(*touch);
            else action();
        });
    }
    /// Drops listeners; a sprite also disposes its children and lets go of them. The object
    /// stays usable as data.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    // -- internals used by the renderer and hit testing --
    struct Matrix {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        /// this after other: (this * other)(p) = this(other(p)).
        Matrix operator*(const Matrix& o) const;
        Matrix inverted() const;           // identity-safe: a singular matrix maps everything to its origin
        bool invertible() const;
        void apply(float px, float py, float& ox, float& oy) const {
            ox = a * px + c * py + tx;
            oy = b * px + d * py + ty;
        }
    };
    Matrix transformationMatrix() const;             // local -> parent
    Matrix transformToSpace(const DisplayObject* space) const;
    virtual Rect localBounds() const;                // own content, local space
    virtual void render(RenderContext& ctx, const Matrix& m, float alpha) const;
    /// The object hit at a point of its own space, or nullptr.
    virtual DisplayObject* hitTest(float localX, float localY);
    /// Bounds of the content mapped by m (m: local -> some target space).
    virtual Rect boundsUnder(const Matrix& m) const;

protected:
    friend class Sprite;
    Sprite* parent_ = nullptr;
    float alpha_ = 1.0f;
    bool disposed_ = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// A container of display objects.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;
    void addChild(DisplayObjectPtr child);                // on top; moves if already a child
    void addChildAt(DisplayObjectPtr child, int index);   // 0 = beneath all
    void removeChild(DisplayObject* child, bool dispose = false);
    void removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);            // from the bottom, one by one
    DisplayObjectPtr getChildAt(int index) const;         // nullptr when out of range
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(DisplayObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    bool contains(const DisplayObject* obj) const;        // itself or a descendant
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    /// Stable sort by a strict weak order: ties keep their current order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    /// The same sort by a key read once per child, for keys that cost more to read than to compare.
    /// Returns the keys in the children's new order.
    template <class ReadKey, class Less>
    auto sortChildrenByKey(ReadKey readKey, Less less) {
        using SortKey = decltype(readKey(std::declval<const DisplayObject&>()));
        std::vector<std::pair<SortKey, DisplayObjectPtr>> keyed;
        keyed.reserve(children_.size());
        for (const auto& c : children_) keyed.emplace_back(readKey(*c), c);
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
        std::vector<SortKey> keys;
        keys.reserve(keyed.size());
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            children_[i] = std::move(keyed[i].second);
            keys.push_back(std::move(keyed[i].first));
        }
        return keys;
    }
    /// Marks the subtree as static: the renderer keeps its picture in a cached texture
    /// and draws it as one copy while nothing in it, beneath it or in the view has changed (see
    /// RenderContext); changes below a flattened sprite still show.
    void flatten();
    void unflatten();
    bool isFlattened() const { return flattened_; }
    /// Draws the children (a flattened sprite's content, cached or not).
    void renderChildren(RenderContext& ctx, const Matrix& m, float alpha) const;

    Rect localBounds() const override;
    void render(RenderContext& ctx, const Matrix& m, float alpha) const override;
    DisplayObject* hitTest(float localX, float localY) override;
    Rect boundsUnder(const Matrix& m) const override;
    void dispose() override;

protected:
    std::vector<DisplayObjectPtr> children_;
    bool flattened_ = false;

private:
    friend class RenderContext;
    mutable std::shared_ptr<FlatCache> cache_;   // the picture of a flattened subtree
};

/// A picture (or a region of one: an atlas frame). The pixels stay in memory
/// and are uploaded to each renderer on first draw, once nearest-sampled and
/// once linear, so smoothing is a per-draw choice. Frame (trim) offsets keep
/// the logical size for bounds.
class Texture {
public:
    static std::shared_ptr<Texture> fromBitmap(const Bitmap& bmp);
    /// Shares an ARGB8888 surface's pixels (taking a reference: the caller still frees its own) and
    /// converts a copy of any other; the pixels must not change once a texture holds them.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface);
    static std::shared_ptr<Texture> empty(float w, float h);             // draws nothing
    /// A part of parent (region in parent's pixels). frame: x, y = minus the offset of
    /// the region inside the logical picture, width/height = its logical size.
    static std::shared_ptr<Texture> region(std::shared_ptr<Texture> parent, Rect region,
                                           std::optional<Rect> frame = std::nullopt);
    ~Texture();

    float width() const;    // logical (frame) size
    float height() const;

    // internals
    struct Page;            // the pixels of one picture and their SDL textures per renderer
    std::shared_ptr<Page> page;
    Rect regionRect;        // pixels inside the page
    std::optional<Rect> frameRect;   // trim: x,y negative offsets, logical w,h
    float w_ = 0, h_ = 0;
};
using TexturePtr = std::shared_ptr<Texture>;

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(float w, float h, uint32_t rgb = 0xFFFFFF);
    uint32_t color;
    float width() const override;
    float height() const override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    Rect localBounds() const override;
    void render(RenderContext& ctx, const Matrix& m, float alpha) const override;
protected:
    float w_, h_;
};

/// A texture drawn from its top-left corner; keeps its size when the texture is swapped.
class Image : public DisplayObject {
public:
    explicit Image(TexturePtr tex);
    void setTexture(TexturePtr tex);                 // keeps the current size
    void readjustSize();                             // size back to the texture's
    const TexturePtr& texture() const { return tex_; }
    uint32_t color = 0xFFFFFF;
    bool smoothing = false;
    float width() const override;
    float height() const override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    Rect localBounds() const override;
    void render(RenderContext& ctx, const Matrix& m, float alpha) const override;
protected:
    TexturePtr tex_;
    float w_, h_;
};

/// Frames at a rate with per-frame durations. Loops unless loop = false; the
/// completion listeners run every time the last frame has been shown (once
/// after which a non-looping clip stays on its last frame). Advances only
/// through a Scheduler (advanceTime). play/pause keep the current frame.
class MovieClip : public Image, public IAnimatable {
public:
    MovieClip(std::vector<TexturePtr> frames, double fps = 12.0);
    bool loop = true;
    int numFrames() const;
    int currentFrame() const;
    void setCurrentFrame(int i);                  // clamped to the frames; restarts that frame's time
    void setFrameDuration(int i, double seconds); // out of range: ignored
    double frameDuration(int i) const;            // out of range: 0
    double totalTime() const;
    double fps() const { return fps_; }
    void play();
    void pause();
    void stop();                 // pause and rewind to frame 0
    bool isPlaying() const;
    bool isComplete() const;     // a non-looping clip that reached its end
    int addCompleteListener(std::function<void()> fn);
    void removeCompleteListener(int id);
    void advanceTime(double seconds) override;

private:
    void showFrame(int i);
    void fireComplete();

    std::vector<TexturePtr> frames_;
    std::vector<double> durations_;
    double fps_;
    int current_ = 0;
    double elapsed_ = 0;          // time spent on the current frame
    bool playing_ = true;
    bool reachedEnd_ = false;     // a non-looping clip has shown its last frame in full
    unsigned changes_ = 0;        // bumped by outside frame changes, so a listener's change wins
    struct Listener { int id; std::shared_ptr<std::function<void()>> fn; };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

/// The root of the display tree; its colour is the clear colour.
class Stage : public Sprite {
public:
    Stage(float w, float h);
    float stageWidth() const { return w_; }
    float stageHeight() const { return h_; }
    void setSize(float w, float h);
    uint32_t color = 0x000000;
    DisplayObject* hitTest(float localX, float localY) override;   // nothing hit -> the stage itself

    /// Hit-tests (x, y) in stage coordinates, builds a TouchEvent and dispatches it on the
    /// target, then on each ancestor up to the stage (bubbling; stopPropagation ends it).
    /// A touch keeps the target it hit when it began until it ends; when that target has
    /// left the stage in between, the stage takes the touch.
    void processTouch(int id, TouchPhase phase, float stageX, float stageY);

private:
    float w_, h_;
    struct Tracked { std::weak_ptr<DisplayObject> obj; DisplayObject* raw = nullptr; };
    std::map<int, Tracked> touches_;
};

} // namespace plat
