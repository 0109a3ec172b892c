/*
 * Stands in for the running game by writing calls as lines of text into one log and answering
 * questions from public fields. The constructor puts the object into the service slots and the
 * destructor empties them, so code under test reaches it through the slots without knowing of it.
 * Calls that change something usually log first and then update the field that a later query
 * reads, as setCurrentLevel does for currentLevel. The const queries leave no line in the log. A
 * few calls run a callback, which lets a test or harness supply behaviour that is otherwise only
 * recorded.
 */
#include "support/ServiceRecorder.h"

#include "score/Score.h"

#include <algorithm>
#include <sstream>
#include <typeinfo>
#include <utility>

#include "levels/Level.h"
#include "plat/Display.h"
#include "plat/Events.h"
#include "plat/Serial.h"
#include "services/Service.h"
#include "states/State.h"
#include "world/Upkeepable.h"
#include "actors/Actor.h"
#include "core/Registry.h"
#include "world/Conversation.h"

namespace kelto::test {

static_assert(AllServices::implementedBy<ServiceRecorder>, "the recorder implements every service interface");

namespace {

// A saved object is named by its saved class; anything else by "none" or its C++ type.
std::string nameOf(const plat::ISerialize* object) { return object ? object->serialClassName() : "none"; }
// T must be a complete type here, because is_base_of_v needs the definition of a class to inspect
// its bases. That is why the headers of the logged types are included above and forward
// declarations would not do.
template <class T>
std::string nameOf(const std::shared_ptr<T>& object) {
    if (!object) return "none";
    // The cast would not compile for a T unrelated to ISerialize, so the choice is made with if
    // constexpr, which discards the other branch. The inner call picks the raw pointer overload.
    if constexpr (std::is_base_of_v<plat::ISerialize, T>) return nameOf(static_cast<const plat::ISerialize*>(object.get()));
    else return "object";
}

} // namespace

// The root sprite exists before install() publishes this object, so an addToRoot arriving through
// a slot finds something to add to.
ServiceRecorder::ServiceRecorder() : root(std::make_shared<plat::Sprite>()) { install(); }
void ServiceRecorder::install() { AllServices::fill(this); }
ServiceRecorder::~ServiceRecorder() { AllServices::empty(this); }

// A line counts when it equals the name or continues it with a space, so name may also carry
// leading arguments. "updateSegmentIndicator 1" matches that exact line but not
// "updateSegmentIndicator 12", and "touch" counts both "touch began" and "touch moved".
int ServiceRecorder::count(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls_)
        if (c == name || c.rfind(name + " ", 0) == 0) ++n;
    return n;
}

std::shared_ptr<Level> ServiceRecorder::currentLevel() const { return level; }
void ServiceRecorder::setCurrentLevel(std::shared_ptr<Level> newLevel) {
    // The name has to be read before the move below, which leaves newLevel empty. The other
    // setters that log their argument keep the same order.
    log("setCurrentLevel " + nameOf(newLevel));
    level = std::move(newLevel);
}
Generator* ServiceRecorder::currentGenerator() const { return generatorAnswer; }
Hud* ServiceRecorder::currentHud() const { return hudAnswer; }
Score* ServiceRecorder::currentScore() const { return scoreAnswer; }
bool ServiceRecorder::mayCaptureProgress() const { return mayCapture; }

void ServiceRecorder::addTorch(const std::shared_ptr<Actor>& actor) {
    log("addTorch " + nameOf(actor));
    torches.push_back(actor);
}
// Giving up the torch takes nothing out of torches, which therefore holds the actors ever added,
// in order and with repeats, and not the present holders.
void ServiceRecorder::giveUpTorch(const std::shared_ptr<Actor>& actor) { log("giveUpTorch " + nameOf(actor)); }

void ServiceRecorder::addUpkeepable(std::shared_ptr<Upkeepable> object) {
    const auto* saved = dynamic_cast<const plat::ISerialize*>(object.get());
    // Three cases: a saved object logs its class name, a null pointer logs "none", and an object
    // that is not ISerialize logs "object". A null is still appended to the list below.
    log("addUpkeepable " + (saved || !object ? nameOf(saved) : std::string("object")));
    upkeepables.push_back(std::move(object));
}

