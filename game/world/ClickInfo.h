#pragma once
#include "world/Direction.h"

namespace kelto {

/// One decoded board tap: the straight direction and the tilted direction its pixel lies in.
struct ClickInfo {
    Direction direction = Direction::NE;
    TiltedDirection tiltedDirection = TiltedDirection::TN;
};

} // namespace kelto
