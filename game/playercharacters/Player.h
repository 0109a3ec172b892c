#pragma once
// The hero: the one actor the player steers. A decoded board tap casts his
// armed spell, bumps a neighbour or walks him one tile; he carries his learned
// spells and two candy slots, loses barrier to hits and penalties, drowns and
// comes back, leaves levels through exits, leaps for the jump spell, turns into
// the Abomination, and keeps the camera on himself by moving the board under
// his every step.
//
// One class over five files:
//   Player.cpp         a tap's action: casting, bumping, walking, and passing the torch on.
//   PlayerBarrier.cpp  hits, freezing, shoves, drowning, running out of moves, death.
//   PlayerSpells.cpp   learned spells and their recharge, the candy slots, leaving through an exit.
//   PlayerFlight.cpp   the jump spell's leaps, the camera, the Abomination form, the saved members.
//   PlayerProgress.cpp capturing and resuming the game in progress.
#include <memory>
#include <optional>
#include <vector>

#include "actors/Actor.h"
#include "progress/KeltoProgressObject.h"
#include "world/ClickInfo.h"

namespace kelto {

class Skill;
class Tile;

/// The hero the player guides; built only as a PrinceKelto, and the one instance is Registry::player.
class Player : public Actor {
public:
    /// A new hero around his "default" clip, with his "abomination" clip; the fields as for a new game.
    explicit Player(std::shared_ptr<plat::MovieClip> defaultClip);
    explicit Player(plat::RestoreTag tag);
    ~Player() override;

    PLAT_SERIAL_CLASS(Player);
    bool isPlayer() const override { return true; }

    // ---- Taps, walking and bumping ----
    /// The one entry of a board tap: casts the armed spell, or bumps or walks toward the tap.
    void handleClick(const ClickInfo& clickInfo);
    bool shouldNotMove() const { return thingsAreMoving(); }
    /// Some actor is still on the level's list of movers.
    bool thingsAreMoving() const;
    bool usingASkill() const { return currentSkill != nullptr; }
    /// Performs the armed spell in both directions of the tap; the turn stays his.
    void useSkill(const ClickInfo& clickInfo);
    void moveOrAttack(Direction direction);
    /// The bump: the torch goes to the target, whose weight class decides what the bump does.
    void attack(Direction direction, Actor& target);
    void walkInDirectionIfPossible(Direction direction, int distance = 1);
    bool canWalkToTileForTurn(const std::shared_ptr<Tile>& tile) const;
    void moveToNewTile(const std::shared_ptr<Tile>& tile) override;
    void passThroughTile() override;
    void makeChecks() override;
    void stopMoving() override;
    void stopMovingForGood() override;
    /// Gives the torch up only when the tap that started the action walked or bumped.
    void nextEnemy() override;
    /// Wakes the sleeping monsters near him.
    void checkSleepingActors();
    void playCantDoThatFeedback();
    void shake() override;
    /// A tap that reached him while Frozen: the rest of his turn is lost and he thaws.
    void loseTurnToThaw();

    // ---- Barrier, damage, drowning and defeat ----
    void takeDamage(int amount = 1, DamageType type = DamageType::NORMAL) override;
    void loseLife(int amount) override;
    /// The hit effect of a monster attack, displaced toward the attacker.
    void playDamageEffects(const Actor& attacker);
    /// The hero is never stunned.
    void stun(int duration = 1) override;
    /// He freezes for one turn, whatever the duration; not in the Abomination form.
    void freeze(int duration = 1) override;
    void becomeUnfrozen();
    /// A monster's shove, after the attacker passed him the torch.
    void getShoved(int distance, const Actor& attacker);
    /// A stone thrown from the direction, after the thrower passed him the torch.
    void getRocked(Direction direction);
    /// Thrown onto the tile facing west; landing anywhere but open water costs him 1 barrier.
    void getThrown(const std::shared_ptr<Tile>& tile) override;
    void getCurseAttacked(const Actor& attacker);
    void drown() override;
    bool isDrowning() const { return flagDrowning; }
    /// Brings a drowned or warped-out hero back to the return tile.
    void undrown();
    void completeDrown();
    /// The start tile when it holds no actor and no flame, else the first such neighbour; else the
    /// nearest land tile free of actors and flames; none when the board has no such tile.
    std::shared_ptr<Tile> getReturnTile() const;
    /// Puts him on the level's start tile; an actor standing there leaves the game.
    void setToStart();
    void reappear();
    void stopMovingAndReappear();
    /// The penalty for having no move left.
    void outOfMoves();
    /// His death ends the game; no death behaviour runs and he never gives the torch up in dying.
    void die() override;
    /// Two seconds after the death, or sooner when the program is left in between: the loss, unless the
    /// game was won meanwhile. It runs once; a second call does nothing.
    void gameEnd();
    /// He has died and his game end has not run yet.
    bool gameEndPending() const { return hasDied_ && !gameEnded_; }
    void playGameOverConversation();

