/*
 * Keeps a tree of drawable objects, works out their transforms and bounds, and sends tree,
 * completion and touch events. Drawing passes a matrix and an alpha down from parent to child
 * until a leaf hands them to the RenderContext. Hit testing goes down too, but carries a point
 * through inverted child matrices, topmost child first. Bounds are computed on demand from the
 * leaves, so moving or scaling an object needs no invalidation here. Listeners run in the middle
 * of tree changes, clip advances and touches, so the code around them works on copies, holds
 * shared pointers and looks things up again afterwards.
 */
#include "plat/Display.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "plat/Render.h"

namespace plat {

// ---------------------------------------------------------------- Matrix

DisplayObject::Matrix DisplayObject::Matrix::operator*(const Matrix& o) const {
    // The right operand is applied first. With this scaling by 2 and o moving by 3, tx is 2 * 3 =
    // 6: the move is scaled as well.
    Matrix r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

bool DisplayObject::Matrix::invertible() const {
    const float det = a * d - b * c;
    // The determinant is the area factor, so a scale of 1e-7 on both axes (1e-14) counts as
    // singular. The finite test also turns away NaN and overflowed scales.
    return std::isfinite(det) && std::fabs(det) > 1e-12f;
}

DisplayObject::Matrix DisplayObject::Matrix::inverted() const {
    Matrix r;
    const float det = a * d - b * c;
    if (!invertible()) {
        r.a = r.b = r.c = r.d = 0;
        r.tx = r.ty = 0;
        return r;
    }
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the inverted a to d, so those must be set first. For scale 2 and tx 10, r.a is 0.5 and
    // r.tx is -5, which takes 10 back to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

namespace {

// All four corners are mapped because rotation or mirroring can make any of them the extreme one.
// A 10 x 20 rectangle at the origin under a quarter turn becomes x -20, y 0, 20 wide and 10 high.
Rect boundsOfCorners(const DisplayObject::Matrix& m, const Rect& r) {
    float xs[4], ys[4];
    m.apply(r.x, r.y, xs[0], ys[0]);
    m.apply(r.x + r.width, r.y, xs[1], ys[1]);
    m.apply(r.x, r.y + r.height, xs[2], ys[2]);
    m.apply(r.x + r.width, r.y + r.height, xs[3], ys[3]);
    const auto [minX, maxX] = std::minmax({xs[0], xs[1], xs[2], xs[3]});
    const auto [minY, maxY] = std::minmax({ys[0], ys[1], ys[2], ys[3]});
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

// A rectangle of zero size still counts as a point: {0,0,0,0} with {10,10,5,5} gives {0,0,15,15}.
Rect unite(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

DisplayObject::Matrix toRoot(const DisplayObject* o) {
    DisplayObject::Matrix m;
    for (const DisplayObject* p = o; p; p = p->parent()) m = p->transformationMatrix() * m;
    return m;
}

void dispatchSubtree(DisplayObject& obj, const char* type) {
    Event e(type);
    obj.dispatchEvent(e);
    if (auto* s = dynamic_cast<Sprite*>(&obj)) {
        // The copied pointers also keep each child alive during the walk. A child added by a
        // listener meanwhile is not in the copy; addChildAt sends it its own stage event.
        const auto kids = s->children();   // listeners may change the tree
        for (auto& k : kids) dispatchSubtree(*k, type);
    }
}

} // namespace

// ---------------------------------------------------------------- DisplayObject

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setAlpha(float a) {
    // std::clamp would let NaN through, and the alpha test in renderChildren would then not skip
    // the object.
    alpha_ = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f);
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(root()); }

DisplayObject::Matrix DisplayObject::transformationMatrix() const {
    Matrix m;
    if (rotation == 0.0f) {
        m.a = scaleX;
        m.b = 0;
        m.c = 0;
        m.d = scaleY;
    } else {
        const float cs = std::cos(rotation), sn = std::sin(rotation);
        m.a = cs * scaleX;
        m.b = sn * scaleX;
        m.c = -sn * scaleY;
        m.d = cs * scaleY;
    }
    // Chosen so that the pivot lands exactly on (x, y). With x 100, pivotX 10, scaleX 2 and no
    // rotation, tx is 80, and local 10 maps to 80 + 20 = 100.
    m.tx = x - (pivotX * m.a + pivotY * m.c);
    m.ty = y - (pivotX * m.b + pivotY * m.d);
    return m;
}

DisplayObject::Matrix DisplayObject::transformToSpace(const DisplayObject* space) const {
    if (space == this) return Matrix{};
    if (space == nullptr) return transformationMatrix();
    if (space == parent_) return transformationMatrix();
    // Common case: space is an ancestor.
    Matrix m;
    // The test comes before p's matrix is multiplied in, so the transform of the space itself is
    // left out: the result is in its local coordinates.
    for (const DisplayObject* p = this; p; p = p->parent_) {
        if (p == space) return m;
        m = p->transformationMatrix() * m;
    }
    // Here m has climbed past the topmost ancestor, including that one's own matrix. toRoot does
    // the same for space, so its inverse leads back down into it.
    return toRoot(space).inverted() * m;
}

Rect DisplayObject::localBounds() const { return Rect{}; }

Rect DisplayObject::boundsUnder(const Matrix& m) const { return boundsOfCorners(m, localBounds()); }

Rect DisplayObject::getBounds(const DisplayObject* space) const { return boundsUnder(transformToSpace(space)); }

float DisplayObject::width() const { return getBounds(nullptr).width; }
float DisplayObject::height() const { return getBounds(nullptr).height; }

void DisplayObject::setWidth(float w) {
    const float lw = localBounds().width;
    // No scale can give empty content a width, so the current scale stays and the division by zero
    // is avoided.
    if (lw == 0) return;
    // Keeps a mirrored object mirrored: with a local width of 50 and scaleX -1, asking for 100
    // gives scaleX -2.
    const float sign = scaleX < 0 ? -1.0f : 1.0f;
    scaleX = sign * w / lw;
}

void DisplayObject::setHeight(float h) {
    const float lh = localBounds().height;
    if (lh == 0) return;
    const float sign = scaleY < 0 ? -1.0f : 1.0f;
    scaleY = sign * h / lh;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        // The parent may hold the last reference, so this object can be gone when the call
        // returns; no member may be used after it.
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    removeAllListeners();
    disposed_ = true;
}

void DisplayObject::render(RenderContext&, const Matrix&, float) const {}

DisplayObject* DisplayObject::hitTest(float lx, float ly) {
    if (!visible || !touchable) return nullptr;
    return localBounds().contains(lx, ly) ? this : nullptr;
}

// ---------------------------------------------------------------- TouchEvent

const Touch* TouchEvent::getTouch(const DisplayObject* obj, std::optional<TouchPhase> phase) const {
    for (const auto& t : touches) {
        if (phase && t.phase != *phase) continue;
        if (!t.target || !obj) continue;
        if (t.target == obj) return &t;
        // contains() walks up from the touch's target, so a touch on a nested child also matches
        // the containers above it.
        if (auto* s = dynamic_cast<const Sprite*>(obj); s && s->contains(t.target)) return &t;
    }
    return nullptr;
}

// ---------------------------------------------------------------- Sprite

Sprite::~Sprite() {
    // A child held elsewhere outlives its parent, and its plain parent pointer would dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child) {
    if (!child) return;
    if (child->parent_ == this) {
        setChildIndex(child.get(), numChildren() - 1);
        return;
    }
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) return;
    // contains(this) holds both for the sprite itself and for its ancestors. Such a cycle would
    // make the parent walks endless, so it is refused before anything changes.
    if (auto* s = dynamic_cast<Sprite*>(child.get()); s && s->contains(this))
        throw std::invalid_argument("a display object cannot be added to itself or to one of its descendants");
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return;
    }
    // Sends the removal events of the old parent first. The by-value child pointer keeps the
    // object alive while it has no parent.
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped only now, since the listeners of that removal may have changed the number of
    // children.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    Event added(DisplayEvents::Added);
    child->dispatchEvent(added);
    // An Added listener may already have moved or removed the child, in which case this parent
    // must not announce it.
    if (isOnStage() && child->parent_ == this) dispatchSubtree(*child, DisplayEvents::AddedToStage);
}

void Sprite::removeChild(DisplayObject* child, bool dispose) {
    const int i = getChildIndex(child);
    if (i >= 0) removeChildAt(i, dispose);
}

void Sprite::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return;
    DisplayObjectPtr child = children_[index];   // keeps it alive through the listeners
    Event removed(DisplayEvents::Removed);
    child->dispatchEvent(removed);
    // Both removal events go out before the link is cut, so listeners can still reach the parent
    // and the stage.
    if (isOnStage()) dispatchSubtree(*child, DisplayEvents::RemovedFromStage);
    // A listener may have moved the child already.
    const int now = getChildIndex(child.get());
    // The position is looked up again because siblings may have shifted. If the child is no longer
    // here, its parent pointer may belong to a new parent and is left alone.
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
    }
    if (dispose) child->dispose();
}

