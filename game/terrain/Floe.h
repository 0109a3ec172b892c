#pragma once
#include "terrain/Terrain.h"

namespace kelto {

/// Ice that makes a water tile walkable until it melts.
class Floe : public Terrain {
public:
    /// The alpha of a floe laid on water, and of one rebuilt over water after a load.
    static constexpr float alphaOnWater = 0.65f;
    static constexpr float alphaOnWaterRebuilt = 0.7f;

    explicit Floe(Made made);
    explicit Floe(plat::RestoreTag tag) : Terrain(tag) {}

    /// Counts the lifetime down while the floe still lies on its tile: cracks at 1, melts at 0.
    void upkeep() override;
    /// Back to the full lifetime; the clip shown stays.
    void resetDuration();
    /// Leaves the tile (whoever stands there checks for water), then the actor there is told.
    void melt();
    /// Translucent on water: alpha is the given value, for a floe laid on or rebuilt over water.
    void showOnWater(float alpha);
    virtual void playActive() { play("active"); }

    PLAT_SERIAL_CLASS(Floe);
    void PostUnserializeInit() override;

protected:
    void buildClips();
};

/// A floe that never cracks or melts.
class PermaFloe : public Floe {
public:
    explicit PermaFloe(Made made);
    explicit PermaFloe(plat::RestoreTag tag) : Floe(tag) {}
    void upkeep() override {}
    void playActive() override { play("fakeFloor"); }
    PLAT_SERIAL_CLASS(PermaFloe);
};

} // namespace kelto
