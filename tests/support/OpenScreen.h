#pragma once
// Opening a screen on the root from a test, as the game's own openers do.
#include <memory>
#include <utility>

#include "shell/Kelto.h"

namespace kelto::test {

/// Makes the screen, puts it on the root (in place of the one on top when replace is set, over it
/// otherwise), then runs its init.
template <class S, class... A>
std::shared_ptr<S> openScreen(Kelto& root, bool replace, A&&... args) {
    auto screen = std::make_shared<S>(std::forward<A>(args)...);
    root.switchState(screen, replace);
    screen->init();
    return screen;
}

} // namespace kelto::test
