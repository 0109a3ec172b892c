#include "playercharacters/Player.h"

namespace kelto {

void Player::checkForScroll() {}

void Player::playDamageEffects(const Actor&) {}

void Player::getShoved(int distance, const Actor& attacker) {
    auto keep = self();
    facing = attacker.facing;
    if (isOnCurrent()) reactToCurrent();
    else getPushed(facing, distance);
}

void Player::getRocked(Direction) {}

void Player::getCurseAttacked(const Actor&) {}

void Player::endLevel() {}

} // namespace kelto
