#pragma once
// Where lower code finds the running game's services. Each interface has one
// slot; the part of the running game that implements it fills the slot and
// empties it when it goes. An empty slot means "no game running": get() then
// answers with the interface's own no-game object, whose calls do nothing and
// answer none.
#include <cstddef>
#include <type_traits>

namespace kelto {

class BoardCamera;
class Conversations;
class DialogueBox;
class GameLines;
class GameResults;
class HudActivity;
class HudBarrier;
class HudMessages;
class HudNumbers;
class HudScenes;
class HudSegments;
class HudSpells;
class MoveTiming;
class ProgressHooks;
class RunningGame;
class ScoreKeeping;
class Screens;
class SpellGrants;
class TorchList;
class TurnEngine;
class UpkeepList;

template <class I>
class Service;

/// Some service interfaces, and what is done to all of their slots at once.
template <class... I>
struct ServiceList {
    static constexpr std::size_t size = sizeof...(I);
    template <class J>
    static constexpr bool has = (std::is_same_v<I, J> || ...);
    /// Whether R implements every interface of the list.
    template <class R>
    static constexpr bool implementedBy = (std::is_base_of_v<I, R> && ...);

    /// Fills the slot of every interface of the list that the implementation implements.
    template <class R>
    static void fill(R* implementation) {
        (fillOne<I>(implementation), ...);
    }
    /// Empties those slots that still hold the implementation.
    template <class R>
    static void empty(const R* implementation) {
        (emptyOne<I>(implementation), ...);
    }
    /// Empties every slot of the list.
    static void clear() { (Service<I>::set(nullptr), ...); }
    /// Calls f.template operator()<Interface>() for each interface, in the list's order.
    template <class F>
    static void forEach(F&& f) {
        (f.template operator()<I>(), ...);
    }

private:
    template <class J, class R>
    static void fillOne(R* implementation) {
        if constexpr (std::is_base_of_v<J, R>) Service<J>::set(implementation);
    }
    template <class J, class R>
    static void emptyOne(const R* implementation) {
        if constexpr (std::is_base_of_v<J, R>) Service<J>::unset(implementation);
    }
};

/// Every service interface; only these have a slot, so a reset that empties this list empties them all.
using AllServices = ServiceList<RunningGame, TorchList, UpkeepList, HudMessages, HudActivity, HudSegments,
                                Conversations, ScoreKeeping, BoardCamera, Screens, ProgressHooks, HudBarrier,
                                MoveTiming, HudSpells, TurnEngine, GameResults, GameLines, HudNumbers,
                                SpellGrants, DialogueBox, HudScenes>;

/// The slot of one service interface I; I provides `static I& noGame()`.
template <class I>
class Service {
    static_assert(AllServices::has<I>, "a service interface is listed in AllServices");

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

/// Empties every slot of AllServices (Registry::resetAll does).
void clearServices();

} // namespace kelto
