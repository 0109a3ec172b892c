#pragma once
// Synchronous, ordered message dispatch. A dispatch runs every listener that
// was registered when it began, in registration order; listeners added during
// the dispatch wait for the next one, listeners removed during it are skipped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class EventDispatcher;

/// A message with a type text. Handlers may stop it reaching later listeners
/// and may prevent the runtime's default action for it.
struct Event {
    explicit Event(std::string t) : type(std::move(t)) {}
    virtual ~Event() = default;
    std::string type;
    bool propagationStopped = false;
    bool defaultPrevented = false;
    void stopPropagation() { propagationStopped = true; }
    void preventDefault() { defaultPrevented = true; }
};

/// The message passed between the loader side and the game side. It carries the
/// sender's own dispatcher, on which the receiver sends its reply.
struct ResponseEvent : Event {
    ResponseEvent(std::string t, EventDispatcher* origin) : Event(std::move(t)), originatingDispatcher(origin) {}
    EventDispatcher* originatingDispatcher = nullptr;
};

/// The device keys the game listens for; everything else is Other.
enum class Key { Back, Menu, Other };

/// A key release on the runtime stage.
struct KeyEvent : Event {
    explicit KeyEvent(Key k, int code = 0) : Event("keyUp"), key(k), scancode(code) {}
    Key key;
    int scancode;
};

/// Type-keyed listener lists; safe against adds and removes during dispatch.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Returns an id for removeEventListener.
    int addEventListener(const std::string& type, Listener fn);
    void removeEventListener(int id);
    void removeAllListeners();
    bool hasEventListener(const std::string& type) const;
    /// Runs the listeners of event.type; returns true when at least one ran.
    bool dispatchEvent(Event& event);

private:
    struct Entry {
        int id;
        std::string type;
        std::shared_ptr<Listener> fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

} // namespace plat
