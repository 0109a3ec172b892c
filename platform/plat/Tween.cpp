/*
 * Interpolates object properties, setter values and curve points over time and counts down plain
 * timers, all from one shared state. The factories put a record into a pending list and return a
 * handle that shares it; advance() settles which older tweens it replaces, moves it to the active
 * list and steps it. A step waits out the delay, reads the start values, applies the eased values
 * and runs the callbacks, checking for a kill in between. While a pass runs, a kill just sets a
 * flag, and the sweep after the pass lets go of what the tween held.
 */
#include "plat/Tween.h"

#include <algorithm>
#include <cmath>

#include "plat/Display.h"

namespace plat {

namespace {

// Absorbs the rounding of summed frame times, so that twenty steps of 0.05 s
// reach a 1 s boundary.
constexpr double kTimeEpsilon = 1e-9;

enum class Kind { Props, Setter, Bezier, Timer };

// One animated property. `from` stays 0 until Impl::start() reads the target, so it means nothing
// while the delay runs.
struct Channel {
    Prop prop;
    double from = 0;
    double to = 0;
};

double readProp(const DisplayObject& o, Prop p) {
    switch (p) {
    case Prop::X: return o.x;
    case Prop::Y: return o.y;
    case Prop::Alpha: return o.alpha();
    case Prop::ScaleX: return o.scaleX;
    case Prop::ScaleY: return o.scaleY;
    case Prop::Rotation: return o.rotation;
    case Prop::Width: return o.width();
    case Prop::Height: return o.height();
    }
    return 0;
}

// Interpolation runs in double and is narrowed to float here, at the last moment, so rounding does
// not build up from step to step.
void writeProp(DisplayObject& o, Prop p, double v) {
    const auto f = static_cast<float>(v);
    switch (p) {
    case Prop::X: o.x = f; break;
    case Prop::Y: o.y = f; break;
    case Prop::Alpha: o.setAlpha(f); break;
    case Prop::ScaleX: o.scaleX = f; break;
    case Prop::ScaleY: o.scaleY = f; break;
    case Prop::Rotation: o.rotation = f; break;
    case Prop::Width: o.setWidth(f); break;
    case Prop::Height: o.setHeight(f); break;
    }
}

} // namespace

// The record shared by the caller's handle and the facility's lists. It moves from waiting to
// started to finished or killed, and never back to live.
struct Tween::Impl {
    Kind kind = Kind::Timer;
    std::shared_ptr<DisplayObject> target;   // Props, Bezier
    std::shared_ptr<void> owner;             // Setter
    std::string key;                         // Setter
    // Compared as a bare address and never dereferenced. A live tween also holds the object
    // through target or owner, so the address cannot pass to another object while it still
    // matters.
    const void* identity = nullptr;          // target or owner, for overwrite and stop

    double duration = 0;
    double delay = 0;
    // Counts from the first advance and includes the delay; it is not set back at a repeat, so the
    // periods are measured from one origin and do not drift.
    double elapsed = 0;
    Ease ease = Ease::ExpoOut;
    bool overwrite = true;
    bool started = false;
    bool finished = false;
    bool killed = false;
    int repeatCount = 0;
    int repeatsDone = 0;

    std::vector<Channel> channels;                           // Props
    std::vector<std::pair<double, double>> fromTo;           // Setter
    std::function<void(const std::vector<double>&)> apply;   // Setter
    std::vector<double> values;                              // Setter scratch
    double sx = 0, sy = 0, cx = 0, cy = 0, ex = 0, ey = 0;   // Bezier

    std::function<void()> onUpdate, onComplete, onRepeat;

    // A finished tween is as dead as a killed one: it is skipped by overwrite and stop, takes no
    // new callbacks and goes at the next sweep.
    bool live() const { return !killed && !finished; }

    // Drops everything the tween keeps alive (targets, captured callbacks).
    void release() {
        target.reset();
        owner.reset();
        apply = nullptr;
        onUpdate = nullptr;
        onComplete = nullptr;
        onRepeat = nullptr;
    }

    void start() {
        started = true;
        if (kind == Kind::Props && target) {
            // Read when the delay is over, not at creation, so whatever moved the object in the
            // meantime is the starting point and there is no jump.
            for (auto& c : channels) c.from = readProp(*target, c.prop);
        } else if (kind == Kind::Bezier && target) {
            sx = target->x;
            sy = target->y;
        }
    }

