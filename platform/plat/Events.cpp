/*
 * Keeps every listener in one list of shared entries in the order they were added, and dispatches
 * over a copy of the entries whose type matches. A removal both sets the entry's flag and erases
 * it from the list, because a running dispatch may still hold that entry in its copy.
 */
#include "plat/Events.h"

#include <algorithm>

namespace plat {

int EventDispatcher::addEventListener(const std::string& type, Listener fn) {
    auto e = std::make_shared<Entry>();
    e->id = nextId_++;
    e->type = type;
    e->fn = std::make_shared<Listener>(std::move(fn));
    entries_.push_back(std::move(e));
    // The local pointer was moved into the list, so the id is read back from there.
    return entries_.back()->id;
}

void EventDispatcher::removeEventListener(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            entries_.erase(it);
            return;
        }
    }
}

void EventDispatcher::removeAllListeners() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->type == type; });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // Snapshot so that listeners may add or remove listeners while we run.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (auto& e : entries_)
        if (e->type == event.type) snapshot.push_back(e);
    bool any = false;
    for (auto& e : snapshot) {
        // Set when a listener that ran earlier in this loop removed this one.
        if (e->removed) continue;
        any = true;
        auto fn = e->fn; // keep the callable alive even if its entry is removed inside
        (*fn)(event);
        if (event.propagationStopped) break;
    }
    return any;
}

} // namespace plat
