/*
 * Shows one digit by keeping all its pictures stacked and making a single one visible; none shows
 * until the first setVisibleNumber.
 */
#include "hud/BonusPointNumber.h"

#include <string>

#include "ui/Picture.h"

namespace kelto {

BonusPointNumber::BonusPointNumber() {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        digits[i] = Picture::frame("pip_number_" + std::to_string(i));
        digits[i]->visible = false;
        addChild(digits[i]);
    }
}

void BonusPointNumber::setVisibleNumber(int n) {
    // Out-of-range values such as -1 or 5 become 0, so the loop below leaves exactly one digit
    // visible.
    if (n < 0 || n >= static_cast<int>(digits.size())) n = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) digits[i]->visible = static_cast<int>(i) == n;
}

int BonusPointNumber::visibleNumber() const {
    for (std::size_t i = 0; i < digits.size(); ++i)
        if (digits[i]->visible) return static_cast<int>(i);
    return -1;
}

} // namespace kelto
