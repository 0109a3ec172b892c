#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "texts/Dialogue.h"

namespace kelto {

/// The game's texts: the speaker codes, the conversation catalogue, the objective banners, the intro
/// notes, the loss lines and the one hundred collectible notes. All-static and fixed once the
/// program has started; nothing changes a text afterwards. A conversation is an array of lines in the
/// order they are shown; callers hand the whole array to a conversation player and never index into
/// it or change it. The tables must not be read from another file's static initialisers.
struct TextConversations {
    TextConversations() = delete;

    using Conversation = std::vector<Dialogue>;

    // ---- Speaker codes: 0 to 11 are dense, one portrait each, made in code order ----
    static constexpr int NONE = -1;       // system messages
    static constexpr int KING = 0;
    static constexpr int CHAUNKO = 1;
    static constexpr int KELTO = 2;       // the hero: his lines are a single blank
    static constexpr int QUILLSH = 3;
    static constexpr int ARGO = 4;
    static constexpr int FOXY = 5;
    static constexpr int CURSEKID = 6;
    static constexpr int BRUTE = 7;
    static constexpr int VARGAS = 8;
    static constexpr int GWENNY = 9;
    static constexpr int TRICKSTER = 10;
    static constexpr int JESTER = 11;

    /// The text of every hero line.
    static constexpr std::string_view KELTO_LINE = " ";

    // ---- The conversation catalogue, in declaration order ----
    static const Conversation storyModeLevelComplete;
    static const Conversation tutorialComplete;
    static const Conversation OpeningCutscenePreQuillsh;
    static const Conversation OpeningCutscenePostQuillsh;
    static const Conversation OpeningCutsceneReleasePlayer;
    static const Conversation OpeningCutsceneExit1;
    static const Conversation OpeningCutsceneExit2;
    static const Conversation OpeningCutsceneExit3;
    static const Conversation OpeningCutsceneExit4;
    static const Conversation ChaunkoChaseOpening;
    static const Conversation Level1OpeningCutscene;
    static const Conversation Level2OpeningCutscene;
    static const Conversation Level3OpeningCutscene;
    static const Conversation Level4OpeningCutscene;
    static const Conversation Level5OpeningCutscene;
    static const Conversation Level6OpeningCutscene;
    static const Conversation Level6PipeCutscene;
    static const Conversation Level6Careful;
    static const Conversation Level6Angry;
    static const Conversation Level6FreakOut;
    static const Conversation Level6HoleOpened;
    static const Conversation Level6KeltoFellDown;
    static const Conversation Level7OpeningCutscene;
    static const Conversation Level8OpeningCutscene;
    static const Conversation Level8MiddleCutscene;
    static const Conversation Level8MiddleCutscene1;
    static const Conversation Level8MiddleCutscene2;
    static const Conversation Level8MiddleCutscene3;
    static const Conversation Level8MiddleCutscene4;
    static const Conversation Level8MiddleCutscene5;
    static const Conversation PreBossFightCutscene1;
    static const Conversation PreBossFightCutscene2;
    static const Conversation PreBossFightCutscene3;
    static const Conversation PreBossFightCutscene4;
    static const Conversation PreBossFightCutscene5;
    static const Conversation PreBossFightCutscene6;
    static const Conversation BossFightStopMessingMyPortals;
    static const Conversation BossFightCantTouchThis;
    static const Conversation BossGotBumped;
    static const Conversation FinalCutscene1;
    static const Conversation FinalCutscene2;
    static const Conversation FinalCutscene3;
    static const Conversation TutorialCutsceneOpening;
    static const Conversation TutorialCutsceneFirstTile;
    static const Conversation TutorialCutsceneRatDead;
    static const Conversation TutorialCutsceneSecondTile;
    static const Conversation TutorialCutscenePushRatBack;
    static const Conversation TutorialCutsceneThirdTile;
    static const Conversation TutorialCutsceneRatGotPushed;
    static const Conversation TutorialCutscene5;
    static const Conversation TutorialCutsceneReceiveSnowball;
    static const Conversation TutorialCutsceneStartedCasting;
    static const Conversation TutorialCutsceneSpellCasted;
    static const Conversation TutorialMoveCloser;
    static const Conversation TutorialCutsceneSecondRatDead;
    static const Conversation TutorialCutsceneFourthTile;
    static const Conversation TutorialCutsceneFifthTile;
    static const Conversation TutorialCutsceneScrollTile;
    static const Conversation TutorialCutscene13;
    static const Conversation Tutorial2_1;
    static const Conversation Tutorial2_2;
    static const Conversation Tutorial2_3;
    static const Conversation Tutorial2_4;
    static const Conversation Tutorial2_NoKillSlime;
    static const Conversation Tutorial2_5;
    static const Conversation Tutorial2_55;
    static const Conversation Tutorial2_6;
    static const Conversation Tutorial2_7;
    static const Conversation Tutorial2_8;
    static const Conversation practiceModeIntro;
    static const Conversation ArgoOpeningLine1;
    static const Conversation ArgoOpeningLine2;
    static const Conversation ArgoOpeningLine3;
    static const Conversation ArgoOpeningLine4;
    static const Conversation ArgoOpeningLine5;
    static const Conversation ArgoOpeningLine6;
    static const Conversation Argo25Percent1;
    static const Conversation Argo25Percent2;
    static const Conversation Argo25Percent3;
    static const Conversation Argo25Percent4;
    static const Conversation Argo25Percent5;
    static const Conversation Argo25Percent6;
    static const Conversation Argo50Percent1;
    static const Conversation Argo50Percent2;
    static const Conversation Argo50Percent3;
    static const Conversation Argo50Percent4;
    static const Conversation Argo50Percent5;
    static const Conversation Argo50Percent6;
    static const Conversation Argo75Percent1;
    static const Conversation Argo75Percent2;
    static const Conversation Argo75Percent3;
    static const Conversation Argo75Percent4;
    static const Conversation Argo75Percent5;
    static const Conversation Argo75Percent6;
    static const Conversation Argo100Percent1;
    static const Conversation Argo100Percent2;
    static const Conversation Argo100Percent3;
    static const Conversation Argo100Percent4;
    static const Conversation Argo100Percent5;
    static const Conversation Argo100Percent6;
    static const Conversation ratInformation;
    static const Conversation foxyInformation;
    static const Conversation slimeInformation;
    static const Conversation bruteInformation;
    static const Conversation tricksterInformation;
    static const Conversation troggleInformation;
    static const Conversation charlesInformation;
    static const Conversation lichInformation;
    static const Conversation batInformation;
    static const Conversation blackBatInformation;
    static const Conversation yetiInformation;
    static const Conversation curseKidInformation;
    static const Conversation vargasInformation;
    static const Conversation ranOutOfBarrier;
    static const Conversation ranOutOfBarrierStory;
    static const Conversation CharlesGreeting;
    static const Conversation PlacementTestOpening;
    static const Conversation GwennyTaunt1;
    static const Conversation GwennyTaunt2;
    static const Conversation BruteTaunt1;
    static const Conversation BruteTaunt2;
    static const Conversation VargasTaunt1;
    static const Conversation VargasTaunt2;
    static const Conversation TricksterTaunt1;
    static const Conversation TricksterTaunt2;
    static const Conversation FoxyTaunt1;
    static const Conversation FoxyTaunt2;
    static const Conversation CurseKidTaunt1;
    static const Conversation CurseKidTaunt2;
    /// The mentor's jibe when the hero eats a cursed candy.
    static const Conversation CurseCandyEaten;
    /// The mentor's remarks on Charles the Slime: on waking him, after his shove, at his death.
    static const Conversation CharlesHello;
    static const Conversation CharlesPraise;
    static const Conversation CharlesLament;
    /// The line each court character says when the hero bumps it.
    static const Conversation ChaunkoBumped;
    static const Conversation ChaseChaunkoBumped;
    static const Conversation KingBumped;
    static const Conversation JesterBumped;
    static const Conversation QuillshBumped;
    /// Each introduction monster's two lines: at its first meeting, then (as a rule) the mentor's advice.
    static const Conversation IntroSlimeMeeting;
    static const Conversation IntroSlimeAdvice;
    static const Conversation IntroTricksterMeeting;
    static const Conversation IntroTricksterAdvice;
    static const Conversation IntroFoxyMamaMeeting;
    static const Conversation IntroFoxyMamaAdvice;
    static const Conversation IntroBruteMeeting;
    static const Conversation IntroBruteAdvice;
    static const Conversation IntroBatMeeting;
    static const Conversation IntroBatAdvice;
    static const Conversation IntroTroggleMeeting;
    static const Conversation IntroTroggleAdvice;
    static const Conversation IntroLichMeeting;
    static const Conversation IntroLichAdvice;
    static const Conversation IntroCurseKidMeeting;
    static const Conversation IntroCurseKidAdvice;
    static const Conversation IntroLordVargasMeeting;
    static const Conversation IntroLordVargasAdvice;
    /// What the court characters who lose nothing to a hit say when struck.
    static const Conversation ChaunkoHurt;
    static const Conversation ChaseChaunkoHurt;
    static const Conversation QuillshHurt;

