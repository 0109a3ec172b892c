#pragma once
#include <memory>

namespace kelto {

class Conversation;

/// The conversation the HUD plays.
class Conversations {
public:
    virtual ~Conversations() = default;

    /// Starts the conversation when none runs (forced: ends the running one first); otherwise drops it.
    virtual void playConversation(std::shared_ptr<Conversation> conversation, bool forced = false) = 0;
    /// Makes it current and sets its ending input mode at once, without ending the previous one.
    virtual void setConversation(std::shared_ptr<Conversation> conversation) = 0;
    /// The conversation being played; none when none is.
    virtual std::shared_ptr<Conversation> currentConversation() const = 0;
    /// Makes a conversation current without touching the input mode.
    virtual void setCurrentConversation(std::shared_ptr<Conversation> conversation) = 0;
    /// Shows the next line of the current conversation.
    virtual void advanceConversation() = 0;
    /// Runs the current conversation's end step, if there is one.
    virtual void endConversation() = 0;

    /// Drops every conversation; none is ever current.
    static Conversations& noGame();
};

} // namespace kelto
