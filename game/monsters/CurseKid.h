#pragma once
#include "monsters/Monster.h"

namespace kelto {

/// The curse kid: walks two tiles a turn, forces a cursed candy on the hero and steps away.
class CurseKid : public Monster {
public:
    CurseKid();
    explicit CurseKid(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(CurseKid);

    /// Beside the hero: a ready curse, a taunt and a step away, or a wait; elsewhere the two-step walk,
    /// cursing 0.3 s after a first step that ends beside him.
    void takeTurn() override;
    /// The curse, when ready and standing on dry ground without a slime.
    void curse();
    /// A woken kid waits a full cooldown before its first curse.
    void wakeUp() override;
    void trashTalk();

    /// The pause between arriving beside the hero and cursing him.
    static constexpr double curseDelay = 0.3;

protected:
    explicit CurseKid(ActorType kind);
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    void addClips(bool reloaded) override;

private:
    /// The curse after arriving beside the hero, then the torch; nothing once the kid has died.
    void curseOnArrival();
};

} // namespace kelto
