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
    addEventListener(plat::DisplayEvents::Touch, [this](plat::Event& e) {
        auto* touch = dynamic_cast<plat::TouchEvent*>(&e);
        if (touch && touch->getTouch(this, plat::TouchPhase::Began)) openMenu();
    });
}

void HudMenuButon::openMenu() {
    auto menu = std::make_shared<MenuState>();
    Service<Screens>::get().switchState(menu, false);
    menu->init();
}

} // namespace kelto
