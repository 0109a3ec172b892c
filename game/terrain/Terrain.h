#pragma once
// The base of every feature that lies on a tile.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Kinds.h"
#include "world/AnimatedObject.h"
#include "world/Upkeepable.h"

namespace plat { class TextureAtlas; }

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

    /// A clip of the frames of the character atlas (or the wall atlas) whose names begin with prefix.
    static std::shared_ptr<plat::MovieClip> characterClip(const std::string& prefix, double fps);
    static std::shared_ptr<plat::MovieClip> wallClip(const std::string& prefix, double fps);
    /// The running level's tileset prefix; empty when no level runs.
    static std::string runningTheme();

protected:
    /// Stores clip under name and returns it.
    std::shared_ptr<plat::MovieClip> addClip(std::shared_ptr<plat::MovieClip> clip, const std::string& name,
                                             bool loop = true);
    /// Runs fn each time the named clip has shown its last frame; the listener is dropped with the terrain.
    void onClipComplete(const std::string& name, std::function<void()> fn);
    /// Shows the clip saved as current, or "default" when it is missing. A one-shot clip named
    /// playedOut that was saved as current had played to its end: it is shown at its last frame again.
    void playSavedClip(const char* playedOut = nullptr);
    /// A spent terrain leaves the running level's lists, so it is neither saved nor rebuilt; its sprite
    /// stays on the board until leaveBoard.
    void retire();
    /// Takes the sprite off the running level's board and the terrain out of its lists.
    void leaveBoard();

private:
    std::vector<std::pair<std::weak_ptr<plat::MovieClip>, int>> listeners_;
};

} // namespace kelto
