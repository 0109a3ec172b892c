#pragma once
#include <string>
#include <type_traits>

namespace kelto {

/// Rounds to the nearest integer, a value exactly halfway going to the greater one (2.5 -> 3, -2.5 -> -2).
/// Exact for every double (no x + 0.5 overflow into the next integer).
constexpr double roundHalfUp(double v) {
    if (!(v == v) || v > 9.0e15 || v < -9.0e15) return v;   // NaN, huge values: already integral or unusable
    const auto truncated = static_cast<double>(static_cast<long long>(v));
    const double floored = truncated > v ? truncated - 1.0 : truncated;
    return (v - floored >= 0.5) ? floored + 1.0 : floored;
}

/// roundHalfUp as an int; NaN gives 0 and values beyond the int range are clamped.
constexpr int roundHalfUpToInt(double v) {
    if (!(v == v)) return 0;
    const double r = roundHalfUp(v);
    if (r >= 2147483647.0) return 2147483647;
    if (r <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(r);
}

/// A point with integral coordinates, used for tile coordinates and pixel offsets. The coordinates are
/// rounded once, when the point is made; afterwards x and y are ordinary reals that callers may set or
/// move freely, and ix()/iy() read them rounded. Saved as a plain object with the fields x and y.
struct IntPoint {
    double x = 0;
    double y = 0;

    constexpr IntPoint() = default;
    constexpr IntPoint(double px, double py) : x(roundHalfUp(px)), y(roundHalfUp(py)) {}

    constexpr int ix() const { return roundHalfUpToInt(x); }
    constexpr int iy() const { return roundHalfUpToInt(y); }

    /// Makes an IntPoint from any point-like value with x and y members (rounded as on construction).
    template <class P>
    static constexpr IntPoint fromPoint(const P& p) {
        return IntPoint(static_cast<double>(p.x), static_cast<double>(p.y));
    }

    /// A new point (ix + p.ix, iy + p.iy); neither point changes.
    constexpr IntPoint addNew(const IntPoint& p) const {
        return IntPoint(static_cast<double>(ix()) + p.ix(), static_cast<double>(iy()) + p.iy());
    }

    /// Moves the point by (dx, dy) without rounding.
    constexpr void offset(double dx, double dy) {
        x += dx;
        y += dy;
    }

    /// "IntPoint(3, -2)".
    std::string toString() const;

    constexpr bool operator==(const IntPoint&) const = default;
};

} // namespace kelto
