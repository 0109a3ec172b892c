#pragma once
// The game's per-level turn counter and its two message logs, which the HUD
// keeps and every turn's upkeep advances.
#include <memory>
#include <string>
#include <vector>

#include "world/Upkeepable.h"

namespace kelto {

/// Counts the turns of a level; one of the upkept objects.
class TextFeed : public Upkeepable {
public:
    /// A new feed, already on the running game's upkeep list.
    static std::shared_ptr<TextFeed> create();

    void upkeep() override { ++turnTracker; }
    /// Both logs empty and the count back at 1: the start of every level.
    void clear();
    /// The level's end in the log; the count back at 1.
    void clearForNewLevel();
    /// The entries joined into one text, newest first.
    std::string getLog() const { return joinedNewestFirst(log); }
    std::string getLogWithoutTurns() const { return joinedNewestFirst(logWithoutTurns); }

    int turnTracker = 1;
    std::vector<std::string> log;
    std::vector<std::string> logWithoutTurns;
    std::vector<std::string> formatArray;

private:
    TextFeed() = default;
    static std::string joinedNewestFirst(const std::vector<std::string>& entries);
};

} // namespace kelto
