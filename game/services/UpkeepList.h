#pragma once
#include <memory>

namespace kelto {

class Upkeepable;

/// The objects whose upkeep runs once per turn, in the order they were added.
class UpkeepList {
public:
    virtual ~UpkeepList() = default;

    virtual void addUpkeepable(std::shared_ptr<Upkeepable> object) = 0;
    /// Takes the object's first entry off the list; nothing when it is not there.
    virtual void removeUpkeepable(const Upkeepable* object) = 0;

    /// Keeps nothing.
    static UpkeepList& noGame();
};

} // namespace kelto
