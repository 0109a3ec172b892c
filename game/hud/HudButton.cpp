/*
 * Draws one spell slot and turns a touch on it into arming, casting or cancelling. addSkill loads
 * the pictures and digits once per spell, and update then picks among them from the spell's state.
 * click works through the hero's currentSkill, which is shared with the other buttons, and asks
 * the HudSpells service to refresh them or to stop the cast. Whether a spell is armed is not
 * stored here: it is read by comparing the button's spell with currentSkill.
 */
#include "hud/HudButton.h"

#include <string>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "playercharacters/Player.h"
#include "services/HudActivity.h"
#include "services/HudMessages.h"
#include "services/HudSpells.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "terrain/TerrainFactory.h"
#include "ui/Picture.h"

namespace kelto {

namespace {

/// The digit frames' discipline part; none for the disciplines whose spells never reach a button.
const char* digitDiscipline(DisciplineType d) {
    // A null result makes addSkill load no digits, so the cooldown then shows only as the dark
    // picture.
    switch (d) {
    case DisciplineType::Ice: return "ice_";
    case DisciplineType::Air: return "air_";
    case DisciplineType::Fire: return "fire_";
    default: return nullptr;
    }
}

std::shared_ptr<plat::Image> hiddenImage(plat::TexturePtr texture) {
    auto image = std::make_shared<plat::Image>(std::move(texture));
    image->visible = false;
    return image;
}

} // namespace

// Only the cancel mark has its final texture from the start; the other two images hold empty ones
// until addSkill knows the spell.
HudButton::HudButton()
    : bitmap(hiddenImage(plat::Texture::empty(kSize, kSize))),
      cancelBitmap(hiddenImage(TerrainFactory::getTexture(TerrainFactory::textureAtlas, "hud_cancelbutton"))),
      flashBitmap(hiddenImage(plat::Texture::empty(kSize, kSize))),
      cooldownTextImage(std::make_shared<plat::Sprite>()) {
    cancelBitmap->name = "hud_cancelbutton";
    addChild(bitmap);
    addChild(cancelBitmap);
    addChild(flashBitmap);
    addChild(cooldownTextImage);
    visible = false;
    onTouchBegan([this] { click(); });
}

// The offset goes to the pictures, not to the sprite's own x and y. The digits are not moved here,
// so set the offset before addSkill.
void HudButton::setOffset(IntPoint point) {
    offset = point;
    for (auto* image : {bitmap.get(), cancelBitmap.get(), flashBitmap.get()}) {
        image->x = static_cast<float>(point.x);
        image->y = static_cast<float>(point.y);
    }
}

// The name follows the texture, so it tells which frame is showing.
void HudButton::showFrame(const std::string& frame) {
    bitmap->setTexture(TerrainFactory::getTexture(TerrainFactory::textureAtlas, frame));
    bitmap->name = frame;
}

void HudButton::addSkill(std::shared_ptr<Skill> spell) {
    skill = std::move(spell);
    // A null spell acts like removeSkill: update hides the button.
    if (!skill) {
        update();
        return;
    }
    if (Registry::player) skill->setOwner(Registry::player->self());
    // Starts on the ready picture whatever the cooldown; the next update corrects it.
    showFrame(skill->assetStringHudOn());
    bitmap->visible = true;
    const std::string glow = skill->assetStringHudFlash();
    flashBitmap->setTexture(TerrainFactory::getTexture(TerrainFactory::textureAtlas, glow));
    flashBitmap->name = glow;
    flashBitmap->visible = false;
    visible = true;

    // The container and the array are emptied together, so no digit of the previous spell can be
    // shown again.
    cooldownTextImage->removeChildren(true);
    cooldownText = {};
    // With an offset of (10, 400) the digits stand at (28, 414).
    cooldownTextImage->x = static_cast<float>(offset.x + kDigitOffset.x);
    cooldownTextImage->y = static_cast<float>(offset.y + kDigitOffset.y);
    if (const char* discipline = digitDiscipline(skill->disciplineType)) {
        // For Ice this loads hud_cd_ice_0 to hud_cd_ice_8, each hidden until setCooldownText picks
        // it.
        for (int n = 0; n < kDigits; ++n) {
            const std::string frame = std::string("hud_cd_") + discipline + std::to_string(n);
            auto clip = TerrainFactory::newClip(TerrainFactory::textureAtlas, frame, 1);
            clip->name = frame;
            clip->visible = false;
            cooldownText[static_cast<std::size_t>(n)] = clip;
            cooldownTextImage->addChild(clip);
        }
    }
}

void HudButton::removeSkill() {
    skill.reset();
    update();
}

void HudButton::update() {
    if (!skill) {
        visible = false;
        return;
    }
    const Player* hero = Registry::player;
    if (skill->isReady()) {
        // Compares the objects, not their kinds: another spell of the same kind does not light
        // this mark.
        cancelBitmap->visible = hero && hero->currentSkill == skill;
        hideCooldownNumber();
        showFrame(skill->assetStringHudOn());
    } else {
        cancelBitmap->visible = false;
        setCooldownText(skill->getRemainingCooldown());
        showFrame(skill->assetStringHudOff());
    }
    // Comes last so that it overrides both pictures above; the digit and the cancel mark stay as
    // already chosen.
    if (skill->get_isDisabled()) showFrame(skill->assetStringHudDisabled());
}

void HudButton::flash() {
    flashBitmap->visible = true;
    flashBitmap->setAlpha(1.0f);
    // A new flash replaces the running one: a tween of the same property takes its place.
    std::weak_ptr<plat::DisplayObject> weakSelf = weak_from_this();
    flashTween_ = plat::Tweener::to(flashBitmap, kFlashSeconds, {{plat::Prop::Alpha, 0.0}});
    // The tween can outlive the button, so the weak pointer is tested before this is used.
    flashTween_->onComplete([this, weakSelf] {
        if (weakSelf.lock()) finishFlash();
    });
}

void HudButton::finishFlash() { flashBitmap->visible = false; }

void HudButton::displayCancelButton() { cancelBitmap->visible = true; }

void HudButton::removeCancelButton() { cancelBitmap->visible = false; }

void HudButton::hideCooldownNumber() {
    for (const auto& digit : cooldownText)
        if (digit) digit->visible = false;
}

// The count is the index: 4 shows clip 4, while 12 shows none until the count has fallen to 8.
// Empty slots are skipped.
void HudButton::setCooldownText(int n) {
    hideCooldownNumber();
    if (n >= 0 && n < kDigits && cooldownText[static_cast<std::size_t>(n)])
        cooldownText[static_cast<std::size_t>(n)]->visible = true;
}

void HudButton::click() {
    // Holds the button until click returns, even if a call below takes it off the HUD.
    auto keep = shared_from_this();
    Player* hero = Registry::player;
    if (!skill || !hero) return;
    if (!Service<HudActivity>::get().isActive()) return;
    if (Registry::inputMode != Configuration::GAME && Registry::inputMode != Configuration::REQUIRED_HUD) return;
    // A frozen hero's touch is his lost turn, which the HUD's own handler takes after this one.
    if (hero->isFrozen()) return;
    const Level* level = Registry::level();
    // Without a level only the disabled state blocks the touch.
    if (skill->get_isDisabled() || (level && level->IsMover(hero))) return;

    auto spell = skill;   // the spell's own calls may empty this button
    auto& messages = Service<HudMessages>::get();
    auto& buttons = Service<HudSpells>::get();
    // Three cases: a ready spell that is not current is armed or cast, the current spell is
    // cancelled even if it is no longer ready, and the rest are cooling.
    if (spell->isReady() && hero->currentSkill != spell) {
        // Tested before cancelCast, so a cast under way is refused here and not broken off.
        if (hero->currentSkill && hero->currentSkill->isBeingCast()) {
            messages.playSystemMessage("Haven't finished using your current skill");
            return;
        }
        if (hero->currentSkill) hero->currentSkill->cancelCast();
        spell->setAsCurrentSpellOrCast();
        // The player is read afresh because the call above may have changed it. A spell that is
        // still current is waiting for its use, so it gets the cancel mark.
        if (Registry::player && Registry::player->currentSkill == spell) {
            displayCancelButton();
            buttons.updateSkills();
        }
    } else if (hero->currentSkill == spell) {
        // The mark stays when stopCasting reports that nothing was stopped.
        if (buttons.stopCasting()) removeCancelButton();
    } else {
        messages.playSystemMessage("That skill is still cooling down!");
    }
}

} // namespace kelto