void ServiceRecorder::removeUpkeepable(const Upkeepable* object) {
    const auto* saved = dynamic_cast<const plat::ISerialize*>(object);
    log("removeUpkeepable " + nameOf(saved));
    // Matches by address and erases the first entry found; a second entry for the same object
    // stays, and an unknown pointer leaves the list as it was. The log line comes first because
    // erasing may drop the last reference and destroy the object whose name it reads.
    auto it = std::find_if(upkeepables.begin(), upkeepables.end(), [object](const auto& u) { return u.get() == object; });
    if (it != upkeepables.end()) upkeepables.erase(it);
}

// The vector is a copy but the objects are shared, so later additions and removals do not show in
// it while changes to an object do.
std::vector<std::shared_ptr<Upkeepable>> ServiceRecorder::copyOfUpkeepables() const { return upkeepables; }
void ServiceRecorder::restoreUpkeepables(std::vector<std::shared_ptr<Upkeepable>> objects) {
    log("restoreUpkeepables " + std::to_string(objects.size()));
    upkeepables = std::move(objects);
}

void ServiceRecorder::updateHp() { log("updateHp"); }
bool ServiceRecorder::animationMode() const { return animation; }

void ServiceRecorder::playSystemMessage(const std::string& text) { log("playSystemMessage \"" + text + "\""); }
void ServiceRecorder::clearTextFeed() { log("clearTextFeed"); }

void ServiceRecorder::becomeActive() {
    log("becomeActive");
    active = true;
}
void ServiceRecorder::becomeInactive() {
    log("becomeInactive");
    active = false;
}
bool ServiceRecorder::isActive() const { return active; }
void ServiceRecorder::setTouchable(bool on) {
    // The std::string is needed because a literal and the const char* from the conditional cannot
    // be joined with +.
    log(std::string("setTouchable ") + (on ? "true" : "false"));
    touchable = on;
}

void ServiceRecorder::makeTapToContinueTextVisible() { log("makeTapToContinueTextVisible"); }
void ServiceRecorder::makeTapToContinueTextInvisible() { log("makeTapToContinueTextInvisible"); }
void ServiceRecorder::makeSkipSceneVisible() { log("makeSkipSceneVisible"); }

void ServiceRecorder::kickStartSegmentIndicator() { log("kickStartSegmentIndicator"); }
void ServiceRecorder::showSegmentIndicator() { log("showSegmentIndicator"); }
void ServiceRecorder::hideSegmentIndicator() { log("hideSegmentIndicator"); }
void ServiceRecorder::updateSegmentIndicator(int n) { log("updateSegmentIndicator " + std::to_string(n)); }

void ServiceRecorder::playConversation(std::shared_ptr<Conversation> c, bool forced) {
    log(std::string("playConversation ") + (c ? "conversation" : "none") + (forced ? " forced" : ""));
    // Without forced, a conversation that arrives while another is current is logged and dropped.
    // With forced it replaces the current one, and a forced null leaves none. The input mode is
    // untouched here.
    if (forced || !conversation) conversation = std::move(c);
}
void ServiceRecorder::setConversation(std::shared_ptr<Conversation> c) {
    log(std::string("setConversation ") + (c ? "conversation" : "none"));
    // Must run before the move below empties c. A null conversation clears the current one and
    // leaves the input mode as it was.
    if (c) Registry::inputMode = c->endingMode();
    conversation = std::move(c);
}
std::shared_ptr<Conversation> ServiceRecorder::currentConversation() const { return conversation; }
// Unlike setConversation, this swaps the conversation without touching Registry::inputMode.
void ServiceRecorder::setCurrentConversation(std::shared_ptr<Conversation> c) {
    log(std::string("setCurrentConversation ") + (c ? "conversation" : "none"));
    conversation = std::move(c);
}
void ServiceRecorder::advanceConversation() { log("advanceConversation"); }
void ServiceRecorder::endConversation() {
    log("endConversation");
    conversation.reset();
}

