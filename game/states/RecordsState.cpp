/*
 * Shows the player's lifetime records and offers two resets, each behind a second press. The
 * constructor reloads the stored record, falls back to the one in memory if that fails, and builds
 * the text and buttons. A reset press swaps its picture for a confirm button for a limited time;
 * confirming changes the record, saves it and replaces this screen with a new one that reads the
 * saved values.
 */
#include "states/RecordsState.h"

#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "plat/Tween.h"
#include "save/MetaGameManager.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "states/NoteListState.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "texts/TextConversations.h"
#include "ui/Button.h"
#include "ui/Picture.h"

namespace kelto {

using C = Configuration;

// Level and XP are parameters because the caller takes them from a different record than r, which
// supplies the remaining figures.
std::string RecordsState::recordText(const MetaGameObject& r, int xp, int level) {
    const auto n = [](long long v) { return std::to_string(v); };
    return "* Ranked Games *\n"
           "Games Played: " + n(static_cast<long long>(r.getWins()) + r.getLosses()) + "\n" +
           "Wins: " + n(r.getWins()) + "\n" +
           "Losses: " + n(r.getLosses()) + "\n" +
           "Rank: " + n(level) + " (" + Utils::rankName(level) + ")\n" +
           "Progress: " + n(xp) + "%\n" +
           "Current Win Streak: " + n(r.getCurrentWinStreak()) + "\n" +
           "\n"
           "* Practice Mode High Scores *\n"
           "Easy: " + n(r.getHighScoreEasy()) + "\n" +
           "Normal: " + n(r.getHighScoreNormal()) + "\n" +
           "Hard: " + n(r.getHighScoreHard()) + "\n" +
           "Master: " + n(r.getHighScoreMaster()) + "\n" +
           "\n"
           "* Misc * \n"
           "Story Completions: " + n(r.getStoryModeCompletions()) + "\n" +
           "Notes Found: " + n(static_cast<long long>(r.notesFound.size())) + "/" +
           n(static_cast<long long>(TextConversations::storyModeNotes.size()));
}

RecordsState::RecordsState() {
    auto& meta = MetaGameManager::getInstance();
    // XP and level come from the record in memory, the rest from the stored one.
    std::shared_ptr<MetaGameObject> inMemory = meta.metaGameInformation;
    // With no record in memory a default one stands in, so there is something to show even if
    // loading yields nothing.
    if (!inMemory) inMemory = std::make_shared<MetaGameObject>();
    // Taken before the load below, which may put another record in the manager; inMemory keeps the
    // old object alive for the fallback.
    const int xp = inMemory->getXP();
    const int level = inMemory->getLevel();
    meta.loadMetaGameInformation();
    // A stored record that cannot be read leaves none in memory: keep showing (and saving) the one
    // the game had rather than losing it.
    if (!meta.metaGameInformation) meta.metaGameInformation = inMemory;
    // Cannot be null here: either the load gave a record or inMemory took its place.
    MetaGameObject& record = *meta.metaGameInformation;
    // Brings the longest streak up to the running one and saves only when it has changed.
    if (record.getCurrentWinStreak() > record.getLongestWinStreak()) {
        record.setLongestWinStreak(record.getCurrentWinStreak());
        meta.saveMetaGameData();
    }

    const float a = static_cast<float>(Registry::iOSadjustment);
    const float h = stage::height();
    addBackground(0.6f);

    auto resetAllPicture = Picture::frame("resetall");
    resetAllPicture->setAlpha(0.8f);
    resetAllButton = Button::make(resetAllPicture, [this] { resetAllPressed(); }, Button::Kind::Forward, 196, h - 52);
    addChild(resetAllButton);
    auto resetLadderPicture = Picture::frame("resetladder");
    resetLadderPicture->setAlpha(0.8f);
    resetLadderButton =
        Button::make(resetLadderPicture, [this] { resetLadderPressed(); }, Button::Kind::Forward, 196, h - 96);
    addChild(resetLadderButton);
    // Builds both confirm buttons, which differ only in their top and handler. They start hidden,
    // close to the picture button they replace.
    const auto confirm = [this](float top, void (RecordsState::*handler)()) {
        auto field = KeltoTextField::create(0, 0, 156, 40, 19, kConfirmColor);
        field->centerAlign();
        field->setText(kConfirmText);
        auto button = Button::make(field, [this, handler] { (this->*handler)(); }, Button::Kind::Forward, 160, top);
        // Makes the full 156 by 40 field respond to a touch, not just the drawn letters.
        button->setHitArea(0, 0, 156, 40);
        button->setShown(false);
        addChild(button);
        return button;
    };
    resetLadderConfirm = confirm(h - 100, &RecordsState::resetLadderConfirmed);
    resetAllConfirm = confirm(h - 56, &RecordsState::resetAllConfirmed);

    backButton = Button::make(Picture::frame("hud_backbutton"), [this] { backButtonPressed(); }, Button::Kind::Back,
                              6, h - 60);
    addChild(backButton);
    addChild(Picture::frame("recordslabel", 6, 4 + a));
    recordTextField = KeltoTextField::create(16, static_cast<int>(48 + a), 296, 330, 19, C::whiteTextColor);
    recordTextField->setText(recordText(record, xp, level));
    addChild(recordTextField);
    readFoundNotesButton = Button::makeText("Read Found Notes", C::clickableTextColor, false, 16, 372 + a, 200,
                                            [this] { readFoundNotesPressed(); });
    addChild(readFoundNotesButton);
}

void RecordsState::askToConfirm(const std::shared_ptr<Button>& picture, const std::shared_ptr<Button>& confirm) {
    picture->setShown(false);
    confirm->setShown(true);
    // Without a confirming press the two buttons swap back after kConfirmTime. The callback holds
    // its own shared pointers to both, so they still exist when it runs.
    plat::Tweener::timer(kConfirmTime)->onComplete(whileShown([picture, confirm] {
        picture->setShown(true);
        confirm->setShown(false);
    }));
}

void RecordsState::resetLadderPressed() { askToConfirm(resetLadderButton, resetLadderConfirm); }
void RecordsState::resetAllPressed() { askToConfirm(resetAllButton, resetAllConfirm); }

void RecordsState::resetLadderConfirmed() {
    // Without a record nothing is reset, but the screen is still saved and reopened.
    if (MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation()) record->resetLadder();
    showNewRecords();
}

void RecordsState::resetAllConfirmed() {
    MetaGameManager::getInstance().newMetaGameInformation();
    // The fresh record has sound and music on: so must the sound manager, after a mute on the title.
    SoundManager::unmute();
    SoundManager::unmuteMusic();
    showNewRecords();
}

// The save has to come before the new RecordsState is constructed, because its constructor loads
// the stored record and would otherwise bring back the values from before the reset.
void RecordsState::showNewRecords() {
    MetaGameManager::getInstance().saveMetaGameData();
    cleanUp();
    Service<Screens>::get().switchState(std::make_shared<RecordsState>(), true);
}

void RecordsState::readFoundNotesPressed() {
    // No cleanUp here and false as the second argument, unlike the other switches in this class,
    // which clean up first and pass true.
    Service<Screens>::get().switchState(std::make_shared<NoteListState>(), false);
}

void RecordsState::backButtonPressed() {
    cleanUp();
    auto title = std::make_shared<TitleState>();
    Service<Screens>::get().switchState(title, true);
    // init is called only after the title has been handed to switchState; the local pointer keeps
    // it at hand for that.
    title->init();
}

} // namespace kelto
