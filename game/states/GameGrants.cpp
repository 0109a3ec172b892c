// The spells the game screen hands the hero, and the opening taunt of a ranked game.
#include <vector>

#include "config/Configuration.h"
#include "config/ConfigurationObjects.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "hud/Hud.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/GameState.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

using C = Configuration;
using TC = TextConversations;

// The hero and the HUD share the same spell object, so the button shows the hero's own spell and
// not a copy. Without a HUD the hero still receives it; without a hero or a spell nothing happens.
void GameState::giveHeroNewSkill(SkillType kind) {
    Player* h = Registry::player;
    auto spell = SkillFactory::newSkill(kind);
    if (!h || !spell) return;
    h->giveSkill(spell);
    if (hud) hud->addSkill(spell);
}

// The choice is made among the spells the hero can still learn, so no draw is wasted on one he
// would refuse.
void GameState::giveRandomSkill() {
    const Player* h = Registry::player;
    if (!h) return;
    std::vector<SkillType> unknown;
    for (SkillType kind : C::normalSkillTypes)
        if (h->canLearnThisSkill(kind)) unknown.push_back(kind);
    if (const auto kind = Utils::randomElement(unknown)) giveHeroNewSkill(*kind);
}

void GameState::giveRandomUltimate() {
    // Only Madness stops at one ultimate; elsewhere the draw does not look at what the hero
    // already has.
    if (Registry::difficulty == C::MADNESS && playerHasUltimate()) return;
    // Each grant is a spell of its own; the start-up list of ultimates only names the kinds.
    const std::vector<SkillType> kinds(ConfigurationObjects::ultimateSkillKinds.begin(),
                                       ConfigurationObjects::ultimateSkillKinds.end());
    if (const auto kind = Utils::randomElement(kinds)) giveHeroNewSkill(*kind);
}

void GameState::giveSpecificSkill(SkillType kind) {
    const Player* h = Registry::player;
    // The check for a known spell has to be here, because giveHeroNewSkill() grants without
    // looking.
    if (!h || h->hasSkill(kind)) return;
    giveHeroNewSkill(kind);
}

void GameState::giveStoryModeStartingSkills() {
    if (Player* h = Registry::player) h->replaceSkillsWithRealOnes();
}

void GameState::tutorial2ReplaceExistingSkillsWithRealOnes() { giveStoryModeStartingSkills(); }

// One match is enough. Without a hero the answer is false, and a grant that follows is stopped in
// giveHeroNewSkill().
bool GameState::playerHasUltimate() const {
    const Player* h = Registry::player;
    if (!h) return false;
    for (SkillType kind : ConfigurationObjects::ultimateSkillKinds)
        if (h->hasSkill(kind)) return true;
    return false;
}

void GameState::playRandomIntroDialogue() {
    static const std::vector<const TC::Conversation*> openings{&TC::ArgoOpeningLine1, &TC::ArgoOpeningLine2,
                                                               &TC::ArgoOpeningLine3, &TC::ArgoOpeningLine4,
                                                               &TC::ArgoOpeningLine5, &TC::ArgoOpeningLine6};
    const auto pick = Utils::randomElement(openings);
    // The list holds pointers to the shared texts, hence two dereferences: one for the pick, one
    // for the text.
    if (pick && hud) hud->playConversation(std::make_shared<Conversation>(**pick, C::GAME));
}

} // namespace kelto
