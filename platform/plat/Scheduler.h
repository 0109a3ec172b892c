#pragma once
// The display's per-frame scheduler: it advances animatables (movie clips and
// anything else that wants per-frame time) once per step while the display runs.
#include <memory>
#include <vector>

namespace plat {

/// Something that moves with time: advanced by the scheduler once per step.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// Ordered set of animatables. add is idempotent (an object added twice still
/// advances once per step); remove and purge are safe during advance: a removed
/// object is not advanced later in the same pass, and one added during a pass
/// first moves on the next.
class Scheduler {
public:
    void add(std::shared_ptr<IAnimatable> a);
    void remove(const IAnimatable* a);
    void purge();
    bool contains(const IAnimatable* a) const;
    std::size_t size() const;
    void advanceTime(double seconds);

private:
    std::vector<std::shared_ptr<IAnimatable>> items_;   // empty slots only during a pass
    int depth_ = 0;                                      // nested advanceTime calls
};

} // namespace plat
