#pragma once
// The base of every screen the root shows.
#include "core/KeltoSprite.h"

namespace kelto {

/// A screen: a sprite on the root that may refuse progress capture while it is on top.
class State : public KeltoSprite {
public:
    /// Builds what the screen shows once it is on the root; not every screen needs it.
    virtual void init() {}
    /// Whether the game in progress may be captured (and the menu opened) while this screen is on top.
    virtual bool shouldCaptureProgressInState() const { return true; }
};

} // namespace kelto