// Emptiness is tested anew after each removal, so children that a listener adds meanwhile are
// removed too.
void Sprite::removeChildren(bool dispose) {
    while (!children_.empty()) removeChildAt(0, dispose);
}

DisplayObjectPtr Sprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int old = getChildIndex(child);
    if (old < 0) return;
    // The index is the final position, counted without the moved child: moving A to 2 in A B C D
    // erases it to B C D, then inserts to give B C A D.
    index = std::clamp(index, 0, numChildren() - 1);
    if (old == index) return;
    DisplayObjectPtr keep = children_[old];
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, std::move(keep));
}

bool Sprite::contains(const DisplayObject* obj) const {
    for (const DisplayObject* p = obj; p; p = p->parent()) {
        if (p == this) return true;
    }
    return false;
}

void Sprite::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    // Sorted on a copy: a comparator that throws leaves the order as it was.
    auto sorted = children_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const DisplayObjectPtr& a, const DisplayObjectPtr& b) { return less(*a, *b); });
    children_.swap(sorted);
}

// Only sets the flag; render() then takes the drawFlattened path instead of drawing the children
// directly.
void Sprite::flatten() { flattened_ = true; }
void Sprite::unflatten() {
    flattened_ = false;
    cache_.reset();
}

Rect Sprite::localBounds() const { return boundsUnder(Matrix{}); }

