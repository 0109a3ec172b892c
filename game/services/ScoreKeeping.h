#pragma once

namespace kelto {

/// The running game's score, as the rules add to it.
class ScoreKeeping {
public:
    virtual ~ScoreKeeping() = default;

    /// Counts a kill worth the current bonus points.
    virtual void addKill() = 0;
    /// What the next kill is worth (1 to 4).
    virtual int getBonusPoints() const = 0;
    /// Adds the level-end bonus segments (at most 15 in all) and refreshes the HUD.
    virtual void levelEndSegmentIncrease() = 0;
    /// The scoring kills made on the level being played and not yet added to the lifetime count; after
    /// this call they count as added. A new level starts them at 0.
    virtual int takeKillsThisLevel() = 0;
    /// The bonus segments the score holds now (0 to 15).
    virtual int currentSegments() const = 0;

    /// Counts nothing; a kill is worth 0 and no kill is made.
    static ScoreKeeping& noGame();
};

} // namespace kelto