    // Applies the values at progress p of the current period (p in [0,1]).
    void applyAt(double p) {
        // The end is tested on p, and the branches below then write the exact end value instead of
        // from + (to - from) * 1, which could miss it by a rounding error.
        const double e = p >= 1.0 ? 1.0 : easeValue(ease, p);
        switch (kind) {
        case Kind::Props:
            if (!target) return;
            for (const auto& c : channels) {
                writeProp(*target, c.prop, p >= 1.0 ? c.to : c.from + (c.to - c.from) * e);
            }
            break;
        case Kind::Setter:
            if (!apply) return;
            // The buffer is reused from step to step, so the setter must copy the numbers if it
            // wants them after it returns.
            values.resize(fromTo.size());
            for (std::size_t i = 0; i < fromTo.size(); ++i) {
                const auto& [a, b] = fromTo[i];
                values[i] = p >= 1.0 ? b : a + (b - a) * e;
            }
            apply(values);
            break;
        case Kind::Bezier: {
            if (!target) return;
            const double u = 1.0 - e;
            // The control point pulls the curve towards itself. With sx = 0, cx = 100 and ex = 0,
            // the eased half way (e = u = 0.5) gives 0 + 0.5 * 100 + 0 = 50.
            const double bx = p >= 1.0 ? ex : u * u * sx + 2 * u * e * cx + e * e * ex;
            const double by = p >= 1.0 ? ey : u * u * sy + 2 * u * e * cy + e * e * ey;
            target->x = static_cast<float>(bx);
            target->y = static_cast<float>(by);
            break;
        }
        case Kind::Timer:
            break;
        }
    }

    bool touchesProp(Prop p) const {
        if (kind == Kind::Bezier) return p == Prop::X || p == Prop::Y;
        return std::any_of(channels.begin(), channels.end(),
                           [p](const Channel& c) { return c.prop == p; });
    }
};

namespace {

using ImplPtr = std::shared_ptr<Tween::Impl>;

/// The facility's state: tweens being advanced, and those made since the last
/// advance began (they join at the start of the next one).
struct State {
    std::vector<ImplPtr> active;
    std::vector<ImplPtr> pending;
    // Must follow each change of pending's length: too high and a new tween would never replace
    // anything, too low and an old one would do so twice.
    std::size_t resolvedUpTo = 0;   // pending[0, resolvedUpTo) have had their overwrite applied
    // True during a pass over active. Nothing may be removed from the lists or released then,
    // since the callback being run may belong to the very tween that is killed.
    bool advancing = false;
    std::vector<std::pair<int, std::function<void()>>> resetWatches;
    int nextWatchId = 1;
};

State& state() {
    static State s;
    return s;
}

// Takes from `old` what the newer tween `nw` replaces; kills it when nothing is left.
void overwriteOne(Tween::Impl& old, const Tween::Impl& nw) {
    if (!old.live() || &old == &nw || old.kind == Kind::Timer || nw.kind == Kind::Timer) return;
    if (old.identity != nw.identity) return;
    // Setter tweens compete just with setter tweens of the same owner and key. One that moves an
    // object's x does not disturb a property tween of x on that object.
    if (nw.kind == Kind::Setter || old.kind == Kind::Setter) {
        if (nw.kind == old.kind && old.key == nw.key) old.killed = true;
        return;
    }
    // A path cannot lose one axis and go on with the other, so a new tween of either x or y ends
    // it whole.
    if (old.kind == Kind::Bezier) {
        const bool hit = nw.kind == Kind::Bezier || nw.touchesProp(Prop::X) || nw.touchesProp(Prop::Y);
        if (hit) old.killed = true;
        return;
    }
    // The old tween keeps its timing and callbacks for what is left: one of x and alpha, met by a
    // new one of x, goes on with alpha alone.
    std::erase_if(old.channels, [&](const Channel& c) { return nw.touchesProp(c.prop); });
    if (old.channels.empty()) old.killed = true;
}

// Outside a pass the captured objects are let go at once. During one, clearing the callbacks could
// destroy the function that is executing, so that is left to sweep().
void releaseIfIdle(Tween::Impl& t) {
    if (!state().advancing) t.release();
}

// Applies the overwrite of every pending tween not yet resolved, oldest first.
void resolvePending() {
    auto& s = state();
    for (std::size_t i = s.resolvedUpTo; i < s.pending.size(); ++i) {
        auto& nw = *s.pending[i];
        s.resolvedUpTo = i + 1;
        if (!nw.live() || !nw.overwrite || nw.kind == Kind::Timer) continue;
        for (auto& t : s.active) overwriteOne(*t, nw);
        // Only older pending tweens are looked at, so of two made in a row for the same property
        // the later one wins.
        for (std::size_t j = 0; j < i; ++j) overwriteOne(*s.pending[j], nw);
    }
}

// Drops completed and killed tweens and lets go of what they held.
void sweep(std::vector<ImplPtr>& v) {
    std::erase_if(v, [](const ImplPtr& t) {
        if (t->live()) return false;
        t->release();
        return true;
    });
}

// Nothing is applied or replaced yet, which gives the caller time to chain its settings. The list
// holds the record as well, so dropping the handle does not stop the tween.
TweenPtr enqueue(std::shared_ptr<Tween::Impl> impl) {
    state().pending.push_back(impl);
    return std::make_shared<Tween>(std::move(impl));
}

void runCallback(const std::function<void()>& fn) {
    if (fn) fn();
    resolvePending();   // a tween made by the callback replaces others at once
}

// Applies the values at progress p, then onUpdate; false when the tween died on the way.
bool applyAndUpdate(Tween::Impl& t, double p) {
    t.applyAt(p);
    resolvePending();   // a setter may make tweens too
    if (!t.live()) return false;
    runCallback(t.onUpdate);
    return t.live();
}

void step(Tween::Impl& t, double dt) {
    t.elapsed += dt;
    // Time beyond the delay is not lost: with a delay of 0.5 s, a first step of 0.7 s starts the
    // tween already 0.2 s in.
    if (t.elapsed + kTimeEpsilon < t.delay) return;
    if (!t.started) t.start();
    const double active = t.elapsed - t.delay;

    // Closes each period that this step has passed, so a long step skips no onRepeat. With
    // duration 1, repeat(2) and one step of 2.5 s, it runs at 1 and at 2, and the rest of the step
    // lands at 0.5 of the last period.
    while (t.repeatsDone < t.repeatCount && active + kTimeEpsilon >= t.duration * (t.repeatsDone + 1)) {
        if (!applyAndUpdate(t, 1.0)) return;
        ++t.repeatsDone;
        runCallback(t.onRepeat);
        if (!t.live()) return;
    }

    const double total = t.duration * (t.repeatCount + 1);
    if (active + kTimeEpsilon >= total) {
        if (!applyAndUpdate(t, 1.0)) return;
        // Set before the callback, so done() is already true inside onComplete and a tween made
        // there finds nothing left to replace in this one.
        t.finished = true;
        runCallback(t.onComplete);
        return;
    }
    const double inPeriod = active - t.duration * t.repeatsDone;
    // A zero duration never gets here, because its total is 0 and it completed above; the division
    // is therefore sound. The clamp catches a start that the epsilon let in slightly early, where
    // inPeriod is just below 0.
    applyAndUpdate(t, std::clamp(inPeriod / t.duration, 0.0, 1.0));
}

} // namespace

double easeValue(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
    case Ease::Linear: return t;
    // Fast at first: t = 0.1 already gives 1 - 2^-1 = 0.5. The formula reaches only about 0.999 at
    // t = 1, hence the fixed 1.0; ExpoIn has the same gap at 0.
    case Ease::ExpoOut: return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::ExpoIn: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
    }
    return t;
}

