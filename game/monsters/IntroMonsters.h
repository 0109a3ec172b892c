#pragma once
// The introduction monsters: the first monster of each kind that the hero
// meets in the story. Each is its roster kind in every respect but one: when
// it wakes it plays a short scene. The camera glides from the hero to the
// monster, its first line shows, the game waits for a tap, the camera glides
// back and a second line (as a rule the mentor's advice) shows. The hero can
// do nothing until then; the monsters' turns go on meanwhile.
#include <string>
#include <vector>

#include "monsters/Bat.h"
#include "monsters/Brute.h"
#include "monsters/CurseKid.h"
#include "monsters/FoxyMama.h"
#include "monsters/Lich.h"
#include "monsters/Slime.h"
#include "monsters/Trickster.h"
#include "texts/Dialogue.h"

namespace kelto {

/// The two lines of an introduction.
struct IntroLines {
    const std::vector<Dialogue>* meeting;
    const std::vector<Dialogue>* advice;
};

/// Plays the introduction scene of the monster, unless the hero stands on an exit tile (active or
/// not). originalX and originalY get the camera's position before the pan, where the pan back returns.
void playIntroduction(const Monster& monster, IntroLines lines, double& originalX, double& originalY);

/// A roster monster with an introduction scene, played when the hero's sleeper check wakes it.
template <class Base>
class Introduced : public Base {
public:
    explicit Introduced(plat::RestoreTag tag) : Base(tag) {}

    /// The scene, then a stun of one turn, then the base's own waking; nothing once awake.
    void wakeUp() override {
        if (!this->isAsleep()) return;
        playIntroduction(*this, lines(), originalX, originalY);
        this->stun(1);
        Base::wakeUp();
    }

    /// The camera before the scene's pan; not saved.
    double originalX = 0;
    double originalY = 0;

protected:
    /// The base as it is made, carrying the member's own kind.
    explicit Introduced(ActorType kind) { this->actorType = kind; }
    virtual IntroLines lines() const = 0;
};

#define KELTO_INTRO_MONSTER(Name, Base)                                 \
    class Name : public Introduced<Base> {                              \
    public:                                                             \
        Name() : Introduced(ActorType::Name) {}                         \
        explicit Name(plat::RestoreTag tag) : Introduced(tag) {}        \
        PLAT_SERIAL_CLASS(Name);                                        \
                                                                        \
    protected:                                                          \
        IntroLines lines() const override;                              \
    }

/// The Jelly of the first play level.
KELTO_INTRO_MONSTER(IntroSlime, Slime);
/// The first trickster.
KELTO_INTRO_MONSTER(IntroTrickster, Trickster);
/// Foxy, met for the first time.
KELTO_INTRO_MONSTER(IntroFoxyMama, FoxyMama);
/// The first brute.
KELTO_INTRO_MONSTER(IntroBrute, Brute);
/// The first bat.
KELTO_INTRO_MONSTER(IntroBat, Bat);
/// The first troggle.
KELTO_INTRO_MONSTER(IntroTroggle, Troggle);
/// The first lich.
KELTO_INTRO_MONSTER(IntroLich, Lich);
/// The first curse kid.
KELTO_INTRO_MONSTER(IntroCurseKid, CurseKid);
/// The summoner, arriving with the boss; it wakes at the ordinary range.
KELTO_INTRO_MONSTER(IntroLordVargas, LordVargas);

#undef KELTO_INTRO_MONSTER

} // namespace kelto
