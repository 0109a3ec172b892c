#pragma once

namespace kelto {

/// Something the game runs once per turn, when the turn closes.
class Upkeepable {
public:
    virtual ~Upkeepable() = default;
    virtual void upkeep() = 0;
};

} // namespace kelto