Rect Sprite::boundsUnder(const Matrix& m) const {
    // An empty sprite has no extent but still has a place: its mapped origin counts as a point in
    // the parent's bounds.
    if (children_.empty()) {
        float ox, oy;
        m.apply(0, 0, ox, oy);
        return Rect{ox, oy, 0, 0};
    }
    // Starts from the first child, as an empty Rect would pull in the origin: a 10 x 10 child at
    // (100, 100) would give a width of 110. Invisible children count as well.
    Rect r = children_[0]->boundsUnder(m * children_[0]->transformationMatrix());
    for (std::size_t i = 1; i < children_.size(); ++i)
        r = unite(r, children_[i]->boundsUnder(m * children_[i]->transformationMatrix()));
    return r;
}

void Sprite::render(RenderContext& ctx, const Matrix& m, float alpha) const {
    if (flattened_)
        ctx.drawFlattened(*this, m, alpha);
    else
        renderChildren(ctx, m, alpha);
}

void Sprite::renderChildren(RenderContext& ctx, const Matrix& m, float alpha) const {
    for (const auto& c : children_) {
        if (!c->visible) continue;
        const float a = alpha * c->alpha();
        // Alpha is a product down the tree (0.5 under 0.5 draws at 0.25), so nothing below a zero
        // can show and the whole subtree is skipped.
        if (a <= 0.0f) continue;
        c->render(ctx, m * c->transformationMatrix(), a);
    }
}

DisplayObject* Sprite::hitTest(float lx, float ly) {
    if (!visible || !touchable) return nullptr;
    // Later children are drawn over earlier ones, so the search runs backwards to find the topmost
    // first.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        if (!c->visible || !c->touchable) continue;
        const Matrix cm = c->transformationMatrix();
        // A singular matrix inverts to one that maps every point to (0, 0), so a child scaled to
        // zero could be hit from anywhere.
        if (!cm.invertible()) continue;
        float cx, cy;
        cm.inverted().apply(lx, ly, cx, cy);
        if (DisplayObject* hit = c->hitTest(cx, cy)) return hit;
    }
    return nullptr;
}

void Sprite::dispose() {
    cache_.reset();
    // The list is emptied before any child is disposed, so code run by their dispose() finds no
    // half-disposed children here. No removal events are sent.
    auto kids = std::move(children_);
    children_.clear();
    for (auto& k : kids) {
        k->parent_ = nullptr;
        k->dispose();
    }
    DisplayObject::dispose();
}

