#pragma once
// The tweening facility: property tweens, setter tweens, Bezier paths and
// timers, all in seconds on the virtual clock. A tween reads its start values
// from the target when it starts (after its delay). A new tween of the same
// target and property replaces an old one unless overwrite(false) is asked:
// the replacement takes effect as soon as the new tween has been configured
// (before any other tween moves again), and the old tween loses the shared
// properties; one left with none is killed. A killed tween never completes and
// runs no callback. Completion never runs inside the call that creates a
// tween: a zero-length tween completes on the next advance, and a tween made
// during an advance is first advanced by the next one. reset() cancels
// everything without callbacks. The default ease of every kind is ExpoOut.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {

class DisplayObject;

enum class Ease { ExpoOut, Linear, ExpoIn };
enum class Prop { X, Y, Alpha, ScaleX, ScaleY, Rotation, Width, Height };

/// Easing value at progress t in [0,1].
double easeValue(Ease e, double t);

/// One running tween or timer. Configure it right after creation (the calls chain).
class Tween {
public:
    Tween& ease(Ease e);
    Tween& delay(double seconds);
    Tween& overwrite(bool on);
    Tween& onUpdate(std::function<void()> fn);   // after values are applied, each step
    Tween& onComplete(std::function<void()> fn);
    /// Runs the tween count more times after the first: onRepeat fires at the end of each
    /// of the first count periods, onComplete at the end of the last (count + 1 periods).
    Tween& repeat(int count);
    Tween& onRepeat(std::function<void()> fn);
    void kill();                                  // stop without callbacks
    bool done() const;                            // completed or killed

    struct Impl;
    explicit Tween(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
    const std::shared_ptr<Impl>& impl() const { return impl_; }

private:
    std::shared_ptr<Impl> impl_;
};
using TweenPtr = std::shared_ptr<Tween>;

/// Global facade of the tweening facility (one thread, one instance).
class Tweener {
public:
    /// Tweens the given properties of target from their current values.
    static TweenPtr to(std::shared_ptr<DisplayObject> target, double seconds,
                       std::initializer_list<std::pair<Prop, double>> props);
    /// Feeds interpolated values (from -> to, per channel) to setter on every step.
    /// owner/key identify the tween for overwrite: a new setter tween with the same
    /// owner and key replaces the old one. owner is kept alive while the tween runs.
    static TweenPtr setter(std::shared_ptr<void> owner, const std::string& key, double seconds,
                           std::vector<std::pair<double, double>> fromTo,
                           std::function<void(const std::vector<double>&)> apply);
    /// Quadratic Bezier from the target's current (x, y) through (cx, cy) to (ex, ey).
    static TweenPtr bezier(std::shared_ptr<DisplayObject> target, double seconds,
                           double cx, double cy, double ex, double ey);
    /// A timer: completes after seconds (or repeats, see Tween::repeat).
    static TweenPtr timer(double seconds);

    /// Kills, without callbacks, every tween of target and every setter tween it owns.
    static void stop(const DisplayObject* target);
    static void reset();                              // kills every tween and timer, no callbacks
    /// Runs fn once, at the next reset(), after every tween is cancelled: what waited on a tween
    /// that will never complete can close itself. A watch set during that reset waits for the one
    /// after. Returns an id for forgetResetWatch.
    static int watchNextReset(std::function<void()> fn);
    static void forgetResetWatch(int id);
    static void advance(double seconds);              // called by Runtime::step while the display runs
    /// Tweens and timers that are neither completed nor killed (pending ones included).
    static std::size_t activeCount();
};

} // namespace plat