    /// A conversation with the name of its field.
    struct NamedConversation {
        std::string_view name;
        const Conversation* lines;
    };
    /// All conversations of the catalogue in declaration order (for tools and tests).
    static const std::vector<NamedConversation>& catalogue();

    // ---- Objective banners ----
    static const std::string levelOneObjective;
    static const std::string levelSixObjective;
    static const std::string levelBossFightObjective;
    static const std::string levelBossFightObjective2;

    // ---- Intro notes, by intro code 0 to 3 ----
    static const std::string storyModeIntro;
    static const std::string playModeNoteIntro;
    static const std::string placementModeIntro;
    static const std::string titleScreenStoryModeWarning;

    // ---- The villain's boasts on the play-mode loss screen ----
    static const std::string playerLoss1;
    static const std::string playerLoss2;
    static const std::string playerLoss3;
    static const std::string playerLoss4;
    static const std::string playerLoss5;

    static const std::string STRING_TAP_TO_CONTINUE;

    // ---- Collectible notes: the index is a note's identity everywhere ----
    static constexpr int NUMBER_OF_NOTES = 100;
    /// The notes as written, rule figures still named as "{name}" (see TextFigures).
    static const std::array<std::string_view, NUMBER_OF_NOTES> storyModeNoteTemplates;
    /// The notes as shown, figures filled in.
    static const std::array<std::string, NUMBER_OF_NOTES> storyModeNotes;
};

} // namespace kelto
