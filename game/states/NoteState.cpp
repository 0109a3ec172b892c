/*
 * Builds a message box over the current screen and, once its button is pressed, removes the box
 * and makes that screen current again. The first constructor picks label, header and text from a
 * code, and for a found note also records it as found; the second lays out a ready heading and
 * text. Both go through build, which remembers the screen underneath, then set the text and add
 * the button last. The button runs returnToGame, which may start some dialogue and ends in exit.
 */
#include "states/NoteState.h"

#include <algorithm>
#include <string>

#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "save/MetaGameManager.h"
#include "services/Conversations.h"
#include "services/GameLines.h"
#include "services/Service.h"
#include "states/GameState.h"
#include "terrain/TerrainFactory.h"
#include "text/KeltoTextField.h"
#include "texts/NoteChoice.h"
#include "texts/TextConversations.h"
#include "ui/Button.h"
#include "ui/Picture.h"
#include "world/Conversation.h"

namespace kelto {

using C = Configuration;
using TC = TextConversations;

NoteState::NoteState(int intro, int desiredNote) : introNote(intro), noteToProduce(desiredNote) {
    std::string label = "hud_welcomlabel";
    std::string header;
    std::string body;
    bool okButton = true;
    switch (introNote) {
    case C::storyModeIntroNote: body = TC::storyModeIntro; break;
    case C::playModeIntroNote: break;
    case C::placementModeIntroNote: body = TC::placementModeIntro; break;
    case C::titleScreenWarningNote:
        label.clear();
        header = "Warning!";
        body = TC::titleScreenStoryModeWarning;
        break;
    default: {
        label = "hud_notelabel";
        okButton = false;
        if (const MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation())
            notesCurrentlySeen = record->notesFound;
        // notesCurrentlySeen was filled before the save below, so it does not contain a newly
        // chosen note. The note counts as found once the box is constructed, not when it is
        // closed.
        shownNote = NoteChoice::choose(notesCurrentlySeen, noteToProduce);
        saveNewNote(shownNote);
        header = "Note #" + std::to_string(shownNote);
        if (shownNote >= 0 && static_cast<std::size_t>(shownNote) < TC::storyModeNotes.size())
            body = TC::storyModeNotes[static_cast<std::size_t>(shownNote)];
        break;
    }
    }
    build(label, header, okButton);
    // This text waits until after build, because highlightGoal adds a field that has to lie above
    // the body field. Without a running game the goal reads "0 points".
    if (introNote == C::playModeIntroNote) {
        const int goal = Registry::gameState ? Registry::gameState->currentGameScoreGoal : 0;
        const std::string goalWords = std::to_string(goal) + " points";
        body = TC::playModeNoteIntro + "\n\n " + goalWords + " ought to do the trick!";
        highlightGoal(TC::playModeNoteIntro, goalWords);
    }
    noteTextField->setText(body);
    // The button stays on top of every text.
    addChild(returnToGameButton);
}

NoteState::NoteState(const std::string& heading, const std::string& text)
    : introNote(kNoticeNote), noteToProduce(-1) {
    build("", heading, true);
    noteTextField->setText(brokenToFit(text));
    addChild(returnToGameButton);
}

// Copies the text word by word, keeping its blanks and line breaks, and adds a break only inside a
// word that is too wide by itself. Without a font nothing can be measured, so the text comes back
// unchanged.
std::string NoteState::brokenToFit(const std::string& text) {
    const auto& font = TerrainFactory::bitmapFont;
    if (!font) return text;
    // Must equal the size build gives noteTextField, or the measured widths would not match the
    // drawn ones.
    constexpr float kSize = 19;
    auto fits = [&](const std::string& part) { return font->textWidth(part, kSize) <= kBodyWidth; };
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        // For the last word the search finds nothing and end becomes text.size(), so start moves
        // past the size and the loop stops.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        std::string word = text.substr(start, end - start);
        // A file name wider than the box goes on at the next row after an underscore.
        while (!fits(word)) {
            // Finds the rightmost underscore whose left part, underscore included, fits. If only
            // "save_slot_" of "save_slot_backup" fits, that part goes out with a line break and
            // "backup" is measured again.
            std::size_t cut = word.rfind('_');
            while (cut != std::string::npos && cut > 0 && !fits(word.substr(0, cut + 1))) cut = word.rfind('_', cut - 1);
            // A word without a usable underscore stays whole, however wide; leaving here also
            // keeps the loop from repeating forever.
            if (cut == std::string::npos || cut == 0 || cut + 1 == word.size()) break;
            out += word.substr(0, cut + 1) + "\n";
            word.erase(0, cut + 1);
        }
        out += word;
        if (end < text.size()) out += text[end];
        start = end + 1;
    }
    return out;
}

