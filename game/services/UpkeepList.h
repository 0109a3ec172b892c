#pragma once
#include <memory>
#include <vector>

namespace kelto {

class Upkeepable;

/// The objects whose upkeep runs once per turn, in the order they were added.
class UpkeepList {
public:
    virtual ~UpkeepList() = default;

    virtual void addUpkeepable(std::shared_ptr<Upkeepable> object) = 0;
    /// Takes the object's first entry off the list; nothing when it is not there.
    virtual void removeUpkeepable(const Upkeepable* object) = 0;
    /// The list as it stands, in order.
    virtual std::vector<std::shared_ptr<Upkeepable>> copyOfUpkeepables() const = 0;
    /// Puts the list back to a copy taken earlier (a level builder dropping a board it made).
    virtual void restoreUpkeepables(std::vector<std::shared_ptr<Upkeepable>> objects) = 0;

    /// Keeps nothing.
    static UpkeepList& noGame();
};

} // namespace kelto