// ---------------------------------------------------------------- Quad

Quad::Quad(float w, float h, uint32_t rgb) : color(rgb), w_(w), h_(h) {}

float Quad::width() const { return w_ * std::fabs(scaleX); }
float Quad::height() const { return h_ * std::fabs(scaleY); }
// Changes the stored size and leaves the scale alone: at scaleX 2, setting 50 stores 25 and
// width() returns 50. At scale 0 the value is stored as given, and width() reads 0 until the scale
// changes.
void Quad::setWidth(float w) { w_ = scaleX != 0 ? w / std::fabs(scaleX) : w; }
void Quad::setHeight(float h) { h_ = scaleY != 0 ? h / std::fabs(scaleY) : h; }
Rect Quad::localBounds() const { return Rect{0, 0, w_, h_}; }

void Quad::render(RenderContext& ctx, const Matrix& m, float alpha) const {
    ctx.drawQuad(m, w_, h_, color, alpha);
}

// ---------------------------------------------------------------- Image

Image::Image(TexturePtr tex)
    : tex_(std::move(tex)), w_(tex_ ? tex_->width() : 0), h_(tex_ ? tex_->height() : 0) {}

void Image::setTexture(TexturePtr tex) { tex_ = std::move(tex); }

void Image::readjustSize() {
    w_ = tex_ ? tex_->width() : 0;
    h_ = tex_ ? tex_->height() : 0;
}

float Image::width() const { return w_ * std::fabs(scaleX); }
float Image::height() const { return h_ * std::fabs(scaleY); }
void Image::setWidth(float w) { w_ = scaleX != 0 ? w / std::fabs(scaleX) : w; }
void Image::setHeight(float h) { h_ = scaleY != 0 ? h / std::fabs(scaleY) : h; }
Rect Image::localBounds() const { return Rect{0, 0, w_, h_}; }

void Image::render(RenderContext& ctx, const Matrix& m, float alpha) const {
    // Without a texture nothing is drawn, yet the stored size still counts for bounds and hit
    // tests.
    if (tex_) ctx.drawTexture(m, *tex_, w_, h_, color, alpha, smoothing);
}

// ---------------------------------------------------------------- MovieClip

MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()),
      frames_(std::move(frames)),
      fps_(fps > 0 && std::isfinite(fps) ? fps : 12.0) {
    // Sized from frames_, as the parameter has been moved from by now; the Image base took its
    // first frame before that.
    durations_.assign(frames_.size(), 1.0 / fps_);
}

int MovieClip::numFrames() const { return static_cast<int>(frames_.size()); }
int MovieClip::currentFrame() const { return current_; }

// Leaves elapsed_ and changes_ alone, so the clip's own steps do not look like an outside change;
// setCurrentFrame() handles both.
void MovieClip::showFrame(int i) {
    current_ = i;
    if (i >= 0 && i < numFrames()) setTexture(frames_[i]);
}

void MovieClip::setCurrentFrame(int i) {
    if (frames_.empty()) return;
    showFrame(std::clamp(i, 0, numFrames() - 1));
    elapsed_ = 0;
    reachedEnd_ = false;
    ++changes_;
}

void MovieClip::setFrameDuration(int i, double seconds) {
    if (i < 0 || i >= numFrames()) return;
    // A frame of duration 0 is passed over within the same advance.
    durations_[i] = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

double MovieClip::frameDuration(int i) const {
    if (i < 0 || i >= numFrames()) return 0;
    return durations_[i];
}

double MovieClip::totalTime() const {
    double t = 0;
    for (double d : durations_) t += d;
    return t;
}

void MovieClip::play() { playing_ = true; }
void MovieClip::pause() {
    playing_ = false;
    ++changes_;
}
void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}
bool MovieClip::isPlaying() const { return playing_; }
bool MovieClip::isComplete() const { return !loop && reachedEnd_; }

