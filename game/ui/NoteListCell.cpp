/*
 * Builds a grid cell's layers, back to front, on one sprite and keeps all but the dim backing
 * hidden until lightUp() reveals them. Listening doubles as the lit state, which is why a new cell
 * is made deaf first.
 */
#include "ui/NoteListCell.h"

#include <string>

#include "text/KeltoTextField.h"
#include "ui/Picture.h"

namespace kelto {

NoteListCell::NoteListCell(int number, int column, int row, std::function<void(int)> playNote)
    : Button(std::make_shared<plat::Sprite>(), [playNote, number] { if (playNote) playNote(number); }),
      theNumber(number), xPos(column), yPos(row) {
    auto& cell = static_cast<plat::Sprite&>(*face());
    back = std::make_shared<plat::Quad>(kSize, kSize, 0xFFFFFF);
    back->setAlpha(0.2f);
    cell.addChild(back);
    scroll = Picture::frame("scroll", 8, 9);
    scroll->visible = false;
    cell.addChild(scroll);
    // A dark plate under the number keeps it readable over the light scroll.
    plate = std::make_shared<plat::Quad>(kSize, 18, 0x000000);
    plate->y = kSize - 18;
    plate->setAlpha(0.55f);
    plate->visible = false;
    cell.addChild(plate);
    // The lower bound keeps the dark cell's -1 out: 0 and 6 are rare, 7 and -1 are not.
    const bool rare = theNumber >= 0 && theNumber <= kLastRareNote;
    numberText = KeltoTextField::create(0, static_cast<int>(kSize) - 20, kSize, 24, 19, rare ? kRareColor : 0xFFFFFF);
    numberText->centerAlign();
    numberText->visible = false;
    cell.addChild(numberText);
    setListening(false);
    // Must stay last: lightUp() uses the scroll, plate and text field created above.
    if (theNumber != -1) lightUp();
}

void NoteListCell::lightUp() {
    setListening(true);
    back->setAlpha(0.4f);
    scroll->visible = true;
    plate->visible = true;
    numberText->setText(std::to_string(theNumber));
    numberText->visible = true;
}

} // namespace kelto
