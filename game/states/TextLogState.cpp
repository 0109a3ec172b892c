/*
 * Lays a dark quad and the log text over the game, and hands play back on a tap. init fills the
 * text once; lines logged later need another fillTextLog.
 */
#include "states/TextLogState.h"

#include <string>

#include "config/Stage.h"
#include "core/Registry.h"
#include "services/HudActivity.h"
#include "services/Service.h"
#include "states/GameState.h"
#include "text/KeltoTextField.h"

namespace kelto {

void TextLogState::init() {
    Service<HudActivity>::get().becomeInactive();
    bgBitmap = addBlackQuad(0.7f);
    bgBitmap->onTouchBegan([this] { exit(); });
    textField = KeltoTextField::create(10, 10, 300, stage::height(), kTextSize, 0xFFFFFF);
    textField->touchable = false;   // a tap on the words is a tap on the background beneath them
    addChild(textField);
    fillTextLog();
}

void TextLogState::fillTextLog() {
    std::string log;
    // Entries "a" and "b" give "a", newline, "b", newline; without a running game the field is set
    // to empty text.
    if (Registry::gameState)
        for (const std::string& entry : Registry::gameState->textLogRecord) log += entry + "\n";
    textField->setText(log);
}

void TextLogState::exit() {
    removeChildren(true);
    handGameBack();
}

} // namespace kelto
