#pragma once
// The found-notes grid over the records screen: one hundred notes, 35 a page,
// found ones lit and opened in the note overlay.
#include <memory>
#include <vector>

#include "states/State.h"

namespace kelto {

class Button;
class KeltoTextField;
class NoteListCell;

/// The grid of all notes, page by page.
class NoteListState : public State {
public:
    static constexpr int kCellsPerPage = 35;
    static constexpr float kGridX = 32.0f;
    static constexpr float kGridY = 55.0f;

    /// Reloads the lifetime record, takes its found notes and shows page 0.
    NoteListState();
    bool shouldCaptureProgressInState() const override { return false; }

    void createGrid();
    void displayGrid();
    void updatePageText();
    void nextPagePressed();
    void backButtonPressed();
    /// Stacks the note overlay with that found note over the grid.
    void playNote(int index);

    int page = 0;
    int totalPages = 0;
    int numberOfNotes = 0;
    std::vector<int> foundNotes;
    std::vector<int> notesToDisplay;
    std::vector<std::shared_ptr<NoteListCell>> noteCellArray;
    std::shared_ptr<plat::Sprite> grid;
    std::shared_ptr<KeltoTextField> topLine;
    std::shared_ptr<KeltoTextField> pageText;
    std::shared_ptr<Button> nextPageButton;
    std::shared_ptr<Button> backButton;

private:
    std::weak_ptr<State> below_;
};

} // namespace kelto
