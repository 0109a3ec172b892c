#pragma once
// One cell of the found-notes grid: dark and empty, or lit with a scroll and
// the note's number.
#include <functional>
#include <memory>

#include "ui/Button.h"

namespace kelto {

class KeltoTextField;

/// A 40 x 40 cell of the grid: a button that only a lit cell's touch sets off.
class NoteListCell : public Button {
public:
    static constexpr float kSize = 40.0f;
    static constexpr uint32_t kRareColor = 0xEC6DFF;
    static constexpr int kLastRareNote = 6;

    /// number is the note's index, -1 for a dark cell; column and row place it in the grid. A lit
    /// cell's touch calls playNote with the number.
    NoteListCell(int number, int column, int row, std::function<void(int)> playNote);

    void lightUp();
    bool isLit() const { return listening(); }

    int theNumber;
    int xPos;
    int yPos;
    std::shared_ptr<plat::Quad> back;
    std::shared_ptr<plat::Image> scroll;
    std::shared_ptr<plat::Quad> plate;
    std::shared_ptr<KeltoTextField> numberText;
};

} // namespace kelto
