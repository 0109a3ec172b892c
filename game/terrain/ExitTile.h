#pragma once
#include <string>

#include "terrain/Terrain.h"

namespace kelto {

/// The picture of a level exit, or, faded, the arrival pad. Not upkept in play.
class ExitTile : public Terrain {
public:
    explicit ExitTile(Made made);
    explicit ExitTile(plat::RestoreTag tag) : Terrain(tag), active(false) {}
    void addToUpkeepList() override {}

    /// Shows the fading picture; `active` is left as it is.
    void deactivate();

    PLAT_SERIAL_CLASS(ExitTile);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    bool active = true;
    std::string levelTheme;

private:
    void buildClips();
};

} // namespace kelto