void NoteState::build(const std::string& label, const std::string& header, bool okButton) {
    // Read during construction, while the current state is still the screen underneath. The weak
    // pointer does not keep that screen alive.
    below_ = Registry::currentState;
    blackQuad = addBlackQuad(0.3f);
    boxPicture = Picture::file(std::string(assetnames::kPanelPicture), 33, 80);
    addChild(boxPicture);
    if (!label.empty()) {
        labelPicture = Picture::frame(label, 60, 94);
        addChild(labelPicture);
    }
    noteNumberTextField = KeltoTextField::create(static_cast<int>(kBodyX), static_cast<int>(kBodyY) - 24, kBodyWidth,
                                                 24, 19, C::greyTextColor);
    noteNumberTextField->setText(header);
    addChild(noteNumberTextField);
    noteTextField = KeltoTextField::create(static_cast<int>(kBodyX), static_cast<int>(kBodyY), kBodyWidth, kBodyHeight,
                                           19, C::whiteTextColor);
    addChild(noteTextField);
    returnToGameButton = Button::make(Picture::frame(okButton ? "hud_okbutton" : "hud_backbutton"),
                                      [this] { returnToGame(); },
                                      okButton ? Button::Kind::Forward : Button::Kind::Back, 118, 374);
}

void NoteState::highlightGoal(const std::string& intro, const std::string& goalWords) {
    // The goal's words begin the last paragraph, after its leading blank.
    const auto& font = TerrainFactory::bitmapFont;
    if (!font) return;
    constexpr int kSize = 19;
    const float rowHeight = font->lineHeight() * kSize / font->nativeSize();
    // Finds the row on which the last paragraph starts. If rowsFor returns 5, row is 4, counted
    // from 0, and the field's y is kBodyY plus four row heights.
    const int row = KeltoTextField::rowsFor(intro + "\n\n", kBodyWidth, kSize) - 1;
    const float left = kBodyX + font->textWidth(" ", kSize);
    highlightedTextField = KeltoTextField::create(0, 0, kBodyWidth, rowHeight + 4, kSize, kHighlightColor);
    highlightedTextField->x = left;
    highlightedTextField->y = kBodyY + rowHeight * static_cast<float>(row);
    highlightedTextField->setText(goalWords);
    addChild(highlightedTextField);
}

// Lists the codes that are not found notes, so a new welcome code in the constructor's switch has
// to be added here too.
bool NoteState::isFoundNote() const {
    return introNote != C::storyModeIntroNote && introNote != C::playModeIntroNote &&
           introNote != C::placementModeIntroNote && introNote != C::titleScreenWarningNote &&
           introNote != kNoticeNote;
}

// If the screen underneath no longer exists, the answer is true.
bool NoteState::shouldCaptureProgressInState() const {
    const auto below = below_.lock();
    return !below || below->shouldCaptureProgressInState();
}

void NoteState::saveNewNote(int index) {
    auto& meta = MetaGameManager::getInstance();
    MetaGameObject* record = meta.getMetaGameInformation();
    if (!record || !NoteChoice::isNew(record->notesFound, index)) return;
    record->addNoteIndex(index);
    meta.saveMetaGameData();
}

void NoteState::returnToGame() {
    if (introNote == C::storyModeIntroNote) {
        auto& conversations = Service<Conversations>::get();
        conversations.setConversation(std::make_shared<Conversation>(TC::Level1OpeningCutscene, C::GAME));
        conversations.advanceConversation();
    } else if (introNote == C::playModeIntroNote) {
        Service<GameLines>::get().playRandomIntroDialogue();
    }
    // Has to come last, since exit may release the final reference to this box.
    exit();
}

void NoteState::exit() {
    const auto self = shared_from_this();   // the root may hold the last reference
    returnToGameButton->setListening(false);
    removeFromParent();
    if (auto below = below_.lock()) Registry::currentState = below;
}

} // namespace kelto