void ServiceRecorder::addKill() {
    log("addKill");
    if (onAddKill) onAddKill();
}
int ServiceRecorder::getBonusPoints() const { return bonusPoints; }
void ServiceRecorder::levelEndSegmentIncrease() { log("levelEndSegmentIncrease"); }
// Hands over the count and zeroes it in one step: with levelKills at 3 the first call returns 3
// and the next 0. Nothing is logged.
int ServiceRecorder::takeKillsThisLevel() { return std::exchange(levelKills, 0); }
int ServiceRecorder::currentSegments() const { return segments; }

void ServiceRecorder::sortActorsInDisplayList() { log("sortActorsInDisplayList"); }
void ServiceRecorder::centerCamera() { log("centerCamera"); }
void ServiceRecorder::playGenericScreenFlash() { log("playGenericScreenFlash"); }

void ServiceRecorder::newGame() { log("newGame"); }
void ServiceRecorder::switchState(std::shared_ptr<State> screen, bool removeOldFirst) {
    log(std::string("switchState ") + (screen ? "screen" : "none") + (removeOldFirst ? " replace" : " stack"));
    // Each screen handed over is appended, null included. removeOldFirst shows only in the log
    // line and removes nothing from screens.
    screens.push_back(std::move(screen));
}
void ServiceRecorder::returnToGameState() { log("returnToGameState"); }
void ServiceRecorder::addToRoot(std::shared_ptr<plat::DisplayObject> object) {
    log("addToRoot");
    if (object) root->addChild(std::move(object));
}
void ServiceRecorder::showNote(int noteIndex) { log("showNote " + std::to_string(noteIndex)); }
void ServiceRecorder::handleDeviceKey(plat::KeyEvent& event) {
    log(std::string("handleDeviceKey ") + (event.key == plat::Key::Back ? "Back" : event.key == plat::Key::Menu ? "Menu" : "Other"));
}

std::optional<StoryHeroState> ServiceRecorder::storyHero() const { return hero; }
std::shared_ptr<Score> ServiceRecorder::gameScore() const { return savedScore; }
void ServiceRecorder::disarmHeroSpell() { log("disarmHeroSpell"); }
void ServiceRecorder::giveHeroStoryState(const KeltoProgressObject& record) {
    log("giveHeroStoryState hp=" + std::to_string(record.storyModePlayerHP()));
}
void ServiceRecorder::setGameScore(std::shared_ptr<Score> score) {
    log("setGameScore " + nameOf(score));
    // Read back by gameScore(); currentScore() answers from the separate scoreAnswer, which this
    // does not change.
    savedScore = std::move(score);
}

void ServiceRecorder::updateSkills() { log("updateSkills"); }
void ServiceRecorder::addSkill(std::shared_ptr<Skill> skill) {
    log(std::string("addSkill ") + (skill ? "skill" : "none"));
    skillsAdded.push_back(std::move(skill));
}
void ServiceRecorder::addScroll(std::shared_ptr<Skill> skill) { log(std::string("addScroll ") + (skill ? "skill" : "none")); }
void ServiceRecorder::removeScroll(const Skill* skill) { log(std::string("removeScroll ") + (skill ? "skill" : "none")); }
void ServiceRecorder::clearAbilitiesAndScrolls() { log("clearAbilitiesAndScrolls"); }
void ServiceRecorder::playHudFlashes(SkillType type) { log(std::string("playHudFlashes ") + enumName(type)); }

bool ServiceRecorder::stopCasting() {
    log("stopCasting");
    return stopCastingAnswer;
}

void ServiceRecorder::addMonstersToTurnList() {
    log("addMonstersToTurnList");
    if (onAddMonstersToTurnList) onAddMonstersToTurnList();
}
void ServiceRecorder::nextLevel() {
    log("nextLevel");
    if (onNextLevel) onNextLevel();
}

