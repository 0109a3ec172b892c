#pragma once
#include <vector>

namespace kelto {

/// Which collectible note the hero finds when he picks one up, and whether it is new to the
/// lifetime record. The note screen asks for the index; saving the record is the screen's.
class NoteChoice {
public:
    NoteChoice() = delete;

    /// The note about notes, always the first one a player finds.
    static constexpr int FIRST_NOTE = 7;
    /// Rare notes are 0 to RARE_LAST; one pick in twenty (r at most RARE_CHANCE) is rare.
    static constexpr int RARE_LAST = 6;
    static constexpr double RARE_CHANCE = 0.05;

    /// The index to show. notesFound is the lifetime record's list of found notes; forcedIndex, when
    /// not -1, is shown instead of a chosen note (a note reread from the found-notes grid). The
    /// random draws are made either way, in the same order, so the random sequence does not depend
    /// on the forced index: r first; then, when a note has been found before, the pick in the
    /// rare range 0..6 (r <= 0.05) or else in 8..99. Both ends of a range come up half as often as
    /// an inner value, and note 7 never comes at random.
    static int choose(const std::vector<int>& notesFound, int forcedIndex = -1);

    /// True when showing index adds it to the record (it is not there yet).
    static bool isNew(const std::vector<int>& notesFound, int index);
};

} // namespace kelto
