#pragma once
#include <string>

namespace kelto {

/// The HUD's one-line messages to the player.
class HudMessages {
public:
    virtual ~HudMessages() = default;

    /// Logs the text and, when no conversation runs, shows it as a line without a speaker.
    virtual void playSystemMessage(const std::string& text) = 0;

    /// Shows nothing.
    static HudMessages& noGame();
};

} // namespace kelto