    // ---- Spells, candy, orbs and level exits ----
    void giveSkill(const std::shared_ptr<Skill>& skill);
    bool hasSkill(SkillType kind) const;
    bool canLearnThisSkill(SkillType kind) const { return !hasSkill(kind); }
    int totalNumSkills() const { return numIceSkills + numairSkills + numFireSkills; }
    void setNumSkills(int ice, int air, int fire);
    int getNumIceSkills() const { return numIceSkills; }
    int getNumAirSkills() const { return numairSkills; }
    int getNumFireSkills() const { return numFireSkills; }
    /// The count of one discipline's spells; 0 for the candy and monster disciplines.
    int numSkillsOfType(DisciplineType discipline) const;
    void resetSkills();
    void removeSkills();
    void resetCooldowns();
    /// Forgets every spell and empties the HUD's spell buttons, then learns a new Snowball and a new
    /// Floe, both ready, and shows them; the candy slots stay.
    void replaceSkillsWithRealOnes();
    void removeAllHighlights();
    /// Hands every spell to the new hero, who then forgets them: every game starts without spells.
    void passSkills(Player& receiver);
    /// One recharge step for every spell.
    void chargeAbilities();
    void collectOrb();
    void skillIsReady() override;
    void OnMeltingFloe() override;
    /// Puts the candy into the right slot, else the left; with both full it is dropped.
    void acquireScroll(const std::shared_ptr<Skill>& skill);
    void pickUpScroll(const std::shared_ptr<Tile>& tile);
    /// Takes the candy or note lying on his tile when a slot is free or it is a note.
    void checkForScroll();
    void giveCurseScroll();
    /// He stands on an exit: the level ends, unless the Jelly of the first play level still lives.
    void checkForExit();
    void endLevel();
    void warpOut();
    void advanceToNextLevel();
    void goToNextLevel();
    /// His refresh at a new level: shown, barrier +2, no statuses, no armed spell, no jump.
    void resetNewLevel();
    /// Adds this level's kills to the lifetime record, which is stored at once.
    void saveTotalMonstersKilled();

    // ---- Jumps, camera, Abomination form ----
    void jumpToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection);
    void stepToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection);
    /// The common flight: he leaves his tile, visits the target at once and flies there; landing runs
    /// at its end.
    void skillJumpToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection,
                         void (Player::*landing)());
    plat::TweenPtr tiltedArcToTile(const std::shared_ptr<Tile>& tile, TiltedDirection tiltedDirection,
                                   const std::shared_ptr<Tile>& oldTile);
    void checkWhereJumpLanded();
    void checkWhereStepLanded();
    /// A leap or step still in the air ends now: the flight stops, his sprite stands at its end and the
    /// landing runs. Nothing when none flies.
    void landFlightNow();
    void finishJumping();
    void endedJumpEarly();
    void setDisabledJump(bool flag) { flagDisabledJump = flag; }
    bool isDisabledJump() const { return flagDisabledJump; }
    void bounceMe() override;
    void reverseBounce() override;
    void tiltedBounceTurnedBack(TiltedDirection reversed) override { jumpDirection = reversed; }
    plat::TweenPtr arcToTile(const std::shared_ptr<Tile>& tile, Direction direction, double duration = -1) override;
    /// Every tile-to-tile animation places his sprite through setXY, so the camera follows exactly.
    plat::TweenPtr animateToTile(const std::shared_ptr<Tile>& tile, double speed = defaultSpeed) override;
    void hop();
    /// Moves the board by the opposite of his sprite's move (not on his first placement).
    void setXY(double x, double y) override;
    void adjustBitmap() override;
    /// One camera step of a flight: the board follows in whole points, the fractions are carried.
    void updateCamera();
    void becomeAbomination();
    bool inAbominationMode() const { return hasEffect(StatusType::Abomination); }
    int getAbominationDuration() const;
    void playAdjacentSparkles();

    // ---- The game in progress ----
    /// What a story capture keeps of him: his spell list, candies, counters and barrier.
    StoryHeroState storyState() const;
    /// A resumed story game gives him his saved spells, candies, counters and barrier.
    void takeStoryState(const KeltoProgressObject& record);
    /// A play capture disarms his armed spell (a jump makes its random highlighted move first and is
    /// exhausted when it refuses to cancel) and refreshes the spell buttons.
    void disarmForCapture();

    // ---- Saving ----
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    std::shared_ptr<Skill> currentSkill;
    bool shouldPassTurn = true;
    bool recordOrbs = true;
    std::vector<std::shared_ptr<Skill>> skillArray;
    std::shared_ptr<Skill> leftScroll;
    std::shared_ptr<Skill> rightScroll;
    int numIceSkills = 0;
    int numairSkills = 0;
    int numFireSkills = 0;
    int numUnknownSkills = 0;
    bool metWithHealer = false;
    int damageForTurn = 0;
    bool flagDrowning = false;
    std::optional<TiltedDirection> jumpDirection;
    bool flagDisabledJump = false;
    /// The flight of the leap or step in the air, and the landing it runs at its end.
    plat::TweenPtr flight_;
    void (Player::*flightLanding_)() = nullptr;
    bool firstTime = true;
    double oldX = 0;
    double oldY = 0;
    double remainderX = 0;
    double remainderY = 0;
    double dx = 0;
    double dy = 0;
    int counter = 0;

protected:
    /// The camera baseline: the sprite's position now.
    void markCameraBaseline();
    /// Gives the torch up whatever shouldPassTurn says: the thaw of a frozen hero ends his turn.
    void giveUpTorchNow();
    /// After a drowning or running out of moves: the monsters' turns start over, a jump ends, and
    /// with barrier left he is away for a second with the message; false when he has none left.
    bool awayUntilReturn(const std::string& message);
    /// Runs fn on the hero after seconds on the tweening clock, unless he is gone by then.
    void after(double seconds, void (Player::*fn)());

private:
    bool gameEnded_ = false;
};

} // namespace kelto
