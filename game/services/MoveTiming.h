#pragma once

namespace kelto {

/// Whether board moves are tweened at their own speed or at once (quick play).
class MoveTiming {
public:
    virtual ~MoveTiming() = default;

    /// True: steps take the time they ask; false: 0.01 s each. Arcs always take their own time.
    virtual bool animationMode() const = 0;

    /// Moves at their own speed.
    static MoveTiming& noGame();
};

} // namespace kelto
