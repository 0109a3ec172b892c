#include "skills/TutorialSpells.h"

#include "config/Configuration.h"
#include "config/DisplayConstants.h"
#include "monsters/ActorFactory.h"
#include "services/Conversations.h"
#include "services/HudSpells.h"
#include "skills/SpellSupport.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {

using Lines = TextConversations::Conversation;

std::shared_ptr<Conversation> lesson(const Lines& lines, Configuration::InputMode endingMode, uint32_t requiredColor) {
    return std::make_shared<Conversation>(lines, endingMode, requiredColor);
}

/// The line pages on taps; its ending mode takes over when it ends.
void cutsceneStart(const Lines& lines, Configuration::InputMode endingMode, uint32_t requiredColor) {
    Registry::inputMode = Configuration::CUTSCENE;
    auto& talk = Service<Conversations>::get();
    talk.setCurrentConversation(lesson(lines, endingMode, requiredColor));
    talk.advanceConversation();
}

/// The ending mode holds at once: the required tap is taken while the first line shows.
void setStart(const Lines& lines, Configuration::InputMode endingMode, uint32_t requiredColor) {
    auto& talk = Service<Conversations>::get();
    talk.setConversation(lesson(lines, endingMode, requiredColor));
    talk.advanceConversation();
}

} // namespace

// ---- The practice Snowball ----

void FakeSnowball::setAsCurrentSpellOrCast() {
    if (used) return;
    cutsceneStart(TextConversations::TutorialCutsceneStartedCasting, Configuration::REQUIRED_DIRECTION,
                  DisplayConstants::NEColor);
    SnowballSkill::setAsCurrentSpellOrCast();
}

void FakeSnowball::execute(std::optional<Direction> direction, std::optional<TiltedDirection>) {
    auto keep = shared_from_this();
    if (!direction) return;   // no tap, no throw
    // Hit or miss ("No targets!"), the throw was made: the praise follows and the lesson goes on.
    throwSnowball(direction);
    if (used) return;
    setStart(TextConversations::TutorialCutsceneSpellCasted, Configuration::REQUIRED_DIRECTION,
             DisplayConstants::NEColor);
    used = true;
}

// ---- The practice Jump ----

void FakeJump::setAsCurrentSpellOrCast() {
    Registry::inputMode = Configuration::CUTSCENE;
    setStart(TextConversations::TutorialCutscene13, Configuration::REQUIRED_TILTED_DIRECTION,
             DisplayConstants::TNEColor);
    JumpSkill::setAsCurrentSpellOrCast();
}

void FakeJump::createHighlights() {
    auto keep = shared_from_this();
    removeHighlights();
    auto holder = owner.lock();
    if (!holder || !holder->getTile()) return;
    addHighlight(TerrainType::FireHighlight, TileLocator::newTileInTiltedDirection(holder->getTile(), TiltedDirection::TNE));
    checkForAWayOn();
}

void FakeJump::execute(std::optional<Direction> direction, std::optional<TiltedDirection> tiltedDirection) {
    auto keep = shared_from_this();
    auto hero = spells::hero();
    if (!hero) return;
    const bool inAirBefore = hero->isDisabledJump();
    JumpSkill::execute(direction, tiltedDirection);
    // Only a leap or step that was made takes the candy away, and only the slot that holds this one.
    if (inAirBefore || !hero->isDisabledJump()) return;
    auto& slot = hero->rightScroll.get() == this ? hero->rightScroll : hero->leftScroll;
    if (slot.get() != this) return;
    slot.reset();
    auto& hud = Service<HudSpells>::get();
    hud.removeScroll(this);
    hero->checkForScroll();
    hud.updateSkills();
}

// ---- The practice Floe ----

void FakeFloe::setAsCurrentSpellOrCast() {
    cutsceneStart(TextConversations::Tutorial2_55, Configuration::REQUIRED_DIRECTION, DisplayConstants::SEColor);
    FloeSkill::setAsCurrentSpellOrCast();
}

void FakeFloe::execute(std::optional<Direction> direction, std::optional<TiltedDirection>) {
    auto keep = shared_from_this();
    if (!layFloe(direction) || used) return;
    cutsceneStart(TextConversations::Tutorial2_6, Configuration::REQUIRED_DIRECTION, DisplayConstants::SEColor);
    used = true;
    auto hero = spells::hero();
    if (!hero) return;
    hero->resetCooldowns();
    hero->replaceSkillsWithRealOnes();
    // The pillar only takes a free tile: an actor standing there is never evicted by a lesson.
    const auto tile = spells::tileAt(pillarX, pillarY);
    if (!tile || tile->hasAnActor()) return;
    if (auto pillar = ActorFactory::newActor(ActorType::Pillar, tile)) pillar->hideSprite();
}

} // namespace kelto
