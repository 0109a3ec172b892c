/*
 * Plays a camera scene for a waking monster as a chain of callbacks: pan to the monster, first
 * line, tap, pan back, second line, end. playIntroduction() starts the chain and does not wait for
 * the tap, so Introduced::wakeUp() goes on to stun and wake the monster while the scene runs. The
 * lines() overrides supply the two texts.
 */
#include "monsters/IntroMonsters.h"

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Tile.h"
#include "monsters/BoardScene.h"
#include "playercharacters/Player.h"
#include "services/BoardCamera.h"
#include "services/Conversations.h"
#include "services/Service.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {

using TC = TextConversations;

} // namespace

void playIntroduction(const Monster& monster, IntroLines lines, double& originalX, double& originalY) {
    const Player* hero = Registry::player;
    const auto heroTile = hero ? hero->getTile() : nullptr;
    const auto tile = monster.getTile();
    // Returning here skips only the scene: the caller still stuns and wakes the monster, and
    // originalX and originalY keep their old values.
    if (!heroTile || !tile || heroTile->isAnExit()) return;

    auto scene = BoardScene::begin();
    scene->showTapToContinue();
    const auto from = BoardScene::layerPosition();
    originalX = from.first;
    originalY = from.second;
    const auto [x, y] = BoardScene::framing(from, *heroTile, *tile);
    // The callbacks hold the scene weakly so that they do not keep it alive themselves; each one
    // locks it and gives up when it has gone. They capture nothing of the monster, which may die
    // before the chain ends.
    std::weak_ptr<BoardScene> weak = scene;
    scene->panTo(x, y, [weak, lines, from] {
        auto s = weak.lock();
        if (!s) return;
        // Each line replaces whatever conversation runs, so that it always shows; ending it also hides
        // the tap-to-continue marker.
        Service<Conversations>::get().endConversation();
        s->tapToContinueHidden();
        s->waitForTap([weak, lines, from] {
            auto tapped = weak.lock();
            if (!tapped) return;
            tapped->panTo(from.first, from.second, [weak, lines] {
                auto done = weak.lock();
                if (!done) return;
                Service<Conversations>::get().endConversation();
                playLines(*lines.advice);
                done->end();
                Service<BoardCamera>::get().centerCamera();
            });
        });
        // Shown only after the tap handler is in place, so a tap on this line finds it waiting.
        playLines(*lines.meeting);
    });
}

// These point at static vectors, so the copies held by the callbacks stay valid after
// playIntroduction() has returned.
IntroLines IntroSlime::lines() const { return {&TC::IntroSlimeMeeting, &TC::IntroSlimeAdvice}; }
IntroLines IntroTrickster::lines() const { return {&TC::IntroTricksterMeeting, &TC::IntroTricksterAdvice}; }
IntroLines IntroFoxyMama::lines() const { return {&TC::IntroFoxyMamaMeeting, &TC::IntroFoxyMamaAdvice}; }
IntroLines IntroBrute::lines() const { return {&TC::IntroBruteMeeting, &TC::IntroBruteAdvice}; }
IntroLines IntroBat::lines() const { return {&TC::IntroBatMeeting, &TC::IntroBatAdvice}; }
IntroLines IntroTroggle::lines() const { return {&TC::IntroTroggleMeeting, &TC::IntroTroggleAdvice}; }
IntroLines IntroLich::lines() const { return {&TC::IntroLichMeeting, &TC::IntroLichAdvice}; }
IntroLines IntroCurseKid::lines() const { return {&TC::IntroCurseKidMeeting, &TC::IntroCurseKidAdvice}; }
IntroLines IntroLordVargas::lines() const { return {&TC::IntroLordVargasMeeting, &TC::IntroLordVargasAdvice}; }

} // namespace kelto
