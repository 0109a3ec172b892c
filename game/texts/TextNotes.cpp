/*
 * Defines the fixed display strings as class statics, then builds the shown notes from their
 * templates. The single strings are stored exactly as typed, while the one hundred note templates
 * pass through TextFigures::fill once, at program start, and land at the same index in
 * storyModeNotes. The templates are string views over literals and need no start-up code. Whatever
 * is built at start-up is built top to bottom within this file but in no fixed order against other
 * files, so code elsewhere may rely on these texts only once start-up is over.
 */
#include "texts/TextConversations.h"

#include "texts/TextFigures.h"

// The plain texts: objective banners, intro notes, the villain's loss boasts and the one hundred
// collectible notes. Each text is written once, here. Notes 0 to 6 are the rare ones, 7 explains
// notes, 8 to 47 are writings of the kingdom, 48 to 92 tips and 93 to 99 facts about the game's
// making. Tips name every rule figure as "{name}" so that the figure is always the one the rules use.

namespace kelto {

using TC = TextConversations;

// ---- Objective banners ----

const std::string TC::levelOneObjective = "OBJECTIVE:\nBump the Jelly\ninto the water.";
// The line breaks are typed by hand: a heading and two short lines of task, here "OBJECTIVE:",
// "Find the jammed" and "sewer pipe.". All four banners have this three-line shape. Adding words
// without moving a \n widens one line, and adding another \n makes a fourth line, so a reworded
// banner should be looked at on screen.
const std::string TC::levelSixObjective = "OBJECTIVE:\nFind the jammed\nsewer pipe.";
// The middle line, "Bump the pillars back", has 21 characters and is the longest line of the four
// banners, so it is the one to check first when the banner's font or width changes.
const std::string TC::levelBossFightObjective = "OBJECTIVE:\nBump the pillars back\nonto the portals.";
// The boss fight has two banners in two separate strings: the one above for the pillars and this
// one for Argo himself. Like the other single strings it does not go through TextFigures::fill in
// this file, so a "{name}" mark typed into it would stay as braces and a name. Write a rule figure
// into a note template instead if it has to follow the constant.
const std::string TC::levelBossFightObjective2 = "OBJECTIVE:\nKnock Argo\ninto the water!";

// ---- Intro notes ----

const std::string TC::storyModeIntro =
    "Welcome to Kelto, the turn-based game of tactical BUMPING! Remember to take your time and think "
    "about your moves. When you can, check out the MANUAL, which you can access via the top right ? orb "
    "at the menu or title screen!";
// Neighbouring literals are joined by the compiler with nothing put between them, so the space
// that ends a piece is the space between two words: "Show " and "him" give "Show him", and without
// it the player would read "Showhim". When a text is re-wrapped in the source, keep that space on
// exactly one side of the cut. The same holds for the note templates further down.
const std::string TC::playModeNoteIntro =
    "Oh, no! The evil undead Prince Argo is back, and he's threatening the Royal Toy supply! Kelto! Show "
    "him what'll happen if he dares show his face!";
// The \n marks shape this text as a letter: the paragraph, then "Good luck!" on a line of its own,
// then an empty line made by the double \n, then the signature behind three spaces. The paragraph
// itself holds no \n, so where it wraps is up to the code that draws it. The breaks in the source
// do not show in the text.
const std::string TC::placementModeIntro =
    "Let's see where you are in your studies, Kelto. Kill monsters efficiently (in as few turns as "
    "possible) to get more points. After this match, we'll place you in a RANK that's good for you! "
    "\nGood luck! \n\n   - Quillsh";
// The mode names are plain words inside the string, so renaming Story Mode or Play Mode elsewhere
// does not change them here. Story mode is also named in the tips, in note 90.
const std::string TC::titleScreenStoryModeWarning =
    "Unless you already know how to play, it's highly recommended that you play Story Mode before "
    "getting into Play Mode.";

// ---- Argo's boasts on the play-mode loss screen ----

const std::string TC::playerLoss1 = "HA! The toys are MINE now! ALL of them!";
// The five boasts are separate named strings and not an array, so there is no index or count to
// keep in step. A sixth needs a declaration in the struct as well as a definition here, and code
// that chooses among the boasts has to name the new one too.
const std::string TC::playerLoss2 = "Bumped at LAST! Off to my shelf now!";
const std::string TC::playerLoss3 =
    "Did you see THAT? Not a toy saved! Prince Argo WINS, and he wins FOREVER!";
// "Barrier" is also the word the tips use for the points the hero loses, for instance in notes 85
// and 86. If the term changes, change it in the boast and the notes together.
const std::string TC::playerLoss4 = "Out of BARRIER? Oh, how very SAD! Shall I fetch a hanky?";
// The father meant here is King Rowland, whose son is Kelto in note 16. King Bartholomew, who
// signs note 0, is the father of Argo in note 10. A new text that names the king has to pick the
// right one.
const std::string TC::playerLoss5 =
    "MWAHAHA! Run home to your father, kitten! The toys stay HERE, with ME!";

// Code finds this string by its name, unlike the notes that follow, which are found by position.
// It can therefore be moved among the single strings without any effect on its users.
const std::string TC::STRING_TAP_TO_CONTINUE = "Tap to continue";

// ---- The collectible notes ----

const std::array<std::string_view, TC::NUMBER_OF_NOTES> TC::storyModeNoteTemplates = {
    // 0 to 6: rare notes
    "My son,\nThe Toy Vault is not closed to you for ever. Say sorry to your brother, dig up his "
    "little boat, and you may have a toy of your very own.\nYour loving father, King Bartholomew",
    "Day forty thousand and something. Still undead. Still no toys. Carved my own face in stone "
    "today. It is very handsome. Nobody came to look at it.\n- A.",
    "The Old Words\nWhen the toys are taken and the drains run full, a small prince shall come. "
    "He shall not strike, nor claw, nor bite. He shall BUMP, and the water shall do the rest.",
    "deer king\nmy ball went in the moat. can the prins get it out. he is good at water. i "
    "drew him a fish.\nfrom Pim age six",
    "Sire,\nI hereby resign as tutor to Prince Kelto, who today chased a duck through my "
    "study and into the ink.\nQuillsh\n(Not sent. He said sorry. With his eyes.)",
    "How to Bump a Ghost",
    "Dear Prince Argo,\nYour mother asks you, once more, to come up from the caves for supper. "
    "It is fish pie. You used to like fish pie.\nThe Steward",
    // 7: the note about notes
    "About Notes\nNotes like this one lie hidden on tiles all over the kingdom. Step on one to "
    "pick it up and read it. Every note you find is kept, so you can read it again from the "
    "records screen. There are a hundred to find: tales, tips, and secrets!",
    // 8 to 47: writings of the kingdom
    "A History of the Castle, I\nThe castle was raised on an island in a lake. That is why water "
    "runs through every floor of it, even the cellars, and why its builders were always damp.",
    "A History of the Castle, II\nThe first king, Bartholomew the Round, had the Royal Toy Vault dug "
    "under the cellars, \"so that no child of this house shall ever be bored.\"",
    "A History of the Castle, III\nKing Bartholomew had two sons. The elder, Argo, was clever, "
    "proud and famous for his temper. The younger was famous for his naps.",
    "A History of the Castle, IV\nArgo was barred from the Toy Vault after he buried his brother's "
    "toy boat in the courtyard. He swore he would have every toy in the land one day.",
    "A History of the Castle, V\nOn a night of storms Prince Argo went down into the caves under "
    "the sewers with a lantern and a book of curses. He did not come back up.",
    "A History of the Castle, VI\nFor years the castle heard knocking from below. The court wizard "
    "sealed the old caves with pillars and a spell of sleep, and the knocking stopped.",
    "A History of the Castle, VII\nEvery court wizard since has kept one rule: never unblock the "
    "deep drains. (A coffee ring, and in the margin: \"Which drains? Q.\")",
    "A History of the Castle, VIII\nThe castle's licorice mines were closed in that same century, "
    "after the miners complained that the licorice was looking back at them.",
    "A History of the Castle, IX\nToday the castle is ruled by King Rowland, a great lover of toys "
    "and feasts, and of his son, Prince Kelto, who has never once sat still.",
    "The Rules of Hexball, I\nHexball is played on a floor of six-sided tiles, with one ball "
    "and two teams. The ball may be kicked, nudged or bumped, but never carried.",
    "The Rules of Hexball, II\nA goal is scored when the ball rolls into the other team's "
    "water. A ball in your own water is a \"splash\", and counts for the other side.",
    "The Rules of Hexball, III\nNo two players may share a tile. A player bumped into the water "
    "must swim to the side and sit out the next round, dripping.",
    "The Rules of Hexball, IV\nBats may not play, as they fly over the water and that is "
    "cheating. Jellies may keep goal if they promise not to go flat.",
    "The Rules of Hexball, V\nThe winners lift the Hexball Cup, which is kept in the Royal "
    "Toy Vault. (Notice: the Cup has been missing since Tuesday.)",
    "The Jelly Who Wanted to Fly, I\nOnce there was a jelly who watched the bats every "
    "night and sighed. \"If only I could fly,\" it said, \"I would never be bumped again.\"",
    "The Jelly Who Wanted to Fly, II\nSo it lay flat, and a brute stepped on it, and up "
    "the brute went, right over the water. \"Well,\" said the jelly, \"that is almost as good.\"",
    "Ode to an Orb, I\nO little light upon the floor,\nyou glow and hum and ask no more.\nI "
    "step on you, and then I find\nmy spells come back, one step behind.",
    "Ode to an Orb, II\nYou do not bite, you do not shove,\nyou never sulk like Argo does.\nSo "
    "here's to you, my glowing friend:\nyou fade, but I come back again.",
    "Chaunko's Fish Stew\nOne fish, caught by hand. One pot of moat water, boiled long. One onion, "
    "if the cook isn't looking. Stir until the prince comes sniffing.",
    "Licorice Pudding (Do Not Make)\nTake licorice from the old mines. Add sugar. Watch it look "
    "at you. Put it back. Close the lid. Tell no one. Have a biscuit instead.",
    "Floe Sorbet\nFreeze a splash of juice with a Floe spell on a warm day. Scrape it off the "
    "tile quickly, before it melts or a squid gets to it. Serves two.",
    "Guard Journal\nDay one on the night watch. Nothing happened. Then the prince ran past with "
    "a sock in his mouth. Chased him. Lost him. Found the sock. Kept it as evidence.",
    "Guard Journal, Later\nHeard dripping in the cellars again. Went to look. Found wet footprints, "
    "too many toes. Didn't like them. Came back up and had a cup of tea.",
    "From the Journal of Quillsh\nTaught the prince about orbs today. He listened for almost a "
    "minute, which is a record, then fell asleep on one. It did not recharge him.",
    "From the Journal of Quillsh, II\nThe prince bumped the cook's jelly into the soup. I have told "
    "him we only bump MONSTERS into water. He looked at the jelly. I take his point.",
    "Tuesday. Toy Vault door found open. Inside, only a smell of graves and a trail of black sticky "
    "dust. Tasted it. Licorice. I have a bad feeling about this. Q.",
    "The Castle Crier: Weather\nWet in the cellars, wetter in the dungeons, and soaking in the "
    "sewers. Clear upstairs, where the King asks that you wipe your feet.",
    "The Castle Crier: Lost and Found\nLost: every toy in the kingdom. Found: one sock, chewed, "
    "now held by the night watch. If it is yours, please do not ask for it back.",
    "The Castle Crier: Letters\n\"Sir, the moat has ducks in it again. Whose job is it to chase "
    "them?\" The editor replies: it appears to be the prince's.",
    "The Castle Crier: Sport\nThe Hexball final is off, the Cup being missing. The Jesters' team "
    "will instead play a match of Catch the Pie. Bring your own towel.",
    "Friends of the Jelly, Bulletin 1\nJellies are people too. Well, no. But they are soft and "
    "sweet and only shove a little. Please bump them gently, and never on a Sunday.",
    "Friends of the Jelly, Bulletin 2\nOur petition to stop the bumping of jellies has one "
    "signature. It is a jelly's. It is a bit smudged. We are proud of it all the same.",
    "Friends of the Jelly, Bulletin 3\nThe Friends are sad to report that our chairjelly has gone "
    "flat again and was sat on by a brute. Meetings go on as usual. Bring cushions.",
    "Dear Quillsh,\nThank you for the scarf. The caves here are cold and I hear things at night. "
    "Are you sure the drains are all still blocked?\nYour sister, Marrow",
    "Shopping list: fish, more fish, string, a new ball for the prince (he bumped the old one into "
    "the moat), ink, and something for the King's knees.",
    "To whoever finds this: the rats down here are not as bad as they say. They bite, yes. But then "
    "they say sorry and walk away for a bit. That's more than the squids do.",
    "Knock knock. Who's there? Jelly. Jelly who? Jelly you didn't bump me into the water, I'd tell "
    "you a better joke.\n(Found pinned to a jester's hat.)",
    "The Jester's Notice\nThe Royal Jesters will juggle, tumble and fall in the moat at the King's "
    "feast. Falling in the moat is not part of the act, but it happens every year.",
    "If you are reading this, I am stuck behind a pillar on the other side. Please do not bump the "
    "pillar. It does not work. I have tried. Send snacks.",
    "The Trickster's Riddle\nWhat is here, then there, then here again, and laughs the whole time? "
    "Answer: me. Now look behind you. Ha! Made you look.",
    // 48 to 92: tips
    "Tip: Take your time. Nothing moves until you do, so think before every tap.",
    "Tip: Bump a monster into the water to drown it. A wall or another monster behind it stops the "
    "push.",
    "Tip: Casting a spell never ends your turn. Cast first, then walk or bump.",
    "Tip: Spells recharge only when you collect orbs. Each orb takes one step off every spell's "
    "cooldown.",
    "Tip: Snowball needs {CooldownSnowball} orbs to recharge. It freezes the first monster in a line "
    "for {snowballFreezeDuration} turns and knocks it back.",
    "Tip: A Snowball thrown at a monster right next to you freezes you as well, for "
    "{iceSpellAdjacentFreezeDuration} turn.",
    "Tip: Floe lays ice a little way off and freezes the monsters on it for "
    "{iceSpellAdjacentFreezeDuration} turn. It recharges after {CooldownFloe} orbs.",
    "Tip: Floe ice over water can be walked on. It melts after {floeMeltTimer} turns and shows "
    "cracks on its last turn.",
    "Tip: Abomination makes you an ice monster for {AbominationDuration} turns. It needs "
    "{CooldownAbomination} orbs to recharge.",
    "Tip: As the Abomination you cannot be frozen, and the monsters around you freeze the moment "
    "you change.",
    "Tip: Dash zips you up to the first monster or pillar in a line, or swaps you with a monster "
    "right beside you. It recharges after {CooldownDraw} orbs.",
    "Tip: Dash leaves air vortexes along its path. A monster that steps onto a vortex gets thrown "
    "by it.",
    "Tip: Jump carries you through the air, over water and monsters. It recharges after "
    "{CooldownJump} orbs.",
    "Tip: Land a Jump on a vortex and you can jump again from there. Once you are in the air, you "
    "must finish the jump.",
    "Tip: Gale pushes every monster near you {galePushDistance} tile the way you choose, and fliers "
    "twice as far. It recharges after {CooldownGale} orbs.",
    "Tip: Heavy monsters such as Brutes can be bumped only while they stand on floe or on a "
    "vortex.",
    "Tip: Flames sets a ring of fire around you on free tiles. Monsters caught in the ring trail "
    "fire for {smokeyFlavorDuration} turn. It recharges after {CooldownFlames} orbs.",
    "Tip: A flame burns for {flameTimer} turns unless something puts it out. Laying floe on it "
    "puts it out at once.",
    "Tip: Rotisserie spins the monsters beside you one place around you. Tap to the right to spin "
    "clockwise, to the left to spin the other way.",
    "Tip: Blast strikes a short line of tiles, sets them alight and kicks you back a tile. Look "
    "behind you first! It recharges after {CooldownBlast} orbs.",
    "Tip: A frozen monster cannot act. Freeze one, then walk up and bump it in peace.",
    "Tip: A frozen flier falls like a stone. Bump a frozen bat or lich into the water and it "
    "drowns.",
    "Tip: Rats bite, then back away while their bite recharges. Their bite takes {BiteCooldown} "
    "turns.",
    "Tip: A monster tinted grey is still recharging its attack. Untinted means ready.",
    "Tip: Jellies go flat when bumped. Walk onto a flat jelly to be launched the way you were "
    "moving.",
    "Tip: A flat jelly stands up again after {SlimeTimeUntilReady} turns, or at once after it "
    "launches someone.",
    "Tip: Squids live in the water. The first thing to land on one is thrown back; a second in "
    "the same turn drowns, and takes the squid with it.",
    "Tip: Foxy throws rocks from {rangedAttackRange} tiles away in a straight line, and backs off "
    "when you get close.",
    "Tip: Gwenny's rock knocks you back a tile. Keep the water out from behind you when she is in "
    "line with you.",
    "Tip: Liches drain your barrier from up to {lichDrainDistance} tiles away, whatever stands in "
    "between. Deal with them first.",
    "Tip: A Troggle warms up for a turn, then charges down the line where it last saw you. Step "
    "aside!",
    "Tip: A pillar stops a Troggle's charge. Other monsters don't: it charges straight into them.",
    "Tip: Tricksters swap places with you from up to {TeleSwapMaxDistance} tiles away, and they "
    "always move last.",
    "Tip: A Yeti cannot be harmed or moved. It acts every other turn, so never be beside it when "
    "it acts.",
    "Tip: The Curse Kid's curse costs a point of barrier and drops a cursed candy into a free candy "
    "slot.",
    "Tip: Practice games have no score goal. They are a fine place to try out a new spell.",
    "Tip: Monsters sleep until you come within {monsterAwakenRange} tiles. Wake them a few at a "
    "time.",
    "Tip: Your barrier tops out at {keltoMaxHealth}. Each new level gives back "
    "{keltoEndLevelHealthBonus} points.",
    "Tip: Falling into the water or running out of moves costs {drowningPenalty} point of barrier.",
    "Tip: The segment bar drains {segmentDrainTimer} segment every turn in which you score nothing. "
    "Keep killing to keep it full.",
    "Tip: A kill is worth {bonusLevel4} points while the segment bar holds more than "
    "{segmentsLevel3} segments.",
    "Tip: Standing on an exit stops the segment bar draining, and leaving by the exit adds "
    "{keltoEndLevelSegmentBonus} segments.",
    "Tip: In story mode, each time your points pass {EASY_DIFFICUlTY_HP_UP_SCORE}, they start "
    "again and you win back a point of barrier.",
    "Tip: A ranked win earns {XPGainedForWin} experience, with a bonus on top for a winning streak.",
    "Tip: Stuck? The ? orb at the top right of the title screen opens the help, with the manual "
    "and a tutorial video.",
    // 93 to 99: the making of the game
    "Did you know?\nEvery picture in this game is drawn by its own code while the game is built. "
    "No image is kept with the source.",
    "Did you know?\nThe music is not recorded. A small program composes and writes out every track "
    "each time the game is built.",
    "Did you know?\nYour taps are read from two hidden colour maps: one picture for the six "
    "directions and one for the six jump directions.",
    "Did you know?\nThe game is laid out on a stage only 320 points wide, stretched to fit your "
    "screen.",
    "Did you know?\nThe letters you are reading come from a free font, turned into a sheet of "
    "tiny pictures when the game is built.",
    "Did you know?\nEvery board is {levelWidth} tiles wide and {levelHeight} tiles high, and most of "
    "it is water.",
    "Did you know?\nThe whole game runs one step at a time on a single thread, so any turn can be "
    "played again exactly the same way in a test.",
};

namespace {

// Builds the shown notes by running each template through TextFigures::fill and keeping its index,
// since that number is the note's identity. It covers all one hundred entries and not just the
// tips, because note 98, among the facts about the making, quotes {levelWidth} and {levelHeight}.
// A text without a mark, such as note 5, comes out unchanged. Both tables it depends on, the
// templates here and the figures in TextFigures, are complete before any start-up code runs, which
// is why a static initialiser can call it.
std::array<std::string, TC::NUMBER_OF_NOTES> fillNotes() {
    // Starts as one hundred empty strings, each overwritten by the loop. NUMBER_OF_NOTES sizes
    // this array and the templates alike, so i is a valid index in both.
    std::array<std::string, TC::NUMBER_OF_NOTES> notes;
    // Position in the template list is all that ties a text to its number, so inserting or
    // removing a note in the middle renumbers those after it. A comma dropped between two notes
    // still compiles: the two literals join into one note, every later note moves down by one, and
    // entry 99 becomes an empty view, which fill returns as an empty string. More than one hundred
    // entries do not compile. To replace a note, change its text in place.
    for (std::size_t i = 0; i < notes.size(); ++i) notes[i] = TextFigures::fill(TC::storyModeNoteTemplates[i]);
    // The local array is built in place or moved out, so the one hundred texts are not copied
    // again.
    return notes;
}

} // namespace

// Filled once, so reading a note later costs no scan. Note 52 says "Snowball needs
// {CooldownSnowball} orbs to recharge"; were the constant 4, it would read "Snowball needs 4 orbs
// to recharge". Only the number follows the constant. The words around it stay as typed, so "turn"
// in note 53 and "tile" in note 62 remain singular whatever the value, and rules told in words,
// such as "twice as far" in note 62, are tied to no figure. After changing a constant, reread the
// notes that quote it.
const std::array<std::string, TC::NUMBER_OF_NOTES> TC::storyModeNotes = fillNotes();

} // namespace kelto
