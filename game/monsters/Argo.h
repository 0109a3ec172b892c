#pragma once
// The final battle: Argo behind his bump-proof force field while three
// portals bring monsters onto the board, and the three covers that the hero
// bumps onto their portals to stop them. With two covers in place Argo drops
// his field on his next turn; bumped into the water he drowns and the boss
// level's cutscene closes the level, bumped anywhere else he resets the
// battle. The boss level's script makes them and calls the operations below.
#include <memory>
#include <vector>

#include "monsters/Monster.h"

namespace kelto {

class BoardScene;
class Cover;
class Portal;

/// The boss: passes every turn, drops his field when two covers sit on their portals, and resets the
/// battle when a bump leaves him on land.
class Argo : public Monster {
public:
    Argo();
    explicit Argo(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Argo);

    /// The portals in the order they spawn.
    void addPortals(std::vector<std::shared_ptr<Portal>> list);
    void addCovers(std::vector<std::shared_ptr<Cover>> list);
    /// The field's look, the sound "Blazing", and bumps refused.
    void forceFieldOn();
    /// Each cover on its portal steps off it, in list order.
    void removeAllCovers();
    /// The three portals spawn after 1, 1.25 and 1.5 s, each when nothing stands on it.
    void spawnMonsters();
    /// How many covers stand on their portals.
    int coversOnPortals() const;

    /// With two covers on their portals and the field on, the field-off scene starts; the torch goes
    /// at once in every case, whatever his sleep, stun or freezing.
    void takeTurn() override;
    /// The bump; unless he is dead or now on water, the HUD goes inactive, he protests, and 3 s later
    /// the battle resets.
    void getPushedByPlayer(Direction direction, int distance) override;
    /// Three seconds after a bump: monsters on the portals die, the covers step off, the portals
    /// spawn, and 4 s later the field is back and the HUD active.
    void resetBattle();
    /// Monsters on the portals die, the music stops and the running cutscene's next step runs before
    /// his own death.
    void die() override;
    /// Nothing freezes him.
    void freeze(int duration = 1) override { (void)duration; }
    /// Never with the field; always onto water; otherwise only to the NE or NW, with room.
    bool canBePushed(Direction direction) override;

    std::vector<std::shared_ptr<Portal>> portals;
    std::vector<std::shared_ptr<Cover>> covers;
    /// The camera before the field-off scene's pan, where the pan back returns.
    double originalX = 0;
    double originalY = 0;

protected:
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;
    /// The field's flames, "forceField".
    void addClips(bool reloaded) override;

private:
    void fieldOffScene();
    /// Every monster on a portal's tile dies, but the covers and Argo.
    void killMonstersOnPortals();
    /// The bump's scene, from the bump to the field's return.
    std::shared_ptr<BoardScene> resetScene_;
};

/// A portal cover: never acts, and moves only when bumped onto its own portal.
class Cover : public Monster {
public:
    Cover();
    explicit Cover(plat::RestoreTag tag) : Monster(tag) {}
    PLAT_SERIAL_CLASS(Cover);

    void setPortal(std::shared_ptr<Portal> p) { portal = std::move(p); }
    /// The tile it steps to when it leaves its portal; one of the portal tile's neighbours.
    void setOffPortalTile(std::shared_ptr<Tile> tile) { offPortalTile = std::move(tile); }
    /// The tile is its portal's.
    bool isPortalTile(const std::shared_ptr<Tile>& tile) const;
    bool isOnPortal() const;
    /// On its portal: walks to its step-off tile keeping the turn; an occupied step-off tile keeps it there.
    void moveOffPortal();

    void takeTurn() override { nextEnemy(); }
    /// Only toward its portal, and then when there is room.
    bool canBeAttacked(Direction direction) override;
    bool canBePushed(Direction direction) override;
    /// Only toward its portal: the bump and the sound "heavy_land"; any other push does nothing.
    void getPushedByPlayer(Direction direction, int distance) override;
    bool isEffectedByCurrent() const override { return false; }

    std::shared_ptr<Portal> portal;
    std::shared_ptr<Tile> offPortalTile;

protected:
    /// The blue cover of the wall atlas; the boss level shows each cover in its portal's colour.
    std::shared_ptr<plat::MovieClip> makeDefaultClip(bool reloaded) const override;

private:
    bool towardPortal(Direction direction) const;
};

} // namespace kelto