void ServiceRecorder::checkForWin() { log("checkForWin"); }
bool ServiceRecorder::wonThisGame() const { return won; }
void ServiceRecorder::markWon() {
    log("markWon");
    won = true;
}
void ServiceRecorder::goToLossState() { log("goToLossState"); }
void ServiceRecorder::addLoss() { log("addLoss"); }
void ServiceRecorder::gradePlacement() { log("gradePlacement"); }
void ServiceRecorder::saveMetaGame() { log("saveMetaGame"); }
void ServiceRecorder::showLevelEnd() { log("showLevelEnd"); }
void ServiceRecorder::playRandomIntroDialogue() { log("playRandomIntroDialogue"); }
void ServiceRecorder::makeNumbersVisible() { log("makeNumbersVisible"); }
void ServiceRecorder::makeNumbersInvisible() { log("makeNumbersInvisible"); }
void ServiceRecorder::initScoreText() { log("initScoreText"); }
void ServiceRecorder::updateScore() { log("updateScore"); }
void ServiceRecorder::giveRandomSkill() { log("giveRandomSkill"); }
void ServiceRecorder::giveRandomUltimate() { log("giveRandomUltimate"); }
void ServiceRecorder::giveSpecificSkill(SkillType kind) { log(std::string("giveSpecificSkill ") + name(kind)); }
void ServiceRecorder::giveStoryModeStartingSkills() { log("giveStoryModeStartingSkills"); }

void ServiceRecorder::setTextFeedText(const std::string& text) { log("setTextFeedText \"" + text + "\""); }
void ServiceRecorder::changeTextColor(int speaker) { log("changeTextColor " + std::to_string(speaker)); }
void ServiceRecorder::slideInSpeakerIcon(int speaker) {
    log("slideInSpeakerIcon " + std::to_string(speaker));
    // Only speakers 0 to 11 count as a portrait. Any other number, such as -1 or 12, is logged but
    // leaves the portrait that was in.
    if (speaker >= 0 && speaker <= 11) activePortrait = speaker;
}
bool ServiceRecorder::slideAwayAllSpeakerIcons() {
    log("slideAwayAllSpeakerIcons");
    // Has to be read before the reset below, since the answer tells whether a portrait was in. A
    // second call in a row returns false.
    const bool any = activePortrait >= 0;
    activePortrait = -1;
    return any;
}
bool ServiceRecorder::hasActivePortrait() const { return activePortrait >= 0; }
void ServiceRecorder::showTapHere(int x, int y) { log("showTapHere " + std::to_string(x) + " " + std::to_string(y)); }
// Goes to textLog and not to the call log, so count() does not see it and clearCalls() does not
// remove it.
void ServiceRecorder::logText(const std::string& text) { textLog.push_back(text); }
void ServiceRecorder::keltoSqueaks() { log("keltoSqueaks"); }
void ServiceRecorder::playObjectiveText(const std::string& text, double delaySeconds) {
    // A stream prints the delay in short form, 1.5 as "1.5", where std::to_string would give
    // "1.500000". Tests that compare whole lines depend on this form.
    std::ostringstream line;
    line << "playObjectiveText \"" << text << "\" " << delaySeconds;
    log(line.str());
}
int ServiceRecorder::addTouchListener(std::function<void(bool)> listener) {
    log("addTouchListener");
    // The listener is stored under the current id, and the counter moves on only in the return, so
    // the caller gets the id just stored. Ids start at 1 and are not reused after a removal.
    touchListeners_.emplace_back(nextTouchListener_, std::move(listener));
    return nextTouchListener_++;
}
void ServiceRecorder::removeTouchListener(int id) {
    log("removeTouchListener");
    // An id that is not listed, such as one already removed, changes nothing, though the call is
    // still logged.
    std::erase_if(touchListeners_, [id](const auto& l) { return l.first == id; });
}
void ServiceRecorder::touch(bool began) {
    log(began ? "touch began" : "touch moved");
    // A listener may remove itself or another while it hears the touch; one added now hears the next.
    const auto listening = touchListeners_;
    // Walks the copy because a listener that adds or removes would invalidate iterators into
    // touchListeners_; the copy also keeps a function alive while it removes itself. With
    // listeners 1, 2 and 3, if 1 removes 2 and adds 4, then 2 is skipped, 3 runs and 4 waits for
    // the next touch.
    for (const auto& [id, fn] : listening) {
        // Looks in the live list again before each call, since an earlier listener in this same
        // touch may have removed this one.
        const bool still = std::any_of(touchListeners_.begin(), touchListeners_.end(),
                                       [id = id](const auto& l) { return l.first == id; });
        // An empty std::function can be registered and is passed over here, as calling it would
        // throw.
        if (still && fn) fn(began);
    }
}

} // namespace kelto::test
