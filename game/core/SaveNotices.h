#pragma once
// What the player is still to be told about the saves: a write that failed, a
// saved game that could not be read and was kept aside. The save machinery
// posts them; the running game's HUD tells them in its message line, and a
// front-end screen that waits for the player in a note laid over it.
#include <deque>
#include <string>

namespace kelto {

/// The queue of notices about the saves, oldest first, and whether the writes are failing.
class SaveNotices {
public:
    struct Notice {
        std::string heading;   // the note's header
        std::string text;      // the message line, and the note's body
    };

    static void post(std::string heading, std::string text);
    static bool pending() { return queue().size() > 0; }
    /// The oldest notice, taken off the queue; call only when pending().
    static Notice take();

    /// A write failed: true when it is the first of a run of failures, the one the player is told of.
    static bool writeFailed();
    /// A write went through: the run of failures, if any, is over (nothing is told).
    static void writeSucceeded() { failing() = false; }

    /// No notice and no run of failures (Registry::resetAll does it).
    static void clear();

private:
    static std::deque<Notice>& queue();
    static bool& failing();
};

} // namespace kelto
