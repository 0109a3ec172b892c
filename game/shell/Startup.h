#pragma once
// Measures the screen, decides the tall-screen adjustment and the logical
// stage size, and starts the display framework with the root sprite.
#include <memory>

namespace kelto {

class Kelto;

/// The first object of the game side: it starts the display and makes the root.
class Startup {
public:
    static constexpr double kTallScreenThreshold = 1.775;
    /// Whether added() traces the screen it measured (the --verbose option, or KELTO_VERBOSE=1).
    static inline bool traceScreen = false;
    static constexpr int kTallScreenAdjustment = 44;

    /// What the start-up decides from the full-screen size in device pixels.
    struct Geometry {
        int adjustment;        // tall-screen adjustment, 0 or 44
        double widthFactor;    // full width / 320
        double heightFactor;   // full height / 480
        double scale;          // the smaller of the two screen factors
        float logicalHeight;   // 480 + 2 * adjustment
    };

    /// True when height / width reaches the tall-screen threshold.
    static bool isWidescreen(int fullWidth, int fullHeight);
    static Geometry measure(int fullWidth, int fullHeight);
    /// The start-up routine: measure, start the display, add the root.
    void added();
    Kelto* root() const { return root_.get(); }

private:
    std::shared_ptr<Kelto> root_;
};

} // namespace kelto
