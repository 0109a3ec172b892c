// The touch areas of every screen's and overlay's controls, at both screen
// heights: no two overlap (but where a control is laid over another on
// purpose, which the table names), a gap lies between neighbours, and each
// lies inside the stage. A control is anything that listens for touches
// besides the HUD's board surface; its area is where a hit test finds it (its
// visible, touchable pictures). A picture as large as the stage takes every
// touch beneath it, so what it covers counts no more.
#include <cxxabi.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/states/PlayFixture.h"
#include "support/OpenScreen.h"
#include "hud/HudButton.h"
#include "hud/HudMenuButon.h"
#include "hud/HudScrollButton.h"
#include "shell/Kelto.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/ArgoOpening.h"
#include "states/CreditsState.h"
#include "states/CustomGameState.h"
#include "states/GameEndStates.h"
#include "states/HelpState.h"
#include "states/LevelEndState.h"
#include "states/MenuState.h"
#include "states/NoteListState.h"
#include "states/NoteState.h"
#include "states/PauseState.h"
#include "states/PlayHubState.h"
#include "states/RecordsState.h"
#include "states/TextLogState.h"
#include "states/TitleState.h"
#include "states/VantorelState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"

namespace kelto::test {
namespace {

using C = Configuration;

/// Neighbouring controls keep at least this many points between their areas.
constexpr float kGap = 2.0f;
constexpr float kEps = 0.01f;
/// The name of a nameless control as large as the stage: a tap anywhere.
constexpr const char* kCover = "a cover over the stage";

/// One control and the rectangles (stage points) where a touch finds it.
struct Area {
    std::string name;
    std::vector<plat::Rect> rects;
};

std::string className(const plat::DisplayObject& o) {
    int status = 0;
    char* s = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string n = status == 0 && s ? s : typeid(o).name();
    std::free(s);
    return n.substr(n.rfind(':') == std::string::npos ? 0 : n.rfind(':') + 1);
}

/// The control's own name, its text, or the first name among its pictures, or its class.
std::string nameOf(const plat::DisplayObject& o) {
    if (!o.name.empty()) return o.name;
    if (const auto* text = dynamic_cast<const KeltoTextField*>(&o)) return text->text();
    if (const auto* s = dynamic_cast<const plat::Sprite*>(&o))
        for (const auto& c : s->children())
            if (c->visible && !c->name.empty()) return c->name;
    return className(o);
}

/// The visible, touchable pictures under o (o itself when it is one), as stage rectangles.
void hittable(const plat::DisplayObject& o, const plat::Stage& stage, std::vector<plat::Rect>& out) {
    if (!o.visible || !o.touchable) return;
    if (const auto* s = dynamic_cast<const plat::Sprite*>(&o)) {
        for (const auto& c : s->children()) hittable(*c, stage, out);
        return;
    }
    const plat::Rect r = o.getBounds(&stage);
    if (r.width > kEps && r.height > kEps) out.push_back(r);
}

bool coversStage(const plat::Rect& r, const plat::Stage& stage) {
    return r.x <= kEps && r.y <= kEps && r.x + r.width >= stage.stageWidth() - kEps &&
           r.y + r.height >= stage.stageHeight() - kEps;
}

/// The controls a touch can reach now, in drawing order.
std::vector<Area> reachableControls() {
    const plat::Stage& stage = plat::Runtime::get().display().stage();
    std::vector<Area> found;
    std::function<void(const plat::DisplayObject&)> walk = [&](const plat::DisplayObject& o) {
        if (!o.visible || !o.touchable) return;
        const bool surface = dynamic_cast<const Hud*>(&o) || dynamic_cast<const Kelto*>(&o) || &o == &stage;
        if (!surface && o.hasEventListener(plat::DisplayEvents::Touch)) {
            Area a{nameOf(o), {}};
            hittable(o, stage, a.rects);
            if (std::any_of(a.rects.begin(), a.rects.end(), [&](const plat::Rect& r) { return coversStage(r, stage); })) {
                found.clear();
                if (a.name == className(o)) a.name = kCover;
            }
            if (!a.rects.empty()) found.push_back(std::move(a));
            return;
        }
        if (const auto* s = dynamic_cast<const plat::Sprite*>(&o)) {
            for (const auto& c : s->children()) walk(*c);
            return;
        }
        const plat::Rect r = o.getBounds(&stage);
        if (coversStage(r, stage)) found.clear();
    };
    walk(stage);
    return found;
}

/// The distance between two rectangles along the axis where they lie apart; negative when they overlap.
float apart(const plat::Rect& a, const plat::Rect& b) {
    const float dx = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
    const float dy = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
    return std::max(dx, dy);
}

std::string describe(const plat::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return s.str();
}

class ControlAreas;

/// Two controls laid over one another, at one screen height or (-1) at both.
struct Over {
    std::string a, b;
    int adjustment = -1;
};

/// A screen or overlay brought up over the fixture, and the pairs of its controls that lie over one another
/// where they are placed.
struct Screen {
    const char* name;
    std::function<void(ControlAreas&)> open;
    std::vector<Over> laidOver = {};
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class ControlAreas : public PlayTest, public ::testing::WithParamInterface<std::tuple<int, Screen>> {
public:
    using PlayTest::begin;
    using PlayTest::winRanked;
    int adjustment() const override { return std::get<0>(GetParam()); }

    template <class S, class... A>
    std::shared_ptr<S> show(A&&... args) {
        return openScreen<S>(*root, true, std::forward<A>(args)...);
    }
    template <class S, class... A>
    std::shared_ptr<S> stack(A&&... args) {
        return openScreen<S>(*root, false, std::forward<A>(args)...);
    }
    static void press(const std::shared_ptr<Button>& b) {
        ASSERT_TRUE(b);
        tapOn(b);
    }
    /// A game whose HUD holds five spells and two candies, with the skip button shown.
    void fullHud() {
        begin(C::NORMAL);
        Hud& hud = *game().hud;
        for (SkillType t : {SkillType::Snowball, SkillType::Floe, SkillType::Dash, SkillType::Gale, SkillType::Flames}) {
            auto s = SkillFactory::newSkill(t);
            hero().giveSkill(s);
            hud.addSkill(s);
        }
        hero().acquireScroll(SkillFactory::newSkill(SkillType::Jump));
        hero().acquireScroll(SkillFactory::newSkill(SkillType::Blast));
        hud.updateSkills();
        hud.makeSkipSceneVisible();
        run(0.1);
    }
    void openMenu() {
        game().hud->menuButton->openMenu();
        run(0.1);
    }
};

TEST_P(ControlAreas, NoTwoOverlapAndEachLiesInsideTheStage) {
    const Screen& screen = std::get<1>(GetParam());
    screen.open(*this);
    if (HasFatalFailure()) return;
    run(0.05);
    const plat::Stage& stage = plat::Runtime::get().display().stage();
    const auto controls = reachableControls();
    ASSERT_FALSE(controls.empty()) << screen.name << " shows no control";
    std::string listing;
    for (const Area& a : controls) listing += "  " + a.name + " " + describe(a.rects.front()) + "\n";
    SCOPED_TRACE(listing);

    for (const Area& a : controls)
        for (const plat::Rect& r : a.rects) {
            if (coversStage(r, stage)) continue;   // a tap anywhere
            EXPECT_TRUE(r.x >= -kEps && r.y >= -kEps && r.x + r.width <= stage.stageWidth() + kEps &&
                        r.y + r.height <= stage.stageHeight() + kEps)
                << a.name << " " << describe(r) << " reaches past the stage";
        }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Area &a = controls[i], &b = controls[j];
            const bool onPurpose = std::any_of(screen.laidOver.begin(), screen.laidOver.end(), [&](const Over& o) {
                return (o.adjustment < 0 || o.adjustment == adjustment()) &&
                       ((o.a == a.name && o.b == b.name) || (o.a == b.name && o.b == a.name));
            });
            if (onPurpose) continue;
            for (const plat::Rect& ra : a.rects)
                for (const plat::Rect& rb : b.rects) {
                    const float d = apart(ra, rb);
                    EXPECT_GE(d, kGap - kEps) << a.name << " " << describe(ra) << " and " << b.name << " "
                                              << describe(rb) << (d < 0 ? " overlap" : " touch");
                }
        }
}

const Screen kScreens[] = {
    {"title", [](ControlAreas& t) { t.show<TitleState>(); GameTest::run(0.6); }},
    {"story intro", [](ControlAreas& t) { t.show<ArgoOpening>(); GameTest::run(7.0); }},
    {"play hub", [](ControlAreas& t) { t.show<PlayHubState>(); GameTest::run(0.5); }},
    {"custom picker", [](ControlAreas& t) { t.show<CustomGameState>(); }},
    {"about page", [](ControlAreas& t) { t.show<VantorelState>(); }},
    {"credits", [](ControlAreas& t) { t.show<CreditsState>(false); GameTest::run(1.0); }},
    {"help from the title",
     [](ControlAreas& t) {
         t.show<TitleState>();
         GameTest::run(0.6);
         t.stack<HelpState>(true);
     }},
    {"records", [](ControlAreas& t) { t.show<RecordsState>(); }},
    {"records asking twice",
     [](ControlAreas& t) {
         auto records = t.show<RecordsState>();
         ControlAreas::press(records->resetLadderButton);
         ControlAreas::press(records->resetAllButton);
     }},
    {"found notes",
     [](ControlAreas& t) {
         for (int note : {0, 7, 30, 42}) lifetimeRecord().addNoteIndex(note);
         t.show<RecordsState>();
         t.stack<NoteListState>();
     },
     // The grid's last row (its cells of a fixed 40 points) reaches 5 points below the back button's top on a
     // short screen, both where they are placed.
     {{"hud_backbutton", "NoteListCell", 0}}},
    {"a found note",
     [](ControlAreas& t) {
         lifetimeRecord().addNoteIndex(7);
         t.show<RecordsState>();
         t.stack<NoteListState>();
         t.stack<NoteState>(-1, 7);
     }},
    {"the game's HUD", [](ControlAreas& t) { t.fullHud(); }},
    {"the HUD with a candy armed",
     [](ControlAreas& t) {
         t.fullHud();
         tapOn(GameTest::game().hud->rightScroll);
     }},
    {"the placement note", [](ControlAreas& t) { t.start(C::PLACEMENT); GameTest::run(0.5); }},
    {"in-game menu", [](ControlAreas& t) { t.begin(C::NORMAL); t.openMenu(); }},
    {"in-game menu of a story", [](ControlAreas& t) { t.begin(C::STORY); t.openMenu(); }},
    {"the menu's confirmation",
     [](ControlAreas& t) {
         t.begin(C::NORMAL);
         t.openMenu();
         ControlAreas::press(onTop<MenuState>()->resignButton);
     }},
    {"help from the menu",
     [](ControlAreas& t) {
         t.begin(C::NORMAL);
         t.openMenu();
         ControlAreas::press(onTop<MenuState>()->helpButton);
     }},
    {"level end",
     [](ControlAreas& t) {
         t.begin(C::EASY);
         GameTest::hero().advanceToNextLevel();
         GameTest::run(0.5);
     }},
    {"win",
     [](ControlAreas& t) {
         t.winRanked();
         GameTest::run(4.1);
     },
     {{kCover, GameEndState::kTapToContinue}}},
    {"ranked loss",
     [](ControlAreas& t) {
         t.begin(C::EASY, true);
         GameTest::hero().die();
         GameTest::run(6.5);
     }},
    {"practice loss",
     [](ControlAreas& t) {
         t.begin(C::HARD);
         GameTest::hero().die();
         GameTest::run(6.5);
     }},
    {"placement result",
     [](ControlAreas& t) {
         t.begin(C::PLACEMENT);
         GameTest::hero().die();
         GameTest::run(6.5);
     }},
    {"story loss",
     [](ControlAreas& t) {
         t.start(C::STORY);
         GameTest::hero().die();
         GameTest::run(6.5);
     },
     {{kCover, GameEndState::kTapToContinue}}},
    {"text log", [](ControlAreas& t) { t.begin(C::EASY); t.stack<TextLogState>(); }},
    {"pause", [](ControlAreas& t) { t.begin(C::EASY); t.stack<PauseState>(); }},
};

std::string rowName(const ::testing::TestParamInfo<std::tuple<int, Screen>>& info) {
    std::string n = std::get<1>(info.param).name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n + "_at_" + std::to_string(480 + 2 * std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ControlAreas, ::testing::Combine(::testing::Values(0, 44), ::testing::ValuesIn(kScreens)),
                         rowName);

} // namespace
} // namespace kelto::test
