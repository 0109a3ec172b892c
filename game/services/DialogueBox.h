#pragma once
#include <string>

namespace kelto {

/// The HUD's dialogue box and portraits, as a conversation plays its lines on them.
class DialogueBox {
public:
    virtual ~DialogueBox() = default;

    /// The box shows the text.
    virtual void setTextFeedText(const std::string& text) = 0;
    /// The box takes the speaker's colour (the generic white for codes without one).
    virtual void changeTextColor(int speaker) = 0;
    /// Slides every active portrait away and the speaker's in; codes outside 0 to 11 change nothing.
    virtual void slideInSpeakerIcon(int speaker) = 0;
    /// Slides every active portrait away; true when one was active.
    virtual bool slideAwayAllSpeakerIcons() = 0;
    virtual bool hasActivePortrait() const = 0;
    /// Lays the tap-here marker on top of the HUD at (x, y) of the HUD and makes it Registry's tapHere.
    virtual void showTapHere(int x, int y) = 0;
    /// Appends a text to the running game's text log.
    virtual void logText(const std::string& text) = 0;
    /// The hero hops and squeaks, as he does when he speaks.
    virtual void keltoSqueaks() = 0;

    /// Shows nothing.
    static DialogueBox& noGame();
};

} // namespace kelto
