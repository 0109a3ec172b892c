/*
 * Shows the lifetime record's found notes as pages of cells and opens a note when its cell calls
 * back. The constructor loads the record and copies the found list, so a note found later appears
 * only in a newly built list. A page change always runs createGrid(), then displayGrid(), then
 * updatePageText(): the first picks the notes and makes the cells, the second puts them on the
 * stage.
 */
#include "states/NoteListState.h"

#include <algorithm>
#include <string>

#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "save/MetaGameManager.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "states/NoteState.h"
#include "text/KeltoTextField.h"
#include "texts/TextConversations.h"
#include "ui/Button.h"
#include "ui/NoteListCell.h"
#include "ui/Picture.h"

namespace kelto {

using C = Configuration;

NoteListState::NoteListState() {
    // Recorded before this list becomes the current screen; the back button returns to it.
    below_ = Registry::currentState;
    auto& meta = MetaGameManager::getInstance();
    // Holds the record in memory across the reload, which may leave the manager with none.
    const std::shared_ptr<MetaGameObject> inMemory = meta.metaGameInformation;
    meta.loadMetaGameInformation();
    if (!meta.metaGameInformation) meta.metaGameInformation = inMemory;   // unreadable store: keep ours
    if (const MetaGameObject* record = meta.getMetaGameInformation()) foundNotes = record->notesFound;
    numberOfNotes = static_cast<int>(TextConversations::storyModeNotes.size());
    // Rounds up, so a part-filled last page counts: 100 notes at 35 a page give 134 / 35 = 3
    // pages, the last with 30 notes.
    totalPages = (numberOfNotes + kCellsPerPage - 1) / kCellsPerPage;

    const float a = static_cast<float>(Registry::iOSadjustment);
    const float h = stage::height();
    addBackground(0.6f);
    // Counts note numbers and not list entries, so duplicates and numbers outside the range add
    // nothing: with 100 notes, a list of 3, 3 and 120 counts as 1.
    int found = 0;
    for (int i = 0; i < numberOfNotes; ++i)
        if (std::find(foundNotes.begin(), foundNotes.end(), i) != foundNotes.end()) ++found;
    topLine = KeltoTextField::create(0, static_cast<int>(8 + a), stage::kWidth, 44, 19, C::greyTextColor);
    topLine->centerAlign();
    topLine->setText("You've currently found " + std::to_string(found) + "/" + std::to_string(numberOfNotes) +
                     " notes.");
    addChild(topLine);
    pageText = KeltoTextField::create(96, static_cast<int>(h - 48), 90, 24, 19, 0xFFFFFF);
    addChild(pageText);
    auto nextPage = KeltoTextField::create(0, 3, 140, 24, 19, C::clickableTextColor);
    nextPage->centerAlign();
    nextPage->setText("NEXT PAGE");
    nextPageButton = Button::make(nextPage, [this] { nextPagePressed(); }, Button::Kind::Silent, 180, h - 51);
    nextPageButton->setHitArea(0, 0, 140, 30);
    addChild(nextPageButton);
    backButton = Button::make(Picture::frame("hud_backbutton"), [this] { backButtonPressed(); }, Button::Kind::Back,
                              6, h - 60);
    addChild(backButton);
    grid = std::make_shared<plat::Sprite>();
    grid->x = kGridX;
    grid->y = kGridY + a;
    addChild(grid);
    createGrid();
    displayGrid();
    updatePageText();
}

void NoteListState::createGrid() {
    // A cell keeps -1 if its note is not found or lies past the last note. On page 2 of 100 notes,
    // cells 0 to 29 stand for notes 70 to 99 and the last five stay -1.
    notesToDisplay.assign(kCellsPerPage, -1);
    const int first = page * kCellsPerPage;
    for (int k = 0; k < kCellsPerPage; ++k) {
        const int note = first + k;
        if (note < numberOfNotes && std::find(foundNotes.begin(), foundNotes.end(), note) != foundNotes.end())
            notesToDisplay[static_cast<std::size_t>(k)] = note;
    }
    noteCellArray.clear();
    // Row by row, so cell k sits at column k % width and row k / width. The grid's width times
    // height must not exceed kCellsPerPage, or the index runs past notesToDisplay.
    for (int r = 0; r < C::noteGridHeight; ++r)
        for (int c = 0; c < C::noteGridWidth; ++c)
            noteCellArray.push_back(std::make_shared<NoteListCell>(
                notesToDisplay[static_cast<std::size_t>(r * C::noteGridWidth + c)], c, r,
                [this](int index) { playNote(index); }));
}

void NoteListState::displayGrid() {
    // Takes the previous page's cells off first; otherwise they would remain under the new ones.
    grid->removeChildren(true);
    for (const auto& cell : noteCellArray) {
        cell->x = static_cast<float>(cell->xPos * C::noteGridPixelDistance);
        cell->y = static_cast<float>(cell->yPos * C::noteGridPixelDistance);
        grid->addChild(cell);
    }
}

void NoteListState::updatePageText() {
    pageText->setText("Page " + std::to_string(page + 1) + "/" + std::to_string(totalPages));
}

void NoteListState::nextPagePressed() {
    // Wraps from the last page to the first, with three pages 2 to 0. The test avoids a remainder
    // by zero when there are no notes.
    page = totalPages > 0 ? (page + 1) % totalPages : 0;
    createGrid();
    displayGrid();
    updatePageText();
}

void NoteListState::playNote(int index) {
    Service<Screens>::get().switchState(std::make_shared<NoteState>(-1, index), false);
}

void NoteListState::backButtonPressed() {
    const auto self = shared_from_this();   // the root may hold the last reference
    cleanUp();
    removeFromParent(true);
    // If the screen below is already gone, the current screen is left as it is.
    if (auto below = below_.lock()) Registry::currentState = below;
}

} // namespace kelto