int MovieClip::addCompleteListener(std::function<void()> fn) {
    const int id = nextListenerId_++;
    // Held by shared pointer so that the snapshot in fireComplete() shares the callable and its
    // state, and a listener can remove itself while it runs.
    listeners_.push_back({id, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void MovieClip::removeCompleteListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

void MovieClip::fireComplete() {
    const auto snapshot = listeners_;
    for (const auto& l : snapshot) {
        // A listener removed by an earlier one in this round is skipped; one added during the
        // round waits for the next.
        const bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& other) { return other.id == l.id; });
        if (still) (*l.fn)();
    }
}

void MovieClip::advanceTime(double seconds) {
    // Written as !(seconds > 0) so that NaN is rejected too.
    if (!playing_ || frames_.empty() || !(seconds > 0) || !std::isfinite(seconds)) return;
    if (reachedEnd_) {
        if (!loop) return;
        // Looping was switched back on after the end: start over.
        reachedEnd_ = false;
        showFrame(0);
        elapsed_ = 0;
    }
    // With a total of 0, elapsed_ would never shrink in the loop below and a looping clip would
    // not leave it.
    if (totalTime() <= 0) {
        // Nothing to wait for: one pass per advance, no endless loop.
        showFrame(numFrames() - 1);
        if (!loop) reachedEnd_ = true;
        fireComplete();
        return;
    }
    elapsed_ += seconds;
    const int last = numFrames() - 1;
    // Leftover time carries over: 0.25 s into frames of 0.1 s steps from frame 0 to frame 2 with
    // 0.05 s spent. A long advance can finish several passes and fires the listeners for each.
    while (elapsed_ >= durations_[current_]) {
        if (current_ < last) {
            elapsed_ -= durations_[current_];
            showFrame(current_ + 1);
            continue;
        }
        // The last frame has been shown in full: one pass is over.
        const unsigned before = changes_;
        if (loop) {
            elapsed_ -= durations_[current_];
            showFrame(0);
        } else {
            elapsed_ = durations_[current_];
            reachedEnd_ = true;
        }
        fireComplete();
        // Stops when a listener has sought, paused, stopped or disposed the clip, so the remaining
        // time does not override its choice.
        if (changes_ != before || !playing_ || reachedEnd_ || disposed()) return;
    }
}

// ---------------------------------------------------------------- Stage

Stage::Stage(float w, float h) : w_(w), h_(h) {}

void Stage::setSize(float w, float h) {
    w_ = w;
    h_ = h;
}

DisplayObject* Stage::hitTest(float localX, float localY) {
    DisplayObject* hit = Sprite::hitTest(localX, localY);
    return hit ? hit : this;
}

void Stage::processTouch(int id, TouchPhase phase, float stageX, float stageY) {
    DisplayObject* target = nullptr;
    std::shared_ptr<DisplayObject> keep;
    auto it = touches_.find(id);
    if (phase == TouchPhase::Began || it == touches_.end()) {
        // Only a touch that began keeps its target; a hover (moved without began) hits afresh.
        target = hitTest(stageX, stageY);
        // The target is never null, since Stage::hitTest falls back to the stage. The lock is
        // empty for an object not owned by a shared_ptr, which is why Tracked keeps a raw pointer
        // as well.
        keep = target->weak_from_this().lock();
        if (phase == TouchPhase::Began) touches_[id] = Tracked{keep, target};
    } else {
        keep = it->second.obj.lock();
        // The raw pointer is only compared with the stage and never followed, as its object may be
        // gone.
        target = keep ? keep.get() : (it->second.raw == this ? this : nullptr);
        if (!target || (target != this && !contains(target))) {
            target = this;
            keep.reset();
        }
    }
    // Forgotten before dispatch; the local target and keep carry this last event.
    if (phase == TouchPhase::Ended) touches_.erase(id);

    TouchEvent ev;
    ev.touches.push_back(Touch{id, phase, stageX, stageY, target});

    // The chain is fixed before any listener runs; listeners may reshape the tree.
    std::vector<std::pair<std::shared_ptr<DisplayObject>, DisplayObject*>> chain;
    // Each link holds a shared pointer where there is one, so an ancestor released by a listener
    // still lives until its turn.
    for (DisplayObject* o = target; o; o = o->parent()) chain.emplace_back(o->weak_from_this().lock(), o);
    for (auto& [owner, obj] : chain) {
        ev.currentTarget = obj;
        obj->dispatchEvent(ev);
        if (ev.propagationStopped) break;
    }
}

} // namespace plat
