#pragma once
// Where lower code finds the running game's services. Each interface has one
// slot; the part of the running game that implements it fills the slot and
// empties it when it goes. An empty slot means "no game running": get() then
// answers with the interface's own no-game object, whose calls do nothing and
// answer none.

namespace kelto {

/// The slot of one service interface I; I provides `static I& noGame()`.
template <class I>
class Service {
public:
    Service() = delete;

    /// The running game's implementation, or the no-game one.
    static I& get() { return current_ ? *current_ : I::noGame(); }
    static bool isSet() { return current_ != nullptr; }
    /// Fills the slot; nullptr empties it.
    static void set(I* implementation) { current_ = implementation; }
    /// Empties the slot only when it still holds this implementation, so a newer one stays.
    static void unset(const I* implementation) {
        if (current_ == implementation) current_ = nullptr;
    }

private:
    static inline I* current_ = nullptr;
};

/// Empties every slot of the interfaces in this folder (Registry::resetAll does).
void clearServices();

} // namespace kelto
