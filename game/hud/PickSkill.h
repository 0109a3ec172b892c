#pragma once
// The spell picker panels: one offer per discipline, chosen by the colour of a
// tap map under the finger and learnt with the learn button; the same panel
// without offers, which may show a newly introduced monster; and a plain HUD
// picture with a line of text.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/KeltoSprite.h"
#include "core/Kinds.h"

namespace plat { class Bitmap; class Event; class Image; class MovieClip; }

namespace kelto {

class Actor;
class KeltoTextField;
class Skill;

/// What both picker panels share: the tap map, the back panel, the learn button and the hero's clip.
class SkillPickPanel : public KeltoSprite {
public:
    static constexpr float kBackX = 73, kBackY = 100;
    static constexpr float kLearnX = 120, kLearnY = 367;
    static constexpr float kHeroX = 128, kHeroY = 209;

    explicit SkillPickPanel(std::function<void()> doneCallback);
    ~SkillPickPanel() override;
    void dispose() override;

    /// The tap map's colour under a stage point, read at the rounded point in the panel's own space (the
    /// stage point itself for a panel at the stage's origin); 0x000000 without the map.
    uint32_t colorAt(float stageX, float stageY) const;

    std::function<void()> doneCallback;
    std::shared_ptr<plat::Image> back;
    std::shared_ptr<plat::Image> learnButton;
    std::shared_ptr<plat::MovieClip> hero;

protected:
    void addBack();
    void addLearnButton();
    /// The hero's looping clip at fps; from then on touches go to onTap.
    void addHero(double fps);
    /// A touch in its began phase on the panel, with the map's colour under it.
    virtual void onTap(uint32_t color) = 0;
    /// Stops the hero's clip and stops listening.
    void stopListening();

private:
    void touched(plat::Event& event);
    std::shared_ptr<plat::Bitmap> tapMap_;
};

class PickSkill;

/// One offer of the picker: the next spell of a discipline, or "Done!" when the hero has them all.
class SkillButton {
public:
    static constexpr float kSize = 57;
    static constexpr float kDrop = 6;
    static constexpr float kGlowShift = 43;

    /// With a spell, its dark offer picture at (x, y + 6) on the panel; without, the text "Done!".
    SkillButton(float x, float y, std::shared_ptr<Skill> spell, PickSkill& panel);

    /// The spell's picker text as a system message, the on picture, the discipline's grid; nothing without a spell.
    void turnOn();
    /// The dark picture again; nothing without a spell.
    void turnOff();
    const std::shared_ptr<Skill>& getSkill() const { return skill; }

    std::shared_ptr<Skill> skill;
    PickSkill* parent;
    std::shared_ptr<plat::Image> bitmap;
    std::string selectedBitmapData;
    std::string unselectedBitmapData;
    /// Made beside the offer but never put on the panel, so it never shows.
    std::shared_ptr<plat::Image> glow;
    std::shared_ptr<KeltoTextField> doneText;
    bool selected = false;
};

/// The panel on which the hero would choose his next spell, one offer per discipline.
class PickSkill : public SkillPickPanel {
public:
    static constexpr float kIceX = 77, kIceY = 97;
    static constexpr float kAirX = 131, kAirY = 135;
    static constexpr float kFireX = 185, kFireY = 97;
    static constexpr float kGridY = 220, kGridW = 320, kGridH = 148;

    explicit PickSkill(std::function<void()> doneCallback);

    /// The offer of a discipline: a new spell of the kind at the position of the spells of that discipline
    /// the hero holds; none when he holds all three, or without a hero.
    static std::shared_ptr<Skill> offerFor(DisciplineType discipline);
    /// The grid picture shows the discipline's grid.
    void showGrid(DisciplineType discipline);

    std::unique_ptr<SkillButton> iceButton;
    std::unique_ptr<SkillButton> airButton;
    std::unique_ptr<SkillButton> fireButton;
    SkillButton* selectedButton = nullptr;
    std::shared_ptr<plat::Image> grid;

protected:
    void onTap(uint32_t color) override;

private:
    /// Learns the selected offer and closes the panel.
    void learn();
};

/// The picker panel without offers; it may show a sample of the monster the level introduces.
class EmptyPickSkill : public SkillPickPanel {
public:
    static constexpr float kLabelX = 25, kLabelY = 435;
    static constexpr float kSampleX = 130, kSampleY = 440;

    explicit EmptyPickSkill(std::function<void()> doneCallback);

    std::shared_ptr<KeltoTextField> newMonsterText;
    std::shared_ptr<Actor> sample;

protected:
    void onTap(uint32_t color) override;
};

/// The HUD's back picture with a line of red text over it.
class FakeHud : public KeltoSprite {
public:
    static constexpr const char* kLine = "Kelto, what have I told you about TextFields?";
    static constexpr uint32_t kLineColor = 0xFF0000;
    static constexpr int kLineSize = 24;

    FakeHud();

    std::shared_ptr<plat::Image> hudback;
    std::shared_ptr<KeltoTextField> line;
};

} // namespace kelto
