#pragma once
// A clip set that stands on a board tile: the base of actors, terrain and effects.
#include <limits>
#include <memory>
#include <optional>

#include "core/IntPoint.h"
#include "core/Kinds.h"
#include "world/KeltoMovieClip.h"
#include "world/Updatable.h"

namespace kelto {

class Tile;

/// A board object: its sprite is placed at its tile's anchor plus a pixel offset, and sorted for
/// drawing by its display order value and its tile.
class AnimatedObject : public KeltoMovieClip, public Updatable {
public:
    /// Builds the object around its default clip (unsmoothed, untouchable) on a placeholder tile.
    explicit AnimatedObject(std::shared_ptr<plat::MovieClip> defaultClip);
    explicit AnimatedObject(plat::RestoreTag);
    ~AnimatedObject() override;

    const std::shared_ptr<Tile>& getTile() const;
    /// Sets the tile on the sprite; moves nothing and changes nothing on the tiles.
    void setTile(std::shared_ptr<Tile> tile);
    double getDisplayOrderValue() const;
    /// Returns the value now held.
    double setDisplayOrderValue(double value);
    /// The coordinates of the object's tile.
    IntPoint getCoordinates() const;

    /// Sets the sprite's pixel position; the hero overrides it to move the view with him.
    virtual void setXY(double x, double y);
    /// Puts the sprite at the tile's anchor plus the offset, directly.
    void setBitmap();
    /// Puts the sprite at the same place through setXY.
    virtual void adjustBitmap();
    /// The anchor of the object's tile plus the offset (each offset coordinate rounded).
    IntPoint placement() const;

    void update(int now) override;
    bool isDone() const { return false; }

    void Initialization(std::shared_ptr<plat::MovieClip> clip) override;

    PLAT_SERIAL_CLASS(AnimatedObject);

    /// Stores where the sprite stands, then writes the members.
    void hxSerialize(plat::SerialWriter& writer) override;
    void registerSerialMembers(plat::SerialMembers& members) override;
    /// Draws the object where it stood when saved: saved tile, display order and pixel position.
    void PostUnserializeInit() override;

    IntPoint offset;
    IntPoint shadowOffset;
    IntPoint originalOffset;
    std::optional<StatusType> overlayType;
    bool displayShadow = true;
    double originalDisplayOrderValue = std::numeric_limits<double>::quiet_NaN();
    double lastUpdate = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<Tile> deserializationTile;
    double deserializationSort = 0;
    double deserializationX = 0;
    double deserializationY = 0;
};

} // namespace kelto
