/*
 * Builds the game's fixed dialogue once, during static initialisation. Each conversation is an
 * ordered list of lines, made by small helpers that attach a speaker code and pass the text
 * through TextFigures::fill; only the wordless squeak skips that step. Figures are therefore taken
 * once, and a later change to a Configuration value does not reach a finished line. Many
 * conversations continue one another, so their wording depends on the order they play in.
 * catalogue() lists them by name and address, from a list kept by hand.
 */
#include "texts/TextConversations.h"

#include "texts/TextFigures.h"

// The conversation catalogue. Each line is written once, here; rule figures are named as "{name}"
// and filled from Configuration when the table is built. Voices: Quillsh is the fussy, fond tutor;
// the King speaks for himself as "We"; Chaunko is a breathless guard; Argo is a vain, sulking
// undead prince who shouts; the monsters each have a short taunt of their own.

namespace kelto {

namespace {

using TC = TextConversations;

// Worded lines come through here, so a figure name works in each of them. Dialogue stores its own
// string, so the view only has to live for this call. It runs while statics are being initialised,
// and C++ sets no order between source files for that, so whatever fill reads must be usable by
// then.
Dialogue say(int speaker, std::string_view text) {
    return Dialogue(TextFigures::fill(text), speaker);
}
// Each helper fixes one speaker code, so a table entry shows who speaks and cannot pair a voice
// with the wrong number.
Dialogue king(std::string_view t) { return say(TC::KING, t); }
Dialogue chaunko(std::string_view t) { return say(TC::CHAUNKO, t); }
Dialogue quillsh(std::string_view t) { return say(TC::QUILLSH, t); }
Dialogue argo(std::string_view t) { return say(TC::ARGO, t); }
Dialogue foxy(std::string_view t) { return say(TC::FOXY, t); }
Dialogue curseKid(std::string_view t) { return say(TC::CURSEKID, t); }
// The helper decides the speaker, not the name of the conversation: VargasTaunt2 uses this one.
Dialogue brute(std::string_view t) { return say(TC::BRUTE, t); }
Dialogue vargas(std::string_view t) { return say(TC::VARGAS, t); }
Dialogue gwenny(std::string_view t) { return say(TC::GWENNY, t); }
Dialogue trickster(std::string_view t) { return say(TC::TRICKSTER, t); }
/// The hero never speaks in words: his line is a pause marked by his squeak.
Dialogue kelto() { return Dialogue(std::string(TC::KELTO_LINE), TC::KELTO); }

} // namespace

// ---- Level end ----

const TC::Conversation TC::storyModeLevelComplete = {
    quillsh("Warping you to the next stage."),
};

// The wording fits training levels only; storyModeLevelComplete is the one that speaks of a next
// stage.
const TC::Conversation TC::tutorialComplete = {
    quillsh("Tutorial level complete!"),
};

// ---- The opening cinematic ----

const TC::Conversation TC::OpeningCutscenePreQuillsh = {
    king("THERE you are! We have been waiting all morning, Kelto!"),
    chaunko("Found him in the moat, Your Majesty. Chasin' ducks again."),
    king("Chasing ducks! On the very day We need a brave prince!"),
    kelto(),
    king("Don't you squeak at Us,\nyoung man. This is SERIOUS."),
    king("Last night a thief crept\ninto the Royal Toy Vault\nand emptied it."),
    king("The yarn balls, the feather wands, the wind-up mice... all GONE!"),
    kelto(),
    king("Yes, even your squeaky fish. We are so very sorry."),
    kelto(),
    king("Someone must go down to the cellars and find them. Someone ROYAL..."),
    quillsh("Your Majesty! Your Majesty!\nNews from the cellars!"),
};

// Takes up where OpeningCutscenePreQuillsh stops: that part ends with Quillsh shouting his news,
// and this one begins with his apology for the hurry. The squeak after "by Our crown?" is what the
// King translates as "MONSTERS", so it cannot be dropped without leaving him answering nobody.
const TC::Conversation TC::OpeningCutscenePostQuillsh = {
    quillsh("Forgive the hurry, Sire.\nSeventy-two stairs.\nMy poor knees."),
    quillsh("The thief left tracks in the cellar dust, down toward the sewers. *Not* human."),
    king("Not human? Then what, by Our crown?"),
    kelto(),
    king("Kelto says it was MONSTERS.\nKelto is usually right."),
    king("Then it is settled. Our son\nshall go after them!"),
    quillsh("Kelto?! Sire, he is a kitten! He has not finished a single lesson!"),
    king("Then teach him on the way, Quillsh. That is what We pay you for."),
    quillsh("Very well, Sire. I shall\nguide him every step...\nfrom a safe distance."),
    quillsh("Kelto, you will do *exactly* as I say. No chasing ducks."),
    kelto(),
    quillsh("I shall take that squeak as a yes."),
    king("Splendid! Bring back the toys, my boy, and the kingdom will cheer."),
    king("And should you find a squeaky fish down there... keep it."),
    quillsh("The teleporter is set, Sire. It will drop us right into the castle cellars."),
    king("Good. Take a moment, Kelto. Say goodbye to the jesters."),
    king("They will miss you terribly. Chaunko will not. He needs a nap."),
};

// The line feeds are placed by hand and give three rows, the last being "the teleporter." Reworded
// text needs its breaks placed again.
const TC::Conversation TC::OpeningCutsceneReleasePlayer = {
    king("Off you go! When you are\nready, step back onto\nthe teleporter."),
};

// First of four parts that read in number order: the call, the staff, the spells and the
// afterthought.
const TC::Conversation TC::OpeningCutsceneExit1 = {
    quillsh("Wait, Kelto! Not so fast!"),
};

// Hands over the staff that the next part explains, so it has to come before it.
const TC::Conversation TC::OpeningCutsceneExit2 = {
    quillsh("You can't fight monsters\nwith whiskers alone.\nHere, take my staff."),
};

// The rule that only orbs recharge a spell is stated again in TutorialCutsceneFourthTile; change
// both if it changes.
const TC::Conversation TC::OpeningCutsceneExit3 = {
    quillsh("The staff holds your spells. Tap a spell, then tap the way to cast it."),
    quillsh("A spent spell recharges\nonly when you collect\nthe glowing orbs."),
    quillsh("I'll speak to you through the staff. Off you go, Kelto. Good luck!"),
};

// Speaks of the teleporter's setting as still in doubt; the first words of Level1OpeningCutscene,
// "The cellars!", settle it.
const TC::Conversation TC::OpeningCutsceneExit4 = {
    quillsh("Oh dear. I do hope I set it for the cellar and not the moat."),
};

// ---- The chase ----

const TC::Conversation TC::ChaunkoChaseOpening = {
    chaunko("Oi! Prince Kelto! Your dad wants you in the throne room. NOW!"),
    kelto(),
};

// ---- Openings of the play levels of the story ----

const TC::Conversation TC::Level1OpeningCutscene = {
    quillsh("The cellars! The thief's\ntracks run east along\nthis passage, Kelto."),
    quillsh("Monsters doze until you come within {monsterAwakenRange} tiles. Wake them one at a time."),
};

// The name in braces reaches fill exactly as typed, including the lower-case l in DIFFICUlTY.
// Retyping it in another case would ask for a different name.
const TC::Conversation TC::Level2OpeningCutscene = {
    quillsh("Each time your points pass {EASY_DIFFICUlTY_HP_UP_SCORE}, they start over and you win a barrier point."),
    quillsh("And kill quickly! Points\ncome faster while the bar\nof segments stays full."),
};

// Presents Jump as new in the staff, so the line is tied to the level at which the spell is given.
const TC::Conversation TC::Level3OpeningCutscene = {
    quillsh("The dungeons. Damp, dark and full of things that bite."),
    quillsh("I've put a new spell in the staff: Jump! It hops you over water and monsters."),
};

// "tile" is fixed in the singular next to {galePushDistance}: 1 reads "1 tile", but 2 would read
// "2 tile". The noun has to change with the figure.
const TC::Conversation TC::Level4OpeningCutscene = {
    quillsh("Today you learn something big, Kelto: Gale, an ultimate spell."),
    quillsh("Gale pushes each monster near you {galePushDistance} tile the way you tap. Into water!"),
    quillsh("Ultimate spells are slow to recharge, so save it for a crowd."),
};

// Here the noun is fixed in the plural: a bonus of 2 reads "2 points", while 1 would read "1
// points".
const TC::Conversation TC::Level5OpeningCutscene = {
    quillsh("Phew, the sewers. Breathe through your mouth, Kelto."),
    quillsh("The tracks lead on to the pipe room. The toys went down the drains!"),
    quillsh("Each new level gives back {keltoEndLevelHealthBonus} points of barrier. Keep going!"),
};

// Sends the player looking for the jammed pipe; Level6PipeCutscene opens with it found.
const TC::Conversation TC::Level6OpeningCutscene = {
    quillsh("The pipe room at last. One of these pipes is jammed, I'd bet my beard."),
    quillsh("Find it, Kelto. And mind the squids in the water."),
};

// ---- The jammed pipe ----

const TC::Conversation TC::Level6PipeCutscene = {
    quillsh("There! That pipe is jammed solid. Is that a wind-up mouse inside?"),
    quillsh("The thief must have stuffed the toys down here."),
    quillsh("Go on, Kelto. Step up beside it."),
};

// One sentence runs across both lines, ending in dots and resuming with dots, so nothing may be
// put between them.
const TC::Conversation TC::Level6Careful = {
    quillsh("Now, *gently*. A pipe this old is held together..."),
    quillsh("...by rust and good manners.\nJust a little tap."),
};

const TC::Conversation TC::Level6Angry = {
    quillsh("KELTO! I said a LITTLE tap!"),
    quillsh("That was a royal WALLOP. Honestly, you are worse than your father."),
};

// Reacts to a rumbling that no line describes, so the effect has to be noticed before this is
// shown.
const TC::Conversation TC::Level6FreakOut = {
    quillsh("W-what was that rumbling?!"),
};

// Kelto is still on the floor here and told to back away; the fall itself is reported by
// Level6KeltoFellDown.
const TC::Conversation TC::Level6HoleOpened = {
    quillsh("The floor is giving way under the pipe! A sinkhole!"),
    quillsh("Back away slowly, Kelto... slowly..."),
};

// Quillsh speaks about Kelto as already gone, then promises to follow by the stairs. That is why
// Level7OpeningCutscene starts with him calling out to ask whether Kelto can hear him.
const TC::Conversation TC::Level6KeltoFellDown = {
    quillsh("KELTO! Oh no, oh no, oh no."),
    quillsh("He fell straight through to the caves. Don't panic, Quillsh. Don't panic."),
    quillsh("Hold on, Kelto! I'm coming down after you... by the stairs."),
};

// No squeak line stands between "Squeak if you're alive!" and the relief after it; the answer is
// only implied.
const TC::Conversation TC::Level7OpeningCutscene = {
    quillsh("Kelto! Can you hear me?\nSqueak if you're alive!"),
    quillsh("Oh, thank goodness. Not a scratch. Well, a few scratches."),
    quillsh("These old caves lie under the castle. No one has come here in ages."),
    quillsh("Something cold lives down here. I can feel it in my beard. Be careful."),
};

// South, the chamber and the pillars describe this level's board, so the text has to follow if the
// layout changes.
const TC::Conversation TC::Level8OpeningCutscene = {
    quillsh("The tracks lead south, to a chamber. Whatever took the toys is close now."),
    quillsh("Get past those pillars, Kelto. I want to see what's in there."),
};

// ---- The throne in the caves ----

const TC::Conversation TC::Level8MiddleCutscene = {
    quillsh("Good heavens. Look at this place. A throne, down here?"),
    quillsh("And a statue... Go on,\nKelto. Take a closer look."),
};

// Argo is named here for the first time in the story; earlier story lines speak only of a thief or
// of something cold. Using his name in an earlier part would spoil this one.
const TC::Conversation TC::Level8MiddleCutscene1 = {
    quillsh("That face! It's Argo, the\nundead prince. I *knew*\nthe old tales were true!"),
    quillsh("He was banished ages ago for his tantrums. Get rid of that thing!"),
};

// Speaks of the statue as already in the water, so it belongs after that has happened. Argo's
// first words in the next part complain about the same act.
const TC::Conversation TC::Level8MiddleCutscene2 = {
    quillsh("Ha! Into the water with it.\nGood riddance."),
    quillsh("Now, let's find the rest of\nthe toys and... wait.\nDo you feel that?"),
};

const TC::Conversation TC::Level8MiddleCutscene3 = {
    argo("WHO threw my statue into\nthe WATER?!"),
    argo("Do you know how long that took me to carve? CENTURIES!"),
    kelto(),
};

// Argo is still present at the closing squeak, while the next part begins "He's gone", so his exit
// belongs between the two.
const TC::Conversation TC::Level8MiddleCutscene4 = {
    argo("Steal? I did not STEAL the\ntoys. I COLLECTED them."),
    argo("Nobody ever gave Prince\nArgo a toy. So now Prince\nArgo has ALL of them!"),
    kelto(),
};

// The last line tells the player that the arrival pad now works as an exit. The board has to agree
// with it by the time it is read.
const TC::Conversation TC::Level8MiddleCutscene5 = {
    quillsh("He's gone... Back to the castle, I'd wager."),
    quillsh("Argo, awake after all these years. We are doomed. DOOMED!"),
    quillsh("Ahem. Sorry. Not doomed.\nJust in a spot of trouble."),
    quillsh("Your arrival pad is an exit now. Fight your way back to it, Kelto!"),
};

// ---- The boss fight ----

const TC::Conversation TC::PreBossFightCutscene1 = {
    argo("Welcome home, little prince. Do you like my new throne room?"),
    argo("Your father and his jesters are locked in the pantry. With the cheese."),
    argo("And now the last toys in the kingdom will be MINE!"),
    quillsh("Argo! You have no right to this castle, nor to a single toy in it!"),
    quillsh("Give them back and go home to your cave, you great mouldy sulk!"),
    argo("Hmm. The old man talks far too much."),
    argo("Let's see how he likes\nbeing a toy HIMSELF."),
};

// Quillsh has no line from here until FinalCutscene1: Argo's threat at the end of part 1 has been
// carried out, and the "little wooden wizard" is him. Giving him a line in between would
// contradict both scenes.
const TC::Conversation TC::PreBossFightCutscene2 = {
    kelto(),
    argo("Ha! Look at him. A little\nwooden wizard. Adorable."),
    argo("He'll look lovely on my shelf, next to your squeaky fish."),
    argo("Oh, don't look at me\nlike that."),
    kelto(),
    argo("What? You want him back?"),
    kelto(),
    argo("Then come and take him,\nkitten. If you *can*."),
    argo("But I warn you: I am no jelly to be bumped about."),
    argo("I am PRINCE ARGO, and I have waited CENTURIES for this!"),
};

// A lone squeak kept as its own part. It is the same pause line as elsewhere; only Argo's reply in
// part 4 makes a scream of it.
const TC::Conversation TC::PreBossFightCutscene3 = {
    kelto(),
};

// The last sentence breaks off in dots and part 5 completes it with "...behold my force field!",
// so these two parts also belong together.
const TC::Conversation TC::PreBossFightCutscene4 = {
    argo("Ooh, a scream. How very frightening."),
    argo("Very well. If it's a fight\nyou want..."),
};

// Claims that bumping does nothing at all. BossFightCantTouchThis repeats this, and part 6 adds
// the condition behind it.
const TC::Conversation TC::PreBossFightCutscene5 = {
    argo("...behold my force field! Bump me all you like. It won't do a THING!"),
};

// The second line gives away the rule of the fight: the shield holds while the portals are open.
// The later boss lines make sense only with that rule, so keep the hint if the speech is
// shortened.
const TC::Conversation TC::PreBossFightCutscene6 = {
    argo("My portals are open! Come through, my friends, come through!"),
    argo("While my portals stay open, my shield holds. Not that YOU'LL notice."),
    argo("Now be a good kitten... and LOSE."),
};

// Argo's complaint repeats the hint from part 6 from the other side: plugging portals is what he
// fears.
const TC::Conversation TC::BossFightStopMessingMyPortals = {
    argo("STOP plugging my portals! Keep AWAY from me, furball!"),
};

// True only while the shield holds; BossGotBumped is the line for a bump that gets through.
const TC::Conversation TC::BossFightCantTouchThis = {
    argo("Ha! My shield is bump-proof, kitten!"),
};

// Orders everyone back to their places, so the words suit a moment when the monsters are sent back
// after the hit.
const TC::Conversation TC::BossGotBumped = {
    argo("OW! How DARE you bump\nroyalty! Everyone, back\nto your places!"),
};

// ---- The ending ----

const TC::Conversation TC::FinalCutscene1 = {
    king("Kelto! My boy! Argo is gone\nand the toys are home!"),
    king("We heard it all from the\npantry. Very brave.\nVery LOUD."),
    quillsh("And I am no longer a toy, thank goodness. Splinters in my beard, though."),
    quillsh("I must say, Kelto, you listened to *nearly* all of my lessons."),
    chaunko("Good work, little prince. You run faster than I thought."),
    kelto(),
    king("We declare a FEAST! Yarn for everyone! Fish for everyone!"),
    king("And the squeaky fish goes back where it belongs: with you, my boy."),
    quillsh("Er, Sire... might I have my staff back now?"),
    king("Ha! Let the boy keep it,\nQuillsh. He has earned it."),
};

// Calls Kelto back after the feast has been declared, and so leads into the warning in part 3.
const TC::Conversation TC::FinalCutscene2 = {
    quillsh("Kelto, wait! Come back a moment."),
};

// "The undead never stay drowned for long" is picked up by ArgoOpeningLine2, where Argo asks
// whether the old man did not tell him. Keep the two in agreement.
const TC::Conversation TC::FinalCutscene3 = {
    quillsh("Argo sank into the water, but the undead never stay drowned for long."),
    quillsh("One day he will climb back out, sulking and wanting toys."),
    quillsh("When he does, keep my staff close and your bumping sharp."),
    quillsh("Until then... well done, Prince Kelto. Well done."),
};

// ---- The first tutorial ----

const TC::Conversation TC::TutorialCutsceneOpening = {
    quillsh("Welcome to training, Kelto! Tap toward the glowing tile to walk to it."),
};

// The instruction comes last, after the three lines that explain bumping, so the player goes from
// reading it to doing it. Its direction depends on where the rat stands on the tutorial board.
const TC::Conversation TC::TutorialCutsceneFirstTile = {
    quillsh("See that rat? I froze it solid for this lesson."),
    quillsh("You can't scratch monsters.\nInstead, you BUMP them."),
    quillsh("Tap toward a monster beside you to push it a tile. Into water, it drowns!"),
    quillsh("Tap up and to the right to bump the rat into the water."),
};

// Praises a kill, so it fits only once the first rat has drowned.
const TC::Conversation TC::TutorialCutsceneRatDead = {
    quillsh("Splendid! That's how it's done. Now walk to the next glowing tile."),
};

// Asks for the step in general words first and gives the exact direction last.
const TC::Conversation TC::TutorialCutsceneSecondTile = {
    quillsh("This rat is awake, and awake rats bite."),
    quillsh("Still, you won't learn anything by hiding. Step toward it."),
    quillsh("Tap up and to the right."),
};

// Names the goal but no direction, unlike the steps around it, so it stays true wherever Kelto and
// the rat stand.
const TC::Conversation TC::TutorialCutscenePushRatBack = {
    quillsh("Push the rat back toward the water!"),
};

// Both figures have fixed nouns: "points" for {keltoMaxHealth} and "point" for {drowningPenalty}.
// A penalty of 1 reads correctly, while 2 would read "2 point of barrier". "Every bite takes one"
// is plain text and follows no figure.
const TC::Conversation TC::TutorialCutsceneThirdTile = {
    quillsh("Ouch! See the orb at the top? That's your barrier, and it just went down."),
    quillsh("You have {keltoMaxHealth} points of barrier at most. Every bite takes one."),
    quillsh("If it reaches zero, you're\nout, and I warp you home."),
    quillsh("Falling into water costs {drowningPenalty} point of barrier too, so mind your step."),
    quillsh("Rats bite, then back away while their bite recharges."),
    quillsh("Now, bump it! Tap up and to the right."),
};

// The squeak is Kelto's answer to "Did you follow all that", and "Excellent" replies to it. The
// push of one tile is written in words, so it has to be edited by hand, unlike Gale's distance.
const TC::Conversation TC::TutorialCutsceneRatGotPushed = {
    quillsh("It didn't fall in. Rats are stubborn things."),
    quillsh("A bump pushes a monster\none tile, as long as there\nis room behind it."),
    quillsh("A wall or a monster behind\nit? Then it won't budge."),
    quillsh("Did you follow all that, Kelto?"),
    kelto(),
    quillsh("Excellent. Bump it again."),
};

// Defines the turn in which the cooldowns and freeze times of the other lessons are counted: one
// step or bump by Kelto, then one action by every awake monster.
const TC::Conversation TC::TutorialCutscene5 = {
    quillsh("You've got the hang of walking, I see."),
    quillsh("Each step or bump is one turn. After yours, every awake monster takes one."),
    quillsh("Nothing moves until you do, so take your time."),
};

// "It" is the rat that TutorialCutsceneRatGotPushed asks to have bumped again, so the line needs
// that push to have happened. It asks for the button only; the direction comes next.
const TC::Conversation TC::TutorialCutsceneReceiveSnowball = {
    quillsh("It landed on the far side! Take this spell, then tap the Snowball button."),
};

// Takes over once the button has been tapped and asks for the direction of the throw.
const TC::Conversation TC::TutorialCutsceneStartedCasting = {
    quillsh("Now tap toward the rat, up and to the right, to throw it."),
};

// {snowballFreezeDuration} is followed by a plural "turns", so the sentence reads correctly for 2
// or more. It also speaks of a hit, not a miss.
const TC::Conversation TC::TutorialCutsceneSpellCasted = {
    quillsh("Got it! A snowball freezes a monster for {snowballFreezeDuration} turns and knocks it back."),
    quillsh("A frozen monster can't do a thing. Up and to the right, then finish it off!"),
};

// Covers a bump tried from too far away: Kelto has to close the gap before the previous
// instruction can be carried out.
const TC::Conversation TC::TutorialMoveCloser = {
    quillsh("You're too far away to bump it. Move closer first."),
    quillsh("Tap up and to the right to step up beside it."),
};

// The promise to explain at the next bright tile is kept by TutorialCutsceneFourthTile, so the
// lesson on recharging must not be moved elsewhere on its own.
const TC::Conversation TC::TutorialCutsceneSecondRatDead = {
    quillsh("Well done! Now look at the Snowball button. It has gone dark."),
    quillsh("Spent spells must recharge. I'll explain at the next bright tile."),
};

// One orb is one step for every spell, so a {CooldownSnowball} of 3 would mean collecting three
// orbs before the next throw.
const TC::Conversation TC::TutorialCutsceneFourthTile = {
    quillsh("Did you notice the glowing tiles you just walked over?"),
    quillsh("Those are orbs. Each orb you collect recharges every spell by one step."),
    quillsh("Snowball needs {CooldownSnowball} steps. Bigger spells need more."),
    quillsh("Orbs are the ONLY way to recharge, so plan your path through them."),
    quillsh("Now step down and to the right, onto the next glowing tile."),
};

// The two candy slots are written as a word, not as a figure, so this line has to be edited by
// hand if their number changes.
const TC::Conversation TC::TutorialCutsceneFifthTile = {
    quillsh("See that sweet on the next\ntile? That's candy."),
    quillsh("Candy is a spell you can use just *once*. Then it's gone."),
    quillsh("You can carry two candies at a time, in the candy slots below."),
    quillsh("Walk onto it to pick it up."),
};

// The invisible pillars explain why walking no longer works, which makes the Jump the way out. The
// text relies on the board really blocking the other tiles.
const TC::Conversation TC::TutorialCutsceneScrollTile = {
    quillsh("Hm. I seem to have walled you in. Invisible pillars. A *test*!"),
    quillsh("Luckily for you, that candy holds a Jump."),
    quillsh("Tap the candy's button below to get ready to jump."),
};

// Second half of the Jump lesson, in the same two steps as the Snowball: first the button, then
// the direction.
const TC::Conversation TC::TutorialCutscene13 = {
    quillsh("Tap up and to the right, past the pillar, to jump onto the exit!"),
};

// ---- The second tutorial ----

const TC::Conversation TC::Tutorial2_1 = {
    quillsh("Lesson two: jellies. Take a step to the right, toward that one."),
};

// {SlimeShoveCooldown} counts turns after the jelly's own shove. The grey look explained here is
// the one IntroTricksterAdvice calls darkened, so the two should keep describing the same thing.
const TC::Conversation TC::Tutorial2_2 = {
    quillsh("Ha! It shoved you straight\nback. Jellies do that."),
    kelto(),
    quillsh("Don't sulk. A shove moves you, but it doesn't hurt."),
    quillsh("Unless it shoves you into the\nwater. Then it hurts a lot."),
    quillsh("After a shove, a jelly needs {SlimeShoveCooldown} turns to recharge."),
    quillsh("See how it's gone grey? Grey\nmeans it can't attack yet."),
    quillsh("So now it's your turn. Step right and bump it!"),
};

// Does not say how long the jelly stays flat; slimeInformation gives that as
// {SlimeTimeUntilReady}.
const TC::Conversation TC::Tutorial2_3 = {
    quillsh("It went flat! A flat jelly\nis a springboard."),
    quillsh("Step onto it and it flings\nyou onward, the way you\nwere going."),
    quillsh("Tap right to walk onto it."),
};

// Speaks of the flight as over, so it belongs after the landing and not at the step onto the
// jelly.
const TC::Conversation TC::Tutorial2_4 = {
    quillsh("Wheee! Right over the water."),
    quillsh("Monsters bounce off flat jellies too. Remember that."),
    quillsh("Now step down and to the right."),
};

// An interruption, not a step of the lesson. The "yet" leaves drowning the jelly open for later.
const TC::Conversation TC::Tutorial2_NoKillSlime = {
    quillsh("Don't drown that jelly *yet*! We still need it for the lesson."),
};

const TC::Conversation TC::Tutorial2_5 = {
    quillsh("Here is a new ice spell:\nFloe! Tap its button to\nget ready."),
};

// The 55 places it between parts 5 and 6: the button, then the direction, then the result.
const TC::Conversation TC::Tutorial2_55 = {
    quillsh("Cast it down and to the right, toward the rat across the water."),
};

// Two durations with different nouns: "turn" after {iceSpellAdjacentFreezeDuration} and "turns"
// after {floeMeltTimer}. The first reads correctly only at 1, the second from 2 upwards.
const TC::Conversation TC::Tutorial2_6 = {
    quillsh("Floe lays ice, on water or land, and freezes monsters on it for {iceSpellAdjacentFreezeDuration} turn."),
    quillsh("The ice melts after {floeMeltTimer} turns. Until then you can walk on it!"),
    quillsh("Your spells are real ones now. Step onto the ice, down and to the right."),
};

// The hurry follows from the short freeze just described: with a single turn, a delay lets the rat
// thaw.
const TC::Conversation TC::Tutorial2_7 = {
    quillsh("The rat is frozen! Quick,\nbump it into the water,\ndown and to the right."),
};

// The sentence about bumping brutes appears word for word in bruteInformation; a change of that
// rule has to be made in both places.
const TC::Conversation TC::Tutorial2_8 = {
    quillsh("Excellent! You know the basics now, Kelto."),
    quillsh("Over there are a bat and a brute. Both are harmless, just for practice."),
    quillsh("Bats fly, so water can't\ndrown them unless they\nare frozen."),
    quillsh("Brutes are heavy. You can only bump one standing on ice or on a vortex."),
    quillsh("Try them out if you like. The exit is just past them."),
    quillsh("When you're ready, step onto the exit to finish."),
};

// ---- Play mode ----

const TC::Conversation TC::practiceModeIntro = {
    quillsh("Practice makes perfect!\nI'll warp you out if there's trouble. Have fun!"),
};

// Begins a set of six openings. Each makes sense alone, without the others having been heard, and
// a new one should do the same.
const TC::Conversation TC::ArgoOpeningLine1 = {
    argo("Back again, kitten? The toys\nare MINE this time!"),
};

// Leans on the ending of the story, where Quillsh warned that the undead come back. His own line
// in the middle confirms it.
const TC::Conversation TC::ArgoOpeningLine2 = {
    argo("The undead never stay\ndrowned, furball! Did the\nold man not tell you?"),
    quillsh("I did tell him, Argo. He bumped you anyway."),
    argo("Then let him bump THIS lot!\nMonsters, get him!"),
};

const TC::Conversation TC::ArgoOpeningLine3 = {
    argo("My monsters will make a toy out of you, kitten!"),
};

const TC::Conversation TC::ArgoOpeningLine4 = {
    argo("Ah, Prince Kelto. I have been practising my laugh."),
    argo("MWAHAHA! ...Was that scary?\nNever mind. GET HIM!"),
};

const TC::Conversation TC::ArgoOpeningLine5 = {
    argo("Down here, the monsters answer to ME."),
    argo("Every toy you fail to save\ngoes on my shelf."),
    argo("And my shelf is VERY big."),
};

// The goal named here is the score that the quarter, half and three-quarter lines measure against.
const TC::Conversation TC::ArgoOpeningLine6 = {
    argo("Score all the points you like. You'll never reach the goal!"),
    argo("Nobody EVER does!"),
    quillsh("He says that every time, Kelto. Pay him no mind."),
};

// States the share in words, so it is true only near the milestone in its name. Moving such a line
// to another group would make it wrong.
const TC::Conversation TC::Argo25Percent1 = {
    argo("A quarter of the way? Ha!\nThe easy part is over."),
};

const TC::Conversation TC::Argo25Percent2 = {
    argo("Enjoy your little lead, kitten. It won't last."),
};

const TC::Conversation TC::Argo25Percent3 = {
    argo("Hmph. Beginner's luck. My monsters were only warming up."),
};

// Quillsh's reply names the share, so the player still learns the progress from an angry line.
const TC::Conversation TC::Argo25Percent4 = {
    argo("Are you counting those points? STOP counting!"),
    quillsh("Keep counting, Kelto. A quarter of the goal already."),
};

// Mentions no share at all, so these words would fit another milestone too.
const TC::Conversation TC::Argo25Percent5 = {
    argo("This is nothing! I have\nmonsters to spare!"),
    quillsh("He does, too. Take them *one* at a time."),
};

const TC::Conversation TC::Argo25Percent6 = {
    argo("Who let this kitten get so far?"),
    argo("Somebody will be scrubbing\nthe dungeon for a YEAR."),
};

const TC::Conversation TC::Argo50Percent1 = {
    argo("HALF?! You've scored HALF\nalready?"),
    quillsh("Halfway there, Kelto. Steady now."),
};

// Argo's claim about the second half is only talk: no figure or rule stands behind it.
const TC::Conversation TC::Argo50Percent2 = {
    argo("Halfway. Fine. The second half is uphill, kitten."),
};

const TC::Conversation TC::Argo50Percent3 = {
    argo("Stop drowning my monsters! They can't swim, you know!"),
    quillsh("None of them can, Argo. That is rather the *point*."),
};

// The advice to keep the barrier up follows from Argo's order to bite, since a bite costs a point
// of it.
const TC::Conversation TC::Argo50Percent4 = {
    argo("Half the goal... This is NOT how I planned it."),
    argo("Minions! Try harder! Try\nbiting!"),
    quillsh("Watch out for biters, Kelto.\nKeep your barrier up."),
};

// Mentions a next level, so it assumes that one is still to come when half the goal is reached.
const TC::Conversation TC::Argo50Percent5 = {
    argo("You think you're clever, don't you?"),
    argo("Wait until you see what's\non the next level."),
    quillsh("He's bluffing, probably.\nTake your time all the same."),
};

// Says "half" in both lines, so both would need rewording if the milestone moved.
const TC::Conversation TC::Argo50Percent6 = {
    argo("Half! HALF! Do you know what\nhalf means?!"),
    argo("It means you still have HALF\nto go. So there!"),
};

const TC::Conversation TC::Argo75Percent1 = {
    argo("Three quarters?! No, no, NO!"),
};

const TC::Conversation TC::Argo75Percent2 = {
    argo("You are getting dangerously\nclose to annoying me."),
};

// Quillsh denies the threat at once, so the player does not believe that the target score will
// change.
const TC::Conversation TC::Argo75Percent3 = {
    argo("Close to the goal, are we?\nThen I'll MOVE the goal!"),
    quillsh("He can't move the goal, Kelto. Keep going."),
};

const TC::Conversation TC::Argo75Percent4 = {
    argo("I'm not worried. Not one bit."),
    argo("...Maybe one small bit."),
    quillsh("Nearly there, Kelto! Don't\nget careless now."),
};

const TC::Conversation TC::Argo75Percent5 = {
    argo("My beautiful collection, in danger. Because of a KITTEN."),
    argo("Monsters! Guard those toys\nwith your lives!"),
};

// The final advice points to the water because drowning is how the lessons teach Kelto to finish a
// monster.
const TC::Conversation TC::Argo75Percent6 = {
    argo("Fine! Take your points! See\nif I care!"),
    argo("I care. I care a LOT."),
    quillsh("One last push, Kelto. Into the water with them!"),
};

// In the group for the full goal Argo speaks alone, one line each time; the three groups before it
// let Quillsh answer in some variants.
const TC::Conversation TC::Argo100Percent1 = {
    argo("NO! My toys! I'll be back,\nkitten. You'll see!"),
};

// Sets up ArgoOpeningLine2, where Argo returns with the same boast.
const TC::Conversation TC::Argo100Percent2 = {
    argo("This isn't over! The undead\nNEVER stay drowned!"),
};

const TC::Conversation TC::Argo100Percent3 = {
    argo("You win this time. Enjoy\nthose toys while you can."),
};

const TC::Conversation TC::Argo100Percent4 = {
    argo("Ugh! FINE! Keep your silly toys! I didn't want them anyway!"),
};

const TC::Conversation TC::Argo100Percent5 = {
    argo("Beaten by a kitten AGAIN. I'm going back to my cave to sulk."),
};

const TC::Conversation TC::Argo100Percent6 = {
    argo("Curse you, Prince Kelto!\nAnd curse your BUMPING!"),
};

// ---- Monster descriptions ----

const TC::Conversation TC::ratInformation = {
    quillsh("Rats walk up to you and bite a point of barrier off."),
    quillsh("After a bite, a rat backs\naway until its bite has\nrecharged."),
};

// The line feed stands right after {rangedAttackRange}, so a longer number widens the first row
// only and leaves the second unchanged. "Strike in between" means during the turns given by
// {ThrowStoneCooldown}.
const TC::Conversation TC::foxyInformation = {
    quillsh("Foxy throws rocks from {rangedAttackRange}\ntiles away, in a straight line."),
    quillsh("She only throws when nothing stands between you."),
    quillsh("Come close and she backs off, so corner her against the water."),
    quillsh("Her rock takes {ThrowStoneCooldown} turns to recharge. Strike in between!"),
};

// {SlimeTimeUntilReady} counts from Kelto's bump and tells how long the jelly lies flat. It is not
// the {SlimeShoveCooldown} of the tutorial, which counts from the jelly's own shove.
const TC::Conversation TC::slimeInformation = {
    quillsh("Jellies shove you a tile. Into the water, if you're unlucky."),
    quillsh("Bump one and it lies flat as\na springboard for {SlimeTimeUntilReady} turns."),
};

// Ice or a vortex is the condition for a bump, which is why IntroBruteAdvice recommends Floe.
const TC::Conversation TC::bruteInformation = {
    quillsh("Brutes are heavy. You can only bump one standing on ice or on a vortex."),
    quillsh("Their shove sends you flying and costs a point of barrier. Keep clear!"),
};

// "Up to" includes the limit: with a distance of 3, a Trickster 3 tiles away can still swap.
const TC::Conversation TC::tricksterInformation = {
    quillsh("Tricksters swap places with you from up to {TeleSwapMaxDistance} tiles away."),
    quillsh("They always move last. Don't let them put you beside the water!"),
};

// Describes two turns: it warms up in the first and charges in the second, along the line chosen
// earlier. Stepping aside in between is what saves Kelto.
const TC::Conversation TC::troggleInformation = {
    quillsh("A Troggle warms up for a\nturn when you're in line\nwith it."),
    quillsh("Next turn it charges blindly down that line, even if you've moved."),
    quillsh("Step out of its line, and never stand beside one that is warming up."),
};

// Charles differs from a common jelly in two ways that matter here: he shoves several tiles, and
// he never goes flat, so the springboard trick does not work on him.
const TC::Conversation TC::charlesInformation = {
    quillsh("Ah, Charles the Slime. An old friend of mine."),
    quillsh("He shoves harder than any jelly: {charlesShoveDistance} tiles!"),
    quillsh("And his shove recharges in just {CharlesShoveCooldown} turns."),
    quillsh("He never goes flat, poor fellow. Bump him into the water instead."),
};

// This range follows {lichDrainDistance}, while IntroLichMeeting writes it out as "two tiles". A
// changed figure has to be carried over there by hand.
const TC::Conversation TC::lichInformation = {
    quillsh("Liches drain your barrier\nfrom up to {lichDrainDistance} tiles away,\nthrough anything at all."),
    quillsh("They fly. Freeze one before you bump it into the water."),
};

// The same rule as in Tutorial2_8: water claims a flying monster only while it is frozen.
const TC::Conversation TC::batInformation = {
    quillsh("Bats close in fast, bite,\nthen flit away again."),
    quillsh("They fly over water, so freeze them before you bump them in."),
};

// The Summoner named here is the one described by vargasInformation, which says where the licorice
// monsters come from.
const TC::Conversation TC::blackBatInformation = {
    quillsh("Licorice bats are a Summoner's work. They bite like any bat."),
    quillsh("They're worth no points, so don't waste good spells on them."),
};

// "Every other turn" means that it moves on one turn and rests on the next. That is plain text, so
// a different pace would have to be written in by hand.
const TC::Conversation TC::yetiInformation = {
    quillsh("A Yeti can't be hurt, pushed, frozen or drowned. Don't even try."),
    quillsh("It moves every other turn, leaving ice behind it."),
    quillsh("If it acts while you stand\nbeside it, you're finished.\nKeep away!"),
};

// Each curse takes one free candy slot. With the two slots named in TutorialCutsceneFifthTile, two
// curses leave no room for useful candy.
const TC::Conversation TC::curseKidInformation = {
    quillsh("The Curse Kid hands you cursed candy. Nasty stuff."),
    quillsh("Each curse costs a point of barrier and fills a free candy slot."),
    quillsh("It darts in and out, so\ncatch it while its curse\nrecharges."),
};

// The text says Summoner although the conversation is named after Vargas; both refer to the same
// monster.
const TC::Conversation TC::vargasInformation = {
    quillsh("The Summoner leaves a licorice monster behind on the tile it steps off."),
};

// ---- The end of a life ----

const TC::Conversation TC::ranOutOfBarrier = {
    quillsh("You've run out of Barrier, Kelto. Time to come home!"),
};

// Promises another try, whereas ranOutOfBarrier brings Kelto home. Swapping the two would announce
// the wrong outcome.
const TC::Conversation TC::ranOutOfBarrierStory = {
    quillsh("Out of barrier! Let's try again."),
};

// ---- Lines nothing plays at present ----

const TC::Conversation TC::CharlesGreeting = {
    quillsh("Why, if it isn't Charles!\nHow is the family?"),
    quillsh("Still wobbly, I see. Be nice to him, Kelto. But *do* bump him."),
};

// {placementMasterThreshold} is given as a target, not as a requirement: "as many as you can"
// covers a lower score.
const TC::Conversation TC::PlacementTestOpening = {
    quillsh("Right, Kelto. This match\ndecides your rank."),
    quillsh("Try for {placementMasterThreshold} points, or as many as you can."),
    quillsh("Kill monsters quickly. Every wasted turn costs you points."),
};

// ---- Monster taunts ----

const TC::Conversation TC::GwennyTaunt1 = {
    gwenny("Heads up, kitty! CATCH!"),
};

// "That one's" refers to something just thrown, as in GwennyTaunt1, so the line belongs after the
// throw.
const TC::Conversation TC::GwennyTaunt2 = {
    gwenny("That one's for drowning my\nfriends, you big bully!"),
};

const TC::Conversation TC::BruteTaunt1 = {
    brute("Out of Brute's way, tiny!"),
};

// The missing verb ending is Brute's way of speaking, as is calling himself by name, so neither
// should be corrected.
const TC::Conversation TC::BruteTaunt2 = {
    brute("Next time, Brute push you in the water."),
};

const TC::Conversation TC::VargasTaunt1 = {
    vargas("Good heavens, that's far too\nmany licorice minions!"),
};

// Spoken by the Brute: it shows the Brute's portrait and colour.
const TC::Conversation TC::VargasTaunt2 = {
    brute("Urgh. Brute ate too many\ncandy bats. Tummy hurts."),
};

// Trickster gives no advice here; in the second taunt Quillsh adds the practical warning.
const TC::Conversation TC::TricksterTaunt1 = {
    trickster("Now you're here, now you're there, now you're who knows where!"),
};

// Quillsh's warning matches the one in tricksterInformation: the danger is the tile beside the
// water, not the swap itself.
const TC::Conversation TC::TricksterTaunt2 = {
    trickster("Switcheroo! Your tile is\nmine and mine is yours.\nTee-hee!"),
    quillsh("Careful, Kelto! Tricksters\nlove to swap you next to\nthe water."),
};

// Quillsh answers so that Foxy's accusation does not stand as the last word.
const TC::Conversation TC::FoxyTaunt1 = {
    foxy("YOU! You're the one drowning\nMama's little darlings!"),
    quillsh("Don't listen to her, Kelto. You're only doing your job."),
};

const TC::Conversation TC::FoxyTaunt2 = {
    foxy("Come on, everybody! Get\nthat kitten!"),
};

const TC::Conversation TC::CurseKidTaunt1 = {
    curseKid("Hee hee! I've got a SURPRISE\nfor you!"),
};

const TC::Conversation TC::CurseKidTaunt2 = {
    curseKid("Mmm, licorice! Don't you just\nLOVE licorice?"),
};

// Quillsh comments here, not the Curse Kid, because the line warns about the candy's effect
// instead of teasing.
const TC::Conversation TC::CurseCandyEaten = {
    quillsh("Tasty, that licorice? It bites\nback, Kelto."),
};

// Charles has no voice of his own in this catalogue: his greetings, praise and lament are all
// spoken by Quillsh.
const TC::Conversation TC::CharlesHello = {
    quillsh("Charles, old friend! Still\nwobbling about, I see."),
};

const TC::Conversation TC::CharlesPraise = {
    quillsh("What form, Charles! Nobody\nshoves like you."),
};

const TC::Conversation TC::CharlesLament = {
    quillsh("Poor Charles... I shall\nwrite to his family."),
};

const TC::Conversation TC::ChaunkoBumped = {
    chaunko("The sewer hole is that way,\nyour highness!"),
};

// Same speaker as ChaunkoBumped but with words for the chase, where pointing the way to the sewer
// hole would make no sense.
const TC::Conversation TC::ChaseChaunkoBumped = {
    chaunko("I got you cornered!"),
};

const TC::Conversation TC::KingBumped = {
    king("Please, my son. This is the last\nthing I will ever ask of you."),
};

// Calls say directly with the speaker code, because the Jester has no helper of his own; this is
// his one line here.
const TC::Conversation TC::JesterBumped = {
    say(TC::JESTER, "Run along, little prince! The\ntroggles will gobble you up!"),
};

const TC::Conversation TC::QuillshBumped = {
    quillsh("Kelto! Stop that and listen\nto me, please."),
};

// ---- Introductions: a monster's first meeting and the advice after it ----

const TC::Conversation TC::IntroSlimeMeeting = {
    quillsh("That's a Jelly, Kelto! Careful:\nget too close and it'll bump you."),
};

// Each introduction comes as a pair, a meeting and the advice that follows it. The advice relies
// on the meeting having named the monster or shown its voice.
const TC::Conversation TC::IntroSlimeAdvice = {
    quillsh("Bump a Jelly and it flattens\ninto a springboard. Use it!"),
};

const TC::Conversation TC::IntroTricksterMeeting = {
    trickster("Heh heh! Fancy a swap, kitty?\nHa ha ha ha!"),
};

// Gives a rule that holds beyond Tricksters: a darkened monster is waiting out its cooldown and
// cannot act against Kelto yet.
const TC::Conversation TC::IntroTricksterAdvice = {
    quillsh("Watch their cooldowns! A darkened\nmonster is harmless for now."),
};

const TC::Conversation TC::IntroFoxyMamaMeeting = {
    foxy("Coming down here in monster fur?\nShame on you, young man!"),
};

// Leaves out the range, which foxyInformation gives, so this short version needs no change if that
// figure does.
const TC::Conversation TC::IntroFoxyMamaAdvice = {
    quillsh("Never stand in a straight line\nfrom Foxy, or she throws stones!"),
};

const TC::Conversation TC::IntroBruteMeeting = {
    brute("Brute knows you! Little prince!\nBrute toss you far away!"),
};

// Floe lays the ice on which a brute can be bumped, as Tutorial2_6 and bruteInformation explain
// between them. Snowball knocks a monster back by itself.
const TC::Conversation TC::IntroBruteAdvice = {
    quillsh("Brutes are heavy! Move them\nwith FLOE or SNOWBALL."),
};

const TC::Conversation TC::IntroBatMeeting = {
    quillsh("A bat! You can't bump flying\nmonsters into the water."),
};

// Completes the meeting line, which says only what fails. The freezing it suggests is the
// exception that lets a flying monster drown.
const TC::Conversation TC::IntroBatAdvice = {
    quillsh("Burn them, use a vortex, or\nfreeze them over the water."),
};

const TC::Conversation TC::IntroTroggleMeeting = {
    quillsh("Good heavens, a TROGGLE!"),
};

// "Use that against them" works because the charge keeps its line even after Kelto has left it.
const TC::Conversation TC::IntroTroggleAdvice = {
    quillsh("Troggles charge blindly.\nUse that against them!"),
};

// The distance is written as a word and is not filled in; see lichInformation for the version that
// follows the figure.
const TC::Conversation TC::IntroLichMeeting = {
    quillsh("A Lich! It saps your barrier\nfrom up to two tiles away."),
};

const TC::Conversation TC::IntroLichAdvice = {
    quillsh("Keep your distance, or\nfinish it off quickly!"),
};

const TC::Conversation TC::IntroCurseKidMeeting = {
    curseKid("Hee hee! Want some candy,\nmister? Hee hee hee!"),
};

// Backs up curseKidInformation: the candy is the curse, so refusing it is the advice.
const TC::Conversation TC::IntroCurseKidAdvice = {
    quillsh("Kelto, do NOT eat anything\nthat child gives you."),
};

const TC::Conversation TC::IntroLordVargasMeeting = {
    vargas("I spawn licorice monsters until\nthe master says stop."),
};

// Spoken by Vargas, unlike the other advice lines, which are Quillsh's. "Then" continues his own
// sentence from the meeting, so the pair needs the same speaker and the same order.
const TC::Conversation TC::IntroLordVargasAdvice = {
    vargas("Then I go back to eating them.\nMmm, licorice."),
};

// ---- Court characters struck ----

const TC::Conversation TC::ChaunkoHurt = {
    chaunko("Ouch!"),
};

// The chase again has its own words: ChaunkoHurt is only a cry of pain, while this one keeps up
// the pursuit.
const TC::Conversation TC::ChaseChaunkoHurt = {
    chaunko("Gonna catch you!"),
};

// Besides the cry it tells the player to follow Quillsh, so it suits scenes in which he leads the
// way.
const TC::Conversation TC::QuillshHurt = {
    quillsh("Ow! Come along now, Kelto.\nFollow me!"),
};

// ---- The catalogue listing ----

const std::vector<TC::NamedConversation>& TC::catalogue() {
// Makes both halves of an entry from one identifier: ratInformation becomes the text
// "ratInformation" and the address of TC::ratInformation. The listed name cannot drift from the
// member, and a misspelt one does not compile.
#define KELTO_CONVERSATION(name) NamedConversation{#name, &TC::name}
    // Filled on the first call and shared by later ones. Entries hold addresses, not copies, and
    // these stay valid because the conversations are static members. A new conversation must be
    // added here by hand: the compiler does not notice a missing one, and code that walks the list
    // would pass over it. The entries follow the order of the definitions above, which makes gaps
    // easier to spot.
    static const std::vector<NamedConversation> all = {
        KELTO_CONVERSATION(storyModeLevelComplete),
        KELTO_CONVERSATION(tutorialComplete),
        KELTO_CONVERSATION(OpeningCutscenePreQuillsh),
        KELTO_CONVERSATION(OpeningCutscenePostQuillsh),
        KELTO_CONVERSATION(OpeningCutsceneReleasePlayer),
        KELTO_CONVERSATION(OpeningCutsceneExit1),
        KELTO_CONVERSATION(OpeningCutsceneExit2),
        KELTO_CONVERSATION(OpeningCutsceneExit3),
        KELTO_CONVERSATION(OpeningCutsceneExit4),
        KELTO_CONVERSATION(ChaunkoChaseOpening),
        KELTO_CONVERSATION(Level1OpeningCutscene),
        KELTO_CONVERSATION(Level2OpeningCutscene),
        KELTO_CONVERSATION(Level3OpeningCutscene),
        KELTO_CONVERSATION(Level4OpeningCutscene),
        KELTO_CONVERSATION(Level5OpeningCutscene),
        KELTO_CONVERSATION(Level6OpeningCutscene),
        KELTO_CONVERSATION(Level6PipeCutscene),
        KELTO_CONVERSATION(Level6Careful),
        KELTO_CONVERSATION(Level6Angry),
        KELTO_CONVERSATION(Level6FreakOut),
        KELTO_CONVERSATION(Level6HoleOpened),
        KELTO_CONVERSATION(Level6KeltoFellDown),
        KELTO_CONVERSATION(Level7OpeningCutscene),
        KELTO_CONVERSATION(Level8OpeningCutscene),
        KELTO_CONVERSATION(Level8MiddleCutscene),
        KELTO_CONVERSATION(Level8MiddleCutscene1),
        KELTO_CONVERSATION(Level8MiddleCutscene2),
        KELTO_CONVERSATION(Level8MiddleCutscene3),
        KELTO_CONVERSATION(Level8MiddleCutscene4),
        KELTO_CONVERSATION(Level8MiddleCutscene5),
        KELTO_CONVERSATION(PreBossFightCutscene1),
        KELTO_CONVERSATION(PreBossFightCutscene2),
        KELTO_CONVERSATION(PreBossFightCutscene3),
        KELTO_CONVERSATION(PreBossFightCutscene4),
        KELTO_CONVERSATION(PreBossFightCutscene5),
        KELTO_CONVERSATION(PreBossFightCutscene6),
        KELTO_CONVERSATION(BossFightStopMessingMyPortals),
        KELTO_CONVERSATION(BossFightCantTouchThis),
        KELTO_CONVERSATION(BossGotBumped),
        KELTO_CONVERSATION(FinalCutscene1),
        KELTO_CONVERSATION(FinalCutscene2),
        KELTO_CONVERSATION(FinalCutscene3),
        KELTO_CONVERSATION(TutorialCutsceneOpening),
        KELTO_CONVERSATION(TutorialCutsceneFirstTile),
        KELTO_CONVERSATION(TutorialCutsceneRatDead),
        KELTO_CONVERSATION(TutorialCutsceneSecondTile),
        KELTO_CONVERSATION(TutorialCutscenePushRatBack),
        KELTO_CONVERSATION(TutorialCutsceneThirdTile),
        KELTO_CONVERSATION(TutorialCutsceneRatGotPushed),
        KELTO_CONVERSATION(TutorialCutscene5),
        KELTO_CONVERSATION(TutorialCutsceneReceiveSnowball),
        KELTO_CONVERSATION(TutorialCutsceneStartedCasting),
        KELTO_CONVERSATION(TutorialCutsceneSpellCasted),
        KELTO_CONVERSATION(TutorialMoveCloser),
        KELTO_CONVERSATION(TutorialCutsceneSecondRatDead),
        KELTO_CONVERSATION(TutorialCutsceneFourthTile),
        KELTO_CONVERSATION(TutorialCutsceneFifthTile),
        KELTO_CONVERSATION(TutorialCutsceneScrollTile),
        KELTO_CONVERSATION(TutorialCutscene13),
        KELTO_CONVERSATION(Tutorial2_1),
        KELTO_CONVERSATION(Tutorial2_2),
        KELTO_CONVERSATION(Tutorial2_3),
        KELTO_CONVERSATION(Tutorial2_4),
        KELTO_CONVERSATION(Tutorial2_NoKillSlime),
        KELTO_CONVERSATION(Tutorial2_5),
        KELTO_CONVERSATION(Tutorial2_55),
        KELTO_CONVERSATION(Tutorial2_6),
        KELTO_CONVERSATION(Tutorial2_7),
        KELTO_CONVERSATION(Tutorial2_8),
        KELTO_CONVERSATION(practiceModeIntro),
        KELTO_CONVERSATION(ArgoOpeningLine1),
        KELTO_CONVERSATION(ArgoOpeningLine2),
        KELTO_CONVERSATION(ArgoOpeningLine3),
        KELTO_CONVERSATION(ArgoOpeningLine4),
        KELTO_CONVERSATION(ArgoOpeningLine5),
        KELTO_CONVERSATION(ArgoOpeningLine6),
        KELTO_CONVERSATION(Argo25Percent1),
        KELTO_CONVERSATION(Argo25Percent2),
        KELTO_CONVERSATION(Argo25Percent3),
        KELTO_CONVERSATION(Argo25Percent4),
        KELTO_CONVERSATION(Argo25Percent5),
        KELTO_CONVERSATION(Argo25Percent6),
        KELTO_CONVERSATION(Argo50Percent1),
        KELTO_CONVERSATION(Argo50Percent2),
        KELTO_CONVERSATION(Argo50Percent3),
        KELTO_CONVERSATION(Argo50Percent4),
        KELTO_CONVERSATION(Argo50Percent5),
        KELTO_CONVERSATION(Argo50Percent6),
        KELTO_CONVERSATION(Argo75Percent1),
        KELTO_CONVERSATION(Argo75Percent2),
        KELTO_CONVERSATION(Argo75Percent3),
        KELTO_CONVERSATION(Argo75Percent4),
        KELTO_CONVERSATION(Argo75Percent5),
        KELTO_CONVERSATION(Argo75Percent6),
        KELTO_CONVERSATION(Argo100Percent1),
        KELTO_CONVERSATION(Argo100Percent2),
        KELTO_CONVERSATION(Argo100Percent3),
        KELTO_CONVERSATION(Argo100Percent4),
        KELTO_CONVERSATION(Argo100Percent5),
        KELTO_CONVERSATION(Argo100Percent6),
        KELTO_CONVERSATION(ratInformation),
        KELTO_CONVERSATION(foxyInformation),
        KELTO_CONVERSATION(slimeInformation),
        KELTO_CONVERSATION(bruteInformation),
        KELTO_CONVERSATION(tricksterInformation),
        KELTO_CONVERSATION(troggleInformation),
        KELTO_CONVERSATION(charlesInformation),
        KELTO_CONVERSATION(lichInformation),
        KELTO_CONVERSATION(batInformation),
        KELTO_CONVERSATION(blackBatInformation),
        KELTO_CONVERSATION(yetiInformation),
        KELTO_CONVERSATION(curseKidInformation),
        KELTO_CONVERSATION(vargasInformation),
        KELTO_CONVERSATION(ranOutOfBarrier),
        KELTO_CONVERSATION(ranOutOfBarrierStory),
        KELTO_CONVERSATION(CharlesGreeting),
        KELTO_CONVERSATION(PlacementTestOpening),
        KELTO_CONVERSATION(GwennyTaunt1),
        KELTO_CONVERSATION(GwennyTaunt2),
        KELTO_CONVERSATION(BruteTaunt1),
        KELTO_CONVERSATION(BruteTaunt2),
        KELTO_CONVERSATION(VargasTaunt1),
        KELTO_CONVERSATION(VargasTaunt2),
        KELTO_CONVERSATION(TricksterTaunt1),
        KELTO_CONVERSATION(TricksterTaunt2),
        KELTO_CONVERSATION(FoxyTaunt1),
        KELTO_CONVERSATION(FoxyTaunt2),
        KELTO_CONVERSATION(CurseKidTaunt1),
        KELTO_CONVERSATION(CurseKidTaunt2),
        KELTO_CONVERSATION(CurseCandyEaten),
        KELTO_CONVERSATION(CharlesHello),
        KELTO_CONVERSATION(CharlesPraise),
        KELTO_CONVERSATION(CharlesLament),
        KELTO_CONVERSATION(ChaunkoBumped),
        KELTO_CONVERSATION(ChaseChaunkoBumped),
        KELTO_CONVERSATION(KingBumped),
        KELTO_CONVERSATION(JesterBumped),
        KELTO_CONVERSATION(QuillshBumped),
        KELTO_CONVERSATION(IntroSlimeMeeting),
        KELTO_CONVERSATION(IntroSlimeAdvice),
        KELTO_CONVERSATION(IntroTricksterMeeting),
        KELTO_CONVERSATION(IntroTricksterAdvice),
        KELTO_CONVERSATION(IntroFoxyMamaMeeting),
        KELTO_CONVERSATION(IntroFoxyMamaAdvice),
        KELTO_CONVERSATION(IntroBruteMeeting),
        KELTO_CONVERSATION(IntroBruteAdvice),
        KELTO_CONVERSATION(IntroBatMeeting),
        KELTO_CONVERSATION(IntroBatAdvice),
        KELTO_CONVERSATION(IntroTroggleMeeting),
        KELTO_CONVERSATION(IntroTroggleAdvice),
        KELTO_CONVERSATION(IntroLichMeeting),
        KELTO_CONVERSATION(IntroLichAdvice),
        KELTO_CONVERSATION(IntroCurseKidMeeting),
        KELTO_CONVERSATION(IntroCurseKidAdvice),
        KELTO_CONVERSATION(IntroLordVargasMeeting),
        KELTO_CONVERSATION(IntroLordVargasAdvice),
        KELTO_CONVERSATION(ChaunkoHurt),
        KELTO_CONVERSATION(ChaseChaunkoHurt),
        KELTO_CONVERSATION(QuillshHurt),
    };
#undef KELTO_CONVERSATION
    // Returns the shared list itself, so callers may keep the reference for the rest of the run.
    return all;
}

} // namespace kelto
