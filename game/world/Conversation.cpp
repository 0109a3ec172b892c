/*
 * Plays a list of dialogue lines in the dialogue box, one character at a time, then hands control
 * back to the game or the cutscene. Two things move independently: advance() steps the line index
 * and loads the new text, while updateText() types one more character per call. The index may pass
 * the last line while its text is still being typed; the end then comes from the final character
 * or the end timer, whichever is first. Timed steps run only while this conversation is the
 * current one.
 */
#include "world/Conversation.h"

#include <algorithm>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "levels/Tile.h"
#include "plat/Display.h"
#include "services/Conversations.h"
#include "services/DialogueBox.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "texts/TextConversations.h"
#include "world/Cutscene.h"

namespace kelto {

using C = Configuration;
using TC = TextConversations;

namespace {

/// Byte length of the UTF-8 sequence that starts with c (1 for a stray continuation byte).
std::size_t sequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

/// Bytes of the first n characters of text.
std::size_t bytesOf(const std::string& text, int n) {
    std::size_t at = 0;
    // Steps over whole characters: for an "a" followed by a two-byte letter, n = 2 gives 1 + 2 = 3
    // bytes. The clamp below covers a text cut off inside its last sequence.
    for (int i = 0; i < n && at < text.size(); ++i) at += sequenceLength(static_cast<unsigned char>(text[at]));
    return std::min(at, text.size());
}

int charactersIn(const std::string& text) {
    int n = 0;
    for (std::size_t at = 0; at < text.size(); ++n) at += sequenceLength(static_cast<unsigned char>(text[at]));
    return n;
}

// In these two modes a line moves on by itself; in the others something has to call advance(), as
// completeCurrentDialogue() does.
bool advancesByTimer(C::InputMode mode) { return mode == C::GAME || mode == C::ADVANCE_AUTOMATIC; }

} // namespace

Conversation::Conversation(std::vector<Dialogue> lines, C::InputMode endingMode,
                           std::optional<uint32_t> requiredColor)
    : lines_(std::move(lines)), endingMode_(endingMode), requiredColor_(requiredColor) {}

Conversation::~Conversation() = default;

bool Conversation::isPlaying() const {
    return !ended && Service<Conversations>::get().currentConversation().get() == this;
}

// Needs a conversation owned by a shared_ptr: otherwise weak is empty and the step never runs.
std::unique_ptr<plat::MsTimer> Conversation::schedule(int ms, void (Conversation::*fn)()) {
    // The timer lives in this conversation and dies with it; its callback keeps the conversation alive
    // while it runs, since a step may replace the HUD's conversation.
    std::weak_ptr<Conversation> weak = weak_from_this();
    auto timer = std::make_unique<plat::MsTimer>(ms, [weak, fn] {
        auto self = weak.lock();
        if (self && self->isPlaying()) ((*self).*fn)();
    });
    timer->start();
    return timer;
}

const Dialogue* Conversation::getCurrentDialogue() const {
    if (currentDialogueIndex < 0 || currentDialogueIndex >= static_cast<int>(lines_.size())) return nullptr;
    return &lines_[static_cast<std::size_t>(currentDialogueIndex)];
}

bool Conversation::isEndOfDialogue() const { return currentDialogueIndex >= static_cast<int>(lines_.size()) - 1; }

int Conversation::currentTextLength() const { return charactersIn(currentText); }

std::string Conversation::shownText() const { return currentText.substr(0, bytesOf(currentText, currentTextIndex)); }

void Conversation::advance() {
    auto keep = weak_from_this().lock();
    auto& box = Service<DialogueBox>::get();
    const Dialogue* leaving = getCurrentDialogue();
    const int previousSpeaker =
        leaving && currentDialogueIndex > 0 && leaving->getSpeakerID() != TC::NONE ? leaving->getSpeakerID() : TC::NONE;
    advanceTimer_.reset();   // the line left drops the advance it timed
    ++currentDialogueIndex;
    const Dialogue* line = getCurrentDialogue();
    if (!line) {
        if (currentDialogueIndex >= static_cast<int>(lines_.size()) && !endTimer_)
            endTimer_ = schedule(C::cutsceneNewLineTimer, &Conversation::endScene);
        return;
    }
    const int speaker = line->getSpeakerID();
    if (!box.hasActivePortrait() && speaker != TC::NONE) box.slideInSpeakerIcon(speaker);
    box.logText("\n" + line->getText());
    currentText = line->getText();
    currentTextIndex = 0;
    if (currentDialogueIndex > 0 && speaker != previousSpeaker) {
        if (speaker == TC::KELTO) box.keltoSqueaks();
        box.slideInSpeakerIcon(speaker);
    }
    if (advancesByTimer(endingMode_)) advanceTimer_ = schedule(C::conversationTimerGameplay, &Conversation::advance);
}

void Conversation::updateText() {
    const Dialogue* typed = currentDialogueIndex >= 0 && !lines_.empty()
                                ? &lines_[static_cast<std::size_t>(std::min<int>(currentDialogueIndex, static_cast<int>(lines_.size()) - 1))]
                                : nullptr;
    if (!typed) return;
    auto& box = Service<DialogueBox>::get();
    if (currentTextIndex == 0) box.changeTextColor(typed->getSpeakerID());
    const int length = currentTextLength();
    if (currentTextIndex >= length) return;
    ++currentTextIndex;
    const bool pastLastLine = currentDialogueIndex >= static_cast<int>(lines_.size());
    if (currentTextIndex >= length && pastLastLine) {
        box.setTextFeedText(currentText);
        endScene();
        return;
    }
    if (endingMode_ != C::GAME) SoundManager::playDoot();
    box.setTextFeedText(shownText());
}

// The first call on a half-typed line finishes it, the next one moves on. With 10 characters and 4
// shown, nextDialogue() sets the index to 9, the next updateText() makes it 10 and shows the full
// text, and a further call then advances.
void Conversation::completeCurrentDialogue() {
    if (!getCurrentDialogue()) return;
    if (currentTextIndex >= currentTextLength()) advance();
    else nextDialogue();
}

void Conversation::nextDialogue() { currentTextIndex = std::max(0, currentTextLength() - 1); }

// Colours without a case of their own fall to the NE spot. getYCoordinate() has the same cases,
// and the two must stay in step or the marker mixes the x of one direction with the y of another.
int Conversation::getXCoordinate() const {
    switch (getRequiredColor()) {
    case C::EColor: return C::TapHereEX;
    case C::SEColor: return C::TapHereSEX;
    case C::NWColor: return C::TapHereNWX;
    case C::SWColor: return C::TapHereSWX;
    case C::WColor: return C::TapHereWX;
    default: return C::TapHereNEX;
    }
}

int Conversation::getYCoordinate() const {
    const int y = [this] {
        switch (getRequiredColor()) {
        case C::EColor: return C::TapHereEY;
        case C::SEColor: return C::TapHereSEY;
        case C::NWColor: return C::TapHereNWY;
        case C::SWColor: return C::TapHereSWY;
        case C::WColor: return C::TapHereWY;
        default: return C::TapHereNEY;
        }
    }();
    return y + Registry::iOSadjustment;
}

void Conversation::endScene() {
    auto keep = weak_from_this().lock();
    auto& box = Service<DialogueBox>::get();
    box.slideAwayAllSpeakerIcons();
    if (ended) return;
    // Set before the handover below, so a second call, from the other way of ending or from within
    // nextCommand(), stops at the test above and does not hand over twice.
    ended = true;
    advanceTimer_.reset();
    if (Registry::tapHere) {
        auto marker = std::move(Registry::tapHere);
        marker->removeFromParent(true);
    }
    // In a cutscene the next command decides what follows, so the input mode, tap marker and tile
    // highlight below are left alone.
    if (endingMode_ == C::ADVANCE_CUTSCENE || endingMode_ == C::ADVANCE_AUTOMATIC) {
        if (auto cutscene = Registry::cutscene) cutscene->nextCommand();
        return;
    }
    Registry::inputMode = endingMode_;
    if (endingMode_ == C::REQUIRED_DIRECTION) box.showTapHere(getXCoordinate(), getYCoordinate());
    if (highlightTile_) {
        auto tile = std::move(highlightTile_);
        tile->addHighlight();
    }
}

// GAME as the ending mode makes the lines advance by timer, type without the doot and leave the
// input mode at GAME.
void playLines(const std::vector<Dialogue>& lines) {
    Service<Conversations>::get().playConversation(std::make_shared<Conversation>(lines, Configuration::GAME));
}

} // namespace kelto
