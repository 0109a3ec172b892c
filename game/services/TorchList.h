#pragma once
#include <memory>

namespace kelto {

class Actor;

/// The turn engine's torch holders: the actors whose action is still running.
class TorchList {
public:
    virtual ~TorchList() = default;

    /// Appends the actor to the torch holders.
    virtual void addTorch(const std::shared_ptr<Actor>& actor) = 0;
    /// Takes the actor off the torch holders; when no holder is left the next monster moves. An actor
    /// that holds none changes nothing.
    virtual void giveUpTorch(const std::shared_ptr<Actor>& actor) = 0;

    /// Holds nothing.
    static TorchList& noGame();
};

} // namespace kelto
