/*
 * Tells the value serializer about the classes a saved board may contain, with one registration
 * call per class. A save starts at a Level, whose lists hold objects through shared pointers to
 * general classes such as AnimatedObject, Actor and Monster, so the concrete class behind a
 * pointer has to be known when the board is read back. Most classes go through addSaved, Status
 * and PortalController through addPlain, and the weight classes through a function of their own.
 */
#include "levels/BoardClasses.h"

#include "actors/Actor.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "effects/AnimatedEffect.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "fairies/Fairies.h"
#include "monsters/Argo.h"
#include "monsters/Bat.h"
#include "monsters/Brute.h"
#include "monsters/CurseKid.h"
#include "monsters/FoxyMama.h"
#include "monsters/Guardian.h"
#include "monsters/IntroMonsters.h"
#include "monsters/Lich.h"
#include "monsters/Monster.h"
#include "monsters/Rat.h"
#include "monsters/SceneActors.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "monsters/Trickster.h"
#include "monsters/TutorialRats.h"
#include "monsters/Yeti.h"
#include "playercharacters/Player.h"
#include "playercharacters/PrinceKelto.h"
#include "skills/AirSpells.h"
#include "skills/FireSpells.h"
#include "skills/IceSpells.h"
#include "skills/Skill.h"
#include "skills/TutorialSpells.h"
#include "skills/monsterSkills/TroggleCharge.h"
#include "terrain/AimingOverlays.h"
#include "terrain/BubblingWater.h"
#include "terrain/Current.h"
#include "terrain/Decorations.h"
#include "terrain/ExitTile.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"
#include "terrain/Pillar.h"
#include "terrain/Portal.h"
#include "terrain/Scroll.h"
#include "terrain/StoryTriggers.h"
#include "terrain/Terrain.h"

