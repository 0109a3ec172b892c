#pragma once
#include <string>
#include <utility>

namespace kelto {

/// One spoken line: the text the dialogue box shows and the code of its speaker (one of the speaker
/// codes of TextConversations). A line keeps no playing state, so the same object is shown every
/// time its conversation plays. A line feed in the text starts a new row; nothing else is interpreted.
class Dialogue {
public:
    /// A line made without a speaker code is the king's (code 0).
    explicit Dialogue(std::string text, int speakerID = 0) : text_(std::move(text)), speakerID_(speakerID) {}

    const std::string& getText() const { return text_; }
    int getSpeakerID() const { return speakerID_; }

private:
    std::string text_;
    int speakerID_;
};

} // namespace kelto
