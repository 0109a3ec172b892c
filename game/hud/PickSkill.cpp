/*
 * A touch on a panel is looked up as a colour in the shared tap map and passed to onTap, so the
 * visible pictures do not decide what was hit. PickSkill selects an offer by colour and, on the
 * accept colour, gives its spell to the hero, empties the panel and calls doneCallback;
 * EmptyPickSkill goes straight to doneCallback. The base constructor shows nothing: the derived
 * constructors add the parts, and touches are heard only after addHero. The hero's clip is also
 * registered with the display's scheduler and must be taken out again when the panel closes.
 */
#include "hud/PickSkill.h"

#include <cmath>
#include <exception>

#include "actors/Actor.h"
#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "config/ConfigurationObjects.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "plat/Assets.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "playercharacters/Player.h"
#include "services/HudMessages.h"
#include "services/HudSpells.h"
#include "services/Service.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "sound/SoundEffect.h"
#include "sound/SoundManager.h"
#include "terrain/TerrainFactory.h"
#include "text/KeltoTextField.h"
#include "ui/Picture.h"

namespace kelto {

using C = Configuration;

namespace {

/// The tap map never changes: read once, shared by every panel.
std::shared_ptr<plat::Bitmap> tapMap() {
    static std::shared_ptr<plat::Bitmap> map;
    // A null result is not kept for good: the next panel asks again, while a panel built without
    // the map reads every tap as 0x000000.
    if (!map) map = Picture::tapMap(std::string(assetnames::kSpellPickColorMap), "SkillPickPanel", "tapMap");
    return map;
}

const char* gridName(DisciplineType d) {
    switch (d) {
    case DisciplineType::Ice: return "hud_spellpick_grid_ice";
    case DisciplineType::Air: return "hud_spellpick_grid_air";
    // Every discipline other than Ice and Air gets the fire grid.
    default: return "hud_spellpick_grid_fire";
    }
}

} // namespace

// ---- SkillPickPanel ----

SkillPickPanel::SkillPickPanel(std::function<void()> done) : doneCallback(std::move(done)), tapMap_(tapMap()) {}

SkillPickPanel::~SkillPickPanel() {
    // Covers a panel destroyed without dispose; the scheduler is reached only while the runtime is
    // up.
    if (hero && plat::Runtime::get().initialized()) plat::Runtime::get().display().scheduler().remove(hero.get());
}

void SkillPickPanel::dispose() {
    stopListening();
    KeltoSprite::dispose();
}

void SkillPickPanel::addBack() {
    back = Picture::frame("hud_skillpick_back", kBackX, kBackY);
    addChild(back);
}

void SkillPickPanel::addLearnButton() {
    learnButton = Picture::frame("hud_spellpick_learnbutton", kLearnX, kLearnY);
    addChild(learnButton);
}

void SkillPickPanel::addHero(double fps) {
    hero = TerrainFactory::newClip(TerrainFactory::textureAtlas, "Kelto", fps);
    hero->x = kHeroX;
    hero->y = kHeroY;
    addChild(hero);
    hero->play();
    // Needs the matching remove in stopListening or the destructor.
    plat::Runtime::get().display().scheduler().add(hero);
    addEventListener(plat::DisplayEvents::Touch, [this](plat::Event& e) { touched(e); });
}

// May run twice, from learn and again from dispose. The hero member still holds the clip after
// learn has taken it off the panel, so it can be removed from the scheduler here.
void SkillPickPanel::stopListening() {
    removeAllListeners();
    if (hero && plat::Runtime::get().initialized()) plat::Runtime::get().display().scheduler().remove(hero.get());
}

uint32_t SkillPickPanel::colorAt(float stageX, float stageY) const {
    if (!tapMap_) return 0x000000;
    float localX = stageX, localY = stageY;
    // The matrix leads from the panel to the root, so its inverse takes the stage point into the
    // panel. For an unscaled panel at (10, 20), stage point (110.4, 220) becomes (100.4, 200) and
    // reads pixel (100, 200).
    transformToSpace(root()).inverted().apply(stageX, stageY, localX, localY);
    return tapMap_->getPixel(static_cast<int>(std::lround(localX)), static_cast<int>(std::lround(localY)));
}

void SkillPickPanel::touched(plat::Event& event) {
    auto* touch = dynamic_cast<plat::TouchEvent*>(&event);
    if (!touch) return;
    const plat::Touch* t = touch->getTouch(this, plat::TouchPhase::Began);
    if (!t) return;
    const auto self = shared_from_this();   // the callback may take the panel off its parent
    onTap(colorAt(t->globalX, t->globalY));
}

// ---- SkillButton ----

SkillButton::SkillButton(float x, float y, std::shared_ptr<Skill> spell, PickSkill& panel)
    : skill(std::move(spell)), parent(&panel) {
    // Without a spell, bitmap and glow stay null, which is why turnOn and turnOff test skill
    // first. The label ignores y: each "Done!" stands at 160.
    if (!skill) {
        doneText = KeltoTextField::create(static_cast<int>(x) + 5, 160, 45, 50, 19, 0x000000);
        doneText->setText("Done!");
        panel.addChild(doneText);
        return;
    }
    selectedBitmapData = skill->assetStringSkillPickOn();
    unselectedBitmapData = skill->assetStringSkillPickOff();
    bitmap = Picture::frame(unselectedBitmapData, x, y + kDrop);
    // The picture is forced to 57 x 57 whatever the size of its frame.
    bitmap->setWidth(kSize);
    bitmap->setHeight(kSize);
    bitmap->smoothing = false;
    panel.addChild(bitmap);
    glow = Picture::frame("hud_spellpick_skillglow", bitmap->x - kGlowShift, bitmap->y - kGlowShift);
    glow->visible = false;
}

void SkillButton::turnOn() {
    if (!skill) return;
    Service<HudMessages>::get().playSystemMessage(skill->getSkillPickerText());
    bitmap->setTexture(TerrainFactory::getTexture(TerrainFactory::textureAtlas, selectedBitmapData));
    // Needs the panel's grid, which the PickSkill constructor makes after the buttons, so no
    // button may be turned on during construction.
    parent->showGrid(skill->disciplineType);
    glow->visible = true;
}

void SkillButton::turnOff() {
    if (!skill) return;
    bitmap->setTexture(TerrainFactory::getTexture(TerrainFactory::textureAtlas, unselectedBitmapData));
    glow->visible = false;
}

// ---- PickSkill ----

PickSkill::PickSkill(std::function<void()> done) : SkillPickPanel(std::move(done)) {
    addBack();
    // Offers are fixed when the panel is built. The panel owns the buttons, so their plain pointer
    // back to it stays valid as long as they live.
    iceButton = std::make_unique<SkillButton>(kIceX, kIceY, offerFor(DisciplineType::Ice), *this);
    airButton = std::make_unique<SkillButton>(kAirX, kAirY, offerFor(DisciplineType::Air), *this);
    fireButton = std::make_unique<SkillButton>(kFireX, kFireY, offerFor(DisciplineType::Fire), *this);
    addLearnButton();
    grid = std::make_shared<plat::Image>(plat::Texture::empty(kGridW, kGridH));
    grid->y = kGridY;
    addChild(grid);
    // Comes last so that touches are heard only once the buttons and the grid exist.
    addHero(7);
}

std::shared_ptr<Skill> PickSkill::offerFor(DisciplineType discipline) {
    const Player* heroNow = Registry::player;
    if (!heroNow) return nullptr;
    const int held = heroNow->numSkillsOfType(discipline);
    const auto offerAt = [held](const auto& kinds) -> std::shared_ptr<Skill> {
        // The number held is the index of the next kind: a hero with one Ice spell is offered
        // iceSkillKinds[1]. When the number reaches the size of the list there is no offer, and
        // the button says "Done!".
        if (held < 0 || held >= static_cast<int>(kinds.size())) return nullptr;
        // A spell of its own for every offer: the configuration's spell objects are shared by the whole game.
        return SkillFactory::newSkill(kinds[static_cast<std::size_t>(held)]);
    };
    switch (discipline) {
    case DisciplineType::Ice: return offerAt(ConfigurationObjects::iceSkillKinds);
    case DisciplineType::Air: return offerAt(ConfigurationObjects::airSkillKinds);
    case DisciplineType::Fire: return offerAt(ConfigurationObjects::fireSkillKinds);
    default: return nullptr;
    }
}

void PickSkill::showGrid(DisciplineType discipline) {
    grid->setTexture(TerrainFactory::getTexture(TerrainFactory::textureAtlas, gridName(discipline)));
}

void PickSkill::onTap(uint32_t color) {
    if (color == C::AcceptColor) {
        // Accepting does nothing before a choice, or when the chosen discipline has no spell left.
        if (selectedButton && selectedButton->getSkill()) learn();
        return;
    }
    SoundManager::play(SoundEffect::CLICK);
    if (selectedButton) selectedButton->turnOff();
    // A colour that matches no offer leaves the selection as it was, so the button just turned off
    // is turned on again and its message repeated.
    if (color == C::IceColor) selectedButton = iceButton.get();
    else if (color == C::airColor) selectedButton = airButton.get();
    else if (color == C::FireColor) selectedButton = fireButton.get();
    if (selectedButton) selectedButton->turnOn();
}

void PickSkill::learn() {
    // A copy of the pointer, so the spell does not depend on the selection cleared below.
    const std::shared_ptr<Skill> spell = selectedButton->getSkill();
    SoundManager::play(SoundEffect::LEARN_SPELL);
    // Without a hero nothing is learnt, but the panel still closes.
    if (Player* heroNow = Registry::player) {
        heroNow->giveSkill(spell);
        Service<HudSpells>::get().addSkill(spell);
    }
    // Runs backwards so that a removal does not shift the children still to be visited; only the
    // back picture remains.
    for (int i = numChildren() - 1; i >= 0; --i)
        if (getChildAt(i) != back) removeChildAt(i, true);
    stopListening();
    selectedButton = nullptr;
    Service<HudSpells>::get().updateSkills();
    // Comes last because the callback may take the panel off its parent; touched keeps it alive
    // until then.
    if (doneCallback) doneCallback();
}

// ---- EmptyPickSkill ----

EmptyPickSkill::EmptyPickSkill(std::function<void()> done) : SkillPickPanel(std::move(done)) {
    addBack();
    addLearnButton();
    addHero(12);
    const Level* level = Registry::level();
    // Without a level or a monster to introduce, the panel is complete as it stands.
    if (!level || !level->monsterGettingAdded) return;
    newMonsterText = KeltoTextField::create(static_cast<int>(kLabelX), static_cast<int>(kLabelY), 200, 30, 19,
                                            C::whiteTextColor);
    newMonsterText->setText("New Monster:");
    addChild(newMonsterText);
    // The sample gets a new tile of its own, not one of the level's. The member keeps the actor
    // for as long as the panel lives.
    sample = ActorFactory::newActor(*level->monsterGettingAdded, std::make_shared<Tile>(), true);
    const auto& picture = sample->sprite();
    // The actor's own offset is added: (-10, -20) would put the picture at (120, 420).
    picture->x = kSampleX + static_cast<float>(sample->offset.x);
    picture->y = kSampleY + static_cast<float>(sample->offset.y);
    addChild(picture);
}

void EmptyPickSkill::onTap(uint32_t color) {
    // Other colours are ignored, without the click sound that PickSkill plays.
    if (color == C::AcceptColor && doneCallback) doneCallback();
}

// ---- FakeHud ----

FakeHud::FakeHud() {
    // Each piece is added as soon as it is made, so if the text fails the back picture still
    // shows.
    try {
        hudback = Picture::frame("hudback");
        addChild(hudback);
        line = KeltoTextField::create(0, 0, 225, 70, kLineSize, kLineColor);
        line->setText(kLine);
        addChild(line);
    } catch (const std::exception& e) {
        // A picture with a line of text: whatever fails to build is simply not shown.
        PLAT_TRACE("FakeHud", "FakeHud", e.what());
    }
}

} // namespace kelto
