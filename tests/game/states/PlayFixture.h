#pragma once
// Whole headless games driven as a player drives them: the screen on top,
// taps on display objects, the effects heard, and new games with their
// opening note or line out of the way.
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "save/MetaGameObject.h"
#include "score/Score.h"
#include "states/NoteState.h"
#include "text/KeltoTextField.h"

namespace kelto::test {

template <class S>
std::shared_ptr<S> onTop() {
    return std::dynamic_pointer_cast<S>(Registry::currentState);
}

inline MetaGameObject& lifetimeRecord() { return *MetaGameManager::getInstance().getMetaGameInformation(); }

inline bool onRoot(const plat::DisplayObject& o) { return o.parent() == Registry::KELTOMAIN; }

/// A tap at the centre of a display object, through the runtime's input.
template <class T>
void tapOn(const std::shared_ptr<T>& o) {
    ASSERT_TRUE(o);
    const plat::Rect r = o->getBounds(&plat::Runtime::get().display().stage());
    GameTest::tapAt(r.x + r.width / 2, r.y + r.height / 2);
}

/// Whether every one of the fields shows its whole text in its own box, no row cut or wrapped past it.
inline bool allFit(std::initializer_list<std::shared_ptr<KeltoTextField>> fields) {
    bool ok = true;
    for (const auto& f : fields)
        if (f && !KeltoTextField::fits(f->text(), f->textWidth(), f->textHeight(), f->textSize())) {
            ADD_FAILURE() << "\"" << f->text() << "\" does not fit " << f->textWidth() << " x " << f->textHeight();
            ok = false;
        }
    return ok;
}

/// The sound effects played so far, by name.
inline std::vector<std::string> effectsHeard() {
    std::vector<std::string> names;
    for (const auto& c : plat::Audio::recorded())
        if (c.op == "effect") {
            std::string n = c.path.substr(c.path.rfind('/') + 1);
            names.push_back(n.substr(0, n.size() - 4));
        }
    return names;
}

/// Games started anew as the screens start them.
class PlayTest : public GameTest {
protected:
    /// A new game of the kind (not the resumption of the last one), its opening note or line out of the way.
    std::shared_ptr<GameState> begin(int difficulty, bool ranked = false) {
        KeltoProgressManager::getInstance().wipeProgress();
        auto g = start(difficulty, ranked);
        if (auto note = onTop<NoteState>()) note->exit();
        if (g->hud) g->hud->setCurrentConversation(nullptr);
        return g;
    }
    /// A ranked Normal game won by one last kill, run on to its win overlay.
    std::shared_ptr<GameState> winRanked() {
        ladder(4);
        auto g = begin(Configuration::NORMAL, true);
        g->score->totalPoints = g->currentGameScoreGoal - 1;
        g->score->addKill();
        run(GameState::kWinFlashSeconds + GameState::kWinLineSeconds + 0.1);
        return g;
    }
};

} // namespace kelto::test
