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

    /// Counts nothing; a kill is worth 0.
    static ScoreKeeping& noGame();
};

} // namespace kelto
