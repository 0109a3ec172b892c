#pragma once
// The base of every feature that lies on a tile.
#include <memory>
#include <type_traits>
#include <utility>

#include "core/Kinds.h"
#include "world/AnimatedObject.h"
#include "world/Upkeepable.h"

namespace kelto {

/// A feature fixed to one tile: its kind, a remaining lifetime for the kinds that age, and a place in
/// the running game's upkeep list.
class Terrain : public AnimatedObject, public Upkeepable {
public:
    /// What only create() can make. Every building constructor takes it first, so no kind can be
    /// built past create() and its upkeep registration.
    class Made {
        friend class Terrain;
        Made() = default;
    };

    /// Makes a terrain of class T and registers it for upkeep (unless T opts out), as every terrain is
    /// made: before it is placed on a tile. T's building constructor takes Made, then args.
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<Terrain, T>, "create builds terrain");
        auto t = std::make_shared<T>(Made{}, std::forward<Args>(args)...);
        t->addToUpkeepList();
        return t;
    }

    Terrain(Made, TerrainType type, std::shared_ptr<plat::MovieClip> defaultClip);
    explicit Terrain(plat::RestoreTag);
    ~Terrain() override;

    /// Appends this terrain to the running game's upkeep list; exits and orbs do nothing.
    virtual void addToUpkeepList();
    void upkeep() override {}
    TerrainType getTerrainType() const { return terrainType; }

    PLAT_SERIAL_CLASS(Terrain);
    void registerSerialMembers(plat::SerialMembers& members) override;

    TerrainType terrainType = TerrainType::BubblingWater;
    int remainingLifetime = -1;
};

} // namespace kelto
