#pragma once
// The digit beside the segment bar: the points the next kill is worth at the
// count the bar shows.
#include <array>
#include <memory>

#include "plat/Display.h"

namespace kelto {

/// Five stacked digit pictures, 0 to 4, of which at most one shows.
class BonusPointNumber : public plat::Sprite {
public:
    BonusPointNumber();
    /// Shows digit n for n from 0 to 4, digit 0 for any other n.
    void setVisibleNumber(int n);
    /// The digit shown, -1 while none is.
    int visibleNumber() const;

    std::array<std::shared_ptr<plat::Image>, 5> digits;
};

} // namespace kelto
