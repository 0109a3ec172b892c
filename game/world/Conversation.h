#pragma once
// A conversation: its lines, the input mode that applies when it ends, the
// colour a required-direction ending asks for and the tile to highlight at its
// end, and its playing on the HUD's dialogue box. A line is typed one
// character per frame; lines move on by the player's taps, by a 4000 ms timer
// of the runtime or by scripts; the end comes 1000 ms after the last line and
// either steps the running cutscene or puts the ending mode into force.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/Configuration.h"
#include "plat/Timers.h"
#include "texts/Dialogue.h"

namespace kelto {

class Tile;

/// Lines for the HUD to play, their playing state, and what holds once they have been played.
class Conversation : public std::enable_shared_from_this<Conversation> {
public:
    explicit Conversation(std::vector<Dialogue> lines, Configuration::InputMode endingMode = Configuration::GAME,
                          std::optional<uint32_t> requiredColor = std::nullopt);
    ~Conversation();
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    const std::vector<Dialogue>& lines() const { return lines_; }
    Configuration::InputMode endingMode() const { return endingMode_; }
    Configuration::InputMode getEndingMode() const { return endingMode_; }
    const std::optional<uint32_t>& requiredColor() const { return requiredColor_; }
    /// The colour a required-direction tap must hit; 0 when none is asked.
    uint32_t getRequiredColor() const { return requiredColor_.value_or(0); }
    void setHighlightTile(std::shared_ptr<Tile> tile) { highlightTile_ = std::move(tile); }
    const std::shared_ptr<Tile>& highlightTile() const { return highlightTile_; }

    // ---- Playing ----
    /// Starts the next line, or, past the last one, times the end 1000 ms later. A line that is left
    /// drops the advance its own start timed, so every line gets its full 4000 ms.
    void advance();
    /// One typing step: one more character of the line, a "doot" unless the conversation ends in
    /// GAME; the end at once when the typing finishes after the last line was left.
    void updateText();
    /// A tap in a click-through mode: the line typed whole at the next step, or the next line.
    void completeCurrentDialogue();
    /// Ends the conversation: portraits away, then (once) the cutscene's next step or the ending mode,
    /// the tap-here marker and the highlight.
    void endScene();
    /// The line is shown whole at the next typing step.
    void nextDialogue();

    /// The line at the index; none before the first and past the last.
    const Dialogue* getCurrentDialogue() const;
    /// The index is at or past the last line.
    bool isEndOfDialogue() const;
    bool isEnded() const { return ended; }
    /// Where the tap-here marker stands on the HUD for the required colour.
    int getXCoordinate() const;
    int getYCoordinate() const;
    /// The line being typed and how much of it shows.
    const std::string& getCurrentText() const { return currentText; }
    std::string shownText() const;
    /// Characters (not bytes) of the line being typed.
    int currentTextLength() const;

    int currentDialogueIndex = -1;
    std::string currentText;
    int currentTextIndex = 0;
    bool ended = false;

private:
    /// A runtime timer of ms that runs fn on this conversation unless it has ended or is no longer the
    /// running HUD's conversation when it comes due.
    std::unique_ptr<plat::MsTimer> schedule(int ms, void (Conversation::*fn)());
    bool isPlaying() const;

    std::vector<Dialogue> lines_;
    Configuration::InputMode endingMode_;
    std::optional<uint32_t> requiredColor_;
    std::shared_ptr<Tile> highlightTile_;
    std::unique_ptr<plat::MsTimer> advanceTimer_;
    std::unique_ptr<plat::MsTimer> endTimer_;
};

/// Plays the lines as a conversation of their own that gives play back (input mode GAME) when it ends;
/// like any conversation, it is dropped while another one runs.
void playLines(const std::vector<Dialogue>& lines);

} // namespace kelto
