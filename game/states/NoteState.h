#pragma once
// The message box laid over a screen: a found note (chosen, saved and shown
// with its number), the three welcome texts, the title's warning and the
// notices about the saves.
#include <memory>
#include <string>
#include <vector>

#include "states/State.h"

namespace plat { class Image; class Quad; }

namespace kelto {

class Button;
class KeltoTextField;

/// A note or welcome box over the current screen; closing it makes that screen current again.
class NoteState : public State {
public:
    static constexpr uint32_t kHighlightColor = 0xFFFF55;
    static constexpr float kBodyX = 52.0f;
    static constexpr float kBodyY = 152.0f;
    static constexpr float kBodyWidth = 215.0f;
    static constexpr float kBodyHeight = 300.0f;
    /// The introNote of a notice box.
    static constexpr int kNoticeNote = -2;

    /// intro is one of the note-box codes of Configuration, any other value a found note;
    /// desiredNote, when not -1, is the note shown instead of a chosen one.
    explicit NoteState(int intro = -1, int desiredNote = -1);
    /// A notice: the heading over the text, as the title's warning is laid out, and the OK button.
    NoteState(const std::string& heading, const std::string& text);
    /// Over a game it answers what the game answers; over the title and the found-notes grid, false.
    bool shouldCaptureProgressInState() const override;

    /// The button: the story welcome starts the first lines, the ranked welcome a taunt; then exit.
    void returnToGame();
    /// Stops the button, takes the box off the root (not disposed) and makes the screen it was opened
    /// over the current screen again.
    void exit();
    /// Adds the note to the lifetime record's found notes and saves the record, unless it is there.
    void saveNewNote(int index);

    bool isFoundNote() const;
    /// The text with every word too wide for the body (a file name) broken after an underscore, so that
    /// each row fits the body.
    static std::string brokenToFit(const std::string& text);

    int introNote;
    int noteToProduce;
    /// The note shown, for a found note; -1 for the other boxes.
    int shownNote = -1;
    std::vector<int> notesCurrentlySeen;
    std::shared_ptr<plat::Quad> blackQuad;
    std::shared_ptr<plat::Image> boxPicture;
    /// The label picture; none for the title's warning.
    std::shared_ptr<plat::Image> labelPicture;
    std::shared_ptr<KeltoTextField> noteNumberTextField;
    std::shared_ptr<KeltoTextField> noteTextField;
    /// The goal written again over the ranked welcome's last line; none for the other boxes.
    std::shared_ptr<KeltoTextField> highlightedTextField;
    std::shared_ptr<Button> returnToGameButton;

private:
    /// The quad, the box, the label (none when empty), the header, the body and the button.
    void build(const std::string& label, const std::string& header, bool okButton);
    void highlightGoal(const std::string& intro, const std::string& goalWords);
    std::weak_ptr<State> below_;
};

} // namespace kelto
