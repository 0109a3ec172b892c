/*
 * Gives the court and chase characters their idle clips and answers hits with spoken lines instead
 * of wounds. The constructors and the makeDefaultClip overrides ask for the same clips, so both
 * routes give a character the same look. Chaunko's takeDamage fetches its words through the
 * virtual hurtLine, so the chaser changes the line and inherits the reaction.
 */
#include "monsters/SceneActors.h"

#include "config/Configuration.h"
#include "services/Conversations.h"
#include "services/Service.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {

constexpr double kChaunkoFps = 12;
constexpr double kCourtFps = 9;
/// Quillsh holds his first frame a while before the rest of his idle plays.
constexpr double kQuillshHold = 2;

} // namespace

/// The king's idle: each frame a second, but the blink of frames 1 to 3 quick.
std::shared_ptr<plat::MovieClip> King::look() {
    auto clip = characterClip("king", 1);
    if (clip) {
        // The three blink frames take 0.15 + 0.25 + 0.15 = 0.55 seconds together, where the clip's
        // own rate would give them 3.
        clip->setFrameDuration(1, 0.15);
        clip->setFrameDuration(2, 0.25);
        clip->setFrameDuration(3, 0.15);
    }
    return clip;
}

// ---- Chaunko ----

Chaunko::Chaunko() : Chaunko(ActorType::Chaunko) {}

Chaunko::Chaunko(ActorType kind) : Monster(kind, characterClip("Chaunko", kChaunkoFps)) {}

std::shared_ptr<plat::MovieClip> Chaunko::makeDefaultClip(bool) const { return characterClip("Chaunko", kChaunkoFps); }

const std::vector<Dialogue>& Chaunko::hurtLine() const { return TextConversations::ChaunkoHurt; }

void Chaunko::takeDamage(int, DamageType) {
    // Holds a shared reference, so he outlives whatever the line or the next turn sets off.
    auto keep = self();
    playLines(hurtLine());
    nextEnemy();
}

// ---- ChaseChaunko ----

ChaseChaunko::ChaseChaunko() : Chaunko(ActorType::ChaseChaunko) {}

const std::vector<Dialogue>& ChaseChaunko::hurtLine() const { return TextConversations::ChaseChaunkoHurt; }

void ChaseChaunko::takeTurn() {
    auto keep = self();
    // Only the waiting branch calls nextEnemy, because moveCloserToKelto hands the turn on itself.
    if (shouldNotMove() || isNextToPlayer()) nextEnemy();
    else moveCloserToKelto();
}

// ---- King ----

King::King() : Monster(ActorType::King, look()) { awake = true; }

std::shared_ptr<plat::MovieClip> King::makeDefaultClip(bool) const { return look(); }

// ---- Jester ----

Jester::Jester() : Monster(ActorType::Jester, characterClip("jester", kCourtFps)) {}

std::shared_ptr<plat::MovieClip> Jester::makeDefaultClip(bool) const { return characterClip("jester", kCourtFps); }

// ---- QuillshActor ----

QuillshActor::QuillshActor()
    : Monster(ActorType::QuillshActor, characterClip("Quillshstaff", kCourtFps, 0, kQuillshHold)) {
    // A virtual call from the base constructor cannot reach this override, so the clip is added
    // here.
    addClips(false);
}

std::shared_ptr<plat::MovieClip> QuillshActor::makeDefaultClip(bool) const {
    return characterClip("Quillshstaff", kCourtFps, 0, kQuillshHold);
}

void QuillshActor::addClips(bool) {
    addMovieClip(characterClip("Quillshnostaff", kCourtFps, 0, kQuillshHold), "staffless");
}

void QuillshActor::takeDamage(int, DamageType) { playLines(TextConversations::QuillshHurt); }

} // namespace kelto
