/*
 * A fully transparent quad catches the touch and hands a new MenuState to the Screens service.
 */
#include "hud/HudMenuButon.h"

#include "services/Screens.h"
#include "services/Service.h"
#include "states/MenuState.h"

namespace kelto {

HudMenuButon::HudMenuButon(int adjustment) : bitmap(std::make_shared<plat::Quad>(kWidth, kHeight, 0x000000)) {
    bitmap->setAlpha(0.0f);
    bitmap->x = kX;
    bitmap->y = kY + static_cast<float>(adjustment);
    addChild(bitmap);
    onTouchBegan([this] { openMenu(); });
}

void HudMenuButon::openMenu() {
    auto menu = std::make_shared<MenuState>();
    // The menu is handed to Screens before its init runs; keep this order.
    Service<Screens>::get().switchState(menu, false);
    menu->init();
}

} // namespace kelto
