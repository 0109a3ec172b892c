#pragma once

namespace kelto {

/// Element type of the level's list of board objects (everything added to the level).
class Updatable {
public:
    virtual ~Updatable() = default;
    virtual void update(int now) = 0;
};

} // namespace kelto
