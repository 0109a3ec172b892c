#pragma once
// The records screen: the lifetime record as one block of text, the found
// notes, two resets that each want a second tap within 2 s, and back.
#include <memory>
#include <string>

#include "states/State.h"

namespace plat { class Image; }

namespace kelto {

class Button;
class KeltoTextField;
class MetaGameObject;

/// The lifetime record on screen, opened from the title.
class RecordsState : public State {
public:
    static constexpr uint32_t kConfirmColor = 0xFF4444;
    static constexpr const char* kConfirmText = "!TAP AGAIN TO CONFIRM!";
    static constexpr double kConfirmTime = 2.0;

    RecordsState();
    bool shouldCaptureProgressInState() const override { return false; }
    bool waitsForPlayer() const override { return true; }

    /// The 17 lines of the record text.
    static std::string recordText(const MetaGameObject& record, int xp, int level);

    void resetLadderPressed();
    void resetLadderConfirmed();
    void resetAllPressed();
    void resetAllConfirmed();
    void readFoundNotesPressed();
    void backButtonPressed();

    std::shared_ptr<KeltoTextField> recordTextField;
    std::shared_ptr<Button> resetLadderButton;
    std::shared_ptr<Button> resetLadderConfirm;
    std::shared_ptr<Button> resetAllButton;
    std::shared_ptr<Button> resetAllConfirm;
    std::shared_ptr<Button> readFoundNotesButton;
    std::shared_ptr<Button> backButton;

private:
    /// A switch in its second state: the picture hidden, the confirmation shown for 2 s.
    void askToConfirm(const std::shared_ptr<Button>& picture, const std::shared_ptr<Button>& confirm);
    /// Saves the record and replaces this screen by a new one showing it.
    void showNewRecords();
};

} // namespace kelto
