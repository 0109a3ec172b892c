#pragma once
#include <memory>
#include <vector>

#include "plat/Serial.h"
#include "terrain/Terrain.h"

namespace kelto {

class PortalController;

/// A boss-fight portal: counts turns and brings one small monster onto its tile at its spawn number.
class Portal : public Terrain {
public:
    static constexpr int kMonsterCap = 10;

    explicit Portal(Made made);
    explicit Portal(plat::RestoreTag tag) : Terrain(tag) {}

    /// Counts a turn; at the spawn number, with fewer than ten monsters on the level, spawns one.
    void upkeep() override;
    /// Brings a rat, slime or bat onto the tile now, unless something stands there.
    void addMonster();
    void setSpawnNumber(int n);
    void setPortalController(const std::shared_ptr<PortalController>& controller) { portalController = controller; }

    PLAT_SERIAL_CLASS(Portal);
    void registerSerialMembers(plat::SerialMembers& members) override;
    void PostUnserializeInit() override;

    int counter = 1;
    int spawnNumber = 15;
    std::shared_ptr<PortalController> portalController;
};

/// The portals of one fight, dealt their spawn numbers in a shuffled order.
class PortalController : public plat::ISerialFields, public std::enable_shared_from_this<PortalController> {
public:
    /// The spawn numbers of one deal; a controller serves at most this many portals.
    static constexpr int kSpawnNumbers[] = {9, 10, 11, 13};

    void addPortal(const std::shared_ptr<Portal>& portal);
    /// Gives the portals, in their order, a shuffled copy of the spawn numbers.
    void newOrder();

    PLAT_SERIAL_CLASS(PortalController);
    void registerSerialFields(plat::SerialMembers& fields) override { fields.add("portals", portals); }

    /// Back links: the level owns the portals, and each portal keeps its controller.
    std::vector<std::weak_ptr<Portal>> portals;
};

} // namespace kelto
