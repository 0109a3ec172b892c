#pragma once
// A conversation as data: its lines, the input mode that applies when it
// ends, the colour a required-direction ending asks for, and the tile to
// highlight at its end. The HUD plays it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "texts/Dialogue.h"

namespace kelto {

class Tile;

/// Lines for the HUD to play, and what holds once they have been played.
class Conversation {
public:
    explicit Conversation(std::vector<Dialogue> lines, int endingMode = 0,
                          std::optional<uint32_t> requiredColor = std::nullopt)
        : lines_(std::move(lines)), endingMode_(endingMode), requiredColor_(requiredColor) {}

    const std::vector<Dialogue>& lines() const { return lines_; }
    int endingMode() const { return endingMode_; }
    const std::optional<uint32_t>& requiredColor() const { return requiredColor_; }
    void setHighlightTile(std::shared_ptr<Tile> tile) { highlightTile_ = std::move(tile); }
    const std::shared_ptr<Tile>& highlightTile() const { return highlightTile_; }

private:
    std::vector<Dialogue> lines_;
    int endingMode_;
    std::optional<uint32_t> requiredColor_;
    std::shared_ptr<Tile> highlightTile_;
};

} // namespace kelto
