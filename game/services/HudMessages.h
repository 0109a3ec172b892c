#pragma once
#include <string>

namespace kelto {

/// The HUD's one-line messages to the player.
class HudMessages {
public:
    virtual ~HudMessages() = default;

    /// Logs the text and, when no conversation runs, shows it as a line without a speaker.
    virtual void playSystemMessage(const std::string& text) = 0;
    /// Empties the text feed (its turn counter and message logs) and the dialogue line, before a new level.
    virtual void clearTextFeed() = 0;

    /// Shows nothing.
    static HudMessages& noGame();
};

} // namespace kelto
