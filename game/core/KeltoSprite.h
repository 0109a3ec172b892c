#pragma once
#include "plat/Display.h"

namespace kelto {

/// The plain sprite base of every screen, of some HUD widgets and of a level's board sprite.
class KeltoSprite : public plat::Sprite {
public:
    using plat::Sprite::Sprite;
};

} // namespace kelto
