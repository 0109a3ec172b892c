/*
 * Builds the text form from the rounded coordinates, not stored reals.
 */
#include "core/IntPoint.h"

namespace kelto {

std::string IntPoint::toString() const {
    return "IntPoint(" + std::to_string(ix()) + ", " + std::to_string(iy()) + ")";
}

} // namespace kelto
