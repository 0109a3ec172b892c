#include "playercharacters/Player.h"

namespace kelto {

void Player::checkForScroll() {}

} // namespace kelto