Tween& Tween::ease(Ease e) {
    impl_->ease = e;
    return *this;
}
Tween& Tween::delay(double seconds) {
    impl_->delay = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::overwrite(bool on) {
    impl_->overwrite = on;
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    // A dead tween has dropped its callbacks; storing a new one would keep its captures alive for
    // as long as someone holds the handle.
    if (impl_->live()) impl_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    if (impl_->live()) impl_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::repeat(int count) {
    impl_->repeatCount = std::max(0, count);
    return *this;
}
Tween& Tween::onRepeat(std::function<void()> fn) {
    if (impl_->live()) impl_->onRepeat = std::move(fn);
    return *this;
}
void Tween::kill() {
    if (!impl_->live()) return;
    impl_->killed = true;
    releaseIfIdle(*impl_);
}
bool Tween::done() const {
    return !impl_->live();
}

TweenPtr Tweener::to(std::shared_ptr<DisplayObject> target, double seconds,
                     std::initializer_list<std::pair<Prop, double>> props) {
    auto impl = std::make_shared<Tween::Impl>();
    impl->kind = Kind::Props;
    impl->identity = target.get();
    impl->target = std::move(target);
    impl->duration = std::max(0.0, seconds);
    for (const auto& [p, v] : props) {
        const auto prop = p;   // clang 14 (the fuzz build) captures no structured binding
        auto same = std::find_if(impl->channels.begin(), impl->channels.end(),
                                 [prop](const Channel& c) { return c.prop == prop; });
        if (same != impl->channels.end()) same->to = v;   // the last value given for a property wins
        else impl->channels.push_back({p, 0, v});
    }
    return enqueue(std::move(impl));
}

TweenPtr Tweener::setter(std::shared_ptr<void> owner, const std::string& key, double seconds,
                         std::vector<std::pair<double, double>> fromTo,
                         std::function<void(const std::vector<double>&)> apply) {
    auto impl = std::make_shared<Tween::Impl>();
    impl->kind = Kind::Setter;
    impl->identity = owner.get();
    impl->owner = std::move(owner);
    impl->key = key;
    impl->duration = std::max(0.0, seconds);
    impl->fromTo = std::move(fromTo);
    impl->apply = std::move(apply);
    return enqueue(std::move(impl));
}

TweenPtr Tweener::bezier(std::shared_ptr<DisplayObject> target, double seconds,
                         double cx, double cy, double ex, double ey) {
    auto impl = std::make_shared<Tween::Impl>();
    impl->kind = Kind::Bezier;
    impl->identity = target.get();
    impl->target = std::move(target);
    impl->duration = std::max(0.0, seconds);
    impl->cx = cx;
    impl->cy = cy;
    impl->ex = ex;
    impl->ey = ey;
    return enqueue(std::move(impl));
}

TweenPtr Tweener::timer(double seconds) {
    auto impl = std::make_shared<Tween::Impl>();
    impl->kind = Kind::Timer;
    impl->duration = std::max(0.0, seconds);
    return enqueue(std::move(impl));
}

void Tweener::stop(const DisplayObject* target) {
    // A null address would match the tweens that were made without a target or owner.
    if (!target) return;
    const void* id = target;
    auto& s = state();
    for (auto* v : {&s.active, &s.pending}) {
        for (auto& t : *v) {
            if (t->live() && t->kind != Kind::Timer && t->identity == id) {
                t->killed = true;
                releaseIfIdle(*t);
            }
        }
    }
}

void Tweener::reset() {
    auto& s = state();
    for (auto* v : {&s.active, &s.pending}) {
        for (auto& t : *v) t->killed = true;
    }
    // When called from a callback, the flags are enough: the running step sees its tween dead and
    // stops, and advance() sweeps afterwards.
    if (!s.advancing) {
        sweep(s.active);
        sweep(s.pending);
        s.resolvedUpTo = 0;
    }
    // Taken out first: a watch may set a new one, or reset again.
    auto watches = std::move(s.resetWatches);
    s.resetWatches.clear();
    for (auto& [id, fn] : watches)
        if (fn) fn();
}

int Tweener::watchNextReset(std::function<void()> fn) {
    auto& s = state();
    const int id = s.nextWatchId++;
    s.resetWatches.emplace_back(id, std::move(fn));
    return id;
}

void Tweener::forgetResetWatch(int id) {
    auto& w = state().resetWatches;
    w.erase(std::remove_if(w.begin(), w.end(), [id](const auto& e) { return e.first == id; }), w.end());
}

void Tweener::advance(double seconds) {
    auto& s = state();
    if (s.advancing) return;   // a callback cannot advance time inside a step
    resolvePending();
    // Tweens killed while they waited are dropped before the move, so they are never started.
    sweep(s.pending);
    s.active.insert(s.active.end(), s.pending.begin(), s.pending.end());
    s.pending.clear();
    s.resolvedUpTo = 0;

    s.advancing = true;
    // Negative time counts as 0. Such a call still steps the tweens, so a zero-length one without
    // delay completes.
    const double dt = std::max(0.0, seconds);
    // Tweens made during the pass go to pending, so active keeps its size and order here.
    for (std::size_t i = 0; i < s.active.size(); ++i) {
        ImplPtr t = s.active[i];
        if (t->live()) step(*t, dt);
    }
    s.advancing = false;
    resolvePending();
    sweep(s.active);
    sweep(s.pending);
    // All that is left in pending has been resolved, but the sweep may have shortened it. With 3
    // resolved and 1 swept, a stale 3 would pass over the next tween, which lands at index 2.
    s.resolvedUpTo = s.pending.size();
}

// A tween that is about to be replaced still counts until the newer one has been resolved.
std::size_t Tweener::activeCount() {
    const auto& s = state();
    const auto live = [](const ImplPtr& t) { return t->live(); };
    return static_cast<std::size_t>(std::count_if(s.active.begin(), s.active.end(), live) +
                                    std::count_if(s.pending.begin(), s.pending.end(), live));
}

} // namespace plat
