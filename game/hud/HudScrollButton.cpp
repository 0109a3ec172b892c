/*
 * Holds one candy and turns a touch into arming, using or cancelling it through the hero's
 * currentSkill. click puts the cancel mark up, while update only takes it away once another skill,
 * or none, is current. Both ways through click end at the HudSpells service, which refreshes the
 * buttons or stops the cast.
 */
#include "hud/HudScrollButton.h"

#include "core/Registry.h"
#include "playercharacters/Player.h"
#include "services/HudMessages.h"
#include "services/HudSpells.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

HudScrollButton::HudScrollButton(std::string whichSide)
    : side(std::move(whichSide)),
      bitmap(std::make_shared<plat::Image>(plat::Texture::empty(kWidth, kHeight))),
      cancelButton(std::make_shared<plat::Image>(TerrainFactory::getTexture(TerrainFactory::textureAtlas, "hud_candycancel"))) {
    bitmap->visible = false;
    cancelButton->name = "hud_candycancel";
    cancelButton->visible = false;
    addChild(bitmap);
    addChild(cancelButton);
    visible = false;
    onTouchBegan([this] { click(); });
}

void HudScrollButton::setOffset(IntPoint point) {
    offset = point;
    bitmap->x = static_cast<float>(point.x);
    bitmap->y = static_cast<float>(point.y);
    // An offset of (100, 50) puts the mark at (95, 45).
    cancelButton->x = static_cast<float>(point.x - kCancelShift);
    cancelButton->y = static_cast<float>(point.y - kCancelShift);
}

void HudScrollButton::addSkill(std::shared_ptr<Skill> candy) {
    skill = std::move(candy);
    if (!skill) {
        update();
        return;
    }
    if (Registry::player) skill->setOwner(Registry::player->self());
    bitmap->setTexture(TerrainFactory::getTexture(TerrainFactory::textureAtlas, skill->candyName));
    bitmap->name = skill->candyName;
    bitmap->visible = true;
    visible = true;
}

void HudScrollButton::update() {
    if (!skill) {
        visible = false;
        return;
    }
    const Player* hero = Registry::player;
    // Without a hero the candy counts as not armed.
    if (!hero || hero->currentSkill != skill) hideCancelButton();
}

void HudScrollButton::showCancelButton() { cancelButton->visible = true; }

void HudScrollButton::hideCancelButton() { cancelButton->visible = false; }

void HudScrollButton::click() {
    auto keep = shared_from_this();
    Player* hero = Registry::player;
    if (!skill || !hero) return;
    auto candy = skill;   // using the candy replaces this button in its slot
    // Unlike a spell button, this cancels the other skill first and only then asks whether it is
    // still being cast.
    if (hero->currentSkill && hero->currentSkill != candy) {
        hero->currentSkill->cancelCast();
        hideCancelButton();
    }
    // currentSkill is read again because cancelCast may have cleared it. A skill that is still
    // being cast after that blocks the candy.
    if (hero->currentSkill && hero->currentSkill != candy && hero->currentSkill->isBeingCast()) {
        Service<HudMessages>::get().playSystemMessage("Haven't finished using your current skill");
        return;
    }
    if (hero->currentSkill != candy) {
        // The mark goes up before the candy is set, so anything that call does to the button has
        // the last word.
        showCancelButton();
        candy->setAsCurrentSpellOrCast();
        Service<HudSpells>::get().updateSkills();
    } else {
        hideCancelButton();
        Service<HudSpells>::get().stopCasting();
    }
}

} // namespace kelto
