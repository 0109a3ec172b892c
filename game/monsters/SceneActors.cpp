#include "monsters/SceneActors.h"

#include "config/Configuration.h"
#include "services/Conversations.h"
#include "services/Service.h"
#include "terrain/TerrainFactory.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto {

namespace {

std::shared_ptr<plat::MovieClip> clipOf(const char* prefix, double fps, int heldFrame = -1, double heldSeconds = 0) {
    auto clip = TerrainFactory::newClip(TerrainFactory::textureAtlas, prefix, fps);
    if (clip && heldFrame >= 0) clip->setFrameDuration(heldFrame, heldSeconds);
    return clip;
}

/// The king's idle: each frame a second, but the blink of frames 1 to 3 quick.
std::shared_ptr<plat::MovieClip> kingClip() {
    auto clip = clipOf("king", 1);
    if (clip) {
        clip->setFrameDuration(1, 0.15);
        clip->setFrameDuration(2, 0.25);
        clip->setFrameDuration(3, 0.15);
    }
    return clip;
}

void say(const std::vector<Dialogue>& line) {
    Service<Conversations>::get().playConversation(std::make_shared<Conversation>(line, Configuration::GAME));
}

constexpr double kChaunkoFps = 12;
constexpr double kCourtFps = 9;
/// Quillsh holds his first frame a while before the rest of his idle plays.
constexpr double kQuillshHold = 2;

} // namespace

// ---- Chaunko ----

Chaunko::Chaunko() : Chaunko(ActorType::Chaunko) {}

Chaunko::Chaunko(ActorType kind) : Monster(kind, clipOf("Chaunko", kChaunkoFps)) {}

const std::vector<Dialogue>& Chaunko::hurtLine() const { return TextConversations::ChaunkoHurt; }

void Chaunko::takeDamage(int, DamageType) {
    auto keep = self();
    say(hurtLine());
    nextEnemy();
}

// ---- ChaseChaunko ----

ChaseChaunko::ChaseChaunko() : Chaunko(ActorType::ChaseChaunko) {}

const std::vector<Dialogue>& ChaseChaunko::hurtLine() const { return TextConversations::ChaseChaunkoHurt; }

void ChaseChaunko::takeTurn() {
    auto keep = self();
    if (shouldNotMove() || isNextToPlayer()) nextEnemy();
    else moveCloserToKelto();
}

// ---- King ----

King::King() : Monster(ActorType::King, kingClip()) { awake = true; }

// ---- Jester ----

Jester::Jester() : Monster(ActorType::Jester, clipOf("jester", kCourtFps)) {}

// ---- QuillshActor ----

QuillshActor::QuillshActor() : Monster(ActorType::QuillshActor, clipOf("Quillshstaff", kCourtFps, 0, kQuillshHold)) {
    addMovieClip(clipOf("Quillshnostaff", kCourtFps, 0, kQuillshHold), "staffless");
}

void QuillshActor::takeDamage(int, DamageType) { say(TextConversations::QuillshHurt); }

} // namespace kelto
