#pragma once
// The one guard for work put off to later on an object's behalf: a callback that a tween, a timer or
// the object's own held step keeps runs only while the object still lives.
#include <functional>
#include <memory>
#include <utility>

namespace kelto {

/// fn as a callback that is handed the owner when it runs, and does nothing once the owner is gone.
/// It holds the owner weakly: a tween or a timer must not keep an object that the game has let go of
/// alive, nor act on it, and an object's own held step must not keep its holder alive for ever.
template <class T, class Fn>
std::function<void()> whileAlive(std::weak_ptr<T> owner, Fn fn) {
    return [owner = std::move(owner), fn = std::move(fn)] {
        if (auto held = owner.lock()) fn(*held);
    };
}

template <class T, class Fn>
std::function<void()> whileAlive(const std::shared_ptr<T>& owner, Fn fn) {
    return whileAlive(std::weak_ptr<T>(owner), std::move(fn));
}

} // namespace kelto