namespace kelto {

// A new class that can end up in a saved board needs a line here and its header above, since the
// class itself is the template argument.
void registerBoardSavedClasses() {
    using plat::SerialClasses;
    // The root of a save: Level::registerSerialMembers names the members through which the rest of
    // the board is reached.
    SerialClasses::addSaved<Level>();
    // A level refers to its tiles from matrixOfTiles and again from its lists of available and
    // land tiles.
    SerialClasses::addSaved<Tile>();
    // The element type of listOfUpdatables, where Level::add puts the objects it is given.
    SerialClasses::addSaved<AnimatedObject>();
    SerialClasses::addSaved<AnimatedEffect>();
    // The element type of listOfActors and listOfMovers.
    SerialClasses::addSaved<Actor>();
    // Registered with addPlain, not addSaved; the call has to match the way the class is declared.
    SerialClasses::addPlain<Status>();
    // The weight classes are registered as a group, so a new one belongs in that function and not
    // in this list.
    registerWeightClasses();
    // The element type of listOfMonsters and listOfMonstersToTakeTurn. The particular kinds still
    // need lines of their own, because this call names Monster alone.
    SerialClasses::addSaved<Monster>();
    SerialClasses::addSaved<Rat>();
    SerialClasses::addSaved<BlackRat>();
    SerialClasses::addSaved<Bat>();
    SerialClasses::addSaved<BlackBat>();
    SerialClasses::addSaved<HarmlessBat>();
    SerialClasses::addSaved<Slime>();
    SerialClasses::addSaved<CharlesTheSlime>();
    SerialClasses::addSaved<TutorialSlime>();
    SerialClasses::addSaved<Brute>();
    SerialClasses::addSaved<HarmlessBrute>();
    SerialClasses::addSaved<Squid>();
    SerialClasses::addSaved<Yeti>();
    SerialClasses::addSaved<CurseKid>();
    SerialClasses::addSaved<FoxyMama>();
    SerialClasses::addSaved<Gwenny>();
    SerialClasses::addSaved<Lich>();
    SerialClasses::addSaved<Trickster>();
    SerialClasses::addSaved<Troggle>();
    SerialClasses::addSaved<LordVargas>();
    SerialClasses::addSaved<Pillar>();
    SerialClasses::addSaved<JammedPillar>();
    SerialClasses::addSaved<Guardian>();
    SerialClasses::addSaved<Healer>();
    SerialClasses::addSaved<Argo>();
    SerialClasses::addSaved<Cover>();
    SerialClasses::addSaved<Chaunko>();
    SerialClasses::addSaved<ChaseChaunko>();
    SerialClasses::addSaved<King>();
    SerialClasses::addSaved<Jester>();
    SerialClasses::addSaved<QuillshActor>();
    SerialClasses::addSaved<SleepyRat>();
    SerialClasses::addSaved<NotAsSleepyRat>();
    SerialClasses::addSaved<Tutorial2Rat>();
    SerialClasses::addSaved<IntroSlime>();
    SerialClasses::addSaved<IntroTrickster>();
    SerialClasses::addSaved<IntroFoxyMama>();
    SerialClasses::addSaved<IntroBrute>();
    SerialClasses::addSaved<IntroBat>();
    SerialClasses::addSaved<IntroTroggle>();
    SerialClasses::addSaved<IntroLich>();
    SerialClasses::addSaved<IntroCurseKid>();
    SerialClasses::addSaved<IntroLordVargas>();
    SerialClasses::addSaved<BlueFairy>();
    SerialClasses::addSaved<PurpleFairy>();
    SerialClasses::addSaved<RedFairy>();
    SerialClasses::addSaved<Player>();
    SerialClasses::addSaved<PrinceKelto>();
    // Terrain is a kind of AnimatedObject: Level::removeTerrain hands one straight to
    // Level::remove.
    SerialClasses::addSaved<Terrain>();
    // The level saves this one through its own bubblingWater member.
    SerialClasses::addSaved<BubblingWater>();
    SerialClasses::addSaved<Current>();
    SerialClasses::addSaved<ExitTile>();
    SerialClasses::addSaved<Flame>();
    SerialClasses::addSaved<Floe>();
    SerialClasses::addSaved<Orb>();
    SerialClasses::addSaved<Scroll>();
    SerialClasses::addSaved<PermaFloe>();
    SerialClasses::addSaved<Highlight>();
    SerialClasses::addSaved<Arrow>();
    SerialClasses::addSaved<GaleOverlay>();
    SerialClasses::addSaved<RotisserieOverlay>();
    SerialClasses::addSaved<FakeAbomination>();
    SerialClasses::addSaved<Portal>();
    // As with Status, this is addPlain among neighbours that use addSaved, so take care when
    // copying a line from here.
    SerialClasses::addPlain<PortalController>();
    SerialClasses::addSaved<CastleCarpetDecal>();
    SerialClasses::addSaved<ThroneDecal>();
    SerialClasses::addSaved<ChaunkoFakeWall>();
    SerialClasses::addSaved<ArgoChamber>();
    // The general skill class has a line beside the particular ones; a new skill that a save can
    // reach needs its own as well.
    SerialClasses::addSaved<Skill>();
    SerialClasses::addSaved<TroggleCharge>();
    SerialClasses::addSaved<SnowballSkill>();
    SerialClasses::addSaved<FloeSkill>();
    SerialClasses::addSaved<AbominationSkill>();
    SerialClasses::addSaved<DashSkill>();
    SerialClasses::addSaved<JumpSkill>();
    SerialClasses::addSaved<GaleSkill>();
    SerialClasses::addSaved<FlamesSkill>();
    SerialClasses::addSaved<BlastSkill>();
    SerialClasses::addSaved<RotisserieSkill>();
    SerialClasses::addSaved<FakeSnowball>();
    SerialClasses::addSaved<FakeJump>();
    SerialClasses::addSaved<FakeFloe>();
    SerialClasses::addSaved<CommandActivator>();
    SerialClasses::addSaved<CutsceneActivator>();
}

} // namespace kelto
