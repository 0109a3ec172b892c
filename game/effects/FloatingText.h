#pragma once
// The rising, fading number shown over a tile: points of a kill, a cross for
// none, the hero's squeak.
#include <memory>
#include <string>

namespace kelto {

class Tile;
class AnimatedEffect;

/// Rising numbers over board tiles.
class FloatingText {
public:
    FloatingText() = delete;
    /// The hero's squeak: "floating_!" at one frame a second.
    static constexpr int squeakCode = -99;

    /// Shows the number rising and fading over tile on the running level; returns the effect.
    static std::shared_ptr<AnimatedEffect> newText(int number, const std::shared_ptr<Tile>& tile);
    /// The frame prefix of a number: "floating_0" to "floating_4", else "floating_x".
    static std::string getString(int number);
};

} // namespace kelto
