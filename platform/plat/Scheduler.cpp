#include "plat/Scheduler.h"

#include <algorithm>

namespace plat {

// Removal during a pass empties the slot instead of erasing it, so the pass
// keeps its place; the empty slots are dropped once the outermost pass ends.

void Scheduler::add(std::shared_ptr<IAnimatable> a) {
    if (!a || contains(a.get())) return;
    items_.push_back(std::move(a));
}

void Scheduler::remove(const IAnimatable* a) {
    if (!a) return;
    auto it = std::find_if(items_.begin(), items_.end(),
                           [a](const std::shared_ptr<IAnimatable>& p) { return p.get() == a; });
    if (it == items_.end()) return;
    if (depth_ > 0) it->reset();
    else items_.erase(it);
}

void Scheduler::purge() {
    if (depth_ > 0) {
        for (auto& p : items_) p.reset();
    } else {
        items_.clear();
    }
}

bool Scheduler::contains(const IAnimatable* a) const {
    if (!a) return false;
    return std::any_of(items_.begin(), items_.end(),
                       [a](const std::shared_ptr<IAnimatable>& p) { return p.get() == a; });
}

std::size_t Scheduler::size() const {
    return static_cast<std::size_t>(std::count_if(
        items_.begin(), items_.end(), [](const std::shared_ptr<IAnimatable>& p) { return p != nullptr; }));
}

void Scheduler::advanceTime(double seconds) {
    ++depth_;
    // Items added during the pass land beyond n and first move on the next pass.
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n && i < items_.size(); ++i) {
        std::shared_ptr<IAnimatable> a = items_[i];   // stays alive while it runs, even if removed
        if (a) a->advanceTime(seconds);
    }
    if (--depth_ == 0) {
        std::erase(items_, nullptr);
    }
}

} // namespace plat
